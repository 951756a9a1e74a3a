// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/ContentRequestSyncMeta.h"

#include "Pellorin/syncbridge/records/SyncRecordJson.h"

// Carries a request for content to and from JSON and journal bytes. Both byte functions go through
// the object forms, so the keys are named only there. Reading takes both fields as required and
// reports a failure at the end, through the finish step.
QJsonObject ContentRequestSyncMeta::toJson() const
{
    QJsonObject object;
    object.insert(u"uuid"_qs, uuid);
    object.insert(u"requestedAt"_qs, JournalJson::formatDate(requestedAt));
    return object;
}

QByteArray ContentRequestSyncMeta::encode() const
{
    return JournalJson::encode(toJson());
}

Expected<ContentRequestSyncMeta, QString> ContentRequestSyncMeta::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("ContentRequestSyncMeta"));
    ContentRequestSyncMeta record;
    // Taken as plain text: whether it is an item's uuid or the "crawl:" form is not examined here.
    record.uuid = reader.string(u"uuid"_qs);
    record.requestedAt = JournalJson::readDate(reader, u"requestedAt"_qs);
    return SyncRecordJson::finish(reader, std::move(record));
}

Expected<ContentRequestSyncMeta, QString> ContentRequestSyncMeta::decode(const QByteArray &data)
{
    return SyncRecordJson::decode<ContentRequestSyncMeta>(data);
}
