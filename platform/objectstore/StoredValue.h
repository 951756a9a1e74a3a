// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EntityDescription.h"

#include <QStringList>
#include <QVariant>

// Conversion between an attribute's value (as objects hold it) and the value an
// SQLite column holds: texts as text, integers, booleans (0/1) and timestamps
// (milliseconds since 1970 UTC) as integers, reals as reals, bytes as blobs,
// lists of texts as one JSON array text. A null QVariant is SQL NULL.
namespace StoredValue {

QVariant toStored(AttributeType type, const QVariant &value);
QVariant fromStored(const AttributeDescription &attribute, const QVariant &stored);
// The texts of a stored list; the strings of anything else that parses as an
// array, and nothing for what does not parse.
QStringList decodeTextList(const QString &stored);
// A list as stored: one compact JSON array text, UTF-8.
QByteArray encodeTextList(const QStringList &list);

// Orders two stored values as SQLite does (NULL first, then numbers, texts by
// code point, blobs by bytes).
int compare(const QVariant &a, const QVariant &b);

// An SQL literal for a declared default, for ALTER TABLE ... DEFAULT. Built
// from our own schema descriptions only; texts are quoted and escaped.
QString sqlLiteral(AttributeType type, const QVariant &value);

QString sqlType(AttributeType type);
QString quoted(const QString &identifier); // "name", with embedded quotes doubled

} // namespace StoredValue
