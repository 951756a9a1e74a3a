// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/CollectionRenameSyncMeta.h"

#include "Pellorin/syncbridge/records/SyncRecordJson.h"
#include "platform/core/TextBounds.h"

// Turns a collection rename into a JSON object or journal bytes, and back. The byte forms add no
// field rules of their own: encoding wraps toJson, and decoding parses one object and hands it to
// fromJson. There the fields are read without a check after each, and the closing finish step
// refuses the record if the reader met an error.
QJsonObject CollectionRenameSyncMeta::toJson() const
{
    QJsonObject object;
    object.insert(u"oldRelativePath"_qs, oldRelativePath);
    object.insert(u"newRelativePath"_qs, newRelativePath);
    object.insert(u"newName"_qs, newName);
    object.insert(u"renamedAt"_qs, JournalJson::formatDate(renamedAt));
    return object;
}

QByteArray CollectionRenameSyncMeta::encode() const
{
    return JournalJson::encode(toJson());
}

Expected<CollectionRenameSyncMeta, QString> CollectionRenameSyncMeta::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("CollectionRenameSyncMeta"));
    CollectionRenameSyncMeta record;
    record.oldRelativePath = reader.string(u"oldRelativePath"_qs);
    record.newRelativePath = reader.string(u"newRelativePath"_qs);
    record.newName = reader.string(u"newName"_qs);
    record.renamedAt = JournalJson::readDate(reader, u"renamedAt"_qs);
    // Needs the new path read first, as it is passed along with the name. The two paths themselves
    // stay as received.
    record.newName = TextBounds::bounded(record.newName, u"collection name"_qs, record.newRelativePath);
    return SyncRecordJson::finish(reader, std::move(record));
}

Expected<CollectionRenameSyncMeta, QString> CollectionRenameSyncMeta::decode(const QByteArray &data)
{
    return SyncRecordJson::decode<CollectionRenameSyncMeta>(data);
}
