// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/FolderSyncMeta.h"

#include "Pellorin/syncbridge/records/SyncRecordJson.h"

// Carries a user folder's record to and from JSON and journal bytes, with the byte functions built
// on the object ones. The creation date is optional both ways: without one no key is written, and
// reading uses the reader's optional form. A read error surfaces only in the finish step, which
// then refuses the whole record.
QJsonObject FolderSyncMeta::toJson() const
{
    QJsonObject object;
    object.insert(u"relativePath"_qs, relativePath);
    if (createdAt)
        object.insert(u"createdAt"_qs, JournalJson::formatDate(*createdAt));
    return object;
}

QByteArray FolderSyncMeta::encode() const
{
    return JournalJson::encode(toJson());
}

Expected<FolderSyncMeta, QString> FolderSyncMeta::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("FolderSyncMeta"));
    FolderSyncMeta record;
    record.relativePath = reader.string(u"relativePath"_qs);
    record.createdAt = reader.optionalDate(u"createdAt"_qs);
    return SyncRecordJson::finish(reader, std::move(record));
}

Expected<FolderSyncMeta, QString> FolderSyncMeta::decode(const QByteArray &data)
{
    return SyncRecordJson::decode<FolderSyncMeta>(data);
}
