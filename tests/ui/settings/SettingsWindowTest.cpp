// SPDX-License-Identifier: AGPL-3.0-or-later
// The settings window as the program opens it: its tabs, the requests that
// pick one, its height, and what each tab looks like.
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/DebugLogger.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/ui/settings/SettingsWindow.h"
#include "Pellorin/ui/settings/advanced/AdvancedSettingsView.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/ToggleSwitch.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Each test builds its own application object and then reaches the settings window through it by
// id, so what is checked is the window the program itself opens, not one put together by the test.
class SettingsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared settings outlive a single test. Clearing the stored library folder and the
        // debug logging flag lets each test start with no library chosen and logging off, which
        // the switch test and the first storage picture depend on.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        Settings::shared().remove(QStringLiteral("debugLogging"));
        SettingsWindow::install();
    }

    // The log is passed as a plain pointer and stays owned by the caller, so a test that hands one
    // in must keep it alive longer than the returned app. With the default null the app gets no
    // logger.
    std::unique_ptr<PellorinApp> makeApp(DebugLogger *log = nullptr)
    {
        PellorinApp::Options options{LifecycleServices::standard(), {}, 10s, log};
        return std::make_unique<PellorinApp>(std::move(options));
    }

    // Gives null both when the app has no window under this id and when that window is of another
    // class. The first test polls on that null to learn when the window has appeared.
    static SettingsWindow *settingsOf(PellorinApp &app)
    {
        return qobject_cast<SettingsWindow *>(app.window(QStringLiteral("settings")));
    }
};

TEST_F(SettingsWindowTest, TheToolbarMenuOpensTheWindowOnAppearanceWithTheTabsInOrder)
{
    auto app = makeApp();
    MainWindow::openToolbarSettings();
    // The window may not exist yet when the menu call returns, so the test polls for up to two
    // seconds. It is an ASSERT because the lines below dereference the pointer.
    ASSERT_TRUE(waitUntil([&] { return settingsOf(*app) != nullptr; }, 2000));
    SettingsWindow *window = settingsOf(*app);
    EXPECT_TRUE(window->isVisible());
    // Tags are what requests use and labels are what the user reads. Both lists are compared in
    // full, so a tab that is added, dropped or moved fails here.
    EXPECT_EQ(window->tabTags(), (QStringList{"appearance", "capture", "storage", "sync", "advanced"}));
    QStringList labels;
    for (int i = 0; i < window->tabs()->count(); ++i)
        labels.append(window->tabs()->tabText(i));
    EXPECT_EQ(labels, (QStringList{"Appearance", "Capture", "Storage", "Sync", "Advanced"}));
    EXPECT_EQ(window->selectedTab(), QStringLiteral("appearance"));
    EXPECT_EQ(window->tabs()->size(), QSize(600, 560));
    // Index 3 is the fourth tab, "sync" in the order checked above. Moving the tabs means changing
    // this number too.
    EXPECT_TRUE(window->tabs()->isTabEnabled(3));
    // className() returns a plain C string. Wrapping the expected name in a QByteArray compares
    // the text instead of two pointers.
    EXPECT_EQ(window->tabs()->widget(3)->metaObject()->className(), QByteArray("SyncSettingsView"));
}

TEST_F(SettingsWindowTest, OpenSettingsTabSwitchesOnlyForATagString)
{
    auto app = makeApp();
    // A closed window opens on the tab asked for.
    NotificationCenter::shared().post(QStringLiteral("OpenSettingsTab"), {{QStringLiteral("object"), QStringLiteral("advanced")}});
    // The window is looked up right after the post with no waiting, so the request has to be
    // handled before post() returns.
    ASSERT_NE(settingsOf(*app), nullptr);
    SettingsWindow *window = settingsOf(*app);
    EXPECT_EQ(window->selectedTab(), QStringLiteral("advanced"));

    const auto post = [](const QVariantMap &info) { NotificationCenter::shared().post(QStringLiteral("OpenSettingsTab"), info); };
    // Storage is neither the first tab nor the one the window opened on. A bad request that falls
    // back to a default tab, or to the opening one, would therefore show in the checks below.
    post({{QStringLiteral("object"), QStringLiteral("storage")}});
    EXPECT_EQ(window->selectedTab(), QStringLiteral("storage"));
    post({});
    EXPECT_EQ(window->selectedTab(), QStringLiteral("storage"));
    // The number 3 is also the index of the sync tab, so this fails if a number is ever taken as a
    // tab position.
    post({{QStringLiteral("object"), 3}});
    EXPECT_EQ(window->selectedTab(), QStringLiteral("storage"));
    post({{QStringLiteral("object"), QStringLiteral("no such tab")}});
    EXPECT_EQ(window->selectedTab(), QStringLiteral("storage"));
    // The same window, not a second one.
    EXPECT_EQ(settingsOf(*app), window);
}

TEST_F(SettingsWindowTest, OnlyTheAdvancedTabTakesItsContentHeight)
{
    // For "appearance" and "storage" a measured 700 is ignored in favour of the fixed 560.
    // "advanced" follows its measurement both above that height (640) and below it (420), and a
    // measurement of 0 falls back to 560.
    const struct {
        const char *tab;
        int measured;
        int height;
    } cases[] = {{"appearance", 700, 560}, {"storage", 700, 560}, {"advanced", 640, 640},
                 {"advanced", 420, 420},   {"advanced", 0, 560}};
    for (const auto &c : cases)
        EXPECT_EQ(SettingsWindow::contentHeight(QString::fromLatin1(c.tab), c.measured), c.height) << c.tab << c.measured;

    auto app = makeApp();
    app->openWindow(QStringLiteral("settings"));
    SettingsWindow *window = settingsOf(*app);
    window->openTab(QStringLiteral("advanced"));
    const int advanced = window->targetHeight();
    // 560 is also the fallback for a missing measurement, so a different value shows that the real
    // content was measured.
    EXPECT_NE(advanced, 560);
    // The target is known as soon as the tab is opened, but the height of the tabs may take time
    // to reach it, hence the polling.
    EXPECT_TRUE(waitUntil([&] { return window->tabs()->height() == advanced; }, 2000));
    // Going back checks that the advanced tab's height does not stick to the tab opened after it.
    window->openTab(QStringLiteral("appearance"));
    EXPECT_EQ(window->targetHeight(), 560);
    EXPECT_TRUE(waitUntil([&] { return window->tabs()->height() == 560; }, 2000));
}

TEST_F(SettingsWindowTest, TheDebugLoggingSwitchStartsAndStopsTheSessionLog)
{
    TempFolder folder;
    // Declared before the app so that it is destroyed after it: locals go in reverse order, and
    // the app holds only a pointer to this log.
    DebugLogger log(folder.filePath(QStringLiteral("Logs")));
    auto app = makeApp(&log);
    app->openWindow(QStringLiteral("settings"));
    auto *row = settingsOf(*app)->findChild<CaptureOptionRow *>(QStringLiteral("debugLogging"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isOn());

    row->toggle()->click();
    // The state is kept in a variable between the two clicks because the second click ends the
    // session again.
    const bool started = log.isActive();
    row->toggle()->click();
    EXPECT_TRUE(started);
    EXPECT_FALSE(log.isActive());
    EXPECT_FALSE(Settings::shared().boolValue(QStringLiteral("debugLogging")));
    // The file is read after the second click, since the closing line is written when the session
    // stops. The path must still be available from the stopped log.
    EXPECT_TRUE(readTestFile(log.sessionFilePath()).contains("=== Debug Log Stopped"));
}

// Each tab drawn at its size; PELLORIN_SETTINGS_SCREENSHOTS names a folder
// to keep the pictures in.
TEST_F(SettingsWindowTest, EveryTabDrawsAtItsSize)
{
    // With the variable unset or empty this is an empty string. The tabs are then still drawn and
    // their width checked, but no file is written.
    const QString keep = qEnvironmentVariable("PELLORIN_SETTINGS_SCREENSHOTS");
    auto app = makeApp();
    app->openWindow(QStringLiteral("settings"));
    SettingsWindow *window = settingsOf(*app);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Opens the tab, gives its height time to settle and waits another 50 ms for the painting to
    // catch up before grabbing the window. The picture name is separate from the tag so that one
    // tab can be shot in two states.
    const auto shoot = [&](const QString &tag, const QString &name) {
        window->openTab(tag);
        waitUntil([&] { return window->tabs()->height() == window->targetHeight(); }, 2000);
        QTest::qWait(50);
        const QPixmap picture = window->grab();
        // The picture's width is in device pixels. On a display with ratio 2 it is 1200 pixels
        // wide, and dividing by the ratio gives the logical 600.
        EXPECT_EQ(picture.width() / picture.devicePixelRatio(), 600) << name.toStdString();
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            picture.save(QDir(keep).filePath(name + QStringLiteral(".png")));
        }
    };
    shoot(QStringLiteral("appearance"), QStringLiteral("appearance"));
    shoot(QStringLiteral("capture"), QStringLiteral("capture"));
    shoot(QStringLiteral("storage"), QStringLiteral("storage-unset"));
    // SetUp cleared the stored library, so the storage picture above shows the tab without one.
    // Switching here gives the second state, and the different file name keeps both pictures.
    QCoro::waitFor(app->appState().switchLibrary(LibraryManager::defaultLibraryPath()));
    shoot(QStringLiteral("storage"), QStringLiteral("storage-set"));
    shoot(QStringLiteral("advanced"), QStringLiteral("advanced"));
}

} // namespace
