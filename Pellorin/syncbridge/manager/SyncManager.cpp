// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncManager.h"

#include "ActivityThrottle.h"
#include "SeedWalk.h"
#include "SyncFolder.h"

#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/syncbridge/recorder/SeedWalkThreadMark.h"

#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include "Tarvane/transport/SharedFolderChangeMonitor.h"
#include "Tarvane/transport/SharedFolderTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<SyncManagerServices> &pendingSharedServices()
{
    static std::unique_ptr<SyncManagerServices> services;
    return services;
}

// Runs `work` on the main thread's event loop. The application object is
// the context, not the manager: a worker may end after its manager is gone,
// and the work checks for that itself.
void postToMain(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

std::chrono::milliseconds toMillis(double seconds)
{
    return std::chrono::milliseconds(qint64(std::max(0.0, seconds) * 1000));
}

// Built when shown, after the interface language's catalogue is in.
QString pausedIdentityText()
{
    return QCoreApplication::translate(
        "SyncManager", "Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.");
}

} // namespace

// One running cycle: its stop request, and what waits for its end.
struct SyncManager::CycleRun {
    std::stop_source stop;
    bool finished = false;
    std::vector<std::function<void()>> onFinished;

    void finish()
    {
        finished = true;
        const auto waiting = std::move(onFinished);
        onFinished.clear();
        for (const auto &f : waiting)
            f();
    }
};

// What the off-main-thread part of connecting found.
struct SyncManager::Connection {
    std::optional<QString> rootPath;
    QString folderProblem;
    std::optional<QString> deviceID;
};

std::stop_source SyncManager::startThread(std::function<void(std::stop_token)> job)
{
    const quint64 id = ++m_lastThreadID;
    QPointer<SyncManager> self(this);
    Worker &worker = m_threads.emplace_back(Worker { id, {} });
    worker.thread = std::jthread([self, id, job = std::move(job)](std::stop_token stop) mutable {
        job(stop);
        // What the job held (engines, mirrors, transports) goes here, before
        // the main thread hears that this thread is done.
        job = nullptr;
        postToMain([self, id] {
            if (self)
                self->joinEndedThread(id);
        });
    });
    return worker.thread.get_stop_source();
}

void SyncManager::joinEndedThread(quint64 id)
{
    const auto ended = std::find_if(m_threads.begin(), m_threads.end(), [id](const Worker &w) { return w.id == id; });
    if (ended == m_threads.end())
        return;
    // Its job is over: the join waits for the thread's return alone.
    m_threads.erase(ended);
    if (m_threads.empty())
        emit workEnded();
}

template<typename T>
void SyncManager::offMain(std::function<T()> work, std::function<void(const T &)> then)
{
    QPointer<SyncManager> self(this);
    startThread([self, work = std::move(work), then = std::move(then)](std::stop_token) {
        T result = work();
        postToMain([self, then, result] {
            if (self && self->acceptsResults())
                then(result);
        });
    });
}

SyncManager::SyncManager(SyncManagerServices services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    qRegisterMetaType<SyncDevice>();
    m_debounceTimer = makeTimer();
    m_busyTransitionTimer = makeTimer();
}

SyncManager::~SyncManager()
{
    stop();
    // Each thread ends at its stop or with its job. One that still waits for
    // the main thread (an applier's store work, a mirror's library read)
    // would wait for ever: an owner whose threads may do that lets them end
    // first (`stop`, then `workEnded`), as the program does at quit.
    m_threads.clear();
}

void SyncManager::stop()
{
    tearDown();
    m_closing = true;
    for (Worker &worker : m_threads)
        worker.thread.request_stop();
}

SyncManager &SyncManager::shared()
{
    static SyncManager *const instance = [] {
        auto &pending = pendingSharedServices();
        auto *manager = new SyncManager(pending ? std::move(*pending) : SyncManagerServices::standard());
        pending.reset();
        return manager;
    }();
    return *instance;
}

void SyncManager::installSharedServices(SyncManagerServices services)
{
    pendingSharedServices() = std::make_unique<SyncManagerServices>(std::move(services));
}

std::unique_ptr<SingleShotTimer> SyncManager::makeTimer() const
{
    return m_services.timers ? m_services.timers() : SingleShotTimer::make();
}

double SyncManager::secondsSince(const QDateTime &then) const
{
    return double(then.msecsTo(m_services.now())) / 1000.0;
}

bool SyncManager::isChangeMonitorRunning() const
{
    return m_changeMonitor && m_changeMonitor->isStarted();
}

QString SyncManager::currentProvider() const
{
    const QString stored = m_services.settings->value(providerKey()).toString();
    if (stored.isEmpty() || stored == QLatin1String("directory"))
        return QStringLiteral("off");
    return stored;
}

// ---- Lifecycle ----

void SyncManager::start(const QString &libraryURL, const ContainerPtr &container)
{
    m_libraryURL = libraryURL;
    m_modelContainer = container;
    m_closing = false;
    const std::shared_ptr<CycleRun> remembered = m_cycleTask;
    tearDown();
    const qint64 generation = m_activationGeneration;
    if (!remembered || remembered->finished) {
        activate(libraryURL, container, generation);
        return;
    }
    // Never a second cycle beside the cancelled one: activate once it ended.
    QPointer<SyncManager> self(this);
    remembered->onFinished.push_back([self, libraryURL, container, generation] {
        if (self && self->m_activationGeneration == generation)
            self->activate(libraryURL, container, generation);
    });
}

void SyncManager::activate(const QString &libraryURL, const ContainerPtr &container, qint64 generation)
{
    if (currentProvider() != QLatin1String("icloud"))
        return;
    connectFolder(libraryURL, container, generation);
}

void SyncManager::tearDown()
{
    stopWaitingForSpace();
    if (m_syncTimer)
        m_syncTimer->stop();
    m_syncTimer.reset();
    m_debounceTimer->stop();
    if (m_cycleTask)
        m_cycleTask->stop.request_stop();
    m_cycleTask.reset();
    m_foreground = ForegroundMode::none;
    if (m_changeMonitor)
        m_changeMonitor->stop();
    m_changeMonitor.reset();
    m_monitorTimer.reset();
    m_seedTimer.reset();
    if (m_engine)
        m_engine->setActivityHandler({});
    m_engine.reset();
    m_applier.reset();
    m_mirror.reset();
    m_activeTransport.reset();
    m_activeStateKey.reset();
    if (m_services.attachRecorder)
        m_services.attachRecorder(nullptr, {});
    assign(m_isEnabled, false, &SyncManager::isEnabledChanged);
    assign(m_activeProviderName, QString(), &SyncManager::activeProviderNameChanged);
    ++m_activationGeneration;
    assign(m_activityText, QString(), &SyncManager::activityTextChanged);
    assign(m_mirrorActivityText, QString(), &SyncManager::mirrorActivityTextChanged);
    setIsSyncing(false);
    assign(m_pendingOpsCount, 0, &SyncManager::pendingOpsCountChanged);
    assign(m_consecutiveFailedCycles, 0, &SyncManager::consecutiveFailedCyclesChanged);
    assign(m_isPreparingCloud, false, &SyncManager::isPreparingCloudChanged);
    assign(m_initialWaitRemaining, 0, &SyncManager::initialWaitRemainingChanged);
    assign(m_isSeeding, false, &SyncManager::isSeedingChanged);
    m_preparingSince.reset();
    assign(m_isCatchingUp, false, &SyncManager::isCatchingUpChanged);
    assign(m_catchUpRemaining, 0, &SyncManager::catchUpRemainingChanged);
    m_busyTransitionTimer->stop();
    assign(m_displayBusy, false, &SyncManager::displayBusyChanged);
    m_busyShownAt.reset();
}

// ---- Connecting and configuring ----

void SyncManager::connectFolder(const QString &libraryURL, const ContainerPtr &container, qint64 generation)
{
    const QString folder = m_services.settings->value(folderPathKey()).toString();
    const auto identity = m_services.deviceIdentity;
    QPointer<SyncManager> self(this);
    // The folder may be a network share and the identity may wait for the
    // secret service or an unlock prompt: neither on the main thread.
    QThreadPool::globalInstance()->start([self, folder, libraryURL, container, generation, identity] {
        Connection connection;
        if (auto root = SyncFolder::usableRoot(folder, libraryURL)) {
            connection.rootPath = *root;
            connection.deviceID = identity ? identity() : std::nullopt;
        } else {
            connection.folderProblem = root.error();
        }
        postToMain([self, connection, libraryURL, container, generation] {
            if (self)
                self->connected(connection, libraryURL, container, generation);
        });
    });
}

void SyncManager::connected(
    const Connection &connection, const QString &libraryURL, const ContainerPtr &container, qint64 generation)
{
    if (m_activationGeneration != generation)
        return;
    if (!connection.rootPath) {
        assign(m_lastError, connection.folderProblem, &SyncManager::lastErrorChanged);
        Log::warning(QStringLiteral("Sync: sync folder not usable — sync stays off: ") + connection.folderProblem);
        return;
    }
    configure(*connection.rootPath, connection.deviceID.value_or(QString()), QStringLiteral("Sync Folder"),
        QStringLiteral("icloud"), libraryURL, container);
}

void SyncManager::configure(const QString &rootPath, const QString &deviceID, const QString &providerName,
    const QString &stateKey, const QString &libraryURL, const ContainerPtr &container)
{
    if (deviceID.isEmpty()) {
        assign(m_lastError, pausedIdentityText(), &SyncManager::lastErrorChanged);
        Log::warning(QStringLiteral("Sync: device identity unavailable — pausing, will retry on foreground"));
        installForegroundRetry();
        return;
    }
    if (m_services.settings->boolValue(resetPendingKey(stateKey))) {
        assign(m_remoteEraseDetected, true, &SyncManager::remoteEraseDetectedChanged);
        return;
    }
    assign(m_remoteEraseDetected, false, &SyncManager::remoteEraseDetectedChanged);

    std::optional<SyncManagerApplier> applier
        = m_services.createApplier ? m_services.createApplier(libraryURL, container) : std::nullopt;
    if (!applier || !applier->applier) {
        const QString message = QCoreApplication::translate("SyncManager", "Sync cannot apply changes to this library.");
        assign(m_lastError, message, &SyncManager::lastErrorChanged);
        Log::error(QStringLiteral("Sync configuration failed: ") + message);
        return;
    }
    m_applier = applier;

    QString deviceName = m_services.hostName ? m_services.hostName() : QString();
    if (deviceName.isEmpty())
        deviceName = QStringLiteral("Linux");

    auto transport = std::make_shared<SharedFolderTransport>(rootPath, m_services.downloadTimeout,
        m_services.engineClock ? m_services.engineClock : SyncClock::system());
    const QString database = libraryURL + QStringLiteral("/Database");
    SyncEngineSetup setup{ deviceID, deviceName, QStringLiteral("linux"), transport, applier->applier,
        database + QStringLiteral("/sync-state-") + stateKey + QStringLiteral(".json"),
        stagingFolder(libraryURL), m_services.engineTuning, m_services.engineClock };
    auto created = m_services.createEngine(setup);
    if (!created) {
        assign(m_lastError, created.error(), &SyncManager::lastErrorChanged);
        Log::error(QStringLiteral("Sync configuration failed: ") + created.error());
        return;
    }

    m_engine = *created;
    m_metaReofferSettledFor = nullptr;
    m_activeTransport = transport;
    m_activeStateKey = stateKey;
    QPointer<SyncManager> self(this);
    if (m_services.attachRecorder) {
        m_services.attachRecorder(m_engine->recordingEngine(), [self](double seconds) {
            if (self)
                self->scheduleCycle(seconds);
        });
    }
    if (m_services.replayPendingMigrationRecords)
        m_services.replayPendingMigrationRecords();
    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    QThreadPool::globalInstance()->start([engine] { engine->prefetchEpochFile(); });

    const qint64 generation = ++m_activationGeneration;
    assign(m_isEnabled, true, &SyncManager::isEnabledChanged);
    assign(m_activeProviderName, providerName, &SyncManager::activeProviderNameChanged);
    assign(m_lastError, QString(), &SyncManager::lastErrorChanged);
    m_minFirstCycleDate = m_services.now().addMSecs(qint64(firstCycleDelay * 1000));
    m_lastGCAt = m_services.now();

    // Reports come on the pushing thread: only the throttle's lock there.
    auto throttle = std::make_shared<ActivityThrottle>([] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    });
    m_engine->setActivityHandler([self, throttle, generation](const SyncActivity &activity) {
        if (!throttle->shouldEmit(activity.kind == SyncActivity::Kind::idle))
            return;
        postToMain([self, generation, activity] {
            if (self && self->m_activationGeneration == generation)
                self->assign(self->m_activityText, activityLabel(activity), &SyncManager::activityTextChanged);
        });
    });
    if (m_services.seedOnConfigure) {
        m_seedTimer = makeTimer();
        m_seedTimer->start(toMillis(seedDelay), [this] { runSeedTask(false); });
    }

    scheduleCycle(firstCycleDelay);
    startSyncTimer();
    m_foreground = ForegroundMode::scheduleCycle;

    m_changeMonitor = std::make_unique<SharedFolderChangeMonitor>(rootPath, deviceID, [self] {
        postToMain([self] {
            if (self && self->m_engine)
                self->scheduleCycle(self->m_isPreparingCloud ? 15 : 2);
        });
    });
    m_monitorTimer = makeTimer();
    m_monitorTimer->start(toMillis(monitorDelay), [this] {
        if (m_changeMonitor)
            m_changeMonitor->start();
    });
    if (std::exchange(m_cycleWanted, false))
        syncNow();
}

void SyncManager::startSyncTimer()
{
    if (!m_syncTimer)
        m_syncTimer = makeTimer();
    m_syncTimer->start(toMillis(timerInterval), [this] {
        startSyncTimer();
        runCycle();
    });
}

void SyncManager::installForegroundRetry()
{
    m_foreground = ForegroundMode::retryStart;
}

void SyncManager::applicationBecameActive()
{
    switch (m_foreground) {
    case ForegroundMode::none:
        return;
    case ForegroundMode::scheduleCycle:
        scheduleCycle(1);
        return;
    case ForegroundMode::retryStart:
        if (m_libraryURL && m_modelContainer)
            start(*m_libraryURL, m_modelContainer);
        return;
    }
}

QString SyncManager::activityLabel(const SyncActivity &activity)
{
    switch (activity.kind) {
    case SyncActivity::Kind::pushing:
        return QCoreApplication::translate("SyncManager", "Uploading %1 of %2…")
            .arg(activity.done + 1)
            .arg(activity.total);
    case SyncActivity::Kind::applying:
        return QCoreApplication::translate("SyncManager", "Receiving %1 of %2…")
            .arg(activity.done + 1)
            .arg(activity.total);
    case SyncActivity::Kind::idle:
        return {};
    }
    return {};
}

// ---- Cycles ----

void SyncManager::scheduleCycle(double delaySeconds)
{
    const double floor = m_minFirstCycleDate ? -secondsSince(*m_minFirstCycleDate) : 0;
    const double effective = std::max(delaySeconds, floor);
    m_debounceTimer->stop();
    m_debounceTimer->start(toMillis(effective), [this] { runCycle(); });
}

void SyncManager::runCycle()
{
    if (!m_engine || m_isSyncing)
        return;
    setIsSyncing(true);
    const bool runGC = !m_lastGCAt || secondsSince(*m_lastGCAt) >= gcInterval;

    auto run = std::make_shared<CycleRun>();
    m_cycleTask = run;
    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    QPointer<SyncManager> self(this);
    run->stop = startThread([self, engine, run, runGC](std::stop_token stop) {
        const Expected<PullSummary, SyncEngineFailure> result = engine->sync(runGC, stop);
        const SyncState state = engine->stateSnapshot();
        const std::optional<double> initialWait = engine->initialEpochWaitRemaining();
        postToMain([self, engine, run, runGC, result, state, initialWait] {
            if (self && self->acceptsResults())
                self->cycleReturned(engine, run, runGC, result, state, initialWait);
            else
                run->finish();
        });
    });
}

void SyncManager::syncNow()
{
    // A press waits for nothing the program set for itself.
    m_minFirstCycleDate.reset();
    if (!m_engine) {
        // Sync is being switched on: served once it is configured.
        m_cycleWanted = currentProvider() == QLatin1String("icloud");
        return;
    }
    if (m_seedTimer && m_seedTimer->isActive()) {
        // The library has not been offered since sync was switched on: first
        // that, so the first push carries it.
        m_seedTimer->stop();
        m_cycleWanted = true;
        runSeedTask(false);
        return;
    }
    if (m_isSyncing || m_isSeeding) {
        m_cycleWanted = true;
        return;
    }
    m_cycleWanted = false;
    runCycle();
}

void SyncManager::serveWantedCycle()
{
    if (!m_cycleWanted || !m_engine || m_isSyncing || m_isSeeding)
        return;
    m_cycleWanted = false;
    runCycle();
}

void SyncManager::cycleReturned(const std::shared_ptr<SyncManagerEngine> &engine,
    const std::shared_ptr<CycleRun> &run, bool runGC, const Expected<PullSummary, SyncEngineFailure> &result,
    const SyncState &state, std::optional<double> initialWait)
{
    const qint64 outboxCount = state.outbox.size();
    const bool current = m_engine == engine;
    const auto done = [this, run] {
        if (m_cycleTask == run)
            m_cycleTask.reset();
        run->finish();
        emit cycleEnded();
        serveWantedCycle();
    };

    if (result) {
        const PullSummary summary = *result;
        if (summary.appliedCount >= 1 && current && m_services.reloadCollections) {
            QPointer<SyncManager> self(this);
            m_services.reloadCollections([self, engine, runGC, summary, outboxCount, done] {
                if (!self)
                    return;
                self->finishCycle(engine, runGC, summary, outboxCount);
                done();
            });
            return;
        }
        finishCycle(engine, runGC, summary, outboxCount);
        done();
        return;
    }

    if (current) {
        const SyncEngineFailure &failure = result.error();
        const auto transport = failure.transportError();
        if (failure.isJournalEpochChanged()) {
            handleRemoteErase();
            assign(m_pendingOpsCount, int(outboxCount), &SyncManager::pendingOpsCountChanged);
            setIsSyncing(false);
            kickMirror(false, false);
        } else if (failure.isCancelled()) {
            setIsSyncing(false);
        } else if (failure.isNoSpace()) {
            waitForSpace(failure);
            assign(m_pendingOpsCount, int(outboxCount), &SyncManager::pendingOpsCountChanged);
            setIsSyncing(false);
            kickMirror(false, false);
        } else if (transport && transport->kind() == TransportError::Kind::unavailable
            && !state.journalEpochID.has_value()) {
            // A new device whose sync tool has not brought the journal yet:
            // not a failure, but not for ever without a word either.
            assign(m_isPreparingCloud, true, &SyncManager::isPreparingCloudChanged);
            if (!m_preparingSince)
                m_preparingSince = m_services.now();
            else if (secondsSince(*m_preparingSince) >= preparingPatience)
                assign(m_lastError, failure.message(), &SyncManager::lastErrorChanged);
            assign(m_pendingOpsCount, int(outboxCount), &SyncManager::pendingOpsCountChanged);
            setIsSyncing(false);
            // The first device in an empty folder waits a while before it
            // makes the journal: the next cycle comes when the wait is over,
            // and a few seconds apart before that so the time left shows.
            assign(m_initialWaitRemaining, initialWait ? int(std::ceil(*initialWait)) : 0,
                &SyncManager::initialWaitRemainingChanged);
            if (initialWait)
                scheduleCycle(std::min(*initialWait + 0.5, initialWaitStep));
            kickMirror(false, false);
        } else {
            failCycle(failure.message());
            assign(m_pendingOpsCount, int(outboxCount), &SyncManager::pendingOpsCountChanged);
            setIsSyncing(false);
            kickMirror(false, false);
        }
    }
    done();
}

void SyncManager::failCycle(const QString &message)
{
    assign(m_lastError, message, &SyncManager::lastErrorChanged);
    assign(m_consecutiveFailedCycles, m_consecutiveFailedCycles + 1, &SyncManager::consecutiveFailedCyclesChanged);
    Log::warning(QStringLiteral("Sync failed: ") + message);
}

QStringList SyncManager::spaceWatchPaths() const
{
    // The engine stages what it pulls in the library's Database folder and
    // places items in its Archiv folder: room on either lets a pull go on.
    if (!m_libraryURL)
        return {};
    return { *m_libraryURL + QStringLiteral("/Database"), *m_libraryURL + QStringLiteral("/Archiv") };
}

void SyncManager::waitForSpace(const SyncEngineFailure &failure)
{
    m_spaceBaselines.clear();
    DiskSpace::Drive fullest;
    for (const QString &path : spaceWatchPaths()) {
        const DiskSpace::Drive drive = m_services.drive(path);
        // Measured from now: room freed later, not what is free already,
        // makes the next try worth it.
        m_spaceBaselines.insert(path, drive.freeBytes);
        if (fullest.name.isEmpty() || (drive.freeBytes >= 0 && drive.freeBytes < fullest.freeBytes))
            fullest = drive;
    }
    const QString name = fullest.name.isEmpty() ? m_libraryURL.value_or(QString()) : fullest.name;
    failCycle(tr("Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once "
                 "space is freed there.")
                  .arg(name));
    Log::warning(QStringLiteral("Sync pull stopped for lack of room on %1 (%2 bytes free): %3")
                     .arg(name)
                     .arg(fullest.freeBytes)
                     .arg(failure.message()));
    assign(m_noSpaceDrive, name, &SyncManager::noSpaceDriveChanged);
    m_spaceNeeded = failure.neededBytes();
    if (!m_spaceTimer)
        m_spaceTimer = makeTimer();
    m_spaceTimer->start(toMillis(spaceCheckInterval), [this] { checkSpace(); });
}

void SyncManager::checkSpace()
{
    if (!m_engine || m_noSpaceDrive.isEmpty())
        return;
    const qint64 wanted = std::max(spaceResumeBytes, m_spaceNeeded);
    bool roomMade = false;
    qint64 free = -1;
    for (auto it = m_spaceBaselines.begin(); it != m_spaceBaselines.end(); ++it) {
        const qint64 now = m_services.drive(it.key()).freeBytes;
        if (now < 0)
            continue;
        if (it.value() < 0 || now < it.value())
            it.value() = now; // filled further meanwhile: count from the lowest
        if (now - it.value() >= wanted) {
            roomMade = true;
            free = now;
        }
    }
    if (!roomMade) {
        m_spaceTimer->start(toMillis(spaceCheckInterval), [this] { checkSpace(); });
        return;
    }
    Log::info(QStringLiteral("Sync: %1 bytes free on %2 — pulling again").arg(free).arg(m_noSpaceDrive));
    // The pull that follows says again if room is still short; any other
    // outcome must not leave "waiting for space" on show.
    stopWaitingForSpace();
    // A cycle under way ends first; the kept request is served after it.
    if (m_isSyncing)
        m_cycleWanted = true;
    else
        runCycle();
}

void SyncManager::stopWaitingForSpace()
{
    if (m_spaceTimer)
        m_spaceTimer->stop();
    m_spaceBaselines.clear();
    m_spaceNeeded = 0;
    assign(m_noSpaceDrive, QString(), &SyncManager::noSpaceDriveChanged);
}

void SyncManager::finishCycle(const std::shared_ptr<SyncManagerEngine> &engine, bool runGC,
    const PullSummary &summary, qint64 outboxCount)
{
    if (m_engine != engine)
        return;
    stopWaitingForSpace();
    const QDateTime now = m_services.now();
    if (runGC)
        m_lastGCAt = now;
    assign(m_lastSyncAt, now, &SyncManager::lastSyncAtChanged);
    assign(m_lastError, QString(), &SyncManager::lastErrorChanged);
    assign(m_consecutiveFailedCycles, 0, &SyncManager::consecutiveFailedCyclesChanged);
    m_preparingSince.reset();

    QStringList problems;
    for (const SyncProblem &problem : summary.problems)
        problems << problem.opName + QStringLiteral(": ") + problem.message;
    assign(m_problems, problems, &SyncManager::problemsChanged);
    if (!problems.isEmpty())
        Log::warning(QStringLiteral("Sync finished with %1 problem(s): ").arg(problems.size())
            + problems.join(QStringLiteral(" | ")));

    if (summary.appliedCount > 0) {
        NotificationCenter::shared().post(QStringLiteral("SyncApplied"));
        NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    }
    if (!summary.newPeerDeviceIDs.isEmpty())
        seedNewPeers(summary.newPeerDeviceIDs);
    else if (summary.remainingPendingOps == 0)
        startMetaReofferIfNeeded();

    assign(m_pendingOpsCount, int(outboxCount), &SyncManager::pendingOpsCountChanged);
    setIsSyncing(false);
    assign(m_isPreparingCloud, false, &SyncManager::isPreparingCloudChanged);
    assign(m_initialWaitRemaining, 0, &SyncManager::initialWaitRemainingChanged);
    assign(m_isCatchingUp, summary.remainingPendingOps > 0, &SyncManager::isCatchingUpChanged);
    assign(m_catchUpRemaining, int(summary.remainingPendingOps), &SyncManager::catchUpRemainingChanged);

    if (summary.remainingPendingOps != 0 || summary.appliedCount <= 0) {
        if (summary.remainingPendingOps > 0)
            scheduleCycle(2);
    } else if (m_applier && m_modelContainer && m_applier->drainContentRequests) {
        // Only once a catch-up has finished: content still on its way in the
        // remaining operations is not asked for again.
        for (const QString &uuid : m_applier->drainContentRequests())
            m_services.recordContentRequest(uuid);
    }
    kickMirror(summary.appliedCount > 0, false);
}

// ---- Mirror control ----

std::shared_ptr<SyncMirrorMaintainer> SyncManager::mirrorMaintainer()
{
    if (m_mirror)
        return m_mirror;
    if (!m_activeTransport || !m_activeStateKey || !m_libraryURL || !m_modelContainer || !m_services.createMirror)
        return nullptr;
    m_mirror = m_services.createMirror(m_activeTransport, mirrorStateFile(*m_libraryURL, *m_activeStateKey),
                                       stagingFolder(*m_libraryURL), m_modelContainer);
    return m_mirror;
}

void SyncManager::mirrorProgress(qint64 generation, const QString &text)
{
    if (m_activationGeneration == generation)
        assign(m_mirrorActivityText, text.isEmpty() ? QString() : text, &SyncManager::mirrorActivityTextChanged);
}

void SyncManager::kickMirror(bool libraryChanged, bool force)
{
    if (!m_isEnabled)
        return;
    if (m_services.settings->value(QStringLiteral("syncMode")).toString() != QLatin1String("backup"))
        return;
    const std::shared_ptr<SyncMirrorMaintainer> mirror = mirrorMaintainer();
    if (!mirror)
        return;
    if (m_services.mirrorPause.depth && m_services.mirrorPause.depth() > 0)
        return;

    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    const qint64 generation = m_activationGeneration;
    const qint64 claims = m_writerClaims;
    QPointer<SyncManager> self(this);
    const SyncMirrorMaintainer::Progress progress = [self, generation](const QString &text) {
        postToMain([self, generation, text] {
            if (self)
                self->mirrorProgress(generation, text);
        });
    };
    offMain<MirrorPassOutcome>(
        [engine, mirror, libraryChanged, force, progress] {
            std::optional<HLCClockState> clock;
            if (engine)
                clock = engine->stateSnapshot().clock;
            return mirror->update(libraryChanged, clock, force, progress);
        },
        [this, generation, claims](const MirrorPassOutcome &outcome) {
            if (m_activationGeneration == generation) {
                switch (outcome.kind) {
                case MirrorPassOutcome::Kind::completed:
                    assign(m_lastMirrorAt, m_services.now(), &SyncManager::lastMirrorAtChanged);
                    assign(m_backupBlockedByDevice, QVariantMap(), &SyncManager::backupBlockedByDeviceChanged);
                    break;
                case MirrorPassOutcome::Kind::blocked: {
                    // A pass that began before this device claimed the
                    // backup speaks of the writer the claim replaced.
                    if (claims != m_writerClaims)
                        break;
                    QVariantMap device{ { QStringLiteral("deviceID"), outcome.blockingDeviceID } };
                    if (outcome.blockingDeviceName)
                        device.insert(QStringLiteral("name"), *outcome.blockingDeviceName);
                    assign(m_backupBlockedByDevice, device, &SyncManager::backupBlockedByDeviceChanged);
                    break;
                }
                case MirrorPassOutcome::Kind::skipped:
                    break;
                }
            }
            emit mirrorPassEnded();
        });
}

void SyncManager::restoreFromCloudBackup(std::function<void(std::optional<QString>)> done)
{
    const std::shared_ptr<SyncMirrorMaintainer> mirror = mirrorMaintainer();
    if (!mirror || m_isRestoring) {
        if (done)
            done(std::nullopt);
        return;
    }
    assign(m_isRestoring, true, &SyncManager::isRestoringChanged);
    const qint64 generation = m_activationGeneration;
    if (m_services.mirrorPause.raise)
        m_services.mirrorPause.raise();
    QPointer<SyncManager> self(this);
    const SyncMirrorMaintainer::Progress progress = [self, generation](const QString &text) {
        postToMain([self, generation, text] {
            if (self)
                self->mirrorProgress(generation, text);
        });
    };
    offMain<QString>([mirror, progress] { return mirror->restore(progress); },
        [this, done](const QString &result) {
            if (m_services.mirrorPause.lower)
                m_services.mirrorPause.lower();
            assign(m_isRestoring, false, &SyncManager::isRestoringChanged);
            if (done)
                done(result);
        });
}

void SyncManager::deleteCloudBackup(std::function<void(std::optional<QString> error)> done)
{
    const std::shared_ptr<SyncMirrorMaintainer> mirror = mirrorMaintainer();
    if (!mirror) {
        if (done)
            done(std::nullopt);
        return;
    }
    offMain<std::optional<QString>>(
        [mirror]() -> std::optional<QString> {
            if (auto deleted = mirror->deleteBackup(); !deleted)
                return deleted.error();
            return std::nullopt;
        },
        [this, done](const std::optional<QString> &error) {
            if (!error)
                assign(m_lastMirrorAt, QDateTime(), &SyncManager::lastMirrorAtChanged);
            if (done)
                done(error);
        });
}

void SyncManager::claimBackupWriter()
{
    const std::shared_ptr<SyncMirrorMaintainer> mirror = mirrorMaintainer();
    if (!mirror)
        return;
    ++m_writerClaims;
    offMain<bool>(
        [mirror] {
            mirror->claimWriter();
            return true;
        },
        [this](const bool &) {
            assign(m_backupBlockedByDevice, QVariantMap(), &SyncManager::backupBlockedByDeviceChanged);
            scheduleCycle(1);
        });
}

void SyncManager::requestFullMirrorPass()
{
    if (const std::shared_ptr<SyncMirrorMaintainer> mirror = mirrorMaintainer())
        mirror->requestFullPass();
}

void SyncManager::peekCloudBackupItemCount(std::function<void(std::optional<qint64>)> done)
{
    const std::shared_ptr<SyncMirrorMaintainer> mirror = mirrorMaintainer();
    if (!mirror) {
        done(std::nullopt);
        return;
    }
    offMain<std::optional<qint64>>(
        [mirror]() -> std::optional<qint64> {
            const QString local = mirror->stagingDirectory() + QStringLiteral("/manifest-peek.json");
            struct RemoveLocal {
                QString path;
                ~RemoveLocal() { QFile::remove(path); }
            } removeLocal{ local };
            QDir().mkpath(mirror->stagingDirectory());
            const auto remote = mirror->backupPath().appending(QStringLiteral("library.json"));
            const auto transport = mirror->transport();
            if (!remote || !transport || !transport->download(*remote, local))
                return std::nullopt;
            QFile file(local);
            // A manifest is a few hundred bytes; anything large is not one.
            if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
                return std::nullopt;
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                return std::nullopt;
            const QJsonValue count = document.object().value(QStringLiteral("itemCount"));
            if (!count.isDouble() || count.toDouble() < 0 || count.toDouble() != std::floor(count.toDouble()))
                return std::nullopt;
            return qint64(count.toDouble());
        },
        [done](const std::optional<qint64> &count) { done(count); });
}

// ---- Seed walk ----

void SyncManager::runSeedTask(bool force)
{
    seed(force, true, {}, {});
}

void SyncManager::seed(bool force, bool forceContent, QSet<QString> skipMetaSubjects,
    QSet<QString> skipContentSubjects, std::function<void(bool)> done)
{
    const auto answer = [this, done](bool ran) {
        emit seedEnded(ran);
        if (done)
            done(ran);
    };
    if (!m_isEnabled || !m_engine || !m_modelContainer) {
        answer(false);
        return;
    }
    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    SeedWalkInputs inputs;
    inputs.force = force;
    inputs.forceContent = forceContent;
    inputs.skipMetaSubjects = std::move(skipMetaSubjects);
    inputs.skipContentSubjects = std::move(skipContentSubjects);
    // The tree belongs to the main thread: the walk gets a copy.
    inputs.collections = m_services.library.collectionManager().collections();
    inputs.libraryRoot = m_services.library.fileStructure().libraryRootURL();
    if (!inputs.libraryRoot)
        inputs.libraryRoot = m_libraryURL;
    inputs.container = m_modelContainer;
    const LibraryServices services = m_services.library;
    Settings *settings = m_services.settings;
    assign(m_isSeeding, true, &SyncManager::isSeedingChanged);

    offMain<bool>(
        [engine, inputs = std::move(inputs), services, settings]() mutable {
            const SyncState state = engine->stateSnapshot();
            inputs.knownDeletions = state.deletedSubjects;
            inputs.lastSyncedMeta = state.lastSyncedMetaHash;
            inputs.lastSyncedContent = state.lastSyncedContentHash;
            for (const SyncState::OutboxEntry &entry : state.outbox) {
                inputs.queuedSubjects.insert(entry.op.subjectID);
                if (entry.op.payloadRef)
                    inputs.queuedPayloadSubjects.insert(entry.op.subjectID);
            }
            SeedWalkThreadMark mark;
            SeedWalk(std::move(inputs), services, *settings).perform();
            return true;
        },
        [this, engine, answer](const bool &) {
            if (!m_isEnabled || m_engine != engine) {
                answer(false);
                return;
            }
            assign(m_isSeeding, false, &SyncManager::isSeedingChanged);
            // A kept press pushes what the walk recorded once it reached the engine.
            if (m_cycleWanted) {
                QPointer<SyncManager> self(this);
                afterQueuedRecords([self, engine] {
                    if (self && self->m_engine == engine)
                        self->serveWantedCycle();
                });
            } else {
                scheduleCycle(1);
            }
            answer(true);
        });
}

void SyncManager::afterQueuedRecords(std::function<void()> then)
{
    QFuture<void> queued = m_services.library.syncRecorder().awaitQueuedRecords();
    queued.then(this, [then] { then(); });
}

void SyncManager::seedNewPeers(const QStringList &peers)
{
    QStringList fresh;
    for (const QString &peer : peers) {
        if (!m_seedingPeerIDs.contains(peer))
            fresh << peer;
    }
    if (fresh.isEmpty() || !m_engine)
        return;
    for (const QString &peer : std::as_const(fresh))
        m_seedingPeerIDs.insert(peer);

    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    using Covered = QPair<QSet<QString>, QSet<QString>>;
    offMain<Covered>([engine, fresh] { return engine->subjectsCoveredForPeers(fresh); },
        [this, engine, fresh](const Covered &covered) {
            const auto forget = [this, fresh] {
                for (const QString &peer : fresh)
                    m_seedingPeerIDs.remove(peer);
            };
            seed(true, true, covered.first, covered.second, [this, engine, fresh, forget](bool ran) {
                if (!ran) {
                    // The engine keeps them pending; a later cycle reports them again.
                    forget();
                    return;
                }
                afterQueuedRecords([this, engine, fresh, forget] {
                    offMain<bool>(
                        [engine, fresh] {
                            engine->clearPendingSeedPeers(fresh);
                            return true;
                        },
                        [this, forget](const bool &) {
                            forget();
                            scheduleCycle(1);
                        });
                });
            });
        });
}

// ---- Metadata re-offer ----

void SyncManager::startMetaReofferIfNeeded()
{
    if (!m_isEnabled || !m_engine)
        return;
    if (m_metaReofferInFlight || m_metaReofferSettledFor == m_engine.get())
        return;
    if (!m_seedingPeerIDs.isEmpty())
        return;
    m_metaReofferInFlight = true;

    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    struct Plan {
        bool settled = false; // nothing (more) to do
        QPair<QSet<QString>, QSet<QString>> covered;
    };
    offMain<Plan>(
        [engine] {
            Plan plan;
            const SyncState state = engine->stateSnapshot();
            if (state.metaReofferGeneration >= 1) {
                plan.settled = true;
                return plan;
            }
            if (state.lastSyncedMetaHash.isEmpty()) {
                engine->raiseMetaReofferGeneration(1);
                plan.settled = true;
                return plan;
            }
            QSet<QString> peers = state.knownPeerDeviceIDs;
            for (const SyncDevice &device : engine->listDevices())
                peers.insert(device.deviceID);
            peers.remove(state.deviceID);
            if (peers.isEmpty()) {
                engine->raiseMetaReofferGeneration(1);
                plan.settled = true;
                return plan;
            }
            QStringList sorted(peers.begin(), peers.end());
            sorted.sort();
            plan.covered = engine->subjectsCoveredForPeers(sorted);
            return plan;
        },
        [this, engine](const Plan &plan) {
            if (plan.settled) {
                finishMetaReoffer(engine, true);
                return;
            }
            seed(true, false, plan.covered.first, {}, [this, engine](bool ran) {
                if (!ran) {
                    finishMetaReoffer(engine, false);
                    return;
                }
                // The generation is raised only once every op of the walk is queued.
                afterQueuedRecords([this, engine] {
                    offMain<bool>(
                        [engine] {
                            engine->raiseMetaReofferGeneration(1);
                            return true;
                        },
                        [this, engine](const bool &) {
                            scheduleCycle(1);
                            finishMetaReoffer(engine, true);
                        });
                });
            });
        });
}

void SyncManager::finishMetaReoffer(const std::shared_ptr<SyncManagerEngine> &engine, bool settled)
{
    m_metaReofferInFlight = false;
    if (settled)
        m_metaReofferSettledFor = engine.get();
    emit metaReofferEnded(settled);
}


// ---- Erase, remote erase and reconnect ----

void SyncManager::eraseSyncData()
{
    if (!m_engine || m_isErasing)
        return;
    m_debounceTimer->stop();
    if (m_cycleTask && !m_cycleTask->finished) {
        // Cancelled, then awaited through its end: never a blocking wait.
        const std::shared_ptr<CycleRun> run = m_cycleTask;
        run->stop.request_stop();
        const std::shared_ptr<SyncManagerEngine> engine = m_engine;
        QPointer<SyncManager> self(this);
        run->onFinished.push_back([self, engine] {
            if (self && self->m_engine == engine)
                self->performErase();
        });
        return;
    }
    performErase();
}

void SyncManager::performErase()
{
    if (!m_engine || m_isErasing || m_isSyncing)
        return;
    assign(m_isErasing, true, &SyncManager::isErasingChanged);
    setIsSyncing(true);

    const std::shared_ptr<SyncMirrorMaintainer> mirror = mirrorMaintainer();
    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    struct Outcome {
        bool backupDeleted = false;
        std::optional<QString> failure;
    };
    offMain<Outcome>(
        [mirror, engine] {
            // The journal first, the backup last: a journal that cannot be
            // erased leaves the backup, the one copy that outlives this
            // library, where it was.
            Outcome outcome;
            if (auto erased = engine->eraseJournal(); !erased) {
                outcome.failure = erased.error().message();
                return outcome;
            }
            if (mirror) {
                if (auto deleted = mirror->deleteBackup(); !deleted) {
                    outcome.failure = deleted.error();
                    return outcome;
                }
                outcome.backupDeleted = true;
            }
            return outcome;
        },
        [this](const Outcome &outcome) {
            if (outcome.backupDeleted)
                assign(m_lastMirrorAt, QDateTime(), &SyncManager::lastMirrorAtChanged);
            eraseEnded(outcome.failure);
        });
}

void SyncManager::eraseEnded(const std::optional<QString> &failure)
{
    if (failure) {
        assign(m_lastError, *failure, &SyncManager::lastErrorChanged);
        Log::error(QStringLiteral("Erase sync data failed: ") + *failure);
    } else {
        const QDateTime now = m_services.now();
        m_lastGCAt = now;
        assign(m_lastSyncAt, now, &SyncManager::lastSyncAtChanged);
        assign(m_lastError, QString(), &SyncManager::lastErrorChanged);
        assign(m_problems, QStringList(), &SyncManager::problemsChanged);
        assign(m_pendingOpsCount, 0, &SyncManager::pendingOpsCountChanged);
        if (m_engine)
            refreshDevices();
        else
            assign(m_registeredDevices, QList<SyncDevice>(), &SyncManager::registeredDevicesChanged);
        runSeedTask(false);
    }
    setIsSyncing(false);
    assign(m_isErasing, false, &SyncManager::isErasingChanged);
}

void SyncManager::handleRemoteErase()
{
    if (m_activeStateKey) {
        m_services.settings->setValue(resetPendingKey(*m_activeStateKey), true);
        m_services.settings->sync();
    }
    tearDown();
    assign(m_remoteEraseDetected, true, &SyncManager::remoteEraseDetectedChanged);
    assign(m_lastError, QString(), &SyncManager::lastErrorChanged);
    assign(m_problems, QStringList(), &SyncManager::problemsChanged);
    assign(m_pendingOpsCount, 0, &SyncManager::pendingOpsCountChanged);
    Log::warning(QStringLiteral("Sync: cloud journal was erased by another device — sync paused until reconnect"));
}

void SyncManager::reconnect()
{
    m_services.settings->remove(resetPendingKey(QStringLiteral("icloud")));
    m_services.settings->remove(resetPendingKey(QStringLiteral("directory")));
    assign(m_remoteEraseDetected, false, &SyncManager::remoteEraseDetectedChanged);
    if (m_libraryURL && m_modelContainer)
        start(*m_libraryURL, m_modelContainer);
}

// ---- Devices ----

void SyncManager::refreshDevices()
{
    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    if (!engine)
        return;
    offMain<QList<SyncDevice>>([engine] { return engine->listDevices(); },
        [this, engine](const QList<SyncDevice> &devices) {
            if (m_engine == engine)
                assign(m_registeredDevices, devices, &SyncManager::registeredDevicesChanged);
        });
}

void SyncManager::removeDevice(const QString &deviceID)
{
    const std::shared_ptr<SyncManagerEngine> engine = m_engine;
    if (!engine)
        return;
    offMain<std::optional<QString>>(
        [engine, deviceID]() -> std::optional<QString> {
            if (auto removed = engine->removeDevice(deviceID); !removed)
                return removed.error().message();
            return std::nullopt;
        },
        [this, engine](const std::optional<QString> &failure) {
            if (m_engine != engine)
                return;
            if (failure) {
                assign(m_lastError, *failure, &SyncManager::lastErrorChanged);
            } else {
                // The removed device no longer holds journal files back.
                m_lastGCAt.reset();
                scheduleCycle(1);
            }
            refreshDevices();
        });
}

// ---- Busy indicator ----

void SyncManager::setIsSyncing(bool value)
{
    if (m_isSyncing == value)
        return;
    m_isSyncing = value;
    emit isSyncingChanged();
    updateBusyDisplay();
}

void SyncManager::updateBusyDisplay()
{
    m_busyTransitionTimer->stop();
    if (m_isSyncing) {
        if (m_displayBusy)
            return;
        m_busyTransitionTimer->start(toMillis(busyShowDelay), [this] {
            if (!m_isSyncing)
                return;
            assign(m_displayBusy, true, &SyncManager::displayBusyChanged);
            m_busyShownAt = m_services.now();
        });
        return;
    }
    if (!m_displayBusy)
        return;
    const double elapsed = m_busyShownAt ? secondsSince(*m_busyShownAt) : busyMinVisible;
    const double remaining = busyMinVisible - elapsed;
    if (remaining <= 0) {
        assign(m_displayBusy, false, &SyncManager::displayBusyChanged);
        return;
    }
    m_busyTransitionTimer->start(toMillis(remaining), [this] {
        if (!m_isSyncing)
            assign(m_displayBusy, false, &SyncManager::displayBusyChanged);
    });
}
