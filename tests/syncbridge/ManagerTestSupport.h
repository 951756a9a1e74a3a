// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/syncbridge/manager/SyncManager.h"

#include "platform/core/Settings.h"

#include "ManualClock.h"
#include "TestHelpers.h"

#include <QDir>
#include <QTimeZone>

#include <condition_variable>
#include <deque>
#include <mutex>

// An engine whose cycles give what the test queued and can be held
// running until the test lets them end.
class FakeEngine : public SyncManagerEngine {
public:
    using Result = Expected<PullSummary, SyncEngineFailure>;

    QString deviceID() const override { return QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001"); }
    Result sync(bool runGC, std::stop_token stop) override
    {
        // heldCycle() has let go of m_mutex by the time it returns, so the mutex, which is not
        // recursive, can be taken again here. Cancelled and failed cycles count as ended too.
        Result result = heldCycle(runGC, stop);
        std::lock_guard held(m_mutex);
        ++m_ended;
        return result;
    }
    Result heldCycle(bool runGC, std::stop_token stop)
    {
        // Must come before the lock below. If a stop was already requested, the callback runs
        // inside this constructor and takes m_mutex itself, which would deadlock were it held. On
        // return the lock goes first, so a callback still waiting for the mutex can finish before
        // the destructor waits for it.
        std::stop_callback wake(stop, [this] {
            // Without the lock, a stop arriving between the waiter's check of its condition and
            // its falling asleep would wake nobody.
            std::lock_guard lock(m_mutex);
            m_changed.notify_all();
        });
        std::unique_lock held(m_mutex);
        m_gcRuns.push_back(runGC);
        ++m_started;
        m_changed.notify_all();
        m_changed.wait(held, [&] { return !m_hold || stop.stop_requested(); });
        // A stop cancels only while the hold is on; after release() the cycle gives its result
        // even if a stop was requested. A cancelled cycle takes nothing from the queue: with one
        // result queued, hold() and a stop give cancelled, and that result goes to the next cycle
        // that gets through.
        if (stop.stop_requested() && m_hold)
            return unexpected(SyncEngineFailure::cancelled());
        // With nothing queued a cycle succeeds with an empty summary, so a test queues only the
        // results it cares about.
        if (m_results.empty())
            return PullSummary{};
        Result next = m_results.front();
        m_results.pop_front();
        return next;
    }
    SyncState stateSnapshot() const override
    {
        std::lock_guard held(m_mutex);
        return m_state;
    }
    std::optional<double> initialEpochWaitRemaining() const override
    {
        // The value stays as the test set it and does not run down when the clock is advanced.
        std::lock_guard held(m_mutex);
        return m_initialWait;
    }
    void setInitialWait(std::optional<double> seconds)
    {
        std::lock_guard held(m_mutex);
        m_initialWait = seconds;
    }
    void setActivityHandler(SyncEngine::ActivityHandler) override {}
    void prefetchEpochFile() override {}
    QList<SyncDevice> listDevices() override { return {}; }
    Expected<bool, SyncEngineFailure> removeDevice(const QString &) override { return true; }
    Expected<bool, SyncEngineFailure> eraseJournal() override
    {
        std::lock_guard held(m_mutex);
        if (m_failErase)
            return unexpected(SyncEngineFailure(TransportError::io(QStringLiteral("journal erase refused"))));
        // Refused erases are not counted.
        ++m_erased;
        return true;
    }
    void failErases(bool fail)
    {
        std::lock_guard held(m_mutex);
        m_failErase = fail;
    }
    QPair<QSet<QString>, QSet<QString>> subjectsCoveredForPeers(const QStringList &) override { return {}; }
    void clearPendingSeedPeers(const QStringList &) override {}
    void raiseMetaReofferGeneration(qint64 generation) override
    {
        std::lock_guard held(m_mutex);
        // The generation only rises: at 5, a call with 3 leaves it at 5.
        m_state.metaReofferGeneration = std::max(m_state.metaReofferGeneration, generation);
    }
    int erased() const
    {
        std::lock_guard held(m_mutex);
        return m_erased;
    }
    std::shared_ptr<SyncEngine> recordingEngine() const override { return {}; }

    void queue(Result result)
    {
        std::lock_guard held(m_mutex);
        m_results.push_back(std::move(result));
    }
    void hold()
    {
        std::lock_guard held(m_mutex);
        m_hold = true;
    }
    // Lets waiting cycles end and later ones pass without waiting. A hold() straight after it can
    // catch a cycle that has not woken yet, because the condition is checked again under the
    // mutex.
    void release()
    {
        std::lock_guard held(m_mutex);
        m_hold = false;
        m_changed.notify_all();
    }
    void setEpoch(std::optional<QString> epoch)
    {
        std::lock_guard held(m_mutex);
        m_state.journalEpochID = std::move(epoch);
    }
    void setOutboxSize(int size)
    {
        std::lock_guard held(m_mutex);
        // Replaces the outbox instead of adding to it, so 3 and then 2 leaves two blank entries,
        // and 0 empties it.
        m_state.outbox.clear();
        for (int i = 0; i < size; ++i)
            m_state.outbox.append(SyncState::OutboxEntry{});
    }
    int started() const
    {
        std::lock_guard held(m_mutex);
        return m_started;
    }
    // Cycles that returned.
    int ended() const
    {
        std::lock_guard held(m_mutex);
        return m_ended;
    }
    // One entry for each started cycle, in order of starting, including those later cancelled.
    std::vector<bool> gcRuns() const
    {
        std::lock_guard held(m_mutex);
        return m_gcRuns;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Result> m_results;
    bool m_hold = false;
    int m_started = 0;
    int m_ended = 0;
    int m_erased = 0;
    bool m_failErase = false;
    std::optional<double> m_initialWait;
    std::vector<bool> m_gcRuns;
    SyncState m_state{ QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001") };
};

// Reports each operation as applied without storing anything, and none as up to date beforehand.
class NullApplier : public SyncApplier {
public:
    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &, const std::optional<QString> &) override
    {
        return SyncApplyResult::applied;
    }
    bool isUpToDate(const SyncOp &) override { return false; }
    Expected<bool, QString> flush() override { return true; }
};

// A library folder, a sync folder with its root, settings that switch sync
// on, a manual clock for every timer and date, and fake engines.
struct ManagerHarness {
    // Stays first: members are initialised in the order declared, and the paths below are built
    // from it. It is also destroyed last, after the settings whose file lies in it.
    TempFolder temp;
    QString library = temp.filePath(QStringLiteral("Library"));
    QString syncFolder = temp.filePath(QStringLiteral("Shared"));
    Settings settings{ temp.filePath(QStringLiteral("settings.ini")) };
    ManualClock clock;
    // 2027-01-15 08:00:00 UTC, a fixed start that keeps dates independent of the machine's clock.
    QDateTime base = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    std::optional<QString> identity = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001");
    std::vector<std::shared_ptr<FakeEngine>> engines;
    QStringList contentRequests;
    QStringList pendingContent;

    ManagerHarness()
    {
        QDir().mkpath(library + QStringLiteral("/Database"));
        QDir().mkpath(syncFolder + QStringLiteral("/pellorin-sync"));
        settings.setValue(SyncManager::providerKey(), QStringLiteral("icloud"));
        settings.setValue(SyncManager::folderPathKey(), syncFolder);
    }

    QDateTime now() const { return base.addMSecs(clock.now().count()); }

    // The services point back into this harness, so it must outlive whatever uses them and must
    // not be moved or copied meanwhile.
    SyncManagerServices services()
    {
        SyncManagerServices s;
        s.settings = &settings;
        s.timers = clock.factory();
        s.now = [this] { return now(); };
        // Read at each call, so a test can change or clear the identity after handing out the
        // services.
        s.deviceIdentity = [this] { return identity; };
        s.hostName = [] { return QStringLiteral("test-host"); };
        s.createEngine = [this](const SyncEngineSetup &) -> Expected<std::shared_ptr<SyncManagerEngine>, QString> {
            // Each call makes a fresh engine. The harness shares ownership, so a test can still
            // inspect an earlier one after its user has dropped it.
            engines.push_back(std::make_shared<FakeEngine>());
            return std::shared_ptr<SyncManagerEngine>(engines.back());
        };
        s.createApplier = [this](const QString &, const std::shared_ptr<ModelContainer> &) {
            return std::optional<SyncManagerApplier>(SyncManagerApplier{ std::make_shared<NullApplier>(), [this] {
                                                                            // Copied and then cleared, so each pending entry is
                                                                            // handed over once.
                                                                            const QStringList drained = pendingContent;
                                                                            pendingContent.clear();
                                                                            return drained;
                                                                        } });
        };
        s.recordContentRequest = [this](const QString &uuid) { contentRequests << uuid; };
        // These tests count cycles; the library offer has tests of its own.
        s.seedOnConfigure = false;
        return s;
    }

    // Gives the newest engine, or null until createEngine has been called.
    std::shared_ptr<FakeEngine> engine() const { return engines.empty() ? nullptr : engines.back(); }
};

inline void advanceSeconds(ManualClock &clock, double seconds)
{
    // Fractions of a millisecond are cut off: 1.5 advances 1500 ms, 0.0004 advances nothing.
    clock.advance(std::chrono::milliseconds(qint64(seconds * 1000)));
}
