// SPDX-License-Identifier: AGPL-3.0-or-later
// A new user's first "Sync Now": the Sync tab over a real sync manager, the
// sync module's own engine, a real library and an empty shared folder.
#include "ManagerTestSupport.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/sync/SyncSettingsView.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Returns the names of the JSON files in the ops folder under the shared folder. QDir lists a
// folder that does not exist as empty, so the test can call this from its first step, before
// anything has made the journal.
QStringList opFiles(const QString &syncFolder)
{
    QStringList names;
    const QDir ops(syncFolder + QStringLiteral("/pellorin-sync/syncv1/ops"));
    for (const QString &name : ops.entryList({QStringLiteral("*.json")}, QDir::Files))
        names << name;
    return names;
}

} // namespace

TEST(SyncFirstPress, OnePressAfterSwitchingOnPushesTheLibrary)
{
    ManagerHarness h;
    h.settings.setValue(SyncManager::providerKey(), QStringLiteral("off"));
    // The engine runs on a clock of its own, apart from the harness clock that drives the manager.
    // The stepping loop has to move both by the same amount.
    const auto engineClock = std::make_shared<ManualSyncClock>();

    // The library: three saved pages on disk and in the store.
    FileStructureManager layout;
    CollectionManager collections;
    // The recorder keeps to the same two library objects that the manager is given later. It is
    // declared after them and before the manager, so it is destroyed before the objects it points
    // to and after the manager that uses it.
    EngineChangeRecorder recorder(LibraryServices{&layout, &collections}, h.clock.factory());
    layout.setLibraryRootURL(h.library);
    collections.setLibraryURL(h.library);
    collections.initializeCollectionsDirectory();
    DatabaseManager databases;
    auto made = databases.createModelContainer(QUrl::fromLocalFile(h.library));
    ASSERT_TRUE(made);
    const std::shared_ptr<ModelContainer> container = *made;
    const QDateTime captured = QDateTime::fromSecsSinceEpoch(1'750'000'000, QTimeZone::utc());
    for (int n = 1; n <= 3; ++n) {
        // Pads the number to twelve decimal digits with zeros, so n = 2 ends in 000000000002 and
        // each page has an identity of the usual UUID length.
        const QString uuid = QStringLiteral("5D1C6E0A-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/%1").arg(n), std::nullopt,
                                           QStringLiteral("Page %1").arg(n), QStringList(), QStringLiteral("example.org"),
                                           captured, QStringList());
        item->setPhysicalFolderPath(QStringLiteral("Inbox"));
        item->addSnapshot(std::make_shared<Snapshot>(uuid, SnapshotType::html, QStringLiteral("snapshot.html"),
                                                     QStringLiteral("hash"), 12));
        container->mainContext().insert(item);
        ASSERT_TRUE(container->mainContext().save());
        auto folder = layout.createItemDirectory(*item, QStringLiteral("Inbox"));
        ASSERT_TRUE(folder);
        // The file name has to match the one in the Snapshot record above, so that record and disk
        // describe the same page.
        writeTestFile(*folder + QStringLiteral("/snapshot.html"), "<p>page</p>");
        ASSERT_TRUE(layout.writeMetadata(*item));
    }

    SyncManagerServices services = h.services();
    // Puts the standard engine factory in place of the one from the harness, while the other
    // harness services stay as they are.
    services.createEngine = SyncManagerServices::standard().createEngine;
    services.engineClock = engineClock;
    // A null engine means detach. Otherwise the scheduler is set before the engine is attached, so
    // a cycle can be asked for from the first moment. The recorder counts in milliseconds and the
    // manager's callback in seconds: 1500 ms is passed on as 1.5.
    services.attachRecorder = [&recorder](const std::shared_ptr<SyncEngine> &engine, std::function<void(double)> cycle) {
        if (!engine) {
            recorder.detachEngine();
            return;
        }
        recorder.setCycleScheduler([cycle](std::chrono::milliseconds delay) { cycle(double(delay.count()) / 1000.0); });
        recorder.attachEngine(engine);
    };
    services.library = LibraryServices{&layout, &collections, &recorder};
    // The pages were saved before the manager started, and seeding is switched on for them. That
    // is why the loop below waits on isSeeding() as well as isSyncing().
    services.seedOnConfigure = true;
    SyncManager manager(std::move(services));
    manager.start(h.library, container);

    SyncSettingsView::Services pane;
    pane.settings = &h.settings;
    pane.deviceIdentity = [&h] { return h.identity; };
    pane.hostName = [] { return QStringLiteral("test-host"); };
    pane.now = [&h] { return h.now(); };
    pane.pickFolder = [&h](QWidget *) { return std::optional<QString>(h.syncFolder); };
    SyncSettingsView view(manager, std::move(pane));
    view.resize(600, 560);
    // Handling one event can post another, so three rounds are run instead of one.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    // Looks the label up on each call instead of keeping a pointer, and gives an empty string
    // while there is none.
    const auto status = [&] {
        auto *label = view.findChild<QLabel *>(QStringLiteral("statusText"));
        return label ? label->text() : QString();
    };

    // Switched on, then pressed at once, as soon as the button is there.
    emit view.findChild<CaptureOptionRow *>(QStringLiteral("syncSwitch"))->toggled(true);
    ASSERT_TRUE(waitUntil([&] {
        auto *button = view.findChild<QPushButton *>(QStringLiteral("syncNow"));
        return manager.isEnabled() && button && button->isEnabled();
    }));
    view.findChild<QPushButton *>(QStringLiteral("syncNow"))->click();

    // Nothing more from the user: the pane shows each step while the clocks
    // move on, until the library is in the folder.
    QStringList shown;
    // Adds a status only when it differs from the last one noted, so A, A, B, A is kept as A, B,
    // A. The isEmpty() test comes first because last() needs a non-empty list.
    const auto noteStatus = [&] {
        settle();
        if (shown.isEmpty() || shown.last() != status())
            shown << status();
    };
    const int items = 3;
    // Ends as soon as the three op files are there. The limit of 60 steps lets a sync that never
    // gets there reach the expectations below, which print the statuses seen.
    for (int step = 0; step < 60 && opFiles(h.syncFolder).size() < items; ++step) {
        // The clocks move only while the manager is idle, so a step cannot overtake work still
        // running.
        ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing() && !manager.isSeeding(); }, 20000));
        noteStatus();
        advanceSeconds(h.clock, SyncManager::initialWaitStep);
        // The step is held in seconds and this clock takes milliseconds, hence the factor of 1000.
        engineClock->advance(std::chrono::milliseconds(qint64(SyncManager::initialWaitStep * 1000)));
        noteStatus();
    }
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing(); }, 20000));
    // At least one op file for each page: the journal may hold more ops than there are pages.
    EXPECT_GE(opFiles(h.syncFolder).size(), items) << shown.join(u" | ").toStdString();
    EXPECT_EQ(manager.pendingOpsCount(), 0);
    EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [](const QString &text) {
        return text.startsWith(QStringLiteral("Checking that no other device has a journal here"));
    })) << shown.join(u" | ").toStdString();
    settle();
    EXPECT_EQ(status(), QStringLiteral("Active via Sync Folder"));
}
