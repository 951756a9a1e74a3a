// SPDX-License-Identifier: AGPL-3.0-or-later
// Crawls whose pages go through the real capture pipeline, with a scripted
// engine in place of the browser: the browser page run, the http fallback,
// the reload of script-dependent pages, the page adder and the hand-over of
// a crawl to sync, on a temporary library and a site on 127.0.0.1.
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/crawler/CrawlCapture.h"
#include "Pellorin/crawler/CrawlFrontier.h"
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlPageAdder.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"

#include "CrawlLibrarySupport.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"
#include "TestMounts.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QTimer>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

namespace {

using Case = CrawlPhase::Case;
using CrawlTestSupport::response;
using Captured = Expected<CaptureResult, CaptureEngineError>;

// Text goes in unescaped, the extra markup comes before the links, and each link shows its own
// address. The literal closing body tag matters: the scripted engine puts its marker in front of
// it, and without that tag a browser copy could not be told from a static one.
std::string pageHTML(const std::string &title, const std::vector<std::string> &links, const std::string &extra = {})
{
    std::string html = "<!DOCTYPE html><html><head><title>" + title + "</title></head><body>" + extra;
    for (const auto &link : links)
        html += "<a href=\"" + link + "\">" + link + "</a> ";
    return html + "</body></html>";
}

// Answers each address with the page the site serves there, marked as the
// browser's; can hold a capture until the test lets it go.
class ScriptedEngine : public CaptureEngine {
public:
    // One entry for each capture asked for, with the address and options exactly as the engine
    // received them.
    struct Call {
        QUrl url;
        CaptureOptions options;
    };
    // Asked first for each capture. A value, result or error, is returned as it is; an empty
    // optional falls through to the pages below. Tests also use the call to change things in the
    // middle of a run.
    std::function<std::optional<Captured>(const QUrl &)> answer;
    // Looked up by path alone, so scheme, port, query and fragment make no difference: an https
    // address finds the same page as its http twin.
    std::map<std::string, std::string> pages; // path -> html
    QList<Call> calls;
    // Counts captures that have begun and not yet passed the hold. A test reads 1 here to know
    // that a capture is really waiting.
    int inside = 0;
    int maxInside = 0;
    // Works once: the next capture clears it and waits, and the ones after that run straight
    // through until it is set again.
    bool holdNext = false;
    std::shared_ptr<QPromise<void>> gate;
    std::function<void()> held; // told when a capture begins to wait

    QCoro::Task<Captured> capture(QUrl url, CaptureOptions options, StatusCallback) override
    {
        // Noted before any wait or answer, so held and failed captures are in the list as well.
        calls.append({ url, options });
        maxInside = qMax(maxInside, ++inside);
        if (holdNext) {
            holdNext = false;
            gate = std::make_shared<QPromise<void>>();
            gate->start();
            // The future is taken before the test is told, so a release made from inside that
            // callback is still seen: awaiting a finished future simply goes on.
            QFuture<void> released = gate->future();
            if (held)
                held();
            co_await released;
        }
        --inside;
        if (answer) {
            if (auto given = answer(url))
                co_return *given;
        }
        const auto found = pages.find(url.path().toStdString());
        // A path nobody registered fails with an ordinary error, without the secure-connection
        // mark that one test sets on its own errors.
        if (found == pages.end())
            co_return unexpected(CaptureEngineError { CaptureEngineError::failed, QStringLiteral("Page load failed") });
        CaptureResult result(url);
        FullHTMLCapture page;
        // The added paragraph is the only difference from what the site serves, so its presence in
        // a saved snapshot proves that the page came through this engine and not from a static
        // download.
        page.html = QString::fromStdString(found->second).replace(u"</body>"_qs, u"<p>browser copy</p></body>"_qs);
        page.baseURL = url;
        result.fullHTML = page;
        co_return result;
    }
    // Does nothing on purpose of the tests' timing: a held capture ends when it is released and
    // not when a run is stopped.
    void cancelCapture() override { }
    // Lets the held capture go on. Calling it before anything was ever held has no effect.
    void release()
    {
        if (gate)
            gate->finish();
    }
};

// Runs an event loop until the condition holds or the deadline passes, and reports the condition's
// final value. The condition is looked at again only when the controller signals a change of phase
// or stats, so one that depends on other state may be noticed only at the deadline.
bool waitFor(CrawlSessionController &controller, const std::function<bool()> &done, int deadlineMs = 30000)
{
    // Needed for a condition that already holds: no further signal might come, and the loop would
    // then run for the full deadline.
    if (done())
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    // The loop is the context object, so both connections end with it and no later signal can
    // reach the local variables the check refers to.
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &loop, check);
    QObject::connect(&controller, &CrawlSessionController::statsChanged, &loop, check);
    deadline.start(deadlineMs);
    loop.exec();
    return done();
}

// Turns a task into a plain value by running the event loop until it ends. The optional is there
// so that the result type needs no default constructor. The closure lives until the whole
// statement ends, which is after the wait, so the coroutine never outlives what it captures.
template <typename T>
T await(QCoro::Task<T> task)
{
    std::optional<T> out;
    QCoro::waitFor([&]() -> QCoro::Task<> { out = co_await std::move(task); }());
    return std::move(*out);
}

// A file that cannot be opened reads as an empty string. A check that some text is absent would
// pass on such a string, so it needs a check for emptiness beside it.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A temporary library, a small site and a controller wired to the scripted engine. Declaration
// order counts: the pipeline takes the address of the engine and of the library's layout, and the
// controller takes the pipeline, so each must come after what it points to and is destroyed before
// it. Most tests first open a session, then download, then read the manifest and snapshots back
// from disk.
struct BrowserCrawl {
    FixtureServer server;
    CrawlTestLibrary library;
    ScriptedEngine engine;
    CapturePipeline pipeline { &engine, &library.layout };
    CrawlSessionController controller { CrawlServices { &pipeline, library.services() } };
    QObject appState;

    BrowserCrawl()
    {
        // The index manager is one object for the whole process, so each new crawl points it at
        // its own temporary library.
        Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
        pipeline.setFinishedRowSeconds(0.05);
        // An https address on the plain-http fixture server never answers the
        // pipeline's redirect lookup; the capture goes on without it.
        pipeline.setRedirectTimeoutMs(300);
        controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
        // Zero counts as unset, and the captures then get the default wait of 8 seconds that a
        // later test expects. The settings object is shared by the process, so the value is put in
        // place for each crawl.
        Settings::shared().setValue(u"dynamicContentWaitTime"_qs, 0);
        // Home links to a and b and to a foreign host, a links to c and back home, b links home,
        // and c links nowhere. From home, c is therefore two levels deep, which is what the depth
        // checks rely on.
        serve("/", pageHTML("Home", { "/a.html", "/b.html", "https://elsewhere.example/" }));
        serve("/a.html", pageHTML("A", { "/c.html", "/" }));
        serve("/b.html", pageHTML("B", { "/" }));
        serve("/c.html", pageHTML("C", {}));
    }
    // Registers the page twice, once for static downloads and once for the scripted browser, so
    // both see the same content. A later call for the same path replaces the engine's page.
    void serve(const std::string &path, const std::string &html)
    {
        server.respond(path, response(html));
        engine.pages[path] = html;
    }
    QString address(const QString &path) const { return server.url(path).toString(QUrl::FullyEncoded); }
    // No delay between requests, and room for ten pages, more than the fixture site has. Tests
    // that need something else change the returned copy.
    CrawlConfiguration config(CrawlEngineMode mode, qint64 depth, const QString &start = u"/"_qs) const
    {
        CrawlConfiguration config;
        config.startURL = server.url(start);
        config.depth = depth;
        config.maxPages = 10;
        config.politenessDelayMs = 0;
        config.engineMode = mode;
        config.crawlFolderName = u"Site"_qs;
        config.tags = QStringList { u"crawl"_qs };
        return config;
    }
    // A session with a store context and an identifier, as a scan leaves it.
    void openSession(CrawlEngineMode mode, qint64 depth = 0)
    {
        // Only the start page is scanned at the default depth of zero. The session identifier set
        // here is what the download helper below needs.
        controller.startScan(config(mode, depth), library.context(), &appState);
        ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    }
    // A download of `paths` with a frontier and writer of the test's own.
    std::shared_ptr<CrawlItemWriter> download(const CrawlConfiguration &config, const QStringList &paths)
    {
        // The identifier is read without a check, so a session must have been opened first.
        auto writer = std::make_shared<CrawlItemWriter>(config, *controller.sessionID(), library.context(),
            library.services());
        auto frontier = std::make_shared<CrawlFrontier>(config.maxPages, 0);
        // A full address is queued as it stands, which lets a test name an https page; anything
        // else is a path on the fixture server. All of them start at depth zero.
        for (const QString &path : paths)
            frontier->enqueue(path.startsWith(u"http"_qs) ? QUrl(path) : server.url(path), 0);
        // Starts the download directly, without the review step, and returns only when the run has
        // ended, so callers can look at results at once.
        QCoro::waitFor(controller.runDownload(config, frontier, writer));
        return writer;
    }
    // Has to agree with the folder name given in config(), since the manifest and the snapshots
    // are read from here.
    QString crawlFolder() const { return library.archiv(u"Inbox/Site"_qs); }
    CrawlManifest manifest() const
    {
        // A manifest that cannot be read marks the test as failed and yields an empty one, so
        // callers check the number of pages before they index into the list.
        auto read = CrawlManifest::read(crawlFolder());
        EXPECT_TRUE(read);
        return read ? *read : CrawlManifest();
    }
    // Null both when the query fails and when no item has the identifier.
    std::shared_ptr<Item> item(const QString &uuid)
    {
        auto found = library.context().fetch(FetchDescriptor<Item> { Item::Key::uuid == uuid });
        return found && !found->empty() ? found->front() : nullptr;
    }
    QString snapshot(const CrawlPageRecord &page) const
    {
        return readFile(crawlFolder() + u'/' + page.itemDirName + u"/snapshot.html"_qs);
    }
    QStringList capturedPaths() const
    {
        QStringList paths;
        for (const auto &call : engine.calls)
            paths << call.url.path();
        return paths;
    }
};

} // namespace

TEST(CrawlCapture, WaitTimeIsBoundedAndUnsetMeansEight)
{
    // Zero means unset and gives 8. Any other value is held between 3 and 120, both included: 1
    // and -5 become 3, 500 becomes 120, while 4 and 119 pass unchanged.
    const QList<std::pair<qint64, qint64>> table { { 0, 8 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { -5, 3 }, { 4, 4 },
        { 119, 119 }, { 120, 120 }, { 500, 120 } };
    for (const auto &[setting, seconds] : table)
        EXPECT_EQ(CrawlCapture::waitTime(setting), seconds) << setting;
}

TEST(CrawlCapture, HttpFallbackDropsOnlyTheDefaultSecurePort)
{
    // Port 443 goes because plain http is not expected there, while a port chosen by the site,
    // such as 8443, is kept. The scheme is compared without regard to case. An address that is not
    // https has no fallback, shown here as an empty string.
    const QList<std::pair<QString, QString>> table {
        { u"https://site.test/a?q=1"_qs, u"http://site.test/a?q=1"_qs },
        { u"https://site.test:443/a"_qs, u"http://site.test/a"_qs },
        { u"HTTPS://site.test:8443/a"_qs, u"http://site.test:8443/a"_qs },
        { u"http://site.test/a"_qs, QString() },
        { u"ftp://site.test/a"_qs, QString() },
    };
    for (const auto &[from, to] : table) {
        const auto fallback = CrawlCapture::httpFallbackURL(QUrl(from));
        EXPECT_EQ(fallback ? fallback->toString() : QString(), to) << from.toStdString();
    }
}

TEST(CrawlCapture, BrowserPageLinksKeepTheCrawlsScope)
{
    // The crawl starts on docs.site.co.uk. The links cover a relative address, the www form of the
    // same host, a sibling host, the parent domain, a foreign host that merely begins with the
    // crawl's host name, a mail address, and an unrelated host.
    const QString html = uR"(<a href="/local">l</a><a href="https://www.docs.site.co.uk/w">w</a>
        <a href="https://docs.site.co.uk/same">s</a><a href="https://blog.site.co.uk/sub">b</a>
        <a href="https://site.co.uk/top">t</a><a href="https://docs.site.co.uk.evil.test/x">e</a>
        <a href="mailto:a@b.c">m</a><a href="https://other.test/o">o</a>)"_qs;
    const QUrl base(u"https://docs.site.co.uk/page"_qs);
    struct Row {
        bool subdomains;
        bool external;
        QStringList paths;
    };
    // The www form counts as the same host even with both switches off. Subdomains add the sibling
    // and the parent domain but not the look-alike host, so a match on the start of a name would
    // not do. External alone admits all web links, and the mail address is in none of the rows.
    // Order follows the document.
    const QList<Row> rows {
        { false, false, { u"/local"_qs, u"/w"_qs, u"/same"_qs } },
        { true, false, { u"/local"_qs, u"/w"_qs, u"/same"_qs, u"/sub"_qs, u"/top"_qs } },
        { false, true, { u"/local"_qs, u"/w"_qs, u"/same"_qs, u"/sub"_qs, u"/top"_qs, u"/x"_qs, u"/o"_qs } },
    };
    for (const Row &row : rows) {
        CrawlConfiguration config;
        config.startURL = base;
        config.includeSubdomains = row.subdomains;
        config.allowExternalDomains = row.external;
        QStringList paths;
        for (const QUrl &link : CrawlCapture::browserPageLinksNow(html, base, config))
            paths << link.path();
        EXPECT_EQ(paths, row.paths) << row.subdomains << row.external;
    }
}

TEST(CrawlBrowserRun, CapturesOnePageAtATimeFollowsLinksOneLevelAndRelinks)
{
    BrowserCrawl crawl;
    crawl.openSession(CrawlEngineMode::singleFile);
    // The start address "/index.html#top" and the page "/" are one page.
    CrawlConfiguration config = crawl.config(CrawlEngineMode::singleFile, 1, u"/index.html#top"_qs);
    auto writer = crawl.download(config, { u"/"_qs });
    auto &controller = crawl.controller;

    EXPECT_EQ(controller.phase().phase, Case::finished);
    // Home at depth 0, its two in-scope links at depth 1; a's link to c lies too deep.
    EXPECT_EQ(crawl.capturedPaths(), (QStringList { u"/"_qs, u"/a.html"_qs, u"/b.html"_qs }));
    EXPECT_EQ(crawl.engine.maxInside, 1);
    for (const auto &call : crawl.engine.calls) {
        EXPECT_TRUE(call.options.singleFileCapture);
        EXPECT_TRUE(call.options.handleCookieConsent);
        // The setting is zero in this fixture, so this is the default wait and not the lower bound
        // of 3.
        EXPECT_EQ(call.options.dynamicContentWaitTime, 8);
        EXPECT_EQ(call.options.timeout, 20);
    }
    EXPECT_EQ(controller.stats().downloaded, 3);
    EXPECT_EQ(controller.stats().discovered, 1 + 2); // the scan's start page, then the two links queued

    const CrawlManifest manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 3);
    EXPECT_TRUE(manifest.finishedAt);
    QList<qint64> depths;
    for (const CrawlPageRecord &page : manifest.pages) {
        depths << page.depth;
        EXPECT_EQ(page.engine, u"browser"_qs);
        EXPECT_FALSE(page.browserHint);
        auto item = crawl.item(page.itemUUID);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->crawlSessionID(), controller.sessionID());
        EXPECT_EQ(item->physicalFolderPath(), u"Inbox/Site"_qs);
        EXPECT_EQ(item->tags(), QStringList { u"crawl"_qs });
        // True for the home page alone: its record ends in a colon, the port and a slash, while
        // the others end in a file name. The start address was given as /index.html#top, so the
        // landing page has to be recognised by its normal form.
        EXPECT_EQ(item->isCrawlLandingPage(), page.url.endsWith(u":"_qs + QString::number(crawl.server.port()) + u'/'));
    }
    EXPECT_EQ(depths, (QList<qint64> { 0, 1, 1 }));
    // The link can only be local once the second page has its folder, so the first page's snapshot
    // must be rewritten after it was saved.
    EXPECT_TRUE(crawl.snapshot(manifest.pages[0]).contains(CrawlLinkRewriter::localLink(manifest.pages[1].itemDirName)));
    EXPECT_FALSE(crawl.library.recorder.isCrawlPostponed(*controller.sessionID()));
}

TEST(CrawlBrowserRun, AFailedSecureConnectionIsTriedOnceOverHttpButNeverWithSavedCookies)
{
    BrowserCrawl crawl;
    crawl.openSession(CrawlEngineMode::singleFile);
    // Each https address fails with the mark that allows a second try. Over plain http, b fails
    // again with a different error, and a falls through to the registered page.
    const auto secureFails = [](const QUrl &url) -> std::optional<Captured> {
        if (url.scheme() == u"https") {
            CaptureEngineError error { CaptureEngineError::failed, QStringLiteral("TLS handshake failed") };
            error.secureConnectionFailed = true;
            return Captured(unexpected(error));
        }
        if (url.path() == u"/b.html")
            return Captured(unexpected(CaptureEngineError { CaptureEngineError::failed, QStringLiteral("Second error") }));
        return std::nullopt;
    };
    crawl.engine.answer = secureFails;
    QUrl secureA = crawl.server.url(u"/a.html"_qs);
    secureA.setScheme(u"https"_qs);
    QUrl secureB = crawl.server.url(u"/b.html"_qs);
    secureB.setScheme(u"https"_qs);
    crawl.download(crawl.config(CrawlEngineMode::singleFile, 0), { secureA.toString(), secureB.toString() });

    const auto &calls = crawl.engine.calls;
    // Two for each page: https a, http a, https b, http b.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[1].url, crawl.server.url(u"/a.html"_qs)); // same port, plain http
    const CrawlManifest manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 1);
    // The record keeps the address that was asked for, while the item below carries the plain http
    // address that really answered.
    EXPECT_EQ(manifest.pages[0].url, crawlURLKey(secureA));
    EXPECT_EQ(crawl.item(manifest.pages[0].itemUUID)->url(), crawl.address(u"/a.html"_qs));
    const CrawlStats &stats = crawl.controller.stats();
    // Both tries for b count as one failed page. The message is that of the last try, but the
    // address listed is the https one that was queued.
    EXPECT_EQ(stats.failed, 1);
    ASSERT_EQ(stats.failedPages.size(), 1);
    EXPECT_EQ(stats.failedPages[0].message, u"Second error"_qs);
    EXPECT_EQ(stats.failedPages[0].url, secureB);

    // With saved cookies in use nothing is sent over plain http.
    crawl.engine.calls.clear();
    CrawlConfiguration cookies = crawl.config(CrawlEngineMode::singleFile, 0);
    cookies.browserUseSavedCookies = true;
    crawl.download(cookies, { secureA.toString() });
    // One call and no second: the first error is final here, so its own message is what the stats
    // report.
    ASSERT_EQ(crawl.engine.calls.size(), 1);
    EXPECT_EQ(crawl.engine.calls[0].url.scheme(), u"https"_qs);
    EXPECT_EQ(crawl.controller.stats().failedPages.last().message, u"TLS handshake failed"_qs);
}

TEST(CrawlBrowserRun, AReloadReplacesHintedPagesInPlaceAndAStopEndsItCancelled)
{
    BrowserCrawl crawl;
    // Pages that seem to need their scripts: the static engine hints them.
    const std::string scripted = "<script>1</script><div data-toggle=\"collapse\">more</div>";
    crawl.serve("/a.html", pageHTML("A", { "/b.html" }, scripted));
    crawl.serve("/b.html", pageHTML("B", { "/a.html" }, scripted));
    crawl.openSession(CrawlEngineMode::staticDownload, 1);
    auto &controller = crawl.controller;
    controller.setSelectedURLs({ crawl.address(u"/a.html"_qs), crawl.address(u"/b.html"_qs) });
    controller.startDownload();
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    ASSERT_EQ(controller.stats().jsHintPages.size(), 2);
    // The reload must leave this number as it is, since it replaces the contents of existing items
    // and makes no new ones.
    const int itemsBefore = crawl.library.storedItemCount();

    // Stop while the first page is in the browser: it finishes, the second is not begun.
    crawl.engine.holdNext = true;
    // Ends when the engine reports that a capture has begun to wait, so the stop below is sure to
    // arrive while a page is in the browser and not before or after it.
    QEventLoop holding;
    crawl.engine.held = [&] { holding.quit(); };
    controller.reloadWithBrowser();
    EXPECT_EQ(controller.phase().phase, Case::recapturing);
    EXPECT_EQ(controller.stats().recaptureTotal, 2);
    QTimer::singleShot(30000, &holding, &QEventLoop::quit); // a deadline only
    holding.exec();
    // Tells the two ways out of the loop apart: after a mere timeout no capture would be waiting.
    ASSERT_EQ(crawl.engine.inside, 1);
    // A stop is only a request while a page is being captured. The phase stays as it is and the
    // request flag is raised; the phase turns to cancelled, and the flag drops, once the held page
    // has finished.
    controller.stop();
    EXPECT_EQ(controller.phase().phase, Case::recapturing);
    EXPECT_TRUE(controller.cancelRequested());
    crawl.engine.release();
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    EXPECT_EQ(controller.phase().phase, Case::cancelled);
    EXPECT_FALSE(controller.cancelRequested());
    // One page done and one hint left add up to the two pages of this run, so the page that was
    // finished is not offered again and the one not begun is not lost.
    EXPECT_EQ(controller.stats().recaptureDone, 1);
    EXPECT_EQ(controller.stats().jsHintPages.size(), 1);
    EXPECT_EQ(crawl.engine.calls.size(), 1);

    // The rest is reloaded; the items are the same ones, with the browser's copy.
    controller.reloadWithBrowser();
    // This run takes only the page still hinted, yet both manifest records must name the browser
    // afterwards, because the first page was finished in the cancelled run.
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    EXPECT_EQ(controller.phase().phase, Case::finished);
    EXPECT_EQ(controller.stats().recaptureDone, controller.stats().recaptureTotal);
    EXPECT_TRUE(controller.stats().jsHintPages.isEmpty());
    EXPECT_EQ(crawl.library.storedItemCount(), itemsBefore);
    const CrawlManifest manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 2);
    for (const CrawlPageRecord &page : manifest.pages) {
        EXPECT_EQ(page.engine, u"browser"_qs);
        EXPECT_FALSE(page.browserHint);
        const QString html = crawl.snapshot(page);
        EXPECT_TRUE(html.contains(u"browser copy"_qs)) << html.toStdString();
    }
    // The reloaded pages are linked to each other again.
    EXPECT_TRUE(crawl.snapshot(manifest.pages[0]).contains(CrawlLinkRewriter::localLink(manifest.pages[1].itemDirName)));
    // Reloading needs hinted pages.
    controller.reloadWithBrowser();
    EXPECT_EQ(controller.phase().phase, Case::finished);
}

TEST(CrawlBrowserRun, PagesTheLibraryRefusesMidwayFailWithTheReasonNamedAndThePagesSavedStay)
{
    BrowserCrawl crawl;
    crawl.openSession(CrawlEngineMode::singleFile);
    // The drive turns read-only while the browser holds the second page, as after a disk error.
    std::optional<ReadOnlyFolder> readOnly;
    bool mounted = true;
    // The change happens inside the call for the second page, and the empty answer then lets the
    // capture succeed as usual. What fails is the saving, which is the case wanted here. The guard
    // keeps the third page from mounting the folder again.
    crawl.engine.answer = [&](const QUrl &url) -> std::optional<Captured> {
        if (url.path() == u"/a.html"_qs && !readOnly) {
            readOnly.emplace(crawl.library.root);
            mounted = readOnly->mounted();
        }
        return std::nullopt;
    };
    CrawlConfiguration config = crawl.config(CrawlEngineMode::singleFile, 1);
    auto writer = crawl.download(config, { u"/"_qs });
    // Can be known only after the run, because the attempt to make the library read-only takes
    // place in the middle of it.
    if (!mounted)
        GTEST_SKIP() << "this run cannot make the library read-only";
    auto &controller = crawl.controller;

    // The run goes on to b after a could not be saved: a refusal by the library is counted against
    // the page and does not end the crawl.
    EXPECT_EQ(crawl.capturedPaths(), (QStringList { u"/"_qs, u"/a.html"_qs, u"/b.html"_qs }));
    const CrawlStats &stats = controller.stats();
    EXPECT_EQ(stats.downloaded, 1);
    EXPECT_EQ(stats.failed, 2);
    EXPECT_EQ(stats.failedPages.size(), 2);
    // The stats carry the system's own wording of the reason.
    EXPECT_EQ(stats.libraryRefusal, u"Read-only file system"_qs) << stats.libraryRefusal.toStdString();
    // The home page, saved before, keeps its item, its folder and its snapshot.
    readOnly.reset();
    EXPECT_EQ(crawl.library.storedItemCount(), 1);
    QStringList snapshots;
    // Searches the crawl folder at any depth, so a snapshot left behind by one of the two refused
    // pages would be found as well, whatever its folder is called.
    QDirIterator pages(crawl.crawlFolder(), { u"snapshot.html"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext())
        snapshots << pages.next();
    ASSERT_EQ(snapshots.size(), 1);
    EXPECT_TRUE(readFile(snapshots[0]).contains(u"browser copy"_qs));
}

TEST(CrawlBrowserRun, AReloadTheLibraryRefusesCountsItsPagesFailedAndKeepsTheirEarlierCopies)
{
    BrowserCrawl crawl;
    const std::string scripted = "<script>1</script><div data-toggle=\"collapse\">more</div>";
    crawl.serve("/a.html", pageHTML("A", { "/b.html" }, scripted));
    crawl.serve("/b.html", pageHTML("B", { "/a.html" }, scripted));
    crawl.openSession(CrawlEngineMode::staticDownload, 1);
    auto &controller = crawl.controller;
    controller.setSelectedURLs({ crawl.address(u"/a.html"_qs), crawl.address(u"/b.html"_qs) });
    controller.startDownload();
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    ASSERT_EQ(controller.stats().jsHintPages.size(), 2);
    // Makes sure that the two failures counted further down come from the reload and not from the
    // static download.
    ASSERT_EQ(controller.stats().failed, 0);

    std::optional<ReadOnlyFolder> readOnly;
    bool mounted = true;
    // The library is writable until the first reload capture, so the static copies are already on
    // disk when it turns read-only. Both pages are captured after that and both meet the refusal
    // when they are saved.
    crawl.engine.answer = [&](const QUrl &) -> std::optional<Captured> {
        if (!readOnly) {
            readOnly.emplace(crawl.library.root);
            mounted = readOnly->mounted();
        }
        return std::nullopt;
    };
    controller.reloadWithBrowser();
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    if (!mounted)
        GTEST_SKIP() << "this run cannot make the library read-only";

    const CrawlStats &stats = controller.stats();
    // Counts pages dealt with, not pages replaced: both are done and both have failed.
    EXPECT_EQ(stats.recaptureDone, 2);
    EXPECT_EQ(stats.failed, 2);
    EXPECT_EQ(stats.libraryRefusal, u"Read-only file system"_qs) << stats.libraryRefusal.toStdString();
    EXPECT_EQ(stats.jsHintPages.size(), 2) << "a page not reloaded stays offered for a reload";
    readOnly.reset();
    const CrawlManifest manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 2);
    for (const CrawlPageRecord &page : manifest.pages) {
        const QString html = crawl.snapshot(page);
        // A snapshot that had vanished would read as empty and so would pass the next check, so
        // the earlier copy must first be shown to exist.
        EXPECT_FALSE(html.isEmpty());
        EXPECT_FALSE(html.contains(u"browser copy"_qs)) << html.toStdString();
    }
}

namespace {

// Notes every item record with whether it carried the item's folder.
class HoldingRecorder : public CrawlRecorder {
public:
    // A page that the crawl is holding back is swallowed here, so the lists contain only what has
    // really been handed on. The second value of each pair tells whether the folder came with the
    // record.
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folder, bool files) override
    {
        if (postponeCrawlPage(meta, files))
            return;
        records.append({ meta.uuid, folder.has_value() });
        metas.append(meta);
    }
    QList<std::pair<QString, bool>> records;
    QList<ItemMeta> metas;
};

} // namespace

TEST(CrawlPageAdder, TheSyncHandOverRecordsHeldPagesOnceWithTheirFolderOnlyWhenAsked)
{
    BrowserCrawl crawl;
    // The same recorder is given to the services and to the layout, so a record is noted here
    // whichever of the two it comes through.
    HoldingRecorder recorder;
    LibraryServices services = crawl.library.services();
    services.recorder = &recorder;
    FileStructureManager layout(&crawl.library.collections, &recorder);
    layout.setLibraryRootURL(crawl.library.root);
    services.layout = &layout;

    CrawlItemWriter writer(crawl.config(CrawlEngineMode::staticDownload, 0), u"S-1"_qs, crawl.library.context(), services);
    // Must come before the pages are saved: their own records are then held and do not go out one
    // by one.
    recorder.beginCrawlPostponement(u"S-1"_qs);
    const auto a = writer.savePage(crawl.server.url(u"/a.html"_qs), crawl.server.url(u"/a.html"_qs), u"A"_qs,
        u"<p>a</p>"_qs, {}, 0, std::nullopt);
    const auto b = writer.savePage(crawl.server.url(u"/b.html"_qs), crawl.server.url(u"/b.html"_qs), u"B"_qs,
        u"<p>b</p>"_qs, {}, 0, std::nullopt);
    ASSERT_TRUE(a && b);
    writer.finish({});
    // Empties what the saves left behind and starts again with known flags: a is held with its
    // files, b without. The hand-over below is then judged on these two entries alone.
    recorder.takePostponedCrawlPages(u"S-1"_qs);
    recorder.beginCrawlPostponement(u"S-1"_qs);
    recorder.postponeCrawlPage(ItemMeta::from(*crawl.item(a->itemUUID)), true);
    recorder.postponeCrawlPage(ItemMeta::from(*crawl.item(b->itemUUID)), false);
    recorder.records.clear();
    recorder.manifests.clear();
    // Taken just before the hand-over, to show later that recording the relinked page changed
    // neither its row nor its file on disk.
    const QDateTime savedAt = crawl.item(a->itemUUID)->updatedAt();
    const QByteArray savedMeta = readTestFile(*writer.crawlFolderURL() + u'/' + a->itemDirName + u"/meta.json"_qs);

    // Only a is named as relinked. B can therefore reach the recorder only through the held pages.
    CrawlPageAdder::recordCrawlForSync(
        { a->itemDirName }, writer.manifest(), *writer.crawlFolderURL(), crawl.library.context(), services);

    EXPECT_FALSE(recorder.isCrawlPostponed(u"S-1"_qs));
    ASSERT_EQ(recorder.manifests.size(), 1);
    EXPECT_TRUE(recorder.manifests[0].data.isEmpty()); // read from the folder by the recorder
    QList<std::pair<QString, bool>> forA, forB;
    for (const auto &record : recorder.records)
        (record.first == a->itemUUID ? forA : forB).append(record);
    // A came through the relink only (its held flag would have sent its
    // folder a second time); B once, without its folder.
    EXPECT_EQ(std::count_if(forA.begin(), forA.end(), [](const auto &record) { return record.second; }), 1);
    EXPECT_EQ(forB, (QList<std::pair<QString, bool>> { { b->itemUUID, false } }));
    // Each record is the stored item's whole, its snapshot included.
    for (const ItemMeta &meta : std::as_const(recorder.metas)) {
        EXPECT_EQ(meta, ItemMeta::from(*crawl.item(meta.uuid))) << meta.uuid.toStdString();
        EXPECT_EQ(meta.snapshots.size(), 1) << meta.uuid.toStdString();
    }
    // Saved in this run: its meta.json and row stay as they were saved.
    EXPECT_EQ(crawl.item(a->itemUUID)->updatedAt(), savedAt);
    EXPECT_EQ(readTestFile(*writer.crawlFolderURL() + u'/' + a->itemDirName + u"/meta.json"_qs), savedMeta);

    // Folder names of no page touch nothing.
    recorder.records.clear();
    recorder.metas.clear();
    CrawlPageAdder::touchRelinkedItems({ u"nowhere"_qs }, writer.manifest(), crawl.library.context(), services);
    EXPECT_TRUE(recorder.records.isEmpty());
}

TEST(CrawlPageAdder, ContextNeedsASessionARootAConfinedFolderAndItsOwnManifest)
{
    BrowserCrawl crawl;
    crawl.openSession(CrawlEngineMode::singleFile);
    crawl.download(crawl.config(CrawlEngineMode::singleFile, 0), { u"/a.html"_qs });
    const CrawlManifest manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 1);
    auto item = crawl.item(manifest.pages[0].itemUUID);
    ASSERT_TRUE(item);
    const CrawlServices services { &crawl.pipeline, crawl.library.services() };

    // The asynchronous form, checked once for its contents. The refusals below use the direct
    // form, and each changes one thing and puts it back, so that each refusal has a single cause.
    const auto context = await(CrawlPageAdder::context(item, services));
    ASSERT_TRUE(context);
    EXPECT_EQ(context->sessionID, *crawl.controller.sessionID());
    EXPECT_EQ(context->crawlFolderRelativePath, u"Inbox/Site"_qs);
    EXPECT_EQ(context->manifest, manifest);

    FileStructureManager rootless;
    const CrawlServices noRoot { &crawl.pipeline, { &rootless, nullptr, nullptr, nullptr } };
    EXPECT_FALSE(CrawlPageAdder::loadContext(*item, noRoot));

    // From the Inbox this climbs past the library's root and two folders above it, so the path no
    // longer lies inside the library.
    item->setPhysicalFolderPath(u"Inbox/../../.."_qs);
    EXPECT_FALSE(CrawlPageAdder::loadContext(*item, services));
    item->setPhysicalFolderPath(u"Inbox/Site"_qs);

    item->setCrawlSessionID(u"OTHER"_qs);
    EXPECT_FALSE(CrawlPageAdder::loadContext(*item, services));
    item->setCrawlSessionID(std::nullopt);
    EXPECT_FALSE(CrawlPageAdder::loadContext(*item, services));
    item->setCrawlSessionID(manifest.sessionID);

    // Comes last because the file is not put back: the item is intact again by now, and the
    // missing manifest alone must be enough for a refusal.
    QFile::remove(CrawlManifest::filePath(crawl.crawlFolder()));
    EXPECT_FALSE(CrawlPageAdder::loadContext(*item, services));
}

TEST(CrawlPageAdder, RecapturesAPageInPlaceAndRefusesWhatItCannotDo)
{
    BrowserCrawl crawl;
    const std::string scripted = "<script>1</script><div data-toggle=\"collapse\">more</div>";
    crawl.serve("/a.html", pageHTML("A", { "/b.html" }, scripted));
    crawl.openSession(CrawlEngineMode::staticDownload, 1);
    auto &controller = crawl.controller;
    controller.setSelectedURLs({ crawl.address(u"/a.html"_qs), crawl.address(u"/b.html"_qs) });
    controller.startDownload();
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    const CrawlManifest before = crawl.manifest();
    ASSERT_EQ(before.pages.size(), 2);
    // The order of the two downloads is not relied on: the index of a is looked up, and b has the
    // other one.
    const int ai = before.pages[0].url.endsWith(u"/a.html"_qs) ? 0 : 1;
    const int bi = 1 - ai;
    ASSERT_TRUE(before.pages[ai].browserHint);
    auto a = crawl.item(before.pages[ai].itemUUID);
    const CrawlServices services { &crawl.pipeline, crawl.library.services() };
    const QDateTime touchedBefore = a->updatedAt();

    // While a scan runs nothing is captured.
    controller.startScan(crawl.config(CrawlEngineMode::staticDownload, 0), crawl.library.context(), &crawl.appState);
    // The scan has only just been started and has not ended, so the controller is busy. The
    // refusal must come before the browser is used, which the empty call list confirms after the
    // wait.
    const auto busy = await(CrawlPageAdder::recapture(a, &crawl.library.context(), services, &controller));
    ASSERT_FALSE(busy);
    EXPECT_EQ(busy.error(), u"A crawl is already running."_qs);
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    EXPECT_TRUE(crawl.engine.calls.isEmpty());

    // The query makes this address differ from the item's own, so the capture shows which of the
    // two was used: the canonical one comes first.
    a->setCanonicalUrl(crawl.address(u"/a.html?canonical=1"_qs));
    const auto done = await(CrawlPageAdder::recapture(a, &crawl.library.context(), services, &controller));
    ASSERT_TRUE(done) << done.error().toStdString();
    ASSERT_EQ(crawl.engine.calls.size(), 1);
    EXPECT_EQ(crawl.engine.calls[0].url.query(), u"canonical=1"_qs);
    EXPECT_FALSE(crawl.engine.calls[0].options.markdownOnly);
    const CrawlManifest after = crawl.manifest();
    EXPECT_FALSE(after.pages[ai].browserHint);
    EXPECT_EQ(after.pages[ai].engine, u"browser"_qs);
    // Compared as a whole record, so a recapture of one page may not alter anything noted about
    // the other.
    EXPECT_EQ(after.pages[bi], before.pages[bi]);
    EXPECT_TRUE(crawl.snapshot(after.pages[ai]).contains(u"browser copy"_qs));
    // Touched as a changed page even where its links needed no rewrite.
    EXPECT_GT(crawl.item(a->uuid())->updatedAt(), touchedBefore);

    // Both addresses have to go, since either one would give the capture something to load.
    a->setCanonicalUrl(std::nullopt);
    a->setUrl(QString());
    const auto invalid = await(CrawlPageAdder::recapture(a, &crawl.library.context(), services, &controller));
    ASSERT_FALSE(invalid);
    EXPECT_EQ(invalid.error(), u"Invalid URL"_qs);
}

TEST(CrawlPageAdder, AddsAPageReplacingAStaleFolderAndRefusesOneAlreadySaved)
{
    BrowserCrawl crawl;
    crawl.openSession(CrawlEngineMode::singleFile);
    crawl.download(crawl.config(CrawlEngineMode::singleFile, 0), { u"/"_qs, u"/a.html"_qs });
    CrawlManifest manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 2);
    // a sits two levels down in this crawl.
    manifest.pages[1].depth = 2;
    // Has to be written before the context is loaded, which reads the manifest from the crawl
    // folder.
    ASSERT_TRUE(manifest.write(crawl.crawlFolder(), crawl.library.recorder));
    auto home = crawl.item(manifest.pages[0].itemUUID);
    const CrawlServices services { &crawl.pipeline, crawl.library.services() };
    auto context = CrawlPageAdder::loadContext(*home, services);
    ASSERT_TRUE(context);
    crawl.engine.calls.clear();

    // Saved already, under its twin scheme too: refused before any capture.
    QUrl twin = crawl.server.url(u"/a.html#part"_qs);
    twin.setScheme(u"https"_qs);
    // The twin differs in scheme and has a fragment besides, and still counts as the saved page.
    // The order of checks matters too: a capture made before the refusal would show in the call
    // list.
    for (const QUrl &url : { crawl.server.url(u"/a.html"_qs), twin }) {
        const auto refused = await(CrawlPageAdder::addPage(url, *context, std::nullopt, &crawl.library.context(), services));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), u"This page is already saved in this crawl."_qs);
    }
    EXPECT_TRUE(crawl.engine.calls.isEmpty());

    // c reached from a (depth 2) comes in at depth 3; the address goes to the
    // capture as given, the record keeps its normal form.
    const QUrl c = crawl.server.url(u"/c.html#frag"_qs);
    // The folder name of the parent page decides the depth: a stands at 2, so the new page comes
    // in at 3.
    const auto added = await(CrawlPageAdder::addPage(
        c, *context, manifest.pages[1].itemDirName, &crawl.library.context(), services));
    ASSERT_TRUE(added) << added.error().toStdString();
    ASSERT_EQ(crawl.engine.calls.size(), 1);
    EXPECT_EQ(crawl.engine.calls[0].url.fragment(), u"frag"_qs);
    manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 3);
    EXPECT_EQ(manifest.pages[2].depth, 3);
    EXPECT_EQ(manifest.pages[2].url, crawlURLKey(c));
    EXPECT_EQ(manifest.stats.downloaded, 3);
    // a's link to c now leads to c's saved copy.
    EXPECT_TRUE(crawl.snapshot(manifest.pages[1]).contains(CrawlLinkRewriter::localLink(manifest.pages[2].itemDirName)));

    // a lost its saved page: its record goes, a new item takes its place and
    // home's link into a's old folder follows it. Without a parent, depth 1.
    const QString oldFolder = manifest.pages[1].itemDirName;
    // Without this link to begin with, the later check that it no longer leads to the old folder
    // would prove nothing.
    ASSERT_TRUE(crawl.snapshot(manifest.pages[0]).contains(CrawlLinkRewriter::localLink(oldFolder)));
    // Only the snapshot goes. The manifest still lists the page, so the refusal seen above must
    // depend on the saved file and not on the record alone.
    QFile::remove(crawl.crawlFolder() + u'/' + oldFolder + u"/snapshot.html"_qs);
    const auto replaced = await(CrawlPageAdder::addPage(
        crawl.server.url(u"/a.html"_qs), *context, u"no such folder"_qs, &crawl.library.context(), services));
    ASSERT_TRUE(replaced) << replaced.error().toStdString();
    manifest = crawl.manifest();
    ASSERT_EQ(manifest.pages.size(), 3);
    // One record out and one in: the count stays at three, so a replacement is not added to the
    // total.
    EXPECT_EQ(manifest.stats.downloaded, 3);
    const CrawlPageRecord &newA = manifest.pages.last();
    EXPECT_NE(newA.itemDirName, oldFolder);
    EXPECT_EQ(newA.depth, 1);
    const QString homeHTML = crawl.snapshot(manifest.pages[0]);
    EXPECT_TRUE(homeHTML.contains(CrawlLinkRewriter::localLink(newA.itemDirName))) << homeHTML.toStdString();
    EXPECT_FALSE(homeHTML.contains(CrawlLinkRewriter::localLink(oldFolder)));
}

TEST(CrawlBrowserRun, HeldPageRecordsOfARunWithoutACrawlFolderAreStillRecorded)
{
    BrowserCrawl crawl;
    crawl.openSession(CrawlEngineMode::singleFile);
    // The pipeline saves the pages into the library; the crawl's own writer
    // has no library and so never makes its crawl folder.
    HoldingRecorder recorder;
    // This layout has a root, so the pipeline can save its pages. The one made for the crawl below
    // has none. Both share the recorder, so held pages and released ones meet in one place.
    FileStructureManager pipelineLayout(&crawl.library.collections, &recorder);
    pipelineLayout.setLibraryRootURL(crawl.library.root);
    CapturePipeline pipeline(&crawl.engine, &pipelineLayout);
    pipeline.setFinishedRowSeconds(0.05);
    FileStructureManager rootless(&crawl.library.collections, &recorder);
    LibraryServices services { &rootless, &crawl.library.collections, &recorder, &crawl.library.searchIndex };
    CrawlSessionController controller(CrawlServices { &pipeline, services });
    QObject appState;
    controller.startScan(crawl.config(CrawlEngineMode::singleFile, 0), crawl.library.context(), &appState);
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    // The crawl needs no library folder to scan, so the missing root has not stopped it up to this
    // point.
    ASSERT_EQ(controller.phase().phase, Case::reviewing);
    controller.setSelectedURLs({ crawl.address(u"/"_qs) });
    controller.startDownload();
    ASSERT_TRUE(waitFor(controller, [&] { return !controller.isBusy(); }));
    EXPECT_EQ(controller.phase().phase, Case::finished);
    ASSERT_EQ(controller.stats().downloaded, 1);
    // Confirms the case under test: the run finished with a page saved but without a crawl folder.
    EXPECT_FALSE(controller.writer()->crawlFolderURL());

    auto items = crawl.library.context().fetch(FetchDescriptor<Item> { Item::Key::crawlSessionID == *controller.sessionID() });
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_FALSE(recorder.isCrawlPostponed(*controller.sessionID()));
    // Exactly one record, and without a folder. Had the held page been dropped with the missing
    // crawl folder the list would be empty, and the saved item would never have been passed on.
    EXPECT_EQ(recorder.records, (QList<std::pair<QString, bool>> { { items->front()->uuid(), false } }));
}
