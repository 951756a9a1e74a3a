// SPDX-License-Identifier: AGPL-3.0-or-later
// The Sync tab in its main states and the synced-folder question, drawn by a
// real X server; the pictures land in build/screenshots.
#include "SyncTabSupport.h"

#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/ui/settings/rows/BackupExportControls.h"
#include "Pellorin/ui/settings/storage/CloudLibraryFolderPrompts.h"
#include "Pellorin/ui/settings/sync/SyncSettingsView.h"

#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QSet>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Counts the distinct colours among every third pixel of every third row, which is enough to tell
// a drawn widget from a blank one. An image of 600 by 1400 pixels gives 200 × 467 = 93,400
// samples.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Returns void because the ASSERT macros need it. A failed one leaves this helper but not the
// calling test, which goes on to its next picture.
void save(QWidget &widget, const QString &name)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QImage picture = widget.grab().toImage();
    const QString folder = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(picture.save(folder + u'/' + name + QStringLiteral(".png")));
    // A picture of a single flat colour counts as 1 here, so an empty grab fails although it was
    // written to disk without error.
    EXPECT_GT(colourCount(picture), 20) << name.toStdString();
}

TEST(SyncScreenshots, TabStatesAndTheSyncedFolderQuestion)
{
    // The pictures need windows that a server exposes, so the platform is checked before anything
    // is built.
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    ManagerHarness h;
    // Shares ownership of each engine handed to the manager, so the test can go on scripting the
    // latest one through back(). The factory captures this list by reference, so it is declared
    // before the manager.
    std::vector<std::shared_ptr<DevicesEngine>> engines;
    SyncManagerServices services = h.services();
    services.createEngine = [&](const SyncEngineSetup &) -> Expected<std::shared_ptr<SyncManagerEngine>, QString> {
        engines.push_back(std::make_shared<DevicesEngine>());
        return std::shared_ptr<SyncManagerEngine>(engines.back());
    };
    SyncManager manager(std::move(services));
    DatabaseManager databases;
    auto container = databases.createModelContainer(QUrl::fromLocalFile(h.library));
    ASSERT_TRUE(container);

    SyncSettingsView::Services pane;
    pane.settings = &h.settings;
    pane.deviceIdentity = [&] { return h.identity; };
    pane.hostName = [] { return QStringLiteral("workstation"); };
    pane.now = [&] { return h.now(); };
    pane.localBackupControls = [](QWidget *parent) -> QWidget * { return new BackupExportControls(parent); };
    SyncSettingsView view(manager, std::move(pane));
    view.resize(600, 1400);
    view.show();
    // A grab before the server has shown the window gets an empty picture.
    ASSERT_TRUE(waitUntil([&] { return view.windowHandle() && view.windowHandle()->isExposed(); }));

    h.settings.setValue(SyncManager::providerKey(), QStringLiteral("off"));
    save(view, QStringLiteral("sync-tab-off"));

    h.settings.setValue(SyncManager::providerKey(), QStringLiteral("icloud"));
    // The list of engines is empty until the factory has run, so back() below may be used only
    // after this start and the wait for isEnabled().
    manager.start(h.library, *container);
    ASSERT_TRUE(waitUntil([&] { return manager.isEnabled(); }));
    const QDateTime now = h.now();
    // Three ages for one picture: just seen, two hours ago (7200 seconds) and nine days ago, which
    // is past the week after which a device is shown as holding cleanup back.
    engines.back()->setDevices({device(*h.identity, QStringLiteral("workstation"), now),
                                device(QStringLiteral("bbbbbbbb-0000-4000-8000-000000000002"), QStringLiteral("laptop"), now.addSecs(-7200)),
                                device(QStringLiteral("cccccccc-0000-4000-8000-000000000003"), QStringLiteral("old-desktop"), now.addDays(-9))});
    engines.back()->setOutboxSize(4);
    PullSummary summary;
    // Seven problems are more than the five the pane lists, so the picture also has the closing
    // line about the other two.
    for (int i = 0; i < 7; ++i)
        summary.problems.append({QStringLiteral("item.upsert 7f3c%1").arg(i), QStringLiteral("payload not arrived yet")});
    // Queued before the clock moves, because the first cycle takes its result when the delay runs
    // out.
    engines.back()->queue(summary);
    advanceSeconds(h.clock, SyncManager::firstCycleDelay);
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));
    view.refreshDevices();
    // The device list and the view's own identity are waited for together, since the row for this
    // computer can be marked only when both are known.
    ASSERT_TRUE(waitUntil([&] { return manager.registeredDevices().size() == 3 && view.deviceIdentity().has_value(); }));
    save(view, QStringLiteral("sync-tab-on"));

    // The first device in an empty folder, before it makes the journal.
    engines.back()->setInitialWait(45);
    // The wait of 45 and the unavailable journal belong together: the failing cycle is what brings
    // the manager to ask for the remaining wait, which the condition below checks.
    engines.back()->queue(unexpected(SyncEngineFailure(TransportError::unavailable(QStringLiteral("journal looks empty")))));
    manager.runCycle();
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing() && manager.initialWaitRemaining() == 45; }));
    save(view, QStringLiteral("sync-tab-first-wait"));
    // Cleared so that the engine no longer reports a wait once this picture is taken.
    engines.back()->setInitialWait(std::nullopt);

    // The flag is stored before the second start, which is where the manager picks it up and
    // reports the erased state.
    h.settings.setValue(SyncManager::resetPendingKey(QStringLiteral("icloud")), true);
    manager.start(h.library, *container);
    ASSERT_TRUE(waitUntil([&] { return manager.remoteEraseDetected(); }));
    save(view, QStringLiteral("sync-tab-erased"));

    QWidget host;
    // The question needs a parent window of its own, and that window must be exposed before the
    // dialog is shown over it.
    host.resize(600, 400);
    host.show();
    ASSERT_TRUE(waitUntil([&] { return host.windowHandle() && host.windowHandle()->isExposed(); }));
    CloudLibraryFolderPrompts prompts(&host);
    // The location is described by hand, so nothing has to be created under the home folder for
    // the question to appear.
    QMessageBox *question = prompts.showConfirmation(
        {QDir::homePath() + QStringLiteral("/Sync/Library"), {CloudLocation::Kind::fileProvider, QStringLiteral("Syncthing")}}, {});
    ASSERT_TRUE(waitUntil([&] { return question->isVisible(); }));
    save(*question, QStringLiteral("synced-folder-question"));
    question->close();
}

} // namespace
