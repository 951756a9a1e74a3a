// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <memory>

// The item list's fetch cache, bound to a container and warmed so that the
// first list shows quickly. The base warms nothing (for tests of the start-up).
class ItemListCache
{
public:
    // The process's item-list fetch cache.
    static std::shared_ptr<ItemListCache> fetchCache();

    virtual ~ItemListCache() = default;

    virtual void prewarm(const StoreContainerPtr &) {}
};
