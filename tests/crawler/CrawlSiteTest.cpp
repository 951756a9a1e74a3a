// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawler's parts working together on a small plain-http site, the way a
// download run uses them: frontier, robots.txt, page fetch and decoding, link
// extraction, the shared asset store and the offline rewrite.
#include "Pellorin/crawler/CrawlAssetStore.h"
#include "Pellorin/crawler/CrawlFrontier.h"
#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/crawler/RobotsStore.h"

#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

struct SavedPage {
    QUrl url;
    QString normalURL;
    QString title;
    QString html;
    QStringList assetNames;
};

// Each page taken from the frontier ends in exactly one of these lists. An asset that cannot be
// stored does not move its page to failed.
struct Outcome {
    QList<SavedPage> saved;
    QList<QUrl> skipped;
    QStringList failed;
};

// A coroutine does not copy what its reference parameters refer to, so start and session must
// outlive the task. The test awaits it within the same expression, which keeps the temporary start
// address alive.
QCoro::Task<Outcome> crawl(const QUrl &start, CrawlSession &session)
{
    Outcome outcome;
    CrawlFrontier frontier(20, 0);
    // Both stores live outside the loop so that all pages share them; made anew per page, they
    // could not keep robots.txt and the common assets down to one request each.
    RobotsStore robots;
    CrawlAssetStore assets;
    frontier.enqueue(start, 0);
    // Each turn must call finishTask() once, on the early exits as well. On success the call comes
    // after the page's links are enqueued, so the page still counts as unfinished while it adds
    // new work.
    while (auto page = co_await frontier.next()) {
        if (!co_await robots.isAllowed(page->url, session)) {
            outcome.skipped.append(page->url);
            frontier.finishTask();
            continue;
        }
        auto response = co_await session.fetch(page->url);
        // The order matters: the response may be dereferenced only once it is known to hold a
        // value. The second test catches answers that arrived with an error status.
        if (!response || checkPageResponse(*response)) {
            outcome.failed.append(page->url.toString());
            frontier.finishTask();
            continue;
        }
        // Text that cannot be decoded becomes an empty page, which is parsed and saved like the
        // others and not listed as failed.
        const QString text = decodeHTMLData(response->body, crawlContentType(*response)).value_or(QString());
        // The address after redirects is the base, so relative links resolve against the place the
        // page really came from.
        auto parsed = HTMLLinkExtractor::parse(text, response->finalURL);
        for (const QUrl &link : (*parsed)->links) {
            // Keeps the crawl on the start site. The scheme is not compared, and QUrl::port()
            // gives -1 when an address names no port, so an explicit :80 differs from none.
            if (link.host() == start.host() && link.port() == start.port())
                frontier.enqueue(link, page->depth + 1);
        }
        QHash<QUrl, QString> names;
        SavedPage saved;
        for (auto it = (*parsed)->assets.cbegin(); it != (*parsed)->assets.cend(); ++it) {
            auto stored = co_await assets.store(it.key(), it.value(), session, response->finalURL);
            if (!stored)
                continue;
            // Reached for stored assets only, so the rewrite below gets no local name for an asset
            // that failed.
            names.insert(it.key(), stored->asset.name);
            saved.assetNames << stored->asset.name;
            // Files that the asset itself refers to, such as a stylesheet's font, are listed with
            // the page but not put in names, which holds the addresses the page uses directly.
            for (const auto &nested : stored->nested)
                saved.assetNames << nested.name;
        }
        saved.url = page->url;
        saved.normalURL = crawlURLKey(page->url);
        saved.title = (*parsed)->title;
        QList<HtmlSerializer::ValueSpan> spans;
        saved.html = QString::fromUtf8(HTMLLinkExtractor::rewriteForOfflineUtf8(**parsed, names, spans).value());
        saved.assetNames.sort();
        outcome.saved.append(saved);
        frontier.finishTask();
    }
    co_return outcome;
}

} // namespace

TEST(CrawlSite, APlainHttpSiteIsCrawledWithSharedAssetsAndRobotsRules)
{
    FixtureServer server(fixturePath(u"crawl/site"_qs));
    CrawlSession session(CrawlTestSupport::fastOptions(2000));
    const Outcome outcome = CrawlTestSupport::await(crawl(server.url(u"/"_qs), session));

    ASSERT_EQ(outcome.saved.size(), 3) << outcome.failed.join(u", "_qs).toStdString();
    EXPECT_TRUE(outcome.failed.isEmpty());
    QStringList titles;
    for (const SavedPage &page : outcome.saved)
        titles << page.title;
    // The order is checked too: pages are saved in the order the frontier hands them out, starting
    // with the start page.
    EXPECT_EQ(titles, (QStringList { u"Fixture Site"_qs, u"Docs"_qs, u"Guide"_qs }));
    // Requests went to the site's own scheme and port; identities are https.
    EXPECT_EQ(outcome.saved[1].url, server.url(u"/docs/index.html"_qs));
    EXPECT_EQ(outcome.saved[1].normalURL, u"https://127.0.0.1:%1/docs/"_qs.arg(server.port()));
    ASSERT_EQ(outcome.skipped.size(), 1);
    EXPECT_EQ(outcome.skipped.front(), server.url(u"/private/secret.html"_qs));

    // Every asset once, however many pages use it.
    for (const char *path : { "/robots.txt", "/img/logo.png", "/css/site.css", "/fonts/fixture.woff2",
             "/img/header.png", "/img/banner.png", "/" })
        EXPECT_EQ(server.requestCount(path), 1) << path;
    EXPECT_EQ(server.requestCount("/index.html"), 0);
    // The robots check comes before fetch(), so a refused page costs no request at all.
    EXPECT_EQ(server.requestCount("/private/secret.html"), 0);

    // The stylesheet's font and background travel with every page that uses it.
    const QString logo = HTMLLinkExtractor::assetFileName(server.url(u"/img/logo.png"_qs));
    const QString css = HTMLLinkExtractor::assetFileName(server.url(u"/css/site.css"_qs));
    const QString font = HTMLLinkExtractor::assetFileName(server.url(u"/fonts/fixture.woff2"_qs));
    const QString header = HTMLLinkExtractor::assetFileName(server.url(u"/img/header.png"_qs));
    for (const SavedPage &page : outcome.saved) {
        EXPECT_TRUE(page.assetNames.contains(logo)) << page.title.toStdString();
        EXPECT_TRUE(page.assetNames.contains(css) && page.assetNames.contains(font) && page.assetNames.contains(header))
            << page.title.toStdString();
        EXPECT_TRUE(page.html.contains(u"src=\"assets/"_qs + logo + u'"'));
        EXPECT_TRUE(page.html.contains(u"href=\"assets/"_qs + css + u'"'));
        EXPECT_TRUE(page.html.contains(u"<meta charset=\"utf-8\">"_qs));
    }
    EXPECT_TRUE(outcome.saved[1].html.contains(
        u"url(\"assets/"_qs + HTMLLinkExtractor::assetFileName(server.url(u"/img/banner.png"_qs)) + u"\")"_qs));
    // Links to other pages are not in names, so they stay full addresses on the site, fragment
    // included, and do not point into assets/.
    EXPECT_TRUE(
        outcome.saved[0].html.contains(u"href=\"%1\""_qs.arg(server.url(u"/docs/guide.html#intro"_qs).toString())));
}
