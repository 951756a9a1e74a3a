// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FixtureServer.h"
#include "TestHelpers.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace {
// Exercises the HTTP test server through a real Qt network client. Each request goes through
// fetch(), which waits for the reply and copies its status, body, error and Location into a
// Fetched, so the tests compare plain values once the reply is deleted. Routes are programmed on
// the server before the request that meets them, and a stalled route must end as a client error.
struct Fetched {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray location;
};

Fetched fetch(const QUrl &url, int timeoutMs = 5000)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Qt 6 follows redirects by default; the caller would then see the final page instead of the
    // 301 and its Location.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager.get(request);
    // The wait outlasts the transfer timeout by two seconds, so a stalled transfer ends by itself
    // first: with 500 ms, the wait allows 2500.
    EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }, timeoutMs + 2000));
    Fetched f{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), reply->error(),
              reply->rawHeader("Location")};
    delete reply;
    return f;
}
} // namespace

TEST(FixtureServer, ServesFilesAndProgrammedRoutes)
{
    FixtureServer server(fixturePath(QStringLiteral("site")));
    EXPECT_TRUE(fetch(server.url(QStringLiteral("/"))).body.contains("Fixture home"));
    EXPECT_EQ(fetch(server.url(QStringLiteral("/missing.html"))).status, 404);
    EXPECT_EQ(fetch(server.url(QStringLiteral("/../CMakeLists.txt"))).status, 404);

    server.redirect("/old", "/index.html", 301);
    const Fetched redirected = fetch(server.url(QStringLiteral("/old")));
    EXPECT_EQ(redirected.status, 301);
    EXPECT_EQ(redirected.location, QByteArray("/index.html"));

    server.status("/gone", 503, "busy");
    EXPECT_EQ(fetch(server.url(QStringLiteral("/gone"))).status, 503);
    EXPECT_EQ(server.requestCount("/gone"), 1);

    FixtureServer::Response first;
    first.status = 503;
    FixtureServer::Response then;
    then.body = "ok";
    server.sequence("/flaky", {first, then});
    EXPECT_EQ(fetch(server.url(QStringLiteral("/flaky"))).status, 503);
    EXPECT_EQ(fetch(server.url(QStringLiteral("/flaky"))).body, QByteArray("ok"));
    // A third request finds the two-entry sequence used up and gets its last response again.
    EXPECT_EQ(fetch(server.url(QStringLiteral("/flaky"))).body, QByteArray("ok"));
}

TEST(FixtureServer, StalledResponseTimesOutOnTheClient)
{
    FixtureServer server;
    server.stall("/stall");
    QElapsedTimer timer;
    timer.start();
    const Fetched f = fetch(server.url(QStringLiteral("/stall")), 500);
    EXPECT_NE(f.error, QNetworkReply::NoError);
    EXPECT_LT(timer.elapsed(), 5000);
}
