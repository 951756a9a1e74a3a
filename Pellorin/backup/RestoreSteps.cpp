// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RestoreSteps.h"

#include "RestoreJournal.h"

#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace RestoreSteps {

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


// depth: that of `folder` below Archiv (0 for Archiv itself).
// Fills `folders` (relative to Archiv, parents first) and `items` (their
// paths) where given: one walk serves both. Item folders in `taken` (the
// merge has them already; they may be going away) are passed by.
void walkArchiv(const QString &folder, const QString &relative, int depth, QStringList *folders, QStringList *items,
                const QSet<QString> *taken)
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

} // namespace RestoreSteps
