// SPDX-License-Identifier: AGPL-3.0-or-later
// The Markdown and live viewers, and the content tabs keeping real viewers
// alive, in offscreen QtWebEngine views over a temporary library and a
// fixture server that counts what reaches it.
#include "ViewerLibraryFixture.h"
#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/viewer/views/ArticleReaderView.h"
#include "Pellorin/viewer/views/BackForwardControls.h"
#include "Pellorin/viewer/views/ChevronButton.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/LiveWebView.h"
#include "platform/web/ItemURL.h"
#include "Pellorin/viewer/views/MarkdownReaderView.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/SavedWebView.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/web/view/WebView.h"

#include "FixtureServer.h"
#include "ManualClock.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimeZone>
#include <QWebEnginePage>

#include <gtest/gtest.h>

namespace {

using enum SnapshotType;

// Two items that differ in the last digit. The value appears in the name of the item's folder and
// in the address of its pages.
const QString uuidA = QStringLiteral("7C2D0E11-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("7C2D0E11-0000-4000-8000-00000000000B");

// A PNG 8 pixels wide and 6 high. The tests recognise a loaded image by its natural width of 8,
// since an image that failed to load has 0.
QByteArray png(QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The page's answer to a script, waited for on the page's own callback.
QVariant evaluate(QWebEngineView *view, const QString &script)
{
    // Empty until the callback has run, which tells a script that answered with null from one that
    // has not answered yet. The script runs in another process, so the wait keeps the event loop
    // going.
    std::optional<QVariant> result;
    view->page()->runJavaScript(script, [&result](const QVariant &value) { result = value; });
    if (!waitUntil([&] { return result.has_value(); }, 20000))
        return QVariant(QStringLiteral("<no answer>"));
    return *result;
}

// The Markdown renderer is a built resource and can be absent from a build. The tests then check
// the plain text, or skip the images.
bool markedAvailable()
{
    return CaptureScripts::readResource(QStringLiteral("marked"), QStringLiteral("js")).has_value();
}

class ContentViewersTest : public ViewerLibraryFixture
{
protected:
    std::shared_ptr<Item> makeItem(const QString &uuid, const QString &url, const QString &title, bool html, bool markdown)
    {
        auto item = std::make_shared<Item>(uuid, url, std::nullopt, title, QStringList{}, QStringLiteral("example.org"),
                                           QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()), QStringList{});
        item->setHasHtmlFormat(html);
        item->setHasMarkdownFormat(markdown);
        container->mainContext().insert(item);
        return item;
    }

    // Writes an item's folder into the library. The uuid in the folder's name is what ties it to
    // an item here, as meta.json is an empty object. File names may contain a subfolder, as in
    // snapshot_files/pic.png.
    QString writeItemFolder(const QString &uuid, const std::map<QString, QByteArray> &files)
    {
        const QString folder = root + QStringLiteral("/Archiv/Inbox/page-") + uuid;
        writeTestFile(folder + QStringLiteral("/meta.json"), "{}");
        for (const auto &[name, content] : files)
            writeTestFile(folder + QLatin1Char('/') + name, content);
        return folder;
    }

    // Makes a viewer on the fixture's navigation state, which the views of a test share, and shows
    // it. Showing starts the load, so a test that has to set something up first builds its view by
    // hand. At 800 by 600 a click at 400, 300 lands in the middle.
    template <typename View>
    std::unique_ptr<View> showView(std::shared_ptr<Item> item)
    {
        auto view = std::make_unique<View>(std::move(item), &navState);
        view->resize(800, 600);
        view->show();
        return view;
    }

    // Loaded, the page's renderer done, no cover left.
    static bool waitForMarkdown(MarkdownReaderView &view, const QString &title)
    {
        // The cheap checks come first, so the script is run only once the title fits and the cover
        // is gone. A page shown before with the same title passes as well, so tests that reload
        // first wait for the load count or for new words.
        return waitUntil([&] {
            return view.webView()->title() == title && !view.isLoading()
                && evaluate(view.webView(), QStringLiteral("document.readyState")).toString() == u"complete"_qs;
        }, 30000);
    }

    QString S(const char *path) const { return server->url(QString::fromLatin1(path)).toString(); }

};

// Where the page would be if it were written into the item's folder. The tests use it to check
// that it is not there, or to put something in its way.
QString markdownPageOf(const QString &folder)
{
    return folder + QLatin1Char('/') + QString::fromLatin1(MarkdownReaderView::pageFileName);
}

} // namespace

TEST_F(ContentViewersTest, TheMarkdownPageRendersWithItsImagesAndNothingFromTheNetwork)
{
    // The text carries three traps. The remote image and the fetch would reach the fixture server,
    // and the script and the error handler would each change the title. The server's request list
    // and the title therefore tell whether any of it took effect.
    const QString text = QStringLiteral(
        "# The Heading\n\nSome *emphasis* here.\n\n![pic](snapshot_files/pic.png)\n\n"
        "<img id=\"remote\" src=\"%1\"><script>document.title = 'scripted'; fetch('%2');</script>"
        "<img src=x onerror=\"document.title='handler'\">\n")
        .arg(S("/remote.png"), S("/fetch"));
    const QString folder = writeItemFolder(uuidA, {{QStringLiteral("snapshot.md"), text.toUtf8()},
                                                   {QStringLiteral("snapshot_files/pic.png"), png(Qt::red)}});
    auto view = showView<MarkdownReaderView>(makeItem(uuidA, u"https://example.org/a"_qs, u"The Heading"_qs, false, true));
    ASSERT_TRUE(waitForMarkdown(*view, u"The Heading"_qs)) << view->webView()->title().toStdString();
    // The session's root is the item address of the page, not a path on disk.
    EXPECT_EQ(navState.sessionRootURLs().at(markdown), ItemURL::make(uuidA, QString::fromLatin1(MarkdownReaderView::pageFileName)));
    EXPECT_EQ(navState.webView(SnapshotType::markdown), view->webView());

    // Some environments insist on the complete build; there a missing renderer is a failure
    // instead of the reduced check further down.
    if (TestEnvironment::missingPiecesFail()) {
        ASSERT_TRUE(markedAvailable()) << "the Markdown renderer is among the built page scripts";
    }
    if (markedAvailable()) {
        // An em element inside the root shows that the Markdown was turned into markup and not
        // just displayed.
        EXPECT_EQ(evaluate(view->webView(), u"document.querySelector('#md-root em') ? 'em' : 'none'"_qs).toString(), u"em"_qs);
        EXPECT_TRUE(evaluate(view->webView(), u"document.getElementById('md-title') === null"_qs).toBool())
            << "the text's own heading replaces the title";
        // The image may arrive after the document is complete, so its width is polled. The
        // fallbacks in the script give 0 while there is no image element or no size.
        EXPECT_TRUE(waitUntil([&] {
            return evaluate(view->webView(), u"(document.querySelector('img[alt=pic]') || {}).naturalWidth || 0"_qs).toInt() == 8;
        }, 10000)) << "the image from snapshot_files shows";
    } else {
        // Without the renderer the text itself shows, under the title.
        EXPECT_EQ(evaluate(view->webView(), u"document.querySelector('#md-root pre').textContent"_qs).toString(), text);
        EXPECT_FALSE(evaluate(view->webView(), u"document.getElementById('md-title') === null"_qs).toBool());
    }
    // The script would have left "scripted" and the error handler "handler" as the title.
    EXPECT_EQ(view->webView()->title(), u"The Heading"_qs) << "no script of the text ran";
    // The fixture server counts what reaches it, so an empty list covers both the remote image and
    // the fetch. The path in the message is read only on failure, when the list has an entry.
    EXPECT_TRUE(server->requests().empty()) << server->requests().front().path;
}

TEST_F(ContentViewersTest, EveryLoadMakesTheMarkdownPageAnewAndNeverWritesItIntoTheFolder)
{
    const QString folder = writeItemFolder(uuidA, {{QStringLiteral("snapshot.md"), "first words"}});
    auto view = showView<MarkdownReaderView>(makeItem(uuidA, u"https://example.org/a"_qs, u"Notes"_qs, false, true));
    ASSERT_TRUE(waitForMarkdown(*view, u"Notes"_qs));
    // Reads the page's text anew at each call, so it can be polled while a reload is under way.
    const auto shows = [&](const char *words) {
        return evaluate(view->webView(), u"document.body.textContent"_qs).toString().contains(QLatin1String(words));
    };
    EXPECT_TRUE(shows("first words"));
    EXPECT_FALSE(QFileInfo::exists(markdownPageOf(folder)));

    // A file of the page's name in the folder (one that came from elsewhere) is not what shows.
    writeTestFile(markdownPageOf(folder), "<title>Notes</title>stale");
    // Taken before appear(), because the page on screen already has the title waited for. Without
    // the higher count the next wait could pass on the old page.
    const int before = view->loadCount();
    view->appear();
    ASSERT_TRUE(waitUntil([&] { return view->loadCount() > before; }));
    ASSERT_TRUE(waitForMarkdown(*view, u"Notes"_qs));
    EXPECT_TRUE(shows("first words"));
    EXPECT_FALSE(shows("stale"));
    // Removed so that the last check of this test again means that the viewer wrote nothing.
    QFile::remove(markdownPageOf(folder));

    // The pane leaving the screen and coming back loads again; a tab switch (the view hidden by itself) does not.
    writeTestFile(folder + QStringLiteral("/snapshot.md"), "second words");
    QWidget pane;
    // Giving a widget a new parent hides it, so it is shown again once the pane is up, and the
    // count is taken after that.
    view->setParent(&pane);
    pane.show();
    view->show();
    const int loads = view->loadCount();
    // Hiding the view itself is what a tab switch does, and the page stays. Hiding the pane around
    // it counts as leaving the screen, and the return adds exactly one load.
    view->hide();
    view->show();
    EXPECT_EQ(view->loadCount(), loads);
    pane.hide();
    pane.show();
    EXPECT_EQ(view->loadCount(), loads + 1);
    // The page shown before has the same title: wait for the new words.
    EXPECT_TRUE(waitUntil([&] { return shows("second words"); }));
    EXPECT_FALSE(QFileInfo::exists(markdownPageOf(folder)));
    // The pane would delete its children when it goes out of scope, and the view is owned by the
    // unique pointer. It is taken out before that.
    view->setParent(nullptr);
}

TEST_F(ContentViewersTest, AFolderThatTakesNoFileStillShowsThePage)
{
    const QString small = QStringLiteral("small text ![pic](snapshot_files/pic.png)");
    const QString folder = writeItemFolder(uuidA, {{QStringLiteral("snapshot.md"), small.toUtf8()},
                                                   {QStringLiteral("snapshot_files/pic.png"), png(Qt::blue)}});
    // A folder of the page's name: no write can replace it, not even root's.
    ASSERT_TRUE(QDir().mkpath(markdownPageOf(folder)));
    auto view = showView<MarkdownReaderView>(makeItem(uuidA, u"https://example.org/a"_qs, u"Small"_qs, false, true));
    // The page has to arrive although its name is taken by a folder, and without an error message.
    ASSERT_TRUE(waitForMarkdown(*view, u"Small"_qs));
    EXPECT_FALSE(view->errorMessage());
    // Answered from memory at the address the file would have had.
    EXPECT_EQ(navState.sessionRootURLs().at(markdown), ItemURL::make(uuidA, QString::fromLatin1(MarkdownReaderView::pageFileName)));
    EXPECT_TRUE(evaluate(view->webView(), u"document.body.textContent.includes('small text')"_qs).toBool());
    if (markedAvailable()) {
        // The picture is named by a relative path, so it loads only if the page's address leads
        // into the item's folder.
        EXPECT_TRUE(waitUntil([&] {
            return evaluate(view->webView(), u"(document.querySelector('img') || {}).naturalWidth || 0"_qs).toInt() == 8;
        }, 10000)) << "relative images resolve in the item folder";
    }

    // A page larger than the engine takes as text is served from memory just the same.
    QString large = QStringLiteral("large text ![pic](snapshot_files/pic.png)\n\n");
    // Adds 3,145,728 letters, one byte each in UTF-8, after the words and the image that the
    // checks look for.
    large += QString(u'x').repeated(3 * 1024 * 1024);
    writeTestFile(folder + QStringLiteral("/snapshot.md"), large.toUtf8());
    auto second = makeItem(uuidB, u"https://example.org/b"_qs, u"Large"_qs, false, true);
    const QString secondFolder = writeItemFolder(uuidB, {{QStringLiteral("snapshot.md"), large.toUtf8()},
                                                         {QStringLiteral("snapshot_files/pic.png"), png(Qt::blue)}});
    // The second item gets the same obstacle, so the large page cannot be written into its folder
    // either.
    ASSERT_TRUE(QDir().mkpath(markdownPageOf(secondFolder)));
    // The same view is reused, so this also covers the change from one item to another. The new
    // title tells the two pages apart.
    view->setItem(second);
    ASSERT_TRUE(waitForMarkdown(*view, u"Large"_qs));
    // The web view itself reports the second item's address, so the page did not arrive as loose
    // text without a place to resolve images from.
    EXPECT_EQ(view->webView()->url(), ItemURL::make(uuidB, QString::fromLatin1(MarkdownReaderView::pageFileName)));
    EXPECT_TRUE(evaluate(view->webView(), u"document.body.textContent.includes('large text')"_qs).toBool());
    if (markedAvailable()) {
        EXPECT_TRUE(waitUntil([&] {
            return evaluate(view->webView(), u"(document.querySelector('img') || {}).naturalWidth || 0"_qs).toInt() == 8;
        }, 10000));
    }
}

TEST_F(ContentViewersTest, MissingMarkdownOrFolderShowsTheFailure)
{
    // The folder exists but holds nothing besides meta.json, so the failure concerns the missing
    // text and not the folder.
    writeItemFolder(uuidA, {});
    auto view = showView<MarkdownReaderView>(makeItem(uuidA, u"https://example.org/a"_qs, u"Gone"_qs, true, false));
    ASSERT_TRUE(waitUntil([&] { return view->errorMessage().has_value(); }));
    EXPECT_EQ(*view->errorMessage(), u"No saved Markdown content found"_qs);
    EXPECT_EQ(view->frame()->errorTitle(), u"Failed to Load"_qs);
    EXPECT_TRUE(view->frame()->errorPanel()->isVisible());
    EXPECT_FALSE(view->isLoading());

    // Without a library root no item has a folder. The message is checked without a wait, so
    // setItem() has to report this failure before it returns.
    FileStructureManager::shared().setLibraryRootURL(std::nullopt);
    view->setItem(makeItem(uuidB, u"https://example.org/b"_qs, u"Nowhere"_qs, false, true));
    EXPECT_EQ(view->errorMessage(), u"Could not find saved content directory"_qs);
}

TEST_F(ContentViewersTest, TheLivePageLoadsAndAFollowedLinkTurnsBackOn)
{
    // The link covers the whole window, so a click anywhere on the page follows it.
    server->respond("/live.html", FixtureServer::Response{
        200, "<html><head><title>Live</title></head><body>"
             "<a href=\"/next.html\" style=\"display:block;position:fixed;left:0;top:0;width:100%;height:100%\">next</a></body></html>"});
    server->respond("/next.html", FixtureServer::Response{200, "<html><head><title>Next</title></head><body>next</body></html>"});
    auto view = showView<LiveWebView>(makeItem(uuidA, S("/live.html"), u"Live"_qs, true, false));
    ASSERT_TRUE(waitUntil([&] { return view->webView()->title() == u"Live"_qs && !view->isLoading(); }, 30000));
    EXPECT_EQ(navState.sessionRootURLs().at(live), server->url(QStringLiteral("/live.html")));
    // A tab may have no entry yet, so its presence is asked for before the entry is read. No entry
    // and an entry that cannot go back are both right after the first load.
    EXPECT_FALSE(navState.backForward().count(live) && navState.backForward().at(live).canGoBack);

    // A user's click (a script's would leave an entry that Back skips). The
    // first may reach the view before the page takes input, so it is repeated
    // until the page answers.
    bool followed = false;
    for (int attempt = 0; attempt < 5 && !followed; ++attempt) {
        // The engine takes input through the view's focus proxy; a click sent to the view itself
        // would not reach the page.
        QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, QPoint(400, 300));
        followed = waitUntil([&] { return view->webView()->title() == u"Next"_qs; }, 3000);
    }
    ASSERT_TRUE(followed);
    // The navigation state can lag behind the title, so it is waited for and not read at once.
    EXPECT_TRUE(waitUntil([&] { return navState.backForward().count(live) && navState.backForward().at(live).canGoBack; }));
    EXPECT_EQ(navState.displayedURL(live), server->url(QStringLiteral("/next.html")));
    EXPECT_FALSE(view->errorMessage());

    // The header's controls for the live tab take it back, whatever else could go back.
    BackForwardControls controls(&navState, live);
    ASSERT_TRUE(controls.isShowing());
    EXPECT_TRUE(controls.backButton()->isEnabled());
    EXPECT_FALSE(controls.forwardButton()->isEnabled());
    controls.backButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->webView()->title() == u"Live"_qs; }, 30000));
    // Back on the first entry the two buttons swap: forward is possible and back is not. Both are
    // waited for together, as the state may arrive after the title.
    EXPECT_TRUE(waitUntil([&] { return controls.forwardButton()->isEnabled() && !controls.backButton()->isEnabled(); }));
}

TEST_F(ContentViewersTest, AFailedLivePageShowsOurTextAndBackAndForwardStayRight)
{
    server->respond("/start.html", FixtureServer::Response{
        200, "<html><head><title>Start</title></head><body>"
             "<a href=\"/missing\" style=\"display:block;position:fixed;left:0;top:0;width:100%;height:100%\">gone</a></body></html>"});
    // The server sends a page of its own with the 404. The viewer must treat the status as a
    // failure and show its message instead.
    server->status("/missing", 404, "<html><head><title>Server 404</title></head></html>");
    auto view = showView<LiveWebView>(makeItem(uuidA, S("/start.html"), u"Start"_qs, true, false));
    ASSERT_TRUE(waitUntil([&] { return view->webView()->title() == u"Start"_qs && !view->isLoading(); }, 30000));

    bool followed = false;
    for (int attempt = 0; attempt < 5 && !followed; ++attempt) {
        QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, QPoint(400, 300));
        // The failed page is recognised by the viewer's message, since its title is not what the
        // user gets to see.
        followed = waitUntil([&] { return view->errorMessage().has_value(); }, 3000);
    }
    ASSERT_TRUE(followed);
    const QString missing = server->url(QStringLiteral("/missing")).toString();
    EXPECT_TRUE(view->errorMessage()->contains(missing)) << view->errorMessage()->toStdString();
    EXPECT_FALSE(view->errorMessage()->contains(u"<"_qs)) << "none of the engine's template";

    BackForwardControls controls(&navState, live);
    // The failed page has to count as an entry of the history: Back leads to the start page and
    // clears the message, and Forward leads to the failure again with the same address in the
    // text.
    ASSERT_TRUE(waitUntil([&] { return controls.isShowing() && controls.backButton()->isEnabled(); }));
    controls.backButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->webView()->title() == u"Start"_qs && !view->errorMessage() && !view->isLoading(); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return controls.isShowing() && controls.forwardButton()->isEnabled(); }))
        << "the forward arrow stays after Back";
    controls.forwardButton()->click();
    // Going forward asks for the missing page once more, so the message must come back and not
    // stay cleared.
    ASSERT_TRUE(waitUntil([&] { return view->errorMessage().has_value(); }, 30000));
    EXPECT_TRUE(view->errorMessage()->contains(missing));
    EXPECT_TRUE(waitUntil([&] { return controls.backButton()->isEnabled(); }));

    // A port nobody listens on: our sentence with the address, not the engine's page.
    QTcpServer closed;
    // Listening on a port chosen by the system and closing it again gives a number that was free a
    // moment ago. The port is read before the close, because a closed server reports 0.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    auto refused = showView<LiveWebView>(makeItem(uuidB, address, u"Closed"_qs, true, false));
    ASSERT_TRUE(waitUntil([&] { return refused->errorMessage().has_value() && !refused->isLoading(); }, 30000));
    // The expected text is put together by the viewer's own functions, so the check follows their
    // wording and still ties it to this address.
    EXPECT_EQ(*refused->errorMessage(), LiveWebView::failureMessage(QUrl(address), LiveWebView::failureReason(-102)));
    EXPECT_TRUE(navState.liveLoadFailed()) << "the header's network mark stays on a failed page";
    EXPECT_FALSE(evaluate(refused->webView(), u"document.documentElement.outerHTML"_qs).toString().contains(u"jscontent"_qs));
}

TEST_F(ContentViewersTest, OnlyWebAddressesAreLoadedLive)
{
    // A real file with its own title: if the viewer loaded local files, "Secret" would appear as
    // the title below.
    writeTestFile(root + QStringLiteral("/secret.html"), "<html><head><title>Secret</title></head></html>");
    // An empty address, one without a scheme, a local file, a script, the application's own
    // scheme, and a web scheme without a host. The last shows that the scheme alone is not enough.
    const QString addresses[] = {QString(), u"not a url"_qs, QUrl::fromLocalFile(root + u"/secret.html"_qs).toString(),
                                 u"javascript:document.title='x'"_qs, u"pellorin://capture?url=x"_qs, u"http://"_qs};
    int n = 0;
    for (const QString &address : addresses) {
        auto view = showView<LiveWebView>(makeItem(QString::number(++n), address, u"Bad"_qs, true, false));
        // Checked without a wait: the address is refused while the view is being shown, before a
        // load could start.
        EXPECT_EQ(view->errorMessage(), u"Invalid URL"_qs) << address.toStdString();
        EXPECT_TRUE(navState.liveLoadFailed()) << address.toStdString();
        EXPECT_EQ(view->frame()->errorTitle(), u"Failed to Load Live Content"_qs);
        EXPECT_FALSE(view->isLoading());
        EXPECT_NE(view->webView()->title(), u"Secret"_qs);
    }
}

TEST_F(ContentViewersTest, TheCoverLeavesAStalledPageAndItsTimeLimitStopsIt)
{
    server->stall("/stall");
    auto item = makeItem(uuidA, S("/stall"), u"Stalled"_qs, true, false);
    ManualClock clock;
    // Built by hand instead of with showView(), because the clock, the limit and the spies have to
    // be in place before show() starts the load.
    auto view = std::make_unique<LiveWebView>(item, &navState);
    view->setTimerFactory(clock.factory());
    view->setLoadTimeLimit(std::chrono::milliseconds(3000));
    QSignalSpy started(view->webView()->page(), &QWebEnginePage::loadStarted);
    QSignalSpy finished(view->webView()->page(), &QWebEnginePage::loadFinished);
    view->resize(800, 600);
    view->show();
    EXPECT_TRUE(view->isLoading());
    // Time stands still until the request has reached the server, so the steps below surely
    // concern a load that is under way.
    ASSERT_TRUE(waitUntil([&] { return server->requestCount("/stall") == 1 && started.count() == 1; }, 20000));
    // The cover stays for 500 milliseconds: at 499 it is there, and one more takes it away while
    // the page goes on loading.
    clock.advance(std::chrono::milliseconds(499));
    EXPECT_TRUE(view->isLoading());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(finished.count(), 0) << "the page is still loading";
    EXPECT_FALSE(view->frame()->loadingCover()->isVisible());
    EXPECT_FALSE(view->errorMessage());

    // The limit counts from the start of the load, not from the moment the cover left:
    // 500+2499=2999 is still within it, and the next millisecond reaches 3000.
    clock.advance(std::chrono::milliseconds(2499));
    EXPECT_FALSE(view->errorMessage());
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(view->errorMessage().has_value());
    EXPECT_EQ(*view->errorMessage(), u"The request timed out."_qs);
    EXPECT_FALSE(view->isLoading());
    // The stopped load's own end must not take the message away.
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 20000));
    // Stopping the load makes the engine report its end later. That report must neither replace
    // the time limit's message nor bring the cover back.
    EXPECT_EQ(view->errorMessage(), u"The request timed out."_qs);
    EXPECT_FALSE(view->isLoading());
}

TEST_F(ContentViewersTest, ContentTabsKeepOpenedViewersWithoutReloading)
{
    writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), "<html><head><title>Saved A</title></head><body>a</body></html>"},
                            {QStringLiteral("snapshot.md"), "markdown a"}});
    writeItemFolder(uuidB, {{QStringLiteral("snapshot.html"), "<html><head><title>Saved B</title></head><body>b</body></html>"}});
    // Declared before the tabs, which are given its address, so it is destroyed after them.
    ItemDetailViewModel model;
    ItemContentTabView tabs(&model, &navState);
    int readers = 0;
    // Only the reader is replaced, by an empty widget that is counted; the saved page and Markdown
    // use the real viewers. The empty second member means there is nothing to call when the item
    // changes.
    tabs.setReaderFactory([&](const std::shared_ptr<Item> &, ReaderNavigationState *, std::function<void()>, QWidget *parent) {
        ++readers;
        return ItemContentTabView::Viewer{new QWidget(parent), {}};
    });
    tabs.resize(800, 600);
    tabs.show();
    tabs.setItem(makeItem(uuidA, u"https://example.org/a"_qs, u"A"_qs, true, true));
    ASSERT_EQ(model.selectedFormat(), html);
    auto *saved = qobject_cast<SavedWebView *>(tabs.viewer(html));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(waitUntil([&] { return saved->webView()->title() == u"Saved A"_qs && !saved->isLoading(); }, 30000));
    // A guarded pointer to the web view and a spy attached after the first load. From here on each
    // load counted is a reload, and a replaced web view would show as another pointer.
    QPointer<WebView> savedPage = saved->webView();
    QSignalSpy savedLoads(savedPage.data(), &QWebEngineView::loadStarted);
    EXPECT_EQ(readers, 0);

    model.setSelectedFormat(article);
    model.setSelectedFormat(markdown);
    auto *md = qobject_cast<MarkdownReaderView *>(tabs.viewer(markdown));
    ASSERT_TRUE(md);
    ASSERT_TRUE(waitForMarkdown(*md, u"A"_qs));
    // Goes through all three opened tabs again. None of these steps may create a viewer or load a
    // page.
    model.setSelectedFormat(html);
    model.setSelectedFormat(markdown);
    model.setSelectedFormat(article);
    model.setSelectedFormat(html);
    EXPECT_EQ(readers, 1);
    EXPECT_EQ(md->loadCount(), 1) << "Saved Reader shows its page as it was left";
    EXPECT_EQ(saved->webView(), savedPage.data());
    EXPECT_EQ(savedLoads.count(), 0) << "the saved page is not loaded again";
    EXPECT_EQ(saved->webView()->title(), u"Saved A"_qs);
    EXPECT_TRUE(saved->isVisible());
    EXPECT_FALSE(md->isVisible());

    // Another item: background viewers go, the saved page shows the new one.
    QPointer<QWidget> mdGuard = md;
    // This item has a saved page, so the selection stays on it and its viewer is handed the new
    // item. The Markdown viewer and the reader are closed.
    tabs.setItem(makeItem(uuidB, u"https://example.org/b"_qs, u"B"_qs, true, false));
    EXPECT_EQ(tabs.visitedFormats(), QSet<SnapshotType>{html});
    // Widgets given to deleteLater() go when the event loop handles their deletion. Sending those
    // events here makes the guard's answer certain without waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mdGuard.isNull());
    EXPECT_TRUE(waitUntil([&] { return saved->webView()->title() == u"Saved B"_qs && !saved->isLoading(); }, 30000));
}

TEST_F(ContentViewersTest, TheReaderTabIsTheArticleReader)
{
    writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), "<html><head><title>A</title></head><body>a</body></html>"}});
    // Neither a model nor a factory is passed in, so this checks what the tab view uses by itself.
    // The viewer is made as soon as the tab is selected, so no page has to finish loading.
    ItemContentTabView tabs;
    tabs.setItem(makeItem(uuidA, u"https://example.org/a"_qs, u"A"_qs, true, false));
    tabs.model()->setSelectedFormat(article);
    EXPECT_TRUE(qobject_cast<ArticleReaderView *>(tabs.viewer(article)));
}
