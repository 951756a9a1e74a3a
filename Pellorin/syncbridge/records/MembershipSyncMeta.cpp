// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/MembershipSyncMeta.h"

#include "Pellorin/syncbridge/records/SyncRecordJson.h"

// Carries one item's joining or leaving of a collection to and from JSON and journal bytes. The
// byte functions wrap the object ones, so the key names are fixed in toJson and fromJson, which
// must agree. Reading gathers all four fields first and lets the finish step refuse the record if
// any failed.
QJsonObject MembershipSyncMeta::toJson() const
{
    QJsonObject object;
    object.insert(u"itemUUID"_qs, itemUUID);
    object.insert(u"collectionRelativePath"_qs, collectionRelativePath);
    object.insert(u"isMember"_qs, isMember);
    object.insert(u"changedAt"_qs, JournalJson::formatDate(changedAt));
    return object;
}

QByteArray MembershipSyncMeta::encode() const
{
    return JournalJson::encode(toJson());
}

Expected<MembershipSyncMeta, QString> MembershipSyncMeta::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("MembershipSyncMeta"));
    MembershipSyncMeta record;
    record.itemUUID = reader.string(u"itemUUID"_qs);
    record.collectionRelativePath = reader.string(u"collectionRelativePath"_qs);
    // Required, so a record without the key is refused instead of counting as a join through the
    // default of true.
    record.isMember = reader.boolean(u"isMember"_qs);
    record.changedAt = JournalJson::readDate(reader, u"changedAt"_qs);
    return SyncRecordJson::finish(reader, std::move(record));
}

Expected<MembershipSyncMeta, QString> MembershipSyncMeta::decode(const QByteArray &data)
{
    return SyncRecordJson::decode<MembershipSyncMeta>(data);
}
