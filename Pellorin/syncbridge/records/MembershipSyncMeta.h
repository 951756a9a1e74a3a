// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One item joining or leaving one collection; the path is relative to Collections.
struct MembershipSyncMeta {
    QString itemUUID;
    QString collectionRelativePath;
    bool isMember = true;
    QDateTime changedAt;
    bool operator==(const MembershipSyncMeta &) const = default;

    QJsonObject toJson() const;
    // The journal form: compact, sorted keys, whole-second dates.
    QByteArray encode() const;
    // Unknown keys are ignored; a missing required key or a wrong type fails.
    static Expected<MembershipSyncMeta, QString> fromJson(const QJsonObject &object);
    static Expected<MembershipSyncMeta, QString> decode(const QByteArray &data);
};
