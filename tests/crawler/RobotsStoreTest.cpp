// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/RobotsStore.h"
#include "Pellorin/crawler/CrawlSession.h"

#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using CrawlTestSupport::fastOptions;

namespace {

// Checks the store that fetches robots.txt through a crawl session, keeps the result per origin
// and answers whether a URL may be crawled. The helpers build plain text responses and wait for
// the asynchronous answer, so each check sees a settled cache. Where no usable file can be had,
// the answer is to allow.
FixtureServer::Response text(const std::string &body, int status = 200)
{
    return CrawlTestSupport::response(body, "text/plain", status);
}

bool allowed(RobotsStore &store, CrawlSession &session, const QUrl &url)
{
    return CrawlTestSupport::await(store.isAllowed(url, session));
}

} // namespace

TEST(RobotsStore, ReadsEachOriginsFileOnceFromItsOwnSchemeAndPort)
{
    FixtureServer server;
    server.respond("/robots.txt", text("User-agent: *\nDisallow: /\nAllow: /public\n"));
    CrawlSession session(fastOptions());
    RobotsStore store;
    EXPECT_TRUE(allowed(store, session, server.url(u"/public/a?x=1"_qs)));
    EXPECT_FALSE(allowed(store, session, server.url(u"/private"_qs)));
    // The word public in the query does not help: the URL still starts with /private, so only the
    // bare slash rule matches.
    EXPECT_FALSE(allowed(store, session, server.url(u"/private?public"_qs)));
    EXPECT_TRUE(allowed(store, session, server.url(u"/public%2Fb"_qs)));
    // Four questions to one origin cost one request, since the later ones are answered from the
    // cache.
    EXPECT_EQ(server.requestCount("/robots.txt"), 1);
    EXPECT_EQ(store.cachedCount(), 1);
}

TEST(RobotsStore, AnythingThatPreventsReadingAllowsEverything)
{
    FixtureServer missing;
    FixtureServer broken;
    // This body would forbid everything if it were read, so an allowed answer shows that the
    // status made the store ignore it. The same goes for the 203 below.
    broken.respond("/robots.txt", text("User-agent: *\nDisallow: /\n", 500));
    FixtureServer partial;
    partial.respond("/robots.txt", text("User-agent: *\nDisallow: /\n", 203));
    FixtureServer binary;
    binary.respond("/robots.txt", text("User-agent: *\nDisallow: /\xff\xfe\n"));
    FixtureServer stalled;
    stalled.stall("/robots.txt");
    CrawlSession session(fastOptions());
    RobotsStore store;
    // One store serves all five servers, which works because each has its own port and so its own
    // cache entry.
    for (FixtureServer *server : { &missing, &broken, &partial, &binary, &stalled })
        EXPECT_TRUE(allowed(store, session, server->url(u"/anything"_qs))) << server->port();
    // A stalled file is asked for once and not retried.
    EXPECT_EQ(stalled.requestCount("/robots.txt"), 1);
    // No host: nothing to ask.
    EXPECT_TRUE(allowed(store, session, QUrl(u"file:///etc/passwd"_qs)));
}

TEST(RobotsStore, RulesForThisCrawlerByName)
{
    FixtureServer server;
    // The named group does not replace the one for everyone: /p and /all$ both apply, while the
    // Googlebot group is passed over. The $ keeps /all/x allowed.
    server.respond("/robots.txt",
        text("User-agent: Googlebot\nDisallow: /g\n\nUser-agent: Pellorin\nDisallow: /p\n\n"
             "User-agent: *\nDisallow: /all$\n"));
    CrawlSession session(fastOptions());
    RobotsStore store;
    EXPECT_TRUE(allowed(store, session, server.url(u"/g"_qs)));
    EXPECT_FALSE(allowed(store, session, server.url(u"/p/1"_qs)));
    EXPECT_FALSE(allowed(store, session, server.url(u"/all"_qs)));
    EXPECT_TRUE(allowed(store, session, server.url(u"/all/x"_qs)));
}

TEST(RobotsStore, OriginKey)
{
    // Scheme and host are lowered, an explicit port stays and the path is dropped, so differently
    // written URLs of one origin share an entry.
    EXPECT_EQ(RobotsStore::originKey(QUrl(u"HTTP://Example.COM:8080/a"_qs)), u"http://example.com:8080");
    EXPECT_EQ(RobotsStore::originKey(QUrl(u"https://example.com/a"_qs)), u"https://example.com");
    EXPECT_NE(
        RobotsStore::originKey(QUrl(u"http://e.com:81/"_qs)), RobotsStore::originKey(QUrl(u"http://e.com:82/"_qs)));
}
