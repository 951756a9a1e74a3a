// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "RestoreCounters.h"
#include "RestoreJournal.h"
#include "RestoreSteps.h"

#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThreadPool>

// A replacement puts the staged backup's folders in place of the library's,
// each move written down before it is made, then loads the store from them.

using namespace RestoreSteps;

// Swaps the library's folders for a staged backup and brings the store, the collections and the
// search index in line with them. One overload gets the store's controls from the environment and
// hands them to the other, which does the work. A journal is written first, the folders are moved
// next, and the store is emptied and loaded last. While the journal's phase is `moving`, a failed
// move is answered by taking the others back; once it is `swapped`, the code only goes forward.
// Keep that order, because the journal is what a launch goes by after a crash.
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
    // The journal keeps paths relative to the library root, and each move is made by putting the
    // root in front again. A staging folder elsewhere (no value) or the root itself (an empty
    // path) cannot be written down that way, so both are refused before anything changes.
    const auto stagingRelative = relativePath(staging, libraryRoot);
    if (!stagingRelative || stagingRelative->isEmpty())
        co_return unexpected(BackupError::file(QStringLiteral("%1 is not inside the library").arg(staging)));

    RestoreCounters::Scope restoring;
    SyncChangeRecorder &quietRecorder = recorder();
    // Suppression spans every co_await below, up to the end of the coroutine. The guard lowers it
    // on each early return too.
    quietRecorder.beginSuppression();
    const auto lowerSuppression = qScopeGuard([&quietRecorder] { quietRecorder.endSuppression(); });

    // At 1700000000 seconds the folder is ".trash/pre-restore-1700000000". Two restores within one
    // second share a name, so the loop below checks that nothing is already set aside there. A
    // successful run does not delete this folder here.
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
        // The old folder's move is listed before the one that fills its place, since both use the
        // same name under the root. With both folders present in the library and in the backup,
        // the journal holds four moves: old out, new in, then the same again for the second name.
        if (LibraryFileOps::exists(libraryRoot + QLatin1Char('/') + name)) {
            const QString aside = preRestoreName + QLatin1Char('/') + name;
            if (LibraryFileOps::exists(libraryRoot + QLatin1Char('/') + aside))
                co_return unexpected(BackupError::file(
                    QStringLiteral("cannot move %1 to %2: it exists").arg(name, libraryRoot + QLatin1Char('/') + aside)));
            journal.moves.append({name, aside});
        }
        // An empty source means "make an empty folder here". A backup that lacks one of the two
        // folders thus leaves the library with an empty one, not with the old content.
        if (LibraryFileOps::exists(staging + QLatin1Char('/') + name))
            journal.moves.append({*stagingRelative + QLatin1Char('/') + name, name});
        else
            journal.moves.append({QString(), name});
    }
    if (!QDir().mkpath(preRestore))
        co_return unexpected(BackupError::file(QStringLiteral("cannot create %1").arg(preRestore)));
    (void)RestoreMoves::syncFolder(QFileInfo(preRestore).absolutePath());
    // No folder has moved at this point, so giving up only means removing the new folder; rmdir
    // takes it only while it is empty.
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
    // The phase changes only after the last move, so a record that says `swapped` means that both
    // folders are in place.
    journal.phase = RestoreJournal::Phase::swapped;
    if (auto written = journal.write(libraryRoot); !written)
        Log::warning(QStringLiteral("Restore: ") + written.error());
    PausePoint::reach("restore-replace-swapped");
    // From here on the old library's folders are gone from its place.
    LibrarySwapGate::shared().noteReplaced();

    // The store is emptied before it is loaded, so that rows of the old library do not stay beside
    // those read from the new folders.
    co_await control.clearStore();
    PausePoint::reach("restore-replace-store-cleared");
    co_await control.reloadLibrary(libraryRoot);
    PausePoint::reach("restore-replace-store-loaded");
    co_await rebuildAfterReplacement(libraryRoot, control.container);
    // What is left of the staged backup goes before the record that names it.
    co_await removeInBackground(staging);
    // Folders and store agree by now, so a record that cannot be removed is logged and the restore
    // still counts as done.
    if (auto removed = RestoreJournal::remove(libraryRoot); !removed)
        Log::warning(QStringLiteral("Restore: ") + removed.error());
    co_return true;
}

// Expects a store already loaded from the new folders. Collections are reloaded before the
// memberships that refer to them, and the items are read after that, so the sidecars written below
// carry the memberships as well.
QCoro::Task<> LibraryBackupService::rebuildAfterReplacement(QString libraryRoot,
                                                            std::shared_ptr<ModelContainer> container)
{
    co_await reloadCollections(collections());
    co_await importMemberships(libraryRoot + QLatin1Char('/') + collectionsName, container);

    ModelContext &context = container->mainContext();
    const auto items = context.fetch(FetchDescriptor<Item>{});
    // Taken once before the loop, so all items get the same time even when the loop runs for
    // several seconds.
    const QDateTime stamp = now();
    QSet<QString> present;
    QList<ItemMeta> sidecars;
    qsizetype step = 0;
    for (const auto &item : items.value_or(std::vector<std::shared_ptr<Item>>{})) {
        // The stamp is set before the sidecar's data is taken from the item; the other way round,
        // the file on disk would keep the old time.
        item->setUpdatedAt(stamp);
        present.insert(item->uuid());
        sidecars.append(ItemMeta::from(*item));
        // The count goes up before the test, so the first pause comes after `mainThreadStep` items
        // and not ahead of the first one.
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
    // Nobody waits for this job, so it holds its own copy of `present`, which as a local would be
    // gone by the time the job runs. The index must outlive the job.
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

// Works from the last move to the first, so that a new folder leaves its place before the old one
// returns to it. It goes by what lies on disk, not by how many moves were made, so it can be given
// a journal that was carried out only in part.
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
        // A move counts as made only when its target exists and its source is gone. If the second
        // of four plain moves failed, the fourth still has its source, the third and second have
        // no target, and only the first is taken back.
        if (!LibraryFileOps::exists(to) || LibraryFileOps::exists(from))
            continue;
        // One failure does not end the loop, so the remaining folders still get their chance to
        // return. The false result makes the caller keep the journal.
        if (auto back = RestoreMoves::durableMove(to, from); !back) {
            Log::error(QStringLiteral("Restore: could not move %1 back: %2").arg(to, back.error()));
            allBack = false;
        }
    }
    // Removes the folder only when it is empty, so anything that could not be moved back stays in
    // it.
    if (!journal.preRestore.isEmpty())
        QDir().rmdir(libraryRoot + QLatin1Char('/') + journal.preRestore);
    return allBack;
}
