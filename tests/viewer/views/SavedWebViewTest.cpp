// SPDX-License-Identifier: AGPL-3.0-or-later
// The saved-page view in real offscreen QtWebEngine views, on items of a
// temporary library, with a fixture server that counts what reaches it.
#include "ViewerLibraryFixture.h"
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/viewer/SavedPagePreview.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/SavedWebView.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/web/ItemURL.h"
#include "platform/web/view/OfflineRequestInterceptor.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebView.h"

#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QApplication>
#include <QTest>
#include <QTimeZone>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

// Sees every request a view's page makes, before the view's own rules decide.
class RequestLog : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // Only records and never blocks, so the verdict is left to the view's rules. An entry is
    // scheme, colon and path, without host, port or query: a request for /img.png on the fixture
    // server is kept as "http:/img.png", one for an item's late.png as "pellorin-item:/late.png".
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        QMutexLocker locker(&m_lock);
        m_paths.append(info.requestUrl().scheme() + QLatin1Char(':') + info.requestUrl().path());
    }
    // Compares whole entries, so the scheme must be given as well as the path, and a part of a
    // path does not match.
    bool saw(const QString &entry) const
    {
        QMutexLocker locker(&m_lock);
        return m_paths.contains(entry);
    }
    QStringList paths() const
    {
        QMutexLocker locker(&m_lock);
        return m_paths;
    }

private:
    // Mutable so that the const readers can take the lock too.
    mutable QMutex m_lock;
    QStringList m_paths;
};

// The two ids differ only in their last digit. They name items, folders and previews, and tests
// that need a second, foreign item use the other one.
const QString uuidA = QStringLiteral("6A1B1E3C-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("6A1B1E3C-0000-4000-8000-00000000000B");

// Builds the pieces of a saved page separately: the item in the store, its folder on disk and the
// view that shows them. A test normally writes the folder before it shows the view, since a view
// that finds no folder ends in an error message.
class SavedWebViewTest : public ViewerLibraryFixture
{
protected:
    // Running scripts takes two permissions, the item's own flag and the shared consent for its
    // uuid, and this sets both alike. The consent object outlives a single item, so the revoke
    // matters as well: it clears a grant made earlier for the same uuid.
    std::shared_ptr<Item> makeItem(const QString &uuid, bool hasScripts, bool scriptsAllowed)
    {
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid, std::nullopt,
                                           QStringLiteral("Saved"), QStringList{}, QStringLiteral("example.org"),
                                           QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()), QStringList{});
        item->setHasScripts(hasScripts);
        item->setScriptsEnabledInViewer(scriptsAllowed);
        // The user allowed them here, on this device, as well.
        if (scriptsAllowed)
            ScriptConsent::shared().grant(uuid);
        else
            ScriptConsent::shared().revoke(uuid);
        container->mainContext().insert(item);
        return item;
    }

    // <Archiv>/Inbox/<uuid>/ with a meta.json and the given files.
    QString writeItemFolder(const QString &uuid, const std::map<QString, QByteArray> &files)
    {
        // The folder name holds the uuid after a "page-" prefix, so a path below it can be traced
        // to its item by searching for the uuid.
        const QString folder = root + QStringLiteral("/Archiv/Inbox/page-") + uuid;
        // An empty object is enough here, because the item's fields come from makeItem and not
        // from this file.
        writeTestFile(folder + QStringLiteral("/meta.json"), "{}");
        for (const auto &[name, content] : files)
            writeTestFile(folder + QLatin1Char('/') + name, content);
        return folder;
    }

    // A view shown at a known size, each of its web views observed and, for
    // the request tests, with the engine's own refusal of remote loads from
    // local pages turned off: the view's rules alone must then hold.
    std::unique_ptr<SavedWebView> showView(std::shared_ptr<Item> item, bool relaxEngine = false)
    {
        // The view reports to the fixture's navState, which is how tests read its addresses and
        // back and forward state, and how they send it a reload or a step back.
        auto view = std::make_unique<SavedWebView>(std::move(item), &navState);
        // Runs for the first web view and again for each replacement, so a view rebuilt after a
        // crash is watched like the first. The log is a child of its web view and goes away with
        // it, which is why the list holds guarded pointers.
        auto observe = [this, relaxEngine](WebView *webView) {
            auto *log = new RequestLog(webView);
            webView->profile()->setUrlRequestInterceptor(log);
            logs.append(log);
            // With the log as context object the connection ends when the log is destroyed, and a
            // dead web view can add nothing to the list.
            QObject::connect(webView->webPage(), &WebPage::navigationRefused, log,
                             [this](const QUrl &url) { refused.append(url.path()); });
            if (relaxEngine)
                webView->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        };
        // The first web view already exists, so it is observed directly; later ones arrive through
        // the signal.
        observe(view->webView());
        QObject::connect(view.get(), &SavedWebView::webViewReplaced, view.get(), observe);
        // The click positions in the tests count on this size: with 800 by 600, x = 200 lies in
        // the left half and x = 600 in the right.
        view->resize(800, 600);
        view->show();
        return view;
    }

    // The title alone is not enough, since a reload of the same page keeps it, so loading must
    // have ended too. The web view is fetched anew at each poll because it may be replaced while
    // waiting. Gives false when the time runs out.
    static bool waitForPage(SavedWebView &view, const QString &title, int timeoutMs = 30000)
    {
        return waitUntil([&] { return view.webView() && view.webView()->title() == title && !view.isLoading(); }, timeoutMs);
    }

    // Gives the full address of a path on the fixture server, so that any load that gets out is
    // counted there.
    QString S(const char *path) const { return server->url(QString::fromLatin1(path)).toString(); }

    // In order of creation, so the last one belongs to the current web view. Earlier entries turn
    // null once their web view is destroyed.
    QList<QPointer<RequestLog>> logs;
    // Paths of the navigations the views turned down.
    QStringList refused;
};

// The preview is kept in the program's cache, by the item's uuid.
QString previewOf(const QString &uuid)
{
    return SavedWebView::previewFileOf(uuid);
}

} // namespace

// The proof has two halves. The log must show that the page really tried each kind of load, and
// the server must have received none. Without the first half a page that asked for nothing would
// pass as well.
TEST_F(SavedWebViewTest, NothingReachesTheNetworkInEitherScriptMode)
{
    // Same port as the fixture server, so a socket that got out would arrive where requests are
    // counted.
    const QString ws = QStringLiteral("ws://127.0.0.1:") + QString::number(server->port()) + QStringLiteral("/socket");
    // The page is joined from two parts, each with its own numbering from %1: nine addresses for
    // the markup and five for the script and form. The late image is set after 300 ms, when the
    // element that follows the script has been parsed.
    const QString page = QStringLiteral(
        "<!DOCTYPE html><html><head><title>Saved</title>"
        "<link rel=\"icon\" href=\"%1\"><link rel=\"prefetch\" href=\"%2\"><link rel=\"stylesheet\" href=\"%3\">"
        "<style>@import url(\"%4\"); body { background: url(\"%5\"); }</style>"
        "</head><body><img src=\"%6\"><img srcset=\"%7 1x\"><iframe src=\"%8\"></iframe><iframe src=\"refresh.html\"></iframe>"
        "<script src=\"%9\"></script>")
        .arg(S("/favicon.ico"), S("/prefetch"), S("/style.css"), S("/import.css"), S("/bg.png"), S("/img.png"),
             S("/srcset.png"), S("/frame.html"), S("/script.js"))
        + QStringLiteral(
              "<script>document.title = 'scripted';"
              "fetch('%1').catch(() => {});"
              "const x = new XMLHttpRequest(); x.open('GET', '%2'); x.send();"
              "try { new WebSocket('%3'); } catch (e) {}"
              "navigator.sendBeacon('%4', 'x');"
              "setTimeout(() => document.getElementById('late').src = 'late.png', 300);</script>"
              "<form action=\"%5\" method=\"post\"><button style=\"position:fixed;left:0;top:0;width:300px;height:200px\">Go</button></form>"
              "<img id=late></body></html>")
              .arg(S("/fetch"), S("/xhr"), ws, S("/beacon"), S("/form"));
    // A zero-second refresh inside a local frame tries to leave without any click or script, so it
    // must be held back in both modes.
    const QString refresh = QStringLiteral("<html><head><meta http-equiv=\"refresh\" content=\"0;url=%1\"></head></html>").arg(S("/refresh"));
    // The image may be empty because only the request for it is checked, not its content.
    writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), page.toUtf8()},
                            {QStringLiteral("refresh.html"), refresh.toUtf8()},
                            {QStringLiteral("late.png"), QByteArray()}});
    auto item = makeItem(uuidA, true, false);

    // Scripts off: the page's scripts are stripped and cannot run.
    auto view = showView(item, true);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Saved")));
    // These two entries show that the markup alone asked for remote addresses, so the silent
    // server is due to the rules and not to an idle page.
    ASSERT_TRUE(waitUntil([&] { return logs.last()->saw(u"http:/refresh"_qs) && logs.last()->saw(u"http:/img.png"_qs); }, 20000))
        << logs.last()->paths().join(u' ').toStdString();
    // A user's click on the form's button submits it; the view does not let it out.
    QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, QPoint(100, 100));
    // The click at (100, 100) falls inside the button, which covers 300 by 200 pixels from the top
    // left corner. Refusals are kept by path only, hence "/form" without a scheme.
    ASSERT_TRUE(waitUntil([&] { return refused.contains(u"/form"_qs); }, 20000));
    EXPECT_NE(view->webView()->title(), u"scripted"_qs);
    EXPECT_FALSE(view->scriptsEnabled());

    // Scripts allowed, here on this device: they run (their mark shows) and still reach nothing.
    ScriptConsent::shared().grant(uuidA);
    // The consent comes first, so both permissions hold by the time the item's change can be acted
    // on.
    item->setScriptsEnabledInViewer(true);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("scripted")));
    EXPECT_TRUE(view->scriptsEnabled());
    // Taken after the switch, so it is the log of the newest web view whether or not the switch
    // made one.
    RequestLog *log = logs.last();
    // The item's own late image proves that the timer ran. The other entries are the script's ways
    // out, and each must have been tried before the server's empty list means anything.
    ASSERT_TRUE(waitUntil([&] {
        return log->saw(u"pellorin-item:/late.png"_qs)
            && log->saw(u"http:/script.js"_qs) && log->saw(u"http:/xhr"_qs) && log->saw(u"http:/fetch"_qs)
            && log->saw(u"ws:/socket"_qs) && log->saw(u"http:/beacon"_qs);
    }, 20000)) << log->paths().join(u' ').toStdString();
    // The earlier click already left "/form" in the list; without clearing it the next wait would
    // succeed at once.
    refused.clear();
    // This time the submit comes from script and not from a click, which must be refused just the
    // same.
    view->webView()->page()->runJavaScript(QStringLiteral("document.forms[0].submit()"));
    ASSERT_TRUE(waitUntil([&] { return refused.contains(u"/form"_qs); }, 20000));
    EXPECT_EQ(view->webView()->title(), u"scripted"_qs) << "the page stays shown";

    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(server->requests().empty()) << server->requests().front().path;
}

// Follows one link and returns, reading each step through navState. The link fills the whole
// window, so a click in the middle is sure to hit it.
TEST_F(SavedWebViewTest, AClickedLinkLoadsItsPageAndBackEndsAtTheRoot)
{
    // Asking for a new window opens the page in this same view.
    const QByteArray link = "<a href=\"next.html\" target=\"_blank\" style=\"display:block;position:fixed;left:0;top:0;width:100%;height:100%\">next</a>";
    const QString folder = writeItemFolder(uuidA, {
        {QStringLiteral("snapshot.html"), "<html><head><title>First</title></head><body>" + link + "</body></html>"},
        {QStringLiteral("next.html"), "<html><head><title>Next</title></head><body>next</body></html>"}});
    auto view = showView(makeItem(uuidA, false, false));
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("First")));
    // The root is the address of the preview, not of snapshot.html, while pages reached by links
    // keep their own names, as next.html does below.
    EXPECT_EQ(navState.sessionRootURLs().at(SnapshotType::html), ItemURL::make(uuidA, QStringLiteral(".preview_temp.html")));
    EXPECT_EQ(navState.webView(SnapshotType::html), view->webView());
    // A missing entry and an entry without a way back both pass. The count comes first because
    // at() needs the key to exist.
    EXPECT_FALSE(navState.backForward().count(SnapshotType::html) && navState.backForward().at(SnapshotType::html).canGoBack);

    QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Next")));
    // The controls may be updated after the title has changed, so they are waited for and not read
    // once.
    ASSERT_TRUE(waitUntil([&] {
        return navState.backForward().count(SnapshotType::html) && navState.backForward().at(SnapshotType::html).canGoBack;
    }));
    EXPECT_EQ(navState.displayedURL(SnapshotType::html), ItemURL::make(uuidA, QStringLiteral("next.html")));
    EXPECT_EQ(navState.lastArchivedFileURL(), ItemURL::make(uuidA, QStringLiteral("next.html")));

    navState.goBack(SnapshotType::html);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("First")));
    // The history is now First, Next with the position on First: nothing lies behind the root, and
    // Next lies ahead.
    ASSERT_TRUE(waitUntil([&] {
        return navState.backForward().count(SnapshotType::html) && !navState.backForward().at(SnapshotType::html).canGoBack
            && navState.backForward().at(SnapshotType::html).canGoForward;
    }));
}

TEST_F(SavedWebViewTest, AClickedWebLinkOpensTheLivePageOnlyWhileScriptsAreOff)
{
    server->respond("/live.html", FixtureServer::Response{200, "<html><head><title>Live</title>"
                                                               "<link rel=stylesheet href=/live.css></head><body>live</body></html>"});
    // The stylesheet needs its own content type. Its request later shows that the live page may
    // load its own resources.
    server->respond("/live.css", FixtureServer::Response{200, "body{color:red}", "text/css"});
    // The percent signs in the styles are followed by a semicolon or a quote, not a digit, so
    // arg() replaces only %1. The links split the window into a left half for the live page and a
    // right half for the local one.
    const QString page = QStringLiteral("<html><head><title>Copy</title></head><body>"
                                        "<a href=\"%1\" style=\"position:fixed;left:0;top:0;width:50%;height:100%\">live</a>"
                                        "<a href=\"next.html\" style=\"position:fixed;right:0;top:0;width:50%;height:100%\">next</a></body></html>")
                             .arg(S("/live.html"));
    writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), page.toUtf8()},
                            {QStringLiteral("next.html"), "<html><head><title>Next</title></head></html>"}});
    auto item = makeItem(uuidA, true, true);
    const QPoint live(200, 300);
    const QPoint next(600, 300);

    // Scripts on: a click could be a script's, so the copy is not left. The
    // click on the local link after it shows that the first was decided.
    auto view = showView(item);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Copy")));
    ASSERT_TRUE(view->scriptsEnabled());
    // Input goes to the focus proxy, the inner widget in which the engine receives mouse events;
    // the outer view would not pass the click on to the page.
    QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, live);
    QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, next);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Next")));
    EXPECT_EQ(server->requestCount("/live.html"), 0);

    // Only the item's flag is taken back and the consent stays granted, which shows that one
    // missing permission is enough to turn scripts off.
    item->setScriptsEnabledInViewer(false);
    // The view stood on Next, so the title Copy shows that the change of mode loaded the saved
    // page again from its start.
    ASSERT_TRUE(waitUntil([&] { return !view->scriptsEnabled() && view->webView()->title() == u"Copy"_qs && !view->isLoading(); }));
    // Scripts off: the user's click opens the live page, with its own resources.
    QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, live);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Live")));
    ASSERT_TRUE(waitUntil([&] { return server->requestCount("/live.css") == 1; }));
    EXPECT_EQ(server->requestCount("/live.html"), 1);
    EXPECT_EQ(navState.displayedURL(SnapshotType::html), server->url(QStringLiteral("/live.html")));
    // The live page joins the same history, so the way back to the copy stays open.
    ASSERT_TRUE(waitUntil([&] {
        return navState.backForward().count(SnapshotType::html) && navState.backForward().at(SnapshotType::html).canGoBack;
    }));
}

// First a real click on a link that leads out of the library, then the request rules alone, asked
// directly with made-up requests. The second part covers cases that a page could hardly produce on
// demand.
TEST_F(SavedWebViewTest, PathsAndLinksOutOfTheScopeAreRefused)
{
    // Lies beside Archiv, not in it, so it can only be reached through the link made in the item
    // folder.
    writeTestFile(root + QStringLiteral("/secret.html"), "<html><head><title>Secret</title></head></html>");
    const QString folder = writeItemFolder(uuidA, {
        {QStringLiteral("snapshot.html"),
         "<html><head><title>Start</title></head><body><a href=\"escape.html\" "
         "style=\"display:block;position:fixed;left:0;top:0;width:100%;height:100%\">out</a></body></html>"}});
    // A link inside the item folder that leads out of the library's Archiv.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/secret.html"), folder + QStringLiteral("/escape.html")));
    auto view = showView(makeItem(uuidA, false, false));
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Start")));
    // Never wider than the item's own folder, whatever the scope.
    EXPECT_EQ(view->readAccessScope(folder, false), folder);
    // The flag does not widen anything here: both calls give the folder itself.
    EXPECT_EQ(view->readAccessScope(folder, true), folder);

    QTest::mouseClick(view->webView()->focusProxy(), Qt::LeftButton, {}, QPoint(400, 300));
    // Waiting for the request first makes sure the click has taken effect; otherwise the start
    // page's title would satisfy the checks below too early.
    ASSERT_TRUE(waitUntil([&] { return logs.last()->saw(u"pellorin-item:/escape.html"_qs); }));
    ASSERT_TRUE(waitUntil([&] { return !view->webView()->title().isEmpty() && !view->isLoading(); }));
    // What is shown in its place is left open: any settled title passes except that of the outside
    // file.
    EXPECT_NE(view->webView()->title(), u"Secret"_qs);

    // The request rules themselves, for every way out.
    OfflineRequestInterceptor rules;
    // The rules belong to one item. Addresses of the other item serve below as the foreign case.
    rules.setItem(uuidA);
    using Info = QWebEngineUrlRequestInfo;
    const QUrl copy = ItemURL::make(uuidA, QStringLiteral(".preview_temp.html"));
    // An item's origin is the scheme plus a host made from its uuid, so two items count as
    // different sites.
    const QUrl copyOrigin(QStringLiteral("pellorin-item://") + ItemURL::host(uuidA));
    const QUrl otherOrigin(QStringLiteral("pellorin-item://") + ItemURL::host(uuidB));
    // The last two arguments decide most cases: the page that the load belongs to, and the origin
    // that asked for it. An empty initiator stands for a load started by the application.
    auto allows = [&](const QUrl &url, Info::ResourceType type, const QUrl &firstParty, const QUrl &initiator) {
        return rules.allows({url, type, firstParty, initiator});
    };
    EXPECT_TRUE(allows(copy, Info::ResourceTypeMainFrame, copy, {}));
    EXPECT_TRUE(allows(ItemURL::make(uuidA, QStringLiteral("assets/x.png")), Info::ResourceTypeImage, copy, copyOrigin));
    EXPECT_TRUE(allows(ItemURL::make(uuidA, QStringLiteral("data.json")), Info::ResourceTypeXhr, copy, copyOrigin));
    EXPECT_FALSE(allows(ItemURL::make(uuidB, QStringLiteral("snapshot.html")), Info::ResourceTypeSubFrame, copy, copyOrigin))
        << "another item is another origin, and not this view's";
    // The address belongs to the right item, but the asking origin is the other one, and that
    // alone is enough to refuse it.
    EXPECT_FALSE(allows(ItemURL::make(uuidA, QStringLiteral("x.png")), Info::ResourceTypeImage, copy, otherOrigin));
    EXPECT_FALSE(allows(QUrl::fromLocalFile(folder + QStringLiteral("/snapshot.html")), Info::ResourceTypeMainFrame, copy, {}))
        << "no file is ever loaded";
    EXPECT_FALSE(allows(QUrl::fromLocalFile(folder + QStringLiteral("/x.png")), Info::ResourceTypeImage, copy, copyOrigin));
    EXPECT_TRUE(allows(QUrl(QStringLiteral("data:text/plain,x")), Info::ResourceTypeImage, copy, copyOrigin));
    EXPECT_FALSE(allows(QUrl(QStringLiteral("ftp://127.0.0.1/x")), Info::ResourceTypeImage, copy, copyOrigin));
    // Web addresses: only a load the application starts (no initiator), and what that live page loads.
    const QUrl live(QStringLiteral("https://e.org/p"));
    EXPECT_FALSE(allows(live, Info::ResourceTypeMainFrame, live, copyOrigin)) << "the copy navigating out";
    // Same address and type as the line before; only the initiator is missing, and that turns the
    // refusal into permission.
    EXPECT_TRUE(allows(live, Info::ResourceTypeMainFrame, live, {}));
    EXPECT_TRUE(allows(QUrl(QStringLiteral("https://e.org/a.css")), Info::ResourceTypeStylesheet, live, QUrl(QStringLiteral("https://e.org"))));
    EXPECT_FALSE(allows(ItemURL::make(uuidA, QStringLiteral("x.png")), Info::ResourceTypeImage, live, QUrl(QStringLiteral("https://e.org"))))
        << "a live page may not read the item";
    EXPECT_FALSE(allows(QUrl(QStringLiteral("https://e.org/f.html")), Info::ResourceTypeSubFrame, copy, copyOrigin));
    EXPECT_FALSE(allows(QUrl(QStringLiteral("wss://e.org/s")), Info::ResourceTypeWebSocket, copy, copyOrigin));
    // Has to come last: from here on the live main-frame load that was allowed above is refused,
    // so the earlier checks must run without the list.
    rules.setContentRules(*SavedWebView::offlineContentBlocker());
    EXPECT_FALSE(allows(live, Info::ResourceTypeMainFrame, live, {})) << "with scripts on the rule list holds it back too";
}

// The preview file starts with a signature that depends on the script mode and its folder. The
// test reads that signature and the file's modification time to tell a reused preview from a
// rebuilt one.
TEST_F(SavedWebViewTest, ThePreviewIsReusedUntilTheScriptSettingChanges)
{
    const QString folder = writeItemFolder(uuidA, {
        {QStringLiteral("snapshot.html"), "<html><head><title>P</title></head><body><script>document.title='S'</script></body></html>"}});
    auto item = makeItem(uuidA, true, false);
    auto view = showView(item);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("P")));
    const QString preview = previewOf(uuidA);
    const QByteArray first = readTestFile(preview);
    EXPECT_TRUE(first.startsWith(SavedPagePreview::previewSignature(false, QFileInfo(preview).path())));
    EXPECT_FALSE(QFileInfo::exists(folder + u"/.preview_temp.html"_qs)) << "nothing is written into the item folder";
    const QDateTime built = QFileInfo(preview).lastModified();

    // Loaded again (the reload token): the preview file is not touched.
    const qint64 generation = view->loadGeneration();
    // Adds to the present value because setting an equal token emits nothing and would start no
    // load.
    navState.setReloadToken(navState.reloadToken() + 1);
    // Checked without waiting: the generation rises by exactly one within the call that sets the
    // token.
    EXPECT_EQ(view->loadGeneration(), generation + 1);
    // The title is P before and after, so the end of loading is what marks the second load.
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }));
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("P")));
    EXPECT_EQ(QFileInfo(preview).lastModified(), built);

    ScriptConsent::shared().grant(uuidA);
    item->setScriptsEnabledInViewer(true);
    // Only the page's script sets the title S, so it shows that the preview was rebuilt with the
    // script left in and that it ran.
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("S")));
    EXPECT_TRUE(readTestFile(preview).startsWith(SavedPagePreview::previewSignature(true, QFileInfo(preview).path())));
}

TEST_F(SavedWebViewTest, ACompressedPageTheUnpackerRefusesIsExpandedOffScreen)
{
    // A payload without the file-list layer: only the page's own script opens it.
    const auto gz = SnapshotCompressor::gzip("<!DOCTYPE html><html><head><title>Inside</title></head>"
                                             "<body><img src=\"assets/a.png\">expanded</body></html>");
    // Compression can fail, and the result is dereferenced just below.
    ASSERT_TRUE(gz);
    // The result is a page that carries its own content as base64 of the gzip data, together with
    // the library that unpacks it.
    const QString loader = CompressedLoaderPage::buildCompressedLoaderHTML(
        QString::fromUtf8(readTestFile(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/dist/fflate.min.js"))),
        QString::fromLatin1(gz->toBase64()), true, QStringLiteral("Inside"));
    const QString folder = writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), loader.toUtf8()}});
    auto view = showView(makeItem(uuidA, false, false));
    // Gets a minute, not the usual half, since the page has to be expanded before it can be shown.
    // On failure the view's own message is printed.
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Inside"), 60000)) << view->errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(view->webView()->url(), ItemURL::make(uuidA, QStringLiteral(".preview_temp.html")));
    const QByteArray preview = readTestFile(previewOf(uuidA));
    // Signed as a preview without scripts, even though a script had to run off screen to produce
    // it.
    EXPECT_TRUE(preview.startsWith(SavedPagePreview::previewSignature(false, QFileInfo(previewOf(uuidA)).path())));
    EXPECT_TRUE(preview.contains("<img src=\"assets/a.png\">")) << "assets resolve at the item's own address";
    // The unpacking code is gone, so what was stored is the expanded page and not the loader.
    EXPECT_FALSE(preview.contains("fflate.gunzipSync"));

    // The next load takes the preview as it is.
    const QDateTime built = QFileInfo(previewOf(uuidA)).lastModified();
    navState.setReloadToken(navState.reloadToken() + 1);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Inside")));
    // An unchanged time means that the expansion was not repeated.
    EXPECT_EQ(QFileInfo(previewOf(uuidA)).lastModified(), built);
    Q_UNUSED(folder);
}

TEST_F(SavedWebViewTest, OnlyTheNewerOfTwoQuickLoadsTouchesTheView)
{
    writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), "<html><head><title>A</title></head></html>"}});
    const QString folderB = writeItemFolder(uuidB, {{QStringLiteral("snapshot.html"), "<html><head><title>B</title></head></html>"}});
    auto itemA = makeItem(uuidA, false, false);
    auto itemB = makeItem(uuidB, false, false);

    // A's preparation waits until B is on screen, then finishes.
    auto gate = std::make_shared<QSemaphore>(0);
    // Built by hand and not through showView, because the preparer has to be in place before the
    // view is shown. The semaphore starts at zero, so A's preparation blocks until the release
    // below.
    auto view = std::make_unique<SavedWebView>(itemA, &navState);
    // Wraps the real preparation and only delays it. The gate is captured by value as a shared
    // pointer, so it stays alive for as long as the preparer does.
    view->setPreparer([gate](const QString &page, const QString &folder, const QString &preview, bool hasScripts, bool enabled) {
        // Looks for the uuid in the page's path, so B passes straight through.
        if (page.contains(uuidA))
            gate->acquire();
        return preparePreview(page, folder, preview, hasScripts, enabled);
    });
    view->resize(800, 600);
    view->show();
    view->setItem(itemB);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("B")));
    gate->release();
    // A's preview on disk proves that its late preparation really ran to its work on the file.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(previewOf(uuidA)); }));
    QApplication::processEvents();
    // The file may appear before the task has returned. Once the pool is idle, the events
    // processed next can deliver A's late result, so the checks below do not pass merely because
    // it had not arrived.
    ASSERT_TRUE(waitUntil([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    QApplication::processEvents();
    EXPECT_EQ(view->webView()->url(), ItemURL::make(uuidB, QStringLiteral(".preview_temp.html")));
    // The late result must not change the shared state either: B's address stays the session root.
    EXPECT_EQ(navState.sessionRootURLs().at(SnapshotType::html), ItemURL::make(uuidB, QStringLiteral(".preview_temp.html")));
    EXPECT_EQ(view->webView()->title(), u"B"_qs);
}

TEST_F(SavedWebViewTest, AKilledRendererIsRecoveredFromOnce)
{
    writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), "<html><head><title>Alive</title></head></html>"}});
    auto view = showView(makeItem(uuidA, false, false));
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Alive")));
    // Created after the first load, so it counts only replacements caused by the crashes.
    QSignalSpy replaced(view.get(), &SavedWebView::webViewReplaced);

    ::kill(view->webView()->page()->renderProcessPid(), SIGKILL);
    ASSERT_TRUE(replaced.wait(30000));
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Alive")));
    // The state must point to the new web view, or going back would act on one that is gone.
    EXPECT_EQ(navState.webView(SnapshotType::html), view->webView());

    // The recovered load is itself a recovery: a second crash is left shown.
    const qint64 generation = view->loadGeneration();
    // Bound to the replacement's page, since the first page went with its web view, and made
    // before the kill so that the signal cannot be missed.
    QSignalSpy terminated(view->webView()->page(), &QWebEnginePage::renderProcessTerminated);
    ::kill(view->webView()->page()->renderProcessPid(), SIGKILL);
    ASSERT_TRUE(terminated.wait(30000));
    QApplication::processEvents();
    // Still one replacement and the same generation: the second crash started neither a new view
    // nor a new load, which keeps a page that always crashes from looping.
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(view->loadGeneration(), generation);
}

TEST_F(SavedWebViewTest, AFileThatFailsToLoadIsRetriedOnceWithTheNarrowScope)
{
    const QString folder = writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), "<title>x</title>"}});
    auto view = showView(makeItem(uuidA, false, false));
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("x")));
    QFile page(folder + QStringLiteral("/snapshot.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadWrite));
    // Puts the page's time a minute ahead, so the preview built a moment ago is older than the
    // page.
    ASSERT_TRUE(page.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
    page.close();
    // A preview reported ready that is not there: its load fails in the item folder.
    view->setPreparer([](const QString &, const QString &, const QString &preview, bool, bool) {
        // Removing the file and still reporting it ready makes the load itself fail, not the
        // preparation. The retry uses the same preparer and so fails too.
        QFile::remove(preview);
        return PreviewPreparationOutcome::previewReady;
    });
    QSignalSpy replaced(view.get(), &SavedWebView::webViewReplaced);
    navState.setReloadToken(navState.reloadToken() + 1);
    // A new web view is the sign that the retry has begun.
    ASSERT_TRUE(replaced.wait(30000));
    ASSERT_TRUE(waitUntil([&] { return view->errorMessage().has_value() && !view->isLoading(); }, 30000));
    EXPECT_EQ(view->readAccessScope(folder, true), folder);
    // The retry failed too: its error stays, and no further view is made.
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }));
    QApplication::processEvents();
    // One replacement in all: the first failure is retried and the second is final.
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_TRUE(view->errorMessage().has_value());
}

TEST_F(SavedWebViewTest, MissingFilesShowTheirMessage)
{
    // No folder was written for this item, so the search fails before any page is looked for.
    auto view = showView(makeItem(uuidA, false, false));
    ASSERT_TRUE(waitUntil([&] { return view->errorMessage().has_value(); }));
    EXPECT_EQ(*view->errorMessage(), u"Could not find saved content directory - check library initialization"_qs);

    // Here the folder exists but holds no page, which is a different failure with its own message.
    writeItemFolder(uuidB, {{QStringLiteral("notes.txt"), "x"}});
    view->setItem(makeItem(uuidB, false, false));
    // The same view still holds the first error, so the wait compares the text and does not merely
    // ask whether a message is present.
    ASSERT_TRUE(waitUntil([&] { return view->errorMessage() == u"Saved HTML content not found - please try recapturing this item"_qs; }));
    EXPECT_FALSE(view->isLoading());
}

TEST_F(SavedWebViewTest, ALoadWaitsForTheLibraryRoot)
{
    writeItemFolder(uuidA, {{QStringLiteral("snapshot.html"), "<html><head><title>Later</title></head></html>"}});
    // The manager is shared by the whole program, so the root has to be cleared before the view is
    // made.
    FileStructureManager::shared().setLibraryRootURL(std::nullopt);
    auto view = showView(makeItem(uuidA, false, false));
    // A missing root counts as not ready yet and not as a failure, so the view goes on loading
    // without a message.
    EXPECT_TRUE(view->isLoading());
    EXPECT_FALSE(view->errorMessage());
    // Setting the root is the only step taken; no reload token or new item is needed for the
    // waiting load to go on.
    FileStructureManager::shared().setLibraryRootURL(root);
    ASSERT_TRUE(waitForPage(*view, QStringLiteral("Later")));
}
