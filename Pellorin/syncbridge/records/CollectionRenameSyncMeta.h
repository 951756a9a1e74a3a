// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A collection moved or renamed; both paths are relative to Collections.
struct CollectionRenameSyncMeta {
    QString oldRelativePath;
    QString newRelativePath;
    QString newName;
    QDateTime renamedAt;
    bool operator==(const CollectionRenameSyncMeta &) const = default;

    QJsonObject toJson() const;
    // The journal form: compact, sorted keys, whole-second dates.
    QByteArray encode() const;
    // Unknown keys are ignored; a missing required key or a wrong type fails.
    static Expected<CollectionRenameSyncMeta, QString> fromJson(const QJsonObject &object);
    static Expected<CollectionRenameSyncMeta, QString> decode(const QByteArray &data);
};
