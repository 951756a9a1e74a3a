// SPDX-License-Identifier: AGPL-3.0-or-later
// The windows on the offscreen platform: the start-up screens, the in-memory
// notice, URL-scheme requests reaching the windows, and the toolbar's menu.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ContentView.h"
#include "Pellorin/app/DebugLogger.h"
#include "Pellorin/app/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"

#include "platform/core/NotificationCenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Each test here makes its own application on top of the recorded services, opens windows through
// it, and then waits on the event loop until the state it expects shows. The application is local
// to the test body, so it is gone before the fixture's services are.
class Windows : public ::testing::Test
{
protected:
    // Settings are shared by the whole process, so a bookmark stored by an earlier test would
    // otherwise decide which library this one starts with.
    void SetUp() override { Settings::shared().remove(QStringLiteral("libraryBookmarkData")); }

    std::unique_ptr<PellorinApp> makeApp()
    {
        // The services come from the fixture's recording, so a test can set delays or failures
        // before this call and read the log afterwards.
        PellorinApp::Options options{rec.services(), {}, 10s, nullptr};
        return std::make_unique<PellorinApp>(std::move(options));
    }

    Recording rec;
};

TEST_F(Windows, MainWindowShowsProgressThenTheLibrary)
{
    // The delay holds the sequence inside the load. Without it the library could already be
    // showing when the second look at the "initializing" screen comes.
    rec.loader->delay = 300ms;
    auto app = makeApp();
    MainWindow *window = app->openMainWindow();
    EXPECT_EQ(window->size(), QSize(1200, 800));
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("initializing"));
    // The first window's appearance starts the sequence.
    ASSERT_TRUE(waitUntil([&] { return rec.log->all().contains(QStringLiteral("load")); }, 3000));
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("initializing"));
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 5000));
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("library"));
    EXPECT_FALSE(window->contentView()->showsInMemoryNotice());

    // A further main window does not start the sequence again.
    app->openMainWindow();
    // The wait runs the event loop, so a sequence started by the second window would have time to
    // log its own "restore". Counting at once would prove nothing.
    QTest::qWait(100);
    EXPECT_EQ(rec.log->all().count(QStringLiteral("restore")), 1);
}

TEST_F(Windows, StoreFailureShowsTheErrorThenTheLibraryWithAPersistentNotice)
{
    // Both settings must be made before the application exists: the error screen is expected as
    // soon as the window is open, with no turn of the event loop between.
    rec.store->failOpening = true;
    rec.loader->delay = 300ms;
    // The output is captured only to keep it out of the test log; the text is thrown away once
    // start-up has ended.
    testing::internal::CaptureStdout();
    auto app = makeApp();
    MainWindow *window = app->openMainWindow();
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("error"));
    EXPECT_TRUE(window->contentView()->showsInMemoryNotice());
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 5000));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("library"));
    EXPECT_TRUE(window->contentView()->showsInMemoryNotice());
}

TEST_F(Windows, URLSchemeRequestsReachTheWindows)
{
    // The window itself lives above the services; here it only has to be opened.
    PellorinApp::setQuickCaptureWindowFactory([](AppState &) { return new QWidget(nullptr, Qt::Window); });
    auto app = makeApp();
    app->openMainWindow();

    // "quickcapture" (and any mode but "quickurl") opens the quick-capture window with the address to offer.
    EXPECT_TRUE(app->handleOpenURL(QStringLiteral("pellorin://capture?url=https%3A%2F%2Fexample.com%2Fread"),
                                   app->appState()));
    // The window is looked up by its identifier, which gives null until the request has been taken
    // up, so the test polls instead of asking once.
    ASSERT_TRUE(waitUntil([&] { return app->window(QStringLiteral("quickcapture")) != nullptr; }, 2000));
    QWidget *quickCapture = app->window(QStringLiteral("quickcapture"));
    EXPECT_TRUE(quickCapture->isVisible());
    EXPECT_EQ(app->appState().pendingQuickCapturePrefillURL(), QStringLiteral("https://example.com/read"));
    EXPECT_TRUE(app->appState().pendingExtensionURL().isEmpty());
    EXPECT_TRUE(app->appState().pendingExtensionMode().isEmpty());
    // Emptied by hand, so that the next request does not start with the address of this one.
    app->appState().setPendingQuickCapturePrefillURL(QString());

    // "quickurl" captures at once: no window.
    quickCapture->close();
    testing::internal::CaptureStdout();
    app->handleOpenURL(QStringLiteral("pellorin://capture?url=http%3A%2F%2F127.0.0.1%3A9%2Fnow&mode=quickurl"),
                       app->appState());
    // The pending address becoming empty is the sign that a main window took the request. Only
    // after that is the captured output complete enough to read.
    ASSERT_TRUE(waitUntil([&] { return app->appState().pendingExtensionURL().isEmpty(); }, 2000));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ContentView.quickCaptureURL: http://127.0.0.1:9/now"), std::string::npos) << out;
    EXPECT_FALSE(quickCapture->isVisible());
    // The factory is static and outlives this application, so it is reset for the tests that
    // follow.
    PellorinApp::setQuickCaptureWindowFactory({});
}

TEST_F(Windows, AQuickPasteIsCapturedOnceWhateverTheNumberOfMainWindows)
{
    auto app = makeApp();
    app->openMainWindow();
    app->openMainWindow();
    testing::internal::CaptureStdout();
    // Both windows listen for this one notification, so a capture made by each of them would print
    // the line twice.
    NotificationCenter::shared().post(QStringLiteral("QuickPasteURL"),
                                      {{QStringLiteral("url"), QUrl(QStringLiteral("http://127.0.0.1:9/once"))},
                                       {QStringLiteral("action"), QStringLiteral("captureDirectly")}});
    // The windows of this thread hear the notification while it is posted.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string line = "ContentView.quickCaptureURL: http://127.0.0.1:9/once";
    const auto first = out.find(line);
    ASSERT_NE(first, std::string::npos) << out;
    // The search goes on one character after the first match; finding nothing there means the line
    // was printed exactly once.
    EXPECT_EQ(out.find(line, first + 1), std::string::npos) << out;
}

TEST(About, CreditsCarryTheYearOnTheFirstOfTwoLines)
{
    // The year is handed in, so the result does not depend on the day the test runs.
    const QStringList lines = PellorinApp::aboutCredits(2031).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("2031")));
}

} // namespace

TEST_F(Windows, TheLibraryScreenKnowsTheArchivFolders)
{
    const QString archiv = LibraryManager::defaultLibraryPath() + QStringLiteral("/Archiv");
    // Made before the application, so the load at start-up finds them. Nested folders count: Work
    // and Work/Sub give 2, and Notes makes it 3 further down.
    ASSERT_TRUE(QDir().mkpath(archiv + QStringLiteral("/Work/Sub")));
    auto app = makeApp();
    MainWindow *window = app->openMainWindow();
    auto *summary = window->contentView()->findChild<QLabel *>(QStringLiteral("archivSummary"));
    ASSERT_NE(summary, nullptr);
    // Loaded after start-up, without anyone asking.
    ASSERT_TRUE(waitUntil([&] { return summary->text() == QStringLiteral("2 folders in Archiv"); }, 10000))
        << qPrintable(summary->text());

    // A folder operation's refresh reloads it.
    ASSERT_TRUE(QDir().mkpath(archiv + QStringLiteral("/Notes")));
    NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    ASSERT_TRUE(waitUntil([&] { return summary->text() == QStringLiteral("3 folders in Archiv"); }))
        << qPrintable(summary->text());

    // The application's folder operations work on this library and ask for the same refresh.
    auto renamed = app->appState().appStateCore().archivFolderOperations().renameArchivFolder(
        archiv + QStringLiteral("/Notes"), QStringLiteral("Journal"));
    ASSERT_TRUE(renamed) << qPrintable(renamed.error().message());
    // Lists the names in the order the view holds them. Sub is not expected here although the
    // summary counts it: this list has the top level only.
    const auto names = [&] {
        QStringList shown;
        for (const ArchivFolder &folder : window->contentView()->archivFolders().archivFolders())
            shown.append(folder.name);
        return shown;
    };
    // The test posts no notification this time, so the new name can appear only if the rename
    // itself asked for the refresh.
    ASSERT_TRUE(waitUntil([&] { return names() == QStringList{QStringLiteral("Journal"), QStringLiteral("Work")}; }))
        << qPrintable(names().join(QLatin1Char(',')));

    // These folders lie in the default library, not in a temporary folder; left behind, they would
    // change the counts of a later run. Notes is called Journal by now.
    ASSERT_TRUE(QDir(archiv + QStringLiteral("/Journal")).removeRecursively());
    ASSERT_TRUE(QDir(archiv + QStringLiteral("/Work")).removeRecursively());
}
