// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ItemMeta.h"

#include <QString>

#include <optional>

// Where local library changes are handed to sync. The library cannot depend on
// the sync bridge above it, so it calls this interface and the application
// installs the real recorder; until then every call is a no-op.
class SyncChangeRecorder
{
public:
    virtual ~SyncChangeRecorder() = default;

    // The installed recorder, or one that records nothing.
    static SyncChangeRecorder &shared();
    // Installs `recorder` (not owned; nullptr restores the no-op one).
    static void install(SyncChangeRecorder *recorder);

    // An item was written: `meta` is the record just stored as its meta.json.
    virtual void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folderPath,
                                  bool includeFiles) = 0;
    // An item's files went to the trash.
    virtual void recordItemDeletion(const QString &uuid) = 0;
};
