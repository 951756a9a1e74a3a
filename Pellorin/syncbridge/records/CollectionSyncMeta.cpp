// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/CollectionSyncMeta.h"

#include "Pellorin/syncbridge/records/SyncRecordJson.h"

#include "Pellorin/library/collections/CollectionMetadata.h"
#include "platform/core/TextBounds.h"

// Builds the sync record of a collection from its local metadata and carries it to and from JSON.
// Optional fields keep their absence all the way: an unset one writes no key, and one read as
// unset skips the text bounds. Decoding runs from bytes to one object to fromJson, which reads the
// fields, bounds the texts and leaves it to the finish step to refuse the record on a read error.
CollectionSyncMeta CollectionSyncMeta::from(const QString &relativePath, const CollectionMetadata &metadata)
{
    return {relativePath, metadata.name, metadata.description, metadata.iconName, metadata.color,
            metadata.createdAt, metadata.updatedAt};
}

QJsonObject CollectionSyncMeta::toJson() const
{
    QJsonObject object;
    object.insert(u"relativePath"_qs, relativePath);
    object.insert(u"name"_qs, name);
    // Tests presence, not content: a description that is set but empty is still written, so it
    // stays distinct from none.
    if (description)
        object.insert(u"description"_qs, *description);
    if (iconName)
        object.insert(u"iconName"_qs, *iconName);
    if (color)
        object.insert(u"color"_qs, *color);
    object.insert(u"createdAt"_qs, JournalJson::formatDate(createdAt));
    object.insert(u"updatedAt"_qs, JournalJson::formatDate(updatedAt));
    return object;
}

QByteArray CollectionSyncMeta::encode() const
{
    return JournalJson::encode(toJson());
}

Expected<CollectionSyncMeta, QString> CollectionSyncMeta::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("CollectionSyncMeta"));
    CollectionSyncMeta record;
    record.relativePath = reader.string(u"relativePath"_qs);
    record.name = reader.string(u"name"_qs);
    record.description = reader.optionalString(u"description"_qs);
    record.iconName = reader.optionalString(u"iconName"_qs);
    record.color = reader.optionalString(u"color"_qs);
    record.createdAt = JournalJson::readDate(reader, u"createdAt"_qs);
    record.updatedAt = JournalJson::readDate(reader, u"updatedAt"_qs);
    // The bounds run after the path is read, because each call is given the path along with the
    // text. On a failed read their results are dropped with the record.
    record.name = TextBounds::bounded(record.name, u"collection name"_qs, record.relativePath);
    if (record.description)
        record.description = TextBounds::bounded(*record.description, u"collection description"_qs, record.relativePath);
    // Icon and colour pass an explicit limit of 256, while name and description use the default
    // one.
    if (record.iconName)
        record.iconName = TextBounds::bounded(*record.iconName, u"collection icon"_qs, record.relativePath, 256);
    if (record.color)
        record.color = TextBounds::bounded(*record.color, u"collection colour"_qs, record.relativePath, 256);
    return SyncRecordJson::finish(reader, std::move(record));
}

Expected<CollectionSyncMeta, QString> CollectionSyncMeta::decode(const QByteArray &data)
{
    return SyncRecordJson::decode<CollectionSyncMeta>(data);
}
