// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SyncEngineFailure.h"
#include "OutboxIndex.h"
#include "RecordLog.h"
#include "SyncEngineTuning.h"

#include "Tarvane/journal/HLCClock.h"
#include "Tarvane/journal/SyncApplier.h"
#include "Tarvane/journal/SyncClock.h"
#include "Tarvane/journal/SyncResults.h"
#include "Tarvane/journal/SyncState.h"
#include "Tarvane/transport/RemotePath.h"
#include "Tarvane/transport/SyncTransport.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// Download failures of one operation file.
struct FetchBackoff {
    qint64 attempts = 0;
    QDateTime nextAttempt;
    QDateTime firstFailedAt;
};

// An operation whose application was put off, and the subject it holds back.
struct ApplyDeferral {
    QString subjectID;
    qint64 attempts = 0;
    QDateTime nextAttempt;
    QDateTime firstFailedAt;
};

// How often a known peer was missing from the devices folder.
struct PeerMiss {
    qint64 count = 0;
    QDateTime firstMissAt;
};

// Everything one engine knows, shared by the classes that do its work. Only
// `state` outlives the engine (in the state file); the rest starts anew.
//
// One mutex, `lock`, guards every field that changes. The engine's work holds
// it for in-memory changes and state saves and lets go of it across every
// call that may wait (the transport, the packer, the applier, the activity
// handler), so recording goes on while a push waits for an upload; after such
// a call the work reads what it needs afresh. `journalWork` keeps sequences
// that rewrite the outbox's front or reset the state (push, the epoch check)
// to one at a time; recording never takes it.
class EngineContext {
public:
    using Held = std::unique_lock<std::mutex>;
    using Status = Expected<bool, SyncEngineFailure>;
    using ActivityHandler = std::function<void(const SyncActivity &)>;

    EngineContext(QString deviceID, QString deviceName, QString platform, std::shared_ptr<SyncTransport> transport,
        std::shared_ptr<SyncApplier> applier, QString stateURL, QString stagingDirectory,
        const SyncEngineTuning &tuning, std::shared_ptr<SyncClock> time, SyncState state, bool stateWasLegacy);

    const QString deviceID;
    const QString deviceName;
    const QString platform;
    const std::shared_ptr<SyncTransport> transport;
    const std::shared_ptr<SyncApplier> applier;
    const QString stateURL;
    const QString stagingDirectory;
    // The one source of "now" for the engine and its clock stamps.
    const std::shared_ptr<SyncClock> time;
    HLCClock clock;
    const SyncEngineTuning tuning;

    QMap<QString, FetchBackoff> fetchBackoff;
    QMap<QString, ApplyDeferral> applyDeferrals;
    QSet<QString> unflushedAppliedOpNames;
    std::optional<QDateTime> lastDownloadSuccessAt;
    QSet<QString> lastOpsListingNames;
    std::optional<QSet<QString>> lastWrittenAckNames;
    std::optional<QDateTime> lastDeviceRegistration;
    QMap<QString, PeerMiss> peerMisses;
    SyncState state;
    bool stateWasLegacy; // cleared by the first peer reconciliation that sees devices
    std::shared_ptr<const ActivityHandler> activityHandler;
    const RemotePath opsPath;
    const RemotePath payloadsPath;
    const RemotePath acksPath;
    const RemotePath devicesPath;
    const RemotePath epochFilePath;
    quint64 epochBarrierMillis = 0;
    std::optional<QDateTime> epochCheckedAt;
    QMap<QString, QDateTime> orphanPayloadSightings;
    std::optional<QDateTime> wipeSuspectedAt;
    std::optional<QDateTime> initialEpochEmptySince;
    qint64 bulkRecordingDepth = 0;
    // Records appended to the log and not yet flushed to disk; in a burst
    // the log is flushed every few records, outside one after each.
    qint64 recordsSinceFlush = 0;
    static constexpr qint64 bulkRecordFlushEvery = 25;
    RecordLog recordLog;
    QHash<QString, QString> metaHashCache; // opID -> meta hash of an op not yet pushed
    OutboxIndex outboxIndex; // of `state.outbox`
    bool layoutEnsured = false;

    mutable std::mutex lock;
    std::mutex journalWork;

    QDateTime now() const { return time->now(); }
    // Seconds from `earlier` to `later`; negative when the clock went back.
    static double secondsBetween(const QDateTime &earlier, const QDateTime &later)
    {
        return static_cast<double>(earlier.msecsTo(later)) / 1000.0;
    }

    QString stagingPath(const QString &name) const { return stagingDirectory + QLatin1Char('/') + name; }

    // Writes the whole state to the state file (lock held); the records
    // logged since the last such write are part of it from then on.
    Status saveState();

    // Writes `content` to the staging file `stagingName` and uploads it over
    // `<folder>/<this device>.json`, without the lock while it uploads.
    Status uploadOwnRecord(Held &held, const QString &stagingName, const QByteArray &content, const RemotePath &folder);

    // Hands a report to the activity handler, if one is set, without the lock.
    void report(Held &held, const SyncActivity &activity);

    // Runs `work` with the lock released and takes it again afterwards.
    template <typename Work> static auto unlocked(Held &held, Work &&work) -> decltype(work())
    {
        held.unlock();
        struct Relock {
            Held &held;
            ~Relock() { held.lock(); }
        } relock { held };
        return work();
    }
};
