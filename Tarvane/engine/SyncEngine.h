// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AckWriter.h"
#include "DeviceRegistry.h"
#include "EngineContext.h"
#include "EpochGuard.h"
#include "JournalCollector.h"
#include "JournalEraser.h"
#include "LocalStateStore.h"
#include "OperationApplier.h"
#include "OutboxPublisher.h"
#include "OutboxRecorder.h"
#include "PeerRoster.h"
#include "PullCycle.h"
#include "SyncEngineFailure.h"
#include "SyncEngineTuning.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

// The engine of one configured sync set-up: it keeps this device's local
// sync state with its outbox, records local changes into it, publishes them
// to the shared journal, guards the journal's epoch, and keeps this device's
// record and acknowledgement file there.
//
// Every call blocks and may wait on the shared folder: call it off the
// interface thread. Calls are safe from any thread at once; a call that waits
// on the transport or the packer lets other calls (recording in particular)
// run meanwhile. Pushes and epoch checks run one at a time.
class SyncEngine {
public:
    using Status = EngineContext::Status;
    using ActivityHandler = EngineContext::ActivityHandler;

    // Loads the state at `stateURL` (a missing, unreadable or foreign file
    // gives a fresh state; an unusable one is kept beside it), creates the
    // staging folder and sweeps what an earlier run left in it. Touches
    // nothing in the shared folder. `platform` and `deviceName` go into this
    // device's record ("linux" and the host name in the application).
    static Expected<std::unique_ptr<SyncEngine>, SyncEngineFailure> create(QString deviceID, QString deviceName,
        QString platform, std::shared_ptr<SyncTransport> transport, std::shared_ptr<SyncApplier> applier,
        QString stateURL, QString stagingDirectory, const SyncEngineTuning &tuning = {},
        std::shared_ptr<SyncClock> clock = SyncClock::system());

    SyncEngine(const SyncEngine &) = delete;
    SyncEngine &operator=(const SyncEngine &) = delete;

    const QString &deviceID() const { return m_context->deviceID; }

    // Progress reports of a push (none switches them off). Called on the
    // pushing thread without the engine's lock: the handler may read the
    // engine, but must not start a push or an epoch check itself.
    void setActivityHandler(ActivityHandler handler);

    // A copy of the current state; later changes do not reach it.
    SyncState stateSnapshot() const;
    // While a first device waits to be sure the shared folder holds no
    // journal before it makes one: the seconds left of that wait.
    std::optional<double> initialEpochWaitRemaining() const;
    bool stateWasLegacy() const;
    quint64 epochBarrierMillis() const;

    void raiseContentMarkFloor(const QString &subjectID, const QDateTime &date);
    bool isAboveContentMarkFloor(const SyncOp &op) const;

    // Queues one local change as an operation, packing `payloadDirectory`
    // (an item folder) as its payload. Skipped as an echo when it repeats
    // what the engine holds for the subject, unless `force` is set.
    Expected<RecordResult, SyncEngineFailure> record(SyncOp::Kind kind, const QString &subjectID,
        const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON,
        const std::optional<QString> &payloadDirectory = std::nullopt, bool force = false);
    // Packs an item folder for a record made later (`record` with the
    // result): packing needs no lock, so several run side by side while
    // records go on in their order. An archive never recorded is removed as
    // a leftover at the next start.
    Expected<PackedPayload, SyncEngineFailure> packPayload(const QString &payloadDirectory) const;
    Expected<RecordResult, SyncEngineFailure> record(SyncOp::Kind kind, const QString &subjectID,
        const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON, const PackedPayload &payload,
        bool force = false);
    // Brackets around many records save the state every 25 records instead
    // of after each; brackets nest.
    void beginBulkRecording();
    Status endBulkRecording();
    std::optional<QString> lastKnownMetaHash(const QString &subjectID) const;

    // Publishes the outbox; `stop` is looked at before each entry.
    Status push(std::stop_token stop = {});
    Status ensureLayout();
    Status compactOutbox();

    // A `journalEpochChanged` failure means the local state was reset for a
    // new journal; `unavailable` means wait and check again.
    Status checkEpoch(std::stop_token stop = {});

    Status registerDeviceIfDue();
    QList<SyncDevice> listDevices();
    Status removeDevice(const QString &deviceID);

    Status writeAckIfChanged(const QSet<QString> &listingNames);

    // Fetches, applies and acknowledges the operations of other devices;
    // `stop` is looked at before each fetch and each operation applied. The
    // applier is called without the engine's lock.
    using PullResult = PullCycle::Result;
    Expected<PullResult, SyncEngineFailure> pull(std::stop_token stop = {});

    // One sync cycle: push, then pull, then (with `runGC`) garbage
    // collection at one `now` from the pull's listing. A failed push runs no
    // pull; a failed collection fails the cycle, though what push and pull
    // saved stays saved. Gives the pull's summary.
    Expected<PullSummary, SyncEngineFailure> sync(bool runGC, std::stop_token stop = {});
    // Asks the transport to bring the journal's epoch file close (a hint).
    void prefetchEpochFile();

    // Collection of acknowledged, old operations and of orphaned payloads.
    Status collectGarbage(const QDateTime &now, const std::optional<QList<RemoteEntry>> &opsListing = std::nullopt);
    void sweepOrphanedPayloads(const QDateTime &now, const QSet<QString> &listedOpNames,
        const QList<QSet<QString>> &acknowledged, qint64 budget);
    // Wipes the journal and starts a new epoch above everything it held.
    Status eraseJournal();

    // Bookkeeping of the pull, one decision each.
    void fetchFailed(const QString &name, const TransportError &error, PullSummary &summary);
    void decodeFailed(const QString &name, const QString &description, PullSummary &summary);
    bool applyFetched(
        const SyncOp &op, const QString &name, const std::optional<QString> &payloadFolder, PullSummary &summary);
    void deferApply(const SyncOp &op, const QString &name);
    bool isSubjectHeld(const QString &name) const;
    Status flushAppliedIfNeeded(bool force, qint64 &count, qint64 threshold);
    QMap<QString, ApplyDeferral> pruneApplyDeferrals(const QSet<QString> &listingNames) const;
    QMap<QString, ApplyDeferral> activeApplyDeferrals(const QSet<QString> &names) const;
    static void removeStagedFiles(const QString &archive, const QString &unpackFolder);
    std::optional<FetchBackoff> fetchBackoff(const QString &name) const;
    std::optional<ApplyDeferral> applyDeferral(const QString &name) const;

    // Peers: the roster from the devices folder (new ones wait for a seed),
    // what a seed of `peers` may leave out (metadata, content), and the
    // application's word that seeds and the metadata re-offer are done.
    Expected<QStringList, SyncEngineFailure> reconcilePeers();
    QPair<QSet<QString>, QSet<QString>> subjectsCoveredForPeers(const QStringList &peers);
    void clearPendingSeedPeers(const QStringList &peers);
    void raiseMetaReofferGeneration(qint64 generation);

private:
    explicit SyncEngine(std::unique_ptr<EngineContext> context);

    std::unique_ptr<EngineContext> m_context;
    LocalStateStore m_store;
    OutboxRecorder m_recorder;
    EpochGuard m_epochGuard;
    OutboxPublisher m_publisher;
    DeviceRegistry m_devices;
    AckWriter m_acks;
    OperationApplier m_applier;
    PeerRoster m_peers;
    PullCycle m_pull;
    JournalCollector m_collector;
    JournalEraser m_eraser;
};
