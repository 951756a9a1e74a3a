// SPDX-License-Identifier: AGPL-3.0-or-later
// Two managers on two libraries and one shared folder, with the sync
// module's own engines: what one device records reaches the other through
// nothing but the managers' own timers.
#include "ManagerTestSupport.h"

#include "Pellorin/library/model/DatabaseManager.h"

#include "platform/core/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

// Takes what the other device sends and remembers it.
class ListeningApplier : public SyncApplier {
public:
    // Every delivery is logged, repeats included, in the order it arrives. The lock covers the
    // list because the test polls subjects() while an engine may be applying.
    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &op, const std::optional<QString> &) override
    {
        std::lock_guard held(m_mutex);
        m_subjects << op.subjectID;
        return SyncApplyResult::applied;
    }
    // Answering false means this applier claims no change as already in place, whatever apply()
    // has logged before.
    bool isUpToDate(const SyncOp &) override { return false; }
    Expected<bool, QString> flush() override { return true; }
    QStringList subjects() const
    {
        // The list is copied under the lock, so the caller can search its copy while further
        // changes arrive.
        std::lock_guard held(m_mutex);
        return m_subjects;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_subjects;
};

// One side of the pair. Members are destroyed in reverse order, so the manager goes first and the
// settings, which its services hold as a plain pointer, outlive it. Keep the manager last.
struct Device {
    QString library;
    std::shared_ptr<ListeningApplier> applier = std::make_shared<ListeningApplier>();
    // Filled in by the attachRecorder hook during start. The hook ignores a null engine, so this
    // pointer stays set until a test resets it.
    std::shared_ptr<SyncEngine> engine;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<SyncManager> manager;
};

// The two devices differ in library, settings, identity and applier, but run on the same two
// manual clocks. No cycle falls due unless a test moves time, normally through cycleBoth().
class ManagerTwoDevices : public ::testing::Test {
protected:
    ManagerHarness h;
    // The engines read this clock and the managers read h.clock. The two must move by the same
    // amount, which cycleBoth() takes care of.
    std::shared_ptr<ManualSyncClock> clock = std::make_shared<ManualSyncClock>();
    const QStringList ids = { QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"),
        QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7") };
    // Sized once and never resized: the hooks made in startDevice() hold references to the
    // elements, and a reallocation would leave them dangling.
    std::vector<Device> devices = std::vector<Device>(2);
    DatabaseManager databases;

    // Can be called again for the same index to play a restart, since the library and settings
    // paths depend only on i and the files from the earlier run are picked up. The old manager
    // must be gone by then, because the settings object it points to is replaced here.
    void startDevice(int i)
    {
        Device &d = devices[size_t(i)];
        d.library = h.temp.filePath(QStringLiteral("Library%1").arg(i));
        QDir().mkpath(d.library + QStringLiteral("/Database"));
        // Each device has settings of its own; only the shared folder is common.
        d.settings = std::make_unique<Settings>(h.temp.filePath(QStringLiteral("settings%1.ini").arg(i)));
        // Provider and folder are stored before the manager starts, so it finds a finished setup
        // and enables itself without a call to reconnect().
        d.settings->setValue(SyncManager::providerKey(), QStringLiteral("icloud"));
        d.settings->setValue(SyncManager::folderPathKey(), h.syncFolder);
        SyncManagerServices services = h.services();
        services.settings = d.settings.get();
        services.deviceIdentity = [id = ids[i]] { return std::optional<QString>(id); };
        // The harness supplies the other services; the engine factory is the module's standard
        // one, so changes really pass through files in the shared folder.
        services.createEngine = SyncManagerServices::standard().createEngine;
        services.engineClock = clock;
        // The applier belongs to the Device and not to the manager, so what it logged survives a
        // restart of the manager.
        services.createApplier = [&d](const QString &, const std::shared_ptr<ModelContainer> &) {
            return std::optional<SyncManagerApplier>(SyncManagerApplier{ d.applier, {} });
        };
        services.attachRecorder = [&d](const std::shared_ptr<SyncEngine> &engine, const auto &) {
            if (engine)
                d.engine = engine;
        };
        d.manager = std::make_unique<SyncManager>(std::move(services));
        auto container = databases.createModelContainer(QUrl::fromLocalFile(d.library));
        // A fatal assertion leaves only this function, not its caller. Callers therefore wait on
        // the manager's state afterwards.
        ASSERT_TRUE(container);
        d.manager->start(d.library, *container);
    }

    void SetUp() override
    {
        for (int i = 0; i < 2; ++i)
            startDevice(i);
        ASSERT_TRUE(waitUntil([&] { return devices[0].manager->isEnabled() && devices[1].manager->isEnabled(); }));
        ASSERT_TRUE(devices[0].engine);
        // A fresh journal gets its epoch once it has stayed empty a while;
        // both devices then adopt it and register.
        ASSERT_TRUE(cycleBoth(SyncManager::firstCycleDelay));
        // Joined means that both engines know a journal epoch and neither manager is still
        // preparing the cloud folder.
        const auto joined = [&] {
            return devices[0].engine->stateSnapshot().journalEpochID && devices[1].engine->stateSnapshot().journalEpochID
                && !devices[0].manager->isPreparingCloud() && !devices[1].manager->isPreparingCloud();
        };
        // Stops as soon as both have joined and gives up after 20 intervals; the assertion after
        // the loop catches the second case.
        for (int tick = 0; tick < 20 && !joined(); ++tick)
            ASSERT_TRUE(cycleBoth(SyncManager::timerInterval));
        ASSERT_TRUE(joined());
    }

    // Time is simulated but the work is real: after moving both clocks it waits up to 20 real
    // seconds for the managers to fall idle, and returns false if they don't. A step of 1.5
    // seconds moves the engine clock by 1500 ms. Only device 0 is checked for erasing, since no
    // test erases from device 1.
    bool cycleBoth(double seconds)
    {
        advanceSeconds(h.clock, seconds);
        clock->advance(std::chrono::milliseconds(qint64(seconds * 1000)));
        return waitUntil(
            [&] {
                return !devices[0].manager->isSyncing() && !devices[1].manager->isSyncing()
                    && !devices[0].manager->isErasing();
            },
            20000);
    }
};

} // namespace

TEST_F(ManagerTwoDevices, ARecordedChangeOnOneReachesTheOther)
{
    // Both managers live in one process and post to the same centre, so the count is checked only
    // as a lower bound.
    int applied = 0;
    QObject context;
    NotificationCenter::shared().observe(QStringLiteral("SyncApplied"), &context, [&](const QVariantMap &) { ++applied; });

    const QString subject = QStringLiteral("6ba7b810-9dad-41d1-80b4-00c04fd430c8");
    const QByteArray meta = QByteArrayLiteral("{\"title\":\"Saved page\"}");
    ASSERT_TRUE(devices[0].engine->record(SyncOp::Kind::itemUpsert, subject, clock->now(), meta));
    // One device has to upload before the other can find the file, so a single interval may not be
    // enough; four are allowed.
    for (int tick = 0; tick < 4 && !devices[1].applier->subjects().contains(subject); ++tick)
        ASSERT_TRUE(cycleBoth(SyncManager::timerInterval));

    EXPECT_TRUE(devices[1].applier->subjects().contains(subject));
    EXPECT_FALSE(devices[0].applier->subjects().contains(subject)) << "a device never applies its own change";
    EXPECT_GE(applied, 1);
    for (const Device &d : devices) {
        EXPECT_EQ(d.manager->consecutiveFailedCycles(), 0) << d.manager->lastError().toStdString();
        EXPECT_EQ(d.manager->pendingOpsCount(), 0);
        // The file name ends in the provider chosen in startDevice(), and each library keeps a
        // state file of its own.
        EXPECT_TRUE(QFileInfo::exists(d.library + QStringLiteral("/Database/sync-state-icloud.json")));
    }
}

// Refusal and removal are told apart by lastGCAt(): a refused removal leaves it set, while an
// accepted one clears it so that the next cycle collects garbage.
TEST_F(ManagerTwoDevices, RemovingAnotherDeviceCollectsGarbageNextAndTheOwnIsRefused)
{
    SyncManager &a = *devices[0].manager;
    a.refreshDevices();
    ASSERT_TRUE(waitUntil([&] { return a.registeredDevices().size() == 2; }));

    a.removeDevice(ids[0]);
    ASSERT_TRUE(waitUntil([&] { return !a.lastError().isEmpty(); }));
    // This value must be present before the second removal, or the wait for it to disappear would
    // pass without proving anything.
    EXPECT_TRUE(a.lastGCAt().has_value());

    a.removeDevice(ids[1]);
    ASSERT_TRUE(waitUntil([&] { return !a.lastGCAt().has_value(); }));
    // The cycle that follows within a second collects.
    advanceSeconds(h.clock, 1);
    // The cycle is already running when the clock call returns. Without this check the wait below
    // could succeed before any cycle had begun.
    EXPECT_TRUE(a.isSyncing());
    ASSERT_TRUE(waitUntil([&] { return !a.isSyncing(); }, 20000));
    EXPECT_TRUE(a.lastGCAt().has_value());
    // The manual clock has not moved since the cycle began, so the two times can be compared for
    // equality.
    EXPECT_EQ(a.lastGCAt(), h.now());
}

// Device 1 learns of the erase from the shared folder during its own cycle. It then turns itself
// off without counting a failed cycle, and stays off across a restart until reconnect() is called.
TEST_F(ManagerTwoDevices, AnEraseOnOnePausesTheOtherUntilItReconnects)
{
    devices[0].manager->eraseSyncData();
    ASSERT_TRUE(waitUntil([&] { return !devices[0].manager->isErasing(); }, 20000));
    ASSERT_TRUE(devices[0].manager->lastError().isNull()) << devices[0].manager->lastError().toStdString();

    testing::internal::CaptureStdout();
    for (int tick = 0; tick < 3 && !devices[1].manager->remoteEraseDetected(); ++tick)
        ASSERT_TRUE(cycleBoth(SyncManager::timerInterval));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(devices[1].manager->remoteEraseDetected());
    EXPECT_FALSE(devices[1].manager->isEnabled());
    EXPECT_FALSE(devices[0].manager->remoteEraseDetected());
    EXPECT_EQ(devices[1].manager->consecutiveFailedCycles(), 0);

    // B's next run still waits for the user.
    devices[1].manager.reset();
    // Dropped by hand because the hook never stores a null engine; otherwise the check below would
    // see the engine of the earlier run.
    devices[1].engine.reset();
    startDevice(1);
    ASSERT_TRUE(waitUntil([&] { return devices[1].manager->remoteEraseDetected(); }));
    // The pause is read back at start, before any engine is attached.
    EXPECT_FALSE(devices[1].engine);

    devices[1].manager->reconnect();
    ASSERT_TRUE(waitUntil([&] { return devices[1].manager->isEnabled(); }));
    ASSERT_TRUE(cycleBoth(SyncManager::firstCycleDelay));
    EXPECT_FALSE(devices[1].manager->remoteEraseDetected());
    EXPECT_EQ(devices[1].manager->consecutiveFailedCycles(), 0) << devices[1].manager->lastError().toStdString();
}
