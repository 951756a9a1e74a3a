// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "BackupArchive.h"
#include "RestoreCounters.h"
#include "RestoreJournal.h"

#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionError.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/StoredRow.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPromise>
#include <QScopeGuard>
#include <QSet>
#include <QMutex>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

const QString archivName = QStringLiteral("Archiv");
const QString collectionsName = QStringLiteral("Collections");
// The hidden folder the applier passes an incoming item folder through.
constexpr const char *incomingPrefix = ".sync-incoming-";

void removeTree(const QString &path)
{
    std::error_code error;
    std::filesystem::remove_all(LibraryFileOps::toPath(path), error);
}

// Staged side by side (the records encoded and their folders found there
// too, off the main thread) and flushed to disk together: one wait for the
// disk, not one per item. A sidecar that is a link is replaced by a file,
// never written through.
QCoro::Task<> writeSidecars(QList<ItemMeta> metas, FileStructureManager *layout)
{
    auto writing = QtConcurrent::run([metas, layout] {
        const QList<std::optional<StagedFile>> staged = QtConcurrent::blockingMapped(
            metas, [layout](const ItemMeta &meta) -> std::optional<StagedFile> {
                const std::optional<QString> folder = layout->itemDirectory(ItemFolderKey::from(meta));
                if (!folder)
                    return std::nullopt;
                const QString path = *folder + QStringLiteral("/meta.json");
                if (LibraryFileOps::exists(path) && !LibraryFileOps::existsNotLink(path))
                    QFile::remove(path);
                auto file = stageFile(path, meta.encode());
                if (!file) {
                    Log::warning(QStringLiteral("Restore: ") + file.error());
                    return std::nullopt;
                }
                return *file;
            });
        QList<StagedFile> files;
        for (const std::optional<StagedFile> &file : staged) {
            if (file)
                files.append(*file);
        }
        for (const QString &error : commitStagedFiles(files)) {
            if (!error.isEmpty())
                Log::warning(QStringLiteral("Restore: ") + error);
        }
    });
    co_await writing;
}

// The collections' tree and membership index read again from disk, off the
// main thread: thousands of members would hold the windows up.
QCoro::Task<> reloadCollections(CollectionManager &collections)
{
    auto loaded = std::make_shared<QPromise<void>>();
    loaded->start();
    QFuture<void> done = loaded->future();
    collections.reloadCollections([loaded] { loaded->finish(); });
    co_await done;
}

// Lets the event loop turn: long loops on the main thread yield every so
// many steps so no single turn holds the windows up.
QCoro::Task<> yieldToEvents()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

// Closes the gate, then waits for the writers already past it.
QCoro::Task<> closeSwapGate(LibrarySwapGate &gate)
{
    gate.close();
    while (gate.hasWriters()) {
        auto left = qCoro(&gate, &LibrarySwapGate::writersLeft);
        co_await std::move(left);
    }
}

QCoro::Task<> removeInBackground(QString path)
{
    // Named: GCC mishandles a lambda's captures inside a co_await expression.
    auto removing = QtConcurrent::run([path] { removeTree(path); });
    co_await removing;
}

QString standardized(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// depth: that of `folder` below Archiv (0 for Archiv itself).
// Fills `folders` (relative to Archiv, parents first) and `items` (their
// paths) where given: one walk serves both. Item folders in `taken` (the
// merge has them already; they may be going away) are passed by.
void walkArchiv(const QString &folder, const QString &relative, int depth, QStringList *folders, QStringList *items,
                const QSet<QString> *taken = nullptr)
{
    if (depth > LibraryBackupService::maxListedDepth)
        return;
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.typeKnown || !entry.isFolder)
            continue;
        if (taken && taken->contains(entry.path))
            continue;
        const QString path = relative.isEmpty() ? entry.name : relative + QLatin1Char('/') + entry.name;
        if (LibraryFileOps::exists(entry.path + QStringLiteral("/meta.json"))) {
            if (items)
                items->append(entry.path);
            continue;
        }
        if (folders)
            folders->append(path);
        walkArchiv(entry.path, path, depth + 1, folders, items, taken);
    }
}

// Folders below Archiv a half-placed batch may have left its items in: item
// folders whose name holds one of `uuids`, and the applier's hidden folders
// an incoming item passes through on its way in.
void findPlacedCopies(const QString &folder, int depth, const QList<QString> &uuids, QStringList &items,
                      QStringList &passing)
{
    if (depth > LibraryBackupService::maxListedDepth)
        return;
    const auto entries = LibraryFileOps::list(folder, false);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.typeKnown || !entry.isFolder || entry.isSymLink)
            continue;
        if (entry.name.startsWith(QLatin1String(incomingPrefix))) {
            passing.append(entry.path);
            continue;
        }
        if (entry.name.startsWith(QLatin1Char('.')))
            continue;
        if (!LibraryFileOps::exists(entry.path + QStringLiteral("/meta.json"))) {
            findPlacedCopies(entry.path, depth + 1, uuids, items, passing);
            continue;
        }
        if (std::any_of(uuids.cbegin(), uuids.cend(),
                        [&](const QString &uuid) { return entry.name.contains(uuid, Qt::CaseInsensitive); }))
            items.append(entry.path);
    }
}

// A copy of a folder made of hard links to its files (plain copies where
// links cannot be made), links inside it left out.
Expected<bool, QString> linkedCopy(const QString &from, const QString &to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::copy(LibraryFileOps::toPath(from), LibraryFileOps::toPath(to),
             fs::copy_options::recursive | fs::copy_options::create_hard_links | fs::copy_options::skip_symlinks, error);
    if (error) {
        removeTree(to);
        fs::copy(LibraryFileOps::toPath(from), LibraryFileOps::toPath(to),
                 fs::copy_options::recursive | fs::copy_options::skip_symlinks, error);
    }
    if (error) {
        removeTree(to);
        return unexpected(QStringLiteral("cannot copy %1: %2").arg(from, QString::fromStdString(error.message())));
    }
    return true;
}

// The item folders of a batch the applier had taken out of the staged backup
// when the process ended are staged again, so the merge applies them again
// from the start whatever step each had reached: one still on its way in
// goes back, one already in its place stays there (the store may list it)
// and is staged as a copy of links. A staged copy is told from the library's
// own folder of that item by its record. What else an incoming item left on
// its way in is a leftover of the interrupted batch.
bool putBackPlacements(const QString &libraryRoot, const RestoreJournal &journal)
{
    if (journal.placing.isEmpty())
        return true;
    QHash<QString, const RestoreJournal::Placement *> missing;
    for (const RestoreJournal::Placement &placement : journal.placing) {
        if (!LibraryFileOps::exists(libraryRoot + QLatin1Char('/') + placement.staged))
            missing.insert(placement.uuid, &placement);
    }
    const qsizetype missingBefore = missing.size();
    QStringList items;
    QStringList passing;
    findPlacedCopies(libraryRoot + QLatin1Char('/') + archivName, 1, missing.keys(), items, passing);
    bool allBack = true;
    for (const QString &folder : passing + items) {
        if (missing.isEmpty())
            break;
        const auto bytes = readWholeFile(folder + QStringLiteral("/meta.json"));
        const auto meta = bytes ? ItemMeta::decode(*bytes) : Expected<ItemMeta, QString>(unexpected(QString()));
        if (!meta)
            continue;
        const RestoreJournal::Placement *placement = missing.value(meta->uuid);
        if (!placement || RestoreJournal::formOf(*meta) != placement->form)
            continue;
        const QString staged = libraryRoot + QLatin1Char('/') + placement->staged;
        auto back = LibraryFileOps::makeFolder(QFileInfo(staged).absolutePath());
        if (back)
            back = passing.contains(folder) ? RestoreMoves::durableMove(folder, staged) : linkedCopy(folder, staged);
        if (!back) {
            Log::error(QStringLiteral("Restore: could not move %1 back: %2").arg(folder, back.error()));
            allBack = false;
            continue;
        }
        missing.remove(meta->uuid);
        passing.removeOne(folder);
    }
    for (const QString &folder : std::as_const(passing))
        removeTree(folder);
    if (missingBefore > 0)
        Log::info(QStringLiteral("Restore: %1 item(s) of an interrupted batch staged again, %2 not found")
                      .arg(missingBefore - missing.size())
                      .arg(missing.size()));
    return allBack;
}

// Below `folder`: keeps `keep` and the folders on the way to them, removes the rest.
void pruneStaged(const QString &folder, const QSet<QString> &keep, const QSet<QString> &above)
{
    const auto entries = LibraryFileOps::list(folder, false);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (keep.contains(entry.path))
            continue;
        if (above.contains(entry.path) && entry.typeKnown && entry.isFolder && !entry.isSymLink)
            pruneStaged(entry.path, keep, above);
        else
            removeTree(entry.path);
    }
}

// What a merge stopped while unpacking leaves of its staged Archiv: the item
// folders of the batches under way (whole: they were handed over whole),
// for the launch to bring to their end. The rest may be half unpacked.
void keepOnlyPlacements(const QString &libraryRoot, const RestoreJournal &journal)
{
    const QString archiv = libraryRoot + QLatin1Char('/') + journal.staging + QLatin1Char('/') + archivName;
    QSet<QString> keep;
    QSet<QString> above;
    for (const RestoreJournal::Placement &placement : journal.placing) {
        const QString staged = libraryRoot + QLatin1Char('/') + placement.staged;
        if (!staged.startsWith(archiv + QLatin1Char('/')))
            continue;
        keep.insert(staged);
        for (qsizetype at = staged.lastIndexOf(QLatin1Char('/')); at > archiv.size();
             at = staged.lastIndexOf(QLatin1Char('/'), at - 1))
            above.insert(staged.left(at));
    }
    pruneStaged(archiv, keep, above);
}

void findCollectionFiles(const QString &folder, QStringList &found)
{
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.typeKnown || entry.isSymLink)
            continue;
        if (entry.isFolder)
            findCollectionFiles(entry.path, found);
        else if (entry.name == CollectionMetadata::fileName())
            found.append(entry.path);
    }
}

// A staged collection's members as its record lists them, and the folder
// in the library the collection lands in.
struct StagedMembership {
    QString relative; // below Collections ("" for Collections itself)
    QString target;   // the library's folder for it
    QStringList uuids;
};

QList<StagedMembership> readStagedMemberships(const QString &collectionsFolder, const QString &libraryCollections)
{
    QList<StagedMembership> found;
    QStringList files;
    findCollectionFiles(collectionsFolder, files);
    for (const QString &file : std::as_const(files)) {
        const auto relative = LibraryBackupService::relativePath(QFileInfo(file).absolutePath(), collectionsFolder);
        if (!relative)
            continue;
        QString target = libraryCollections;
        if (!relative->isEmpty()) {
            const auto confined = SafePath::confine(libraryCollections, *relative);
            if (!confined)
                continue;
            target = QDir::cleanPath(*confined);
        }
        const auto bytes = readWholeFile(file);
        if (!bytes)
            continue;
        const auto metadata = CollectionMetadata::decode(*bytes);
        if (!metadata || metadata->items.isEmpty())
            continue;
        found.append({*relative, target, metadata->items});
    }
    return found;
}

// uuid -> the collections (below Collections) the staged memberships list it in.
QHash<QString, QStringList> membershipsByItem(const QList<StagedMembership> &memberships)
{
    QHash<QString, QStringList> of;
    for (const StagedMembership &membership : memberships) {
        if (membership.relative.isEmpty())
            continue;
        for (const QString &uuid : membership.uuids) {
            QStringList &collections = of[uuid];
            if (!collections.contains(membership.relative))
                collections.append(membership.relative);
        }
    }
    return of;
}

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
StagedItem stagedItem(const QString &folder, ItemMeta meta)
{
    StagedItem item{folder, std::nullopt, QString(), QString()};
    QStringList paths;
    for (const QString &path : std::as_const(meta.collections)) {
        if (const auto relative = LibraryBackupService::backupCollectionPath(path))
            paths.append(*relative);
    }
    meta.collections = paths;
    item.form = RestoreJournal::formOf(meta);
    item.meta = std::move(meta);
    return item;
}

StagedItem stagedItem(const QString &folder, const Expected<QByteArray, QString> &bytes)
{
    auto meta = bytes ? ItemMeta::decode(*bytes) : Expected<ItemMeta, QString>(unexpected(bytes.error()));
    if (!meta)
        return StagedItem{folder, std::nullopt, meta.error(), QString()};
    return stagedItem(folder, std::move(*meta));
}

} // namespace

// The records of a staged backup as they were unpacked, by their folder
// below the staging folder; filled on the unpacking's threads.
struct LibraryBackupService::UnpackedRecords {
    mutable QMutex lock;
    QHash<QString, StagedItem> byFolder;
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

namespace {

// The record of the staged item folder at `folder` (below the staging
// folder) as it was unpacked; nothing when it was not kept.
std::optional<StagedItem> unpackedItem(const LibraryBackupService::UnpackedRecords &unpacked, const QString &staging,
                                       const QString &folder)
{
    QMutexLocker locker(&unpacked.lock);
    const auto found = unpacked.byFolder.constFind(folder);
    if (found == unpacked.byFolder.cend())
        return std::nullopt;
    StagedItem item = *found;
    item.folder = staging + QLatin1Char('/') + folder;
    return item;
}

// Item records unpacked with the memberships the backup's collections list
// for them, in the form `applier` writes for an item the library does not
// hold yet: such an item's folder is then placed as it was unpacked, its
// record not written a second time. Collections are unpacked before the
// first record; the memberships are read once, then.
// Each record is kept in `unpacked` as the merge reads it.
BackupArchive::RecordRewrite recordsWithMemberships(const QString &staging, const QString &libraryCollections,
                                                    std::shared_ptr<const BackupItemApplier> applier,
                                                    std::shared_ptr<LibraryBackupService::UnpackedRecords> unpacked)
{
    // Records are rewritten on several threads at once.
    struct Memberships {
        std::once_flag read;
        QHash<QString, QStringList> of; // uuid -> collections below Collections
    };
    auto members = std::make_shared<Memberships>();
    const QString stagedCollections = staging + QLatin1Char('/') + collectionsName;
    return [members, stagedCollections, libraryCollections, applier, unpacked](const QString &folder,
                                                                               const QByteArray &bytes) -> QByteArray {
        std::call_once(members->read, [&] {
            members->of = membershipsByItem(readStagedMemberships(stagedCollections, libraryCollections));
        });
        auto meta = ItemMeta::decode(bytes);
        if (!meta)
            return bytes;
        QStringList relatives;
        for (const QString &path : std::as_const(meta->collections)) {
            if (const auto relative = LibraryBackupService::backupCollectionPath(path))
                relatives.append(*relative);
        }
        for (const QString &relative : members->of.value(meta->uuid)) {
            if (!relatives.contains(relative))
                relatives.append(relative);
        }
        meta->collections = relatives;
        std::optional<ItemMeta> placed = applier->recordOfNewItem(*meta);
        QByteArray record = placed ? placed->encode() : bytes;
        // What reading the record back would give: decoding it again is
        // most of a record's cost.
        StagedItem item = placed ? stagedItem(QString(), std::move(*placed)) : stagedItem(QString(), record);
        QMutexLocker locker(&unpacked->lock);
        unpacked->byFolder.insert(folder, std::move(item));
        return record;
    };
}

// `taken`: item folders the merge has already (passed by); memberships
// are read only `withMemberships`.
StagedArchiv readStagedArchiv(const QString &staging, const QString &collectionsFolder, const QString &libraryCollections,
                              const LibraryBackupService::UnpackedRecords *unpacked, const QSet<QString> &taken,
                              bool withMemberships)
{
    const QString archiv = staging + QLatin1Char('/') + archivName;
    StagedArchiv staged;
    if (withMemberships)
        staged.memberships = readStagedMemberships(collectionsFolder, libraryCollections);
    QStringList folders;
    walkArchiv(archiv, QString(), 0, &staged.folders, &folders, &taken);
    for (const QString &path : std::as_const(staged.folders)) {
        const auto bytes = readWholeFile(archiv + QLatin1Char('/') + path + QStringLiteral("/crawl.json"));
        if (!bytes)
            continue;
        const auto header = CrawlManifest::SyncHeader::decode(*bytes);
        if (header)
            staged.crawls.append({path, header->sessionID, *bytes});
    }
    staged.items = QtConcurrent::blockingMapped<QList<StagedItem>>(folders, [&](const QString &folder) {
        // A record read as it was unpacked is not read again.
        if (unpacked && folder.startsWith(staging + QLatin1Char('/'))) {
            if (std::optional<StagedItem> item = unpackedItem(*unpacked, staging, folder.mid(staging.size() + 1)))
                return *item;
        }
        return stagedItem(folder, readWholeFile(folder + QStringLiteral("/meta.json")));
    });
    return staged;
}

// Items given their memberships per save.
constexpr qsizetype membershipSlice = 500;
// Items the main thread reads from the store between two turns of its event loop.
constexpr qsizetype mainThreadStep = 100;

// One merge's items and what became of them; its lanes take items in turn.
struct MergeRun {
    BackupItemApplier *applier = nullptr;
    const QList<StagedItem> *items = nullptr;
    LibraryBackupService::Progress progress;
    qsizetype next = 0;
    qsizetype end = 0;
    qsizetype done = 0;
    BackupImportCounts counts;
    QSet<QString> importedUuids;
    qsizetype expected = 0; // items the backup holds, where known before all are staged

    qsizetype total() const { return std::max(items->size(), expected); }
};

// Counts what became of the staged item at `index`: `applied` is its
// outcome, nothing when its record could not be read.
void countApplied(MergeRun *run, qsizetype index, const std::optional<Expected<SyncApplyResult, QString>> &applied)
{
    const StagedItem &item = run->items->at(index);
    const QString name = QFileInfo(item.folder).fileName();
    if (!item.meta || !applied) {
        Log::warning(QStringLiteral("Backup import: item at %1 failed: %2").arg(name, item.error));
        ++run->counts.failed;
    } else if (!*applied) {
        Log::warning(QStringLiteral("Backup import: item at %1 failed: %2").arg(name, applied->error()));
        ++run->counts.failed;
    } else if (**applied == SyncApplyResult::applied || **applied == SyncApplyResult::appliedPayloadOnly) {
        ++run->counts.imported;
        run->importedUuids.insert(item.meta->uuid);
    } else if (**applied == SyncApplyResult::unchanged) {
        ++run->counts.same;
    } else {
        ++run->counts.kept;
    }
    ++run->done;
    PausePoint::reach(QStringLiteral("restore-merge-item-%1").arg(run->done).toLatin1().constData());
}

// Runs on the main thread; lanes interleave only where an apply waits.
QCoro::Task<> applyItems(MergeRun *run)
{
    while (run->next < run->end) {
        const qsizetype index = run->next++;
        if (index % 10 == 0 && run->progress)
            run->progress(index, run->total());
        const StagedItem &item = run->items->at(index);
        std::optional<Expected<SyncApplyResult, QString>> applied;
        if (item.meta)
            applied = co_await run->applier->applyItem(*item.meta, item.folder);
        countApplied(run, index, applied);
    }
}

// A batch handed whole to an applier that takes batches, under way.
struct BatchInFlight {
    qsizetype start = 0;
    qsizetype end = 0;
    QSet<QString> uuids;
    QCoro::Task<BackupItemApplier::BatchResult> applying;
};

BatchInFlight startBatch(MergeRun *run, qsizetype start, qsizetype end, QSet<QString> uuids)
{
    QList<BackupItemApplier::BatchItem> batch;
    for (qsizetype index = start; index < end; ++index) {
        const StagedItem &item = run->items->at(index);
        if (item.meta)
            batch.append({*item.meta, item.folder});
    }
    return {start, end, std::move(uuids), run->applier->applyBatch(std::move(batch))};
}

// Waits for the batch and counts it; true when it was made durable.
QCoro::Task<bool> landBatch(MergeRun *run, BatchInFlight batch)
{
    const BackupItemApplier::BatchResult applied = co_await std::move(batch.applying);
    qsizetype next = 0;
    for (qsizetype index = batch.start; index < batch.end; ++index) {
        if (index % 10 == 0 && run->progress)
            run->progress(index, run->total());
        std::optional<Expected<SyncApplyResult, QString>> outcome;
        if (run->items->at(index).meta) {
            outcome = next < applied.results.size() ? applied.results.at(next)
                                                    : Expected<SyncApplyResult, QString>(unexpected(QString()));
            ++next;
        }
        countApplied(run, index, outcome);
    }
    co_return applied.durable;
}

// Batches under way at once: one placed while the ones before it flush and
// save.
constexpr qsizetype batchesUnderWay = 3;

// Removes a stored batch's staged folders once the removal before it is done.
QFuture<void> removeStaged(QFuture<void> before, const QList<StagedItem> &items, qsizetype start, qsizetype end)
{
    QStringList folders;
    for (qsizetype i = start; i < end; ++i)
        folders.append(items.at(i).folder);
    return QtConcurrent::run([before, folders]() mutable {
        before.waitForFinished();
        for (const QString &folder : std::as_const(folders))
            removeTree(folder);
    });
}

// Lands the oldest batch under way; once it is stored its staged folders
// go on a worker. False when it could not be made durable.
QCoro::Task<bool> landOldest(MergeRun *run, std::deque<BatchInFlight> *flights, QFuture<void> *removing)
{
    BatchInFlight batch = std::move(flights->front());
    flights->pop_front();
    const qsizetype start = batch.start;
    const qsizetype end = batch.end;
    const bool durable = co_await landBatch(run, std::move(batch));
    if (durable)
        *removing = removeStaged(*removing, *run->items, start, end);
    co_return durable;
}

void countNotApplied(MergeRun *run, qsizetype from)
{
    run->counts.failed += std::max<qsizetype>(0, run->items->size() - from);
}

void planPlacements(RestoreJournal &journal, const QList<StagedItem> &items, qsizetype start, qsizetype end,
                    const QString &staging, const QString &stagingRelative)
{
    for (qsizetype i = start; i < end; ++i) {
        const StagedItem &item = items.at(i);
        if (item.meta && item.folder.startsWith(staging + QLatin1Char('/')))
            journal.placing.append({item.meta->uuid, stagingRelative + item.folder.mid(staging.size()), item.form});
    }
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

QString LibraryBackupService::backupFileName(const QDate &date)
{
    return QStringLiteral("Pellorin-Backup-") + QLocale().toString(date, QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".zip");
}

// --- Export ---

QCoro::Task<Expected<QString, BackupError>> LibraryBackupService::exportBackup(Progress progress)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    const QString folder = temporaryDirectory();
    const QString version = QCoreApplication::applicationVersion();
    const QString appVersion = version.isEmpty() ? QStringLiteral("?") : version;
    const std::function<QDateTime()> clock =
        m_environment.clock ? m_environment.clock : std::function<QDateTime()>(&QDateTime::currentDateTimeUtc);
    const QString libraryRoot = *root;
    const std::function<void()> listed = m_environment.exportListed;

    auto writing = QtConcurrent::run([=]() -> Expected<QString, BackupError> {
        const QString target = folder + QLatin1Char('/') + backupFileName(clock().toLocalTime().date());
        QFile::remove(target);
        BackupArchive::Collected collected = BackupArchive::collect(libraryRoot);
        if (listed)
            listed();
        BackupManifest manifest;
        manifest.version = 1;
        manifest.appVersion = appVersion;
        manifest.exportedAt = clock();
        manifest.itemCount = collected.itemCount;
        const QString manifestFile = folder + QStringLiteral("/backup-manifest-")
            + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".json");
        const auto dropManifest = qScopeGuard([&] { QFile::remove(manifestFile); });
        // Items deleted while the archive is written (sync, a crawl, the user)
        // are left out; the manifest then counts only what the archive holds,
        // which takes one more pass without them. Each pass loses only what
        // was deleted during it, so this ends.
        for (;;) {
            if (auto written = writeFileAtomically(manifestFile, manifest.encode()); !written)
                return unexpected(BackupError::file(written.error()));
            QStringList leftOut;
            if (auto archived = BackupArchive::write(target, manifestFile, collected.entries, progress, &leftOut);
                !archived)
                return unexpected(archived.error());
            const auto records = std::count_if(leftOut.cbegin(), leftOut.cend(), [](const QString &path) {
                return path.endsWith(QLatin1String("/meta.json"));
            });
            if (records == 0)
                return target;
            const QSet<QString> gone(leftOut.cbegin(), leftOut.cend());
            collected.entries.removeIf([&](const BackupArchive::Entry &entry) { return gone.contains(entry.path); });
            manifest.itemCount -= records;
        }
    });
    co_return co_await writing;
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

QCoro::Task<Expected<BackupImportCounts, BackupError>> LibraryBackupService::runImport(
    QString zipPath, BackupImportMode mode, std::optional<LibraryStoreControl> store,
    std::shared_ptr<ModelContainer> container, Progress progress)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    // A replacement that could not rebuild the store must not begin at all.
    if (mode == BackupImportMode::replace) {
        if (!store || !store->container)
            co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    } else if (!container) {
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    }
    // One restore at a time: a second would find the first one's record.
    if (LibraryFileOps::exists(RestoreJournal::path(*root)))
        co_return unexpected(BackupError::file(QStringLiteral("another restore of this library has not ended")));

    const QString stagingName =
        QStringLiteral(".import-staging-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString staging = *root + QLatin1Char('/') + stagingName;
    QElapsedTimer clock;
    clock.start();
    std::shared_ptr<BackupItemApplier> applier;
    std::shared_ptr<UnpackedRecords> unpacked;
    std::shared_ptr<MergeFeed> feed;
    BackupArchive::RecordRewrite rewrite;
    if (mode == BackupImportMode::merge) {
        applier = makeApplier(container);
        // Only the program's applier decides a merge: without it nothing is touched.
        if (!applier)
            co_return unexpected(BackupError::file(QStringLiteral("no item applier is installed")));
        unpacked = std::make_shared<UnpackedRecords>();
        const QString libraryCollections = QDir::cleanPath(*root + QLatin1Char('/') + collectionsName);
        // The staged collections are confined to the library's.
        LibraryFileOps::makeFolder(libraryCollections);
        rewrite = recordsWithMemberships(staging, libraryCollections, applier, unpacked);
        // Batches are applied while later items are still being unpacked.
        if (applier->appliesBatches())
            feed = std::make_shared<MergeFeed>();
    }

    // Captures and sync applies wait (queued) until the library is whole
    // again, and those already writing finish first.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    bool gateClosed = false;
    const auto reopen = qScopeGuard([&] {
        if (gateClosed)
            gate.reopen();
    });
    // A merge's record is written before its first item moves: with a feed,
    // before the unpacking (the staged backup is not whole until it ends).
    const auto writeMergeJournal = [&](RestoreJournal::Phase phase) {
        RestoreJournal journal;
        journal.kind = RestoreJournal::Kind::merge;
        journal.phase = phase;
        journal.staging = stagingName;
        return journal.write(*root);
    };

    if (feed) {
        gateClosed = true;
        co_await closeSwapGate(gate);
        if (auto written = writeMergeJournal(RestoreJournal::Phase::unpacking); !written)
            co_return unexpected(BackupError::file(written.error()));
        PausePoint::reach("restore-merge-journal-written");
        auto extracting = QtConcurrent::run([zipPath, staging, rewrite, feed] {
            QElapsedTimer took;
            took.start();
            Expected<bool, BackupError> extracted =
                extractArchive(zipPath, staging, rewrite, [feed](const QStringList &folders, qint64 records) {
                    feed->offer(folders, records);
                    PausePoint::reach("restore-unpack-handed-over");
                });
            feed->end(std::move(extracted), took.elapsed());
        });
        const BackupImportCounts counts = co_await mergeBackup(staging, container, progress, applier, unpacked, feed);
        co_await extracting;
        const Expected<bool, BackupError> extracted = *feed->ended;
        const bool noArchiv = extracted && !LibraryFileOps::isFolder(staging + QLatin1Char('/') + archivName);
        clock.restart();
        co_await removeInBackground(staging);
        if (auto removed = RestoreJournal::remove(*root); !removed)
            Log::warning(QStringLiteral("Restore: ") + removed.error());
        timed(QStringLiteral("removal"), clock);
        if (!extracted) {
            if (counts.imported + counts.kept + counts.failed + counts.same > 0)
                Log::warning(QStringLiteral("Backup import: the unpacking stopped after %1 of %2 item(s) were merged: %3")
                                 .arg(counts.imported + counts.kept + counts.failed + counts.same)
                                 .arg(feed->records)
                                 .arg(extracted.error().message()));
            co_return unexpected(extracted.error());
        }
        if (noArchiv)
            co_return unexpected(BackupError::noArchiv());
        co_return counts;
    }

    auto extracting = QtConcurrent::run([zipPath, staging, rewrite] { return extractArchive(zipPath, staging, rewrite); });
    const Expected<bool, BackupError> extracted = co_await extracting;
    if (!extracted) {
        co_await removeInBackground(staging);
        co_return unexpected(extracted.error());
    }
    if (!LibraryFileOps::exists(staging + QLatin1Char('/') + archivName)) {
        co_await removeInBackground(staging);
        co_return unexpected(BackupError::noArchiv());
    }
    PausePoint::reach("restore-unpacked");
    timed(QStringLiteral("unpack"), clock);

    gateClosed = true;
    co_await closeSwapGate(gate);

    BackupImportCounts counts;
    if (mode == BackupImportMode::replace) {
        const Expected<bool, BackupError> replaced = co_await replaceLibrary(staging, *root, *store);
        if (!replaced) {
            co_await removeInBackground(staging);
            co_return unexpected(replaced.error());
        }
        reseed(true);
    } else {
        // The staged backup is what a launch after a crash finishes the merge from.
        if (auto written = writeMergeJournal(RestoreJournal::Phase::merging); !written) {
            co_await removeInBackground(staging);
            co_return unexpected(BackupError::file(written.error()));
        }
        PausePoint::reach("restore-merge-journal-written");
        counts = co_await mergeBackup(staging, container, progress, applier, unpacked);
    }
    clock.restart();
    co_await removeInBackground(staging);
    if (auto removed = RestoreJournal::remove(*root); !removed)
        Log::warning(QStringLiteral("Restore: ") + removed.error());
    timed(QStringLiteral("removal"), clock);
    co_return counts;
}

// One merge under way: the items staged so far and the batches applying them.
struct LibraryBackupService::MergeState {
    QString staging;
    std::optional<QString> root;
    QString stagedCollections;
    QString libraryCollections;
    std::shared_ptr<BackupItemApplier> applier;
    std::shared_ptr<ModelContainer> container;
    QList<StagedItem> items;
    MergeRun run;
    int lanes = 1;
    QFuture<void> removing = QtConcurrent::run([] {});
    std::optional<RestoreJournal> journal;
    std::optional<QString> stagingRelative;
    std::deque<BatchInFlight> flights;
    qsizetype start = 0; // the first item no batch has taken yet
    bool failed = false;
    // Set once the first items are known.
    bool prepared = false;
    QList<StagedMembership> memberships;
    QSet<QString> storedBefore;
    QHash<QString, QStringList> membershipsOf; // uuid -> collections below Collections
    QSet<QString> madeFolders;                  // in the library's Archiv
    bool listedAhead = false;
    QSet<QString> listedTargets; // collections that list the backup's members
};

// Before the first item is placed the backup's collections list all their
// members, so a new item's record and its collections agree as soon as it
// is stored, and nothing has to bring them into step item by item. Members
// that did not come in are taken off again at the end (after a crash, by
// the merge that finishes it).
QCoro::Task<> LibraryBackupService::listMembersAhead(MergeState *state)
{
    state->listedAhead = true;
    if (!state->root)
        co_return;
    for (const StagedMembership &membership : std::as_const(state->memberships)) {
        if (membership.relative.isEmpty())
            continue;
        QStringList members;
        QSet<QString> listed;
        // Stored members go in with them, so the record keeps the backup's order.
        for (const QString &uuid : membership.uuids) {
            if (!listed.contains(uuid)) {
                listed.insert(uuid);
                members.append(uuid);
            }
        }
        if (auto written = collections().addMembers(members, membership.target, true); !written) {
            Log::warning(QStringLiteral("Backup import: memberships of %1 failed: %2")
                             .arg(membership.relative, written.error().message()));
            continue;
        }
        state->listedTargets.insert(membership.target);
        co_await yieldToEvents();
    }
}

// Before the first item: the backup's collections are made, and what the
// store holds already is read once.
// `membershipsRead`: the staged memberships are in `state` already.
QCoro::Task<> LibraryBackupService::prepareMerge(MergeState *state, bool membershipsRead)
{
    state->prepared = true;
    if (!membershipsRead) {
        auto reading = QtConcurrent::run([staged = state->stagedCollections, library = state->libraryCollections] {
            return readStagedMemberships(staged, library);
        });
        state->memberships = co_await reading;
    }
    co_await importCollections(state->stagedCollections);
    if (!state->root)
        co_return;
    const auto read = state->container->mainContext().readValues(
        FetchDescriptor<Item>{}.request(), {QStringLiteral("uuid")},
        [state](const StoredRow &row) { state->storedBefore.insert(row.value(0).toString()); });
    if (!read)
        Log::warning(QStringLiteral("Backup import: the stored items could not be read: ") + read.error().message());
    state->membershipsOf = membershipsByItem(state->memberships);
}

// Staged items join the merge. Those the store does not hold yet come in
// with the backup's memberships already theirs, so each one's record is
// written once, with them; the collections list them once they are in.
namespace {

void takeItems(LibraryBackupService::MergeState *state, QList<StagedItem> arriving)
{
    for (StagedItem &item : arriving) {
        if (item.meta && !state->storedBefore.contains(item.meta->uuid)) {
            for (const QString &relative : state->membershipsOf.value(item.meta->uuid)) {
                if (!item.meta->collections.contains(relative))
                    item.meta->collections.append(relative);
            }
        }
        state->items.append(std::move(item));
    }
}

} // namespace

// The library's folders above a handed-over item, made before it is placed.
void LibraryBackupService::makeParentFolders(MergeState *state, const QString &relative)
{
    if (!state->root)
        return;
    const QString archiv = *state->root + QLatin1Char('/') + archivName;
    if (!state->madeFolders.contains(QString())) {
        state->madeFolders.insert(QString());
        LibraryFileOps::makeFolder(archiv);
    }
    // "Archiv/<folders…>/<item>"
    const QStringList pieces = relative.split(QLatin1Char('/'));
    QString path;
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        path += (path.isEmpty() ? QString() : QStringLiteral("/")) + pieces.at(i);
        if (state->madeFolders.contains(path))
            continue;
        state->madeFolders.insert(path);
        const auto local = SafePath::confine(archiv, path);
        if (!local || LibraryFileOps::exists(*local))
            continue;
        if (LibraryFileOps::makeFolder(*local))
            recorder().recordFolder(*local);
    }
}

// Applies the staged items no batch has taken yet, in batches; with `all`
// false only whole batches start and the rest waits for more items.
QCoro::Task<> LibraryBackupService::applyStaged(MergeState *state, bool all)
{
    MergeRun &run = state->run;
    const QList<StagedItem> &items = state->items;
    const qsizetype batchSize = std::max<qsizetype>(1, m_environment.mergeBatchSize);
    while (!state->failed && state->start < items.size()) {
        const qsizetype start = state->start;
        const qsizetype total = items.size();
        QSet<QString> inBatch;
        qsizetype end = start;
        while (end < total && end - start < batchSize) {
            const std::optional<ItemMeta> &meta = items.at(end).meta;
            if (meta && !meta->uuid.isEmpty()) {
                if (inBatch.contains(meta->uuid))
                    break;
                inBatch.insert(meta->uuid);
            }
            ++end;
        }
        if (!all && end == total && end - start < batchSize)
            co_return;
        // Two copies of one item never apply side by side: the later one's
        // batch waits until the earlier one's is stored.
        while (!state->failed
               && std::any_of(state->flights.cbegin(), state->flights.cend(),
                              [&](const BatchInFlight &flight) { return flight.uuids.intersects(inBatch); }))
            state->failed = !co_await landOldest(&run, &state->flights, &state->removing);
        if (!state->failed && state->journal && state->stagingRelative) {
            // The record names every folder the batches under way may take.
            RestoreJournal &journal = *state->journal;
            journal.placing.clear();
            for (const BatchInFlight &flight : state->flights)
                planPlacements(journal, items, flight.start, flight.end, state->staging, *state->stagingRelative);
            planPlacements(journal, items, start, end, state->staging, *state->stagingRelative);
            journal.itemCount = run.total();
            journal.itemsDone = run.done;
            // Written and flushed on a worker: the windows go on meanwhile.
            auto writing = QtConcurrent::run([record = journal, libraryRoot = *state->root] { return record.write(libraryRoot); });
            if (const Expected<bool, QString> written = co_await writing; !written) {
                // Unrecorded moves could not be found again after a crash.
                Log::warning(QStringLiteral("Restore: ") + written.error());
                state->failed = true;
            } else {
                PausePoint::reach("restore-merge-batch-planned");
            }
        }
        if (!state->failed && !state->listedAhead)
            co_await listMembersAhead(state);
        if (!state->failed && state->applier->appliesBatches()) {
            // Later batches are placed while earlier ones flush and save.
            state->flights.push_back(startBatch(&run, start, end, inBatch));
            state->start = end;
            while (!state->failed && qsizetype(state->flights.size()) >= batchesUnderWay)
                state->failed = !co_await landOldest(&run, &state->flights, &state->removing);
            continue;
        }
        if (state->failed)
            break;
        run.next = start;
        run.end = end;
        std::vector<QCoro::Task<>> running;
        for (qsizetype lane = 0; lane < std::min<qsizetype>(state->lanes, end - start); ++lane)
            running.push_back(applyItems(&run));
        for (QCoro::Task<> &lane : running)
            co_await std::move(lane);
        // Once a batch is in the store its staged copies have served: they go
        // on a worker while the next batch is applied, so the staged backup
        // is nearly empty at the end. A batch not made durable keeps them for
        // a launch after a crash to apply again.
        if (co_await state->applier->flushPendingChanges())
            state->removing = removeStaged(state->removing, items, start, end);
        state->start = end;
    }
}

QCoro::Task<BackupImportCounts> LibraryBackupService::mergeBackup(QString staging,
                                                                  std::shared_ptr<ModelContainer> container,
                                                                  Progress progress,
                                                                  std::shared_ptr<BackupItemApplier> applier,
                                                                  std::shared_ptr<const UnpackedRecords> unpacked,
                                                                  std::shared_ptr<MergeFeed> feed)
{
    RestoreCounters::Scope restoring;
    QElapsedTimer clock;
    clock.start();
    MergeState state;
    state.staging = staging;
    state.container = container;
    state.applier = applier ? applier : makeApplier(container);
    if (!state.applier) {
        Log::error(QStringLiteral("Backup import: no item applier is installed; nothing was merged"));
        co_return BackupImportCounts{};
    }
    state.root = layout().libraryRootURL();
    state.stagedCollections = staging + QLatin1Char('/') + collectionsName;
    state.libraryCollections =
        state.root ? QDir::cleanPath(*state.root + QLatin1Char('/') + collectionsName) : QString();
    // The library's collections are the root their staged ones are confined to.
    if (state.root)
        LibraryFileOps::makeFolder(state.libraryCollections);
    state.run.applier = state.applier.get();
    state.run.items = &state.items;
    state.run.progress = std::move(progress);
    // Each lane holds a thread of the shared pool while its apply waits for
    // the main thread: half the pool at most, so work the main thread waits
    // for always finds a thread.
    state.lanes = std::clamp(state.applier->parallelApplies(), 1,
                             std::max(1, QThreadPool::globalInstance()->maxThreadCount() / 2));
    // The applier moves the staged folders into the library: each batch's
    // are written down first, for a launch after a crash to find them.
    if (state.root) {
        if (auto read = RestoreJournal::read(*state.root); read && *read && (*read)->kind == RestoreJournal::Kind::merge)
            state.journal = **read;
        state.stagingRelative = relativePath(staging, *state.root);
    }

    // Items are applied as the unpacking hands them over; what it did not
    // hand over is found in the staged backup once it has ended.
    QSet<QString> taken;
    bool unpackedWhole = true;
    if (feed) {
        for (;;) {
            co_await feed->next();
            QStringList folders;
            bool ended = false;
            {
                QMutexLocker locker(&feed->lock);
                folders = std::exchange(feed->ready, {});
                state.run.expected = feed->records;
                if (feed->ended) {
                    ended = true;
                    unpackedWhole = feed->ended->has_value();
                    if (m_environment.phaseTimed)
                        m_environment.phaseTimed(QStringLiteral("unpack"), feed->unpackMs);
                }
            }
            // Their records are looked up off the main thread: a hand-over
            // may bring thousands at once.
            auto looking = QtConcurrent::run([folders, unpacked, staging] {
                QList<std::pair<QString, StagedItem>> found;
                for (const QString &folder : folders) {
                    // Deeper than a merge looks: left where the walk leaves it.
                    if (folder.count(QLatin1Char('/')) > maxListedDepth + 1)
                        continue;
                    if (std::optional<StagedItem> item = unpacked ? unpackedItem(*unpacked, staging, folder) : std::nullopt)
                        found.append({folder, std::move(*item)});
                }
                return found;
            });
            QList<std::pair<QString, StagedItem>> found = co_await looking;
            QList<StagedItem> arriving;
            for (auto &[folder, item] : found) {
                taken.insert(item.folder);
                makeParentFolders(&state, folder);
                arriving.append(std::move(item));
                if (arriving.size() % mainThreadStep == 0)
                    co_await yieldToEvents();
            }
            if (!arriving.isEmpty()) {
                if (!state.prepared) {
                    co_await prepareMerge(&state, false);
                    timed(QStringLiteral("collections"), clock);
                }
                takeItems(&state, std::move(arriving));
                co_await applyStaged(&state, false);
            }
            if (ended)
                break;
        }
        // A backup without items is no backup: nothing of it is merged.
        if (unpackedWhole && !LibraryFileOps::isFolder(staging + QLatin1Char('/') + archivName))
            unpackedWhole = false;
        if (unpackedWhole && state.journal && state.root) {
            // From here on the staged backup is whole: a launch after a crash
            // finishes the merge from it.
            state.journal->phase = RestoreJournal::Phase::merging;
            auto writing = QtConcurrent::run([record = *state.journal, libraryRoot = *state.root] { return record.write(libraryRoot); });
            if (const Expected<bool, QString> written = co_await writing; !written)
                Log::warning(QStringLiteral("Restore: ") + written.error());
        }
        if (unpackedWhole)
            PausePoint::reach("restore-unpacked");
        else
            state.failed = true;
        timed(QStringLiteral("overlap"), clock);
    }

    if (unpackedWhole) {
        // Walking and reading thousands of folders would hold the windows up.
        const bool withMemberships = !state.prepared;
        auto reading = QtConcurrent::run([staging, stagedCollections = state.stagedCollections,
                                          libraryCollections = state.libraryCollections, unpacked, taken, withMemberships] {
            return readStagedArchiv(staging, stagedCollections, libraryCollections, unpacked.get(), taken, withMemberships);
        });
        StagedArchiv staged = co_await reading;
        timed(QStringLiteral("read"), clock);

        if (state.root) {
            LibraryFileOps::makeFolder(*state.root + QLatin1Char('/') + archivName);
            for (const QString &path : staged.folders) {
                const auto local = SafePath::confine(*state.root + QLatin1Char('/') + archivName, path);
                if (!local || LibraryFileOps::exists(*local))
                    continue;
                if (LibraryFileOps::makeFolder(*local))
                    recorder().recordFolder(*local);
            }
        }
        // A merge that failed while items arrived places no more of them, so
        // a crawl.json would name pages it does not bring.
        if (!state.failed) {
            for (const StagedCrawl &crawl : staged.crawls)
                co_await state.applier->applyCrawlManifest(crawl.path, crawl.sessionID, crawl.bytes);
        }
        if (!state.prepared) {
            state.memberships = std::move(staged.memberships);
            co_await prepareMerge(&state, true);
            timed(QStringLiteral("collections"), clock);
        }
        takeItems(&state, std::move(staged.items));
    }
    if (unpackedWhole)
        co_await applyStaged(&state, true);
    if (state.failed) {
        // The disk or the store fails, or the unpacking stopped: what is under
        // way lands, nothing more starts, and the record keeps naming the
        // folders placed.
        while (!state.flights.empty())
            (void)co_await landOldest(&state.run, &state.flights, &state.removing);
        if (unpackedWhole)
            countNotApplied(&state.run, state.start);
    }
    while (!state.flights.empty())
        (void)co_await landOldest(&state.run, &state.flights, &state.removing);
    // Crawl manifests and what an applier of single items still holds.
    if (state.items.isEmpty() || state.applier->appliesBatches())
        co_await state.applier->flushPendingChanges();
    timed(QStringLiteral("apply"), clock);
    co_await state.removing;
    const BackupImportCounts counts = state.run.counts;
    if (state.run.progress)
        state.run.progress(state.run.total(), state.run.total());
    if (!state.prepared)
        co_return counts;
    PausePoint::reach("restore-merge-flushed");

    // Arriving items that came in are listed already, and their records say
    // so; those listed ahead that did not come in are taken off again.
    QHash<QString, QStringList> given;
    for (const StagedMembership &membership : std::as_const(state.memberships)) {
        if (membership.relative.isEmpty() || !state.listedTargets.contains(membership.target))
            continue;
        QStringList gone;
        for (const QString &uuid : membership.uuids) {
            if (state.storedBefore.contains(uuid))
                continue;
            if (state.run.importedUuids.contains(uuid))
                given[uuid].append(membership.target);
            else if (!gone.contains(uuid))
                gone.append(uuid);
        }
        for (const QString &uuid : std::as_const(gone))
            (void)collections().removeItem(uuid, membership.target, false);
        if (!gone.isEmpty())
            co_await yieldToEvents();
    }
    co_await importMemberships(state.stagedCollections, container, std::move(given));
    co_await reloadCollections(collections());
    timed(QStringLiteral("memberships"), clock);
    postImportNotifications();
    reseed(false);
    co_return counts;
}

QCoro::Task<Expected<bool, BackupError>> LibraryBackupService::replaceLibrary(QString staging, QString libraryRoot,
                                                                              AppState &appState)
{
    const std::optional<LibraryStoreControl> control =
        m_environment.storeControl ? m_environment.storeControl(appState) : std::nullopt;
    if (!control || !control->container)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    co_return co_await replaceLibrary(std::move(staging), std::move(libraryRoot), *control);
}

QCoro::Task<Expected<bool, BackupError>> LibraryBackupService::replaceLibrary(QString staging, QString libraryRoot,
                                                                              LibraryStoreControl control)
{
    if (!control.container)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    const auto stagingRelative = relativePath(staging, libraryRoot);
    if (!stagingRelative || stagingRelative->isEmpty())
        co_return unexpected(BackupError::file(QStringLiteral("%1 is not inside the library").arg(staging)));

    RestoreCounters::Scope restoring;
    SyncChangeRecorder &quietRecorder = recorder();
    quietRecorder.beginSuppression();
    const auto lowerSuppression = qScopeGuard([&quietRecorder] { quietRecorder.endSuppression(); });

    const QString preRestoreName = QStringLiteral(".trash/pre-restore-") + QString::number(now().toSecsSinceEpoch());
    const QString preRestore = libraryRoot + QLatin1Char('/') + preRestoreName;

    // Every move is written down before the first is made: a crash anywhere
    // in between leaves a record a launch can take back or finish.
    RestoreJournal journal;
    journal.kind = RestoreJournal::Kind::replace;
    journal.phase = RestoreJournal::Phase::moving;
    journal.staging = *stagingRelative;
    journal.preRestore = preRestoreName;
    for (const QString &name : {archivName, collectionsName}) {
        if (LibraryFileOps::exists(libraryRoot + QLatin1Char('/') + name)) {
            const QString aside = preRestoreName + QLatin1Char('/') + name;
            if (LibraryFileOps::exists(libraryRoot + QLatin1Char('/') + aside))
                co_return unexpected(BackupError::file(
                    QStringLiteral("cannot move %1 to %2: it exists").arg(name, libraryRoot + QLatin1Char('/') + aside)));
            journal.moves.append({name, aside});
        }
        if (LibraryFileOps::exists(staging + QLatin1Char('/') + name))
            journal.moves.append({*stagingRelative + QLatin1Char('/') + name, name});
        else
            journal.moves.append({QString(), name});
    }
    if (!QDir().mkpath(preRestore))
        co_return unexpected(BackupError::file(QStringLiteral("cannot create %1").arg(preRestore)));
    (void)RestoreMoves::syncFolder(QFileInfo(preRestore).absolutePath());
    if (auto written = journal.write(libraryRoot); !written) {
        QDir().rmdir(preRestore);
        co_return unexpected(BackupError::file(written.error()));
    }
    PausePoint::reach("restore-replace-journal-written");

    for (qsizetype i = 0; i < journal.moves.size(); ++i) {
        const RestoreJournal::Move &move = journal.moves.at(i);
        const QString to = libraryRoot + QLatin1Char('/') + move.to;
        const Expected<bool, QString> made = move.from.isEmpty()
            ? RestoreMoves::durableMakeFolder(to)
            : RestoreMoves::durableMove(libraryRoot + QLatin1Char('/') + move.from, to);
        if (!made) {
            // Nothing has touched the store yet: undoing the moves made so far
            // leaves the library exactly as it was.
            // A move that could not be taken back leaves the record for the next launch.
            if (rollBackMoves(libraryRoot, journal)) {
                if (auto removed = RestoreJournal::remove(libraryRoot); !removed)
                    Log::warning(QStringLiteral("Restore: ") + removed.error());
            }
            co_return unexpected(BackupError::file(made.error()));
        }
        PausePoint::reach(QStringLiteral("restore-replace-move-%1").arg(i + 1).toLatin1().constData());
    }
    LibraryFileOps::makeFolder(libraryRoot + QStringLiteral("/Archiv/Inbox"));
    journal.phase = RestoreJournal::Phase::swapped;
    if (auto written = journal.write(libraryRoot); !written)
        Log::warning(QStringLiteral("Restore: ") + written.error());
    PausePoint::reach("restore-replace-swapped");
    // From here on the old library's folders are gone from its place.
    LibrarySwapGate::shared().noteReplaced();

    co_await control.clearStore();
    PausePoint::reach("restore-replace-store-cleared");
    co_await control.reloadLibrary(libraryRoot);
    PausePoint::reach("restore-replace-store-loaded");
    co_await rebuildAfterReplacement(libraryRoot, control.container);
    // What is left of the staged backup goes before the record that names it.
    co_await removeInBackground(staging);
    if (auto removed = RestoreJournal::remove(libraryRoot); !removed)
        Log::warning(QStringLiteral("Restore: ") + removed.error());
    co_return true;
}

QCoro::Task<> LibraryBackupService::rebuildAfterReplacement(QString libraryRoot,
                                                            std::shared_ptr<ModelContainer> container)
{
    co_await reloadCollections(collections());
    co_await importMemberships(libraryRoot + QLatin1Char('/') + collectionsName, container);

    ModelContext &context = container->mainContext();
    const auto items = context.fetch(FetchDescriptor<Item>{});
    const QDateTime stamp = now();
    QSet<QString> present;
    QList<ItemMeta> sidecars;
    qsizetype step = 0;
    for (const auto &item : items.value_or(std::vector<std::shared_ptr<Item>>{})) {
        item->setUpdatedAt(stamp);
        present.insert(item->uuid());
        sidecars.append(ItemMeta::from(*item));
        if (++step % mainThreadStep == 0)
            co_await yieldToEvents();
    }
    // Sync hears nothing of these writes: the re-seed that follows offers
    // every item anyway.
    co_await writeSidecars(std::move(sidecars), &layout());
    context.save();
    PausePoint::reach("restore-replace-restamped");

    // Rows of items the backup does not hold would otherwise stay findable.
    Corlith::SearchIndexManager *index =
        m_environment.searchIndex ? m_environment.searchIndex : &Corlith::SearchIndexManager::shared();
    QThreadPool::globalInstance()->start([index, present] {
        if (!index->isOpen())
            return;
        const QSet<QString> indexed = index->indexedItemIDs();
        for (const QString &uuid : indexed) {
            if (!present.contains(uuid))
                index->remove(uuid);
        }
    });

    postImportNotifications();
}

// --- A restore interrupted by the end of the process ---

LibraryBackupService::Interrupted LibraryBackupService::recoverFolders(const QString &libraryRoot)
{
    const auto read = RestoreJournal::read(libraryRoot);
    if (!read) {
        Log::error(QStringLiteral("Restore: the record of an interrupted restore cannot be read, the library is left "
                                  "as it is: %1")
                       .arg(read.error()));
        return {Interrupted::State::stuck, read.error()};
    }
    // Rolled back by an earlier call of this launch: still to be told.
    static QSet<QString> rolledBack;
    const QString key = QDir::cleanPath(libraryRoot);
    if (!*read)
        return rolledBack.remove(key) ? Interrupted{Interrupted::State::rolledBack, QString()} : Interrupted{};
    const RestoreJournal &journal = **read;
    if (journal.kind == RestoreJournal::Kind::merge) {
        if (!putBackPlacements(libraryRoot, journal))
            return {Interrupted::State::stuck, QStringLiteral("a folder could not be moved back")};
        if (journal.phase != RestoreJournal::Phase::unpacking)
            return {Interrupted::State::mergeToResume, QString()};
        // The staged backup is not whole: only the batches under way are
        // brought to their end; every other staged item goes.
        keepOnlyPlacements(libraryRoot, journal);
        Interrupted stopped{Interrupted::State::mergeStopped, QString()};
        stopped.itemCount = journal.itemCount;
        stopped.itemsDone = journal.itemsDone + journal.placing.size();
        return stopped;
    }
    if (journal.phase == RestoreJournal::Phase::swapped)
        return {Interrupted::State::storeToRebuild, QString()};

    // The store was not touched before the last move: taking the moves back
    // gives the library as it was, with its store still matching it.
    if (!rollBackMoves(libraryRoot, journal))
        return {Interrupted::State::stuck, QStringLiteral("a folder could not be moved back")};
    removeTree(libraryRoot + QLatin1Char('/') + journal.staging);
    if (auto removed = RestoreJournal::remove(libraryRoot); !removed) {
        Log::warning(QStringLiteral("Restore: ") + removed.error());
        return {Interrupted::State::stuck, removed.error()};
    }
    Log::warning(QStringLiteral("Restore: an interrupted replacement of the library was rolled back; the library is "
                                "as it was before it"));
    rolledBack.insert(key);
    return {Interrupted::State::rolledBack, QString()};
}

bool LibraryBackupService::rollBackMoves(const QString &libraryRoot, const RestoreJournal &journal)
{
    bool allBack = true;
    for (auto move = journal.moves.crbegin(); move != journal.moves.crend(); ++move) {
        const QString to = libraryRoot + QLatin1Char('/') + move->to;
        if (move->from.isEmpty()) {
            // Only the empty folder it made; anything else in it is not its own.
            if (LibraryFileOps::exists(to) && QDir().rmdir(to))
                (void)RestoreMoves::syncFolder(QFileInfo(to).absolutePath());
            continue;
        }
        const QString from = libraryRoot + QLatin1Char('/') + move->from;
        if (!LibraryFileOps::exists(to) || LibraryFileOps::exists(from))
            continue;
        if (auto back = RestoreMoves::durableMove(to, from); !back) {
            Log::error(QStringLiteral("Restore: could not move %1 back: %2").arg(to, back.error()));
            allBack = false;
        }
    }
    if (!journal.preRestore.isEmpty())
        QDir().rmdir(libraryRoot + QLatin1Char('/') + journal.preRestore);
    return allBack;
}

QCoro::Task<> LibraryBackupService::complete(QString libraryRoot, Interrupted interrupted,
                                             std::shared_ptr<ModelContainer> container)
{
    if (!container || (interrupted.state != Interrupted::State::storeToRebuild
                       && interrupted.state != Interrupted::State::mergeToResume
                       && interrupted.state != Interrupted::State::mergeStopped))
        co_return;
    const auto read = RestoreJournal::read(libraryRoot);
    if (!read || !*read)
        co_return;
    const RestoreJournal journal = **read;
    const QString staging = libraryRoot + QLatin1Char('/') + journal.staging;
    // A merge is finished only by the program's applier: without one its
    // staged backup and record stay for a launch that has it.
    if (interrupted.state != Interrupted::State::storeToRebuild && !m_environment.applierFactory) {
        Log::error(QStringLiteral("Restore: an interrupted merge of a backup cannot be finished without an item "
                                  "applier; it is left for the next launch"));
        co_return;
    }
    if (interrupted.state == Interrupted::State::storeToRebuild) {
        RestoreCounters::Scope restoring;
        SyncChangeRecorder &quietRecorder = recorder();
        quietRecorder.beginSuppression();
        const auto lowerSuppression = qScopeGuard([&quietRecorder] { quietRecorder.endSuppression(); });
        co_await rebuildAfterReplacement(libraryRoot, container);
        Log::success(QStringLiteral("Restore: an interrupted replacement of the library was completed; the previous "
                                    "library is in the trash"));
    } else if (interrupted.state == Interrupted::State::mergeStopped) {
        // Only what the batches under way had taken is left staged.
        if (!journal.placing.isEmpty() && LibraryFileOps::isFolder(staging + QLatin1Char('/') + archivName))
            co_await mergeBackup(staging, container, {});
        Log::warning(QStringLiteral("Restore: an interrupted merge of a backup was stopped after %1 of %2 item(s); "
                                    "every local item was kept, and restoring the backup again brings in the rest")
                         .arg(interrupted.itemsDone)
                         .arg(interrupted.itemCount));
    } else {
        if (LibraryFileOps::isFolder(staging + QLatin1Char('/') + archivName)) {
            const BackupImportCounts counts = co_await mergeBackup(staging, container, {});
            Log::success(QStringLiteral("Restore: an interrupted merge of a backup was completed (%1 imported, %2 "
                                        "kept, %3 failed)")
                             .arg(counts.imported)
                             .arg(counts.kept)
                             .arg(counts.failed));
        } else {
            Log::success(QStringLiteral("Restore: an interrupted merge of a backup had already ended"));
        }
    }
    // The record goes last: until then it keeps the staged backup from the sweeps.
    co_await removeInBackground(staging);
    if (auto removed = RestoreJournal::remove(libraryRoot); !removed)
        Log::warning(QStringLiteral("Restore: ") + removed.error());
}

// --- Steps of a merge ---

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

QCoro::Task<> LibraryBackupService::importCollections(QString stagedCollections)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        co_return;
    const QString libraryCollections = *root + QLatin1Char('/') + collectionsName;
    // Each record is written and flushed to disk: off the main thread.
    auto writing = QtConcurrent::run([stagedCollections, libraryCollections] {
        QList<std::pair<QString, CollectionMetadata>> made;
        QStringList files;
        findCollectionFiles(stagedCollections, files);
        for (const QString &file : std::as_const(files)) {
            const auto relative = relativePath(QFileInfo(file).absolutePath(), stagedCollections);
            if (!relative || relative->isEmpty())
                continue;
            const auto target = SafePath::confine(libraryCollections, *relative);
            if (!target) {
                Log::warning(QStringLiteral("Backup import: collection %1 failed: %2").arg(*relative, target.error()));
                continue;
            }
            if (LibraryFileOps::exists(*target + QLatin1Char('/') + CollectionMetadata::fileName()))
                continue;
            const auto written = [&]() -> Expected<CollectionMetadata, QString> {
                if (auto folder = LibraryFileOps::makeFolder(*target); !folder)
                    return unexpected(folder.error());
                const auto bytes = readWholeFile(file);
                if (!bytes)
                    return unexpected(bytes.error());
                auto metadata = CollectionMetadata::decode(*bytes);
                if (!metadata)
                    return metadata;
                metadata->items.clear();
                if (auto saved = metadata->write(*target); !saved)
                    return unexpected(saved.error());
                return metadata;
            }();
            if (!written) {
                Log::warning(QStringLiteral("Backup import: collection %1 failed: %2").arg(*relative, written.error()));
                continue;
            }
            made.append({*target, *written});
        }
        return made;
    });
    const QList<std::pair<QString, CollectionMetadata>> made = co_await writing;
    for (const auto &[target, metadata] : made)
        recorder().recordCollectionUpsert(target, metadata, false);
}

QCoro::Task<> LibraryBackupService::importMemberships(QString collectionsFolder,
                                                      std::shared_ptr<ModelContainer> container,
                                                      QHash<QString, QStringList> given)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root || !container)
        co_return;
    // The store is saved in slices with the event loop turning between
    // them, and the records are read, their folders found and the sidecars
    // written off the main thread: a backup of thousands of members must not
    // hold the windows up.
    const QString libraryCollections = QDir::cleanPath(*root + QLatin1Char('/') + collectionsName);
    auto reading = QtConcurrent::run(
        [collectionsFolder, libraryCollections] { return readStagedMemberships(collectionsFolder, libraryCollections); });
    const QList<StagedMembership> memberships = co_await reading;

    QHash<QString, std::pair<std::shared_ptr<Item>, QStringList>> added; // uuid -> item, paths to add
    QStringList order;
    ModelContext &context = container->mainContext();
    for (const StagedMembership &membership : memberships) {
        QStringList uuids;
        for (const QString &uuid : membership.uuids) {
            if (!given.value(uuid).contains(membership.target))
                uuids.append(uuid);
        }
        if (uuids.isEmpty())
            continue;
        const auto fetched = ItemStore::fetchAll(uuids, context);
        if (!fetched || fetched->isEmpty())
            continue;
        const QList<std::shared_ptr<Item>> &members = *fetched;
        QStringList stored;
        for (const std::shared_ptr<Item> &item : members)
            stored.append(item->uuid());
        // One write of the collection's record for all its members.
        if (auto written = collections().addMembers(stored, membership.target, true); !written) {
            Log::warning(QStringLiteral("Backup import: memberships of %1 failed: %2")
                             .arg(membership.relative, written.error().message()));
            continue;
        }
        for (const std::shared_ptr<Item> &item : std::as_const(members)) {
            if (item->collections().contains(membership.target))
                continue;
            auto entry = added.find(item->uuid());
            if (entry == added.end()) {
                entry = added.insert(item->uuid(), {item, {}});
                order.append(item->uuid());
            }
            if (!entry->second.contains(membership.target))
                entry->second.append(membership.target);
        }
        co_await yieldToEvents();
    }
    for (qsizetype at = 0; at < order.size(); at += membershipSlice) {
        QList<ItemMeta> changed;
        const QStringList slice = order.mid(at, membershipSlice);
        for (qsizetype i = 0; i < slice.size(); ++i) {
            const auto &[item, paths] = added.value(slice.at(i));
            if (item->isDeleted())
                continue;
            item->setCollections(item->collections() + paths);
            changed.append(ItemMeta::from(*item));
            if ((i + 1) % mainThreadStep == 0)
                co_await yieldToEvents();
        }
        if (auto saved = context.save(); !saved)
            Log::warning(QStringLiteral("Backup import: memberships not saved: ") + saved.error().message());
        co_await writeSidecars(changed, &layout());
        // Sync hears of them as the library's own writes would tell it.
        for (const ItemMeta &meta : std::as_const(changed))
            recorder().recordItemUpsert(meta, std::nullopt, false);
    }
}

void LibraryBackupService::postImportNotifications()
{
    ItemStore::postRefreshItemList();
    ItemStore::postRefreshArchivFolders();
    NotificationCenter::shared().post(QStringLiteral("LibraryImported"));
}
