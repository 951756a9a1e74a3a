// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "BackupArchive.h"
#include "BackupItemApplier.h"
#include "LibraryBackupService.h"

#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/core/Expected.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CollectionManager;
class FileStructureManager;
class LibrarySwapGate;

// What the steps of a restore share inside the backup module: the staged
// backup as a merge reads it, and the waits each step takes without holding
// the windows up.
namespace RestoreSteps {

inline const QString archivName = QStringLiteral("Archiv");
inline const QString collectionsName = QStringLiteral("Collections");
// Items given their memberships per save.
constexpr qsizetype membershipSlice = 500;
// Items the main thread reads from the store between two turns of its event loop.
constexpr qsizetype mainThreadStep = 100;

void removeTree(const QString &path);
// The records written beside their items' folders and flushed together.
QCoro::Task<> writeSidecars(QList<ItemMeta> metas, FileStructureManager *layout);
// The collections' tree and membership index read again from disk.
QCoro::Task<> reloadCollections(CollectionManager &collections);
// Lets the event loop turn once.
QCoro::Task<> yieldToEvents();
// Closes the gate, then waits for the writers already past it.
QCoro::Task<> closeSwapGate(LibrarySwapGate &gate);
QCoro::Task<> removeInBackground(QString path);

// depth: that of `folder` below Archiv (0 for Archiv itself).
// Fills `folders` (relative to Archiv, parents first) and `items` (their
// paths) where given: one walk serves both. Item folders in `taken` (the
// merge has them already; they may be going away) are passed by.
void walkArchiv(const QString &folder, const QString &relative, int depth, QStringList *folders, QStringList *items,
                const QSet<QString> *taken = nullptr);
void findCollectionFiles(const QString &folder, QStringList &found);

// A staged collection's members as its record lists them, and the folder
// in the library the collection lands in.
struct StagedMembership {
    QString relative; // below Collections ("" for Collections itself)
    QString target;   // the library's folder for it
    QStringList uuids;
};
QList<StagedMembership> readStagedMemberships(const QString &collectionsFolder, const QString &libraryCollections);
// uuid -> the collections (below Collections) the staged memberships list it in.
QHash<QString, QStringList> membershipsByItem(const QList<StagedMembership> &memberships);

// The parts of a staged Archiv a merge brings in, read off the main thread.
struct StagedItem {
    QString folder;
    std::optional<ItemMeta> meta; // its collections already made relative
    QString error;
    QString form; // `RestoreJournal::formOf` its record
};
struct StagedCrawl {
    QString path; // below Archiv
    QString sessionID;
    QByteArray bytes;
};
struct StagedArchiv {
    QStringList folders; // parents first
    QList<StagedCrawl> crawls;
    QList<StagedItem> items;
    QList<StagedMembership> memberships;
};

// A staged record as a merge takes it: its collections made relative.
StagedItem stagedItem(const QString &folder, ItemMeta meta);
StagedItem stagedItem(const QString &folder, const Expected<QByteArray, QString> &bytes);

// The record of the staged item folder at `folder` (below the staging
// folder) as it was unpacked; nothing when it was not kept.
std::optional<StagedItem> unpackedItem(const LibraryBackupService::UnpackedRecords &unpacked, const QString &staging,
                                       const QString &folder);
// Item records unpacked with the memberships the backup's collections list
// for them, in the form `applier` writes for a new item; each is kept in
// `unpacked` as the merge reads it.
BackupArchive::RecordRewrite recordsWithMemberships(const QString &staging, const QString &libraryCollections,
                                                    std::shared_ptr<const BackupItemApplier> applier,
                                                    std::shared_ptr<LibraryBackupService::UnpackedRecords> unpacked);
// `taken`: item folders the merge has already (passed by); memberships
// are read only `withMemberships`.
StagedArchiv readStagedArchiv(const QString &staging, const QString &collectionsFolder, const QString &libraryCollections,
                              const LibraryBackupService::UnpackedRecords *unpacked, const QSet<QString> &taken,
                              bool withMemberships);

} // namespace RestoreSteps

// The records of a staged backup as they were unpacked, by their folder
// below the staging folder; filled on the unpacking's threads.
struct LibraryBackupService::UnpackedRecords {
    mutable QMutex lock;
    QHash<QString, RestoreSteps::StagedItem> byFolder;
};

// Item folders the unpacking hands over while it goes on, for the merge to
// apply meanwhile: filled on the unpacking's thread, taken on the main thread.
struct LibraryBackupService::MergeFeed {
    QMutex lock;
    QStringList ready; // below the staging folder
    qint64 records = 0;
    std::optional<Expected<bool, BackupError>> ended;
    qint64 unpackMs = 0;
    std::shared_ptr<QPromise<void>> waiter;

    void wake()
    {
        if (waiter) {
            waiter->finish();
            waiter.reset();
        }
    }
    void offer(const QStringList &folders, qint64 count)
    {
        QMutexLocker locker(&lock);
        ready += folders;
        records = count;
        wake();
    }
    void end(Expected<bool, BackupError> result, qint64 milliseconds)
    {
        QMutexLocker locker(&lock);
        ended = std::move(result);
        unpackMs = milliseconds;
        wake();
    }
    // Finished once there is something to take or the unpacking has ended.
    QFuture<void> next()
    {
        QMutexLocker locker(&lock);
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QFuture<void> future = promise->future();
        if (!ready.isEmpty() || ended)
            promise->finish();
        else
            waiter = std::move(promise);
        return future;
    }
};
