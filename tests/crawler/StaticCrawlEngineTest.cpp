// SPDX-License-Identifier: AGPL-3.0-or-later
// The static engine on a small plain-http site: scan and download, their
// event orders, robots.txt, a redirect to a visited page, content that is not
// HTML, an external link, the depth limit, shared assets, pause and resume,
// and the pages it saves into a temporary library.
#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/crawler/CrawlFrontier.h"
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/StaticCrawlEngine.h"
#include "platform/html/HtmlDocument.h"

#include "CrawlLibrarySupport.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QMutex>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Events arrive on the run's thread; the test reads them after the run.
struct EventLog {
    // Guards `events`: the handler appends on the run's thread, while a test may look at the list
    // from its own thread before the run has ended, as the pause test does.
    QMutex mutex;
    QList<CrawlEvent> events;

    // The returned lambda keeps a pointer to this log, so the log must outlive the engine that
    // holds the handler. The tests get that by declaring the log before the engine.
    StaticCrawlEngine::EventHandler handler()
    {
        return [this](const CrawlEvent &event) {
            QMutexLocker lock(&mutex);
            events.append(event);
        };
    }
};

const char *kindName(CrawlEvent::Kind kind)
{
    // There is no default label, so a compiler that checks enum switches can report a kind added
    // later. Until it has a case here, such a kind prints as "?".
    switch (kind) {
    case CrawlEvent::Kind::pageStarted:
        return "started";
    case CrawlEvent::Kind::pageSaved:
        return "saved";
    case CrawlEvent::Kind::pageFailed:
        return "failed";
    case CrawlEvent::Kind::pageSkipped:
        return "skipped";
    case CrawlEvent::Kind::linksDiscovered:
        return "links";
    case CrawlEvent::Kind::urlDiscovered:
        return "discovered";
    case CrawlEvent::Kind::pageScanned:
        return "scanned";
    }
    return "?";
}

// Joins the fixture server with the configuration and the text form of events that belong to it. A
// test declares it first, so that the server is still there when the engine is destroyed.
struct Site {
    FixtureServer server { fixturePath(u"crawl/engine"_qs) };
    // Gives /docs/ a second address. A run that meets /old.html after /docs/ has to notice that it
    // ends at a page it already has.
    Site() { server.redirect("/old.html", "/docs/"); }

    // One worker by default, because the tests that compare whole event lists need the pages taken
    // one after the other. With more workers the order can differ from run to run.
    CrawlConfiguration config(qint64 depth, bool robots, qint64 workers = 1) const
    {
        CrawlConfiguration config;
        config.startURL = server.url(u"/"_qs);
        config.depth = depth;
        // Well above the handful of pages in the expected lists, so the page limit does not decide
        // what is fetched. The frontiers are built with the same 50.
        config.maxPages = 50;
        config.respectRobotsTxt = robots;
        config.maxParallelDownloads = workers;
        config.includeSubdomains = false;
        // The download test looks for its saved pages under this name, in Inbox/Engine Site.
        config.crawlFolderName = u"Engine Site"_qs;
        return config;
    }

    // One line per event: its kind, the path it concerns (or the count) and
    // a depth where the event has one.
    QStringList describe(const QList<CrawlEvent> &events) const
    {
        QStringList lines;
        for (const CrawlEvent &event : events) {
            QString line = QString::fromLatin1(kindName(event.kind)) + u' ';
            // A links event is told by its number, as in "links 4". Other events show their
            // address without the server's origin, whose port the expected texts cannot know. The
            // origin is cut off by length and not compared, so the address must be one of this
            // server.
            if (event.kind == CrawlEvent::Kind::linksDiscovered)
                line += QString::number(event.count);
            else
                line += event.url.toString().mid(server.origin().size());
            // These two kinds show the depth as well: a link found on the start page becomes
            // "discovered /docs/ @1".
            if (event.kind == CrawlEvent::Kind::urlDiscovered || event.kind == CrawlEvent::Kind::pageFailed)
                line += u" @"_qs + QString::number(event.depth);
            lines << line;
        }
        return lines;
    }
};

// Runs the engine to its end and returns a copy of the events. The log must be the one whose
// handler the engine was given, or the list comes back empty.
QList<CrawlEvent> runEngine(StaticCrawlEngine &engine, CrawlFrontier &frontier, EventLog &log)
{
    engine.setSessionOptions(CrawlTestSupport::fastOptions(2000));
    // waitFor keeps an event loop going on this thread until the coroutine has finished, so after
    // this line the list is complete.
    QCoro::waitFor(engine.run(frontier));
    QMutexLocker lock(&log.mutex);
    return log.events;
}

} // namespace

// Scans with one worker from depth 0 to depth 2 and compares the whole event list, then scans
// again with robots rules turned off to show that they alone kept the private page out.
TEST(StaticCrawlEngine, ScanReportsEachPageInItsOrderAndFetchesOnlyWhatItMust)
{
    Site site;
    EventLog log;
    // No writer and `true` make this a scan; the download test below passes a writer and `false`.
    StaticCrawlEngine engine(site.config(2, true), nullptr, true, log.handler());
    CrawlFrontier frontier(50, 0);
    frontier.enqueue(site.server.url(u"/"_qs), 0);
    const QList<CrawlEvent> events = runEngine(engine, frontier, log);

    // A link is reported as discovered when its turn comes, directly before its own fetch, and not
    // together with the other links of its page. The order goes by depth: /docs/deeper.html is
    // found on /docs/ but comes after the remaining links of the start page. The page robots.txt
    // forbids gets a single "skipped" line, with neither "discovered" nor "started".
    EXPECT_EQ(site.describe(events),
        (QStringList {
            u"discovered / @0"_qs, u"started /"_qs, u"scanned /"_qs,
            u"discovered /docs/ @1"_qs, u"started /docs/"_qs, u"scanned /docs/"_qs,
            u"discovered /notes.txt @1"_qs, u"started /notes.txt"_qs, u"scanned /notes.txt"_qs,
            u"discovered /old.html @1"_qs, u"started /old.html"_qs, u"skipped /old.html"_qs,
            u"skipped /private/secret.html"_qs,
            u"discovered /docs/deeper.html @2"_qs,
        }));
    // The run moves the frontier to its own thread. If it stayed there after the run, calls queued
    // to it would have no running event loop to deliver them.
    EXPECT_EQ(frontier.thread(), QThread::currentThread()) << "the frontier comes back after the run";
    EXPECT_EQ(site.server.requestCount("/robots.txt"), 1);
    // At the depth limit a page is reported, never fetched; the scan fetches no assets.
    for (const char *path : { "/private/secret.html", "/docs/deeper.html", "/css/site.css", "/img/logo.png" })
        EXPECT_EQ(site.server.requestCount(path), 0) << path;

    // Without robots rules the private page is scanned and robots.txt never asked for.
    site.server.clearRequests();
    // A log and a frontier of their own, so that neither events nor visited addresses of the first
    // run reach the second.
    EventLog again;
    StaticCrawlEngine permissive(site.config(2, false), nullptr, true, again.handler());
    CrawlFrontier second(50, 0);
    second.enqueue(site.server.url(u"/"_qs), 0);
    const QStringList lines = site.describe(runEngine(permissive, second, again));
    EXPECT_TRUE(lines.contains(u"scanned /private/secret.html"_qs)) << lines.join(u"\n"_qs).toStdString();
    EXPECT_EQ(site.server.requestCount("/robots.txt"), 0);
}

// Downloads the site with one worker and follows the result through each stage: events, requests,
// page records, files on disk, and at last the links between the saved pages.
TEST(StaticCrawlEngine, DownloadSavesPagesWithTheirAssetsFetchedOnce)
{
    Site site;
    CrawlTestLibrary library;
    // Writer and engine get equal configurations, so both work with the same start address and
    // crawl folder.
    CrawlItemWriter writer(site.config(2, true), u"ENGINE-SESSION"_qs, library.context(), library.services());
    EventLog log;
    StaticCrawlEngine engine(site.config(2, true), &writer, false, log.handler());
    CrawlFrontier frontier(50, 0);
    frontier.enqueue(site.server.url(u"/"_qs), 0);
    const QList<CrawlEvent> events = runEngine(engine, frontier, log);

    // A page is saved while the worker goes on to the next: the saves end
    // in an order of their own.
    QStringList fetched;
    QStringList savedLines;
    // Takes the "saved" lines out of the list. The remaining lines come from the one worker and
    // keep a fixed order, so they can be compared as they are, while the saves are sorted first.
    for (const QString &line : site.describe(events))
        (line.startsWith(u"saved "_qs) ? savedLines : fetched) << line;
    savedLines.sort();
    // "links 4" on the start page stands for /docs/, /notes.txt, /old.html and
    // /private/secret.html; the external link is not counted. Unlike in a scan, the forbidden page
    // is "started" before it is skipped. The page at depth 2 is fetched here but has no "links"
    // line.
    EXPECT_EQ(fetched,
        (QStringList {
            u"started /"_qs, u"links 4"_qs,
            u"started /docs/"_qs, u"links 1"_qs,
            u"started /notes.txt"_qs, u"skipped /notes.txt"_qs,
            u"started /old.html"_qs, u"skipped /old.html"_qs,
            u"started /private/secret.html"_qs, u"skipped /private/secret.html"_qs,
            u"started /docs/deeper.html"_qs,
        }));
    // Three of six addresses are saved: /notes.txt is not HTML, /old.html leads to /docs/, and
    // robots.txt forbids the private page.
    EXPECT_EQ(savedLines, (QStringList { u"saved /"_qs, u"saved /docs/"_qs, u"saved /docs/deeper.html"_qs }));
    for (const char *path : { "/css/site.css", "/img/bg.png", "/img/logo.png", "/robots.txt" })
        EXPECT_EQ(site.server.requestCount(path), 1) << path;
    EXPECT_EQ(site.server.requestCount("/private/secret.html"), 0);
    EXPECT_EQ(site.server.requestCount("/deepest.html"), 0) << "links at the depth limit are not followed";
    // Assets are asked for with the page's address as it was fetched.
    for (const auto &request : site.server.requests()) {
        // The stylesheet is requested once for the whole run, and the start page is the first to
        // need it, so the Referer is the start page even though other pages use the file too.
        if (request.path == "/css/site.css") {
            EXPECT_EQ(request.header("Referer"), site.server.url(u"/"_qs).toString().toStdString());
        }
    }

    QList<CrawlPageRecord> saved;
    for (const CrawlEvent &event : events) {
        if (event.kind == CrawlEvent::Kind::pageSaved)
            saved << event.record;
    }
    // Fatal, because the lines below index the list up to 2.
    ASSERT_EQ(saved.size(), 3);
    const auto byURL = [](const CrawlPageRecord &a, const CrawlPageRecord &b) { return a.url < b.url; };
    // The events bring the records in the order the saves ended. Sorted by URL they are "/",
    // "/docs/" and "/docs/deeper.html", which is also the order of fetching, so the list can be
    // compared with the manifest as a whole.
    std::sort(saved.begin(), saved.end(), byURL);
    const QString origin = u"http://127.0.0.1:%1"_qs.arg(site.server.port());
    // Aliases are stored in normal form, which has https even for this plain-http server, while a
    // record's own `url` keeps the scheme it was fetched with.
    const QString normalOrigin = u"https://127.0.0.1:%1"_qs.arg(site.server.port());
    EXPECT_EQ(saved[0].url, origin + u"/"_qs);
    EXPECT_EQ(saved[1].url, origin + u"/docs/"_qs);
    // The address that redirected to a page already saved leads to it.
    saved[1].aliases = QStringList { normalOrigin + u"/old.html"_qs };
    // The records keep the order in which the pages were fetched.
    EXPECT_EQ(writer.manifest().pages, saved);

    // The stylesheet lies beside the page with the background it refers to.
    const QString crawlFolder = library.archiv(u"Inbox/Engine Site"_qs);
    // The name is asked of the extractor and not written out, so the test holds whatever naming
    // scheme it uses.
    const QString css = HTMLLinkExtractor::assetFileName(site.server.url(u"/css/site.css"_qs));
    const QString background = HTMLLinkExtractor::assetFileName(site.server.url(u"/img/bg.png"_qs));
    // This is the folder of /docs/, not of the start page: although the stylesheet was requested
    // once, this page has its own copy of it and of the background.
    const QString assets = crawlFolder + u'/' + saved[1].itemDirName + u"/assets/"_qs;
    // The address inside the stylesheet has become a bare file name, which works because both
    // files lie in the same folder.
    EXPECT_EQ(readTestFile(assets + css), QByteArray(".hero { background: url(\"") + background.toUtf8() + "\"); }\n");
    EXPECT_EQ(readTestFile(assets + background), "BG-PNG");

    // Finishing and relinking make the saved pages point at each other.
    writer.finish({});
    EXPECT_EQ(library.storedItemCount(), 3);
    // Returns the folders of the pages whose links were changed. /docs/deeper.html is not among
    // them. The crawl folder has a value here because pages have been saved.
    const QStringList relinked
        = CrawlTestSupport::await(CrawlLinkRewriter::rewriteLinks(writer.manifest(), *writer.crawlFolderURL()));
    EXPECT_EQ(relinked, (QStringList { saved[0].itemDirName, saved[1].itemDirName }));
    const QString home = QString::fromUtf8(readTestFile(crawlFolder + u'/' + saved[0].itemDirName + u"/snapshot.html"_qs));
    auto document = HtmlDocument::parse(home);
    ASSERT_TRUE(document);
    // The link to /docs/ now goes up one folder and into that page's own. The folder name is
    // percent-encoded, since it may hold characters such as spaces that a URL cannot carry.
    EXPECT_EQ(document->selectFirst(u"a"_qs)->attributeValue(u"href"_qs),
        u"../"_qs + QString::fromLatin1(QUrl::toPercentEncoding(saved[1].itemDirName)) + u"/snapshot.html"_qs);
    // Relinking must leave references to the page's own assets as they were.
    EXPECT_TRUE(home.contains(u"href=\"assets/"_qs + css + u'"'));
}

// Download mode with a null writer. The requests at the end show that the pages and their
// stylesheet are fetched first and that the failure comes at the point of saving.
TEST(StaticCrawlEngine, ADownloadWithoutWriterFailsEachPageAfterFetchingIt)
{
    Site site;
    EventLog log;
    StaticCrawlEngine engine(site.config(0, false, 4), nullptr, false, log.handler());
    CrawlFrontier frontier(50, 0);
    frontier.enqueue(site.server.url(u"/"_qs), 0);
    frontier.enqueue(site.server.url(u"/docs/"_qs), 0);
    const QStringList lines = site.describe(runEngine(engine, frontier, log));
    // Four workers share two pages, so the lines are sorted before they are compared.
    QStringList sorted = lines;
    sorted.sort();
    EXPECT_EQ(sorted,
        (QStringList { u"failed / @0"_qs, u"failed /docs/ @0"_qs, u"started /"_qs, u"started /docs/"_qs }));
    QMutexLocker lock(&log.mutex);
    // as_const keeps the loop from detaching the list, that is, from making a needless copy of
    // shared data.
    for (const CrawlEvent &event : std::as_const(log.events)) {
        if (event.kind == CrawlEvent::Kind::pageFailed) {
            EXPECT_EQ(event.message, u"No library folder is available.");
        }
    }
    EXPECT_EQ(site.server.requestCount("/docs/"), 1);
    EXPECT_EQ(site.server.requestCount("/css/site.css"), 1);
}

// Pauses the frontier before the run starts, so that all workers stop before their first request.
// The first half resumes such a run, the second cancels one.
TEST(StaticCrawlEngine, APausedFrontierSendsNothingUntilItIsResumed)
{
    Site site;
    EventLog log;
    StaticCrawlEngine engine(site.config(1, false, 3), nullptr, true, log.handler());
    // Set here and not through runEngine, which would wait for the end of a run that cannot end
    // while paused.
    engine.setSessionOptions(CrawlTestSupport::fastOptions(2000));
    CrawlFrontier frontier(50, 0);
    frontier.enqueue(site.server.url(u"/"_qs), 0);
    frontier.pause();

    // A QCoro task starts when it is called and not when it is awaited, so the run goes on while
    // this test looks at it.
    QCoro::Task<> running = engine.run(frontier);
    const auto waiting = [&] {
        size_t count = 0;
        // The count is read on the frontier's own thread, so it does not race with the workers. A
        // blocking queued call deadlocks if the receiver lives on the calling thread, so this
        // works only while the run has the frontier.
        QMetaObject::invokeMethod(
            &frontier, [&] { count = frontier.pauseWaiterCount(); }, Qt::BlockingQueuedConnection);
        return count;
    };
    // Three is the worker count of the configuration. Only when each worker is waiting does an
    // empty request list prove anything.
    ASSERT_TRUE(waitUntil([&] { return waiting() == 3; }));
    EXPECT_TRUE(site.server.requests().empty());
    {
        // The braces release the lock before resume(). The handler needs the same mutex, and
        // waiting for the run while holding it would block both sides.
        QMutexLocker lock(&log.mutex);
        EXPECT_TRUE(log.events.isEmpty());
    }

    frontier.resume();
    QCoro::waitFor(std::move(running));
    QStringList lines;
    {
        QMutexLocker lock(&log.mutex);
        lines = site.describe(log.events);
    }
    // With three workers the order is open, so single lines are looked for instead of the whole
    // list.
    EXPECT_TRUE(lines.contains(u"scanned /"_qs)) << lines.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(lines.contains(u"discovered /docs/ @1"_qs));

    // Stopped while paused: the waiting workers end without a request.
    site.server.clearRequests();
    EventLog stopped;
    StaticCrawlEngine second(site.config(1, false, 3), nullptr, true, stopped.handler());
    second.setSessionOptions(CrawlTestSupport::fastOptions(2000));
    CrawlFrontier paused(50, 0);
    paused.enqueue(site.server.url(u"/"_qs), 0);
    paused.pause();
    QCoro::Task<> stopping = second.run(paused);
    const auto waitingOnPaused = [&] {
        size_t count = 0;
        QMetaObject::invokeMethod(
            &paused, [&] { count = paused.pauseWaiterCount(); }, Qt::BlockingQueuedConnection);
        return count;
    };
    ASSERT_TRUE(waitUntil([&] { return waitingOnPaused() == 3; }));
    paused.cancel();
    // Returns only if cancel() wakes the waiting workers; otherwise the test would hang here.
    QCoro::waitFor(std::move(stopping));
    EXPECT_TRUE(site.server.requests().empty());
    QMutexLocker lock(&stopped.mutex);
    EXPECT_TRUE(stopped.events.isEmpty());
}

TEST(StaticCrawlEngine, ScopeAndWorkerCount)
{
    // One link with the two settings that widen the scope and the expected answer. The start
    // address is the same for all cases.
    struct Case {
        const char *link;
        bool subdomains;
        bool external;
        bool inScope;
    };
    const QList<Case> cases {
        { "https://docs.example.co.uk/a", false, false, true },
        { "http://www.docs.example.co.uk/a", false, false, true }, // "www." alone makes no other site
        { "https://api.example.co.uk/", false, false, false },
        { "https://api.example.co.uk/", true, false, true },
        { "https://example.co.uk/", true, false, true },
        { "https://badexample.co.uk/", true, false, false }, // ends with the site, not at a label boundary
        { "https://other.test/", true, false, false },
        { "https://other.test/", false, true, true },
        { "mailto:someone@example.co.uk", true, false, false },
        // Another port of the start host is another program.
        { "https://docs.example.co.uk:443/a", false, false, true },
        { "https://docs.example.co.uk:8443/admin", false, false, false },
        { "http://docs.example.co.uk:8080/", false, false, false },
        { "https://api.example.co.uk:9200/", true, false, false },
        { "ftp://docs.example.co.uk/a", false, false, false },
    };
    for (const Case &c : cases) {
        CrawlConfiguration config;
        // The capitals check that host names are compared without regard to case. The site is
        // example.co.uk, since co.uk is a public suffix; that is why api.example.co.uk is in scope
        // with subdomains on, though it is not below docs.example.co.uk.
        config.startURL = QUrl(u"https://Docs.Example.co.uk/start"_qs);
        config.includeSubdomains = c.subdomains;
        config.allowExternalDomains = c.external;
        const StaticCrawlEngine engine(config, nullptr, true, {});
        EXPECT_EQ(engine.isInScope(QUrl(QString::fromLatin1(c.link))), c.inScope) << c.link;
    }
    // The number asked for is held between 1 and 8: -2 and 0 give 1, 20 gives 8.
    for (auto [asked, workers] : { std::pair { -2, 1 }, { 0, 1 }, { 1, 1 }, { 8, 8 }, { 20, 8 } })
        EXPECT_EQ(StaticCrawlEngine::workerCount(asked), workers) << asked;

    // The run's session speaks as the capture does for the start address.
    CrawlConfiguration config;
    config.startURL = QUrl(u"https://docs.example.org/"_qs);
    config.maxParallelDownloads = 3;
    const auto options = StaticCrawlEngine(config, nullptr, true, {}).makeSessionOptions();
    EXPECT_EQ(options.userAgent, CaptureOptions().effectiveUserAgent(config.startURL));
    // One connection for each worker, so that no worker has to wait for another's connection.
    EXPECT_EQ(options.maxConnectionsPerHost, 3);
    EXPECT_EQ(options.requestTimeoutMs, 30000);
    EXPECT_EQ(options.resourceTimeoutMs, 30000);
}

TEST(StaticCrawlEngine, APageBodyAboveTheLimitIsRefusedWithoutRetry)
{
    FixtureServer server;
    server.respond("/big.html", CrawlTestSupport::response(std::string(5000, 'x')));
    server.respond("/fits.html", CrawlTestSupport::response(std::string(1000, 'x')));
    CrawlSession session(CrawlTestSupport::fastOptions(2000));
    // The second argument is the largest body accepted, in bytes: 5000 is refused, while exactly
    // 1000 still passes below.
    auto big = CrawlTestSupport::await(session.fetch(server.url(u"/big.html"_qs), 1000));
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error().code, CrawlError::Code::bodyTooLarge);
    // A second request would bring the same body, so this error must not be retried as a passing
    // network fault might be.
    EXPECT_EQ(server.requestCount("/big.html"), 1);
    auto fits = CrawlTestSupport::await(session.fetch(server.url(u"/fits.html"_qs), 1000));
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->body.size(), 1000);
}

TEST(StaticCrawlEngine, PagesLargerThanTheRoomForTreesAreReadAloneAndEveryPageIsSaved)
{
    // Two pages each larger than the room for parsed trees, among small
    // pages that link to them: each large one waits until it can be read
    // alone, none waits for ever, and the saves that go on beside the
    // fetching all end before the run does.
    FixtureServer server;
    // Each page links to all eight, itself included, so the same addresses are found again and
    // again and the run must fetch each of them once.
    const auto page = [](int self, qsizetype filler) {
        std::string html = "<html><head><title>P" + std::to_string(self) + "</title></head><body>";
        for (int i = 0; i < 8; ++i)
            html += "<a href=\"/p" + std::to_string(i) + ".html\">p</a>";
        html += "<p>" + std::string(size_t(filler), 'w') + "</p></body></html>";
        return CrawlTestSupport::response(html);
    };
    for (int i = 0; i < 8; ++i) {
        // The filler alone is already 1000 bytes above the limit, so neither of these pages can
        // fit beside another tree, nor within the limit by itself.
        const bool large = i == 3 || i == 6;
        server.respond("/p" + std::to_string(i) + ".html",
            page(i, large ? StaticCrawlEngine::maxTreeBytes + 1000 : 2000));
    }
    CrawlConfiguration config;
    config.startURL = server.url(u"/p0.html"_qs);
    config.depth = 5;
    config.maxPages = 50;
    // Several workers are needed for large and small pages to compete for the room. If a large
    // page waited for ever, runEngine would not return.
    config.maxParallelDownloads = 4;
    config.includeSubdomains = false;
    config.crawlFolderName = u"Large Pages"_qs;
    CrawlTestLibrary library;
    CrawlItemWriter writer(config, u"LARGE-SESSION"_qs, library.context(), library.services());
    EventLog log;
    StaticCrawlEngine engine(config, &writer, false, log.handler());
    CrawlFrontier frontier(50, 0);
    frontier.enqueue(config.startURL, 0);
    const QList<CrawlEvent> events = runEngine(engine, frontier, log);

    QStringList saved;
    for (const CrawlEvent &event : events) {
        EXPECT_NE(event.kind, CrawlEvent::Kind::pageFailed) << event.message.toStdString();
        if (event.kind == CrawlEvent::Kind::pageSaved)
            saved << event.url.path();
    }
    saved.sort();
    EXPECT_EQ(saved,
        (QStringList { u"/p0.html"_qs, u"/p1.html"_qs, u"/p2.html"_qs, u"/p3.html"_qs, u"/p4.html"_qs,
            u"/p5.html"_qs, u"/p6.html"_qs, u"/p7.html"_qs }));
    EXPECT_EQ(writer.manifest().pages.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(server.requestCount("/p" + std::to_string(i) + ".html"), 1) << i;
}
