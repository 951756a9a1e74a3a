// SPDX-License-Identifier: AGPL-3.0-or-later
// The quick URL capture: the order built from the settings, and the road from
// a "quickurl" request to an item in the Inbox of the opened library, through
// the program's capture engine (real headless Chromium) and a fixture page.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "ManualClock.h"
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/quickcapture/CaptureQueueRow.h"
#include "Pellorin/ui/quickcapture/CaptureQueueStatusBar.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/ProgramCapture.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"

#include "platform/core/Settings.h"
#include "platform/web/view/CookieStore.h"
#include "platform/web/view/WebProfiles.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program's main windows, as main() installs them.
const bool mainWindowsInstalled = (MainWindow::install(), true);

// The settings a quick capture's options are read from. A new one belongs here too, or its value
// would leak from one test into the next.
const QStringList quickSettings{
    QStringLiteral("quickCaptureUseSavedCookies"), QStringLiteral("quickURLPreserveScripts"),
    QStringLiteral("quickURLRemoveImages"),        QStringLiteral("quickURLMarkdownOnly"),
    QStringLiteral("quickURLExpandRedditComments"), QStringLiteral("dynamicContentWaitTime"),
};

// Removes the keys instead of writing default values, so that the code under test has to supply
// its own defaults.
void clearQuickSettings()
{
    for (const QString &key : quickSettings)
        Settings::shared().remove(key);
}

// What a quick capture asks for whatever the settings say; the settings' own
// options at their defaults.
CaptureRequest defaultRequest(const QUrl &url, bool allowDuplicate)
{
    // Written out by hand and not taken from the code under test, so a changed default shows up as
    // a failure. The item UUID stays unset, as the queue gives it later.
    CaptureRequest request;
    request.url = url;
    request.options.captureFullHTML = true;
    request.options.captureScreenshot = true;
    request.options.timeout = 20;
    request.options.singleFileCapture = true;
    request.options.minifyHTML = true;
    request.options.dynamicContentWaitTime = 8;
    request.options.expandRedditComments = true;
    // The Inbox is named twice: as the collection the item belongs to and as the folder it is
    // stored in.
    request.collections = {QStringLiteral("Inbox")};
    request.allowDuplicate = allowDuplicate;
    request.physicalFolderOverride = QStringLiteral("Inbox");
    return request;
}

TEST(QuickURLRequest, OptionsComeFromTheSettingsAndTheRestIsFixed)
{
    // Used as given: spaces, tracking parameters and the fragment stay.
    const QUrl url(QStringLiteral("https://example.com/a%20b/?utm_source=feed&id=7#part"));
    struct Case {
        const char *name;
        QVariantMap stored;
        // Changes only the options in which this case differs from the defaults.
        std::function<void(CaptureOptions &)> expected;
    };
    const std::vector<Case> cases{
        {"nothing stored", {}, [](CaptureOptions &) {}},
        {"every switch turned",
         {{QStringLiteral("quickCaptureUseSavedCookies"), true},
          {QStringLiteral("quickURLPreserveScripts"), true},
          {QStringLiteral("quickURLRemoveImages"), true},
          {QStringLiteral("quickURLMarkdownOnly"), true},
          {QStringLiteral("quickURLExpandRedditComments"), false}},
         [](CaptureOptions &o) {
             o.useBrowserCookies = true;
             o.preserveScripts = true;
             o.removeImages = true;
             o.markdownOnly = true;
             o.expandRedditComments = false;
         }},
        {"cookies only",
         {{QStringLiteral("quickCaptureUseSavedCookies"), true}},
         [](CaptureOptions &o) { o.useBrowserCookies = true; }},
        {"no Reddit expansion",
         {{QStringLiteral("quickURLExpandRedditComments"), false}},
         [](CaptureOptions &o) { o.expandRedditComments = false; }},
    };
    for (const Case &c : cases) {
        // Each case starts from empty settings; otherwise the switches turned on by the case
        // before would still count.
        clearQuickSettings();
        for (auto it = c.stored.cbegin(); it != c.stored.cend(); ++it)
            Settings::shared().setValue(it.key(), it.value());
        // Both values are tried with every set of settings, since the flag comes from the caller
        // and must pass through unchanged.
        for (const bool allowDuplicate : {false, true}) {
            CaptureRequest expected = defaultRequest(url, allowDuplicate);
            c.expected(expected.options);
            const CaptureRequest built = ContentView::quickCaptureRequest(url, allowDuplicate);
            // Whole requests are compared, so an option that changes without being named in the
            // case fails as well. The JSON is printed to show which one it was.
            EXPECT_EQ(built, expected) << c.name << ", allowDuplicate " << allowDuplicate << ": "
                                       << QJsonDocument(built.toJson()).toJson().toStdString();
        }
    }
    // Compares the encoded text too, so that "%20", the tracking parameter and the fragment are
    // seen to come through letter for letter.
    EXPECT_EQ(ContentView::quickCaptureRequest(url, false).url.toString(QUrl::FullyEncoded), url.toString(QUrl::FullyEncoded));
    clearQuickSettings();
}

TEST(QuickURLRequest, WaitTimeIsClampedToThreeToOneHundredTwentySecondsWithZeroMeaningEight)
{
    // An invalid QVariant stands for a key that is not stored. Zero is handled before the clamp
    // and gives 8, not 3, while 2 and -5 rise to 3 and 121 falls to 120. A number stored as text,
    // "12", is read as 12.
    const std::vector<std::pair<QVariant, qint64>> cases{
        {QVariant(), 8}, {0, 8},   {2, 3},     {3, 3},     {-5, 3},    {4, 4},
        {30, 30},        {120, 120}, {121, 120}, {500, 120}, {QStringLiteral("12"), 12},
    };
    for (const auto &[stored, seconds] : cases) {
        // "Not stored" has to be produced by removing the key, because the previous round has left
        // a value there.
        if (stored.isValid())
            Settings::shared().setValue(QStringLiteral("dynamicContentWaitTime"), stored);
        else
            Settings::shared().remove(QStringLiteral("dynamicContentWaitTime"));
        const CaptureRequest built = ContentView::quickCaptureRequest(QUrl(QStringLiteral("https://example.com/")), false);
        EXPECT_EQ(built.options.dynamicContentWaitTime, seconds) << stored.toString().toStdString();
    }
    // A change applies to the next capture.
    Settings::shared().setValue(QStringLiteral("dynamicContentWaitTime"), 45);
    // The setting is read afresh for each request; a value kept from the calls above would give 12
    // here and not 45.
    EXPECT_EQ(ContentView::quickCaptureRequest(QUrl(QStringLiteral("https://example.com/")), false)
                  .options.dynamicContentWaitTime,
              45);
    Settings::shared().remove(QStringLiteral("dynamicContentWaitTime"));
}

// The program as main() composes it, on a library in a temporary folder that
// is not the default one, so the start-up sequence replaces the store it
// began with.
class QuickURLCapture : public ::testing::Test
{
protected:
    // The server and its pages are set up once for the suite and shared by the tests, so requests
    // logged by one test are still there for the next unless it clears them.
    static void SetUpTestSuite()
    {
        server = new FixtureServer();
        FixtureServer::Response page;
        // "wharfstone" is a word unlikely to come from anywhere else, so finding it in a snapshot
        // proves that this page was saved.
        page.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Tide table</title></head>"
                    "<body><h1>Tide table</h1><p>The wharfstone tides of the week.</p></body></html>";
        server->respond("/tides.html", page);
        // An article with a navigation bar and a footer around it. The six long paragraphs give
        // the extraction a clear main text, and the footer text lets a test check that the
        // surroundings were left out.
        FixtureServer::Response article;
        QByteArray paragraphs;
        for (int i = 0; i < 6; ++i)
            paragraphs += "<p>The harbour master keeps the tide book in a drawer by the window, and every morning he copies "
                          "the day's heights onto the slate by the quay so that the boats can plan their crossings.</p>";
        article.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Harbour notes</title></head>"
                       "<body><nav><a href=\"/\">Home</a></nav><article><h1>Harbour notes</h1>" + paragraphs.toStdString()
            + "</article><footer>Footer text</footer></body></html>";
        server->respond("/harbour.html", article);
        warmUpBrowser(true);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        clearQuickSettings();
        Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
        ASSERT_TRUE(QDir().mkpath(library));
        // The program starts on the default library's store and finds the chosen one during start-up.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        // The order matters. The library manager is shared by the whole process and must look
        // while no library is stored; with the path written first, it would open the chosen
        // library here and start-up would have nothing to replace.
        LibraryManager::shared().restoreLibraryAccess();
        Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), library);
        // The start-up sequence is still loading when the first request arrives.
        rec.loader->delay = 400ms;
        // The fixture server is on 127.0.0.1: the user answers the local-address question.
        PellorinApp::setLocalAddressQuestion([this](const QUrl &address, std::function<void(bool)> answer) {
            // Notes the address and answers on the spot with the test's choice, so by the time
            // handleOpenURL returns, the question has been both asked and settled.
            asked.append(address);
            answer(captureLocal);
        });
        app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
        window = static_cast<MainWindow *>(app->openMainWindow());
    }
    void TearDown() override
    {
        // The question holds a pointer to this fixture, so it is taken away first. The program is
        // then destroyed before its library setting is removed.
        PellorinApp::setLocalAddressQuestion({});
        app.reset();
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    }

    // The pipeline's row of the capture of `url`, once it has ended.
    static std::optional<CaptureQueueEntry> endedRow(const QUrl &url)
    {
        // The pipeline is shared by the whole process and rows of earlier tests may still be in
        // it. The first ended row with this address is returned, which is why tests add a query of
        // their own to a page that others use.
        for (const CaptureQueueEntry &entry : CapturePipeline::shared().queueEntries()) {
            if (entry.request.url == url && !entry.state.isPending())
                return entry;
        }
        return std::nullopt;
    }

    static inline FixtureServer *server = nullptr;
    // Members are initialised in the order they are declared: the library path below is made from
    // this folder, so it has to come first.
    TempFolder temp;
    // Only a path at this point; SetUp creates the folder.
    QString library = temp.filePath(QStringLiteral("Field Library"));
    ProgramCapture capture;
    Recording rec;
    std::unique_ptr<PellorinApp> app;
    MainWindow *window = nullptr;
    // The addresses the user was asked about, in order.
    QList<QUrl> asked;
    // The answer to the local-address question. A test that wants a refusal sets it to false
    // before it sends the request.
    bool captureLocal = true;
};

TEST_F(QuickURLCapture, QuickURLRequestEndsAsAnItemInTheInboxOfTheOpenedLibrary)
{
    const QUrl page = server->url(QStringLiteral("/tides.html"));
    // Proves that the request comes in during start-up. It has to be kept until the library is
    // open and must not be lost or sent to the store the program began with.
    ASSERT_FALSE(app->appState().appStateCore().lifecycleManager().isInitialized());
    // The page address is percent-encoded as a whole, so that its own colons, slashes and any "?"
    // or "&" stay inside the url parameter.
    ASSERT_TRUE(app->handleOpenURL(
        QStringLiteral("pellorin://capture?mode=quickurl&url=") + QString::fromUtf8(QUrl::toPercentEncoding(page.toString())),
        app->appState()));

    ASSERT_TRUE(waitUntil([&] { return endedRow(page).has_value(); }, 120000)) << "the capture never ended";
    // A copy of the row, so the checks below do not depend on what the queue does next.
    const CaptureQueueEntry row = *endedRow(page);
    ASSERT_EQ(row.state.kind, CaptureQueueEntryState::finished) << row.state.message.toStdString();
    CaptureRequest expected = ContentView::quickCaptureRequest(page, false);
    ASSERT_TRUE(row.request.itemUUID.has_value()); // given by the queue
    // The queue makes up this identifier and it cannot be foreseen, so it is copied over. All the
    // other fields must match the request built from the settings.
    expected.itemUUID = row.request.itemUUID;
    EXPECT_EQ(row.request, expected);
    // The queue row and the finished capture share an id, which leads from the row to the saved
    // item.
    const auto recent = std::find_if(CapturePipeline::shared().recentCaptures().cbegin(),
                                     CapturePipeline::shared().recentCaptures().cend(),
                                     [&](const CompletedCapture &done) { return done.id == row.id; });
    ASSERT_NE(recent, CapturePipeline::shared().recentCaptures().cend());
    const std::shared_ptr<Item> item = recent->item;
    EXPECT_EQ(item->title(), QStringLiteral("Tide table"));
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Inbox"));

    // In the library the program opened: its Inbox folder and its store.
    const auto folder = FileStructureManager::shared().itemDirectory(*item);
    ASSERT_TRUE(folder);
    // The item has a folder of its own; it is the parent of that folder that must be the Inbox.
    EXPECT_EQ(QFileInfo(*folder).dir().absolutePath(), QDir(library).absoluteFilePath(QStringLiteral("Archiv/Inbox")));
    const QString snapshot = QString::fromUtf8(readTestFile(*folder + QStringLiteral("/snapshot.html")));
    EXPECT_TRUE(snapshot.contains(QStringLiteral("wharfstone"))) << snapshot.left(300).toStdString();
    EXPECT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/meta.json")));
    const StoreContainerPtr container = app->appState().appStateCore().lifecycleManager().modelContainer();
    // The store now in use must lie in the chosen library, which shows that the one the program
    // began with was replaced.
    EXPECT_EQ(storeFilePath(*container), library + QStringLiteral("/Database/Model.sqlite"));
    EXPECT_EQ(*container->mainContext().fetchCount(FetchDescriptor<Item>{Item::Key::uuid == item->uuid()}), 1);
}

TEST_F(QuickURLCapture, ALocalAddressTheUserCancelsIsNeverFetched)
{
    // Start-up is waited for, so that an empty queue further down means the request was refused
    // and not merely that it is still waiting its turn.
    ASSERT_TRUE(waitUntil([&] { return app->appState().appStateCore().lifecycleManager().isInitialized(); }, 10000));
    captureLocal = false;
    // Other tests of the suite have fetched the same page from this server, and their requests
    // would spoil the count of zero below.
    server->clearRequests();
    const QUrl page = server->url(QStringLiteral("/tides.html?asked=1"));
    const qsizetype rowsBefore = CapturePipeline::shared().queueEntries().size();
    // The call still returns true: the address was understood and dealt with, even though the user
    // then declines the capture.
    ASSERT_TRUE(app->handleOpenURL(
        QStringLiteral("pellorin://capture?mode=quickurl&url=") + QString::fromUtf8(QUrl::toPercentEncoding(page.toString())),
        app->appState()));
    EXPECT_EQ(asked, QList<QUrl>{page});
    // The main window takes requests up on a later turn: give it a few.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(CapturePipeline::shared().queueEntries().size(), rowsBefore);
    // Nothing may stay behind as pending either, or the declined address could be captured later
    // on.
    EXPECT_TRUE(app->appState().pendingExtensionURL().isEmpty());
    EXPECT_EQ(server->requestCount("/tides.html"), 0);
    const StoreContainerPtr container = app->appState().appStateCore().lifecycleManager().modelContainer();
    EXPECT_EQ(*container->mainContext().fetchCount(FetchDescriptor<Item>{Item::Key::url == page.toString()}), 0);
}

TEST_F(QuickURLCapture, WithSavedCookiesThePageIsAskedForAsTheSignedInUser)
{
    ASSERT_TRUE(waitUntil([&] { return app->appState().appStateCore().lifecycleManager().isInitialized(); }, 10000));
    // A sign-in of the login browser's, as the engine keeps it.
    QNetworkCookie signedIn("member", "tide-keeper");
    // Domain and path are those of the fixture server, so the cookie applies to the page fetched
    // below.
    signedIn.setDomain(QStringLiteral("127.0.0.1"));
    signedIn.setPath(QStringLiteral("/"));
    // With an expiry date it is a lasting cookie; without one it would be a session cookie, which
    // a profile normally does not keep.
    signedIn.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
    WebEngineCookieStore &saved = WebEngineCookieStore::saved();
    bool loaded = false;
    // The callback may run now or later and writes to a local variable by reference, so the wait
    // below must come before anything that leaves this scope.
    saved.whenLoaded([&] { loaded = true; });
    ASSERT_TRUE(waitUntil([&] { return loaded; }, 20000));
    WebProfiles::persistent()->cookieStore()->setCookie(signedIn, server->url(QStringLiteral("/")));
    // The engine takes a cookie in asynchronously. Starting the capture before the store holds it
    // could send the page request without it.
    ASSERT_TRUE(waitUntil([&] {
        const auto held = saved.snapshot();
        return std::any_of(held.begin(), held.end(), [](const QNetworkCookie &c) { return c.name() == "member"; });
    }, 10000));

    Settings::shared().setValue(QStringLiteral("quickCaptureUseSavedCookies"), true);
    const QUrl page = server->url(QStringLiteral("/tides.html?member=1"));
    // Called on the view directly and with duplicates allowed, so neither the local-address
    // question nor the duplicate alert plays a part.
    window->contentView()->quickCaptureURL(page, true);
    ASSERT_TRUE(waitUntil([&] { return endedRow(page).has_value(); }, 120000)) << "the capture never ended";
    EXPECT_EQ(endedRow(page)->state.kind, CaptureQueueEntryState::finished) << endedRow(page)->state.message.toStdString();
    // The page may be asked for more than once during a capture; one request carrying the cookie
    // is enough. The query "member=1" keeps the requests of other tests out.
    bool sent = false;
    for (const FixtureServer::Request &request : server->requests())
        if (request.path == "/tides.html" && request.query.find("member=1") != std::string::npos)
            sent = sent || request.header("Cookie").find("member=tide-keeper") != std::string::npos;
    EXPECT_TRUE(sent);
    Settings::shared().remove(QStringLiteral("quickCaptureUseSavedCookies"));
}

TEST_F(QuickURLCapture, AMarkdownOnlyCaptureKeepsTheArticleAsMarkdown)
{
    Settings::shared().setValue(QStringLiteral("quickURLMarkdownOnly"), true);
    const QUrl page = server->url(QStringLiteral("/harbour.html"));
    ASSERT_TRUE(app->handleOpenURL(
        QStringLiteral("pellorin://capture?mode=quickurl&url=") + QString::fromUtf8(QUrl::toPercentEncoding(page.toString())),
        app->appState()));
    ASSERT_TRUE(waitUntil([&] { return endedRow(page).has_value(); }, 120000)) << "the capture never ended";
    const CaptureQueueEntry row = *endedRow(page);
    ASSERT_EQ(row.state.kind, CaptureQueueEntryState::finished) << row.state.message.toStdString();
    const auto recent = std::find_if(CapturePipeline::shared().recentCaptures().cbegin(),
                                     CapturePipeline::shared().recentCaptures().cend(),
                                     [&](const CompletedCapture &done) { return done.id == row.id; });
    ASSERT_NE(recent, CapturePipeline::shared().recentCaptures().cend());
    const std::shared_ptr<Item> item = recent->item;
    // The item must say the same as its folder: Markdown is there and HTML is not. The files
    // themselves are checked below.
    EXPECT_TRUE(item->hasMarkdownFormat());
    EXPECT_FALSE(item->hasHtmlFormat());
    const auto folder = FileStructureManager::shared().itemDirectory(*item);
    ASSERT_TRUE(folder);
    const QString markdown = QString::fromUtf8(readTestFile(*folder + QStringLiteral("/snapshot.md")));
    // The text has to begin with the article's heading, so nothing of the navigation bar may stand
    // before it.
    EXPECT_TRUE(markdown.startsWith(QStringLiteral("# Harbour notes"))) << markdown.left(200).toStdString();
    EXPECT_TRUE(markdown.contains(QStringLiteral("tide book")));
    EXPECT_FALSE(markdown.contains(QStringLiteral("Footer text")));
    EXPECT_FALSE(QFileInfo::exists(*folder + QStringLiteral("/snapshot.html")));
    clearQuickSettings();
}

TEST_F(QuickURLCapture, RefusedOrdersAreLoggedAndDropped)
{
    ASSERT_TRUE(waitUntil([&] { return app->appState().appStateCore().lifecycleManager().isInitialized(); }, 10000));
    ContentView &view = *window->contentView();
    CapturePipeline &pipeline = CapturePipeline::shared();
    // The shared queue may hold rows already, so the new ones are counted from here.
    const qsizetype rowsBefore = pipeline.queueEntries().size();

    testing::internal::CaptureStdout();
    // Five orders fill the queue before any of them starts; the sixth is refused.
    for (int i = 0; i < CapturePipeline::maxPendingEntries + 1; ++i)
        view.quickCaptureURL(server->url(QStringLiteral("/tides.html?copy=%1").arg(i)), true);
    // The queue is already full at this point and the address is not a web page. The check below
    // therefore looks for the refusal line and leaves the reason after the colon open.
    view.quickCaptureURL(QUrl(QStringLiteral("file:///etc/hostname")), false);
    const std::string out = testing::internal::GetCapturedStdout();

    // mid() makes a list of its own, so cancelling entries in the loop below cannot disturb the
    // iteration.
    const QList<CaptureQueueEntry> rows = pipeline.queueEntries().mid(rowsBefore);
    ASSERT_EQ(rows.size(), CapturePipeline::maxPendingEntries);
    for (const CaptureQueueEntry &entry : rows)
        pipeline.cancel(entry.id);
    const std::string origin = server->origin().toStdString();
    // The refused order had "?copy=5" at the end of its address, but the line must name the page
    // without its query.
    EXPECT_NE(out.find("⚠️ ContentView.quickCaptureURL: capture of " + origin
                       + "/tides.html not queued: Queue is full - please wait until a capture finishes."),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("⚠️ ContentView.quickCaptureURL: capture of file:///etc/hostname not queued: "), std::string::npos)
        << out;
}

// Clicks the button of this text in the duplicate alert once it is up.
void answerDuplicateAlert(const QString &button, bool dontAskAgain = false)
{
    // Has to be called before the capture that raises the alert, because the alert holds up its
    // caller. The timer then fires inside the alert's own event loop and clicks from there.
    QTimer::singleShot(0, [button, dontAskAgain] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || box->objectName() != QLatin1String("duplicateCaptureAlert") || !box->isVisible())
                continue;
            // The box is ticked before the button is clicked, since the click closes the alert.
            if (dontAskAgain)
                box->checkBox()->setChecked(true);
            for (QAbstractButton *candidate : box->buttons()) {
                if (candidate->text() == button)
                    candidate->click();
            }
            return;
        }
        // The alert is not up yet, so try again on the next turn. There is no limit to the tries:
        // use this only where an alert is sure to come.
        answerDuplicateAlert(button, dontAskAgain);
    });
}

TEST_F(QuickURLCapture, AnAddressAlreadySavedIsCapturedAgainOnlyWhenTheUserSaysSo)
{
    ASSERT_TRUE(waitUntil([&] { return app->appState().appStateCore().lifecycleManager().isInitialized(); }, 10000));
    Settings::shared().remove(QStringLiteral("saveDuplicatesWithoutAsking"));
    ContentView &view = *window->contentView();
    CapturePipeline &pipeline = CapturePipeline::shared();
    const QUrl page = server->url(QStringLiteral("/tides.html?saved"));
    ModelContext &context = app->appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    // A saved item with the page's address but no capture behind it, which is all the duplicate
    // check needs.
    auto saved = std::make_shared<Item>(QStringLiteral("00000000-0000-4000-8000-0000000000d1"), page.toString(), std::nullopt,
                                        QStringLiteral("Tide table"), QStringList(), QStringLiteral("127.0.0.1"),
                                        QDateTime::currentDateTimeUtc(), QStringList());
    context.insert(saved);
    // Inserting alone is not enough for a lasting record; the save has to succeed before the test
    // goes on.
    ASSERT_TRUE(context.save());
    // The rows queued since the last look, cancelled at once: the queue is back where it was.
    const qsizetype start = pipeline.queueEntries().size();
    // Returns the new rows as they were before the cancel, so a test can still read their
    // requests. Because cancelled rows leave the queue, the fixed start position holds for every
    // later call.
    const auto newRows = [&] {
        const QList<CaptureQueueEntry> rows = pipeline.queueEntries().mid(start);
        for (const CaptureQueueEntry &entry : rows)
            pipeline.cancel(entry.id);
        return rows;
    };

    answerDuplicateAlert(QStringLiteral("Cancel"));
    testing::internal::CaptureStdout();
    view.quickCaptureURL(page, false);
    const std::string said = testing::internal::GetCapturedStdout();
    // After "Cancel" no order may have reached the queue, not even one that is stopped there
    // later.
    EXPECT_TRUE(newRows().isEmpty());
    // Not saved again, and said so: a line, and a notice whose Open shows the saved item.
    EXPECT_NE(said.find("not saved again, already in the library as 00000000-0000-4000-8000-0000000000d1"),
              std::string::npos) << said;
    ASSERT_TRUE(view.alreadyInLibraryNotice()->isVisible());
    EXPECT_EQ(view.alreadyInLibraryNotice()->findChild<QLabel *>(QStringLiteral("alreadyInLibraryText"))->text(),
              QStringLiteral("“Tide table” is already in your library."));
    // Open does two things: it puts the notice away and selects the saved item in the main window.
    view.alreadyInLibraryNotice()->findChild<QPushButton *>(QStringLiteral("alreadyInLibraryOpen"))->click();
    EXPECT_FALSE(view.alreadyInLibraryNotice()->isVisible());
    ASSERT_TRUE(view.selectedItem());
    EXPECT_EQ(view.selectedItem()->uuid(), saved->uuid());

    answerDuplicateAlert(QStringLiteral("Save Duplicate"));
    view.quickCaptureURL(page, false);
    QList<CaptureQueueEntry> rows = newRows();
    ASSERT_EQ(rows.size(), 1);
    // The user has agreed to a second copy, so the order must carry that on; otherwise the
    // pipeline would stop it as a duplicate.
    EXPECT_TRUE(rows.first().request.allowDuplicate);
    // Saving one duplicate must not turn into a standing choice; only the ticked box stores that.
    EXPECT_FALSE(Settings::shared().boolValue(QStringLiteral("saveDuplicatesWithoutAsking")));

    // "Don't ask me again": this capture goes ahead, and the next asks nothing.
    answerDuplicateAlert(QStringLiteral("Save Duplicate"), true);
    view.quickCaptureURL(page, false);
    ASSERT_EQ(newRows().size(), 1);
    EXPECT_TRUE(Settings::shared().boolValue(QStringLiteral("saveDuplicatesWithoutAsking")));
    // No answer is prepared this time. If the alert came up after all, the call would wait for a
    // click that never comes.
    view.quickCaptureURL(page, false);
    rows = newRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows.first().request.allowDuplicate); // the pipeline's own duplicate handling applies
    Settings::shared().remove(QStringLiteral("saveDuplicatesWithoutAsking"));
}

TEST_F(QuickURLCapture, AnOrderStoppedAsADuplicateIsAnnouncedWithAnOpenForTheSavedItem)
{
    ASSERT_TRUE(waitUntil([&] { return app->appState().appStateCore().lifecycleManager().isInitialized(); }, 10000));
    Settings::shared().remove(QStringLiteral("saveDuplicatesWithoutAsking"));
    ContentView &view = *window->contentView();
    ManualClock clock;
    // The view's timers now run on the manual clock, so the notice goes when the test moves the
    // time and not while a slow machine is still working.
    view.setTimerFactory(clock.factory());
    const QUrl page = server->url(QStringLiteral("/tides.html?kept"));
    ModelContext &context = app->appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    auto saved = std::make_shared<Item>(QStringLiteral("00000000-0000-4000-8000-0000000000d2"), page.toString(), std::nullopt,
                                        QStringLiteral("Kept tides"), QStringList(), QStringLiteral("127.0.0.1"),
                                        QDateTime::currentDateTimeUtc(), QStringList());
    context.insert(saved);
    ASSERT_TRUE(context.save());

    // An order that did not ask first (a retried hand-over, a restored queue) stops at the run's check.
    const auto queued = CapturePipeline::shared().enqueue(ContentView::quickCaptureRequest(page, false), context);
    ASSERT_TRUE(queued);
    // Looks for the state as well as the address, as the same row passes through other states
    // before its duplicate check.
    const auto duplicateRow = [&]() -> std::optional<CaptureQueueEntry> {
        for (const CaptureQueueEntry &entry : CapturePipeline::shared().queueEntries())
            if (entry.request.url == page && entry.state.kind == CaptureQueueEntryState::duplicate)
                return entry;
        return std::nullopt;
    };
    ASSERT_TRUE(waitUntil([&] { return duplicateRow().has_value(); }, 60000));
    // The row remembers which item stood in the way; the notice and the row's Open button depend
    // on it.
    EXPECT_EQ(duplicateRow()->state.existingUUID, saved->uuid());
    ASSERT_TRUE(waitUntil([&] { return view.alreadyInLibraryNotice()->isVisible(); }, 5000));
    EXPECT_EQ(view.alreadyInLibraryNotice()->findChild<QLabel *>(QStringLiteral("alreadyInLibraryText"))->text(),
              QStringLiteral("“Kept tides” is already in your library."));
    // Told once: another change of the queue does not bring it back.
    clock.advance(10s);
    EXPECT_FALSE(view.alreadyInLibraryNotice()->isVisible());
    // Sent by hand while the duplicate row is still in the queue: the view has to remember that it
    // has announced this row already.
    emit CapturePipeline::shared().queueEntriesChanged();
    EXPECT_FALSE(view.alreadyInLibraryNotice()->isVisible());

    // The row's own Open shows the saved item too.
    auto *bar = window->findChild<CaptureQueueStatusBar *>();
    ASSERT_TRUE(bar);
    QPushButton *open = nullptr;
    // The button is found by its text among the rows of the status bar. If several rows had one,
    // the last would be taken.
    for (CaptureQueueRow *row : bar->rows())
        for (QPushButton *button : row->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Open"))
                open = button;
    ASSERT_TRUE(open);
    open->click();
    // The notice's own Open was never clicked in this test, so the selection can only come from
    // the row's button.
    ASSERT_TRUE(waitUntil([&] { return view.selectedItem() && view.selectedItem()->uuid() == saved->uuid(); }, 5000));
    // A duplicate row stays in the queue until it is removed, and later tests share that queue.
    CapturePipeline::shared().cancel(duplicateRow()->id);
}

TEST_F(QuickURLCapture, QuickURLTakesTheClipboardsAddressAndAFullQueueShowsANoticeForThreeSeconds)
{
    ASSERT_TRUE(waitUntil([&] { return app->appState().appStateCore().lifecycleManager().isInitialized(); }, 10000));
    ContentView &view = *window->contentView();
    ManualClock clock;
    view.setTimerFactory(clock.factory());
    CapturePipeline &pipeline = CapturePipeline::shared();
    const qsizetype before = pipeline.queueEntries().size();

    // No address on the clipboard: only a beep.
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing to capture here"));
    view.quickURLAction()->trigger();
    // Text that is not an address must leave the queue as it was and must not be reported as a
    // full queue.
    EXPECT_EQ(pipeline.queueEntries().size(), before);
    EXPECT_FALSE(view.showingQueueFullToast());

    // The clipboard's address, trimmed, used as it stands; five fill the queue.
    const QUrl first = server->url(QStringLiteral("/tides.html?from=clipboard"));
    // Copied addresses often bring blanks or a line break with them. The two spaces and the
    // newline have to be gone from the queued address.
    QGuiApplication::clipboard()->setText(QStringLiteral("  ") + first.toString() + QStringLiteral("\n"));
    view.quickURLAction()->trigger();
    ASSERT_EQ(pipeline.queueEntries().size(), before + 1);
    EXPECT_EQ(pipeline.queueEntries().last().request.url, first);
    // Starts at 1 because the clipboard's address already holds one place: with room for five,
    // four more fill the queue exactly.
    for (int i = 1; i < CapturePipeline::maxPendingEntries; ++i)
        view.quickCaptureURL(server->url(QStringLiteral("/tides.html?copy=%1").arg(i)), true);
    // A full queue alone is no reason for the notice; it takes an order that is refused.
    EXPECT_FALSE(view.showingQueueFullToast());

    // A sixth is refused: the notice shows for three seconds.
    view.quickCaptureURL(server->url(QStringLiteral("/tides.html?sixth")), true);
    EXPECT_EQ(pipeline.queueEntries().size(), before + CapturePipeline::maxPendingEntries);
    EXPECT_TRUE(view.showingQueueFullToast());
    EXPECT_TRUE(view.queueFullNotice()->isVisible());
    auto *text = view.queueFullNotice()->findChild<QLabel *>(QStringLiteral("queueFullText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Queue is full - please wait until a capture finishes."));
    // The time is now two seconds after the first refusal, one short of the moment the notice
    // goes.
    clock.advance(2s);
    EXPECT_TRUE(view.showingQueueFullToast());
    // A second refusal does not put off the first one's hide.
    view.quickCaptureURL(server->url(QStringLiteral("/tides.html?seventh")), true);
    // Two seconds plus one make three since the first refusal, so the notice goes now, although
    // the second refusal was only one second ago.
    clock.advance(1s);
    EXPECT_FALSE(view.showingQueueFullToast());
    EXPECT_FALSE(view.queueFullNotice()->isVisible());
    // Three seconds have now passed since the second refusal as well, and no late timer of its own
    // may have changed anything.
    clock.advance(2s);
    EXPECT_FALSE(view.showingQueueFullToast());

    // Works on a copy of the new rows and empties the queue again, as a later test would otherwise
    // find it full.
    for (const CaptureQueueEntry &entry : pipeline.queueEntries().mid(before))
        pipeline.cancel(entry.id);
}

} // namespace
