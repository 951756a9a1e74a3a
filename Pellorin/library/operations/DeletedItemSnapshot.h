// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QUuid>

class FileStructureManager;
class Item;

// Everything needed to bring a deleted item back: its sidecar record as it
// was at the deletion, its stored formats and where its folder lay.
struct DeletedItemSnapshot {
    QUuid id;
    ItemMeta item;
    QList<SnapshotMeta> snapshots;
    QStringList filePaths; // the item folder resolved at deletion; empty when none
    QDateTime deletedAt;

    bool operator==(const DeletedItemSnapshot &) const = default;

    // Taken from a live item in its store context, before anything changes.
    static DeletedItemSnapshot from(const Item &item, FileStructureManager &layout);

    // {"id", "item", "snapshots", "filePaths", "deletedAt"}; all five required on reading.
    QJsonObject toJson() const;
    static Expected<DeletedItemSnapshot, QString> fromJson(const QJsonObject &object);
};
