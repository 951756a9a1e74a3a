// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Item;
class Snapshot;

// The portable copy of one saved item kept as meta.json in its folder. The
// store can be rebuilt from these files alone, and the same record travels to
// other machines and into backups, so its JSON form is fixed key by key.

// The object under "flags".
struct ItemFlags {
    bool favorite = false;
    bool pin = false;
    bool read = false;
    bool ocrDone = false;
    bool hasScripts = false;             // false when absent on reading
    bool scriptsEnabledInViewer = false; // false when absent on reading

    bool operator==(const ItemFlags &) const = default;
};

// The object under "formats": which formats the item holds.
struct ItemFormats {
    bool article = false;
    bool html = false;
    bool pdf = false;
    bool screenshot = false;
    bool mhtml = false;
    bool webarchive = false;
    bool markdown = false; // false when absent on reading

    bool operator==(const ItemFormats &) const = default;
};

// One element of "snapshots".
struct SnapshotMeta {
    SnapshotType type = SnapshotType::html; // written as its raw value
    QString relativePath;
    QString contentHash;
    qint64 byteSize = 0;
    QDateTime createdAt;

    bool operator==(const SnapshotMeta &) const = default;

    // The entry of a stored snapshot; nothing when its stored type names no
    // known type, since one such entry would make the whole sidecar unreadable.
    // Runs in the snapshot's store context.
    static std::optional<SnapshotMeta> from(const Snapshot &snapshot);

    QJsonObject toJson() const;
    static Expected<SnapshotMeta, QString> fromJson(const QJsonObject &object);
};

struct ItemMeta {
    QString uuid;
    QString url;
    std::optional<QString> canonicalUrl;
    QString title;
    QStringList authors;
    QString domain;
    QDateTime capturedAt;
    QDateTime updatedAt;
    qint64 sizeBytes = 0;
    QStringList tags;
    QStringList collections;
    QString physicalFolderPath;
    std::optional<QString> crawlSessionID;
    std::optional<bool> isCrawlLandingPage; // true or absent, never false when built from an item
    ItemFlags flags;
    ItemFormats formats;
    QList<SnapshotMeta> snapshots;

    bool operator==(const ItemMeta &) const = default;

    // The record of a stored item with its snapshots in canonical order. Runs
    // in the item's store context.
    static ItemMeta from(const Item &item);
    // The same with the item's snapshots as the caller looked them up (for
    // many items at once).
    static ItemMeta from(const Item &item, const std::vector<std::shared_ptr<Snapshot>> &snapshots);

    // Ascending by type, then by relative path, both in code-point order, so the
    // file depends only on the item and not on the order the store returns rows.
    static void sortSnapshots(QList<SnapshotMeta> &snapshots);

    QJsonObject toJson() const;
    // Pretty-printed, keys sorted at every level, whole-second UTC dates: the
    // bytes of meta.json.
    QByteArray encode() const;

    // Strict: a missing required key, a value of the wrong type, an unknown
    // snapshot type or a date with a fraction fails the whole record; the error
    // names the key. Unknown keys are ignored.
    static Expected<ItemMeta, QString> fromJson(const QJsonObject &object);
    static Expected<ItemMeta, QString> decode(const QByteArray &data);
};
