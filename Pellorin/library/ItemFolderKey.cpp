// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemFolderKey.h"

#include "Pellorin/library/Item.h"

// Gathers the values an item's folder key consists of, by position in the key's member order.
ItemFolderKey ItemFolderKey::from(const Item &item)
{
    return {item.uuid(), item.url(), item.capturedAt(), item.domain(), item.title(), item.physicalFolderPath(),
            item.collections()};
}
