// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "RestoreCounters.h"
#include "RestoreJournal.h"
#include "MergeBatches.h"
#include "RestoreSteps.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/StoredRow.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>

// A merge applies the staged backup's items through the applier in batches,
// several under way at once, while the unpacking may still be handing more over.

using namespace RestoreSteps;

using namespace MergeBatches;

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
    QElapsedTimer clock; // the phase under way, since it began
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

// Sets one merge up: its applier, the lanes single items are applied in and
// the record its batches are written down in. False without an applier.
bool LibraryBackupService::startMerge(MergeState *state, const QString &staging,
                                      std::shared_ptr<ModelContainer> container, Progress progress,
                                      std::shared_ptr<BackupItemApplier> applier)
{
    state->clock.start();
    state->staging = staging;
    state->container = container;
    state->applier = applier ? applier : makeApplier(container);
    if (!state->applier)
        return false;
    state->root = layout().libraryRootURL();
    state->stagedCollections = staging + QLatin1Char('/') + collectionsName;
    state->libraryCollections =
        state->root ? QDir::cleanPath(*state->root + QLatin1Char('/') + collectionsName) : QString();
    // The library's collections are the root their staged ones are confined to.
    if (state->root)
        LibraryFileOps::makeFolder(state->libraryCollections);
    state->run.applier = state->applier.get();
    state->run.items = &state->items;
    state->run.progress = std::move(progress);
    // Each lane holds a thread of the shared pool while its apply waits for
    // the main thread: half the pool at most, so work the main thread waits
    // for always finds a thread.
    state->lanes = std::clamp(state->applier->parallelApplies(), 1,
                              std::max(1, QThreadPool::globalInstance()->maxThreadCount() / 2));
    // The applier moves the staged folders into the library: each batch's
    // are written down first, for a launch after a crash to find them.
    if (state->root) {
        if (auto read = RestoreJournal::read(*state->root); read && *read && (*read)->kind == RestoreJournal::Kind::merge)
            state->journal = **read;
        state->stagingRelative = relativePath(staging, *state->root);
    }
    return true;
}

// Applies the item folders the unpacking hands over while it goes on, until
// it ends; `taken` gathers them. True when the backup was unpacked whole.
QCoro::Task<bool> LibraryBackupService::applyHandedOver(MergeState *state, std::shared_ptr<MergeFeed> feed,
                                                        std::shared_ptr<const UnpackedRecords> unpacked,
                                                        QSet<QString> *taken)
{
    bool unpackedWhole = true;
    for (;;) {
        co_await feed->next();
        QStringList folders;
        bool ended = false;
        {
            QMutexLocker locker(&feed->lock);
            folders = std::exchange(feed->ready, {});
            state->run.expected = feed->records;
            if (feed->ended) {
                ended = true;
                unpackedWhole = feed->ended->has_value();
                if (m_environment.phaseTimed)
                    m_environment.phaseTimed(QStringLiteral("unpack"), feed->unpackMs);
            }
        }
        // Their records are looked up off the main thread: a hand-over
        // may bring thousands at once.
        auto looking = QtConcurrent::run([folders, unpacked, staging = state->staging] {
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
            taken->insert(item.folder);
            makeParentFolders(state, folder);
            arriving.append(std::move(item));
            if (arriving.size() % mainThreadStep == 0)
                co_await yieldToEvents();
        }
        if (!arriving.isEmpty()) {
            if (!state->prepared) {
                co_await prepareMerge(state, false);
                timed(QStringLiteral("collections"), state->clock);
            }
            takeItems(state, std::move(arriving));
            co_await applyStaged(state, false);
        }
        if (ended)
            break;
    }
    // A backup without items is no backup: nothing of it is merged.
    if (unpackedWhole && !LibraryFileOps::isFolder(state->staging + QLatin1Char('/') + archivName))
        unpackedWhole = false;
    if (unpackedWhole && state->journal && state->root) {
        // From here on the staged backup is whole: a launch after a crash
        // finishes the merge from it.
        state->journal->phase = RestoreJournal::Phase::merging;
        auto writing = QtConcurrent::run([record = *state->journal, libraryRoot = *state->root] { return record.write(libraryRoot); });
        if (const Expected<bool, QString> written = co_await writing; !written)
            Log::warning(QStringLiteral("Restore: ") + written.error());
    }
    if (unpackedWhole)
        PausePoint::reach("restore-unpacked");
    else
        state->failed = true;
    timed(QStringLiteral("overlap"), state->clock);
    co_return unpackedWhole;
}

// What the unpacking did not hand over is found in the staged backup: its
// folders are made, its crawl manifests applied and its items taken in.
QCoro::Task<> LibraryBackupService::takeRestOfStaged(MergeState *state, std::shared_ptr<const UnpackedRecords> unpacked,
                                                     QSet<QString> taken)
{
    // Walking and reading thousands of folders would hold the windows up.
    const bool withMemberships = !state->prepared;
    auto reading = QtConcurrent::run([staging = state->staging, stagedCollections = state->stagedCollections,
                                      libraryCollections = state->libraryCollections, unpacked, taken, withMemberships] {
        return readStagedArchiv(staging, stagedCollections, libraryCollections, unpacked.get(), taken, withMemberships);
    });
    StagedArchiv staged = co_await reading;
    timed(QStringLiteral("read"), state->clock);

    if (state->root) {
        LibraryFileOps::makeFolder(*state->root + QLatin1Char('/') + archivName);
        for (const QString &path : staged.folders) {
            const auto local = SafePath::confine(*state->root + QLatin1Char('/') + archivName, path);
            if (!local || LibraryFileOps::exists(*local))
                continue;
            if (LibraryFileOps::makeFolder(*local))
                recorder().recordFolder(*local);
        }
    }
    // A merge that failed while items arrived places no more of them, so
    // a crawl.json would name pages it does not bring.
    if (!state->failed) {
        for (const StagedCrawl &crawl : staged.crawls)
            co_await state->applier->applyCrawlManifest(crawl.path, crawl.sessionID, crawl.bytes);
    }
    if (!state->prepared) {
        state->memberships = std::move(staged.memberships);
        co_await prepareMerge(state, true);
        timed(QStringLiteral("collections"), state->clock);
    }
    takeItems(state, std::move(staged.items));
}

// Lands every batch still under way and flushes what the applier holds.
QCoro::Task<> LibraryBackupService::landRemaining(MergeState *state, bool unpackedWhole)
{
    if (state->failed) {
        // The disk or the store fails, or the unpacking stopped: what is under
        // way lands, nothing more starts, and the record keeps naming the
        // folders placed.
        while (!state->flights.empty())
            (void)co_await landOldest(&state->run, &state->flights, &state->removing);
        if (unpackedWhole)
            countNotApplied(&state->run, state->start);
    }
    while (!state->flights.empty())
        (void)co_await landOldest(&state->run, &state->flights, &state->removing);
    // Crawl manifests and what an applier of single items still holds.
    if (state->items.isEmpty() || state->applier->appliesBatches())
        co_await state->applier->flushPendingChanges();
}

// Arriving items that came in are listed already, and their records say
// so; those listed ahead that did not come in are taken off again.
QCoro::Task<> LibraryBackupService::settleMemberships(MergeState *state)
{
    QHash<QString, QStringList> given;
    for (const StagedMembership &membership : std::as_const(state->memberships)) {
        if (membership.relative.isEmpty() || !state->listedTargets.contains(membership.target))
            continue;
        QStringList gone;
        for (const QString &uuid : membership.uuids) {
            if (state->storedBefore.contains(uuid))
                continue;
            if (state->run.importedUuids.contains(uuid))
                given[uuid].append(membership.target);
            else if (!gone.contains(uuid))
                gone.append(uuid);
        }
        for (const QString &uuid : std::as_const(gone))
            (void)collections().removeItem(uuid, membership.target, false);
        if (!gone.isEmpty())
            co_await yieldToEvents();
    }
    co_await importMemberships(state->stagedCollections, state->container, std::move(given));
    co_await reloadCollections(collections());
}

QCoro::Task<BackupImportCounts> LibraryBackupService::mergeBackup(QString staging,
                                                                  std::shared_ptr<ModelContainer> container,
                                                                  Progress progress,
                                                                  std::shared_ptr<BackupItemApplier> applier,
                                                                  std::shared_ptr<const UnpackedRecords> unpacked,
                                                                  std::shared_ptr<MergeFeed> feed)
{
    RestoreCounters::Scope restoring;
    MergeState state;
    if (!startMerge(&state, staging, container, std::move(progress), applier)) {
        Log::error(QStringLiteral("Backup import: no item applier is installed; nothing was merged"));
        co_return BackupImportCounts{};
    }
    // Items are applied as the unpacking hands them over; what it did not
    // hand over is found in the staged backup once it has ended.
    QSet<QString> taken;
    bool unpackedWhole = true;
    if (feed)
        unpackedWhole = co_await applyHandedOver(&state, feed, unpacked, &taken);
    if (unpackedWhole) {
        co_await takeRestOfStaged(&state, unpacked, std::move(taken));
        co_await applyStaged(&state, true);
    }
    co_await landRemaining(&state, unpackedWhole);
    timed(QStringLiteral("apply"), state.clock);
    co_await state.removing;
    const BackupImportCounts counts = state.run.counts;
    if (state.run.progress)
        state.run.progress(state.run.total(), state.run.total());
    if (!state.prepared)
        co_return counts;
    PausePoint::reach("restore-merge-flushed");

    co_await settleMemberships(&state);
    timed(QStringLiteral("memberships"), state.clock);
    postImportNotifications();
    reseed(false);
    co_return counts;
}
