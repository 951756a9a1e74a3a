// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemListCache.h"

#include "Pellorin/itemlist/ItemListFetchCache.h"

namespace {

// Holds no state and forwards to the one shared fetch cache, so all objects made by fetchCache()
// warm the same cache.
class SharedFetchCache : public ItemListCache
{
public:
    void prewarm(const StoreContainerPtr &container) override { ItemListFetchCache::shared().prewarm(container); }
};

} // namespace

std::shared_ptr<ItemListCache> ItemListCache::fetchCache()
{
    return std::make_shared<SharedFetchCache>();
}
