// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Item;

// The fields of an item that name and find its folder, as plain values, so
// that lookups can run on any thread once they are read from the item.
struct ItemFolderKey {
    QString uuid;
    QString url;
    QDateTime capturedAt;
    QString domain;
    QString title;
    QString physicalFolderPath; // relative to Archiv, "/"-separated
    QStringList collections;    // collection paths, absolute or relative to Archiv

    // Read in the item's store context.
    static ItemFolderKey from(const Item &item);
    static ItemFolderKey from(const ItemMeta &meta)
    {
        return {meta.uuid, meta.url, meta.capturedAt, meta.domain, meta.title, meta.physicalFolderPath,
                meta.collections};
    }
};
