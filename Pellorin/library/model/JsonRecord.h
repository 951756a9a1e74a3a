// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/core/LibraryJson.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>

#include <optional>

// The steps every library record with `toJson()`/`fromJson()` shares: reading
// it from a JSON document, and carrying it compact in a drag under its
// `contentType()`.
namespace JsonRecord {

template<typename T>
Expected<T, QString> decode(const QByteArray &data)
{
    auto object = LibraryJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    return T::fromJson(*object);
}

template<typename T>
QByteArray encodeCompact(const T &record)
{
    return LibraryJson::encode(record.toJson(), {.compact = true});
}

template<typename T>
void writeTo(const T &record, QMimeData &mime)
{
    mime.setData(T::contentType(), encodeCompact(record));
}

// Nothing when the drag does not carry the type or its data does not decode.
template<typename T>
std::optional<T> readFrom(const QMimeData &mime)
{
    if (!mime.hasFormat(T::contentType()))
        return std::nullopt;
    auto decoded = decode<T>(mime.data(T::contentType()));
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.value());
}

} // namespace JsonRecord
