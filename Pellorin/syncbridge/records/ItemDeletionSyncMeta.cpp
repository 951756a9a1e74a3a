// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/ItemDeletionSyncMeta.h"

#include "Pellorin/syncbridge/records/SyncRecordJson.h"

// Carries a deletion to and from JSON and journal bytes, with the byte functions built on the
// object ones. All three keys are always written and all are read as required.
QJsonObject ItemDeletionSyncMeta::toJson() const
{
    QJsonObject object;
    object.insert(u"uuid"_qs, uuid);
    object.insert(u"deleted"_qs, deleted);
    object.insert(u"deletedAt"_qs, JournalJson::formatDate(deletedAt));
    return object;
}

QByteArray ItemDeletionSyncMeta::encode() const
{
    return JournalJson::encode(toJson());
}

Expected<ItemDeletionSyncMeta, QString> ItemDeletionSyncMeta::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("ItemDeletionSyncMeta"));
    ItemDeletionSyncMeta record;
    record.uuid = reader.string(u"uuid"_qs);
    // Read as a required key, so the member's default of true does not stand in for a missing one.
    // A false value decodes normally and is left to the caller.
    record.deleted = reader.boolean(u"deleted"_qs);
    record.deletedAt = JournalJson::readDate(reader, u"deletedAt"_qs);
    return SyncRecordJson::finish(reader, std::move(record));
}

Expected<ItemDeletionSyncMeta, QString> ItemDeletionSyncMeta::decode(const QByteArray &data)
{
    return SyncRecordJson::decode<ItemDeletionSyncMeta>(data);
}
