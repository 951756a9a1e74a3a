// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "RestoreJournal.h"
#include "RestoreSteps.h"

#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/ItemStore.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/PausePoint.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

// The service's own file: its set-up and the import's steps from the ZIP to
// the merge or the replacement, which live beside it by job (BackupExport,
// BackupMerge, BackupCollections, LibraryReplace, RestoreRecovery).

using namespace RestoreSteps;

namespace {

QString standardized(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A merge's record, written before its first item moves.
Expected<bool, QString> writeMergeJournal(const QString &libraryRoot, const QString &stagingName,
                                          RestoreJournal::Phase phase)
{
    RestoreJournal journal;
    journal.kind = RestoreJournal::Kind::merge;
    journal.phase = phase;
    journal.staging = stagingName;
    return journal.write(libraryRoot);
}

} // namespace

LibraryBackupService::LibraryBackupService() = default;

LibraryBackupService::LibraryBackupService(Environment environment) : m_environment(std::move(environment)) {}

std::shared_ptr<LibraryBackupService> LibraryBackupService::shared()
{
    static const std::shared_ptr<LibraryBackupService> service = std::make_shared<LibraryBackupService>();
    return service;
}

FileStructureManager &LibraryBackupService::layout() const
{
    return m_environment.layout ? *m_environment.layout : FileStructureManager::shared();
}

CollectionManager &LibraryBackupService::collections() const
{
    return m_environment.collections ? *m_environment.collections : CollectionManager::shared();
}

SyncChangeRecorder &LibraryBackupService::recorder() const
{
    return m_environment.recorder ? *m_environment.recorder : SyncChangeRecorder::shared();
}

QDateTime LibraryBackupService::now() const
{
    return m_environment.clock ? m_environment.clock() : QDateTime::currentDateTimeUtc();
}

QString LibraryBackupService::temporaryDirectory() const
{
    return m_environment.temporaryDirectory.isEmpty() ? QDir::tempPath() : m_environment.temporaryDirectory;
}

void LibraryBackupService::timed(const QString &phase, QElapsedTimer &clock) const
{
    if (m_environment.phaseTimed)
        m_environment.phaseTimed(phase, clock.elapsed());
    clock.restart();
}

void LibraryBackupService::reseed(bool force) const
{
    if (m_environment.reseed)
        m_environment.reseed(force);
}


// --- Restore ---

Expected<BackupManifest, BackupError> LibraryBackupService::readManifest(const QString &zipPath)
{
    return BackupArchive::readManifest(zipPath);
}

Expected<bool, BackupError> LibraryBackupService::extractArchive(const QString &zipPath, const QString &staging,
                                                                 const BackupArchive::RecordRewrite &rewriteRecord,
                                                                 const BackupArchive::ItemsUnpacked &itemsUnpacked)
{
    return BackupArchive::extract(zipPath, staging, rewriteRecord, itemsUnpacked);
}

std::shared_ptr<BackupItemApplier> LibraryBackupService::makeApplier(const std::shared_ptr<ModelContainer> &container) const
{
    if (!m_environment.applierFactory)
        return nullptr;
    return std::shared_ptr<BackupItemApplier>(m_environment.applierFactory(container));
}

QCoro::Task<Expected<BackupImportCounts, BackupError>> LibraryBackupService::importBackup(
    QString zipPath, BackupImportMode mode, AppState &appState, std::shared_ptr<ModelContainer> container,
    Progress progress)
{
    std::optional<LibraryStoreControl> store;
    if (mode == BackupImportMode::replace && m_environment.storeControl)
        store = m_environment.storeControl(appState);
    auto imported = co_await runImport(std::move(zipPath), mode, std::move(store), std::move(container), std::move(progress));
    // A restore reads and writes the whole library: its buffers go back to the system.
    FreeMemory::releaseInBackground();
    co_return imported;
}

QCoro::Task<Expected<BackupImportCounts, BackupError>> LibraryBackupService::importBackup(QString zipPath,
                                                                                          BackupImportMode mode,
                                                                                          LibraryStoreControl store,
                                                                                          Progress progress)
{
    std::shared_ptr<ModelContainer> container = store.container;
    auto imported = co_await runImport(std::move(zipPath), mode, std::move(store), std::move(container), std::move(progress));
    // A restore reads and writes the whole library: its buffers go back to the system.
    FreeMemory::releaseInBackground();
    co_return imported;
}


// One import under way: where it stages the backup and, for a merge, what
// applies it.
struct LibraryBackupService::ImportRun {
    QString zipPath;
    BackupImportMode mode = BackupImportMode::merge;
    QString root;
    QString stagingName;
    QString staging;
    std::shared_ptr<ModelContainer> container;
    Progress progress;
    std::shared_ptr<BackupItemApplier> applier;
    std::shared_ptr<UnpackedRecords> unpacked;
    std::shared_ptr<MergeFeed> feed;
    BackupArchive::RecordRewrite rewrite;
    QElapsedTimer clock;
};

Expected<std::unique_ptr<LibraryBackupService::ImportRun>, BackupError> LibraryBackupService::beginImport(
    QString zipPath, BackupImportMode mode, const std::optional<LibraryStoreControl> &store,
    std::shared_ptr<ModelContainer> container, Progress progress) const
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    // A replacement that could not rebuild the store must not begin at all.
    if (mode == BackupImportMode::replace) {
        if (!store || !store->container)
            return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    } else if (!container) {
        return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    }
    // One restore at a time: a second would find the first one's record.
    if (LibraryFileOps::exists(RestoreJournal::path(*root)))
        return unexpected(BackupError::file(QStringLiteral("another restore of this library has not ended")));

    auto run = std::make_unique<ImportRun>();
    run->zipPath = std::move(zipPath);
    run->mode = mode;
    run->root = *root;
    run->stagingName =
        QStringLiteral(".import-staging-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    run->staging = *root + QLatin1Char('/') + run->stagingName;
    run->container = std::move(container);
    run->progress = std::move(progress);
    run->clock.start();
    if (mode == BackupImportMode::merge) {
        run->applier = makeApplier(run->container);
        // Only the program's applier decides a merge: without it nothing is touched.
        if (!run->applier)
            return unexpected(BackupError::file(QStringLiteral("no item applier is installed")));
        run->unpacked = std::make_shared<UnpackedRecords>();
        const QString libraryCollections = QDir::cleanPath(*root + QLatin1Char('/') + collectionsName);
        // The staged collections are confined to the library's.
        LibraryFileOps::makeFolder(libraryCollections);
        run->rewrite = recordsWithMemberships(run->staging, libraryCollections, run->applier, run->unpacked);
        // Batches are applied while later items are still being unpacked.
        if (run->applier->appliesBatches())
            run->feed = std::make_shared<MergeFeed>();
    }
    return run;
}

// The merge's record is written before the unpacking (the staged backup is
// not whole until it ends), and batches are applied as it hands them over.
QCoro::Task<Expected<BackupImportCounts, BackupError>> LibraryBackupService::mergeWhileUnpacking(ImportRun *run)
{
    if (auto written = writeMergeJournal(run->root, run->stagingName, RestoreJournal::Phase::unpacking); !written)
        co_return unexpected(BackupError::file(written.error()));
    PausePoint::reach("restore-merge-journal-written");
    auto extracting = QtConcurrent::run([zipPath = run->zipPath, staging = run->staging, rewrite = run->rewrite,
                                         feed = run->feed] {
        QElapsedTimer took;
        took.start();
        Expected<bool, BackupError> extracted =
            extractArchive(zipPath, staging, rewrite, [feed](const QStringList &folders, qint64 records) {
                feed->offer(folders, records);
                PausePoint::reach("restore-unpack-handed-over");
            });
        feed->end(std::move(extracted), took.elapsed());
    });
    const BackupImportCounts counts =
        co_await mergeBackup(run->staging, run->container, run->progress, run->applier, run->unpacked, run->feed);
    co_await extracting;
    const Expected<bool, BackupError> extracted = *run->feed->ended;
    const bool noArchiv = extracted && !LibraryFileOps::isFolder(run->staging + QLatin1Char('/') + archivName);
    co_await endImport(run);
    if (!extracted) {
        if (counts.imported + counts.kept + counts.failed + counts.same > 0)
            Log::warning(QStringLiteral("Backup import: the unpacking stopped after %1 of %2 item(s) were merged: %3")
                             .arg(counts.imported + counts.kept + counts.failed + counts.same)
                             .arg(run->feed->records)
                             .arg(extracted.error().message()));
        co_return unexpected(extracted.error());
    }
    if (noArchiv)
        co_return unexpected(BackupError::noArchiv());
    co_return counts;
}

// The whole backup unpacked before anything in the library changes; what
// was staged goes again when it cannot be restored.
QCoro::Task<Expected<bool, BackupError>> LibraryBackupService::unpackWhole(ImportRun *run)
{
    auto extracting = QtConcurrent::run([zipPath = run->zipPath, staging = run->staging, rewrite = run->rewrite] {
        return extractArchive(zipPath, staging, rewrite);
    });
    const Expected<bool, BackupError> extracted = co_await extracting;
    if (!extracted) {
        co_await removeInBackground(run->staging);
        co_return unexpected(extracted.error());
    }
    if (!LibraryFileOps::exists(run->staging + QLatin1Char('/') + archivName)) {
        co_await removeInBackground(run->staging);
        co_return unexpected(BackupError::noArchiv());
    }
    PausePoint::reach("restore-unpacked");
    timed(QStringLiteral("unpack"), run->clock);
    co_return true;
}

// The staged backup is what a launch after a crash finishes the merge from.
QCoro::Task<Expected<BackupImportCounts, BackupError>> LibraryBackupService::mergeUnpacked(ImportRun *run)
{
    if (auto written = writeMergeJournal(run->root, run->stagingName, RestoreJournal::Phase::merging); !written) {
        co_await removeInBackground(run->staging);
        co_return unexpected(BackupError::file(written.error()));
    }
    PausePoint::reach("restore-merge-journal-written");
    co_return co_await mergeBackup(run->staging, run->container, run->progress, run->applier, run->unpacked);
}

// What is left of the staged backup goes before the record that names it.
QCoro::Task<> LibraryBackupService::endImport(ImportRun *run)
{
    run->clock.restart();
    co_await removeInBackground(run->staging);
    if (auto removed = RestoreJournal::remove(run->root); !removed)
        Log::warning(QStringLiteral("Restore: ") + removed.error());
    timed(QStringLiteral("removal"), run->clock);
}

QCoro::Task<Expected<BackupImportCounts, BackupError>> LibraryBackupService::runImport(
    QString zipPath, BackupImportMode mode, std::optional<LibraryStoreControl> store,
    std::shared_ptr<ModelContainer> container, Progress progress)
{
    auto begun = beginImport(std::move(zipPath), mode, store, std::move(container), std::move(progress));
    if (!begun)
        co_return unexpected(begun.error());
    const std::unique_ptr<ImportRun> run = std::move(*begun);

    // Captures and sync applies wait (queued) until the library is whole
    // again, and those already writing finish first.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    bool gateClosed = false;
    const auto reopen = qScopeGuard([&] {
        if (gateClosed)
            gate.reopen();
    });
    if (run->feed) {
        gateClosed = true;
        co_await closeSwapGate(gate);
        co_return co_await mergeWhileUnpacking(run.get());
    }

    if (const Expected<bool, BackupError> unpacked = co_await unpackWhole(run.get()); !unpacked)
        co_return unexpected(unpacked.error());
    gateClosed = true;
    co_await closeSwapGate(gate);

    BackupImportCounts counts;
    if (mode == BackupImportMode::replace) {
        const Expected<bool, BackupError> replaced = co_await replaceLibrary(run->staging, run->root, *store);
        if (!replaced) {
            co_await removeInBackground(run->staging);
            co_return unexpected(replaced.error());
        }
        reseed(true);
    } else {
        const Expected<BackupImportCounts, BackupError> merged = co_await mergeUnpacked(run.get());
        if (!merged)
            co_return unexpected(merged.error());
        counts = *merged;
    }
    co_await endImport(run.get());
    co_return counts;
}

// --- Paths in a staged backup ---

QStringList LibraryBackupService::collectFolders(const QString &archiv)
{
    QStringList found;
    walkArchiv(archiv, QString(), 0, &found, nullptr);
    return found;
}

QStringList LibraryBackupService::collectItemFolders(const QString &archiv)
{
    QStringList found;
    walkArchiv(archiv, QString(), 0, nullptr, &found);
    return found;
}

std::optional<QString> LibraryBackupService::relativePath(const QString &path, const QString &base)
{
    const QString child = standardized(path);
    const QString parent = standardized(base);
    if (child == parent)
        return QString();
    if (child.startsWith(parent + QLatin1Char('/')))
        return child.mid(parent.size() + 1);
    return std::nullopt;
}

std::optional<QString> LibraryBackupService::backupCollectionPath(const QString &path)
{
    const QString marker = QStringLiteral("/Collections/");
    const qsizetype at = path.indexOf(marker);
    if (at >= 0) {
        const QString rest = path.mid(at + marker.size());
        if (rest.isEmpty())
            return std::nullopt;
        return rest;
    }
    if (path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return path;
}

void LibraryBackupService::postImportNotifications()
{
    ItemStore::postRefreshItemList();
    ItemStore::postRefreshArchivFolders();
    NotificationCenter::shared().post(QStringLiteral("LibraryImported"));
}

