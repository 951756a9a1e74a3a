// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The stored format of one file of an item. Stored, written into sidecars and
// sent in sync payloads as its raw value.
enum class SnapshotType { article, html, pdf, screenshot, mhtml, webarchive, live, info, markdown };

QString rawValue(SnapshotType type);
// Absent for a text that names no case.
std::optional<SnapshotType> snapshotTypeFromRawValue(QStringView raw);
// Every case, in declaration order.
const QList<SnapshotType> &allSnapshotTypes();

// Encoded and decoded as a single text.
QJsonValue encodeSnapshotType(SnapshotType type);
std::optional<SnapshotType> decodeSnapshotType(const QJsonValue &value);

size_t qHash(SnapshotType type, size_t seed = 0);
