// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"

#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using CrawlTestSupport::fastOptions;

namespace {

FixtureServer::Response html(const std::string &body, int status = 200)
{
    return CrawlTestSupport::response(body, "text/html; charset=utf-8", status);
}

// Returned as a value, so silence can stand beside real answers in one sequence() list;
// server.stall(path) sets it for a path by itself.
FixtureServer::Response stalled()
{
    FixtureServer::Response response;
    response.stall = true;
    return response;
}

} // namespace

TEST(CrawlSession, RetriesA5xxOnceAndUsesTheSecondAnswer)
{
    FixtureServer server;
    server.sequence("/flaky", { html("down", 503), html("<p>up</p>") });
    // The single entry has to serve the repeat too: two requests are expected, and the answer is
    // still a 503.
    server.sequence("/down", { html("down", 503) });
    server.status("/missing", 404);
    CrawlSession session(fastOptions());

    auto up = CrawlTestSupport::await(session.fetch(server.url(u"/flaky"_qs)));
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->statusCode, 200);
    EXPECT_EQ(up->body, "<p>up</p>");
    EXPECT_EQ(server.requestCount("/flaky"), 2);

    auto down = CrawlTestSupport::await(session.fetch(server.url(u"/down"_qs)));
    // A 503 that outlives its repeat is still a value from fetch(), with status and body.
    // checkPageResponse() is what turns the status into a CrawlError, so callers have to look at
    // both.
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->statusCode, 503);
    EXPECT_EQ(checkPageResponse(*down), CrawlError::http(503));
    EXPECT_EQ(server.requestCount("/down"), 2);

    auto missing = CrawlTestSupport::await(session.fetch(server.url(u"/missing"_qs)));
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(checkPageResponse(*missing)->errorDescription(), u"Server responded with status 404.");
    // A 404 is final: one request, where a 5xx gets two.
    EXPECT_EQ(server.requestCount("/missing"), 1);
}

TEST(CrawlSession, TimeOutsGetOneLastTry)
{
    FixtureServer server;
    server.stall("/stall");
    server.sequence("/busy-then-stall", { html("busy", 503), stalled() });
    server.sequence("/stall-then-ok", { stalled(), html("<p>ok</p>") });
    // Measured on the fake clock, so none of these 1500 ms is waited for in real time. The 30000
    // given to waitUntil below is a separate bound on each wait.
    const qint64 timeoutMs = 1500;
    auto clock = std::make_shared<CrawlTestSupport::FakeClock>();
    CrawlSession::Options options = fastOptions(timeoutMs);
    options.clock = clock;
    // Read from the options instead of written out, so the sums below still hold if fastOptions()
    // changes its delay.
    const qint64 delayMs = options.retryDelayMs;
    CrawlSession session(options);

    // Runs one fetch on the session's clock: each step waits until the server
    // has seen that many requests and the session sleeps until exactly that
    // much later, then moves the clock on (by that, or by less).
    struct Step {
        // The path's total count since the server started, not the requests since the previous
        // step. A path can therefore be used for one fetchWith() call per test.
        int requestsSeen;
        // Matched exactly against the session's pending sleep, so a wrong time-out or delay fails
        // the step instead of being skipped over.
        qint64 wakesInMs;
        qint64 advanceMs = -1; // -1: all of wakesInMs
    };
    auto fetchWith = [&](const char *path, const std::vector<Step> &steps, qint64 *took) {
        std::optional<Expected<CrawlResponse, CrawlError>> result;
        bool done = false;
        const qint64 start = clock->nowMs();
        // The collector writes to result and done through pointers to this call's locals. It is
        // kept in a variable so that it lives while the steps below drive the fetch.
        auto runner = CrawlTestSupport::collect(session.fetch(server.url(QString::fromLatin1(path))), &result, &done);
        for (const Step &step : steps) {
            EXPECT_TRUE(waitUntil([&] {
                // Testing done as well lets the wait stop at once when the fetch ends too early;
                // the check after it then reports which request was under way.
                return done || (server.requestCount(path) == step.requestsSeen && clock->wakesIn(step.wakesInMs));
            }, 30000)) << path << ": request " << step.requestsSeen;
            EXPECT_FALSE(done) << path << ": ended before its request " << step.requestsSeen << " timed out";
            clock->advance(step.advanceMs < 0 ? step.wakesInMs : step.advanceMs);
        }
        EXPECT_TRUE(waitUntil([&] { return done; }, 30000)) << path;
        // The last step's move of the clock ended the fetch.
        *took = clock->nowMs() - start;
        // A fetch that never finished leaves result empty. It becomes a network error here, which
        // matches neither the timedOut nor the success the callers expect, so they fail without
        // reading an empty optional.
        return result.value_or(unexpected(CrawlError::of(CrawlError::Code::network)));
    };

    // Silence for the whole time-out, a retry delay, silence again.
    qint64 took = 0;
    // The first time-out is split to show that it does not fire early: after 1499 ms there is
    // still one request and 1 ms left to sleep. Then come the last 1 ms, the delay, and 1500 ms
    // for the second request: 1499 + 1 + delay + 1500 = 3000 + delay.
    auto stalledResult = fetchWith("/stall", { { 1, timeoutMs, timeoutMs - 1 }, { 1, 1 }, { 1, delayMs }, { 2, timeoutMs } }, &took);
    ASSERT_FALSE(stalledResult.has_value());
    EXPECT_EQ(stalledResult.error().code, CrawlError::Code::timedOut);
    EXPECT_EQ(stalledResult.error().errorDescription(), u"The request timed out.");
    EXPECT_EQ(server.requestCount("/stall"), 2);
    EXPECT_EQ(took, 2 * timeoutMs + delayMs);

    // A 5xx answer, its repeat times out, and that still gets the last try.
    auto third = fetchWith("/busy-then-stall", { { 1, delayMs }, { 2, timeoutMs }, { 2, delayMs }, { 3, timeoutMs } }, &took);
    ASSERT_FALSE(third.has_value());
    EXPECT_EQ(third.error().code, CrawlError::Code::timedOut);
    EXPECT_EQ(server.requestCount("/busy-then-stall"), 3);
    EXPECT_EQ(took, 2 * delayMs + 2 * timeoutMs);

    // No step follows the delay, because the second request is answered straight away. The clock
    // stands still during that answer, so the time taken is one time-out and one delay.
    auto recovered = fetchWith("/stall-then-ok", { { 1, timeoutMs }, { 1, delayMs } }, &took);
    ASSERT_TRUE(recovered.has_value()) << recovered.error().errorDescription().toStdString();
    EXPECT_EQ(recovered->body, "<p>ok</p>");
    EXPECT_EQ(took, timeoutMs + delayMs);
}

TEST(CrawlSession, SlowButSteadyBodiesDoNotTimeOut)
{
    FixtureServer server;
    // 24 pieces 100 ms apart: the whole body takes longer than the silence
    // allowed, every gap far less.
    FixtureServer::Response trickle = html(std::string(24 * 1024, 'x'));
    // 24 pieces make about 2400 ms in all against 1500 ms of permitted silence. A time-out
    // measured from the start of the request would cut this body off; one that starts again with
    // each piece does not.
    trickle.chunkDelayMs = 100;
    server.respond("/trickle", trickle);
    CrawlSession::Options options = fastOptions(1500);
    // The limit on the whole transfer is a separate option. At 60 s it is far above the 2.4 s
    // needed, so the silence limit is the one under test.
    options.resourceTimeoutMs = 60000;
    CrawlSession session(options);
    auto result = CrawlTestSupport::await(session.get(server.url(u"/trickle"_qs)));
    ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
    EXPECT_EQ(result->body.size(), 24 * 1024);
}

TEST(CrawlSession, SendsTheRunsHeadersAndKeepsCookiesOnlyForItsLifetime)
{
    FixtureServer server;
    FixtureServer::Response setCookie = html("set");
    setCookie.headers.emplace("Set-Cookie", "session=abc; Path=/");
    server.respond("/login", setCookie);
    server.respond("/next", html("next"));
    {
        // The inner block destroys this session before the next one is made, so a cookie that
        // turned up later would have to be kept somewhere outside the session.
        CrawlSession session(fastOptions());
        ASSERT_TRUE(CrawlTestSupport::await(session.get(server.url(u"/login"_qs))).has_value());
        // The referer belongs to one request, while cookies belong to the session: the /login
        // request above is sent without these options and must show no referer.
        CrawlSession::RequestOptions withReferer;
        withReferer.referer = u"http://127.0.0.1/page"_qs;
        ASSERT_TRUE(CrawlTestSupport::await(session.get(server.url(u"/next"_qs), withReferer)).has_value());
    }
    CrawlSession fresh(fastOptions());
    ASSERT_TRUE(CrawlTestSupport::await(fresh.get(server.url(u"/next"_qs))).has_value());

    const auto requests = server.requests();
    // Each request was awaited before the next began, so the indexes follow the order of the
    // calls: /login, /next with the cookie, /next from the fresh session. The size is asserted
    // because the lines below index into the list.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("User-Agent"), "PellorinTest/1.0");
    EXPECT_EQ(requests[0].header("Accept-Language"), "de");
    EXPECT_EQ(requests[0].header("Referer"), "");
    EXPECT_EQ(requests[1].header("Cookie"), "session=abc");
    EXPECT_EQ(requests[1].header("Referer"), "http://127.0.0.1/page");
    EXPECT_EQ(requests[2].header("Cookie"), "");
}

TEST(CrawlSession, FollowsRedirectsAndReportsTheFinalAddress)
{
    FixtureServer server;
    server.redirect("/old", "/new/index.html", 301);
    server.respond("/new/index.html", html("<p>new</p>"));
    CrawlSession session(fastOptions());
    auto result = CrawlTestSupport::await(session.fetch(server.url(u"/old"_qs)));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->finalURL, server.url(u"/new/index.html"_qs));
    EXPECT_EQ(crawlFinalURL(*result).toString(), u"https://127.0.0.1:%1/new/"_qs.arg(server.port()));
    EXPECT_EQ(crawlContentType(*result), u"text/html; charset=utf-8");
}

TEST(CrawlSession, RedirectsOnlyToWebAddressesAndNotForEver)
{
    FixtureServer server;
    server.redirect("/to-file", "file:///etc/passwd");
    server.redirect("/loop", "/loop");
    // An http target is allowed, so this redirect is followed and fails at the connection. That
    // gives the code network, where the file: target gives badServerResponse.
    server.redirect("/other-port", "http://127.0.0.1:1/closed");
    // Sent back to itself once to set a cookie, then served: no loop.
    server.route("/cookie-check", [](const FixtureServer::Request &request) {
        FixtureServer::Response response;
        if (request.header("Cookie").find("checked=1") != std::string::npos) {
            response.body = "<html><body>in</body></html>";
            return response;
        }
        response.status = 302;
        response.headers.insert({ "Location", "/cookie-check" });
        response.headers.insert({ "Set-Cookie", "checked=1; Path=/" });
        return response;
    });
    CrawlSession session(fastOptions());
    auto file = CrawlTestSupport::await(session.get(server.url(u"/to-file"_qs)));
    ASSERT_FALSE(file.has_value());
    EXPECT_EQ(file.error().code, CrawlError::Code::badServerResponse);
    auto loop = CrawlTestSupport::await(session.get(server.url(u"/loop"_qs)));
    ASSERT_FALSE(loop.has_value());
    // Given up at its first turn, with the same cookies as before.
    EXPECT_EQ(server.requestCount("/loop"), 1);
    auto checked = CrawlTestSupport::await(session.get(server.url(u"/cookie-check"_qs)));
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(server.requestCount("/cookie-check"), 2);
    auto refused = CrawlTestSupport::await(session.get(server.url(u"/other-port"_qs)));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, CrawlError::Code::network);
    EXPECT_FALSE(refused.error().errorDescription().isEmpty());
}

TEST(CrawlSession, BodyLimitFromTheHeaderUpFront)
{
    FixtureServer server;
    server.respond("/exact", html(std::string(1000, 'a')));
    server.respond("/over", html(std::string(1001, 'a')));
    CrawlSession session(fastOptions());
    CrawlSession::RequestOptions capped;
    // The limit is inclusive: 1000 bytes pass and 1001 fail.
    capped.maxBodyBytes = 1000;
    auto exact = CrawlTestSupport::await(session.get(server.url(u"/exact"_qs), capped));
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->body.size(), 1000);
    auto over = CrawlTestSupport::await(session.get(server.url(u"/over"_qs), capped));
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error().code, CrawlError::Code::bodyTooLarge);
}

TEST(CrawlSession, BodyLimitCountedAsBytesArriveWithoutALength)
{
    // A server that announces no length and would send 64 MiB: the request
    // must end long before that, as soon as the count passes the limit.
    QTcpServer endless;
    ASSERT_TRUE(endless.listen(QHostAddress::LocalHost));
    // Counts the bytes handed to the socket, including those still queued, so it runs somewhat
    // ahead of what the client has read.
    qint64 sent = 0;
    bool clientClosed = false;
    QObject::connect(&endless, &QTcpServer::newConnection, &endless, [&] {
        QTcpSocket *socket = endless.nextPendingConnection();
        // The socket pointer is captured by value because it is a local of the outer lambda, which
        // has returned by the time the signal fires. The counters are captured by reference and
        // live in the test body.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
            socket->readAll();
            // With no Content-Length and with Connection: close, the body ends when the connection
            // does, so the client cannot know the size beforehand and has to count.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
            auto pump = [&, socket] {
                // Writing pauses once 256 KiB are queued, and bytesWritten starts it again.
                // Without that pause the loop would queue all 64 MiB in one go, and sent would say
                // nothing about when the client stopped.
                while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024
                    && sent < 64 * 1024 * 1024) {
                    sent += socket->write(QByteArray(64 * 1024, 'x'));
                }
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
            pump();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [&] { clientClosed = true; });
    });
    // The server shares this thread's event loop with the client, so a busy
    // machine can leave gaps between chunks: only the cap may end this request.
    CrawlSession session(fastOptions(10000));
    CrawlSession::RequestOptions capped;
    capped.maxBodyBytes = 1024 * 1024;
    QUrl address(u"http://127.0.0.1/big.png"_qs);
    // listen() was given no port, so the system picked a free one that is known only at run time.
    address.setPort(endless.serverPort());
    auto result = CrawlTestSupport::await(session.get(address, capped));
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, CrawlError::Code::bodyTooLarge);
    // The cap is 1 MiB, but the queue and the system's socket buffers can hold more that was sent
    // and never read. 16 MiB leaves room for them and is still a quarter of the full body.
    EXPECT_LT(sent, 16 * 1024 * 1024);
}

TEST(CrawlSession, DecodesPagesByHeaderAndByTheirOwnDeclaration)
{
    FixtureServer server;
    // In Windows-1252 the byte 80 is the euro sign and e9 is é; neither is valid UTF-8 in this
    // place. In such literals the character after a hex escape must not be a hex digit, or it
    // becomes part of the escape.
    FixtureServer::Response headerCharset = html("<p>\x80 & caf\xe9</p>");
    headerCharset.contentType = "text/html; charset=\"Windows-1252\"";
    server.respond("/header", headerCharset);
    // The header names no charset here, so the meta tag is the sole hint that bytes 93 and 94 are
    // curly quotes.
    FixtureServer::Response metaCharset = html("<meta charset=windows-1252><p>\x93quoted\x94</p>");
    metaCharset.contentType = "text/html";
    server.respond("/meta", metaCharset);
    CrawlSession session(fastOptions());

    auto byHeader = CrawlTestSupport::await(session.fetch(server.url(u"/header"_qs)));
    ASSERT_TRUE(byHeader.has_value());
    EXPECT_EQ(decodeHTMLData(byHeader->body, crawlContentType(*byHeader)), u"<p>€ & café</p>"_qs);
    auto byMeta = CrawlTestSupport::await(session.fetch(server.url(u"/meta"_qs)));
    ASSERT_TRUE(byMeta.has_value());
    EXPECT_TRUE(isHTMLContentType(crawlContentType(*byMeta)));
    // Decoding changes the characters and leaves the markup alone: the meta tag still names the
    // old charset in the result.
    EXPECT_EQ(decodeHTMLData(byMeta->body, crawlContentType(*byMeta)),
        u"<meta charset=windows-1252><p>\u201cquoted\u201d</p>"_qs);
}

TEST(CrawlSession, ContentTypesThatCountAsHTML)
{
    EXPECT_TRUE(isHTMLContentType(u""_qs));
    EXPECT_TRUE(isHTMLContentType(u"text/html; charset=utf-8"_qs));
    EXPECT_TRUE(isHTMLContentType(u"application/xhtml+xml"_qs));
    EXPECT_FALSE(isHTMLContentType(u"text/plain"_qs));
    EXPECT_FALSE(isHTMLContentType(u"image/png"_qs));
}

TEST(CrawlSession, AnInvalidatedSessionRefusesAndCancels)
{
    FixtureServer server;
    server.stall("/stall");
    CrawlSession session(fastOptions());
    bool finished = false;
    // Starts as an error, so the missing value checked below proves nothing by itself; finished
    // shows that the request really came back.
    Expected<CrawlResponse, CrawlError> outcome = unexpected(CrawlError::of(CrawlError::Code::network));
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable. Called as a temporary, it would be gone when the coroutine resumes.
    auto run = [&]() -> QCoro::Task<> {
        outcome = co_await session.get(server.url(u"/stall"_qs));
        finished = true;
    };
    // A QCoro task starts running when it is called, so get() is already under way when
    // invalidate() comes and this covers cancelling. The later get() covers refusing.
    auto task = run();
    session.invalidate();
    EXPECT_TRUE(waitUntil([&] { return finished; }, 30000));
    EXPECT_FALSE(outcome.has_value());
    auto later = CrawlTestSupport::await(session.get(server.url(u"/stall"_qs)));
    EXPECT_FALSE(later.has_value());
}
