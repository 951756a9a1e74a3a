// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AckFile.h"

#include "JournalJson.h"

// Converts an acknowledgement record to journal JSON bytes and back; decode() refuses data that is
// not an object or has an unreadable field, and the names keep the order the caller gave them.
QJsonObject AckFile::toJson() const
{
    return QJsonObject { { QStringLiteral("version"), version }, { QStringLiteral("deviceID"), deviceID },
        { QStringLiteral("appliedOpNames"), QJsonArray::fromStringList(appliedOpNames) } };
}

QByteArray AckFile::encoded() const
{
    return JournalJson::encode(toJson());
}

Expected<AckFile, QString> AckFile::decode(const QByteArray &data)
{
    auto object = JournalJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    LibraryJson::ObjectReader reader(*object);
    AckFile ack;
    ack.version = reader.integer(QStringLiteral("version"));
    ack.deviceID = reader.string(QStringLiteral("deviceID"));
    ack.appliedOpNames = reader.stringList(QStringLiteral("appliedOpNames"));
    // One check covers the three reads above, since the reader keeps a failure.
    if (!reader.ok())
        return unexpected(reader.error());
    return ack;
}
