// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// What a background task does; stored as its raw value.
enum class TaskKind { capture, recapture, ocr, index, exportTask, mirror };

QString rawValue(TaskKind kind);
std::optional<TaskKind> taskKindFromRawValue(QStringView raw); // absent for a text that names no case
const QList<TaskKind> &allTaskKinds(); // declaration order
QJsonValue encodeTaskKind(TaskKind kind);
std::optional<TaskKind> decodeTaskKind(const QJsonValue &value);
size_t qHash(TaskKind kind, size_t seed = 0); // that of the raw value
