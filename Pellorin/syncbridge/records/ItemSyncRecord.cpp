// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"

#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "Tarvane/journal/JournalJson.h"

namespace ItemSyncRecord {

// Works on its own copy of the item. With root "/lib", "/lib/Collections/Art/Old" becomes
// "Art/Old" and "/other/Art" is dropped; without a root every entry is dropped.
ItemMeta make(ItemMeta meta, const std::optional<QString> &libraryRoot)
{
    QStringList relative;
    for (const QString &path : std::as_const(meta.collections)) {
        if (auto converted = relativePathInCollections(path, libraryRoot))
            relative.append(*converted);
    }
    meta.collections = relative;
    return meta;
}

QByteArray encode(const ItemMeta &record)
{
    return JournalJson::encode(record.toJson());
}

// Collection paths come back as the peer wrote them, so they still need normalizedRelativePath
// before use.
Expected<ItemMeta, QString> decode(const QByteArray &data)
{
    auto object = JournalJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    return ItemMeta::fromJson(*object);
}

} // namespace ItemSyncRecord
