// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The shared half of the enumerations stored by their text raw values: each
// declares rawValue(E) and its list of all cases; lookup, decoding and hashing
// follow from those.
template <typename E> std::optional<E> enumFromRawValue(QStringView raw, const QList<E> &all)
{
    for (E value : all)
        if (rawValue(value) == raw)
            return value;
    return std::nullopt;
}

template <typename E> std::optional<E> enumFromJson(const QJsonValue &json, const QList<E> &all)
{
    return json.isString() ? enumFromRawValue(json.toString(), all) : std::nullopt;
}

template <typename E> size_t hashOfRawValue(E value, size_t seed)
{
    return qHash(rawValue(value), seed);
}
