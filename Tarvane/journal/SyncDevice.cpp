// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncDevice.h"

#include "JournalJson.h"

#include <QRegularExpression>

// Converts a device record to and from JSON bytes and decides which file names stand for a device.
// Writing goes from `toJson` to `encoded`; `decode` reads the same keys back and gives either a
// full record or an error. `deviceIDFromFileName` relies on `isCanonicalDeviceID`, so both accept
// the same form of ID.
QJsonObject SyncDevice::toJson() const
{
    return QJsonObject { { QStringLiteral("version"), version }, { QStringLiteral("deviceID"), deviceID },
        { QStringLiteral("name"), name }, { QStringLiteral("platform"), platform },
        { QStringLiteral("lastSeenAt"), JournalJson::formatDate(lastSeenAt) } };
}

QByteArray SyncDevice::encoded() const
{
    return JournalJson::encode(toJson());
}

Expected<SyncDevice, QString> SyncDevice::decode(const QByteArray &data)
{
    auto object = JournalJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    LibraryJson::ObjectReader reader(*object);
    SyncDevice device;
    device.version = reader.integer(QStringLiteral("version"));
    device.deviceID = reader.string(QStringLiteral("deviceID"));
    device.name = reader.string(QStringLiteral("name"));
    device.platform = reader.string(QStringLiteral("platform"));
    device.lastSeenAt = JournalJson::readDate(reader, QStringLiteral("lastSeenAt"));
    // One check after the last field covers all the reads above, so a half-filled record is not
    // returned.
    if (!reader.ok())
        return unexpected(reader.error());
    return device;
}

bool SyncDevice::isCanonicalDeviceID(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return pattern.match(text).hasMatch();
}

std::optional<QString> SyncDevice::deviceIDFromFileName(const QString &name)
{
    if (!name.endsWith(QLatin1String(".json")))
        return std::nullopt;
    // 5 is the length of ".json"; "<id> (1).json" leaves "<id> (1)", which the pattern then
    // refuses.
    const QString id = name.chopped(5);
    if (!isCanonicalDeviceID(id))
        return std::nullopt;
    return id;
}
