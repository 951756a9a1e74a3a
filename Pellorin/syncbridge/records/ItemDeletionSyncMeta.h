// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// The deletion of an item, a collection or a user folder. `uuid` names
// what went: an item's uuid, or a path relative to Collections or Archiv.
struct ItemDeletionSyncMeta {
    QString uuid;
    bool deleted = true;
    QDateTime deletedAt;
    bool operator==(const ItemDeletionSyncMeta &) const = default;

    QJsonObject toJson() const;
    // The journal form: compact, sorted keys, whole-second dates.
    QByteArray encode() const;
    // Unknown keys are ignored; a missing required key or a wrong type fails.
    static Expected<ItemDeletionSyncMeta, QString> fromJson(const QJsonObject &object);
    static Expected<ItemDeletionSyncMeta, QString> decode(const QByteArray &data);
};
