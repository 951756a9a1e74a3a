// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ManagerTestSupport.h"

#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/model/DatabaseManager.h"

#include "platform/core/NotificationCenter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Result = FakeEngine::Result;

// Drives SyncManager through configuration, cycles, failures, erasing and shutdown, and checks
// when a cycle starts and what state it leaves. Time comes from h.clock, which the tests move by
// hand, while cycles and configuration run on real worker threads; so a test moves the clock and
// then waits for the result. A result for FakeEngine is queued before the step that starts its
// cycle, and with nothing queued the cycle succeeds. hold() keeps a cycle running until release()
// or until the manager stops it. The engine is made during configuration, so h.engine() is used
// after configure().
std::shared_ptr<ModelContainer> DatabaseManagerContainer(const QString &library)
{
    DatabaseManager databases;
    auto container = databases.createModelContainer(QUrl::fromLocalFile(library));
    return container ? *container : nullptr;
}

// A remaining count above 0 stands for a backlog: the manager then counts as catching up and runs
// the next batch soon after.
PullSummary applied(qint64 count, qint64 remaining = 0)
{
    PullSummary summary;
    summary.appliedCount = count;
    summary.remainingPendingOps = remaining;
    return summary;
}

class ManagerCycles : public ::testing::Test {
protected:
    // Declared before manager so that it is destroyed after it: the manager's services come from
    // the harness.
    ManagerHarness h;
    std::unique_ptr<SyncManager> manager;
    std::shared_ptr<ModelContainer> container;

    void SetUp() override
    {
        manager = std::make_unique<SyncManager>(h.services());
        container = DatabaseManagerContainer(h.library);
        ASSERT_TRUE(container);
    }

    // Starts sync and waits until it is configured (the folder check and
    // the identity come back from a worker).
    void configure()
    {
        manager->start(h.library, container);
        ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
    }

    // Lets the running cycle's result reach the main thread.
    void awaitCycleEnd()
    {
        ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing(); }));
    }

    void runFirstCycle()
    {
        // Belongs right after configure(), since the delay counts from there and the cycle must be
        // running when the step returns.
        advanceSeconds(h.clock, SyncManager::firstCycleDelay);
        ASSERT_TRUE(manager->isSyncing());
        awaitCycleEnd();
    }
};

} // namespace

// Steps add up from configuration: the change monitor starts at 10 s, the first cycle at 12 s, and
// the timer's cycles at 30 s and 60 s. Stopping 0.1 s short of a mark shows that nothing starts
// early.
TEST_F(ManagerCycles, ConfigurationStartsItsTimersInOrder)
{
    configure();
    EXPECT_EQ(manager->activeProviderName(), QStringLiteral("Sync Folder"));
    advanceSeconds(h.clock, 9.9);
    EXPECT_FALSE(manager->isChangeMonitorRunning());
    advanceSeconds(h.clock, 0.1);
    EXPECT_TRUE(manager->isChangeMonitorRunning());
    advanceSeconds(h.clock, 1.9);
    EXPECT_FALSE(manager->isSyncing());
    advanceSeconds(h.clock, 0.1);
    EXPECT_TRUE(manager->isSyncing()) << "the first cycle 12 s after configuration";
    awaitCycleEnd();
    // The 30 s timer counts from configuration.
    advanceSeconds(h.clock, 17.9);
    // 10 + 2 + 17.9 gives 29.9 s. Were the timer counted from the first cycle, the second would
    // come at about 42 s.
    EXPECT_EQ(h.engine()->started(), 1);
    advanceSeconds(h.clock, 0.1);
    EXPECT_TRUE(manager->isSyncing());
    awaitCycleEnd();
    advanceSeconds(h.clock, 30);
    awaitCycleEnd();
    EXPECT_EQ(h.engine()->started(), 3);
}

TEST_F(ManagerCycles, RequestsMergeIntoTheLastAndWaitForTheFirstCycleFloor)
{
    configure();
    // 1 s asked 5 s after configuration still waits for the 12 s floor.
    advanceSeconds(h.clock, 5);
    manager->scheduleCycle(1);
    advanceSeconds(h.clock, 6.9);
    EXPECT_FALSE(manager->isSyncing());
    advanceSeconds(h.clock, 0.1);
    EXPECT_TRUE(manager->isSyncing());
    awaitCycleEnd();

    // 3 s, 1 s and 2 s in quick succession: one cycle, 2 s after the last.
    manager->scheduleCycle(3);
    advanceSeconds(h.clock, 0.5);
    manager->scheduleCycle(1);
    advanceSeconds(h.clock, 0.5);
    manager->scheduleCycle(2);
    // This brings the clock to 2.9 s after the first request. The second one, made at 0.5 s for 1
    // s later, would have fired at 1.5 s had the third not replaced it.
    advanceSeconds(h.clock, 1.9);
    EXPECT_FALSE(manager->isSyncing());
    EXPECT_EQ(h.engine()->started(), 1);
    advanceSeconds(h.clock, 0.1);
    EXPECT_TRUE(manager->isSyncing());
    awaitCycleEnd();
    // Looks for a leftover request. The clock ends at 20 s, still short of the 30 s tick that
    // would start a cycle of its own.
    advanceSeconds(h.clock, 5);
    EXPECT_EQ(h.engine()->started(), 2);
}

TEST_F(ManagerCycles, ATickDuringACycleStartsNoSecondOne)
{
    configure();
    h.engine()->hold();
    advanceSeconds(h.clock, SyncManager::firstCycleDelay);
    ASSERT_TRUE(waitUntil([&] { return h.engine()->started() == 1; }));
    advanceSeconds(h.clock, 30); // the timer fires while the cycle runs
    manager->runCycle();
    EXPECT_EQ(h.engine()->started(), 1);
    h.engine()->release();
    awaitCycleEnd();
    // Neither the tick nor the direct call is remembered: no cycle follows the held one, unlike
    // after syncNow().
    EXPECT_EQ(h.engine()->started(), 1);
}

TEST_F(ManagerCycles, GarbageIsCollectedEvery900SecondsAndRetriedAfterAFailure)
{
    configure();
    runFirstCycle();
    // Timer ticks at 30, 60, ... s after configuration; the first one at
    // least 900 s after configuration collects.
    for (int tick = 1; tick * 30 < 900; ++tick) {
        // One clock step passes one tick. The first cycle left the clock at 12 s, so 29 steps
        // bring it to 882 s, past the tick at 870 s, and the next step to 912 s passes the one at
        // 900 s.
        advanceSeconds(h.clock, 30);
        awaitCycleEnd();
    }
    const std::vector<bool> runs = h.engine()->gcRuns();
    EXPECT_EQ(std::count(runs.begin(), runs.end(), true), 0);

    // One error makes the collecting cycle fail, which must leave the collection due; otherwise
    // the next tick would not try it.
    h.engine()->queue(unexpected(SyncEngineFailure(TransportError::io(QStringLiteral("disk full")))));
    advanceSeconds(h.clock, 30); // 900 s
    awaitCycleEnd();
    EXPECT_TRUE(h.engine()->gcRuns().back());
    EXPECT_EQ(manager->consecutiveFailedCycles(), 1);
    EXPECT_EQ(manager->lastError(), QStringLiteral("io(\"disk full\")"));

    advanceSeconds(h.clock, 30); // the failed collection is tried again
    awaitCycleEnd();
    EXPECT_TRUE(h.engine()->gcRuns().back());
    EXPECT_EQ(manager->consecutiveFailedCycles(), 0);
    EXPECT_TRUE(manager->lastError().isNull());
    EXPECT_EQ(manager->lastGCAt(), h.now());

    advanceSeconds(h.clock, 30);
    awaitCycleEnd();
    // The 900 s now count from the collection that succeeded, so the very next tick does without
    // one.
    EXPECT_FALSE(h.engine()->gcRuns().back());
}

TEST_F(ManagerCycles, AnUnreachableJournalBeforeTheFirstEpochIsPreparingNotFailing)
{
    configure();
    const auto unavailable = [] {
        return Result(unexpected(SyncEngineFailure(TransportError::unavailable(QStringLiteral("syncv1")))));
    };
    h.engine()->queue(unavailable());
    runFirstCycle();
    EXPECT_TRUE(manager->isPreparingCloud());
    EXPECT_EQ(manager->consecutiveFailedCycles(), 0);
    EXPECT_TRUE(manager->lastError().isNull());

    // Still preparing after ten minutes: the reason shows, yet no cycle failed.
    for (int i = 0; i < 20; ++i)
        h.engine()->queue(unavailable());
    // Twenty queued answers for twenty ticks of 30 s make 600 s. Queueing one too few would let a
    // cycle succeed and end the preparing state early.
    for (int tick = 0; tick < 20; ++tick) {
        advanceSeconds(h.clock, 30);
        awaitCycleEnd();
    }
    EXPECT_EQ(manager->lastError(), QStringLiteral("unavailable(\"syncv1\")"));
    EXPECT_EQ(manager->consecutiveFailedCycles(), 0);
    EXPECT_TRUE(manager->isPreparingCloud());

    // The queue is empty now, so this cycle succeeds and clears both the state and the reason
    // shown.
    advanceSeconds(h.clock, 30);
    awaitCycleEnd();
    EXPECT_FALSE(manager->isPreparingCloud());
    EXPECT_TRUE(manager->lastError().isNull());

    // Once the device has an epoch, the same answer is a failed cycle.
    h.engine()->setEpoch(QStringLiteral("epoch-1"));
    // With an epoch the very same error counts at once as a failed cycle, without the ten minutes'
    // patience.
    h.engine()->queue(unavailable());
    advanceSeconds(h.clock, 30);
    awaitCycleEnd();
    EXPECT_EQ(manager->consecutiveFailedCycles(), 1);
    EXPECT_FALSE(manager->isPreparingCloud());
}

// The first device in an empty folder waits before it makes the journal:
// the time left shows, and cycles come on their own until it is over.
TEST_F(ManagerCycles, TheFirstDevicesWaitShowsItsTimeAndEndsWithoutAPress)
{
    configure();
    const auto waiting = [] {
        return Result(unexpected(SyncEngineFailure(TransportError::unavailable(QStringLiteral("journal looks empty")))));
    };
    h.engine()->setInitialWait(60);
    h.engine()->queue(waiting());
    runFirstCycle();
    EXPECT_TRUE(manager->isPreparingCloud());
    EXPECT_EQ(manager->initialWaitRemaining(), 60);

    h.engine()->setInitialWait(7.2);
    h.engine()->queue(waiting());
    advanceSeconds(h.clock, SyncManager::initialWaitStep);
    ASSERT_TRUE(manager->isSyncing()) << "the next cycle comes a few seconds later, not on the 30 s timer";
    awaitCycleEnd();
    // 7.2 s is shown as 8: rounding up keeps the display from reading 0 while some wait is left.
    EXPECT_EQ(manager->initialWaitRemaining(), 8);

    h.engine()->setInitialWait(std::nullopt);
    advanceSeconds(h.clock, SyncManager::initialWaitStep);
    awaitCycleEnd();
    EXPECT_FALSE(manager->isPreparingCloud());
    EXPECT_EQ(manager->initialWaitRemaining(), 0);
}

// "Sync Now" is never lost: pressed while sync is being switched on, or
// while a cycle runs, it is served as soon as that ends.
TEST_F(ManagerCycles, APressIsKeptUntilItCanBeServed)
{
    // Sync is not even started, so the press can just be remembered. The clock is not moved in
    // this test, so the cycle that follows can come from the press alone.
    manager->syncNow();
    manager->start(h.library, container);
    ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
    ASSERT_TRUE(waitUntil([&] { return h.engine()->started() == 1; })) << "served once configured, without the 12 s wait";
    awaitCycleEnd();

    h.engine()->hold();
    manager->syncNow();
    ASSERT_TRUE(waitUntil([&] { return h.engine()->started() == 2; }));
    // Two presses while one cycle is held amount to one wish: cycle 3 serves both and no cycle 4
    // comes.
    manager->syncNow();
    manager->syncNow();
    h.engine()->release();
    ASSERT_TRUE(waitUntil([&] { return h.engine()->started() == 3; })) << "the press during the cycle runs after it";
    awaitCycleEnd();
    QSignalSpy further(manager.get(), &SyncManager::cycleEnded);
    EXPECT_FALSE(further.wait(200));
    EXPECT_EQ(h.engine()->started(), 3) << "presses during one cycle make one more";
}

TEST_F(ManagerCycles, AChangedEpochPausesSyncUntilReconnectAcrossRestarts)
{
    configure();
    h.engine()->queue(unexpected(SyncEngineFailure(SyncEngineError::journalEpochChanged())));
    testing::internal::CaptureStdout();
    runFirstCycle();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("⚠️ Sync: cloud journal was erased by another device — sync paused until reconnect"),
        std::string::npos);
    EXPECT_TRUE(manager->remoteEraseDetected());
    EXPECT_FALSE(manager->isEnabled());
    EXPECT_EQ(manager->consecutiveFailedCycles(), 0);
    // This stored mark carries the pause over a restart; the manager's own remoteEraseDetected
    // state is gone with the manager.
    EXPECT_TRUE(h.settings.boolValue(SyncManager::resetPendingKey(QStringLiteral("icloud"))));

    // A new run of the program: configuration refuses until reconnect.
    manager = std::make_unique<SyncManager>(h.services());
    manager->start(h.library, container);
    ASSERT_TRUE(waitUntil([&] { return manager->remoteEraseDetected(); }));
    EXPECT_FALSE(manager->isEnabled());
    // Still the engine of the first run: the stored mark stops configuration before a second one
    // is made.
    EXPECT_EQ(h.engines.size(), 1u);

    // Sets a mark for the other provider as well, to show that reconnect removes both and not just
    // the one stored by the pause.
    h.settings.setValue(SyncManager::resetPendingKey(QStringLiteral("directory")), true);
    manager->reconnect();
    EXPECT_FALSE(manager->remoteEraseDetected());
    ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
    EXPECT_FALSE(h.settings.hasStoredValue(SyncManager::resetPendingKey(QStringLiteral("icloud"))));
    EXPECT_FALSE(h.settings.hasStoredValue(SyncManager::resetPendingKey(QStringLiteral("directory"))));
    EXPECT_EQ(h.engines.size(), 2u);
}

TEST_F(ManagerCycles, FinishedCyclesPublishTheirOutcome)
{
    configure();
    QStringList posted;
    QObject context;
    for (const char *name : { "SyncApplied", "RefreshArchivFolders" }) {
        const QString n = QString::fromLatin1(name);
        NotificationCenter::shared().observe(n, &context, [&posted, n](const QVariantMap &) { posted << n; });
    }

    // A batch of a backlog: catching up, the next batch 2 s later, no
    // content asked for yet.
    PullSummary batch = applied(1500, 400);
    // The problems come with a cycle that still counts as synced; they are logged in one line and
    // kept as "name: text" until a later cycle has none.
    batch.problems = { { QStringLiteral("op-1.json"), QStringLiteral("bad record") },
        { QStringLiteral("op-2.json"), QStringLiteral("missing payload") } };
    h.engine()->queue(batch);
    h.engine()->setOutboxSize(3);
    // item-a waits through the backlog: it is asked for after the second batch, once the remaining
    // count is 0.
    h.pendingContent = { QStringLiteral("item-a") };
    testing::internal::CaptureStdout();
    runFirstCycle();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("⚠️ Sync finished with 2 problem(s): op-1.json: bad record | op-2.json: missing payload"),
        std::string::npos)
        << log;
    EXPECT_EQ(manager->problems(),
        QStringList({ QStringLiteral("op-1.json: bad record"), QStringLiteral("op-2.json: missing payload") }));
    EXPECT_TRUE(manager->isCatchingUp());
    EXPECT_EQ(manager->catchUpRemaining(), 400);
    EXPECT_EQ(manager->pendingOpsCount(), 3);
    EXPECT_EQ(manager->lastSyncAt(), h.now());
    EXPECT_EQ(posted, QStringList({ QStringLiteral("SyncApplied"), QStringLiteral("RefreshArchivFolders") }));
    EXPECT_TRUE(h.contentRequests.isEmpty());

    h.engine()->queue(applied(400, 0));
    advanceSeconds(h.clock, 1.9);
    EXPECT_FALSE(manager->isSyncing());
    advanceSeconds(h.clock, 0.1);
    EXPECT_TRUE(manager->isSyncing());
    awaitCycleEnd();
    EXPECT_FALSE(manager->isCatchingUp());
    EXPECT_EQ(manager->catchUpRemaining(), 0);
    EXPECT_TRUE(manager->problems().isEmpty());
    EXPECT_EQ(h.contentRequests, QStringList({ QStringLiteral("item-a") }));
    EXPECT_EQ(posted.size(), 4);

    // Nothing applied: no notification, nothing asked for.
    h.pendingContent = { QStringLiteral("item-b") };
    advanceSeconds(h.clock, 30);
    awaitCycleEnd();
    EXPECT_EQ(posted.size(), 4);
    EXPECT_TRUE(h.contentRequests.size() == 1);
}

// Added up, the steps reach 18.45 s after configuration, so the 30 s tick does not start a cycle
// in between. The indicator appears 0.3 s into a cycle at the latest, and outlasts the cycle's
// end.
TEST_F(ManagerCycles, TheBusyIndicatorHidesShortCyclesAndStaysUpLongEnough)
{
    configure();
    h.engine()->hold();
    advanceSeconds(h.clock, SyncManager::firstCycleDelay);
    advanceSeconds(h.clock, 0.2);
    h.engine()->release();
    awaitCycleEnd();
    EXPECT_FALSE(manager->displayBusy());
    advanceSeconds(h.clock, 2);
    EXPECT_FALSE(manager->displayBusy()) << "a 0.2 s cycle never shows it";

    h.engine()->hold();
    manager->runCycle();
    advanceSeconds(h.clock, 0.3);
    EXPECT_TRUE(manager->displayBusy());
    advanceSeconds(h.clock, 0.4);
    h.engine()->release();
    awaitCycleEnd();
    EXPECT_TRUE(manager->displayBusy());
    advanceSeconds(h.clock, 1.05);
    EXPECT_TRUE(manager->displayBusy());
    // A new cycle within that time keeps it up without a flicker.
    QSignalSpy flips(manager.get(), &SyncManager::displayBusyChanged);
    h.engine()->hold();
    manager->runCycle();
    // The clock is now 2.05 s past the end of the earlier cycle, longer than the 1.5 s after which
    // the indicator is gone below. The earlier cycle's hiding must therefore have been called off.
    advanceSeconds(h.clock, 1);
    EXPECT_TRUE(manager->displayBusy());
    EXPECT_EQ(flips.count(), 0);
    h.engine()->release();
    awaitCycleEnd();
    advanceSeconds(h.clock, 1.5);
    EXPECT_FALSE(manager->displayBusy());
}

TEST_F(ManagerCycles, TwoQuickStartsConfigureOnceForTheLater)
{
    const qint64 before = manager->activationGeneration();
    manager->start(h.library, container);
    // The second start overtakes the first before its worker's answer is taken in. That late
    // answer must be dropped, or two engines would be made.
    manager->start(h.library, container);
    ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
    // Let any late worker answer arrive.
    QSignalSpy enabled(manager.get(), &SyncManager::isEnabledChanged);
    EXPECT_FALSE(enabled.wait(200));
    EXPECT_EQ(h.engines.size(), 1u);
    EXPECT_EQ(manager->activationGeneration(), before + 3) << "two tear-downs and one configuration";
}

TEST_F(ManagerCycles, AStartDuringACycleWaitsForItsEnd)
{
    configure();
    h.engine()->hold();
    advanceSeconds(h.clock, SyncManager::firstCycleDelay);
    ASSERT_TRUE(waitUntil([&] { return h.engine()->started() == 1; }));
    // Holding the old engine keeps its address from being reused, so the comparison at the end can
    // tell two engines apart.
    const std::shared_ptr<FakeEngine> first = h.engine();
    manager->start(h.library, container); // cancels the cycle
    // The held cycle is not released by the test: start() has to make it end. The status drops at
    // once, while the new configuration waits until the old cycle is out.
    EXPECT_FALSE(manager->isSyncing());
    EXPECT_FALSE(manager->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
    EXPECT_EQ(h.engines.size(), 2u);
    EXPECT_NE(manager->engine(), first);
}

TEST_F(ManagerCycles, SyncOffStartsNothingAndKeepsTheLastOutcome)
{
    configure();
    h.engine()->queue(unexpected(SyncEngineFailure(TransportError::io(QStringLiteral("x")))));
    runFirstCycle();
    // An error to look for afterwards: turning sync off must not wipe it.
    const QString error = manager->lastError();
    ASSERT_FALSE(error.isEmpty());
    for (const QString &provider : { QStringLiteral("off"), QStringLiteral("directory") }) {
        h.settings.setValue(SyncManager::providerKey(), provider);
        manager->start(h.library, container);
        QSignalSpy enabled(manager.get(), &SyncManager::isEnabledChanged);
        EXPECT_FALSE(enabled.wait(100));
        EXPECT_FALSE(manager->isEnabled());
        EXPECT_EQ(manager->lastError(), error);
    }
    EXPECT_EQ(h.engines.size(), 1u);
}

TEST_F(ManagerCycles, ALockedIdentityPausesUntilTheApplicationIsActiveAgain)
{
    h.identity.reset();
    testing::internal::CaptureStdout();
    manager->start(h.library, container);
    ASSERT_TRUE(waitUntil([&] { return !manager->lastError().isEmpty(); }));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("⚠️ Sync: device identity unavailable — pausing, will retry on foreground"), std::string::npos);
    EXPECT_TRUE(manager->lastError().startsWith(QStringLiteral("Sync is paused")));
    EXPECT_FALSE(manager->isEnabled());

    // Setting the identity alone changes nothing; the retry comes with applicationBecameActive(),
    // which asks for it anew, and the error clears once sync is configured.
    h.identity = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001");
    manager->applicationBecameActive();
    ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
    EXPECT_TRUE(manager->lastError().isNull());
}

TEST_F(ManagerCycles, AnEngineThatCannotBeCreatedLeavesSyncOff)
{
    // The real engine, whose staging folder cannot be made where a file is.
    SyncManagerServices services = h.services();
    // One service is real, the rest stay the harness's, so the failure comes from the engine's own
    // setup on disk.
    services.createEngine = SyncManagerServices::standard().createEngine;
    manager = std::make_unique<SyncManager>(std::move(services));
    // The folder has to go first, because a file cannot be written under the name of an existing
    // folder.
    QDir(h.library + QStringLiteral("/Database")).removeRecursively();
    writeTestFile(h.library + QStringLiteral("/Database"), "not a folder");
    testing::internal::CaptureStdout();
    manager->start(h.library, container);
    ASSERT_TRUE(waitUntil([&] { return !manager->lastError().isEmpty(); }));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("❌ Sync configuration failed: "), std::string::npos) << log;
    EXPECT_FALSE(manager->isEnabled());
}

TEST_F(ManagerCycles, AnEraseWaitsForTheRunningCycleAndResetsTheStatus)
{
    configure();
    h.engine()->queue(unexpected(SyncEngineFailure(TransportError::io(QStringLiteral("x")))));
    runFirstCycle();
    ASSERT_FALSE(manager->lastError().isEmpty());

    h.engine()->hold();
    h.engine()->setOutboxSize(2);
    manager->runCycle();
    ASSERT_TRUE(waitUntil([&] { return h.engine()->started() == 2; }));
    // Moves the time away from that of the failed cycle, so the checks on lastSyncAt and lastGCAt
    // hold only if the erase sets them.
    advanceSeconds(h.clock, 5);
    manager->eraseSyncData();
    // The cycle is stopped and its end awaited before anything is erased.
    ASSERT_TRUE(waitUntil([&] { return h.engine()->erased() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !manager->isErasing(); }));
    EXPECT_FALSE(manager->isSyncing());
    EXPECT_TRUE(manager->lastError().isNull());
    EXPECT_EQ(manager->lastSyncAt(), h.now());
    EXPECT_EQ(manager->lastGCAt(), h.now());
    EXPECT_EQ(manager->pendingOpsCount(), 0);
    EXPECT_TRUE(manager->isEnabled());

    // A second erase while one runs does nothing.
    h.engine()->release();
    manager->eraseSyncData();
    // The erased count goes from 1 to 2 rather than 3, as this call finds the first still running.
    manager->eraseSyncData();
    ASSERT_TRUE(waitUntil([&] { return !manager->isErasing() && h.engine()->erased() == 2; }));
    QSignalSpy quiet(manager.get(), &SyncManager::isErasingChanged);
    EXPECT_FALSE(quiet.wait(100));
    EXPECT_EQ(h.engine()->erased(), 2);
}

TEST_F(ManagerCycles, AStopEndsTheRunningCycleAndTheManagerJoinsItsThreadsAsItGoes)
{
    configure();
    h.engine()->hold();
    advanceSeconds(h.clock, SyncManager::firstCycleDelay);
    ASSERT_TRUE(waitUntil([&] { return h.engine()->started() == 1; }));
    ASSERT_TRUE(manager->hasRunningWork());

    // A stop asks the held cycle to end; its thread is joined once it has,
    // and its result is dropped.
    QSignalSpy ended(manager.get(), &SyncManager::workEnded);
    // Shows whether the stopped cycle's result still gets through: its thread ends, but cycleEnded
    // must not be sent for it.
    QSignalSpy cycles(manager.get(), &SyncManager::cycleEnded);
    manager->stop();
    EXPECT_FALSE(manager->isEnabled());
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_FALSE(manager->hasRunningWork());
    EXPECT_EQ(cycles.count(), 0);

    // Started again, and going while a cycle is held: the manager stops it
    // and joins its thread before it is gone, running no queued call
    // meanwhile.
    configure();
    // Kept apart from the manager so that ended() can be asked once the manager is gone. It is a
    // new engine, so its counts start at 0.
    const std::shared_ptr<FakeEngine> engine = h.engine();
    engine->hold();
    manager->runCycle();
    ASSERT_TRUE(waitUntil([&] { return engine->started() == 1; }));
    bool going = false;
    bool ranWhileGoing = false;
    // This call waits in the main thread's event queue. If the destructor ran the event loop while
    // joining, the call would run with going true and set ranWhileGoing.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ranWhileGoing = going; }, Qt::QueuedConnection);
    going = true;
    manager.reset();
    going = false;
    EXPECT_EQ(engine->ended(), 1);
    EXPECT_FALSE(ranWhileGoing);
}

namespace {

// A recorder whose bulk bracket waits until the test lets the walk go on,
// so that a walk can be caught while it runs.
class GateRecorder : public SyncChangeRecorder {
public:
    void recordItemUpsert(const ItemMeta &, const std::optional<QString> &, bool) override {}
    void recordItemDeletion(const QString &) override {}
    // Counts the walk, then blocks its thread. The wait gives up the mutex, so walks() and open()
    // still work from the test's thread. m_open is not set back, so a walk after open() passes
    // straight through.
    void beginBulk() override
    {
        std::unique_lock held(m_mutex);
        ++m_walks;
        m_changed.notify_all();
        m_changed.wait(held, [&] { return m_open; });
    }
    void open()
    {
        std::lock_guard held(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int walks() const
    {
        std::lock_guard held(m_mutex);
        return m_walks;
    }

private:
    // Guards m_open and m_walks, which the walk's thread and the test's thread share; mutable
    // because walks() is const and has to lock.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_walks = 0;
};

} // namespace

TEST_F(ManagerCycles, APeerSeedRunsOnceAndLeavesThePeerPendingWhenSyncStopsMeanwhile)
{
    GateRecorder recorder;
    SyncManagerServices services = h.services();
    services.library.recorder = &recorder;
    manager = std::make_unique<SyncManager>(std::move(services));
    configure();

    PullSummary joined;
    joined.newPeerDeviceIDs = { QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7") };
    h.engine()->queue(joined);
    // The same peer twice: the second summary is for the cycle that runs while the first one's
    // seed is still at the gate.
    h.engine()->queue(joined);
    runFirstCycle();
    ASSERT_TRUE(waitUntil([&] { return recorder.walks() == 1; }));
    EXPECT_EQ(manager->seedingPeerIDs(), QSet<QString>(joined.newPeerDeviceIDs.begin(), joined.newPeerDeviceIDs.end()));

    // The same peer reported again while its seed runs: nothing new starts.
    manager->runCycle();
    awaitCycleEnd();
    QSignalSpy seeds(manager.get(), &SyncManager::seedEnded);
    EXPECT_FALSE(seeds.wait(100));
    EXPECT_EQ(recorder.walks(), 1);

    // Sync switched off while the walk runs: it ends, but counts for nothing.
    h.settings.setValue(SyncManager::providerKey(), QStringLiteral("off"));
    manager->start(h.library, container);
    // Opened after the switch-off, so the walk is sure to end with sync already off. Its ending
    // then reports false, and the peer is no longer listed as being seeded.
    recorder.open();
    ASSERT_TRUE(seeds.wait(5000));
    EXPECT_FALSE(seeds.front().front().toBool());
    EXPECT_TRUE(manager->seedingPeerIDs().isEmpty());
    EXPECT_TRUE(h.clock.running().empty()) << "no cycle asked for";
}

TEST_F(ManagerCycles, TheMetadataReofferSettlesOncePerEngineState)
{
    configure();
    // Never synced: the generation becomes 1 without a walk.
    QSignalSpy settled(manager.get(), &SyncManager::metaReofferEnded);
    QSignalSpy seeds(manager.get(), &SyncManager::seedEnded);
    runFirstCycle();
    // wait() looks for signals that come after the call, so a settling that already arrived during
    // the first cycle has to be looked up in count() first.
    ASSERT_TRUE(settled.count() == 1 || settled.wait(5000));
    EXPECT_TRUE(settled.front().front().toBool());
    EXPECT_EQ(h.engine()->stateSnapshot().metaReofferGeneration, 1);
    EXPECT_EQ(seeds.count(), 0);

    // Settled for this engine: later cycles start nothing.
    advanceSeconds(h.clock, 30);
    awaitCycleEnd();
    EXPECT_FALSE(settled.wait(100));
    EXPECT_EQ(settled.count(), 1);
}

TEST_F(ManagerCycles, APullOutOfRoomSaysWhichDriveAndPullsAgainAsSoonAsEnoughIsFreed)
{
    // The drive service reads this by reference, so changing it here changes the free room the
    // manager sees at its next look.
    qint64 free = 100 * 1024;
    SyncManagerServices services = h.services();
    QStringList asked;
    services.drive = [&](const QString &path) {
        asked << path;
        return DiskSpace::Drive{QStringLiteral("USBSTICK"), QStringLiteral("/media/usb"), free};
    };
    manager = std::make_unique<SyncManager>(services);
    configure();
    runFirstCycle();

    constexpr qint64 payload = 3 * 1024 * 1024;
    // The error states the 3 MiB payload that did not fit, and the manager waits for that much
    // room.
    h.engine()->queue(unexpected(SyncEngineFailure::noSpace(QStringLiteral("No space left on device"), payload)));
    advanceSeconds(h.clock, SyncManager::timerInterval);
    awaitCycleEnd();
    const int cycles = h.engine()->started();
    EXPECT_EQ(manager->noSpaceDrive(), QStringLiteral("USBSTICK"));
    EXPECT_TRUE(manager->lastError().contains(QStringLiteral("Not enough space on USBSTICK"))) << manager->lastError().toStdString();
    EXPECT_EQ(manager->consecutiveFailedCycles(), 1);
    // Where a pull stages and where it places: the library's two folders.
    EXPECT_TRUE(asked.contains(h.library + QStringLiteral("/Database"))) << asked.join(u' ').toStdString();
    EXPECT_TRUE(asked.contains(h.library + QStringLiteral("/Archiv"))) << asked.join(u' ').toStdString();

    // Less room than the payload that did not fit: no cycle for it.
    advanceSeconds(h.clock, SyncManager::spaceCheckInterval);
    // This makes 100 KiB + 2 MiB, short of 3 MiB. The second increase makes it 100 KiB + 4 MiB,
    // which is enough however it is counted, in total or as freed.
    free += 2 * 1024 * 1024;
    advanceSeconds(h.clock, SyncManager::spaceCheckInterval);
    EXPECT_FALSE(manager->isSyncing());
    EXPECT_EQ(h.engine()->started(), cycles);

    // Enough: the next look starts a cycle, long before the timer's next one.
    free += 2 * 1024 * 1024;
    advanceSeconds(h.clock, SyncManager::spaceCheckInterval);
    EXPECT_TRUE(manager->isSyncing());
    awaitCycleEnd();
    EXPECT_EQ(h.engine()->started(), cycles + 1);
    EXPECT_TRUE(manager->noSpaceDrive().isEmpty());
    EXPECT_TRUE(manager->lastError().isEmpty());
    EXPECT_EQ(manager->consecutiveFailedCycles(), 0);

    // Nothing watches the drive any more.
    const qsizetype looks = asked.size();
    // Two full intervals pass without a look at the drive, so the watch has ended with the cycle
    // that went through.
    advanceSeconds(h.clock, SyncManager::spaceCheckInterval * 2);
    EXPECT_EQ(asked.size(), looks);
}

TEST_F(ManagerCycles, ADriveThatFillsFurtherWhileWaitingCountsTheFreedRoomFromItsLowest)
{
    qint64 free = 4 * 1024 * 1024;
    SyncManagerServices services = h.services();
    services.drive = [&](const QString &) {
        return DiskSpace::Drive{QStringLiteral("/mnt/library"), QStringLiteral("/mnt/library"), free};
    };
    manager = std::make_unique<SyncManager>(services);
    configure();
    runFirstCycle();
    // No payload size comes with this error, so the manager cannot wait for a known amount.
    h.engine()->queue(unexpected(SyncEngineFailure(TransportError(TransportError::Kind::noSpace,
                                                                  QStringLiteral("No space left on device")))));
    advanceSeconds(h.clock, SyncManager::timerInterval);
    awaitCycleEnd();
    const int cycles = h.engine()->started();
    EXPECT_EQ(manager->noSpaceDrive(), QStringLiteral("/mnt/library"));

    // Something else fills the drive, then gives back what it took: no room was made.
    free = 0;
    // A look while the drive is full is what lowers the mark; without this step the manager would
    // not know of the dip.
    advanceSeconds(h.clock, SyncManager::spaceCheckInterval);
    // One byte below the 4 MiB at the failure, but 4194303 bytes above the lowest reading of 0.
    // Counted from the failure this would be -1 and start nothing; counted from the lowest it
    // starts a cycle.
    free = 4 * 1024 * 1024 - 1;
    advanceSeconds(h.clock, SyncManager::spaceCheckInterval);
    EXPECT_TRUE(manager->isSyncing()) << "4 MiB came free since the lowest";
    awaitCycleEnd();
    EXPECT_EQ(h.engine()->started(), cycles + 1);
}
