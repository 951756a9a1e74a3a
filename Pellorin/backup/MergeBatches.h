// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "BackupImportCounts.h"
#include "BackupItemApplier.h"
#include "LibraryBackupService.h"
#include "RestoreSteps.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>
#include <QSet>

#include <deque>
#include <optional>

struct RestoreJournal;

// How a merge hands its staged items to the applier: in lanes of single
// items, or in whole batches of which several are under way at once.
namespace MergeBatches {

using RestoreSteps::StagedItem;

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
void countApplied(MergeRun *run, qsizetype index, const std::optional<Expected<SyncApplyResult, QString>> &applied);
// Runs on the main thread; lanes interleave only where an apply waits.
QCoro::Task<> applyItems(MergeRun *run);

// A batch handed whole to an applier that takes batches, under way.
struct BatchInFlight {
    qsizetype start = 0;
    qsizetype end = 0;
    QSet<QString> uuids;
    QCoro::Task<BackupItemApplier::BatchResult> applying;
};

BatchInFlight startBatch(MergeRun *run, qsizetype start, qsizetype end, QSet<QString> uuids);
// Waits for the batch and counts it; true when it was made durable.
QCoro::Task<bool> landBatch(MergeRun *run, BatchInFlight batch);

// Batches under way at once: one placed while the ones before it flush and
// save.
constexpr qsizetype batchesUnderWay = 3;

// Removes a stored batch's staged folders once the removal before it is done.
QFuture<void> removeStaged(QFuture<void> before, const QList<StagedItem> &items, qsizetype start, qsizetype end);
// Lands the oldest batch under way; once it is stored its staged folders
// go on a worker. False when it could not be made durable.
QCoro::Task<bool> landOldest(MergeRun *run, std::deque<BatchInFlight> *flights, QFuture<void> *removing);
// The items no batch took count as failed.
void countNotApplied(MergeRun *run, qsizetype from);
// Writes down the staged folders of items [start, end) the applier may take.
void planPlacements(RestoreJournal &journal, const QList<StagedItem> &items, qsizetype start, qsizetype end,
                    const QString &staging, const QString &stagingRelative);

} // namespace MergeBatches
