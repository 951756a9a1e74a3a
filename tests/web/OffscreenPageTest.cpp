// SPDX-License-Identifier: AGPL-3.0-or-later
// Off-screen pages against a real headless Chromium and the fixture server.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "platform/core/Settings.h"
#include "platform/web/OffscreenPage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

using Response = FixtureServer::Response;

// Drives pages in a real headless Chromium against a local server: loading, script worlds,
// handlers, blocking, cookies, rendering and crashes. The suite shares one server and warms up the
// browser with the network, while the tests build their own pages, so handlers and page globals do
// not carry over. Many tests set a page up before its first navigation through one helper and then
// read its state through another that runs a script. The server's record of requests is shared, so
// tests clear it before counting requests that another test may also make.
class OffscreenPageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FixtureServer;
        warmUpBrowser(true);
        // A cross-site frame: "localhost" is another site than "127.0.0.1".
        const std::string crossOrigin = "http://localhost:" + std::to_string(server->port());
        // The first frame shares the page's origin and the second does not, so the scripts are
        // tried on both sides of that border.
        server->respond("/frames.html", Response{200,
            "<html><body><iframe src='/child.html'></iframe><iframe src='" + crossOrigin + "/child.html'></iframe></body></html>"});
        server->respond("/child.html", Response{200, "<html><body>child</body></html>"});
        server->respond("/plain.html", Response{200, "<html><head><title>Plain</title></head><body><p>plain</p></body></html>"});
        server->status("/missing.html", 404, "<html><body>gone</body></html>");
        server->respond("/dialogs.html", Response{200,
            "<html><body><script>alert('hello'); window.__confirmed = confirm('sure?'); window.__prompted = prompt('name');</script></body></html>"});
        // For loads that must still be under way when a time limit passes or the browser dies.
        server->stall("/stall.html");
        server->respond("/images.html", Response{200, "<html><body><img src='/kept.png'><img src='/blocked.png'></body></html>"});
        server->route("/set-cookie.html", [](const FixtureServer::Request &) {
            Response response{200, "<html><body>cookie</body></html>"};
            response.headers.emplace("Set-Cookie", "fromServer=42; Path=/");
            return response;
        });
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    // The configure step runs before navigation, because document-start scripts, rules and filters
    // have to be in place when the first request goes out. A failed load is recorded as a test
    // failure, but the page is still returned and the test goes on.
    static std::unique_ptr<OffscreenPage> loadedPage(const QString &path, std::function<void(OffscreenPage &)> configure = {})
    {
        auto page = std::make_unique<OffscreenPage>(livePage());
        if (configure)
            configure(*page);
        const auto loaded = awaitTask(page->navigate(server->url(path)));
        EXPECT_TRUE(loaded && *loaded) << (loaded && !*loaded ? loaded->error().message.toStdString() : "no answer");
        return page;
    }

    // Runs a script and unwraps both layers of the answer. A failure is recorded here and gives an
    // undefined value, which callers then read as 0, false or an empty string. Without a world the
    // script runs among the page's own globals.
    static QJsonValue evaluated(OffscreenPage &page, const QString &script, const QString &world = {})
    {
        const auto value = awaitTask(page.evaluate(script, world));
        EXPECT_TRUE(value && *value) << script.toStdString() << ": "
                                     << (value && !*value ? value->error().message.toStdString() : "no answer");
        return value && *value ? value->value() : QJsonValue();
    }

    static inline FixtureServer *server = nullptr;
};

TEST_F(OffscreenPageTest, DocumentStartScriptsRunInEveryFrameAndWorld)
{
    // One script serves all frames. In the top frame it sets up the list and the listener; in a
    // child it posts its address upwards. As it runs at document start, the listener is there
    // before any child frame can post.
    const QString pageWorldScript = QStringLiteral(R"JS(
        window.__ran = true;
        if (window.top !== window) window.top.postMessage({ ran: location.href }, "*");
        else { window.__frames = []; addEventListener("message", e => { if (e.data && e.data.ran) window.__frames.push(e.data.ran); }); }
    )JS");
    auto page = loadedPage(QStringLiteral("/frames.html"), [&](OffscreenPage &p) {
        p.addUserScript(pageWorldScript);
        p.addUserScript(QStringLiteral("window.__isolatedMark = 'only-here';"), QStringLiteral("other-world"));
    });
    // The two child frames report by message, at a moment of their own, so the page is asked
    // repeatedly until both have arrived.
    ASSERT_TRUE(waitUntil([&] { return evaluated(*page, QStringLiteral("window.__frames.length")).toInt() == 2; }, 5000));
    const QJsonArray frames = evaluated(*page, QStringLiteral("window.__frames.sort()")).toArray();
    EXPECT_TRUE(frames.at(0).toString().startsWith(server->origin())) << frames.at(0).toString().toStdString();
    EXPECT_TRUE(frames.at(1).toString().startsWith(QStringLiteral("http://localhost:")));
    // The first frame has the page's origin, so its globals can be read directly; the browser
    // would refuse this for the second.
    EXPECT_EQ(evaluated(*page, QStringLiteral("document.querySelector('iframe').contentWindow.__ran")).toBool(), true);

    // Worlds do not see each other's globals.
    EXPECT_EQ(evaluated(*page, QStringLiteral("typeof window.__isolatedMark")).toString(), QStringLiteral("undefined"));
    EXPECT_EQ(evaluated(*page, QStringLiteral("window.__isolatedMark"), QStringLiteral("other-world")).toString(), QStringLiteral("only-here"));
    EXPECT_EQ(evaluated(*page, QStringLiteral("typeof window.__ran"), QStringLiteral("other-world")).toString(), QStringLiteral("undefined"));
}

TEST_F(OffscreenPageTest, MessagesAndRepliesRoundTripOnlyInTheirWorld)
{
    QList<QJsonValue> notes;
    auto page = loadedPage(QStringLiteral("/plain.html"), [&](OffscreenPage &p) {
        p.addMessageHandler(QStringLiteral("note"), [&](const QJsonValue &body) { notes.append(body); });
        // The coroutine's outcome settles the promise the page got from postMessage: a value
        // resolves it, and an unexpected text rejects it.
        p.addReplyHandler(QStringLiteral("echo"), [](QJsonValue body) -> QCoro::Task<Expected<QJsonValue, QString>> {
            if (body.toString() == QLatin1String("fail"))
                co_return unexpected(QStringLiteral("echo refused"));
            co_return QJsonValue(QJsonObject{{QStringLiteral("got"), body}});
        });
    });
    const QString world = OffscreenPage::messagingWorld();
    // The value of the script is its last expression, the promise from echo, and evaluation waits
    // for that. The note before it gives no answer to wait for, so its arrival is polled
    // separately. The quote in its text checks that the body gets through unharmed.
    const QJsonValue reply = evaluated(*page, QStringLiteral(
        "window.webkit.messageHandlers.note.postMessage({ a: 1, text: 'x\"y' });"
        "window.webkit.messageHandlers.echo.postMessage('hi')"), world);
    EXPECT_EQ(reply.toObject().value(QStringLiteral("got")).toString(), QStringLiteral("hi"));
    ASSERT_TRUE(waitUntil([&] { return notes.size() == 1; }));
    EXPECT_EQ(notes.at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("x\"y"));

    const auto refused = awaitTask(page->evaluate(QStringLiteral("window.webkit.messageHandlers.echo.postMessage('fail')"), world));
    ASSERT_TRUE(refused && !*refused);
    EXPECT_TRUE(refused->error().message.contains(QStringLiteral("echo refused"))) << refused->error().message.toStdString();

    // The page's own scripts see neither the handlers nor the binding under them.
    EXPECT_EQ(evaluated(*page, QStringLiteral("typeof window.webkit + '/' + typeof window.__pellorinPost")).toString(),
              QStringLiteral("undefined/undefined"));

    // A removed handler is gone from the page too.
    page->removeMessageHandler(QStringLiteral("note"));
    // The default of true matters: an evaluation that gave no boolean would otherwise pass for a
    // removed handler.
    EXPECT_EQ(evaluated(*page, QStringLiteral("'note' in window.webkit.messageHandlers"), world).toBool(true), false);
}

TEST_F(OffscreenPageTest, EvaluationAwaitsPromisesAndReportsExceptions)
{
    auto page = loadedPage(QStringLiteral("/plain.html"));
    EXPECT_EQ(evaluated(*page, QStringLiteral("new Promise(r => setTimeout(() => r({ n: 42 }), 30))")).toObject()
                  .value(QStringLiteral("n")).toInt(), 42);
    EXPECT_EQ(evaluated(*page, QStringLiteral("document.title")).toString(), QStringLiteral("Plain"));
    // A failed evaluation also gives an undefined value, but the helper records that failure
    // itself, so the two cannot be confused.
    EXPECT_TRUE(evaluated(*page, QStringLiteral("undefined")).isUndefined());
    // A serialised page arrives as one message of megabytes.
    EXPECT_EQ(evaluated(*page, QStringLiteral("'ab'.repeat(1024 * 1024)")).toString().size(), 2 * 1024 * 1024);
    // Though nothing is on a screen, the page has a window 1920 wide and counts as visible.
    EXPECT_EQ(evaluated(*page, QStringLiteral("[innerWidth, document.visibilityState]")).toArray(),
              (QJsonArray{1920, QStringLiteral("visible")}));

    // Three ways to fail: an async function that throws, a plain throw statement, and a promise
    // rejected with a bare string instead of an Error. All must end as the same kind of error with
    // the text kept.
    for (const QString &script : {QStringLiteral("(async () => { throw new Error('async boom'); })()"),
                                  QStringLiteral("throw new TypeError('sync boom')"),
                                  QStringLiteral("Promise.reject('bare boom')")}) {
        const auto failed = awaitTask(page->evaluate(script));
        ASSERT_TRUE(failed && !*failed) << script.toStdString();
        EXPECT_EQ(failed->error().kind, WebError::ScriptException);
        EXPECT_TRUE(failed->error().message.contains(QStringLiteral("boom"))) << failed->error().message.toStdString();
    }

    // The argument holds a closing script tag and a quote, which would break a call pasted
    // together as text. The number 7 is joined to the string, giving the same text with a 7 at its
    // end.
    const auto called = awaitTask(page->callFunction(QStringLiteral("(a, b) => a.text + b"),
                                                     QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("</script>'")}}, 7}));
    ASSERT_TRUE(called && *called);
    EXPECT_EQ(called->value().toString(), QStringLiteral("</script>'7"));
}

TEST_F(OffscreenPageTest, LoadOutcomesAndNavigationHeaders)
{
    // One page goes through all of them, as a capture view may.
    OffscreenPage page(livePage());
    page.setUserAgent(QStringLiteral("PellorinTest/1.0"));
    // Folds a wait that ran out into an ordinary Closed error, so callers have one layer to check.
    // The time limit goes to the page's navigation; the outer wait keeps its own.
    const auto go = [&](const QUrl &url, OffscreenPage::Headers headers = {}, int timeoutMs = 60000) {
        const auto done = awaitTask(page.navigate(url, headers, timeoutMs));
        EXPECT_TRUE(done.has_value()) << url.toString().toStdString();
        return done.value_or(OffscreenPage::Done(unexpected(WebError{WebError::Closed, QStringLiteral("no answer")})));
    };

    server->clearRequests();
    const auto missing = go(server->url(QStringLiteral("/missing.html")), {{"Accept-Language", "de-DE,de;q=0.9,en;q=0.8"}, {"Sec-Fetch-User", "?1"}});
    ASSERT_TRUE(missing) << "an HTTP error page counts as loaded";
    const auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    // The first recorded request is the navigation itself, whatever the page asks for afterwards.
    EXPECT_EQ(requests.front().header("Accept-Language"), "de-DE,de;q=0.9,en;q=0.8");
    EXPECT_EQ(requests.front().header("User-Agent"), "PellorinTest/1.0");
    // The name set on the page must show in both places: in the header sent to the server and in
    // what scripts read.
    EXPECT_EQ(evaluated(page, QStringLiteral("navigator.userAgent")).toString(), QStringLiteral("PellorinTest/1.0"));

    int closedPort = 0;
    {
        // The inner scope ends the server and frees its port, so the load that follows finds
        // nobody listening there.
        FixtureServer gone;
        closedPort = gone.port();
    }
    const auto refused = go(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)));
    ASSERT_FALSE(refused);
    // This kind also covers a refused plain connection and, further down, a timeout, so the
    // message is what tells the cases apart.
    EXPECT_EQ(refused.error().kind, WebError::SecureConnection) << refused.error().message.toStdString();
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("REFUSED")));

    // A redirect to another site, and a script that replaces the document
    // before it finished loading, both end in the final document.
    server->redirect("/elsewhere.html", "http://localhost:" + std::to_string(server->port()) + "/plain.html");
    server->respond("/client-redirect.html", Response{200, "<html><body><script>location.replace('/plain.html')</script></body></html>"});
    for (const QString &path : {QStringLiteral("/client-redirect.html"), QStringLiteral("/elsewhere.html")}) {
        ASSERT_TRUE(go(server->url(path))) << path.toStdString();
        EXPECT_EQ(evaluated(page, QStringLiteral("document.title")).toString(), QStringLiteral("Plain")) << path.toStdString();
        EXPECT_EQ(page.url().path(), QStringLiteral("/plain.html"));
    }

    // Dialogs are dismissed; nothing waits for an answer.
    ASSERT_TRUE(go(server->url(QStringLiteral("/dialogs.html"))));
    // A dismissed confirm gives false and a dismissed prompt gives null. That both were set also
    // shows that the alert before them did not hold the script up.
    EXPECT_EQ(evaluated(page, QStringLiteral("[window.__confirmed, window.__prompted]")).toArray(), (QJsonArray{false, QJsonValue::Null}));

    // The 500 ms limit belongs to the navigation, far below the outer wait of 60 seconds, so the
    // error comes from the page and not from the waiting loop.
    const auto timedOut = go(server->url(QStringLiteral("/stall.html")), {}, 500);
    ASSERT_FALSE(timedOut);
    EXPECT_EQ(timedOut.error().kind, WebError::SecureConnection);
}

TEST_F(OffscreenPageTest, ContentRulesBlockMatchingRequests)
{
    // In the raw string the JSON escape leaves one backslash for the filter, so the dot is a
    // literal one, and the dollar sign ties the match to the end of the address.
    auto rules = ContentRuleList::parse(R"([{"trigger": {"url-filter": "blocked\\.png$"}, "action": {"type": "block"}}])");
    ASSERT_TRUE(rules);
    server->clearRequests();
    // The counts are read with no further wait, which relies on navigation ending after the page's
    // pictures are done.
    auto page = loadedPage(QStringLiteral("/images.html"), [&](OffscreenPage &p) { p.setContentRules(rules.value()); });
    EXPECT_EQ(server->requestCount("/kept.png"), 1);
    EXPECT_EQ(server->requestCount("/blocked.png"), 0);
}

TEST_F(OffscreenPageTest, RequestFilterRefusesWhatItIsNotAskedToLetThrough)
{
    server->clearRequests();
    // Declared before the page, so it outlives the filter that writes into it.
    QStringList asked;
    auto page = loadedPage(QStringLiteral("/images.html"), [&](OffscreenPage &p) {
        // Returning true lets a request through. The filter is asked about the document as well as
        // its pictures, so one that refused everything would stop the page itself.
        p.setRequestFilter([&](const QUrl &url) {
            asked.append(url.path());
            return !url.path().endsWith(QLatin1String("blocked.png"));
        });
    });
    EXPECT_EQ(server->requestCount("/kept.png"), 1);
    EXPECT_EQ(server->requestCount("/blocked.png"), 0);
    EXPECT_TRUE(asked.contains(QStringLiteral("/images.html")));
    EXPECT_TRUE(asked.contains(QStringLiteral("/blocked.png")));
}

// The script ends in an error in both rounds, so its result cannot tell them apart. The server's
// count does: one handshake when online, none when offline.
TEST_F(OffscreenPageTest, OfflinePageOpensNoWebSocket)
{
    const QString socket = QStringLiteral("ws://127.0.0.1:%1/socket").arg(server->port());
    const QString attempt = QStringLiteral(
        "new Promise(done => { const s = new WebSocket('%1'); s.onopen = () => done('open'); s.onerror = () => done('error'); })")
        .arg(socket);
    // A local page: offline, nothing from the server would load.
    TempFolder folder;
    writeTestFile(folder.filePath(QStringLiteral("local.html")), "<html><body>local</body></html>");
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        server->clearRequests();
        OffscreenPage page(livePage());
        // Set before the page loads, so the switch already holds when the script tries its socket.
        const auto set = awaitTask(page.setOffline(offline));
        ASSERT_TRUE(set && *set);
        const auto loaded = awaitTask(page.navigate(QUrl::fromLocalFile(folder.filePath(QStringLiteral("local.html")))));
        ASSERT_TRUE(loaded && *loaded);
        // The fixture server answers the handshake as a plain page: the socket fails either way.
        EXPECT_EQ(evaluated(page, attempt).toString(), QStringLiteral("error"));
        EXPECT_EQ(server->requestCount("/socket"), offline ? 0 : 1);
    }
}

TEST_F(OffscreenPageTest, APagesPeerConnectionsSendNoDatagrams)
{
    // A live page's scripts run here; WebRTC is the one way out the request
    // rules never see. The page gathers STUN and TURN candidates towards a
    // local listener to the end: not one datagram may reach it.
    QUdpSocket listener;
    ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
    int datagrams = 0;
    QObject::connect(&listener, &QUdpSocket::readyRead, [&] {
        while (listener.hasPendingDatagrams()) {
            // Takes the datagram off the queue; without this the loop would not end.
            listener.receiveDatagram();
            ++datagrams;
        }
    });
    auto page = loadedPage(QStringLiteral("/plain.html"));
    // In the page and in a frame its script makes, where a page would look next.
    const QString gather = QStringLiteral(R"JS(new Promise(done => {
        const frame = document.body.appendChild(document.createElement('iframe'));
        const found = [window, frame.contentWindow].map(w => w.RTCPeerConnection || w.webkitRTCPeerConnection);
        const PC = found.find(f => typeof f === 'function');
        if (!PC) { done(found.map(f => typeof f).join('/')); return; }
        const pc = new PC({iceServers: [{urls: 'stun:127.0.0.1:%1'},
            {urls: 'turn:127.0.0.1:%1?transport=udp', username: 'leak', credential: 'x'}]});
        pc.createDataChannel('d');
        pc.onicegatheringstatechange = () => { if (pc.iceGatheringState === 'complete') done('gathered'); };
        pc.createOffer().then(o => pc.setLocalDescription(o)).catch(e => done('failed ' + e));
    }))JS").arg(listener.localPort());
    // The text names the type found in the page and in the new frame. Had either offered a
    // constructor, the script would have gone on and answered with gathered or failed instead.
    EXPECT_EQ(evaluated(*page, gather).toString(), QStringLiteral("undefined/undefined"));
    // Lets a datagram that has already arrived raise its signal before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(datagrams, 0);
}

TEST_F(OffscreenPageTest, CookiesGoInAndComeOut)
{
    OffscreenPage page(livePage());
    QNetworkCookie given("session", "abc123");
    given.setDomain(QStringLiteral("127.0.0.1"));
    given.setPath(QStringLiteral("/"));
    // Goes in before the first navigation, so that request already has to carry the cookie.
    const auto set = awaitTask(page.setCookies({given}));
    ASSERT_TRUE(set && *set) << (set ? set->error().message.toStdString() : "");
    server->clearRequests();
    ASSERT_TRUE(*awaitTask(page.navigate(server->url(QStringLiteral("/set-cookie.html")))));
    // The server's own cookie comes with the answer to this request, so the request holds just the
    // one given.
    EXPECT_EQ(server->requests().front().header("Cookie"), "session=abc123");

    const auto jar = awaitTask(page.cookies());
    ASSERT_TRUE(jar && *jar);
    QStringList names;
    for (const QNetworkCookie &cookie : jar->value())
        names.append(QString::fromUtf8(cookie.name() + '=' + cookie.value()));
    // The order in the jar is not relied on; sorted, fromServer comes before session.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("fromServer=42"), QStringLiteral("session=abc123")}));

    // Another page has a store of its own.
    OffscreenPage other(livePage());
    const auto empty = awaitTask(other.cookies());
    ASSERT_TRUE(empty && *empty);
    EXPECT_TRUE(empty->value().isEmpty());
}

TEST_F(OffscreenPageTest, RendersScreenshotPdfAndMhtml)
{
    auto page = loadedPage(QStringLiteral("/plain.html"));
    evaluated(*page, QStringLiteral("document.body.style.height = '3000px'"));
    const auto png = awaitTask(page->screenshot(OffscreenPage::ImageFormat::Png));
    ASSERT_TRUE(png && *png);
    EXPECT_TRUE(png->value().startsWith("\x89PNG"));
    // Full page: the height in the PNG header is the document's, beyond the window.
    const QByteArray header = png->value().mid(16, 8);
    // The height is stored with its highest byte first: 3000 is 00 00 0B B8, and 11 times 256 plus
    // 184 gives 3000. The casts keep a byte such as B8 from turning negative where char is signed.
    const quint32 height = (quint8(header[4]) << 24) | (quint8(header[5]) << 16) | (quint8(header[6]) << 8) | quint8(header[7]);
    EXPECT_GE(height, 3000u);
    const auto webp = awaitTask(page->screenshot(OffscreenPage::ImageFormat::Webp));
    ASSERT_TRUE(webp && *webp);
    // A WebP file is a RIFF container: the tag, 4 bytes of size, and then the format name at byte
    // 8.
    EXPECT_TRUE(webp->value().startsWith("RIFF") && webp->value().mid(8, 4) == "WEBP");
    // The paper size is A4 in inches.
    const auto pdf = awaitTask(page->printToPdf(QSizeF(8.27, 11.69)));
    ASSERT_TRUE(pdf && *pdf);
    EXPECT_TRUE(pdf->value().startsWith("%PDF"));
    const auto archive = awaitTask(page->mhtml());
    ASSERT_TRUE(archive && *archive);
    EXPECT_TRUE(archive->value().contains("multipart/related"));
    EXPECT_TRUE(archive->value().contains("plain"));
}

TEST_F(OffscreenPageTest, CrashedRendererFailsPendingWaits)
{
    auto page = loadedPage(QStringLiteral("/plain.html"));
    QSignalSpy terminated(page.get(), &OffscreenPage::renderProcessTerminated);
    auto pending = std::make_shared<std::optional<OffscreenPage::Value>>();
    // The pointers are passed as parameters because a coroutine keeps copies of those in its own
    // frame. Captures would live in the lambda object, which is gone after this statement while
    // the coroutine still waits. The shared holder likewise stays valid for as long as the
    // coroutine may write to it.
    [](OffscreenPage *page, std::shared_ptr<std::optional<OffscreenPage::Value>> out) -> QCoro::Task<> {
        // This promise never settles, so nothing but the crash can end the wait.
        out->emplace(co_await page->evaluate(QStringLiteral("new Promise(() => {})")));
    }(page.get(), pending);
    page->crashRenderer();
    ASSERT_TRUE(waitUntil([&] { return pending->has_value(); }, 10000));
    ASSERT_FALSE(**pending);
    EXPECT_EQ((*pending)->error().kind, WebError::ContentProcessTerminated);
    EXPECT_EQ(terminated.count(), 1);

    // The same page can load again: a new renderer takes over.
    const auto again = awaitTask(page->navigate(server->url(QStringLiteral("/plain.html"))));
    ASSERT_TRUE(again && *again) << (again ? again->error().message.toStdString() : "");
}

TEST_F(OffscreenPageTest, MissingChromiumIsAClearError)
{
    Settings::shared().setValue(QStringLiteral("chromiumPath"), QStringLiteral("/nonexistent/chromium"));
    // A browser of its own, so the bad path meets a fresh start and no shared browser is involved.
    // Declared before the page that uses it, it is also destroyed after it.
    CdpBrowser browser;
    OffscreenPage page(OffscreenPage::Options{}, nullptr, &browser);
    const auto loaded = awaitTask(page.navigate(server->url(QStringLiteral("/plain.html"))));
    // Removed before the checks: a failed ASSERT leaves the test at once and would hand the bad
    // path on to the tests that follow.
    Settings::shared().remove(QStringLiteral("chromiumPath"));
    ASSERT_TRUE(loaded && !*loaded);
    EXPECT_EQ(loaded->error().kind, WebError::BrowserUnavailable);
    EXPECT_TRUE(loaded->error().message.contains(QStringLiteral("/nonexistent/chromium"))) << loaded->error().message.toStdString();
    EXPECT_FALSE(browser.isRunning());
}

// Last in the file: it kills the shared browser.
TEST_F(OffscreenPageTest, KilledBrowserFailsItsPagesAndRestartsForTheNext)
{
    auto page = loadedPage(QStringLiteral("/plain.html"));
    QSignalSpy terminated(page.get(), &OffscreenPage::renderProcessTerminated);
    auto pending = std::make_shared<std::optional<OffscreenPage::Done>>();
    [](OffscreenPage *page, std::shared_ptr<std::optional<OffscreenPage::Done>> out) -> QCoro::Task<> {
        // A load that gets no answer is still pending when the process is killed, so its result
        // can only come from the browser's end.
        out->emplace(co_await page->navigate(server->url(QStringLiteral("/stall.html"))));
    }(page.get(), pending);
    const qint64 pid = CdpBrowser::sharedWithNetwork().processId();
    // Guards the kill below: a process id of 0 would signal the tests' own process group, and a
    // negative one a whole group or more.
    ASSERT_GT(pid, 0);
    ::kill(pid_t(pid), SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return pending->has_value(); }, 10000));
    ASSERT_FALSE(**pending);
    // The same kind as for a crashed renderer; the message says that the whole browser ended.
    EXPECT_EQ((*pending)->error().kind, WebError::ContentProcessTerminated);
    EXPECT_TRUE((*pending)->error().message.contains(QStringLiteral("Browser process ended")));
    EXPECT_EQ(terminated.count(), 1);

    auto next = loadedPage(QStringLiteral("/plain.html"));
    EXPECT_EQ(evaluated(*next, QStringLiteral("document.title")).toString(), QStringLiteral("Plain"));
    // A different process id proves that the new page runs in a restarted browser.
    EXPECT_NE(CdpBrowser::sharedWithNetwork().processId(), pid);
}

} // namespace

TEST_F(OffscreenPageTest, LoadsAnHTMLTextOfAnySizeWithItsBase)
{
    OffscreenPage page(livePage());
    // 3 times 1024 times 1024 is 3,145,728 characters; the page reports the length it received,
    // and a cut anywhere would show in the comparison.
    const QString filler(3 * 1024 * 1024, u'x');
    // Hidden: laid out, one word of megabytes costs the browser many seconds
    // of line breaking, and what is tested is that the whole text arrives.
    const QString html = QStringLiteral("<!DOCTYPE html><html><head><title>Text</title></head><body><p id=big hidden>")
        + filler + QStringLiteral("</p><a id=rel href=\"sub/page.html\">r</a></body></html>");
    const auto loaded = awaitTask(page.loadHTML(html, server->url(QStringLiteral("/dir/index.html"))));
    ASSERT_TRUE(loaded && *loaded) << (loaded && !*loaded ? loaded->error().message.toStdString() : "no answer");
    // One script gathers all the values, so they describe the same document at the same moment.
    const auto read = awaitTask(page.evaluate(QStringLiteral(
        "({ title: document.title, size: document.getElementById('big').textContent.length,"
        "   link: document.getElementById('rel').href, standards: document.compatMode, address: location.href })")));
    ASSERT_TRUE(read && *read);
    const QJsonObject values = read->value().toObject();
    EXPECT_EQ(values.value(QStringLiteral("title")).toString(), u"Text"_qs);
    EXPECT_EQ(values.value(QStringLiteral("size")).toInt(), filler.size());
    // The relative link resolves against the folder of the base: sub/page.html beside
    // /dir/index.html becomes /dir/sub/page.html.
    EXPECT_EQ(values.value(QStringLiteral("link")).toString(), server->url(QStringLiteral("/dir/sub/page.html")).toString());
    EXPECT_EQ(values.value(QStringLiteral("standards")).toString(), u"CSS1Compat"_qs) << "the doctype still counts";
    EXPECT_EQ(values.value(QStringLiteral("address")).toString(), server->url(QStringLiteral("/dir/index.html")).toString());

    // Any other base: written into a blank page, which keeps its address and gains no element.
    const auto blank = awaitTask(page.loadHTML(QStringLiteral("<p>x</p>"), QUrl::fromLocalFile(QStringLiteral("/tmp/x.html"))));
    ASSERT_TRUE(blank && *blank);
    // Checks two things in one value: if the markup differs in any way the script gives false,
    // which reads as an empty string and fails the comparison; otherwise it gives the address.
    const auto href = awaitTask(page.evaluate(QStringLiteral("document.documentElement.outerHTML === '<html><head></head><body><p>x</p></body></html>' && location.href")));
    ASSERT_TRUE(href && *href);
    EXPECT_EQ(href->value().toString(), u"about:blank"_qs);
    EXPECT_EQ(server->requestCount("/dir/index.html"), 0) << "the base is never fetched";
}
