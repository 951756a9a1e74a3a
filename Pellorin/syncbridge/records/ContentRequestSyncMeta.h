// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// Asks peers to send something again: an item's folder (`uuid` is its
// uuid) or a crawl's manifest (`uuid` is "crawl:" + the session ID).
struct ContentRequestSyncMeta {
    QString uuid;
    QDateTime requestedAt;
    bool operator==(const ContentRequestSyncMeta &) const = default;

    QJsonObject toJson() const;
    // The journal form: compact, sorted keys, whole-second dates.
    QByteArray encode() const;
    // Unknown keys are ignored; a missing required key or a wrong type fails.
    static Expected<ContentRequestSyncMeta, QString> fromJson(const QJsonObject &object);
    static Expected<ContentRequestSyncMeta, QString> decode(const QByteArray &data);
};
