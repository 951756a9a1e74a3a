// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The record of an item upsert: the item's meta.json record, except that its
// collection paths are relative to Collections, since each device keeps its
// library elsewhere; entries outside this library's Collections are dropped.
namespace ItemSyncRecord {

ItemMeta make(ItemMeta meta, const std::optional<QString> &libraryRoot);
// The journal form (compact, unlike meta.json on disk).
QByteArray encode(const ItemMeta &record);
Expected<ItemMeta, QString> decode(const QByteArray &data);

} // namespace ItemSyncRecord
