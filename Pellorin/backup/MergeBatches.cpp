// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MergeBatches.h"

#include "RestoreJournal.h"

#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

using namespace RestoreSteps;

namespace MergeBatches {

// Staged items reach the applier by one of two routes that share a MergeRun. On the first,
// applyItems takes single items from the shared cursor. On the second, startBatch hands over a
// whole range, and landOldest later waits for the front batch and has its staged folders removed
// if it was made durable. Both routes end in countApplied, which moves the tally on by one item.
// Before a batch starts, planPlacements can note its folders in the journal.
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
        // A payload-only apply counts as imported too, and its uuid is recorded like that of a
        // full one.
        ++run->counts.imported;
        run->importedUuids.insert(item.meta->uuid);
    } else if (**applied == SyncApplyResult::unchanged) {
        ++run->counts.same;
    } else {
        ++run->counts.kept;
    }
    ++run->done;
    // The number is the count finished so far, starting at 1, not the item's index; with several
    // lanes the two can differ.
    PausePoint::reach(QStringLiteral("restore-merge-item-%1").arg(run->done).toLatin1().constData());
}

// Runs on the main thread; lanes interleave only where an apply waits.
QCoro::Task<> applyItems(MergeRun *run)
{
    while (run->next < run->end) {
        // The index is claimed before the wait below, so another lane that runs meanwhile takes
        // the next item instead of the same one.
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

BatchInFlight startBatch(MergeRun *run, qsizetype start, qsizetype end, QSet<QString> uuids)
{
    // Items without a readable record are left out, so the batch can be shorter than its range;
    // landBatch skips the same items when it matches results.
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
    // Position in the results, which moves only for items that were sent. For range 20 to 23 with
    // item 21 unreadable, results 0 and 1 belong to items 20 and 22.
    qsizetype next = 0;
    for (qsizetype index = batch.start; index < batch.end; ++index) {
        if (index % 10 == 0 && run->progress)
            run->progress(index, run->total());
        std::optional<Expected<SyncApplyResult, QString>> outcome;
        if (run->items->at(index).meta) {
            // A result list that ends early makes the remaining items count as failed, with an
            // empty error text.
            outcome = next < applied.results.size() ? applied.results.at(next)
                                                    : Expected<SyncApplyResult, QString>(unexpected(QString()));
            ++next;
        }
        countApplied(run, index, outcome);
    }
    co_return applied.durable;
}

QFuture<void> removeStaged(QFuture<void> before, const QList<StagedItem> &items, qsizetype start, qsizetype end)
{
    // The paths are collected before the worker starts, so it never reads the item list itself.
    QStringList folders;
    for (qsizetype i = start; i < end; ++i)
        folders.append(items.at(i).folder);
    return QtConcurrent::run([before, folders]() mutable {
        // Each removal waits for the one before it, so waiting for the newest future covers the
        // whole chain.
        before.waitForFinished();
        for (const QString &folder : std::as_const(folders))
            removeTree(folder);
    });
}

// Lands the oldest batch under way; once it is stored its staged folders
// go on a worker. False when it could not be made durable.
QCoro::Task<bool> landOldest(MergeRun *run, std::deque<BatchInFlight> *flights, QFuture<void> *removing)
{
    // The batch leaves the queue before the wait, so the queue holds only batches that nobody is
    // landing yet.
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
    // With 10 items, from 7 adds 3; a start past the end adds 0 rather than a negative number.
    run->counts.failed += std::max<qsizetype>(0, run->items->size() - from);
}

void planPlacements(RestoreJournal &journal, const QList<StagedItem> &items, qsizetype start, qsizetype end,
                    const QString &staging, const QString &stagingRelative)
{
    for (qsizetype i = start; i < end; ++i) {
        const StagedItem &item = items.at(i);
        // The added slash keeps a sibling such as "/lib/S2" from matching staging "/lib/S". With
        // stagingRelative "S", the folder "/lib/S/a" is noted as "S/a".
        if (item.meta && item.folder.startsWith(staging + QLatin1Char('/')))
            journal.placing.append({item.meta->uuid, stagingRelative + item.folder.mid(staging.size()), item.form});
    }
}

} // namespace MergeBatches
