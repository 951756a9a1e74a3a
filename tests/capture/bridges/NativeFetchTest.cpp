// SPDX-License-Identifier: AGPL-3.0-or-later
// The native fetch bridge against the fixture server: replies, headers, the
// size cap, cookie selection, the tracker filter and the address rule.
#include "BridgeTestSupport.h"

#include "Pellorin/capture/engine/CaptureResourceFetch.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"
#include "platform/web/OffscreenPage.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject fetch(SingleFileNativeFetchHandler &handler, QJsonObject body)
{
    const auto reply = awaitTask(handler.handle(QJsonValue(body)), 30000);
    EXPECT_TRUE(reply.has_value()) << "no reply";
    return reply.value_or(QJsonObject{});
}

QNetworkCookie cookie(const char *name, const char *domain, const char *path = "/", bool secure = false,
                      std::optional<QDateTime> expires = std::nullopt)
{
    QNetworkCookie c = storeCookie(name, QByteArray("v-") + name, QString::fromLatin1(domain), QString::fromLatin1(path), secure);
    if (expires)
        c.setExpirationDate(*expires);
    return c;
}

TEST(NativeFetchRules, CookieSelection)
{
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1);
    const QDateTime future = QDateTime::currentDateTimeUtc().addDays(1);
    const QList<QNetworkCookie> cookies{
        cookie("plain", "example.com"),
        cookie("dotted", ".example.com"),
        cookie("secure", "example.com", "/", true),
        cookie("expired", "example.com", "/", false, past),
        cookie("lasting", "example.com", "/", false, future),
        cookie("pathA", "example.com", "/a"),
        cookie("other", "other.org"),
        cookie("sub", "img.example.com"),
    };
    struct Case {
        const char *url;
        std::optional<QString> header;
    };
    const Case cases[] = {
        {"http://example.com/", QStringLiteral("plain=v-plain; dotted=v-dotted; lasting=v-lasting")},
        {"https://example.com", QStringLiteral("plain=v-plain; dotted=v-dotted; secure=v-secure; lasting=v-lasting")},
        // A parent-domain cookie goes to subdomains; a path cookie /a is a plain prefix of /ab.
        {"http://img.example.com/ab", QStringLiteral("plain=v-plain; dotted=v-dotted; lasting=v-lasting; pathA=v-pathA; sub=v-sub")},
        {"http://notexample.com/", std::nullopt},
        {"http://example.com.evil.org/", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaptureResourceFetch::cookieHeader(QUrl(QString::fromLatin1(c.url)), cookies), c.header) << c.url;
}

TEST(NativeFetchRules, TrackerFilter)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://www.googletagmanager.com/gtm.js", true},
        {"https://xyzdoubleclick.net/x.js", true}, // containment decides
        {"https://stats.hotjar.com/a.js", true},
        {"https://cdn.example.com/pixel.gif", true},
        {"https://cdn.example.com/Pixelated.png", true},
        {"https://cdn.example.com/pixels/1.png", true},
        {"https://cdn.example.com/track/1", true},
        {"https://cdn.example.com/imp/1", true},
        {"https://cdn.example.com/tracking/1.js", false},
        {"https://cdn.example.com/img/pixel.gif", false},
        {"https://example.com/style.css", false},
    };
    for (const auto &[url, tracker] : cases)
        EXPECT_EQ(SingleFileNativeFetchHandler::isTrackerURL(QUrl(QString::fromLatin1(url))), tracker) << url;
    EXPECT_EQ(SingleFileNativeFetchHandler::trackerHosts().size(), 54);
    EXPECT_EQ(SingleFileNativeFetchHandler::advertisingHosts().size(), 9);
}

TEST(NativeFetchRules, PrivateAddressesOnlyForPagesOnPrivateHosts)
{
    const QUrl publicPage(QStringLiteral("https://news.example.com/article"));
    const QUrl localPage(QStringLiteral("http://127.0.0.1:8080/page.html"));
    const char *privateTargets[] = {"http://127.0.0.1:9000/x", "http://localhost/x", "http://[::1]/x", "http://10.1.2.3/x",
                                    "http://192.168.0.10/x", "http://172.16.5.4/x", "http://169.254.169.254/latest",
                                    "http://0.0.0.0/x", "http://[::ffff:127.0.0.1]/x", "http://2130706433/x"};
    for (const char *target : privateTargets) {
        const QUrl url(QString::fromLatin1(target));
        EXPECT_FALSE(CaptureResourceFetch::isPermittedTarget(url, publicPage)) << target;
        EXPECT_FALSE(CaptureResourceFetch::isPermittedTarget(url, QUrl())) << target;
        EXPECT_TRUE(CaptureResourceFetch::isPermittedTarget(url, localPage)) << target;
    }
    EXPECT_TRUE(CaptureResourceFetch::isPermittedTarget(QUrl(QStringLiteral("https://cdn.example.org/a.png")), publicPage));
    EXPECT_TRUE(CaptureResourceFetch::isPermittedTarget(QUrl(QStringLiteral("http://172.32.0.1/a.png")), publicPage));
    EXPECT_FALSE(CaptureResourceFetch::isPermittedTarget(QUrl(QStringLiteral("ftp://cdn.example.org/a.png")), publicPage));
}

class NativeFetchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        warmUpBrowser();
        server = new FixtureServer(fixturePath(QStringLiteral("capture_bridges")));
        FixtureServer::Response headers;
        headers.body = "body";
        headers.contentType = "text/css";
        headers.headers.emplace("X-Custom-Header", "Value");
        server->respond("/headers", headers);
        server->status("/missing", 404, "gone");
        server->respond("/empty", FixtureServer::Response{200, "", "text/plain", {}, 0, 0, false});
        server->respond("/cap", FixtureServer::Response{200, std::string(1000, 'a'), "application/octet-stream", {}, 0, 0, false});
        server->respond("/over", FixtureServer::Response{200, std::string(1001, 'a'), "application/octet-stream", {}, 0, 0, false});
        server->respond("/cap-chunked", FixtureServer::Response{200, std::string(1001, 'b'), "application/octet-stream", {}, 0, 5, false});
        server->redirect("/hop", "/headers");
        server->stall("/stall");
        server->route("/echo", [](const FixtureServer::Request &request) {
            FixtureServer::Response response;
            response.contentType = "application/json";
            response.body = QJsonDocument(QJsonObject{
                {QStringLiteral("accept"), QString::fromStdString(request.header("Accept"))},
                {QStringLiteral("referer"), QString::fromStdString(request.header("Referer"))},
                {QStringLiteral("agent"), QString::fromStdString(request.header("User-Agent"))},
                {QStringLiteral("cookie"), QString::fromStdString(request.header("Cookie"))},
            }).toJson().toStdString();
            return response;
        });
        server->respond("/page.html", FixtureServer::Response{200, "<html><body>page</body></html>", "text/html", {}, 0, 0, false});
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static QJsonObject body(const QString &path, QJsonObject extra = {})
    {
        extra.insert(QStringLiteral("url"), server->url(path).toString());
        return extra;
    }
    static QJsonObject echoed(const QJsonObject &reply)
    {
        return QJsonDocument::fromJson(QByteArray::fromBase64(reply.value(QStringLiteral("base64")).toString().toLatin1())).object();
    }
    static inline FixtureServer *server = nullptr;
};

TEST_F(NativeFetchTest, RepliesForStatusesHeadersAndEmptyBodies)
{
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    QStringList events;
    handler.onEvent = [&](const QString &line) { events.append(line); };

    const QJsonObject ok = fetch(handler, body(QStringLiteral("/hop"), {{QStringLiteral("reason"), QStringLiteral("TypeError")}}));
    EXPECT_EQ(ok.value(QStringLiteral("ok")), true);
    EXPECT_EQ(ok.value(QStringLiteral("status")).toInt(), 200);
    EXPECT_EQ(ok.value(QStringLiteral("url")).toString(), server->url(QStringLiteral("/headers")).toString()) << "the final address";
    const QJsonObject headers = ok.value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("x-custom-header")).toString(), QStringLiteral("Value"));
    EXPECT_TRUE(headers.value(QStringLiteral("content-type")).toString().startsWith(QStringLiteral("text/css")));
    EXPECT_EQ(QByteArray::fromBase64(ok.value(QStringLiteral("base64")).toString().toLatin1()), "body");
    EXPECT_EQ(events.value(0), QStringLiteral("Native fetch 200 4 B for %1 after page fetch failed (TypeError)").arg(server->url(QStringLiteral("/hop")).toString()));

    const QJsonObject missing = fetch(handler, body(QStringLiteral("/missing")));
    EXPECT_EQ(missing.value(QStringLiteral("ok")), true);
    EXPECT_EQ(missing.value(QStringLiteral("status")).toInt(), 404);
    EXPECT_EQ(QByteArray::fromBase64(missing.value(QStringLiteral("base64")).toString().toLatin1()), "gone");

    const QJsonObject empty = fetch(handler, body(QStringLiteral("/empty")));
    EXPECT_EQ(empty.value(QStringLiteral("ok")), true);
    EXPECT_EQ(empty.value(QStringLiteral("base64")).toString(), QString());

    // A file without Content-Type still gets one, named by its extension.
    const QJsonObject png = fetch(handler, body(QStringLiteral("/red.png")));
    EXPECT_EQ(png.value(QStringLiteral("headers")).toObject().value(QStringLiteral("content-type")).toString(), QStringLiteral("image/png"));

    // Nothing answers: the transport error comes back and is reported.
    std::optional<FixtureServer> closed(std::in_place);
    const QUrl gone = closed->url(QStringLiteral("/x"));
    closed.reset();
    const QJsonObject failed = fetch(handler, QJsonObject{{QStringLiteral("url"), gone.toString()}, {QStringLiteral("reason"), QStringLiteral("r")}});
    EXPECT_EQ(failed.value(QStringLiteral("ok")), false);
    EXPECT_FALSE(failed.value(QStringLiteral("error")).toString().isEmpty());
    EXPECT_TRUE(events.last().startsWith(QStringLiteral("Native fetch FAILED for ") + gone.toString() + QStringLiteral(": "))) << events.last().toStdString();
    EXPECT_TRUE(events.last().endsWith(QStringLiteral("; page fetch: r")));
}

TEST_F(NativeFetchTest, RequestsRefusedBeforeTheNetwork)
{
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    QStringList events;
    handler.onEvent = [&](const QString &line) { events.append(line); };
    server->clearRequests();
    const std::pair<QJsonValue, const char *> cases[] = {
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("ftp://example.com/a")}}, "invalid url"},
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("data:text/plain,hi")}}, "invalid url"},
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("/relative.css")}}, "invalid url"},
        {QJsonObject{{QStringLiteral("url"), 5}}, "invalid url"},
        {QJsonValue(QStringLiteral("http://example.com")), "invalid url"},
        {QJsonObject{{QStringLiteral("url"), server->url(QStringLiteral("/pixel.gif")).toString()}}, "tracker host skipped"},
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.google-analytics.com/analytics.js")}}, "tracker host skipped"},
    };
    for (const auto &[request, error] : cases) {
        const auto reply = awaitTask(handler.handle(request));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->value(QStringLiteral("ok")), false);
        EXPECT_EQ(reply->value(QStringLiteral("error")).toString(), QString::fromLatin1(error));
    }
    // A page on a public host cannot reach this machine through the bridge.
    SingleFileNativeFetchHandler publicPage;
    publicPage.pageURL = QUrl(QStringLiteral("https://news.example.com/article"));
    const QJsonObject local = fetch(publicPage, body(QStringLiteral("/headers")));
    EXPECT_EQ(local.value(QStringLiteral("ok")), false);
    EXPECT_TRUE(server->requests().empty());
    EXPECT_TRUE(events.isEmpty());
    // Upper-case schemes are fine.
    const QJsonObject upper = fetch(handler, QJsonObject{{QStringLiteral("url"), server->url(QStringLiteral("/headers")).toString().replace(QStringLiteral("http:"), QStringLiteral("HTTP:"))}});
    EXPECT_EQ(upper.value(QStringLiteral("ok")), true);
}

TEST_F(NativeFetchTest, SizeCap)
{
    EXPECT_EQ(CaptureResourceFetch::maximumBodyBytes, 41943040);
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    handler.maxBodyBytes = 1000;
    QStringList events;
    handler.onEvent = [&](const QString &line) { events.append(line); };
    EXPECT_EQ(fetch(handler, body(QStringLiteral("/cap"))).value(QStringLiteral("ok")), true) << "exactly the cap passes";
    for (const char *path : {"/over", "/cap-chunked"}) {
        const QJsonObject over = fetch(handler, body(QString::fromLatin1(path)));
        EXPECT_EQ(over.value(QStringLiteral("ok")), false) << path;
        EXPECT_EQ(over.value(QStringLiteral("error")).toString(), QStringLiteral("response too large")) << path;
    }
    EXPECT_EQ(events.last(), QStringLiteral("Native fetch refused cap-chunked: 0 MB exceeds cap"));
}

TEST_F(NativeFetchTest, StalledFetchEndsAtTheRunDeadline)
{
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    handler.deadline = QDeadlineTimer(400);
    QElapsedTimer clock;
    clock.start();
    const QJsonObject stalled = fetch(handler, body(QStringLiteral("/stall")));
    EXPECT_EQ(stalled.value(QStringLiteral("ok")), false);
    EXPECT_EQ(stalled.value(QStringLiteral("error")).toString(), QStringLiteral("The request timed out."));
    EXPECT_LT(clock.elapsed(), 5000);
    // Once the deadline has passed nothing goes out at all.
    ASSERT_TRUE(waitUntil([&] { return handler.deadline.hasExpired(); }, 2000));
    server->clearRequests();
    EXPECT_EQ(fetch(handler, body(QStringLiteral("/headers"))).value(QStringLiteral("ok")), false);
    EXPECT_EQ(server->requestCount("/headers"), 0);
}

TEST_F(NativeFetchTest, RealCapOfFortyMebibytes)
{
    FixtureServer big;
    big.respond("/exact.bin", FixtureServer::Response{200, std::string(41943040, 'x'), "application/octet-stream", {}, 0, 0, false});
    big.respond("/over.bin", FixtureServer::Response{200, std::string(41943041, 'x'), "application/octet-stream", {}, 0, 0, false});
    SingleFileNativeFetchHandler handler;
    handler.pageURL = big.url(QStringLiteral("/"));
    QStringList events;
    handler.onEvent = [&](const QString &line) { events.append(line); };
    const QJsonObject exact = fetch(handler, QJsonObject{{QStringLiteral("url"), big.url(QStringLiteral("/exact.bin")).toString()}});
    EXPECT_EQ(exact.value(QStringLiteral("ok")), true);
    EXPECT_EQ(QByteArray::fromBase64(exact.value(QStringLiteral("base64")).toString().toLatin1()).size(), 41943040);
    const QJsonObject over = fetch(handler, QJsonObject{{QStringLiteral("url"), big.url(QStringLiteral("/over.bin")).toString()}});
    EXPECT_EQ(over.value(QStringLiteral("error")).toString(), QStringLiteral("response too large"));
    EXPECT_EQ(events.last(), QStringLiteral("Native fetch refused over.bin: 40 MB exceeds cap"));
}

TEST_F(NativeFetchTest, HeadersAndCookiesFromTheCaptureView)
{
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    // Without a view: no user agent, no cookies; the Accept default and a referrer with a scheme.
    const QJsonObject bare = echoed(fetch(handler, body(QStringLiteral("/echo"), {{QStringLiteral("accept"), QString()},
                                                                                    {QStringLiteral("referrer"), QStringLiteral("about:blank")}})));
    EXPECT_EQ(bare.value(QStringLiteral("accept")).toString(), QStringLiteral("*/*"));
    EXPECT_EQ(bare.value(QStringLiteral("referer")).toString(), QStringLiteral("about:blank"));
    EXPECT_EQ(bare.value(QStringLiteral("cookie")).toString(), QString());
    const QJsonObject noScheme = echoed(fetch(handler, body(QStringLiteral("/echo"), {{QStringLiteral("referrer"), QStringLiteral("example.com/page")},
                                                                                      {QStringLiteral("accept"), QStringLiteral("text/css")}})));
    EXPECT_EQ(noScheme.value(QStringLiteral("referer")).toString(), QString());
    EXPECT_EQ(noScheme.value(QStringLiteral("accept")).toString(), QStringLiteral("text/css"));

    OffscreenPage page(OffscreenPage::Options{});
    ASSERT_TRUE(awaitTask(page.ready()).value_or(OffscreenPage::Done(false)));
    ASSERT_TRUE(awaitTask(page.navigate(server->url(QStringLiteral("/page.html")))).value_or(OffscreenPage::Done(false)));
    const QNetworkCookie session = storeCookie("sid", "abc", QStringLiteral("127.0.0.1"), QStringLiteral("/"));
    const QNetworkCookie secure = storeCookie("sec", "no", QStringLiteral("127.0.0.1"), QStringLiteral("/"), true);
    ASSERT_TRUE(awaitTask(page.setCookies({session, secure})).value_or(OffscreenPage::Done(false)));
    handler.webView = &page;
    handler.userAgent = QStringLiteral("Capture-Agent/1");
    const QJsonObject withView = echoed(fetch(handler, body(QStringLiteral("/echo"))));
    EXPECT_EQ(withView.value(QStringLiteral("cookie")).toString(), QStringLiteral("sid=abc"));
    EXPECT_EQ(withView.value(QStringLiteral("agent")).toString(), QStringLiteral("Capture-Agent/1"));

    // The responder answers through a view's message handler with the same reply.
    const auto responder = handler.responder();
    const auto viaResponder = awaitTask(responder(QJsonValue(body(QStringLiteral("/missing")))));
    ASSERT_TRUE(viaResponder && *viaResponder);
    EXPECT_EQ(viaResponder->value().toObject().value(QStringLiteral("status")).toInt(), 404);
}

TEST_F(NativeFetchTest, CaptureViewAsksThroughItsIsolatedWorldDuringARun)
{
    SingleFileNativeFetchHandler handler;
    SingleFileCaptureService service;
    service.setNativeFetchResponder(handler.responder());
    OffscreenPage *view = service.createCaptureWebView(false, false);
    handler.webView = view;
    const auto navigated = awaitTask(service.navigateToTargetPage(server->url(QStringLiteral("/page.html")).toString()));
    ASSERT_TRUE(navigated && *navigated);
    const QString ask = QStringLiteral("window.webkit.messageHandlers.nativeFetch.postMessage({ url: new URL('/missing', location.href).href })");

    service.processingProgress().begin(QStringLiteral("run-1"), QDateTime::currentDateTimeUtc());
    const auto answered = awaitTask(view->evaluate(ask, OffscreenPage::messagingWorld()));
    ASSERT_TRUE(answered && *answered);
    EXPECT_EQ(answered->value().toObject().value(QStringLiteral("status")).toInt(), 404);
    EXPECT_EQ(answered->value().toObject().value(QStringLiteral("ok")), true);

    // The page's own scripts cannot reach the bridge, and outside a run nothing is fetched.
    const auto pageWorld = awaitTask(view->evaluate(QStringLiteral("typeof window.webkit")));
    ASSERT_TRUE(pageWorld && *pageWorld);
    EXPECT_EQ(pageWorld->value().toString(), QStringLiteral("undefined"));
    service.processingProgress().clear();
    server->clearRequests();
    const auto refused = awaitTask(view->evaluate(ask, OffscreenPage::messagingWorld()));
    ASSERT_TRUE(refused && !*refused);
    EXPECT_EQ(server->requestCount("/missing"), 0);
}

} // namespace
