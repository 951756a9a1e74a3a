// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "BackupItemApplier.h"

#include <QHash>
#include <QStringList>

class FileStructureManager;
class SyncChangeRecorder;
namespace Corlith {
class SearchIndexManager;
}

// The applier a restore uses until sync's own applier is wired in: it writes
// the item folder, its meta.json and its store rows itself through the
// library's services, by the rules a change from another device follows.
class LibraryRestoreApplier : public BackupItemApplier
{
public:
    // `layout`, `recorder` and `searchIndex` default to the process-wide ones.
    // With `takesStagedFolders` the item folders handed in are moved into the
    // library rather than copied: they must be the caller's own to give away.
    explicit LibraryRestoreApplier(std::shared_ptr<ModelContainer> container, FileStructureManager *layout = nullptr,
                                   SyncChangeRecorder *recorder = nullptr,
                                   Corlith::SearchIndexManager *searchIndex = nullptr, bool takesStagedFolders = false);

    // The restore's applier: it takes the staged folders, which the restore
    // removes afterwards anyway.
    static BackupItemApplierFactory factory();

    QCoro::Task<Expected<SyncApplyResult, QString>> applyItem(ItemMeta meta,
                                                              std::optional<QString> itemFolder) override;
    QCoro::Task<Expected<SyncApplyResult, QString>> applyCrawlManifest(QString relativePath, QString sessionID,
                                                                       QByteArray data) override;
    QCoro::Task<bool> flushPendingChanges() override;

    // A collection path of an incoming sidecar as this library names it:
    // relative paths without ".." below its Collections; nothing for others.
    static std::optional<QString> localCollectionPath(const QString &libraryRoot, const QString &path);
    // A folder path below Archiv that is safe to join: relative, no "." or ".."
    // pieces, no empty pieces.
    static bool isSafeFolderPath(const QString &path);

private:
    std::shared_ptr<ModelContainer> m_container;
    FileStructureManager &m_layout;
    SyncChangeRecorder &m_recorder;
    Corlith::SearchIndexManager &m_searchIndex;
    bool m_takesStagedFolders = false;
    bool m_storeChanged = false;
    // uuid -> the folder its files now live in.
    QHash<QString, QString> m_pendingIndex;
    QStringList m_pendingOrder;
};
