// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/core/LibraryJson.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// The JSON form of every journal file, of the local sync state and of the
// metadata records the application hands to the engine: compact, keys sorted
// at every depth, dates as "yyyy-MM-ddTHH:mm:ssZ" (fractions dropped), byte
// strings as standard base64, "/" written as "\/", non-ASCII as UTF-8. Equal
// content gives equal bytes on every device: devices compare hashes of it.
//
// Integers are kept exact across the signed 64-bit range. Unsigned fields
// (clock milliseconds, barriers) share that range: a value beyond it cannot be
// a real time, and readers refuse it rather than round it.
namespace JournalJson {

QByteArray encode(const QJsonObject &object);
Expected<QJsonObject, QString> decodeObject(const QByteArray &data);

QString formatDate(const QDateTime &date);
std::optional<QDateTime> parseDate(const QString &text);

QString encodeBytes(const QByteArray &bytes);
std::optional<QByteArray> decodeBytes(const QString &text);

QJsonValue unsignedValue(quint64 value);

// Typed reads on top of LibraryJson::ObjectReader; a failure is kept in the reader.
quint64 readUnsigned(LibraryJson::ObjectReader &reader, const QString &key,
    quint64 max = static_cast<quint64>(std::numeric_limits<qint64>::max()));
QDateTime readDate(LibraryJson::ObjectReader &reader, const QString &key);
QByteArray readBytes(LibraryJson::ObjectReader &reader, const QString &key);

} // namespace JournalJson
