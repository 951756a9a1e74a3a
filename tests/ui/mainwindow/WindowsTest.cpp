// SPDX-License-Identifier: AGPL-3.0-or-later
// The windows on the offscreen platform: the start-up screens, the in-memory
// notice, URL-scheme requests reaching the windows, and the toolbar's menu.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/app/DebugLogger.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/ui/quickcapture/QuickCaptureView.h"
#include "Pellorin/ui/quickcapture/compact/CompactQuickCaptureWindow.h"
#include "Pellorin/ui/quickcapture/compact/QuickCaptureCoreView.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include <QMenuBar>
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/ui/crawler/CrawlReviewView.h"
#include "Pellorin/ui/crawler/CrawlerWindowView.h"
#include "Pellorin/ui/destinations/CollectionDestinationField.h"
#include "Pellorin/ui/destinations/FolderDestinationField.h"
#include "Pellorin/ui/destinations/TagSuggestionField.h"
#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "platform/core/Settings.h"
#include "Pellorin/library/disk/LibraryManager.h"

#include "platform/core/NotificationCenter.h"

#include "FixtureServer.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTreeView>
#include <QPushButton>
#include <QComboBox>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QSpinBox>
#include <QTimer>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

// The program's main windows, as main() installs them.
const bool mainWindowsInstalled = (MainWindow::install(), CrawlerWindowView::install(), true);

// Each test builds its own application on the recorded services in rec, but Settings,
// CrawlSessionController, CollectionManager and the library folder on disk are shared by the whole
// process. A test that changes one of these puts it back at its end, because the next test would
// start from whatever is left there.
class Windows : public ::testing::Test
{
protected:
    // Settings outlive a single test, so a stored library location is dropped first. The tests
    // below build and check files under LibraryManager::defaultLibraryPath().
    void SetUp() override { Settings::shared().remove(QStringLiteral("libraryBookmarkData")); }

    // Builds the application from the state rec has at this moment, so a test that wants a slow
    // loader or a failing store sets that before it calls this. The caller owns the result and
    // must keep it alive as long as it uses any window taken from it.
    std::unique_ptr<PellorinApp> makeApp()
    {
        // Registered ahead of the application, so that a request for the "quickcapture" window
        // finds something to open.
        QuickCaptureView::install();
        PellorinApp::Options options{rec.services(), {}, 10s, nullptr};
        return std::make_unique<PellorinApp>(std::move(options));
    }

    // A member of the fixture, while the application is a local of the test body. The application
    // is therefore destroyed first and never outlives the services it was given.
    Recording rec;
};

// Follows the screens of a normal start. The sequence is driven by the event loop, so the state
// right after openMainWindow() is the one before any loading has been done.
TEST_F(Windows, MainWindowShowsProgressThenTheLibrary)
{
    // Holds the loader back long enough for the progress screen to be seen between the logged
    // "load" and the end of start-up. Without the delay the second "initializing" check would be a
    // race.
    rec.loader->delay = 300ms;
    auto app = makeApp();
    MainWindow *window = static_cast<MainWindow *>(app->openMainWindow());
    EXPECT_EQ(window->size(), QSize(1200, 800));
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("initializing"));
    // The first window's appearance starts the sequence.
    ASSERT_TRUE(waitUntil([&] { return rec.log->all().contains(QStringLiteral("load")); }, 3000));
    // The load has been logged but is still held by the 300 ms delay, so the progress screen must
    // not have given way yet.
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("initializing"));
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 5000));
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("library"));
    // The store opened normally here; the store failure test below expects the opposite from the
    // same call.
    EXPECT_FALSE(window->contentView()->showsInMemoryNotice());

    // A further main window does not start the sequence again.
    app->openMainWindow();
    // That something does not happen cannot be waited for with a condition, so a second start
    // sequence gets a fixed 100 ms to reach the log before the entries are counted.
    QTest::qWait(100);
    // "restore" stands for one run of the sequence in the log. Two entries would mean that the
    // second window had started it again.
    EXPECT_EQ(rec.log->all().count(QStringLiteral("restore")), 1);
}

// A store that cannot be opened must not stop the start: the error screen comes first, the library
// follows, and the notice stays over both.
TEST_F(Windows, StoreFailureShowsTheErrorThenTheLibraryWithAPersistentNotice)
{
    // Has to precede makeApp(), since the error screen is expected as soon as the window is open,
    // before any waiting.
    rec.store->failOpening = true;
    rec.loader->delay = 300ms;
    // Takes what the failing start prints out of the test's own output. GoogleTest allows one
    // capture of stdout at a time, so it has to be ended before another begins.
    testing::internal::CaptureStdout();
    auto app = makeApp();
    MainWindow *window = static_cast<MainWindow *>(app->openMainWindow());
    // Read without running the event loop first, so the window must already know of the failure
    // when openMainWindow() returns.
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("error"));
    EXPECT_TRUE(window->contentView()->showsInMemoryNotice());
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 5000));
    // Ends the capture; the text itself is not examined.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("library"));
    EXPECT_TRUE(window->contentView()->showsInMemoryNotice());
}

// Sends two URLs through handleOpenURL(). The first has no mode and ends in a prefilled window,
// the second has mode=quickurl and ends in a capture without one. Both pass through the pending
// fields of AppState, which must be empty again afterwards.
TEST_F(Windows, URLSchemeRequestsReachTheWindows)
{
    auto app = makeApp();
    app->openMainWindow();

    // "quickcapture" (and any mode but "quickurl") opens the quick-capture window prefilled.
    EXPECT_TRUE(app->handleOpenURL(QStringLiteral("pellorin://capture?url=https%3A%2F%2Fexample.com%2Fread"),
                                   app->appState()));
    // Once the name is known not to lead to the local network.
    ASSERT_TRUE(waitUntil([&] { return app->window(QStringLiteral("quickcapture")) != nullptr; }, 10000));
    auto *quickCapture = qobject_cast<QuickCaptureView *>(app->window(QStringLiteral("quickcapture")));
    EXPECT_EQ(quickCapture->urlInput(), QStringLiteral("https://example.com/read"));
    // The pending values are handed over once. If one of them stayed set, the same request could
    // be taken up again by a later window.
    EXPECT_TRUE(app->appState().pendingExtensionURL().isEmpty());
    EXPECT_TRUE(app->appState().pendingExtensionMode().isEmpty());
    EXPECT_TRUE(app->appState().pendingQuickCapturePrefillURL().isEmpty());

    // "quickurl" captures at once: no window (a local address once the user said Capture).
    quickCapture->close();
    // Records every address the user would have been asked about, so that both the address and the
    // number of questions can be checked.
    QList<QUrl> asked;
    // Replaces the question to the user with an immediate yes. The function refers to the local
    // list asked, so it must be taken out again before the test returns.
    PellorinApp::setLocalAddressQuestion([&](const QUrl &address, std::function<void(bool)> answer) {
        asked.append(address);
        answer(true);
    });
    // The capture itself leaves no window behind to look at, so its log line on stdout is the
    // evidence.
    testing::internal::CaptureStdout();
    app->handleOpenURL(QStringLiteral("pellorin://capture?url=http%3A%2F%2F127.0.0.1%3A9%2Fnow&mode=quickurl"),
                       app->appState());
    // The pending URL becomes empty when a window has taken the request, which is the signal that
    // the output can be read.
    ASSERT_TRUE(waitUntil([&] { return app->appState().pendingExtensionURL().isEmpty(); }, 2000));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ContentView.quickCaptureURL: http://127.0.0.1:9/now"), std::string::npos) << out;
    // Comparing with a list of one element checks two things: the question was about the decoded
    // address, and it was put exactly once.
    EXPECT_EQ(asked, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/now"))});
    // The window object is still there after close(), so its visibility shows that the quickurl
    // request did not bring it back.
    EXPECT_FALSE(quickCapture->isVisible());
    // Removes the replacement while asked still exists; left in place, it would refer to a dead
    // local in later tests.
    PellorinApp::setLocalAddressQuestion({});
}

// Every main window can hear the QuickPasteURL notification, so without some agreement between
// them two windows would capture the same address twice.
TEST_F(Windows, AQuickPasteIsCapturedOnceWhateverTheNumberOfMainWindows)
{
    auto app = makeApp();
    app->openMainWindow();
    app->openMainWindow();
    // Start-up has to be over before the notification is posted, so that both windows are in their
    // normal state when they hear it.
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 5000));
    testing::internal::CaptureStdout();
    NotificationCenter::shared().post(QStringLiteral("QuickPasteURL"),
                                      {{QStringLiteral("url"), QUrl(QStringLiteral("http://127.0.0.1:9/once"))},
                                       {QStringLiteral("action"), QStringLiteral("captureDirectly")}});
    // The windows of this thread hear the notification while it is posted.
    const std::string out = testing::internal::GetCapturedStdout();
    // The full log line, address included, so that other output in the capture cannot be counted
    // by mistake.
    const std::string line = "ContentView.quickCaptureURL: http://127.0.0.1:9/once";
    const auto first = out.find(line);
    ASSERT_NE(first, std::string::npos) << out;
    // The second search starts one character after the first hit. Finding nothing from there to
    // the end proves a single capture.
    EXPECT_EQ(out.find(line, first + 1), std::string::npos) << out;
}

// The year is passed in rather than taken from the clock, so 2031 must appear whatever the day of
// the run.
TEST(About, CreditsCarryTheYearOnTheFirstOfTwoLines)
{
    const QStringList lines = PellorinApp::aboutCredits(2031).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("2031")));
}

} // namespace

// Checks three ways for a folder on disk to reach the interface: the load after start-up, the
// refresh notification, and the application's own rename, which must cause a refresh without the
// test posting one.
TEST_F(Windows, TheLibraryScreenAndQuickCaptureKnowTheArchivFolders)
{
    const QString archiv = LibraryManager::defaultLibraryPath() + QStringLiteral("/Archiv");
    // mkpath creates both levels, so the tree starts with two folders, Work and Sub inside it.
    ASSERT_TRUE(QDir().mkpath(archiv + QStringLiteral("/Work/Sub")));
    auto app = makeApp();
    MainWindow *window = static_cast<MainWindow *>(app->openMainWindow());
    // Counts the folders of all levels as the main window knows them now. Each level adds its own
    // size and then that of its children: Work gives 1 and Sub below it 1, so 2, and with Notes at
    // the top 3. It is a std::function because the lambda has to call itself.
    const auto count = [&] {
        const std::function<int(const QList<ArchivFolder> &)> below = [&below](const QList<ArchivFolder> &folders) {
            int total = int(folders.size());
            for (const ArchivFolder &folder : folders)
                total += below(folder.children);
            return total;
        };
        return below(window->contentView()->archivFolders().archivFolders());
    };
    // Loaded after start-up, without anyone asking.
    ASSERT_TRUE(waitUntil([&] { return count() == 2; }, 10000)) << count();

    // A folder operation's refresh reloads it.
    ASSERT_TRUE(QDir().mkpath(archiv + QStringLiteral("/Notes")));
    // Posted after the folder exists, since the reload reads the disk as it is at that time.
    NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    ASSERT_TRUE(waitUntil([&] { return count() == 3; })) << count();

    // The application's folder operations work on this library and ask for the same refresh.
    auto renamed = app->appState().appStateCore().archivFolderOperations().renameArchivFolder(
        archiv + QStringLiteral("/Notes"), QStringLiteral("Journal"));
    // The rename reports failure through its result rather than by throwing, so the message is
    // printed before the test gives up.
    ASSERT_TRUE(renamed) << qPrintable(renamed.error().message());
    // Takes the top level only, so Sub does not appear. The list keeps the order of the service,
    // and the comparison below therefore also requires Journal before Work.
    const auto names = [&] {
        QStringList shown;
        for (const ArchivFolder &folder : window->contentView()->archivFolders().archivFolders())
            shown.append(folder.name);
        return shown;
    };
    // Waits for the names and not for the count, because a rename leaves the count at 3 and would
    // tell nothing about whether the refresh has arrived.
    ASSERT_TRUE(waitUntil([&] { return names() == QStringList{QStringLiteral("Journal"), QStringLiteral("Work")}; }))
        << qPrintable(names().join(QLatin1Char(',')));

    // The quick-capture window loads its own copy when shown.
    app->openWindow(QStringLiteral("quickcapture"));
    auto *quickCapture = qobject_cast<QuickCaptureView *>(app->window(QStringLiteral("quickcapture")));
    ASSERT_NE(quickCapture, nullptr);
    // The size is that of the top level, Journal and Work, whereas count() above also includes
    // Sub.
    ASSERT_TRUE(waitUntil([&] { return quickCapture->folderService().archivFolders().size() == 2; }));
    quickCapture->close();
    // The library folder is shared with the other tests, and this one waits for an exact number of
    // folders, so nothing it created may stay behind.
    ASSERT_TRUE(QDir(archiv + QStringLiteral("/Journal")).removeRecursively());
    ASSERT_TRUE(QDir(archiv + QStringLiteral("/Work")).removeRecursively());
}

// The compact form must work on the very context the library uses. A smart collection is saved
// there first, so that its appearance in the form shows where the form reads from.
TEST_F(Windows, TheCaptureMenuOpensTheCompactFormOnTheLibrarysStore)
{
    // makeApp() installs the ordinary quick-capture window but not this one, so it is added here
    // before the application is built.
    CompactQuickCaptureWindow::install();
    auto app = makeApp();
    QMainWindow *window = app->openMainWindow();
    // The context is taken from the lifecycle manager's container, so start-up has to be finished
    // first.
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    ModelContext &context = app->appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    auto smart = std::make_shared<SmartCollection>();
    smart->setId(QStringLiteral("reading"));
    smart->setName(QStringLiteral("Reading"));
    context.insert(smart);
    // Saved before the menu action runs, so the form can find the collection when it loads its
    // list on being shown.
    ASSERT_TRUE(context.save());

    // Looked up by object name, which stays the same if the visible menu text changes.
    QAction *open = window->menuBar()->findChild<QAction *>(QStringLiteral("OpenCompactQuickCapture"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(waitUntil([&] { return app->window(QStringLiteral("compactquickcapture")) != nullptr; }, 2000));
    auto *compact = qobject_cast<CompactQuickCaptureWindow *>(app->window(QStringLiteral("compactquickcapture")));
    ASSERT_NE(compact, nullptr);
    EXPECT_TRUE(compact->isVisible());
    EXPECT_EQ(compact->windowTitle(), QStringLiteral("Compact Quick Capture"));
    // Shown, the form captures into the library's store with its smart collections at hand.
    QuickCaptureCoreView *form = compact->form();
    ASSERT_TRUE(form->viewModel().coordinator().has_value());
    // Compares addresses: a second context on the same store would fail here, even with equal
    // contents.
    EXPECT_EQ(form->viewModel().coordinator()->modelContext(), &context);
    ASSERT_EQ(form->smartCollections().size(), 1);
    EXPECT_EQ(form->smartCollections().first()->name(), QStringLiteral("Reading"));
    // Triggering the action again must reuse the open window. The same pointer comes back, so no
    // second form is created.
    open->trigger();
    EXPECT_EQ(app->window(QStringLiteral("compactquickcapture")), compact);
}

// Runs a whole crawl against a local server: form, scan, review, download, and the files on disk.
// The window and the test act on the same shared controller, so a choice made in the controller
// must show in the widgets and the other way round.
TEST_F(Windows, TheCrawlerWindowScansReviewsAndDownloadsTheChosenPagesIntoTheLibrary)
{
    // Declared before the application, so it is destroyed after it and can answer requests as long
    // as the application lives.
    FixtureServer server;
    const auto page = [](const std::string &title, const std::string &links) {
        FixtureServer::Response r;
        r.body = "<html><head><title>" + title + "</title></head><body>" + links + "</body></html>";
        return r;
    };
    // The start page links to all four others, so a depth of 1 is enough to find every page: 1
    // start page + 2 under /docs + 2 under /blog = 5.
    server.respond("/", page("Home", "<a href=\"/docs/a.html\">A</a> <a href=\"/docs/b.html\">B</a> "
                                     "<a href=\"/blog/x.html\">X</a> <a href=\"/blog/y.html\">Y</a>"));
    // Links back to the start page, which must not be counted a second time; the total stays at 5.
    server.respond("/docs/a.html", page("A", "<a href=\"/\">Home</a>"));
    server.respond("/docs/b.html", page("B", ""));
    server.respond("/blog/x.html", page("X", ""));
    server.respond("/blog/y.html", page("Y", ""));
    // The site's icon comes from the favicon service, here the same server.
    QImage icon(16, 16, QImage::Format_ARGB32);
    // One plain colour, so that a single pixel is enough to recognise this icon later.
    icon.fill(QColor(0x20, 0xa0, 0x40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    FixtureServer::Response favicon;
    favicon.body = png.toStdString();
    favicon.contentType = "image/png";
    server.respond("/s2/favicons", favicon);
    QUrl service = server.url(QStringLiteral("/"));
    // Leaves scheme, host and port without a trailing slash. The service's own path, /s2/favicons,
    // is the one the server answers above.
    service.setPath(QString());
    Settings::shared().setValue(QStringLiteral("faviconServiceURL"), service.toString());
    auto app = makeApp();
    app->openMainWindow();
    // The crawler saves into the library, so the window is opened once start-up is complete.
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    app->openWindow(QStringLiteral("crawler"));
    QWidget *window = app->window(QStringLiteral("crawler"));
    ASSERT_NE(window, nullptr);
    CrawlSessionController &controller = CrawlSessionController::shared();

    window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"))->setText(server.url(QStringLiteral("/")).toString());
    window->findChild<QSpinBox *>(QStringLiteral("crawlDepth"))->setValue(1);
    window->findChild<QLineEdit *>(QStringLiteral("crawlFolderName"))->setText(QStringLiteral("Fixture Site"));
    window->findChild<QPushButton *>(QStringLiteral("crawlScan"))->click();
    // A failed scan would run into the timeout, so the controller's message is printed to show the
    // reason.
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::reviewing; }, 20000))
        << qPrintable(controller.phase().message);

    auto *review = window->findChild<CrawlReviewView *>();
    auto *tree = window->findChild<QTreeView *>(QStringLiteral("crawlReviewTree"));
    auto *download = window->findChild<QPushButton *>(QStringLiteral("crawlDownload"));
    auto *selected = window->findChild<QLabel *>(QStringLiteral("crawlReviewSelected"));
    ASSERT_TRUE(review && tree && download && selected);
    EXPECT_EQ(download->text(), QStringLiteral("Download All (5)"));
    EXPECT_EQ(selected->text(), QStringLiteral("5 of 5 selected"));
    // One host; its own page, then /blog (2) and /docs (2), collapsed.
    const QAbstractItemModel *model = tree->model();
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex host = model->index(0, 0);
    // The page the scan read is named by its title; the site carries its icon, as does the header.
    // Title and address are set apart so that a right-to-left title cannot reorder the row.
    EXPECT_EQ(host.data().toString(), QStringLiteral("\u2068Home\u2069 — \u2068127.0.0.1:%1\u2069  (5)")
                                          .arg(server.url(QStringLiteral("/")).port()));
    // Samples the middle of the picture, pixel (8, 8) for 16 by 16, away from the edges. A missing
    // icon gives an invalid colour, which equals no real one, so the wait below simply goes on.
    const auto iconCentre = [](const QPixmap &pixmap) {
        return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
    };
    // The icon is fetched separately from the pages and may arrive after the review is shown,
    // hence the wait.
    ASSERT_TRUE(waitUntil([&] {
        return iconCentre(host.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16)) == QColor(0x20, 0xa0, 0x40);
    }));
    auto *startIcon = window->findChild<QLabel *>(QStringLiteral("crawlReviewStartURLIcon"));
    ASSERT_TRUE(startIcon);
    // isVisibleTo() asks whether the label would show whenever the window does, so the answer does
    // not depend on the window's own state.
    EXPECT_TRUE(startIcon->isVisibleTo(window));
    EXPECT_EQ(iconCentre(startIcon->pixmap()), QColor(0x20, 0xa0, 0x40));
    // The start page has no row of its own below the host; the host row stands for it. That leaves
    // the two folders as children although the host counts 5 pages.
    ASSERT_EQ(model->rowCount(host), 2);
    // These plain indexes are used up to the start of the download, past every filter and
    // selection change. Qt allows that only while the model is not reset or rearranged, so such
    // changes must update the check states in place.
    const QModelIndex blog = model->index(0, 0, host);
    const QModelIndex docs = model->index(1, 0, host);
    EXPECT_EQ(blog.data().toString(), QStringLiteral("/blog  (2)"));
    // Below a folder, a page is named by the rest of its path, so /blog/x.html appears as /x.html.
    EXPECT_EQ(model->index(0, 0, blog).data().toString(), QStringLiteral("/x.html"));
    EXPECT_FALSE(tree->isExpanded(host));

    const auto check = [&](const QModelIndex &index) { return index.data(Qt::CheckStateRole).value<Qt::CheckState>(); };
    // Changes a box through the model's setData(), the route a click in the view takes. The cast
    // removes only the const of the local pointer; the view itself hands out a model that can be
    // changed.
    const auto setCheck = [&](const QModelIndex &index, Qt::CheckState state) {
        const_cast<QAbstractItemModel *>(model)->setData(index, state, Qt::CheckStateRole);
    };
    // A partly chosen folder shows it, up to the site; ticking it takes all of it, unticking drops all of it.
    controller.setSelected(server.url(QStringLiteral("/blog/x.html")).toString(), false);
    // One of the two blog pages is off, so the folder is partly checked. The host above it then
    // has 4 of 5 and is partly checked too, while /docs is untouched and stays fully checked.
    EXPECT_EQ(check(blog), Qt::PartiallyChecked);
    EXPECT_EQ(check(host), Qt::PartiallyChecked);
    EXPECT_EQ(check(docs), Qt::Checked);
    EXPECT_EQ(download->text(), QStringLiteral("Download Selected (4)"));
    setCheck(blog, Qt::Checked);
    // Ticking the partly checked folder adds the missing page, 4 + 1 = 5, and the host follows
    // back to fully checked.
    EXPECT_EQ(controller.selectedURLs().size(), 5);
    EXPECT_EQ(check(host), Qt::Checked);

    // A filter narrows the list and what the two buttons act on.
    review->setSearchText(QStringLiteral("DOCS"));
    auto *list = window->findChild<QListWidget *>(QStringLiteral("crawlReviewList"));
    auto *matches = window->findChild<QLabel *>(QStringLiteral("crawlReviewMatches"));
    EXPECT_TRUE(list->isVisibleTo(window));
    // The search text is in capitals and the addresses are not, so the two hits, /docs/a.html and
    // /docs/b.html, also show that case is ignored.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(matches->text(), QStringLiteral("2 matches"));
    // A page the scan read is named by its title there too, set apart from its address.
    const QString home = server.url(QStringLiteral("/")).toString();
    review->setSearchText(home);
    // The start address is the beginning of every other address on this server, so all five pages
    // match it.
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("\u2068Home\u2069 — \u2068%1\u2069").arg(home));
    review->setSearchText(QStringLiteral("DOCS"));
    window->findChild<QPushButton *>(QStringLiteral("crawlDeselectAll"))->click();
    // With the filter on, the button clears the 2 matches and leaves the hidden pages alone: 5 - 2
    // = 3. Ticking one entry makes 4, and selecting the matches again makes 5.
    EXPECT_EQ(selected->text(), QStringLiteral("3 of 5 selected"));
    list->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(controller.selectedURLs().size(), 4);
    window->findChild<QPushButton *>(QStringLiteral("crawlSelectAll"))->click();
    EXPECT_EQ(controller.selectedURLs().size(), 5);
    // Blanks are a filter of their own; no address has one.
    review->setSearchText(QStringLiteral(" "));
    // A filter that were trimmed first would be empty and show all pages; the notice proves that
    // the blank was kept.
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("crawlReviewNoMatch"))->isVisibleTo(window));
    // Without a filter the two buttons act on everything.
    review->setSearchText(QString());
    EXPECT_TRUE(tree->isVisibleTo(window));
    EXPECT_FALSE(matches->isVisibleTo(window));
    window->findChild<QPushButton *>(QStringLiteral("crawlDeselectAll"))->click();
    EXPECT_EQ(selected->text(), QStringLiteral("0 of 5 selected"));
    // An empty selection leaves nothing to download, so the button is disabled and comes back once
    // something is chosen.
    EXPECT_FALSE(download->isEnabled());
    window->findChild<QPushButton *>(QStringLiteral("crawlSelectAll"))->click();
    EXPECT_TRUE(download->isEnabled());

    // The user leaves out the blog and downloads the rest.
    setCheck(blog, Qt::Unchecked);
    // Dropping the folder takes both of its pages away, 5 - 2 = 3, which is the number the saved
    // counter, the page list and the manifest must show later.
    EXPECT_EQ(download->text(), QStringLiteral("Download Selected (3)"));
    // Return in the tree acts as the download button. The phase changes within the key press, so
    // it can be checked without waiting.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::running);
    auto *title = window->findChild<QLabel *>(QStringLiteral("crawlPhase"));
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::finished; }, 20000))
        << qPrintable(title->text());
    EXPECT_EQ(title->text(), QStringLiteral("Crawl finished"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("crawlSaved"))->text(), QStringLiteral("3"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("crawlPercent"))->text(), QStringLiteral("100 %"));
    // The list holds one row for each page of the download; the two blog pages that were left out
    // do not appear.
    EXPECT_EQ(window->findChild<QListView *>(QStringLiteral("crawlListedPages"))->model()->rowCount(), 3);

    // No destination was chosen in the form, so the named folder lies in the Inbox.
    const QString folder = LibraryManager::defaultLibraryPath() + QStringLiteral("/Archiv/Inbox/Fixture Site");
    auto manifest = CrawlManifest::read(folder);
    ASSERT_TRUE(manifest) << qPrintable(manifest.error());
    // Paths are compared instead of whole addresses, which contain the server's port, and they are
    // sorted so that the order of the download does not matter.
    QStringList saved;
    for (const auto &entry : manifest->pages)
        saved.append(QUrl(entry.url).path());
    saved.sort();
    EXPECT_EQ(saved, (QStringList{QStringLiteral("/"), QStringLiteral("/docs/a.html"), QStringLiteral("/docs/b.html")}));
    EXPECT_TRUE(manifest->finishedAt);
    // The controller is shared by the whole process, so it has to be idle again before another
    // test opens the crawler window.
    window->findChild<QPushButton *>(QStringLiteral("crawlReset"))->click();
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::idle);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    Settings::shared().remove(QStringLiteral("faviconServiceURL"));
}

// The automatic name lives in the field's placeholder and the user's name in its text. Keeping
// them apart lets the form replace its own suggestion at will and never touch what was typed.
TEST_F(Windows, TheCrawlerFormNamesTheFolderAfterTheSiteUntilTheUserNamesIt)
{
    FixtureServer server;
    FixtureServer::Response home;
    home.body = "<html><head><title>Tide Tables</title></head><body><a href=\"/a.html\">A</a></body></html>";
    home.delayMs = 300; // the host shows before the title
    server.respond("/", home);
    auto app = makeApp();
    app->openMainWindow();
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    app->openWindow(QStringLiteral("crawler"));
    QWidget *window = app->window(QStringLiteral("crawler"));
    auto *address = window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"));
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("crawlFolderName"));
    // The form's timer for the automatic name, fetched so that the test can tell when a lookup
    // would have been due.
    auto *timer = window->findChild<QTimer *>(QStringLiteral("crawlFolderNameTimer"));
    auto *start = window->findChild<QPushButton *>(QStringLiteral("crawlScan"));
    ASSERT_TRUE(address && name && timer && start);
    // No address has been entered yet, so there is nothing to start.
    EXPECT_FALSE(start->isEnabled());

    // The host, then the page's title, is offered in the field's place; the
    // field itself stays the user's, empty until they type.
    const QString unnamed = name->placeholderText();
    address->setText(server.url(QStringLiteral("/")).toString());
    EXPECT_TRUE(start->isEnabled());
    // The suggestion comes in two steps: the host can be read from the address itself, the title
    // only from the page, which the server holds back for 300 ms. The two waits must see them in
    // this order.
    ASSERT_TRUE(waitUntil([&] { return name->placeholderText() == QStringLiteral("127.0.0.1"); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return name->placeholderText() == QStringLiteral("Tide Tables"); }, 5000))
        << qPrintable(name->placeholderText());
    EXPECT_EQ(name->text(), QString());

    // A new address empties the automatic name at once.
    address->setText(QStringLiteral("example.invalid"));
    // Checked without waiting: the old title must go in the same step as the address, or it would
    // be offered for the wrong site.
    EXPECT_EQ(name->placeholderText(), unnamed);
    EXPECT_EQ(name->text(), QString());

    // Typed while the host stands there and the title is on its way: the
    // words are the user's alone, and the title arriving changes nothing.
    address->setText(server.url(QStringLiteral("/")).toString());
    ASSERT_TRUE(waitUntil([&] { return name->placeholderText() == QStringLiteral("127.0.0.1"); }, 3000));
    name->setFocus();
    // Real key presses into a field that shows a suggestion. Had the host been put in as text, the
    // result would be a mixture of both.
    QTest::keyClicks(name, QStringLiteral("Tutorial crawl"));
    EXPECT_EQ(name->text(), QStringLiteral("Tutorial crawl"));
    // Returns the field to the form before the next case; the name is then set again as the user's
    // own.
    name->clear();
    // A name of the user's own stays, whatever address follows.
    name->setText(QStringLiteral("My Tides"));
    address->setText(QStringLiteral("example.invalid"));
    address->setText(server.url(QStringLiteral("/")).toString());
    // The timer can fire only when the event loop runs, so a spy made after the address was set
    // still catches it. Once it has fired, a lookup would have begun.
    QSignalSpy fired(timer, &QTimer::timeout);
    ASSERT_TRUE(fired.wait(3000));
    EXPECT_EQ(name->text(), QStringLiteral("My Tides"));
    // One request came from the first address and one from the second time it was entered. The
    // third time the field held "My Tides", so the page was not asked for its title.
    EXPECT_EQ(server.requestCount("/"), 2); // only while the field was the form's to name

    // Return starts the crawl; closing the window does not stop it.
    CrawlSessionController &controller = CrawlSessionController::shared();
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::discovering);
    window->close();
    // The scan belongs to the shared controller and not to the window, which is why it goes on
    // after the close.
    EXPECT_TRUE(controller.isBusy());
    app->openWindow(QStringLiteral("crawler"));
    // Waits for the end of the scan so that no request is still under way when the local server is
    // destroyed.
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::reviewing; }, 20000));
    controller.reset();
}

// Takes the window through its phases and checks in each one which page is shown and which header
// buttons are offered.
TEST_F(Windows, TheCrawlerWindowShowsTheFormReviewOrProgressWithTheButtonsOfThePhase)
{
    FixtureServer server;
    FixtureServer::Response slow;
    slow.body = "<html><head><title>Slow</title></head><body><a href=\"/a.html\">A</a></body></html>";
    // Keeps the scan in its discovering phase for 1.5 s, enough to check the progress page, close
    // the window and open it again before the review appears.
    slow.delayMs = 1500;
    server.respond("/", slow);
    auto app = makeApp();
    app->openMainWindow();
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    app->openWindow(QStringLiteral("crawler"));
    QWidget *window = app->window(QStringLiteral("crawler"));
    auto *content = window->findChild<QStackedWidget *>(QStringLiteral("crawlContent"));
    auto *address = window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"));
    CrawlSessionController &controller = CrawlSessionController::shared();
    // Collects the captions of the visible header buttons in the order of the names listed here,
    // not by position on screen. Comparing the whole list also catches a button that should be
    // hidden.
    const auto shown = [&] {
        QStringList names;
        for (const char *name : {"crawlHeaderCancel", "crawlScan", "crawlHeaderBack", "crawlHeaderClose", "crawlHeaderDone"}) {
            auto *button = window->findChild<QPushButton *>(QLatin1String(name));
            if (button->isVisibleTo(window))
                names << button->text();
        }
        return names;
    };
    // The name of the current page in the stack, so the checks do not depend on page numbers.
    const auto page = [&] { return content->currentWidget()->objectName(); };

    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Start Crawl")}));
    EXPECT_EQ(page(), QStringLiteral("crawlFormPage"));
    // The form's window keeps its fitted height.
    ASSERT_TRUE(waitUntil([&] { return window->minimumHeight() == window->maximumHeight(); }));
    // Equal minimum and maximum mean a fixed height, and the window must really have that height,
    // not just the limits.
    EXPECT_EQ(window->height(), window->minimumHeight());
    // The desktop's frame moves and sizes it: no grip or header drag of its own.
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->findChild<QSizeGrip *>(), nullptr);

    address->setText(server.url(QStringLiteral("/")).toString());
    window->findChild<QSpinBox *>(QStringLiteral("crawlDepth"))->setValue(1);
    QTest::keyClick(address, Qt::Key_Return);
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::discovering);
    // While the scan runs, the header offers nothing but Close; stopping is a button on the
    // progress page itself.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Close")});
    EXPECT_EQ(page(), QStringLiteral("crawlProgressPage"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("crawlPhase"))->text(), QStringLiteral("Scanning for links…"));
    EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("crawlStopAndReview"))->isVisibleTo(window));
    EXPECT_FALSE(window->findChild<QPushButton *>(QStringLiteral("crawlReset"))->isVisibleTo(window));
    // The fixed height of the form is lifted for the other pages. This happens through the event
    // loop, so it is waited for; QWIDGETSIZE_MAX is Qt's value for no upper limit.
    ASSERT_TRUE(waitUntil([&] { return window->maximumHeight() == QWIDGETSIZE_MAX; }));
    EXPECT_LT(window->minimumHeight(), window->maximumHeight()) << "the frame cannot size it";

    // Closing leaves the scan running; the window shows it again.
    window->findChild<QPushButton *>(QStringLiteral("crawlHeaderClose"))->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(controller.isBusy());
    app->openWindow(QStringLiteral("crawler"));
    // The reopened window takes its page from the controller's present phase and does not fall
    // back to the form.
    EXPECT_EQ(page(), QStringLiteral("crawlProgressPage"));
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::reviewing; }, 20000));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Back"), QStringLiteral("Close")}));
    EXPECT_EQ(page(), QStringLiteral("crawlReviewPage"));

    // Back forgets the scan and returns to the form.
    window->findChild<QPushButton *>(QStringLiteral("crawlHeaderBack"))->click();
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::idle);
    EXPECT_EQ(page(), QStringLiteral("crawlFormPage"));

    // A start the controller refuses ends in a failure; Done resets and closes.
    address->setText(QStringLiteral("ftp://127.0.0.1/"));
    window->findChild<QPushButton *>(QStringLiteral("crawlScan"))->click();
    // The address is refused before any request is made, so the failure is there when click()
    // returns. The whole phase is compared, message included.
    ASSERT_EQ(controller.phase(), CrawlPhase::failedWith(QStringLiteral("The start URL is not valid.")));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Done")});
    EXPECT_EQ(page(), QStringLiteral("crawlProgressPage"));
    // The reason stands under the title; a bare "Crawl failed" would leave the user guessing.
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("crawlPhase"))->text(), QStringLiteral("Crawl failed"));
    auto *reason = window->findChild<QLabel *>(QStringLiteral("crawlFailureMessage"));
    EXPECT_TRUE(reason->isVisibleTo(window));
    EXPECT_EQ(reason->text(), QStringLiteral("The start URL is not valid."));
    EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("crawlReset"))->isVisibleTo(window));
    // The hint about the browser has no place under a failure that came from the address.
    EXPECT_FALSE(window->findChild<QWidget *>(QStringLiteral("crawlBrowserHint"))->isVisibleTo(window));
    // The key goes to the progress page and not to a button, so it reaches Done only if the page
    // passes Return on to the default action.
    QTest::keyClick(window->findChild<QWidget *>(QStringLiteral("crawlProgressPage")), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::idle);
    app->openWindow(QStringLiteral("crawler"));
    EXPECT_EQ(page(), QStringLiteral("crawlFormPage"));
    EXPECT_EQ(address->text(), QString()); // closing forgot the address
}

// A key press goes to the widget with the focus. When a change of phase hides that widget, the new
// page has to take the focus over, or Return would reach nothing useful.
TEST_F(Windows, ReturnPressesThePhasesDefaultButtonWhereverTheKeyboardFocusIs)
{
    FixtureServer server;
    FixtureServer::Response home;
    home.body = "<html><head><title>Home</title></head><body>Home</body></html>";
    server.respond("/", home);
    auto app = makeApp();
    app->openMainWindow();
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    app->openWindow(QStringLiteral("crawler"));
    QWidget *window = app->window(QStringLiteral("crawler"));
    auto *content = window->findChild<QStackedWidget *>(QStringLiteral("crawlContent"));
    CrawlSessionController &controller = CrawlSessionController::shared();
    const auto page = [&] { return content->currentWidget()->objectName(); };
    // Where the keys go: the window's focus widget, or the window itself.
    const auto pressReturn = [&] {
        // Asks the window for its own focus widget, which works even if the offscreen window is
        // not the active one. It can be null, and then the window gets the key itself.
        QWidget *focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Return);
    };

    // Return in a spin box of the form starts the crawl, as in the address field.
    window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"))->setText(server.url(QStringLiteral("/")).toString());
    auto *depth = window->findChild<QSpinBox *>(QStringLiteral("crawlDepth"));
    // Depth 0 takes the start page alone, which keeps this crawl to a single page.
    depth->setValue(0);
    depth->setFocus();
    QTest::keyClick(depth, Qt::Key_Return);
    // The exact phase is left open because a one-page scan may move on quickly; it matters only
    // that Return started something.
    EXPECT_NE(controller.phase().phase, CrawlPhase::Case::idle);
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::reviewing; }, 20000));
    EXPECT_EQ(page(), QStringLiteral("crawlReviewPage"));

    // Each page that replaces the focused one takes the focus: Return
    // downloads the pages reviewed, then Done ends the finished crawl.
    pressReturn();
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::finished; }, 20000));
    QWidget *focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    // The focus must lie on something visible; a widget of the hidden review page would still
    // receive the key but could not lead to Done.
    EXPECT_TRUE(focus->isVisibleTo(window)) << qPrintable(focus->objectName());
    // Done closes the window and resets the controller in one step, both checked without waiting.
    pressReturn();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::idle);

    // A start the controller refuses from the Start Crawl button, which the
    // failure hides: Return still reaches Done.
    app->openWindow(QStringLiteral("crawler"));
    window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"))->setText(QStringLiteral("ftp://127.0.0.1/"));
    auto *scan = window->findChild<QPushButton *>(QStringLiteral("crawlScan"));
    // Puts the focus on the very button that the failure is about to hide, which is the case this
    // part is about.
    scan->setFocus();
    scan->click();
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::failed);
    // Sent after the failure page has replaced the form, so it must find the new focus and not the
    // hidden button.
    pressReturn();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::idle);
}

// Sets each choice through its widget and then reads the configuration the controller was given.
// The crawl's outcome does not matter here, only what it was started with.
TEST_F(Windows, TheCrawlerFormCarriesItsChoicesIntoTheCrawl)
{
    FixtureServer server;
    FixtureServer::Response home;
    home.body = "<html><head><title>Home</title></head><body>home</body></html>";
    server.respond("/", home);
    const QString library = LibraryManager::defaultLibraryPath();
    // Created before start-up, so that the nested folder is there when the library's folders are
    // first read.
    ASSERT_TRUE(QDir().mkpath(library + QStringLiteral("/Archiv/Work/Sites")));
    auto app = makeApp();
    app->openMainWindow();
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    ASSERT_TRUE(QDir().mkpath(library + QStringLiteral("/Collections/Reading")));
    // The collection folder was created after start-up, so the manager is initialised again before
    // the window opens and its picker is filled.
    CollectionManager::shared().initializeCollectionsDirectory();
    // Set explicitly, so that the box starts disabled whatever an earlier run has stored.
    Settings::shared().setValue(QStringLiteral("crawlerAllowExternalDomains"), false);
    app->openWindow(QStringLiteral("crawler"));
    QWidget *window = app->window(QStringLiteral("crawler"));
    auto *external = window->findChild<QCheckBox *>(QStringLiteral("crawlExternal"));
    auto *caption = window->findChild<QLabel *>(QStringLiteral("crawlScopeCaption"));
    EXPECT_FALSE(external->isEnabled());
    EXPECT_TRUE(caption->text().startsWith(QStringLiteral("The crawler stays on the start page's domain.")));
    // Changed while the window is open: the form must follow the setting at once, without being
    // reopened.
    Settings::shared().setValue(QStringLiteral("crawlerAllowExternalDomains"), true);
    EXPECT_TRUE(external->isEnabled());
    external->setChecked(true);
    EXPECT_EQ(caption->text(), QStringLiteral("Caution: following external links can make crawls very large."));

    // Choosing the browser shows its options and grows the window downwards.
    auto *options = window->findChild<QWidget *>(QStringLiteral("crawlBrowserOptions"));
    auto *engine = window->findChild<QComboBox *>(QStringLiteral("crawlEngine"));
    // Chosen by stored key and not by caption or position. Starting from the static engine gives
    // the window its smaller, settled height, against which the growth is measured.
    engine->setCurrentIndex(engine->findData(QStringLiteral("staticDownload")));
    ASSERT_TRUE(waitUntil([&] { return window->minimumHeight() == window->maximumHeight(); }));
    EXPECT_FALSE(options->isVisibleTo(window));
    // Taken once the fixed height has settled; otherwise a late adjustment could pass for the
    // growth caused by the browser options.
    const QRect before = window->geometry();
    engine->setCurrentIndex(engine->findData(QStringLiteral("singleFile")));
    EXPECT_TRUE(options->isVisibleTo(window));
    ASSERT_TRUE(waitUntil([&] { return window->height() != before.height(); }))
        << before.height() << " " << window->height();
    // The extra height has to go downwards: the top edge stays where it was, so the fields above
    // do not move under the pointer.
    EXPECT_EQ(window->geometry().top(), before.top());
    // Saved cookies come from the login browser, opened at the start address.
    auto *loginRow = window->findChild<QWidget *>(QStringLiteral("crawlLoginBrowserRow"));
    ASSERT_TRUE(loginRow);
    EXPECT_FALSE(loginRow->isVisibleTo(window));
    window->findChild<QCheckBox *>(QStringLiteral("crawlUseCookies"))->setChecked(true);
    EXPECT_TRUE(loginRow->isVisibleTo(window));
    window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"))->setText(QStringLiteral("  HTTP://127.0.0.1:9/login "));
    loginRow->findChild<QPushButton *>()->click();
    auto *login = window->findChild<LoginBrowserView *>();
    ASSERT_TRUE(login);
    // The blanks around the address are removed, but its capitals are kept: the scheme is still
    // HTTP.
    EXPECT_EQ(login->initialURL(), QStringLiteral("HTTP://127.0.0.1:9/login"));
    login->close();

    // The pickers offer the library's folders and collections; a choice is what the crawl gets.
    auto *destination = window->findChild<FolderDestinationField *>(QStringLiteral("crawlDestination"));
    auto *collection = window->findChild<CollectionDestinationField *>(QStringLiteral("crawlCollection"));
    ASSERT_TRUE(destination && collection);
    const auto folders = destination->rows();
    // Rows are found by key, the path relative to the library's folders, so the test does not
    // depend on their order or caption.
    const auto folder = std::find_if(folders.begin(), folders.end(),
                                     [](const ComboBoxRow &row) { return row.key == QStringLiteral("Work/Sites"); });
    ASSERT_NE(folder, folders.end());
    // chooseRow() takes a position, which is the distance from the start of the same list; rows()
    // is therefore read once and kept in a local.
    destination->chooseRow(int(folder - folders.begin()));
    const auto collections = collection->rows();
    const auto reading = std::find_if(collections.begin(), collections.end(),
                                      [](const ComboBoxRow &row) { return row.key == QStringLiteral("Reading"); });
    ASSERT_NE(reading, collections.end());
    collection->chooseRow(int(reading - collections.begin()));
    EXPECT_EQ(destination->lineEdit()->text(), QStringLiteral("Work/Sites"));
    // Typed as one text; the comma separates the tags and the blank after it is dropped, giving
    // "docs" and "offline".
    QTest::keyClicks(window->findChild<TagSuggestionField *>(QStringLiteral("crawlTags"))->lineEdit(),
                     QStringLiteral("docs, offline"));
    // Replaces the login address, so that the crawl goes to the local server.
    window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"))->setText(server.url(QStringLiteral("/")).toString());
    window->findChild<QPushButton *>(QStringLiteral("crawlScan"))->click();

    CrawlSessionController &controller = CrawlSessionController::shared();
    ASSERT_TRUE(controller.activeConfig());
    // A copy, so the values checked do not depend on what the running crawl does to the
    // controller.
    const CrawlConfiguration config = *controller.activeConfig();
    EXPECT_EQ(config.engineMode, CrawlEngineMode::singleFile);
    EXPECT_TRUE(config.allowExternalDomains);
    EXPECT_TRUE(config.browserUseSavedCookies);
    EXPECT_EQ(config.parentFolderRelativePath, QStringLiteral("Work/Sites"));
    EXPECT_EQ(config.collectionRelativePath, QStringLiteral("Reading"));
    EXPECT_EQ(config.tags, (QStringList{QStringLiteral("docs"), QStringLiteral("offline")}));
    // Any end of the scan will do, a review as well as a failure. The wait keeps the scan from
    // outliving the server.
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 20000));
    controller.reset();
    // The switch and the form's remembered choices are stored in Settings and would otherwise
    // decide how the form looks in a later test.
    Settings::shared().remove(QStringLiteral("crawlerAllowExternalDomains"));
    Settings::shared().remove(QStringLiteral("crawlerLastAllowExternalDomains"));
    Settings::shared().remove(QStringLiteral("crawlerLastEngineMode"));
    window->close();
    ASSERT_TRUE(QDir(library + QStringLiteral("/Archiv/Work")).removeRecursively());
    ASSERT_TRUE(QDir(library + QStringLiteral("/Collections/Reading")).removeRecursively());
}
