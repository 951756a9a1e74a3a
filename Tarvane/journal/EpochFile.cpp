// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EpochFile.h"

#include "JournalJson.h"

// Converts the epoch record to journal JSON bytes and back. The barrier is limited to the signed
// 64-bit range on writing and refused outside it on reading, and the creation time keeps whole
// seconds only, so a record with fractions does not compare equal after a round trip.
QJsonObject EpochFile::toJson() const
{
    return QJsonObject { { QStringLiteral("version"), version }, { QStringLiteral("epochID"), epochID },
        { QStringLiteral("barrierMillis"), JournalJson::unsignedValue(barrierMillis) },
        { QStringLiteral("createdAt"), JournalJson::formatDate(createdAt) },
        { QStringLiteral("createdBy"), createdBy } };
}

QByteArray EpochFile::encoded() const
{
    return JournalJson::encode(toJson());
}

Expected<EpochFile, QString> EpochFile::decode(const QByteArray &data)
{
    auto object = JournalJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    LibraryJson::ObjectReader reader(*object);
    EpochFile epoch;
    epoch.version = reader.integer(QStringLiteral("version"));
    epoch.epochID = reader.string(QStringLiteral("epochID"));
    epoch.barrierMillis = JournalJson::readUnsigned(reader, QStringLiteral("barrierMillis"));
    epoch.createdAt = JournalJson::readDate(reader, QStringLiteral("createdAt"));
    epoch.createdBy = reader.string(QStringLiteral("createdBy"));
    // The reads above give placeholder values on failure; none leaves here unless all succeeded.
    if (!reader.ok())
        return unexpected(reader.error());
    return epoch;
}
