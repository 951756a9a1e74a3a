// SPDX-License-Identifier: AGPL-3.0-or-later
// Capturing the page an on-screen web view shows (QtWebEngine, offscreen)
// into a real library folder and store, from pages on 127.0.0.1.
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/capture/quick/CaptureCoordinator.h"
#include "Pellorin/capture/quick/CookieSessionManager.h"
#include "Pellorin/capture/quick/QuickCaptureState.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/quickcapture/compact/WebViewShownPage.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/web/view/WebProfiles.h"
#include "platform/web/view/WebView.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Each test loads a page from the local server into a real web view, captures that view, and then
// checks state, store and folder. All captures of one test share the same state object, so it has
// to be reset between them.
class PageCaptureTest : public ::testing::Test {
protected:
    FixtureServer server;
    TempFolder temp;
    QString root = temp.filePath(QStringLiteral("Library"));
    FileStructureManager layout;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<WebView> view;
    QuickCaptureState state;

    void SetUp() override
    {
        ASSERT_TRUE(layout.initializeLibrary(root));
        auto opened = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        ASSERT_TRUE(opened);
        container = *opened;
        FixtureServer::Response page { 200,
            "<html><head><title>Shown page</title></head><body><p>Hello</p></body></html>" };
        // The cookie has neither an expiry date nor a maximum age, which makes it a session
        // cookie.
        page.headers.emplace("Set-Cookie", "sid=kept-for-the-run; Path=/");
        server.respond("/shown", page);
        server.respond("/untitled", { 200, "<html><body>no title</body></html>" });
        // The login browser's profile: the one whose cookies a capture keeps.
        view = std::make_unique<WebView>(nullptr, WebProfiles::persistent());
        view->resize(640, 400);
        // A screenshot is part of the capture, so the view gets a size and is shown before any
        // page is loaded.
        view->show();
        // The manager is shared by the whole process. Cookies left by an earlier test would
        // otherwise count in the check for exactly one cookie.
        CookieSessionManager::shared().clear();
    }
    // The view is destroyed here, while the state, the store and the server are all still alive.
    void TearDown() override { view.reset(); }

    ModelContext &context() { return container->mainContext(); }
    // Builds a new coordinator for each call, so nothing carries over between captures except the
    // store, the folder and the state.
    CaptureCoordinator coordinator() { return CaptureCoordinator(context(), {}, nullptr, &layout); }
    bool load(const char *path)
    {
        // Stays false when the page fails to load, so a failed load ends as a timeout and returns
        // false.
        bool loaded = false;
        // Connected before load is called so that the signal cannot be missed, and for one signal
        // only, because the handler writes to a local variable of this call.
        QObject::connect(
            view.get(), &QWebEngineView::loadFinished, view.get(), [&](bool ok) { loaded = ok; },
            Qt::SingleShotConnection);
        view->load(server.url(QString::fromLatin1(path)));
        return waitUntil([&] { return loaded; }, 20000);
    }
    // Runs one capture of the view to its end.
    bool capture(CaptureCoordinator::PageInputs inputs)
    {
        bool ended = false;
        QCoro::Task<void> run
            = coordinator().captureShownPage(std::make_shared<WebViewShownPage>(view.get()), inputs, &state);
        QCoro::connect(std::move(run), view.get(), [&] { ended = true; });
        // The task moves on only while this wait runs the event loop. True means that the capture
        // ended, not that it succeeded, so callers still have to look at the state.
        return waitUntil([&] { return ended; }, 20000);
    }
    std::vector<std::shared_ptr<Item>> itemsAt(const QString &url)
    {
        auto found = context().fetch(FetchDescriptor<Item> { Item::Key::url == url });
        EXPECT_TRUE(found);
        // A failed fetch is reported above and then gives an empty list, so the caller never reads
        // a missing result.
        return found ? *found : std::vector<std::shared_ptr<Item>> {};
    }
};

TEST_F(PageCaptureTest, TheShownPageBecomesAnItemWithItsFolderScreenshotAndCookies)
{
    ASSERT_TRUE(load("/shown"));
    const QString address = server.url(QStringLiteral("/shown")).toString();
    CaptureCoordinator::PageInputs inputs;
    inputs.tags = QStringLiteral("a, b");
    // The screenshot option is left at its default, and the check for screenshot.png below relies
    // on that default being on.
    inputs.preserveCookies = true;
    ASSERT_TRUE(capture(inputs));
    // Checked before the item, so that a failed capture prints its reason and not just a missing
    // item.
    ASSERT_FALSE(state.captureError()) << qPrintable(state.captureError()->errorDescription());
    EXPECT_FALSE(state.isCapturing());
    const std::shared_ptr<Item> item = state.completedItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->url(), address);
    EXPECT_EQ(item->title(), QStringLiteral("Shown page"));
    EXPECT_EQ(item->domain(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(item->tags(), (QStringList { "a", "b" }));
    // The stored path is relative: "Inbox" here is the folder "Archiv/Inbox" below the library
    // root, as the directory check below shows.
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_EQ(itemsAt(address).size(), 1u);

    // Its folder in the Inbox holds its sidecar and what the view showed.
    const std::optional<QString> folder = layout.itemDirectory(*item);
    ASSERT_TRUE(folder);
    EXPECT_EQ(QFileInfo(*folder).dir().path(), root + QStringLiteral("/Archiv/Inbox"));
    const QJsonObject meta = QJsonDocument::fromJson(readTestFile(*folder + QStringLiteral("/meta.json"))).object();
    EXPECT_EQ(meta.value(QStringLiteral("uuid")).toString(), item->uuid());
    EXPECT_EQ(meta.value(QStringLiteral("url")).toString(), address);
    // A PNG file begins with the byte 0x89 followed by the letters PNG, so this shows that a real
    // picture was written and not an empty file.
    EXPECT_TRUE(readTestFile(*folder + QStringLiteral("/screenshot.png")).startsWith("\x89PNG"));

    // Cookies are filed under the host alone, without the port the test server happens to use.
    const auto cookies = CookieSessionManager::shared().sessionCookies().value(QStringLiteral("127.0.0.1"));
    ASSERT_EQ(cookies.size(), 1);
    EXPECT_EQ(cookies.first().name(), QByteArray("sid"));

    // The same address again asks first and makes nothing.
    state.reset();
    // Default inputs do not allow duplicates, so the item already stored for this address turns
    // the capture into a question.
    ASSERT_TRUE(capture({}));
    EXPECT_TRUE(state.showingDuplicateAlert());
    // Compares pointers, so the state has to hold the same object the first capture produced, not
    // a second copy of it.
    EXPECT_EQ(state.existingDuplicateItem(), item);
    EXPECT_EQ(state.pendingCaptureURL(), server.url(QStringLiteral("/shown")));
    EXPECT_FALSE(state.completedItem());
    EXPECT_EQ(itemsAt(address).size(), 1u);
    // Allowed, it makes a second item of the same address.
    state.reset();
    // Starts again from the defaults, so the tags and the cookie option of the first capture do
    // not carry over.
    inputs = {};
    inputs.allowDuplicate = true;
    inputs.captureScreenshot = false;
    ASSERT_TRUE(capture(inputs));
    ASSERT_TRUE(state.completedItem());
    EXPECT_NE(state.completedItem()->uuid(), item->uuid());
    EXPECT_EQ(itemsAt(address).size(), 2u);
}

TEST_F(PageCaptureTest, APageWithoutATitleTakesTheTypedOneUnchanged)
{
    ASSERT_TRUE(load("/untitled"));
    ASSERT_TRUE(capture({}));
    ASSERT_TRUE(state.completedItem());
    // Qt treats null and empty strings as equal, so this accepts either. What matters is that no
    // title, such as the address, is made up.
    EXPECT_EQ(state.completedItem()->title(), QString());
    state.reset();
    CaptureCoordinator::PageInputs inputs;
    // Two blanks count as a typed title and are kept as they are, unlike tags, which are trimmed.
    inputs.title = QStringLiteral("  ");
    // The first capture already stored this address. Without this the second one would stop at the
    // duplicate question and leave no item.
    inputs.allowDuplicate = true;
    ASSERT_TRUE(capture(inputs));
    ASSERT_TRUE(state.completedItem());
    EXPECT_EQ(state.completedItem()->title(), QStringLiteral("  "));
}

// No page is loaded here, so the view has no address when the capture looks at it.
TEST_F(PageCaptureTest, AViewWithoutAnAddressFailsAndSavesNothing)
{
    // The failure is also announced on standard output, so the output is collected while the
    // capture runs. Reading it back ends the collecting, and later messages go to the console
    // again.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(capture({}));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(state.captureError());
    EXPECT_EQ(state.captureError()->localError(), LocalCaptureError::invalidURL);
    EXPECT_FALSE(state.isCapturing());
    EXPECT_NE(out.find("❌ Capture failed: "), std::string::npos) << out;
    // A descriptor without a condition matches every item, so this covers the whole store and not
    // just one address.
    auto all = context().fetch(FetchDescriptor<Item> {});
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->empty());
    // The folder on disk is checked as well as the store, because a failed capture must not leave
    // a half-made item folder behind.
    EXPECT_TRUE(QDir(root + QStringLiteral("/Archiv/Inbox")).isEmpty());
}

TEST(PageCaptureTags, EveryPieceStaysTrimmedOfSpacesAndTabsOnly)
{
    // The text is cut at commas and no piece is dropped: "x,,y" keeps its empty middle, and a
    // single blank gives one empty tag. Only a text with nothing in it gives no tags. A newline is
    // not trimmed, so "one\n" keeps it, while the tabs around "two" go.
    const QList<std::pair<QString, QStringList>> cases = {
        { QStringLiteral("a, b"), { "a", "b" } },
        { QStringLiteral(" "), { "" } },
        { QStringLiteral("one\n, \ttwo\t"), { "one\n", "two" } },
        { QStringLiteral("x,,y"), { "x", "", "y" } },
        { QString(), {} },
    };
    for (const auto &[text, tags] : cases)
        EXPECT_EQ(CaptureCoordinator::pageTags(text), tags) << text.toStdString();
}

} // namespace
