// SPDX-License-Identifier: AGPL-3.0-or-later
// The browser-runtime bridge in a real page: lazy timeouts, fetches, errors.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/capture/engine/BrowserRuntimeHandler.h"
#include "platform/web/OffscreenPage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives BrowserRuntimeHandler from JavaScript in a real page and checks both its JSON replies and
// the events it raises there. Each test gets its own fixture server and page, and the handler is
// installed before the navigation to /lazy.html. Requests leave through send() in the messaging
// world, while events() reads what a user script collected in the page's own world, so timeouts
// are checked as page code would see them. The install callback reads the active flag when it is
// called, so a test can end the run midway.
class BrowserRuntimeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { warmUpBrowser(true); }
    void SetUp() override
    {
        server = std::make_unique<FixtureServer>(fixturePath(QStringLiteral("capture_bridges")));
        // A 404 that still has a body lets the fetch test tell an HTTP error status from a failed
        // fetch.
        server->status("/missing", 404, "gone");
        page = std::make_unique<OffscreenPage>(livePage());
        // Must be added before the navigation so the listener is in place when the document loads.
        // It keeps only e.detail, which is plain data and can be read back as JSON.
        page->addUserScript(QStringLiteral("window.__events = []; document.addEventListener('__archive_timeout__', e => window.__events.push(e.detail));"));
        handler.install(page.get(), [this] { return active; });
        ASSERT_TRUE(awaitTask(page->navigate(server->url(QStringLiteral("/lazy.html")))).value_or(OffscreenPage::Done(false)));
    }

    // Sends one request from the messaging world; empty when no answer came within `waitMs`.
    QJsonObject send(QJsonObject body, int waitMs = 5000)
    {
        // The race runs inside the page, so a request that gets no reply resolves to { none: true
        // } instead of hanging. The outer wait is 5 s longer, so with waitMs at 400 the page's own
        // timer decides first.
        const auto reply = awaitTask(page->callFunction(
            QStringLiteral("function (body, waitMs) { return Promise.race([window.pelBrowserRuntime.sendMessage(body),"
                           " new Promise(r => setTimeout(() => r({ none: true }), waitMs))]); }"),
            QJsonArray{body, waitMs}, OffscreenPage::messagingWorld()), waitMs + 5000);
        EXPECT_TRUE(reply && *reply);
        // Two checks are needed: the outer one fails when the wait itself ran out, the inner one
        // when the call reported an error.
        return reply && *reply ? reply->value().toObject() : QJsonObject{};
    }
    QJsonArray events()
    {
        // A failed read gives an empty array, so a polling caller such as waitUntil simply tries
        // again.
        const auto value = awaitTask(page->evaluate(QStringLiteral("window.__events")));
        return value && *value ? value->value().toArray() : QJsonArray{};
    }
    static QJsonObject method(const char *name, QJsonObject extra = {})
    {
        extra.insert(QStringLiteral("method"), QString::fromLatin1(name));
        return extra;
    }

    // Members are destroyed in reverse order: the page goes first, then the handler installed in
    // it, and the server last.
    std::unique_ptr<FixtureServer> server;
    BrowserRuntimeHandler handler;
    std::unique_ptr<OffscreenPage> page;
    bool active = true;
};

TEST_F(BrowserRuntimeTest, LazyTimeouts)
{
    // The quote and the throw would break any script that pasted the type into its text. Getting
    // it back unchanged in the event shows that it travels as data.
    const QString oddType = QStringLiteral("x'); throw 1; ('");
    const QJsonObject first = send(method("singlefile.lazyTimeout.setTimeout", {{QStringLiteral("type"), oddType}, {QStringLiteral("delay"), 50}}));
    // The same type and delay again: the second timer must get its own id and not replace the
    // first, so two events are expected.
    const QJsonObject second = send(method("singlefile.lazyTimeout.setTimeout", {{QStringLiteral("type"), oddType}, {QStringLiteral("delay"), 50}}));
    const QString firstId = first.value(QStringLiteral("timerId")).toString();
    EXPECT_EQ(first.value(QStringLiteral("success")), true);
    EXPECT_TRUE(firstId.startsWith(oddType + QLatin1Char('_')));
    EXPECT_NE(firstId, second.value(QStringLiteral("timerId")).toString());
    ASSERT_TRUE(waitUntil([&] { return events().size() == 2; }, 5000));
    const QJsonObject detail = events().at(0).toObject();
    EXPECT_EQ(detail.value(QStringLiteral("type")).toString(), oddType);
    EXPECT_EQ(detail.value(QStringLiteral("method")).toString(), QStringLiteral("singlefile.lazyTimeout.onTimeout"));
    // A timer that has fired is forgotten, so clearing it afterwards is an error that repeats the
    // id.
    EXPECT_FALSE(handler.hasTimer(firstId));
    EXPECT_EQ(send(method("singlefile.lazyTimeout.clearTimeout", {{QStringLiteral("timerId"), firstId}})).value(QStringLiteral("error")).toString(),
              QStringLiteral("Timer not found: ") + firstId);

    // Cleared before it fires: the page never hears of it.
    const QString cleared = send(method("singlefile.lazyTimeout.setTimeout", {{QStringLiteral("type"), QStringLiteral("t")}, {QStringLiteral("delay"), 300}}))
                                .value(QStringLiteral("timerId")).toString();
    EXPECT_EQ(send(method("singlefile.lazyTimeout.clearTimeout", {{QStringLiteral("timerId"), cleared}})).value(QStringLiteral("success")), true);
    // Outlasts the 300 ms delay, so a timer that was still alive would have raised a third event
    // by now.
    QTest::qWait(500);
    EXPECT_EQ(events().size(), 2);

    // Each bad request has one exact error text. A delay given as the string "50" is refused
    // rather than converted, and the name used for the event is not accepted as a request.
    const std::pair<QJsonObject, QString> errors[] = {
        {method("singlefile.lazyTimeout.setTimeout", {{QStringLiteral("type"), QStringLiteral("t")}, {QStringLiteral("delay"), QStringLiteral("50")}}), QStringLiteral("Missing type or delay")},
        {method("singlefile.lazyTimeout.setTimeout", {{QStringLiteral("type"), QStringLiteral("t")}}), QStringLiteral("Missing type or delay")},
        {method("singlefile.lazyTimeout.clearTimeout"), QStringLiteral("Missing timerId")},
        {method("singlefile.lazyTimeout.onTimeout"), QStringLiteral("Unknown method: singlefile.lazyTimeout.onTimeout")},
        {method("singlefile.fetch", {{QStringLiteral("url"), QStringLiteral("file:///etc/hostname")}}), QStringLiteral("Invalid URL")},
    };
    for (const auto &[request, error] : errors)
        EXPECT_EQ(send(request).value(QStringLiteral("error")).toString(), error);
}

TEST_F(BrowserRuntimeTest, FetchesAndTheirLimits)
{
    const QJsonObject fetched = send(method("singlefile.fetch", {{QStringLiteral("url"), server->url(QStringLiteral("/missing")).toString()}}));
    // Success means that an answer arrived, whatever its status: the 404 comes through with its
    // body in base64.
    EXPECT_EQ(fetched.value(QStringLiteral("success")), true);
    EXPECT_EQ(fetched.value(QStringLiteral("status")).toInt(), 404);
    EXPECT_EQ(QByteArray::fromBase64(fetched.value(QStringLiteral("data")).toString().toLatin1()), "gone");
    const QJsonObject frame = send(method("singlefile.fetchFrame", {{QStringLiteral("url"), server->url(QStringLiteral("/missing")).toString()}}));
    EXPECT_EQ(frame.value(QStringLiteral("data")), fetched.value(QStringLiteral("data")));
    EXPECT_EQ(frame.value(QStringLiteral("status")), fetched.value(QStringLiteral("status")));

    // Lowered only now, because the fetches above must pass; their body "gone" is 4 bytes.
    handler.maxBodyBytes = 10;
    EXPECT_EQ(send(method("singlefile.fetch", {{QStringLiteral("url"), server->url(QStringLiteral("/lazy.html")).toString()}})).value(QStringLiteral("error")).toString(),
              QStringLiteral("response too large"));

    // The page's own world has no way in, and no run means no answer.
    const auto pageWorld = awaitTask(page->evaluate(QStringLiteral("typeof window.pelBrowserRuntime + typeof window.webkit")));
    ASSERT_TRUE(pageWorld && *pageWorld);
    // typeof does not throw on a missing name, so two absent objects give the word "undefined"
    // twice.
    EXPECT_EQ(pageWorld->value().toString(), QStringLiteral("undefinedundefined"));
    active = false;
    // Silence is the expected result here, so a short wait of 400 ms keeps the test quick.
    EXPECT_EQ(send(method("singlefile.fetch", {{QStringLiteral("url"), server->url(QStringLiteral("/missing")).toString()}}), 400)
                  .value(QStringLiteral("none")), true);
}

} // namespace
