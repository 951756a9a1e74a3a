// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/ItemFolderKey.h"

#include "Pellorin/library/model/Item.h"

// Fills the key by position, so this order must match the order of ItemFolderKey's members.
ItemFolderKey ItemFolderKey::from(const Item &item)
{
    return {item.uuid(), item.url(), item.capturedAt(), item.domain(), item.title(), item.physicalFolderPath(),
            item.collections()};
}
