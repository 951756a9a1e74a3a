// SPDX-License-Identifier: AGPL-3.0-or-later
// Two libraries, each with its own store, recorder, applier and sync
// manager, sharing one sync folder. Nothing but the managers' own timers
// (moved by a manual clock) carries a capture and a rename across.
#include "ApplierTestLibrary.h"
#include "ManagerTestSupport.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"

#include "platform/core/NotificationCenter.h"

#include "Tarvane/journal/EpochFile.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 base = 1'750'000'000;

struct LibraryDevice {
    explicit LibraryDevice(const QString &settingsPath)
        : library([](LibraryServices services) { return std::make_unique<EngineChangeRecorder>(services); })
        , operations(library.services())
        , settings(settingsPath)
    {
    }
    EngineChangeRecorder &recorder() { return static_cast<EngineChangeRecorder &>(*library.recorder); }

    ApplierTestLibrary library;
    ItemOperationService operations;
    Settings settings;
    std::unique_ptr<SyncManager> manager;
};

} // namespace

TEST(ManagerLibraries, ACaptureAndARenameOnOneReachTheOtherByTheManagersAlone)
{
    ManagerHarness h;
    // A journal that already has its epoch, as after any first device.
    EpochFile epoch;
    epoch.epochID = QStringLiteral("test-epoch");
    epoch.createdAt = QDateTime::currentDateTimeUtc();
    epoch.createdBy = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    writeTestFile(h.syncFolder + QStringLiteral("/pellorin-sync/syncv1/epoch.json"), epoch.encoded());

    const QStringList ids = { QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"),
        QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7") };
    std::vector<std::unique_ptr<LibraryDevice>> devices;
    for (int i = 0; i < 2; ++i) {
        devices.push_back(std::make_unique<LibraryDevice>(h.temp.filePath(QStringLiteral("settings%1.ini").arg(i))));
        LibraryDevice &d = *devices.back();
        d.settings.setValue(SyncManager::providerKey(), QStringLiteral("icloud"));
        d.settings.setValue(SyncManager::folderPathKey(), h.syncFolder);

        SyncManagerServices services = h.services();
        services.settings = &d.settings;
        services.deviceIdentity = [id = ids[i]] { return std::optional<QString>(id); };
        services.createEngine = SyncManagerServices::standard().createEngine;
        services.createApplier = [&d](const QString &, const std::shared_ptr<ModelContainer> &) {
            auto applier = d.library.applier;
            return std::optional<SyncManagerApplier>(
                SyncManagerApplier{ applier, [applier] { return applier->drainContentRequests(); } });
        };
        services.attachRecorder = [&d](const std::shared_ptr<SyncEngine> &engine, std::function<void(double)> cycle) {
            if (!engine) {
                d.recorder().detachEngine();
                return;
            }
            d.recorder().setCycleScheduler(
                [cycle](std::chrono::milliseconds delay) { cycle(double(delay.count()) / 1000.0); });
            d.recorder().attachEngine(engine);
        };
        services.recordContentRequest = [&d](const QString &uuid) { d.recorder().recordContentRequest(uuid); };
        services.reloadCollections = [&d](std::function<void()> done) {
            d.library.collections.reloadCollections(std::move(done));
        };
        d.manager = std::make_unique<SyncManager>(std::move(services));
        d.manager->start(d.library.root(), d.library.container);
    }
    LibraryDevice &a = *devices[0];
    LibraryDevice &b = *devices[1];
    ASSERT_TRUE(waitUntil([&] { return a.manager->isEnabled() && b.manager->isEnabled(); }));

    QStringList notices;
    QObject context;
    NotificationCenter::shared().observe(
        QStringLiteral("SyncApplied"), &context, [&](const QVariantMap &) { notices << QStringLiteral("applied"); });

    // Moves the managers' clock a second at a time, letting each cycle end.
    const auto runUntil = [&](const std::function<bool()> &reached, int seconds) {
        for (int s = 0; s < seconds && !reached(); ++s) {
            advanceSeconds(h.clock, 1);
            if (!waitUntil([&] { return !a.manager->isSyncing() && !b.manager->isSyncing(); }, 30000))
                return false;
        }
        return reached();
    };

    // The capture on A: folder, row, meta.json, and the recorder's upsert.
    ItemMeta meta = testItem(testUuid(1), base + 1);
    auto item = a.library.addItem(meta, QStringLiteral("gannet"));
    a.recorder().recordItemUpsert(ItemMeta::from(*item), a.library.itemFolderPath(meta), false);
    ASSERT_TRUE(runUntil([&] { return b.library.item(testUuid(1)) != nullptr; }, 90));
    b.library.applier->waitForIndexing();
    EXPECT_FALSE(b.library.item(testUuid(1))->contentPending());
    EXPECT_TRUE(b.library.searchFinds(QStringLiteral("gannet"), testUuid(1)));
    EXPECT_FALSE(notices.isEmpty());

    a.operations.renameItem(*item, QStringLiteral("Renamed on A"), *a.library.container);
    ASSERT_TRUE(runUntil([&] { return b.library.item(testUuid(1))->title() == QStringLiteral("Renamed on A"); }, 90));

    for (LibraryDevice *d : { &a, &b }) {
        EXPECT_EQ(d->manager->consecutiveFailedCycles(), 0) << d->manager->lastError().toStdString();
        EXPECT_TRUE(d->manager->problems().isEmpty());
    }
    for (LibraryDevice *d : { &a, &b })
        d->manager->tearDown();
}
