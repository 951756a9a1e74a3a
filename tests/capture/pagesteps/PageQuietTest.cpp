// SPDX-License-Identifier: AGPL-3.0-or-later
// Waiting for a page to stop changing, on real headless Chromium pages served
// by the fixture server: what counts as change, and what does not.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/capture/pagesteps/PageQuiet.h"
#include "platform/web/OffscreenPage.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Response = FixtureServer::Response;

class PageQuietTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FixtureServer;
        warmUpBrowser(true);
        server->respond("/still.html", Response{200, "<html><body><p>Nothing moves here.</p><img src='/dot.svg'></body></html>"});
        Response dot{200, "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>", "image/svg+xml"};
        server->respond("/dot.svg", dot);
        // A large body sent a kilobyte at a time: it moves for longer than any limit below.
        Response trickle{200, std::string(400 * 1024, 'x'), "application/octet-stream"};
        trickle.chunkDelayMs = 40;
        server->respond("/trickle.bin", trickle);
        // Headers, then silence: a connection that hangs.
        server->stall("/silent.bin");
        server->respond("/growing.html", Response{200,
            "<html><body><script>setInterval(() => document.body.appendChild(document.createElement('p')), 25);"
            "</script></body></html>"});
        server->respond("/settling.html", Response{200,
            "<html><body><script>let n = 0; const t = setInterval(() => {"
            " document.body.appendChild(document.createElement('p')); if (++n === 8) clearInterval(t); }, 25);"
            "</script></body></html>"});
        server->respond("/fetches.html", Response{200, "<html><body>fetching</body></html>"});
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    static inline FixtureServer *server = nullptr;
};

TEST_F(PageQuietTest, TheWaitEndsWhenNothingMovesAndOnlyAPageStillChangingMeetsItsLimit)
{
    const struct {
        const char *name;
        const char *path;
        const char *script; // run after the load, before the wait
        std::chrono::milliseconds limit;
        PageQuiet::Outcome outcome;
    } cases[] = {
        // The quiet ones are given a limit they would never reach by chance.
        {"still page", "/still.html", nullptr, 30s, PageQuiet::Outcome::quiet},
        {"page that settles", "/settling.html", nullptr, 30s, PageQuiet::Outcome::quiet},
        {"silent connection", "/fetches.html", "fetch('/silent.bin').then(r => r.arrayBuffer()); true", 30s,
         PageQuiet::Outcome::quiet},
        {"finished download", "/fetches.html", "fetch('/dot.svg').then(r => r.text()); true", 30s,
         PageQuiet::Outcome::quiet},
        // The moving ones meet a short limit.
        {"growing document", "/growing.html", nullptr, 1500ms, PageQuiet::Outcome::timedOut},
        {"trickling download", "/fetches.html", "fetch('/trickle.bin').then(r => r.arrayBuffer()); true", 1500ms,
         PageQuiet::Outcome::timedOut},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenPage page(livePage(OffscreenPage::Options{QSize(1200, 900), {}, true}));
        const auto loaded = awaitTask(page.navigate(server->url(QString::fromLatin1(c.path))));
        ASSERT_TRUE(loaded && *loaded);
        if (c.script) {
            const auto started = awaitTask(page.evaluate(QString::fromLatin1(c.script)));
            ASSERT_TRUE(started && *started);
        }
        const auto outcome = awaitTask(PageQuiet::wait(&page, 300ms, c.limit), 60000);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(int(*outcome), int(c.outcome));
    }
}

TEST_F(PageQuietTest, ATricklingDownloadCountsItsBytesAndACancelledWaitEndsAsGone)
{
    OffscreenPage page(livePage(OffscreenPage::Options{QSize(1200, 900), {}, true}));
    const auto loaded = awaitTask(page.navigate(server->url(QStringLiteral("/fetches.html"))));
    ASSERT_TRUE(loaded && *loaded);
    const qint64 before = page.receivedBytes();
    ASSERT_TRUE(awaitTask(page.evaluate(QStringLiteral("fetch('/trickle.bin').then(r => r.arrayBuffer()); true"))));
    ASSERT_TRUE(waitUntil([&] { return page.receivedBytes() > before + 8 * 1024; }, 30000))
        << "received " << page.receivedBytes() - before << " bytes";

    // A run that no longer wants the wait ends it at once, however busy the page.
    bool wanted = true;
    const auto outcome = awaitTask(PageQuiet::wait(&page, 300ms, 30s, [&] { return std::exchange(wanted, false); }), 60000);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(int(*outcome), int(PageQuiet::Outcome::gone));
}

} // namespace
