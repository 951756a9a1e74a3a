// SPDX-License-Identifier: AGPL-3.0-or-later
#include "JournalJson.h"

namespace JournalJson {

QByteArray encode(const QJsonObject &object)
{
    // Both options shape the bytes that devices hash, so changing either makes equal content
    // compare as different.
    return LibraryJson::encode(object, { .compact = true, .escapeSlashes = true });
}

Expected<QJsonObject, QString> decodeObject(const QByteArray &data)
{
    return LibraryJson::decodeObject(data);
}

QString formatDate(const QDateTime &date)
{
    return LibraryJson::formatDate(date);
}

std::optional<QDateTime> parseDate(const QString &text)
{
    return LibraryJson::parseDate(text, LibraryJson::DateStyle::WholeSeconds);
}

QString encodeBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> decodeBytes(const QString &text)
{
    // Without the abort option, characters outside the base64 alphabet would be skipped and
    // damaged text would decode to wrong bytes.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

QJsonValue unsignedValue(quint64 value)
{
    // Never beyond the signed range in practice (see the header); saturate
    // rather than wrap into a negative number if it ever were.
    const quint64 max = static_cast<quint64>(std::numeric_limits<qint64>::max());
    // For example, 9223372036854775808 is written as 9223372036854775807, which readUnsigned()
    // accepts with its default bound.
    return static_cast<qint64>(std::min(value, max));
}

quint64 readUnsigned(LibraryJson::ObjectReader &reader, const QString &key, quint64 max)
{
    const qint64 value = reader.integer(key);
    // The zero is a placeholder, also returned when an earlier field failed; callers must check
    // the reader before using it.
    if (!reader.ok())
        return 0;
    // The sign is tested first because a negative number cast to unsigned becomes huge and could
    // pass a large `max`.
    if (value < 0 || static_cast<quint64>(value) > max) {
        reader.fail(key, QStringLiteral("out of range"));
        return 0;
    }
    return static_cast<quint64>(value);
}

QDateTime readDate(LibraryJson::ObjectReader &reader, const QString &key)
{
    return reader.date(key, LibraryJson::DateStyle::WholeSeconds);
}

QByteArray readBytes(LibraryJson::ObjectReader &reader, const QString &key)
{
    const QString text = reader.string(key);
    // Returning before decoding keeps the reader's own error instead of going on with a text that
    // was not read.
    if (!reader.ok())
        return {};
    auto bytes = decodeBytes(text);
    if (!bytes) {
        reader.fail(key, QStringLiteral("not base64"));
        return {};
    }
    return *bytes;
}

} // namespace JournalJson
