// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/core/Expected.h"
#include "platform/objectstore/ObjectStoreError.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Item;
class ModelContext;
class Snapshot;

// Brings a stored item in line with a record that arrived from another
// device. Store work: call on the thread of `context`.
namespace StoredItemRefresh {

// The live item whose uuid is exactly `uuid` (null when none).
Expected<std::shared_ptr<Item>, ObjectStoreError> fetchItem(const QString &uuid, ModelContext &context);

// Every descriptive field taken from `meta` (its collections as given); the
// snapshot rows rebuilt only when they no longer describe meta's snapshots,
// so rows a viewer holds survive a metadata-only change. Nothing is saved.
void updateItem(const std::shared_ptr<Item> &item, const ItemMeta &meta, ModelContext &context);

// Type, path, hash, size and whole-second creation date: a store keeps
// fractions a record cannot carry, and they must not count as a change.
QString signature(const Snapshot &row);
QString signature(const SnapshotMeta &entry);
// The same without the date: whether an item's files changed, as the item
// handler judges it, does not depend on when a snapshot was taken.
QString contentSignature(const SnapshotMeta &entry);
bool snapshotsMatch(const std::vector<std::shared_ptr<Snapshot>> &rows, const QList<SnapshotMeta> &entries);

} // namespace StoredItemRefresh
