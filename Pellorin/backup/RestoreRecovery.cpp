// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "RestoreCounters.h"
#include "RestoreJournal.h"
#include "RestoreSteps.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <system_error>

// A restore the end of the process interrupted: its record says which
// folders go back and which steps are still to come.

using namespace RestoreSteps;

namespace {

// The hidden folder the applier passes an incoming item folder through.
constexpr const char *incomingPrefix = ".sync-incoming-";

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

} // namespace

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
