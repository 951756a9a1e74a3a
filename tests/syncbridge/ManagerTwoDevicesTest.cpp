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
    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &op, const std::optional<QString> &) override
    {
        std::lock_guard held(m_mutex);
        m_subjects << op.subjectID;
        return SyncApplyResult::applied;
    }
    bool isUpToDate(const SyncOp &) override { return false; }
    Expected<bool, QString> flush() override { return true; }
    QStringList subjects() const
    {
        std::lock_guard held(m_mutex);
        return m_subjects;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_subjects;
};

struct Device {
    QString library;
    std::shared_ptr<ListeningApplier> applier = std::make_shared<ListeningApplier>();
    std::shared_ptr<SyncEngine> engine;
    std::unique_ptr<SyncManager> manager;
};

} // namespace

TEST(ManagerTwoDevices, ARecordedChangeOnOneReachesTheOther)
{
    ManagerHarness h;
    auto clock = std::make_shared<ManualSyncClock>();
    const QStringList ids = { QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"),
        QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7") };
    std::vector<Device> devices(2);
    DatabaseManager databases;
    for (int i = 0; i < 2; ++i) {
        Device &d = devices[size_t(i)];
        d.library = h.temp.filePath(QStringLiteral("Library%1").arg(i));
        QDir().mkpath(d.library + QStringLiteral("/Database"));
        SyncManagerServices services = h.services();
        services.deviceIdentity = [id = ids[i]] { return std::optional<QString>(id); };
        services.createEngine = SyncManagerServices::standard().createEngine;
        services.engineClock = clock;
        services.createApplier = [&d](const QString &, const std::shared_ptr<ModelContainer> &) {
            return std::optional<SyncManagerApplier>(SyncManagerApplier{ d.applier, {} });
        };
        services.attachRecorder = [&d](const std::shared_ptr<SyncEngine> &engine) { d.engine = engine; };
        d.manager = std::make_unique<SyncManager>(std::move(services));
        auto container = databases.createModelContainer(QUrl::fromLocalFile(d.library));
        ASSERT_TRUE(container);
        d.manager->start(d.library, *container);
    }
    ASSERT_TRUE(waitUntil([&] { return devices[0].manager->isEnabled() && devices[1].manager->isEnabled(); }));
    ASSERT_TRUE(devices[0].engine);

    int applied = 0;
    QObject context;
    NotificationCenter::shared().observe(QStringLiteral("SyncApplied"), &context, [&](const QVariantMap &) { ++applied; });

    const auto cycleBoth = [&](double seconds) {
        advanceSeconds(h.clock, seconds);
        clock->advance(std::chrono::milliseconds(qint64(seconds * 1000)));
        return waitUntil(
            [&] { return !devices[0].manager->isSyncing() && !devices[1].manager->isSyncing(); }, 20000);
    };

    // A's first cycle sets the journal up; B joins it.
    ASSERT_TRUE(cycleBoth(SyncManager::firstCycleDelay));
    ASSERT_TRUE(cycleBoth(SyncManager::timerInterval));

    const QString subject = QStringLiteral("6ba7b810-9dad-41d1-80b4-00c04fd430c8");
    const QByteArray meta = QByteArrayLiteral("{\"title\":\"Saved page\"}");
    ASSERT_TRUE(devices[0].engine->record(SyncOp::Kind::itemUpsert, subject, clock->now(), meta));
    for (int tick = 0; tick < 4 && !devices[1].applier->subjects().contains(subject); ++tick)
        ASSERT_TRUE(cycleBoth(SyncManager::timerInterval));

    EXPECT_TRUE(devices[1].applier->subjects().contains(subject));
    EXPECT_FALSE(devices[0].applier->subjects().contains(subject)) << "a device never applies its own change";
    EXPECT_GE(applied, 1);
    for (const Device &d : devices) {
        EXPECT_EQ(d.manager->consecutiveFailedCycles(), 0) << d.manager->lastError().toStdString();
        EXPECT_EQ(d.manager->pendingOpsCount(), 0);
        EXPECT_TRUE(QFileInfo::exists(d.library + QStringLiteral("/Database/sync-state-icloud.json")));
    }
}
