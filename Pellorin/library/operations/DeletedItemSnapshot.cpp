// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/operations/DeletedItemSnapshot.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>

// Captures what is needed to restore an item and carries it to JSON and back. The capture reads
// the item's record and folder, so it must run before the folder moves or the row goes. Reading
// back is strict: the first problem found ends it with an error text, and no partly filled result
// is returned.
DeletedItemSnapshot DeletedItemSnapshot::from(const Item &item, FileStructureManager &layout)
{
    DeletedItemSnapshot snapshot;
    snapshot.id = QUuid::createUuid();
    snapshot.item = ItemMeta::from(item);
    snapshot.snapshots = snapshot.item.snapshots;
    // An item with no folder leaves filePaths empty, which deleteItems reads as nothing to move.
    if (const auto folder = layout.itemDirectory(item))
        snapshot.filePaths.append(*folder);
    snapshot.deletedAt = QDateTime::currentDateTimeUtc();
    return snapshot;
}

QJsonObject DeletedItemSnapshot::toJson() const
{
    QJsonArray snapshotArray;
    for (const SnapshotMeta &snapshot : snapshots)
        snapshotArray.append(snapshot.toJson());
    // The formats are written twice, inside "item" and as the separate "snapshots" list, and
    // fromJson reads the two independently.
    return QJsonObject{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("item"), item.toJson()},
        {QStringLiteral("snapshots"), snapshotArray},
        {QStringLiteral("filePaths"), QJsonArray::fromStringList(filePaths)},
        {QStringLiteral("deletedAt"), LibraryJson::formatDate(deletedAt)},
    };
}

Expected<DeletedItemSnapshot, QString> DeletedItemSnapshot::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("DeletedItemSnapshot"));
    DeletedItemSnapshot snapshot;
    const QString idText = reader.string(QStringLiteral("id"));
    const QJsonObject itemObject = reader.object(QStringLiteral("item"));
    const QJsonArray snapshotArray = reader.array(QStringLiteral("snapshots"));
    snapshot.filePaths = reader.stringList(QStringLiteral("filePaths"));
    snapshot.deletedAt = reader.date(QStringLiteral("deletedAt"), LibraryJson::DateStyle::FractionalAllowed);
    // The reader is asked once, after all five fields, so nothing below works on a missing or
    // mistyped value.
    if (!reader.ok())
        return unexpected(reader.error());

    // QUuid gives a null id for text it cannot parse, so the null check catches malformed ids, and
    // the all-zero id with them.
    snapshot.id = QUuid::fromString(idText);
    if (snapshot.id.isNull())
        return unexpected(QStringLiteral("DeletedItemSnapshot: \"id\": not a UUID"));
    auto meta = ItemMeta::fromJson(itemObject);
    if (!meta)
        return unexpected(QStringLiteral("DeletedItemSnapshot: \"item\": ") + meta.error());
    snapshot.item = std::move(*meta);
    for (const QJsonValue &value : snapshotArray) {
        // toObject() would turn a non-object into an empty object, so the kind is checked first to
        // give a clear error.
        if (!value.isObject())
            return unexpected(QStringLiteral("DeletedItemSnapshot: \"snapshots\": not an object"));
        auto entry = SnapshotMeta::fromJson(value.toObject());
        if (!entry)
            return unexpected(QStringLiteral("DeletedItemSnapshot: ") + entry.error());
        snapshot.snapshots.append(std::move(*entry));
    }
    return snapshot;
}
