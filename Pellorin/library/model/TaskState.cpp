// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/TaskState.h"

#include "Pellorin/library/model/RawValueEnum.h"

// Ties each task state to its stored text, on which the JSON and hash forms rest; a new state must
// join both this switch and allTaskStates(), which the readers search.
QString rawValue(TaskState state)
{
    switch (state) {
    case TaskState::queued:
        return QStringLiteral("queued");
    case TaskState::running:
        return QStringLiteral("running");
    case TaskState::failed:
        return QStringLiteral("failed");
    case TaskState::done:
        return QStringLiteral("done");
    }
    // Only a value outside the declared states gets here, and it yields a null text.
    return {};
}

const QList<TaskState> &allTaskStates()
{
    static const QList<TaskState> all { TaskState::queued, TaskState::running, TaskState::failed, TaskState::done };
    return all;
}

std::optional<TaskState> taskStateFromRawValue(QStringView raw)
{
    return enumFromRawValue(raw, allTaskStates());
}

QJsonValue encodeTaskState(TaskState state)
{
    return rawValue(state);
}

std::optional<TaskState> decodeTaskState(const QJsonValue &value)
{
    return enumFromJson(value, allTaskStates());
}

size_t qHash(TaskState state, size_t seed)
{
    // Uses the same text as storage does, so equal states give equal hashes for one seed.
    return hashOfRawValue(state, seed);
}
