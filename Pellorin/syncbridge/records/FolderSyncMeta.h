// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A user folder under Archiv, by its path relative to Archiv. This device
// never writes `createdAt`, but a peer's record may carry it.
struct FolderSyncMeta {
    QString relativePath;
    std::optional<QDateTime> createdAt;
    bool operator==(const FolderSyncMeta &) const = default;

    QJsonObject toJson() const;
    // The journal form: compact, sorted keys, whole-second dates.
    QByteArray encode() const;
    // Unknown keys are ignored; a missing required key or a wrong type fails.
    static Expected<FolderSyncMeta, QString> fromJson(const QJsonObject &object);
    static Expected<FolderSyncMeta, QString> decode(const QByteArray &data);
};
