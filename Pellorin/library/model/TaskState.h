// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Where a background task stands; stored as its raw value.
enum class TaskState { queued, running, failed, done };

QString rawValue(TaskState state);
std::optional<TaskState> taskStateFromRawValue(QStringView raw); // absent for a text that names no case
const QList<TaskState> &allTaskStates(); // declaration order
QJsonValue encodeTaskState(TaskState state);
std::optional<TaskState> decodeTaskState(const QJsonValue &value);
size_t qHash(TaskState state, size_t seed = 0); // that of the raw value
