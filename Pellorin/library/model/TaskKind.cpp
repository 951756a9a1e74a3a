// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/TaskKind.h"

#include "Pellorin/library/model/RawValueEnum.h"

// Ties each task kind to its stored text, with the JSON and hash forms built on that text. Reading
// is handed allTaskKinds(), so a new kind belongs in both the switch and the list.
QString rawValue(TaskKind kind)
{
    switch (kind) {
    case TaskKind::capture:
        return QStringLiteral("capture");
    case TaskKind::recapture:
        return QStringLiteral("recapture");
    case TaskKind::ocr:
        return QStringLiteral("ocr");
    case TaskKind::index:
        return QStringLiteral("index");
    case TaskKind::exportTask:
        // The text differs from the case name because export is a C++ keyword; stored data holds
        // "export".
        return QStringLiteral("export");
    case TaskKind::mirror:
        return QStringLiteral("mirror");
    }
    return {};
}

const QList<TaskKind> &allTaskKinds()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QList<TaskKind> all { TaskKind::capture, TaskKind::recapture, TaskKind::ocr, TaskKind::index,
        TaskKind::exportTask, TaskKind::mirror };
    return all;
}

std::optional<TaskKind> taskKindFromRawValue(QStringView raw)
{
    return enumFromRawValue(raw, allTaskKinds());
}

QJsonValue encodeTaskKind(TaskKind kind)
{
    return rawValue(kind);
}

std::optional<TaskKind> decodeTaskKind(const QJsonValue &value)
{
    return enumFromJson(value, allTaskKinds());
}

size_t qHash(TaskKind kind, size_t seed)
{
    return hashOfRawValue(kind, seed);
}
