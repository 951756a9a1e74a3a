// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SyncManagerServices.h"

#include "Tarvane/journal/SyncDevice.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

class SharedFolderChangeMonitor;
class ModelContainer;

Q_DECLARE_METATYPE(SyncDevice)

// Runs sync for the open library: decides from the setting "syncProvider"
// whether it runs, connects the sync folder, configures the engine, drives
// its cycles on timers and events, and publishes the status the sync
// settings show. Lives on the main thread; everything that may wait (the
// folder check, the device identity, cycles) runs on worker threads and
// comes back as a queued call, dropped when the set-up changed meanwhile.
// The main thread never waits for a worker: the applier's store work waits
// for the main thread, so a blocking wait here would deadlock a cycle.
class SyncManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY isSyncingChanged)
    Q_PROPERTY(bool displayBusy READ displayBusy NOTIFY displayBusyChanged)
    Q_PROPERTY(int consecutiveFailedCycles READ consecutiveFailedCycles NOTIFY consecutiveFailedCyclesChanged)
    Q_PROPERTY(QDateTime lastSyncAt READ lastSyncAt NOTIFY lastSyncAtChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QString noSpaceDrive READ noSpaceDrive NOTIFY noSpaceDriveChanged)
    Q_PROPERTY(QStringList problems READ problems NOTIFY problemsChanged)
    Q_PROPERTY(int pendingOpsCount READ pendingOpsCount NOTIFY pendingOpsCountChanged)
    Q_PROPERTY(QString activeProviderName READ activeProviderName NOTIFY activeProviderNameChanged)
    Q_PROPERTY(QString activityText READ activityText NOTIFY activityTextChanged)
    Q_PROPERTY(bool isPreparingCloud READ isPreparingCloud NOTIFY isPreparingCloudChanged)
    Q_PROPERTY(int initialWaitRemaining READ initialWaitRemaining NOTIFY initialWaitRemainingChanged)
    Q_PROPERTY(bool isSeeding READ isSeeding NOTIFY isSeedingChanged)
    Q_PROPERTY(bool isCatchingUp READ isCatchingUp NOTIFY isCatchingUpChanged)
    Q_PROPERTY(int catchUpRemaining READ catchUpRemaining NOTIFY catchUpRemainingChanged)
    Q_PROPERTY(QList<SyncDevice> registeredDevices READ registeredDevices NOTIFY registeredDevicesChanged)
    Q_PROPERTY(QString mirrorActivityText READ mirrorActivityText NOTIFY mirrorActivityTextChanged)
    Q_PROPERTY(QDateTime lastMirrorAt READ lastMirrorAt NOTIFY lastMirrorAtChanged)
    Q_PROPERTY(QVariantMap backupBlockedByDevice READ backupBlockedByDevice NOTIFY backupBlockedByDeviceChanged)
    Q_PROPERTY(bool isRestoring READ isRestoring NOTIFY isRestoringChanged)
    Q_PROPERTY(bool isErasing READ isErasing NOTIFY isErasingChanged)
    Q_PROPERTY(bool remoteEraseDetected READ remoteEraseDetected NOTIFY remoteEraseDetectedChanged)

public:
    using ContainerPtr = std::shared_ptr<ModelContainer>;

    explicit SyncManager(SyncManagerServices services, QObject *parent = nullptr);
    ~SyncManager() override;

    // The program's manager, made on first use with the standard services
    // and those installed before that.
    static SyncManager &shared();
    // Services for shared() (the applier factory, the recorder hooks):
    // call before its first use.
    static void installSharedServices(SyncManagerServices services);

    // Settings keys and texts.
    static QString providerKey() { return QStringLiteral("syncProvider"); }
    static QString folderPathKey() { return QStringLiteral("syncFolderPath"); }
    // Where a library keeps the cloud backup's state for a sync state key,
    // and the folder the engine and the cloud backup stage files in.
    static QString mirrorStateFile(const QString &libraryRoot, const QString &stateKey)
    {
        return libraryRoot + QStringLiteral("/Database/mirror-state-") + stateKey + QStringLiteral(".json");
    }
    static QString stagingFolder(const QString &libraryRoot) { return libraryRoot + QStringLiteral("/Database/sync-outbox"); }
    static QString resetPendingKey(const QString &stateKey)
    {
        return QStringLiteral("syncEpochResetPending-") + stateKey;
    }
    static constexpr double busyShowDelay = 0.3;
    static constexpr double busyMinVisible = 1.5;
    static constexpr double gcInterval = 900;
    static constexpr double firstCycleDelay = 12;
    static constexpr double timerInterval = 30;
    static constexpr double seedDelay = 8;
    static constexpr double monitorDelay = 10;
    // How long an unreachable folder may keep a new device "preparing"
    // before its reason is shown.
    static constexpr double preparingPatience = 600;
    // Seconds between cycles while the first device waits to make the journal.
    static constexpr double initialWaitStep = 5;
    // While a pull waits for room on the library's drive: seconds between
    // two looks at its free room, and how much room must have come free
    // (at least; more when the payload that did not fit was larger) before
    // the pull is tried again.
    static constexpr double spaceCheckInterval = 5;
    static constexpr qint64 spaceResumeBytes = qint64(1) << 20;

    // (Re)starts sync for a library; never fails, the outcome shows in the
    // properties. Waits (without blocking) for a running cycle to end first.
    void start(const QString &libraryURL, const ContainerPtr &container);
    void tearDown();
    // Stops sync and asks the threads this manager started to end; their
    // results are dropped. They hold its engine, mirror and applier and may
    // still wait for the main thread, which keeps serving them until
    // `workEnded`: a program that ends must not leave them running.
    void stop();
    // Whether a thread this manager started has not ended yet.
    bool hasRunningWork() const { return !m_threads.empty(); }
    QString currentProvider() const;

    // A cycle after `delaySeconds` (never before 12 s after configuration);
    // a newer request replaces a waiting one.
    void scheduleCycle(double delaySeconds);
    // A cycle now, unless one runs or sync is not configured.
    void runCycle();
    // The user's "Sync Now": the whole first cycle when there was none yet
    // (the library offered first, then the journal made or waited for, then
    // the push), otherwise a cycle now. A press while sync is still being
    // switched on, while a cycle or the offer runs, is kept and served as
    // soon as that ends.
    void syncNow();

    // The application became active (a window of it took the focus).
    void applicationBecameActive();

    // After another device erased the journal: sync stays paused, across
    // restarts, until reconnect().
    void handleRemoteErase();
    void reconnect();
    // The user's erase of all sync data in the shared folder: waits for a
    // running cycle to end, erases the journal, then deletes the cloud
    // backup (not when the journal could not be erased), and offers the
    // library to the fresh journal. Failures show in lastError.
    void eraseSyncData();

    // The journal's device records into registeredDevices.
    void refreshDevices();
    // Removes another device's record; this device's own is refused.
    void removeDevice(const QString &deviceID);

    // The mirror maintainer, made on first use while sync is configured.
    std::shared_ptr<SyncMirrorMaintainer> mirrorMaintainer();
    // A mirror pass in the "backup" mode, unless a library replacement runs.
    void kickMirror(bool libraryChanged, bool force);
    // Restores the library from the cloud backup; `done` gets the result
    // text, or none without a maintainer or while a restore runs.
    void restoreFromCloudBackup(std::function<void(std::optional<QString>)> done = {});
    void deleteCloudBackup(std::function<void(std::optional<QString> error)> done = {});
    // "Use This Device for Backups": a cycle follows 1 s later.
    void claimBackupWriter();
    void requestFullMirrorPass();
    // The item count of the cloud backup's manifest, or none.
    void peekCloudBackupItemCount(std::function<void(std::optional<qint64>)> done);

    // Offers the whole library to the journal on a walk thread of its own;
    // `done` gets true when the walk ran and sync is still on with the same
    // engine, and a cycle follows 1 s later. False at once while sync is off.
    void seed(bool force, bool forceContent, QSet<QString> skipMetaSubjects, QSet<QString> skipContentSubjects,
        std::function<void(bool)> done = {});
    // The seed with content forced and nothing skipped, for the settings'
    // "upload existing items" and the backup import.
    void runSeedTask(bool force);
    QSet<QString> seedingPeerIDs() const { return m_seedingPeerIDs; }

    // Progress text of one activity report.
    static QString activityLabel(const SyncActivity &activity);

    bool isEnabled() const { return m_isEnabled; }
    bool isSyncing() const { return m_isSyncing; }
    bool displayBusy() const { return m_displayBusy; }
    int consecutiveFailedCycles() const { return m_consecutiveFailedCycles; }
    QDateTime lastSyncAt() const { return m_lastSyncAt; }
    QString lastError() const { return m_lastError; }
    // The library's drive while the last pull stopped for lack of room on
    // it (its label or where it is mounted); empty otherwise.
    QString noSpaceDrive() const { return m_noSpaceDrive; }
    QStringList problems() const { return m_problems; }
    int pendingOpsCount() const { return m_pendingOpsCount; }
    QString activeProviderName() const { return m_activeProviderName; }
    QString activityText() const { return m_activityText; }
    bool isPreparingCloud() const { return m_isPreparingCloud; }
    // Whole seconds left while this device, the first in the folder, makes
    // sure no other device's journal is on its way before making one; 0 otherwise.
    int initialWaitRemaining() const { return m_initialWaitRemaining; }
    // The library is being offered to the journal.
    bool isSeeding() const { return m_isSeeding; }
    bool isCatchingUp() const { return m_isCatchingUp; }
    int catchUpRemaining() const { return m_catchUpRemaining; }
    QList<SyncDevice> registeredDevices() const { return m_registeredDevices; }
    QString mirrorActivityText() const { return m_mirrorActivityText; }
    QDateTime lastMirrorAt() const { return m_lastMirrorAt; }
    QVariantMap backupBlockedByDevice() const { return m_backupBlockedByDevice; }
    bool isRestoring() const { return m_isRestoring; }
    bool isErasing() const { return m_isErasing; }
    bool remoteEraseDetected() const { return m_remoteEraseDetected; }

    // For tests and the settings pane.
    std::optional<QString> libraryURL() const { return m_libraryURL; }
    ContainerPtr modelContainer() const { return m_modelContainer; }
    qint64 activationGeneration() const { return m_activationGeneration; }
    std::shared_ptr<SyncManagerEngine> engine() const { return m_engine; }
    std::optional<QDateTime> lastGCAt() const { return m_lastGCAt; }
    bool isChangeMonitorRunning() const;

signals:
    void isEnabledChanged();
    void isSyncingChanged();
    void displayBusyChanged();
    void consecutiveFailedCyclesChanged();
    void lastSyncAtChanged();
    void lastErrorChanged();
    void noSpaceDriveChanged();
    void problemsChanged();
    void pendingOpsCountChanged();
    void activeProviderNameChanged();
    void activityTextChanged();
    void isPreparingCloudChanged();
    void initialWaitRemainingChanged();
    void isSeedingChanged();
    void isCatchingUpChanged();
    void catchUpRemainingChanged();
    void registeredDevicesChanged();
    void mirrorActivityTextChanged();
    void lastMirrorAtChanged();
    void backupBlockedByDeviceChanged();
    void isRestoringChanged();
    void isErasingChanged();
    void remoteEraseDetectedChanged();

    // A cycle ended and its outcome is in the properties (tests wait on it).
    void cycleEnded();
    // A seed walk ended; `ran` as for seed()'s answer.
    void seedEnded(bool ran);
    // A metadata re-offer settled or gave up for now.
    void metaReofferEnded(bool settled);
    // A mirror pass's outcome was applied (or dropped as stale).
    void mirrorPassEnded();
    // The last thread this manager started has ended and is joined.
    void workEnded();

private:
    struct CycleRun;
    struct Connection;
    // A thread this manager started, until it ended and was joined.
    struct Worker {
        quint64 id = 0;
        std::jthread thread;
    };
    enum class ForegroundMode { none, scheduleCycle, retryStart };

    void activate(const QString &libraryURL, const ContainerPtr &container, qint64 generation);
    void connectFolder(const QString &libraryURL, const ContainerPtr &container, qint64 generation);
    void connected(const Connection &connection, const QString &libraryURL, const ContainerPtr &container,
        qint64 generation);
    void configure(const QString &rootPath, const QString &deviceID, const QString &providerName,
        const QString &stateKey, const QString &libraryURL, const ContainerPtr &container);
    void installForegroundRetry();
    void startSyncTimer();

    void cycleReturned(const std::shared_ptr<SyncManagerEngine> &engine, const std::shared_ptr<CycleRun> &run,
        bool runGC, const Expected<PullSummary, SyncEngineFailure> &result, const SyncState &state,
        std::optional<double> initialWait);
    // Serves a kept "Sync Now" once nothing runs.
    void serveWantedCycle();
    void finishCycle(const std::shared_ptr<SyncManagerEngine> &engine, bool runGC, const PullSummary &summary,
        qint64 outboxCount);
    void failCycle(const QString &message);
    // A pull stopped for lack of room: says so, and watches the drive's
    // free room to start a cycle as soon as enough has come free.
    void waitForSpace(const SyncEngineFailure &failure);
    void checkSpace();
    void stopWaitingForSpace();
    QStringList spaceWatchPaths() const;
    void performErase();
    void eraseEnded(const std::optional<QString> &failure);

    // Runs `work` on a thread of its own (it may wait on the shared folder)
    // and hands its result to `then` on the main thread, unless this manager
    // is gone by then.
    template<typename T>
    void offMain(std::function<T()> work, std::function<void(const T &)> then);
    // Starts `job` on a thread this manager owns, with that thread's stop
    // token; the thread is joined on the main thread once `job` and
    // everything it holds are gone. Gives the thread's stop source.
    std::stop_source startThread(std::function<void(std::stop_token)> job);
    void joinEndedThread(quint64 id);
    // Whether results arriving from threads may still be applied.
    bool acceptsResults() const { return !m_closing; }

    void seedNewPeers(const QStringList &peers);
    void startMetaReofferIfNeeded();
    void finishMetaReoffer(const std::shared_ptr<SyncManagerEngine> &engine, bool settled);
    // Calls `then` on the main thread once every record queued so far has
    // reached the engine.
    void afterQueuedRecords(std::function<void()> then);
    void mirrorProgress(qint64 generation, const QString &text);

    void setIsSyncing(bool value);
    void updateBusyDisplay();
    double secondsSince(const QDateTime &then) const;
    std::unique_ptr<SingleShotTimer> makeTimer() const;

    template<typename T>
    void assign(T &field, const T &value, void (SyncManager::*changed)())
    {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }

    SyncManagerServices m_services;

    bool m_isEnabled = false;
    bool m_isSyncing = false;
    bool m_displayBusy = false;
    int m_consecutiveFailedCycles = 0;
    QDateTime m_lastSyncAt;
    QString m_lastError;
    QStringList m_problems;
    int m_pendingOpsCount = 0;
    QString m_activeProviderName;
    QString m_activityText;
    bool m_isPreparingCloud = false;
    int m_initialWaitRemaining = 0;
    bool m_isSeeding = false;
    bool m_cycleWanted = false;
    bool m_isCatchingUp = false;
    int m_catchUpRemaining = 0;
    QList<SyncDevice> m_registeredDevices;
    QString m_mirrorActivityText;
    QDateTime m_lastMirrorAt;
    QVariantMap m_backupBlockedByDevice;
    qint64 m_writerClaims = 0;
    bool m_isRestoring = false;
    bool m_isErasing = false;
    bool m_remoteEraseDetected = false;

    std::shared_ptr<SyncManagerEngine> m_engine;
    std::optional<SyncManagerApplier> m_applier;
    std::unique_ptr<SingleShotTimer> m_syncTimer;
    std::unique_ptr<SingleShotTimer> m_debounceTimer;
    std::shared_ptr<CycleRun> m_cycleTask;
    bool m_closing = false;
    ForegroundMode m_foreground = ForegroundMode::none;
    std::unique_ptr<SharedFolderChangeMonitor> m_changeMonitor;
    std::shared_ptr<SyncMirrorMaintainer> m_mirror;
    std::unique_ptr<SingleShotTimer> m_monitorTimer;
    std::unique_ptr<SingleShotTimer> m_seedTimer;
    std::shared_ptr<SyncTransport> m_activeTransport;
    std::optional<QString> m_activeStateKey;
    qint64 m_activationGeneration = 0;
    std::unique_ptr<SingleShotTimer> m_busyTransitionTimer;
    std::optional<QDateTime> m_busyShownAt;
    std::optional<QDateTime> m_minFirstCycleDate;
    std::optional<QDateTime> m_lastGCAt;
    std::optional<QDateTime> m_preparingSince;
    QString m_noSpaceDrive;
    std::unique_ptr<SingleShotTimer> m_spaceTimer;
    // Per watched folder, the least free room seen since the pull stopped.
    QMap<QString, qint64> m_spaceBaselines;
    qint64 m_spaceNeeded = 0;
    std::optional<QString> m_libraryURL;
    ContainerPtr m_modelContainer;
    QSet<QString> m_seedingPeerIDs;
    bool m_metaReofferInFlight = false;
    const SyncManagerEngine *m_metaReofferSettledFor = nullptr;
    quint64 m_lastThreadID = 0;
    // Last, so that they are joined before anything else of the manager goes.
    std::list<Worker> m_threads;
};
