// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The changes the publish crash test has its child program record, known to
// both sides by index.
#include "Tarvane/journal/JournalJson.h"
#include "Tarvane/journal/SyncOp.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>
#include <QUuid>

namespace PublishCrashChanges {

inline const QString deviceID = QStringLiteral("5d3c2b1a-0f9e-4d8c-b7a6-958473625140");

struct Change {
    SyncOp::Kind kind;
    QString subjectID;
    QDateTime updatedAt;
    QByteArray metaJSON;
    bool withPayload;
};

// Distinct subjects; every fifth a deletion, every third upsert with its item
// folder.
inline Change change(int index)
{
    const bool deletion = index % 5 == 4;
    const QString subject
        = QUuid::createUuidV5(QUuid(deviceID), QByteArray::number(index)).toString(QUuid::WithoutBraces);
    const QByteArray meta = JournalJson::encode(QJsonObject {
        { QStringLiteral("index"), index }, { QStringLiteral("title"), QStringLiteral("Change %1").arg(index) } });
    return Change { deletion ? SyncOp::Kind::itemDelete : SyncOp::Kind::itemUpsert, subject,
        QDateTime::fromSecsSinceEpoch(1'700'000'000 + index, QTimeZone::utc()), meta, !deletion && index % 3 == 0 };
}

inline QString itemFolder(const QString &items, int index)
{
    return items + QStringLiteral("/item-%1").arg(index);
}

} // namespace PublishCrashChanges
