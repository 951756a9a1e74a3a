// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupManifest.h"

#include "platform/core/LibraryJson.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

// Turns a manifest into JSON and back. Decoding is stricter than the library's general date
// reading: it accepts one date form, and the first problem found comes back as text instead of a
// partly filled manifest.
QByteArray BackupManifest::encode() const
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), version);
    object.insert(QStringLiteral("appVersion"), appVersion);
    object.insert(QStringLiteral("exportedAt"), LibraryJson::formatDate(exportedAt));
    object.insert(QStringLiteral("itemCount"), itemCount);
    return LibraryJson::encode(object);
}

Expected<BackupManifest, QString> BackupManifest::decode(const QByteArray &data)
{
    auto object = LibraryJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    LibraryJson::ObjectReader reader(*object, fileName());
    BackupManifest manifest;
    manifest.version = reader.integer(QStringLiteral("version"));
    manifest.appVersion = reader.string(QStringLiteral("appVersion"));
    const QString date = reader.string(QStringLiteral("exportedAt"));
    manifest.itemCount = reader.integer(QStringLiteral("itemCount"));
    // One check covers all four reads, and it comes before the date is examined, so a missing key
    // is not reported as a bad date.
    if (!reader.ok())
        return unexpected(reader.error());
    // Offsets and fractions read elsewhere in the library are not this file's form.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z$"));
    // The pattern checks digits and separators only: 2026-13-01T00:00:00Z matches it, and
    // parseDate has to judge the month. A fraction such as 00.5Z stops at the pattern.
    const std::optional<QDateTime> parsed = form.match(date).hasMatch() ? LibraryJson::parseDate(date) : std::nullopt;
    if (!parsed)
        return unexpected(QStringLiteral("\"exportedAt\": not a date"));
    manifest.exportedAt = *parsed;
    return manifest;
}

QDateTime BackupManifest::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}
