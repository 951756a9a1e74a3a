// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/backup/BackupItemApplier.h"

#include <memory>

class LibrarySyncApplier;

// A restore's items applied by sync's own applier, so a merge, a restore
// from the mirror and a change from another device are decided alike. The
// applier's work runs on a worker thread and reaches the store on the main
// thread, which each apply leaves free while it waits. A restore brings back
// what the user deleted since the backup: the backup is what they asked for.
class SyncRestoreApplier final : public BackupItemApplier
{
public:
    explicit SyncRestoreApplier(std::shared_ptr<ModelContainer> container);
    ~SyncRestoreApplier() override;

    static BackupItemApplierFactory factory();

    QCoro::Task<Expected<SyncApplyResult, QString>> applyItem(ItemMeta meta,
                                                              std::optional<QString> itemFolder) override;
    QCoro::Task<Expected<SyncApplyResult, QString>> applyCrawlManifest(QString relativePath, QString sessionID,
                                                                       QByteArray data) override;
    void flushPendingChanges() override;

private:
    std::shared_ptr<LibrarySyncApplier> m_applier;
};
