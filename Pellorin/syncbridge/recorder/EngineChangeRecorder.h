// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/LibraryServices.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/syncbridge/recorder/RecordChain.h"
#include "Tarvane/journal/SyncOp.h"
#include "Tarvane/journal/SyncResults.h"
#include "Tarvane/engine/SyncEngineFailure.h"
#include "platform/core/SingleShotTimer.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class SyncEngine;

// The recorder the program installs: it turns each local library change into
// one engine record. A change is dropped while no engine is attached, when
// the thread offering it has suppressed recording (the seed walk's thread
// never does) and when it repeats the last record of its subject; otherwise
// its record is built on
// the caller's thread and the engine call queued on one worker thread, in
// order. A recorded change asks the sync manager for a cycle.
//
// Queued steps keep the engine they were queued with, so a detach does not
// drop changes already accepted.
class EngineChangeRecorder final : public SyncChangeRecorder
{
public:
    // The sync manager's request for a cycle after `delay`; called on the
    // thread that made the recorder (the interface thread).
    using CycleScheduler = std::function<void(std::chrono::milliseconds delay)>;

    // Make it on the interface thread. `services` gives the library whose
    // paths records are relative to; `timers` the window after a cycle request
    // in which further records ask for none.
    explicit EngineChangeRecorder(LibraryServices services = {},
                                  SingleShotTimer::Factory timers = &SingleShotTimer::make);
    ~EngineChangeRecorder() override;

    // The sync manager attaches its engine once configured and detaches it on
    // tear-down; both forget the last records, so after a (re)configuration
    // the first record of every subject goes to the engine.
    void attachEngine(std::shared_ptr<SyncEngine> engine);
    void detachEngine();
    bool isAttached() const;
    // Set by the sync manager; until then recorded changes ask for nothing.
    void setCycleScheduler(CycleScheduler scheduler);

    static constexpr std::chrono::milliseconds cycleDelay{3000};
    static constexpr std::chrono::milliseconds triggerWindow{1000};

    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folderPath, bool force) override;
    void recordItemDeletion(const QString &uuid) override;
    void recordCollectionUpsert(const QString &path, const CollectionMetadata &metadata, bool force) override;
    void recordCollectionDeletion(const QString &path) override;
    void recordCollectionRename(const QString &oldPath, const QString &newPath, const QString &newName) override;
    void recordMembership(const QString &uuid, const QString &collectionPath, bool member) override;
    void recordCrawlManifest(const QString &crawlFolder, const std::optional<QByteArray> &data,
                             const std::function<bool(const QString &)> &forceTest = {}) override;
    void recordFolder(const QString &path, bool force = false,
                      const std::function<bool(const QString &)> &crawlTest = {}) override;
    void recordFolderDeletion(const QString &path) override;
    void recordContentRequest(const QString &uuid) override;
    void recordCrawlManifestRequest(const QString &sessionID) override;
    void reofferItem(const QString &uuid, ModelContext &context) override;
    void reofferCrawlManifest(const QString &sessionID, ModelContext &context) override;
    void seedItemDeletion(const QString &uuid, const QDateTime &deletedAt, bool force) override;
    void seedMembership(const QString &uuid, const QString &collectionRelativePath, const QDateTime &changedAt,
                        bool force) override;
    void beginBulk() override;
    void endBulk() override;
    QFuture<void> awaitQueuedRecords() override;
    std::optional<QDateTime> pendingLocalDeleteDate(const QString &uuid) override;
    bool isRecordingActive() override;

private:
    struct Change {
        SyncOp::Kind kind;
        QString subjectID;
        QDateTime subjectUpdatedAt;
        QByteArray metaJSON;
        std::optional<QString> payloadFolder;
        bool force = false;
        bool echoCheck = true;
    };

    std::optional<QString> libraryRoot() const;
    bool admitsLocked() const;
    bool admits() const;
    void record(Change change);
    using Packing = std::shared_future<Expected<PackedPayload, SyncEngineFailure>>;
    void runRecord(const std::shared_ptr<SyncEngine> &engine, const Change &change, const Packing &packing);
    void armSyncTrigger();
    void queueBulkStep(bool begin);

    LibraryServices m_services;
    SingleShotTimer::Factory m_timers;
    QObject m_interfaceThread; // lives on the making thread; queued trigger calls run there

    // Guarded by m_lock (the base's).
    std::shared_ptr<SyncEngine> m_engine;
    // The engine a backlog of the chain records into, in bulk, until it is drained.
    std::shared_ptr<SyncEngine> m_backlogEngine;
    QHash<QString, QByteArray> m_lastRecordedMeta;
    QHash<QString, QDateTime> m_pendingLocalDeletes;
    bool m_syncTriggerArmed = false;
    CycleScheduler m_scheduler;

    // Only on the interface thread.
    std::unique_ptr<SingleShotTimer> m_triggerTimer;

    // Packs item folders as their changes are admitted, several at once; the
    // chain's steps wait for their own. Before the chain: queued steps still
    // run when it is destroyed.
    QThreadPool m_packThreads;

    // Last: destroyed first, so queued steps run while everything above lives.
    RecordChain m_chain;
};
