// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawl session on a small site served on 127.0.0.1 with the static
// engine, into a temporary library: scan and review, download and relink,
// pause, stop and retry, the guards of each operation, the folding of engine
// events and the progress values.
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/crawler/CrawlDiskUsage.h"
#include "Pellorin/crawler/CrawlFrontier.h"
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlJournal.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlRecovery.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/StaticCrawlEngine.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/FetchDescriptor.h"

#include "CrawlLibrarySupport.h"
#include "CrawlOutOfSpace.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"
#include "TestMounts.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

using Case = CrawlPhase::Case;
using CrawlTestSupport::response;

// Runs the event loop until `done` holds, checking after each announced
// change of the controller; false when the deadline passed first.
bool waitFor(CrawlSessionController &controller, const std::function<bool()> &done, int deadlineMs = 30000)
{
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
    for (auto signal : { &CrawlSessionController::phaseChanged, &CrawlSessionController::statsChanged,
             &CrawlSessionController::discoveredPagesChanged, &CrawlSessionController::pageStatusesChanged })
        QObject::connect(&controller, signal, &loop, check);
    deadline.start(deadlineMs);
    loop.exec();
    return done();
}

bool waitUntilIdle(CrawlSessionController &controller)
{
    return waitFor(controller, [&] { return !controller.isBusy(); });
}

// A small site: "/" links to three pages; their bodies come from routes the
// test may replace.
struct Site {
    FixtureServer server;
    Site(int pageDelayMs = 0)
    {
        server.respond("/", response(page("Home", { "/a.html", "/b.html", "/c.html" })));
        for (const char *path : { "/a.html", "/b.html", "/c.html" }) {
            auto r = response(page(path, { "/" }));
            r.delayMs = pageDelayMs;
            server.respond(path, r);
        }
    }
    static std::string page(const std::string &title, std::vector<std::string> links)
    {
        std::string html = "<!DOCTYPE html><html><head><title>" + title + "</title></head><body>";
        for (const auto &link : links)
            html += "<a href=\"" + link + "\">" + link + "</a> ";
        return html + "</body></html>";
    }
    QString address(const QString &path) const { return server.url(path).toString(QUrl::FullyEncoded); }
    CrawlConfiguration config(qint64 depth = 1, qint64 workers = 1) const
    {
        CrawlConfiguration config;
        config.startURL = server.url(u"/"_qs);
        config.depth = depth;
        config.maxPages = 20;
        config.politenessDelayMs = 0;
        config.maxParallelDownloads = workers;
        config.crawlFolderName = u"Site"_qs;
        return config;
    }
};

struct Session {
    CrawlTestLibrary library;
    CrawlSessionController controller { CrawlServices { nullptr, library.services() } };
    QObject appState;

    Session() { controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000)); }

    void scan(const CrawlConfiguration &config)
    {
        controller.startScan(config, library.context(), &appState);
        ASSERT_TRUE(waitUntilIdle(controller));
        ASSERT_EQ(controller.phase().phase, Case::reviewing) << controller.phase().message.toStdString();
    }
    void download()
    {
        controller.startDownload();
        ASSERT_EQ(controller.phase().phase, Case::running);
        ASSERT_TRUE(waitUntilIdle(controller));
    }
    QString crawlFolder() const { return library.archiv(u"Inbox/Site"_qs); }
    CrawlManifest manifest() const
    {
        auto read = CrawlManifest::read(crawlFolder());
        EXPECT_TRUE(read) << (read ? "" : read.error().toStdString());
        return read ? *read : CrawlManifest();
    }
    QStringList urlsOf(const QList<DiscoveredPage> &pages) const
    {
        QStringList urls;
        for (const auto &page : pages)
            urls << page.url;
        return urls;
    }
};

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// `data` deflated with the given window bits (gzip: 16 + 15, zlib: 15, raw: -15).
std::string compressed(const std::string &data, int windowBits)
{
    z_stream stream {};
    EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&stream, uLong(data.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The page folders a crawl folder holds on disk.
QStringList pageFoldersIn(const QString &crawlFolder)
{
    QStringList folders;
    for (const QFileInfo &entry : QDir(crawlFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo::exists(entry.filePath() + u"/snapshot.html"_qs))
            folders << entry.fileName();
    }
    folders.sort();
    return folders;
}

using namespace CrawlOutOfSpace;

} // namespace

TEST(CrawlSessionController, CompressedPagesAreSavedDecodedOrFailWithALine)
{
    FixtureServer server;
    const auto page = [](const std::string &title, std::vector<std::string> links) {
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><p>Caf\xc3\xa9 "
            + title + "</p>" + Site::page(title, std::move(links)) + "</body></html>";
    };
    const std::vector<std::string> paths { "/asked.html", "/chunked.html", "/unasked.html", "/zlib.html", "/raw.html",
        "/unknown.html", "/bomb.html" };
    // Compressed by the server because the crawl asks for it.
    server.respond("/", response(page("Home", paths)));
    FixtureServer::Response asked = response(page("asked", { "/" }));
    server.respond("/asked.html", asked);
    asked = response(page("chunked", { "/" }));
    asked.chunked = true;
    server.respond("/chunked.html", asked);
    // Compressed whatever was asked, as pre-compressed files are sent.
    const auto coded = [&](const std::string &coding, const std::string &body) {
        FixtureServer::Response r = response(body);
        r.headers.emplace("Content-Encoding", coding);
        return r;
    };
    server.respond("/unasked.html", coded("gzip", compressed(page("unasked", { "/asked.html" }), 16 + MAX_WBITS)));
    server.respond("/zlib.html", coded("deflate", compressed(page("zlib", {}), MAX_WBITS)));
    server.respond("/raw.html", coded("deflate", compressed(page("raw", {}), -MAX_WBITS)));
    server.respond("/unknown.html", coded("zstd", page("unknown", {})));
    server.respond("/bomb.html",
        coded("gzip", compressed(std::string(size_t(StaticCrawlEngine::maxPageBytes) + 1024, ' '), 16 + MAX_WBITS)));

    Session session;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1;
    config.maxPages = 20;
    config.politenessDelayMs = 0;
    config.maxParallelDownloads = 3;
    config.crawlFolderName = u"Site"_qs;
    testing::internal::CaptureStdout();
    session.scan(config);
    session.controller.selectAll();
    session.download();
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_EQ(session.controller.phase().phase, Case::finished) << session.controller.phase().message.toStdString();
    EXPECT_TRUE(server.requests().front().header("Accept-Encoding").find("gzip") != std::string::npos);

    EXPECT_TRUE(output.contains(u"/unknown.html came in a coding that could not be decoded (zstd)"_qs)) << output.toStdString();
    EXPECT_TRUE(output.contains(u"/bomb.html is larger than"_qs)) << output.toStdString();

    const CrawlManifest manifest = session.manifest();
    QStringList saved;
    QHash<QString, QString> folderOf;
    for (const CrawlPageRecord &record : manifest.pages) {
        saved << QUrl(record.url).path();
        folderOf.insert(QUrl(record.url).path(), record.itemDirName);
    }
    saved.sort();
    EXPECT_EQ(saved, QStringList({ u"/"_qs, u"/asked.html"_qs, u"/chunked.html"_qs, u"/raw.html"_qs,
                         u"/unasked.html"_qs, u"/zlib.html"_qs }));
    EXPECT_EQ(session.controller.stats().downloaded, 6);
    EXPECT_EQ(session.controller.stats().failed, 2);
    QStringList named = folderOf.values();
    named.sort();
    EXPECT_EQ(pageFoldersIn(session.crawlFolder()), named);
    for (auto it = folderOf.cbegin(); it != folderOf.cend(); ++it) {
        const QString html = readFile(session.crawlFolder() + u'/' + it.value() + u"/snapshot.html"_qs);
        EXPECT_TRUE(html.contains(u"Caf\u00e9"_qs)) << it.key().toStdString() << ": " << html.left(200).toStdString();
    }
    // A page read from gzip links to the saved copy of the page it names.
    const QString unasked = readFile(session.crawlFolder() + u'/' + folderOf.value(u"/unasked.html"_qs) + u"/snapshot.html"_qs);
    EXPECT_TRUE(unasked.contains(u"../"_qs + folderOf.value(u"/asked.html"_qs) + u"/snapshot.html"_qs)) << unasked.toStdString();
}

TEST(CrawlSessionController, ScanListsAndSelectsEveryPageAndABadStartKeepsThem)
{
    Site site;
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;

    const QStringList found = session.urlsOf(controller.discoveredPages());
    EXPECT_EQ(found,
        (QStringList { site.address(u"/"_qs), site.address(u"/a.html"_qs), site.address(u"/b.html"_qs),
            site.address(u"/c.html"_qs) }));
    EXPECT_EQ(controller.selectedURLs(), QSet<QString>(found.begin(), found.end()));
    EXPECT_EQ(controller.stats().discovered, 4);
    EXPECT_FALSE(controller.progressFraction());
    EXPECT_FALSE(controller.cancelRequested());
    ASSERT_TRUE(controller.sessionID());
    EXPECT_EQ(*controller.sessionID(), controller.sessionID()->toUpper());

    controller.setSelectedURLs({});
    controller.selectAll();
    EXPECT_EQ(controller.selectedURLs().size(), 4);

    const auto session1 = controller.sessionID();
    CrawlConfiguration ftp = site.config();
    ftp.startURL = QUrl(u"ftp://127.0.0.1/"_qs);
    controller.startScan(ftp, session.library.context(), &session.appState);
    EXPECT_EQ(controller.phase(), CrawlPhase::failedWith(u"The start URL is not valid."_qs));
    EXPECT_EQ(session.urlsOf(controller.discoveredPages()), found);
    EXPECT_EQ(controller.sessionID(), session1);

    // A new scan from failed starts afresh.
    controller.startScan(site.config(0), session.library.context(), &session.appState);
    EXPECT_NE(controller.sessionID(), session1);
    EXPECT_TRUE(controller.discoveredPages().isEmpty());
    EXPECT_TRUE(controller.selectedURLs().isEmpty());
    EXPECT_EQ(controller.stats(), CrawlStats());
    ASSERT_TRUE(waitUntilIdle(controller));
    EXPECT_EQ(session.urlsOf(controller.discoveredPages()), QStringList { site.address(u"/"_qs) });
}

TEST(CrawlSessionController, AScanThatFindsNothingFails)
{
    FixtureServer server;
    server.status("/", 404);
    Session session;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1;
    config.maxPages = 5;
    config.politenessDelayMs = 0;
    config.respectRobotsTxt = true;
    server.respond("/robots.txt", response("User-agent: *\nDisallow: /\n", "text/plain"));
    session.controller.startScan(config, session.library.context(), &session.appState);
    ASSERT_TRUE(waitUntilIdle(session.controller));
    EXPECT_EQ(session.controller.phase(),
        CrawlPhase::failedWith(u"No pages found - check the URL and the scope settings."_qs));
}

TEST(CrawlSessionController, AStopDuringTheScanEndsInReviewWithThePagesFound)
{
    Site site(1500);
    Session session;
    auto &controller = session.controller;
    controller.startScan(site.config(2, 4), session.library.context(), &session.appState);
    ASSERT_TRUE(waitFor(controller, [&] { return controller.discoveredPages().size() >= 4; }));
    controller.stop();
    EXPECT_TRUE(controller.cancelRequested());
    ASSERT_TRUE(waitUntilIdle(controller));
    EXPECT_EQ(controller.phase().phase, Case::reviewing);
    EXPECT_FALSE(controller.cancelRequested());
    EXPECT_EQ(controller.discoveredPages().size(), 4);
    EXPECT_EQ(controller.selectedURLs().size(), 4);
}

TEST(CrawlSessionController, DownloadsTheChosenPagesInDiscoveryOrderAndRelinksThem)
{
    Site site;
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    // Ticked in another order than found; an address never discovered is ignored.
    controller.setSelectedURLs(
        { site.address(u"/c.html"_qs), site.address(u"/"_qs), site.address(u"/nowhere.html"_qs) });
    QList<Case> phases;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, [&] { phases << controller.phase().phase; });
    session.download();

    EXPECT_EQ(phases, (QList<Case> { Case::running, Case::rewritingLinks, Case::finished }));
    ASSERT_TRUE(controller.activeConfig());
    EXPECT_EQ(controller.activeConfig()->depth, 0);
    EXPECT_EQ(controller.activeConfig()->maxPages, 2);
    EXPECT_EQ(controller.frontier()->maxPages(), 2);
    EXPECT_EQ(controller.stats().discovered, 2);
    EXPECT_EQ(controller.stats().downloaded, 2);
    EXPECT_EQ(controller.progressFraction(), 1.0);
    EXPECT_EQ(controller.pageStatuses().value(site.address(u"/c.html"_qs)), CrawlPageLiveStatus::saved);

    const CrawlManifest manifest = session.manifest();
    ASSERT_EQ(manifest.pages.size(), 2);
    EXPECT_EQ(manifest.sessionID, *controller.sessionID());
    EXPECT_TRUE(manifest.finishedAt);
    EXPECT_EQ(manifest.stats, (CrawlManifest::Stats { 2, 0, 0 }));
    // The depth the pages were found with, not the download's own 0.
    EXPECT_EQ(manifest.configuration.depth, 1);
    EXPECT_EQ(manifest.configuration.maxPages, 2);
    EXPECT_TRUE(manifest.pages[0].url.endsWith(u"/"_qs)) << manifest.pages[0].url.toStdString();
    EXPECT_TRUE(manifest.pages[1].url.endsWith(u"/c.html"_qs));
    // Each page keeps the depth the scan found it at: the start page, a page it links.
    EXPECT_EQ(manifest.pages[0].depth, 0);
    EXPECT_EQ(manifest.pages[1].depth, 1);

    // The home page's link to c.html now leads to c's saved copy; b was not saved.
    const QString home = readFile(session.crawlFolder() + u'/' + manifest.pages[0].itemDirName + u"/snapshot.html"_qs);
    EXPECT_TRUE(home.contains(u"../"_qs + manifest.pages[1].itemDirName + u"/snapshot.html"_qs)) << home.toStdString();
    // Where the links lay went to the relink: the writer, kept after the crawl, holds none.
    ASSERT_TRUE(controller.writer());
    EXPECT_TRUE(controller.writer()->linkSpans().isEmpty());

    auto items = session.library.context().fetch(
        FetchDescriptor<Item> { Item::Key::crawlSessionID == *controller.sessionID() });
    ASSERT_TRUE(items);
    EXPECT_EQ(items->size(), 2u);
    EXPECT_FALSE(session.library.recorder.isCrawlPostponed(*controller.sessionID()));
    EXPECT_EQ(session.library.recorder.manifests.last().folder, session.crawlFolder());
}

TEST(CrawlSessionController, TheDownloadSavesWhatTheScanFetchedWithoutAskingAgain)
{
    Site site;
    // b changes after the scan read it: the session keeps what it reviewed.
    site.server.sequence("/b.html", { response(Site::page("B as scanned", {})), response(Site::page("B later", {})) });
    // c failed in the scan (a 5xx, asked again once): the download asks anew.
    site.server.sequence("/c.html",
        { response("down", "text/plain", 500), response("down", "text/plain", 500),
            response(Site::page("C", {})) });
    // A moved page, reached through its old address.
    site.server.redirect("/old.html", "/a.html", 301);
    site.server.respond("/", response(Site::page("Home", { "/a.html", "/b.html", "/c.html", "/old.html" })));
    Session session;
    session.scan(site.config(2, 2));
    session.controller.selectAll();
    session.download();
    ASSERT_EQ(session.controller.phase().phase, Case::finished);
    EXPECT_EQ(session.controller.stats().downloaded, 4);

    struct Asked {
        const char *path;
        int times;
    };
    // a answered in the scan itself and behind its old address.
    for (const Asked &asked : { Asked { "/", 1 }, Asked { "/a.html", 2 }, Asked { "/b.html", 1 },
             Asked { "/old.html", 1 }, Asked { "/c.html", 3 } })
        EXPECT_EQ(site.server.requestCount(asked.path), asked.times) << asked.path;
    const CrawlManifest manifest = session.manifest();
    QHash<QString, QString> saved;
    for (const CrawlPageRecord &page : manifest.pages)
        saved.insert(QUrl(page.finalURL).path(),
            readFile(session.crawlFolder() + u'/' + page.itemDirName + u"/snapshot.html"_qs));
    EXPECT_TRUE(saved.value(u"/b.html"_qs).contains(u"B as scanned"_qs));
    EXPECT_TRUE(saved.value(u"/c.html"_qs).contains(u"<title>C</title>"_qs));
    // The old address leads to a's copy, saved once.
    ASSERT_EQ(manifest.pages.size(), 4);
    for (const CrawlPageRecord &page : manifest.pages) {
        if (QUrl(page.finalURL).path() == u"/a.html"_qs)
            EXPECT_TRUE(page.aliases.join(u' ').contains(u"/old.html"_qs)) << page.aliases.join(u' ').toStdString();
    }
}

TEST(CrawlSessionController, APageThatTimedOutInTheScanIsNotAskedAgainInTheDownloadWhateverItsMessageSays)
{
    Site site;
    auto slow = response(Site::page("/a.html", { "/" }));
    slow.delayMs = 3000;
    site.server.respond("/a.html", slow);
    Session session;
    session.controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(300));
    auto &controller = session.controller;
    controller.startScan(site.config(2), session.library.context(), &session.appState);
    ASSERT_EQ(controller.phase().phase, Case::discovering);
    // As the scan reports them: a time-out whose text was reworded (or
    // translated) is one; another error that reads like one is not.
    CrawlEvent reworded = CrawlEvent::pageFailed(QUrl(site.address(u"/b.html"_qs)), 1, CrawlError::of(CrawlError::Code::timedOut));
    reworded.message = u"Zeitüberschreitung der Anfrage."_qs;
    const CrawlEvent lookalike = CrawlEvent::pageFailed(QUrl(site.address(u"/c.html"_qs)), 1,
        CrawlError::of(CrawlError::Code::network, CrawlError::of(CrawlError::Code::timedOut).errorDescription()));
    controller.applyEvents({ reworded, lookalike });
    ASSERT_TRUE(waitUntilIdle(controller));
    ASSERT_EQ(controller.phase().phase, Case::reviewing) << controller.phase().message.toStdString();
    const int askedForA = site.server.requestCount("/a.html");
    EXPECT_GE(askedForA, 1);

    session.download();
    EXPECT_EQ(controller.phase().phase, Case::finished);
    QStringList failed;
    for (const CrawlFailedPage &page : controller.stats().failedPages)
        failed << page.url.toString(QUrl::FullyEncoded);
    failed.sort();
    EXPECT_EQ(failed, (QStringList { site.address(u"/a.html"_qs), site.address(u"/b.html"_qs) }));
    EXPECT_EQ(controller.stats().downloaded, 2);
    EXPECT_EQ(site.server.requestCount("/a.html"), askedForA);
}

TEST(CrawlSessionController, PauseThenStopEndsCancelledAfterTheRelink)
{
    Site site(400);
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    QList<Case> phases;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, [&] { phases << controller.phase().phase; });
    controller.startDownload();
    ASSERT_TRUE(waitFor(controller, [&] { return controller.stats().downloaded >= 1; }));
    controller.pause();
    EXPECT_EQ(controller.phase().phase, Case::paused);
    controller.pause(); // only from running
    controller.stop();
    ASSERT_TRUE(waitUntilIdle(controller));

    EXPECT_EQ(phases, (QList<Case> { Case::running, Case::paused, Case::rewritingLinks, Case::cancelled }));
    EXPECT_LT(controller.stats().downloaded, 4);
    const CrawlManifest manifest = session.manifest();
    EXPECT_TRUE(manifest.finishedAt);
    EXPECT_EQ(manifest.pages.size(), controller.stats().downloaded);
    EXPECT_FALSE(session.library.recorder.isCrawlPostponed(*controller.sessionID()));

    // Stopped work keeps what a retry needs; reset forgets it and touches no file.
    controller.reset();
    EXPECT_EQ(controller.phase().phase, Case::idle);
    EXPECT_FALSE(controller.writer());
    EXPECT_FALSE(controller.sessionID());
    EXPECT_TRUE(controller.discoveredPages().isEmpty());
    EXPECT_TRUE(QFile::exists(CrawlManifest::filePath(session.crawlFolder())));
}

TEST(CrawlSessionController, AFailedPageIsSavedByARetryIntoTheSameCrawl)
{
    Site site;
    // Asked twice in the download (once more after a 5xx), then well.
    site.server.sequence("/b.html",
        { response("down", "text/plain", 500), response("down", "text/plain", 500),
            response(Site::page("B", { "/a.html" })) });
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    controller.setSelectedURLs({ site.address(u"/"_qs), site.address(u"/a.html"_qs), site.address(u"/b.html"_qs) });
    session.download();
    ASSERT_EQ(controller.phase().phase, Case::finished);
    ASSERT_EQ(controller.stats().failedPages.size(), 1);
    EXPECT_EQ(controller.stats().failed, 1);
    EXPECT_EQ(controller.stats().failedPages[0].url.toString(), site.address(u"/b.html"_qs));
    EXPECT_EQ(controller.pageStatuses().value(site.address(u"/b.html"_qs)), CrawlPageLiveStatus::failed);
    EXPECT_TRUE(controller.stats().libraryRefusal.isEmpty()) << "a failed download is no refusal of the library";
    const auto failedProgress = controller.progressFraction();
    EXPECT_EQ(failedProgress, 1.0);

    controller.retryFailed();
    EXPECT_EQ(controller.phase().phase, Case::running);
    EXPECT_EQ(controller.stats().failed, 0);
    EXPECT_EQ(controller.stats().downloaded, 2);
    // The larger of one failed page and 3 - 2 pages left by the limit.
    EXPECT_EQ(controller.frontier()->maxPages(), 1);
    ASSERT_TRUE(waitUntilIdle(controller));
    EXPECT_EQ(controller.phase().phase, Case::finished);
    EXPECT_EQ(controller.stats().downloaded, 3);
    EXPECT_TRUE(controller.stats().failedPages.isEmpty());

    const CrawlManifest manifest = session.manifest();
    ASSERT_EQ(manifest.pages.size(), 3);
    EXPECT_TRUE(manifest.pages[2].url.endsWith(u"/b.html"_qs));
    EXPECT_EQ(manifest.stats, (CrawlManifest::Stats { 3, 0, 0 }));
    // b's link to a now leads to a's saved copy.
    const QString b = readFile(session.crawlFolder() + u'/' + manifest.pages[2].itemDirName + u"/snapshot.html"_qs);
    EXPECT_TRUE(b.contains(u"../"_qs + manifest.pages[1].itemDirName + u"/snapshot.html"_qs));
    EXPECT_EQ(session.library.storedItemCount(), 3);
}

TEST(CrawlSessionController, PagesTheLibraryRefusesMidwayNameTheReasonAndThePagesSavedStay)
{
    Site site(200);
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    controller.startDownload();
    ASSERT_TRUE(waitFor(controller, [&] { return controller.stats().downloaded >= 1; }));
    controller.pause();
    // The drive turns read-only between two pages, as after a disk error.
    ReadOnlyFolder readOnly(session.library.root);
    if (!readOnly.mounted())
        GTEST_SKIP() << "this run cannot make the library read-only";
    const qint64 savedBefore = controller.stats().downloaded;
    ASSERT_LT(savedBefore, 4);
    controller.resume();
    ASSERT_TRUE(waitUntilIdle(controller));

    const CrawlStats &stats = controller.stats();
    EXPECT_EQ(stats.downloaded, savedBefore);
    EXPECT_EQ(stats.failed, 4 - savedBefore);
    EXPECT_EQ(stats.libraryRefusal, u"Read-only file system"_qs) << stats.libraryRefusal.toStdString();
    // What was saved before stays, each page with its snapshot.
    qint64 pagesThere = 0;
    QDirIterator pages(session.crawlFolder(), { u"snapshot.html"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        pages.next();
        ++pagesThere;
    }
    EXPECT_EQ(pagesThere, savedBefore);
}

TEST(CrawlSessionController, AFinishedCrawlKeepsWhatItTakesOnDisk)
{
    Site site;
    // Both pages show the image: its file is linked into both pages' folders.
    site.server.respond("/", response("<!DOCTYPE html><html><head><title>Home</title></head><body>"
                                      "<img src=\"/tide.png\"><a href=\"/a.html\">a</a></body></html>"));
    site.server.respond("/a.html", response("<!DOCTYPE html><html><head><title>A</title></head><body>"
                                            "<img src=\"/tide.png\"></body></html>"));
    site.server.respond("/tide.png", response(std::string(20000, 'x'), "image/png"));
    Session session;
    session.scan(site.config());
    session.download();
    ASSERT_EQ(session.controller.phase().phase, Case::finished);
    const QString folder = session.crawlFolder();
    const std::optional<qint64> kept = CrawlDiskUsage::recorded(folder);
    ASSERT_TRUE(kept);

    // Measured apart, as du does: the 512-byte blocks of the folder and of
    // every folder and file below it (but the figure's own), each file once
    // however many names it has.
    QProcess find;
    find.start(u"find"_qs, { folder, u"!"_qs, u"-name"_qs, QString::fromLatin1(CrawlDiskUsage::fileName),
                               u"-printf"_qs, u"%y %i %n %b %s\\n"_qs });
    ASSERT_TRUE(find.waitForFinished(10000));
    qint64 blocks = 0;
    qint64 bytes = 0;
    qint64 linkedFiles = 0;
    QSet<QByteArray> seen;
    for (const QByteArray &line : find.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 5)
            continue;
        if (fields[0] == "f" && fields[2].toLongLong() > 1) {
            ++linkedFiles;
            if (seen.contains(fields[1]))
                continue;
            seen.insert(fields[1]);
        }
        blocks += fields[3].toLongLong();
        if (fields[0] == "f")
            bytes += fields[4].toLongLong();
    }
    EXPECT_EQ(*kept, blocks * 512);
    EXPECT_GE(linkedFiles, 2) << "the image is not shared by the two pages' folders";
    // The image and crawl.json count, not only the pages' text.
    EXPECT_GT(bytes, 20000);
    qint64 pages = 0;
    auto items = session.library.context().fetch(FetchDescriptor<Item> {});
    ASSERT_TRUE(items);
    for (const auto &item : *items)
        pages += item->sizeBytes();
    EXPECT_GT(*kept, pages);
}

// Each page's meta.json as the download left it: its bytes and the time of
// its last change, by page folder.
struct MetaFile {
    QByteArray bytes;
    qint64 modifiedNs = 0;
    bool operator==(const MetaFile &) const = default;
};
QHash<QString, MetaFile> metaFilesIn(const QString &crawlFolder)
{
    QHash<QString, MetaFile> files;
    for (const QString &page : pageFoldersIn(crawlFolder)) {
        const QString path = crawlFolder + u'/' + page + u"/meta.json"_qs;
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(page, { file.readAll(), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec });
    }
    return files;
}

TEST(CrawlSessionController, AfterTheRelinkEveryPagesRecordsDescribeItsFileAndOnlyChangedPagesAreWritten)
{
    Site site;
    // Pages that link each other, one with an image, and one that links to
    // no saved page: the relink leaves it as it is.
    site.server.respond("/", response("<!DOCTYPE html><html><head><title>Home</title></head><body><img src=\"/tide.png\">"
                                      "<a href=\"/a.html\">a</a> <a href=\"/b.html\">b</a> <a href=\"/c.html\">c</a> "
                                      "<a href=\"/lone.html\">lone</a></body></html>"));
    site.server.respond("/tide.png", response(std::string(3000, 'x'), "image/png"));
    site.server.respond("/lone.html", response(Site::page("Lone", { "http://192.0.2.1/elsewhere.html" })));
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    controller.selectAll();

    QHash<QString, MetaFile> downloaded;
    // What is on disk when the window is told that the crawl is finished.
    std::optional<bool> finishedAtOnDisk;
    std::optional<bool> stateOnDisk;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &controller, [&] {
        if (controller.phase().phase == Case::rewritingLinks && downloaded.isEmpty())
            downloaded = metaFilesIn(session.crawlFolder());
        if (controller.phase().phase == Case::finished && !finishedAtOnDisk) {
            const auto manifest = CrawlManifest::read(session.crawlFolder());
            finishedAtOnDisk = manifest && manifest->finishedAt.has_value();
            stateOnDisk = QFile::exists(CrawlJournal::filePath(session.crawlFolder()));
        }
    });
    session.download();
    ASSERT_EQ(controller.phase().phase, Case::finished) << controller.phase().message.toStdString();
    EXPECT_EQ(finishedAtOnDisk, std::optional<bool>(true));
    EXPECT_EQ(stateOnDisk, std::optional<bool>(false));

    const CrawlManifest manifest = session.manifest();
    ASSERT_EQ(manifest.pages.size(), 5);
    ASSERT_EQ(downloaded.size(), 5);
    // meta.json and the stored rows alike: the item list and the detail
    // pane show the stored size, sync and backups send meta.json.
    EXPECT_EQ(recordsUnlikeFiles(session.crawlFolder(), &session.library.context()), QStringList());
    const QHash<QString, MetaFile> relinked = metaFilesIn(session.crawlFolder());
    for (const CrawlPageRecord &page : manifest.pages) {
        SCOPED_TRACE(page.url.toStdString());
        const bool lone = page.url.endsWith(u"/lone.html"_qs);
        EXPECT_EQ(relinked.value(page.itemDirName) == downloaded.value(page.itemDirName), lone);
    }
}

TEST(CrawlSessionController, ACrawlJsonThatCannotBeWrittenAtTheEndIsToldAndTheCrawlIsNotShownFinished)
{
    Site site;
    site.server.respond("/", response(Site::page("Lone", {})));
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    controller.selectAll();
    // The crawl folder turns read-only once its page is saved, as after a
    // disk error: the page needs no relink, crawl.json cannot be finished.
    std::optional<ReadOnlyFolder> readOnly;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &controller, [&] {
        if (controller.phase().phase == Case::rewritingLinks && !readOnly)
            readOnly.emplace(session.crawlFolder());
    });
    testing::internal::CaptureStdout();
    session.download();
    const std::string output = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(readOnly);
    if (!readOnly->mounted())
        GTEST_SKIP() << "this run cannot make the crawl folder read-only";
    EXPECT_EQ(controller.phase().phase, Case::failed);
    EXPECT_TRUE(controller.phase().message.contains(u"could not be marked as finished"_qs))
        << controller.phase().message.toStdString();
    EXPECT_TRUE(controller.phase().message.contains(u"crawl.json"_qs)) << controller.phase().message.toStdString();
    EXPECT_NE(output.find("writing crawl.json failed"), std::string::npos) << output;
    EXPECT_FALSE(session.manifest().finishedAt);
    readOnly.reset();

    // Its state stayed: the next start finishes it.
    const QList<CrawlRecovery::Outcome> outcomes = CrawlRecovery::finishInterruptedCrawls(session.library.root);
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(outcomes.first().finished()) << outcomes.first().error.toStdString();
    EXPECT_TRUE(session.manifest().finishedAt);
}

TEST(CrawlSessionController, ANextLinkToASavedPageLeadsToItsSavedCopy)
{
    Site site;
    site.server.respond("/", response("<!DOCTYPE html><html><head><title>One</title>"
                                      "<link rel=\"next\" href=\"/a.html\"><link rel=\"prev\" href=\"/gone.html\">"
                                      "</head><body><a href=\"/a.html\">Two</a></body></html>"));
    site.server.respond("/a.html", response("<!DOCTYPE html><html><head><title>Two</title>"
                                            "<link rel=\"prev\" href=\"/\"></head><body>Two</body></html>"));
    Session session;
    session.scan(site.config());
    session.controller.setSelectedURLs({ site.address(u"/"_qs), site.address(u"/a.html"_qs) });
    session.download();
    ASSERT_EQ(session.controller.phase().phase, Case::finished);
    const CrawlManifest manifest = session.manifest();
    ASSERT_EQ(manifest.pages.size(), 2);
    const QString one = readFile(session.crawlFolder() + u'/' + manifest.pages[0].itemDirName + u"/snapshot.html"_qs);
    const QString two = readFile(session.crawlFolder() + u'/' + manifest.pages[1].itemDirName + u"/snapshot.html"_qs);
    EXPECT_TRUE(one.contains(u"rel=\"next\" href=\""_qs + CrawlLinkRewriter::localLink(manifest.pages[1].itemDirName) + u'"'))
        << one.toStdString();
    EXPECT_TRUE(two.contains(u"rel=\"prev\" href=\""_qs + CrawlLinkRewriter::localLink(manifest.pages[0].itemDirName) + u'"'))
        << two.toStdString();
    // A page not saved keeps its address on the web.
    EXPECT_TRUE(one.contains(u"href=\""_qs + site.address(u"/gone.html"_qs))) << one.toStdString();
}

// Two of the four pages chosen were saved when a kill cut the download short;
// a start found the crawl and marked it interrupted (as its recovery does:
// relinked, finishedAt written, the state kept).
struct InterruptedCrawl {
    Site site;
    Session session;
    QStringList chosen;
    InterruptedCrawl()
    {
        session.scan(site.config());
        chosen = session.urlsOf(session.controller.discoveredPages());
        session.controller.setSelectedURLs({ site.address(u"/"_qs), site.address(u"/c.html"_qs) });
        session.download();
        CrawlJournal journal;
        journal.phase = CrawlJournal::Phase::interrupted;
        journal.sessionID = *session.controller.sessionID();
        journal.selected = chosen;
        EXPECT_TRUE(journal.write(session.crawlFolder()));
        session.controller.reset();
    }
};

TEST(CrawlSessionController, AResumedInterruptedCrawlSavesTheChosenPagesNotSavedAndEndsWhole)
{
    InterruptedCrawl crawl;
    ASSERT_EQ(crawl.chosen.size(), 4);
    const QString folder = crawl.session.crawlFolder();
    EXPECT_EQ(CrawlRecovery::interruptedCrawls(crawl.session.library.root), QStringList { folder });
    const QString sessionID = crawl.session.manifest().sessionID;

    // As after a new start: another controller on the same library.
    CrawlSessionController controller { CrawlServices { nullptr, crawl.session.library.services() } };
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
    QObject appState;
    const auto started = controller.resumeInterrupted(folder, crawl.session.library.context(), &appState);
    ASSERT_TRUE(started) << started.error().toStdString();
    EXPECT_EQ(controller.phase().phase, Case::running);
    // Busy: a second resume is refused with a reason.
    EXPECT_FALSE(controller.resumeInterrupted(folder, crawl.session.library.context(), &appState));
    ASSERT_TRUE(waitUntilIdle(controller));
    EXPECT_EQ(controller.phase().phase, Case::finished);
    EXPECT_EQ(controller.stats().downloaded, 2);

    const CrawlManifest manifest = crawl.session.manifest();
    EXPECT_EQ(manifest.sessionID, sessionID);
    EXPECT_TRUE(manifest.finishedAt);
    EXPECT_EQ(manifest.stats, (CrawlManifest::Stats { 4, 0, 0 }));
    QSet<QString> saved;
    for (const CrawlPageRecord &page : manifest.pages)
        saved.insert(page.url);
    for (const QString &address : crawl.chosen)
        EXPECT_TRUE(saved.contains(crawlRecordURL(QUrl(address)))) << address.toStdString();
    ASSERT_EQ(manifest.pages.size(), 4);
    EXPECT_EQ(pageFoldersIn(folder).size(), 4);
    // The home page, saved before the kill, now leads to a and b saved after it.
    const QString home = readFile(folder + u'/' + manifest.pages[0].itemDirName + u"/snapshot.html"_qs);
    for (const CrawlPageRecord &page : manifest.pages.mid(1))
        EXPECT_TRUE(home.contains(u"../"_qs + page.itemDirName + u"/snapshot.html"_qs)) << home.toStdString();
    EXPECT_FALSE(home.contains(crawl.site.address(u"/a.html"_qs)));
    EXPECT_FALSE(QFileInfo::exists(CrawlJournal::filePath(folder)));
    EXPECT_TRUE(CrawlRecovery::interruptedCrawls(crawl.session.library.root).isEmpty());
    EXPECT_EQ(crawl.session.library.storedItemCount(), 4);
    // The home page, relinked again, and its stored row say what it holds now.
    EXPECT_EQ(recordsUnlikeFiles(folder, &crawl.session.library.context()), QStringList());
}

TEST(CrawlSessionController, AnInterruptedCrawlFinishedAsItIsKeepsItsPagesAndLosesItsMark)
{
    InterruptedCrawl crawl;
    const QString folder = crawl.session.crawlFolder();
    ModelContext &context = crawl.session.library.context();
    // As a kill between a page's new text and its records leaves them: the
    // first page's meta.json and stored row describe the text before.
    const QList<CrawlPageRecord> pages = crawl.session.manifest().pages;
    ASSERT_EQ(pages.size(), 2);
    const QString behind = folder + u'/' + pages[0].itemDirName + u"/meta.json"_qs;
    auto meta = ItemMeta::decode(readFile(behind).toUtf8());
    ASSERT_TRUE(meta);
    ASSERT_EQ(meta->snapshots.size(), 1);
    meta->snapshots[0].byteSize -= 40;
    meta->snapshots[0].contentHash = ContentHashGenerator::sha256Hex(QByteArray("the text before"));
    meta->sizeBytes -= 40;
    ASSERT_TRUE(writeFileAtomically(behind, meta->encode()));
    auto items = context.fetch(FetchDescriptor<Item> { Item::Key::uuid == meta->uuid });
    ASSERT_TRUE(items && items->size() == 1);
    items->front()->setSizeBytes(meta->sizeBytes);
    items->front()->snapshots().front()->setByteSize(meta->snapshots[0].byteSize);
    ASSERT_TRUE(context.save());
    EXPECT_EQ(recordsUnlikeFiles(folder, &context).size(), 1);
    const QHash<QString, MetaFile> before = metaFilesIn(folder);

    QString error = u"not run"_qs;
    QCoro::waitFor([&]() -> QCoro::Task<> {
        error = co_await CrawlSessionController::finishInterrupted(folder, &context);
    }());
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(recordsUnlikeFiles(folder, &context), QStringList());
    // The page whose records were right keeps its meta.json as it was.
    EXPECT_TRUE(metaFilesIn(folder).value(pages[1].itemDirName) == before.value(pages[1].itemDirName));
    const CrawlManifest manifest = crawl.session.manifest();
    EXPECT_EQ(manifest.pages.size(), 2);
    EXPECT_TRUE(manifest.finishedAt);
    EXPECT_FALSE(QFileInfo::exists(CrawlJournal::filePath(folder)));
    EXPECT_FALSE(CrawlRecovery::isInterrupted(folder));

    // A folder that holds no crawl is an error, and no crawl is started.
    TempFolder empty;
    CrawlSessionController controller { CrawlServices { nullptr, crawl.session.library.services() } };
    QObject appState;
    EXPECT_FALSE(controller.resumeInterrupted(empty.path(), crawl.session.library.context(), &appState));
    EXPECT_EQ(controller.phase().phase, Case::idle);
    QCoro::waitFor([&]() -> QCoro::Task<> { error = co_await CrawlSessionController::finishInterrupted(empty.path()); }());
    EXPECT_FALSE(error.isEmpty());
}

// Every file below a folder with its bytes.
QHash<QString, QByteArray> contentsOf(const QString &folder)
{
    QHash<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents.insert(QDir(folder).relativeFilePath(path), readFile(path).toUtf8());
    }
    return contents;
}

TEST(CrawlSessionController, ARunningCrawlIsLeftAloneByTheStartUpsRecoveryAndByFinish)
{
    // A download paused with a page saved: its state says "downloading",
    // as a crawl cut short there would say.
    Site site(400);
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    controller.startDownload();
    ASSERT_TRUE(waitFor(controller, [&] { return controller.stats().downloaded >= 1; }));
    controller.pause();
    // The page being fetched when it paused is saved first.
    ASSERT_TRUE(waitFor(controller, [&] { return controller.stats().currentURLs.isEmpty(); }));
    const QString folder = session.crawlFolder();
    auto journal = CrawlJournal::read(folder);
    ASSERT_TRUE(journal && *journal);
    EXPECT_EQ((*journal)->phase, CrawlJournal::Phase::downloading);
    session.controller.writer()->waitForManifest();
    const QHash<QString, QByteArray> live = contentsOf(folder);

    // The recovery as a start on the same library (or its late thread) runs it.
    EXPECT_TRUE(CrawlRecovery::finishInterruptedCrawls(session.library.root).isEmpty());
    EXPECT_TRUE(contentsOf(folder) == live) << "the running crawl's files were changed";
    EXPECT_FALSE(session.manifest().finishedAt);
    // Finish by hand and a resume into it are refused with a reason.
    QString error;
    QCoro::waitFor([&]() -> QCoro::Task<> { error = co_await CrawlSessionController::finishInterrupted(folder); }());
    EXPECT_FALSE(error.isEmpty());
    CrawlSessionController other { CrawlServices { nullptr, session.library.services() } };
    const auto resumed = other.resumeInterrupted(folder, session.library.context(), &session.appState);
    ASSERT_FALSE(resumed);
    EXPECT_EQ(other.phase().phase, Case::idle);
    EXPECT_TRUE(contentsOf(folder) == live) << "the running crawl's files were changed";

    // The crawl goes on and ends whole; a recovery after it finds nothing.
    controller.resume();
    ASSERT_TRUE(waitUntilIdle(controller));
    EXPECT_EQ(controller.phase().phase, Case::finished);
    EXPECT_EQ(session.manifest().pages.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(CrawlJournal::filePath(folder)));
    EXPECT_TRUE(CrawlRecovery::finishInterruptedCrawls(session.library.root).isEmpty());
}

TEST(CrawlSessionController, ARetryDropsFailedPagesAlreadySavedUnderTheirFinalAddress)
{
    Site site;
    site.server.status("/b.html", 404);
    Session session;
    session.scan(site.config());
    auto &controller = session.controller;
    controller.setSelectedURLs({ site.address(u"/a.html"_qs), site.address(u"/b.html"_qs) });
    session.download();
    ASSERT_EQ(controller.stats().failed, 1);
    // A failure reported for an address that is a saved page's final address.
    controller.applyEvents({ CrawlEvent::pageFailed(site.server.url(u"/a.html#top"_qs), 1, u"gone"_qs) });
    ASSERT_EQ(controller.stats().failedPages.size(), 2);
    controller.retryFailed();
    ASSERT_TRUE(waitUntilIdle(controller));
    // b failed again and was listed anew; a was not fetched a second time.
    EXPECT_EQ(controller.stats().failed, 1);
    ASSERT_EQ(controller.stats().failedPages.size(), 1);
    EXPECT_EQ(controller.stats().failedPages[0].url.toString(), site.address(u"/b.html"_qs));
    // Listed at the depth the scan found it at.
    EXPECT_EQ(controller.stats().failedPages[0].depth, 1);
    EXPECT_EQ(site.server.requestCount("/a.html"), 1); // the download's; the scan stops above it
}

TEST(CrawlSessionController, OperationsOutsideTheirPhasesChangeNothing)
{
    Site site(1500);
    Session session;
    auto &controller = session.controller;
    QSignalSpy phases(&controller, &CrawlSessionController::phaseChanged);

    // Idle: nothing to stop, pause, resume, download, retry or reload.
    for (auto operation : { &CrawlSessionController::stop, &CrawlSessionController::pause,
             &CrawlSessionController::resume, &CrawlSessionController::startDownload,
             &CrawlSessionController::retryFailed, &CrawlSessionController::reloadWithBrowser,
             &CrawlSessionController::reset }) {
        (controller.*operation)();
        EXPECT_EQ(controller.phase().phase, Case::idle);
        EXPECT_FALSE(controller.cancelRequested());
    }
    EXPECT_EQ(phases.count(), 0);

    // Discovering: no second scan, no pause, no reset, no download.
    controller.startScan(site.config(1, 4), session.library.context(), &session.appState);
    const auto sessionID = controller.sessionID();
    controller.startScan(site.config(2), session.library.context(), &session.appState);
    EXPECT_EQ(controller.sessionID(), sessionID);
    for (auto operation : { &CrawlSessionController::pause, &CrawlSessionController::reset,
             &CrawlSessionController::startDownload, &CrawlSessionController::retryFailed,
             &CrawlSessionController::resume }) {
        (controller.*operation)();
        EXPECT_EQ(controller.phase().phase, Case::discovering);
    }
    ASSERT_TRUE(waitUntilIdle(controller));
    ASSERT_EQ(controller.phase().phase, Case::reviewing);

    // A session that only scanned has no writer to retry with, even with failures.
    controller.applyEvents({ CrawlEvent::pageFailed(site.server.url(u"/x.html"_qs), 1, u"gone"_qs) });
    controller.retryFailed();
    EXPECT_EQ(controller.phase().phase, Case::reviewing);
    controller.stop();
    EXPECT_FALSE(controller.cancelRequested());

    // Without the application state that started it, no download begins.
    {
        auto appState = std::make_unique<QObject>();
        controller.startScan(site.config(0), session.library.context(), appState.get());
        ASSERT_TRUE(waitUntilIdle(controller));
    }
    controller.startDownload();
    EXPECT_EQ(controller.phase().phase, Case::reviewing);
    // Nor with nothing selected.
    controller.startScan(site.config(0), session.library.context(), &session.appState);
    ASSERT_TRUE(waitUntilIdle(controller));
    controller.setSelectedURLs({});
    controller.startDownload();
    EXPECT_EQ(controller.phase().phase, Case::reviewing);
}

TEST(CrawlSessionController, FoldsEachBatchOfEventsIntoOneAnnouncementPerField)
{
    CrawlSessionController controller;
    QSignalSpy stats(&controller, &CrawlSessionController::statsChanged);
    QSignalSpy pages(&controller, &CrawlSessionController::discoveredPagesChanged);
    QSignalSpy selection(&controller, &CrawlSessionController::selectedURLsChanged);
    QSignalSpy statuses(&controller, &CrawlSessionController::pageStatusesChanged);
    const auto url = [](int n) { return QUrl(u"https://site.test/p%1"_qs.arg(n)); };
    const auto key = [&](int n) { return url(n).toString(); };

    controller.applyEvents({});
    EXPECT_EQ(stats.count() + pages.count() + selection.count() + statuses.count(), 0);

    QList<CrawlEvent> started;
    for (int n = 1; n <= 9; ++n)
        started << CrawlEvent::pageStarted(url(n));
    controller.applyEvents(started);
    EXPECT_EQ(stats.count(), 1);
    EXPECT_EQ(statuses.count(), 1);
    EXPECT_EQ(controller.stats().currentURLs,
        (QStringList { key(2), key(3), key(4), key(5), key(6), key(7), key(8), key(9) }));

    CrawlPageRecord record;
    record.url = key(2);
    record.browserHint = u"accordion"_qs;
    controller.applyEvents({ CrawlEvent::pageSaved(record, url(2)), CrawlEvent::pageSaved(record, url(2)),
        CrawlEvent::pageScanned(url(3)), CrawlEvent::urlDiscovered(url(2), 1), CrawlEvent::urlDiscovered(url(10), 1),
        CrawlEvent::linksDiscovered(5), CrawlEvent::pageSkipped(url(4)),
        CrawlEvent::pageFailed(url(5), 2, u"Bad"_qs) });
    EXPECT_EQ(stats.count(), 2);
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(statuses.count(), 2);
    const CrawlStats &s = controller.stats();
    EXPECT_EQ(s.downloaded, 2);
    EXPECT_EQ(s.discovered, 7);
    EXPECT_EQ(s.skipped, 1);
    EXPECT_EQ(s.failed, 1);
    ASSERT_EQ(s.failedPages.size(), 1);
    EXPECT_EQ(s.failedPages[0].url, url(5));
    EXPECT_EQ(s.failedPages[0].depth, 2);
    EXPECT_EQ(s.jsHintPages.size(), 2);
    EXPECT_EQ(s.currentURLs, (QStringList { key(6), key(7), key(8), key(9) }));
    // A saved page stays saved when discovered again, and is still listed and selected.
    EXPECT_EQ(controller.pageStatuses().value(key(2)), CrawlPageLiveStatus::saved);
    EXPECT_EQ(controller.pageStatuses().value(key(3)), CrawlPageLiveStatus::pending);
    EXPECT_EQ(controller.pageStatuses().value(key(4)), CrawlPageLiveStatus::skipped);
    EXPECT_EQ(controller.pageStatuses().value(key(10)), CrawlPageLiveStatus::pending);
    EXPECT_EQ(controller.pageStatuses().size(), 10);
    EXPECT_EQ(controller.discoveredPages(), (QList<DiscoveredPage> { { key(2), 1 }, { key(10), 1 } }));
    EXPECT_EQ(controller.selectedURLs(), (QSet<QString> { key(2), key(10) }));

    // Statuses that come out the same are not announced again.
    controller.applyEvents({ CrawlEvent::linksDiscovered(1) });
    EXPECT_EQ(stats.count(), 3);
    EXPECT_EQ(statuses.count(), 2);
    EXPECT_EQ(pages.count(), 1);
    controller.applyEvents({ CrawlEvent::pageScanned(url(3)), CrawlEvent::pageSkipped(url(4)) });
    EXPECT_EQ(statuses.count(), 2) << "each page already had the status it was given";
    EXPECT_EQ(controller.stats().skipped, 2);
}

TEST(CrawlSessionController, TheLibraryIsNotAskedWhetherItTakesWritesForEachPageOfARunOfFailedWrites)
{
    // Each ask writes a file into Database/ and removes it: the folder's
    // time of change shows whether it was asked.
    Session session;
    const QByteArray database = QFile::encodeName(session.library.root + u"/Database"_qs);
    const auto forget = [&] {
        const struct timespec times[2] = { { 1, 0 }, { 1, 0 } };
        ASSERT_EQ(::utimensat(AT_FDCWD, database.constData(), times, 0), 0);
    };
    const auto asked = [&] {
        struct stat info {};
        EXPECT_EQ(::stat(database.constData(), &info), 0);
        return info.st_mtim.tv_sec != 1;
    };
    const auto failed = [](int n) {
        return CrawlEvent::pageFailed(QUrl(u"http://127.0.0.1/p%1"_qs.arg(n)), 0, u"No space left on device"_qs, true);
    };
    const auto saved = [](int n) {
        CrawlPageRecord record;
        record.url = u"http://127.0.0.1/p%1"_qs.arg(n);
        return CrawlEvent::pageSaved(record, QUrl(record.url));
    };
    auto &controller = session.controller;

    // Twelve failed writes in a row: asked at the 1st, 2nd, 4th and 8th.
    QList<int> askedAt;
    for (int n = 1; n <= 12; ++n) {
        forget();
        controller.applyEvents({ failed(n) });
        if (asked())
            askedAt << n;
    }
    EXPECT_EQ(askedAt, (QList<int> { 1, 2, 4, 8 }));
    // The library takes writes (the drive is only full): not named as refusing.
    EXPECT_TRUE(controller.stats().libraryRefusal.isEmpty());
    EXPECT_EQ(controller.stats().failed, 12);

    // A page written between: the next failure is asked about again.
    controller.applyEvents({ saved(13) });
    forget();
    controller.applyEvents({ failed(14) });
    EXPECT_TRUE(asked());
    // A failure of the page itself, not of its write, asks nothing.
    controller.applyEvents({ saved(15) });
    forget();
    controller.applyEvents({ CrawlEvent::pageFailed(QUrl(u"http://127.0.0.1/p16"_qs), 0, u"Server responded with status 500."_qs) });
    EXPECT_FALSE(asked());
}

TEST(CrawlSessionController, ProgressFollowsThePhaseTheLimitAndTheCounts)
{
    CrawlConfiguration limit10;
    limit10.maxPages = 10;
    const auto stats = [](qint64 discovered, qint64 downloaded, qint64 failed, qint64 skipped) {
        CrawlStats s;
        s.discovered = discovered;
        s.downloaded = downloaded;
        s.failed = failed;
        s.skipped = skipped;
        return s;
    };
    CrawlStats recapture;
    recapture.recaptureTotal = 4;
    recapture.recaptureDone = 1;
    recapture.downloaded = 9;
    CrawlStats noRecapture = recapture;
    noRecapture.recaptureTotal = 0;

    struct Row {
        CrawlPhase phase;
        CrawlStats stats;
        std::optional<CrawlConfiguration> config;
        std::optional<qint64> total;
        std::optional<double> fraction;
    };
    const QList<Row> rows {
        { { Case::discovering, {} }, stats(25, 3, 0, 0), limit10, 10, std::nullopt },
        { { Case::reviewing, {} }, stats(25, 3, 0, 0), limit10, 10, std::nullopt },
        { { Case::running, {} }, stats(0, 0, 0, 0), limit10, std::nullopt, std::nullopt },
        { { Case::running, {} }, stats(25, 3, 1, 1), limit10, 10, 0.5 },
        { { Case::finished, {} }, stats(25, 10, 1, 1), limit10, 10, 1.0 },
        { CrawlPhase::failedWith(u"x"_qs), stats(4, 1, 1, 0), limit10, 4, 0.5 },
        { { Case::running, {} }, stats(4, 1, 0, 0), std::nullopt, std::nullopt, std::nullopt },
        { { Case::recapturing, {} }, recapture, limit10, 4, 0.25 },
        { { Case::recapturing, {} }, noRecapture, limit10, std::nullopt, std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.phase.phase));
        EXPECT_EQ(CrawlSessionController::expectedTotal(row.phase, row.stats, row.config), row.total);
        EXPECT_EQ(CrawlSessionController::progressFraction(row.phase, row.stats, row.config), row.fraction);
    }
}

TEST(CrawlSessionController, HostileServersAreBoundedWithALineAndTheCrawlGoesOn)
{
    FixtureServer other; // another program on another port of the same host
    other.respond("/admin", response("<p>admin</p>"));
    FixtureServer server;
    FixtureServer::Response robots = response("User-agent: *\nDisallow: /private/\n", "text/plain");
    robots.generatedBytes = 100LL * 1024 * 1024;
    server.respond("/robots.txt", robots);
    const std::string admin = other.url(u"/admin"_qs).toString().toStdString();
    server.respond("/", response(Site::page("Home",
                            { "/slow.html", "/huge.html", "/private/p.html", "/ok.html", admin, "/loop-a.html",
                                "/hop0.html" })));
    const auto redirect = [](const std::string &to) {
        FixtureServer::Response r = response("", "text/html", 302);
        r.headers.insert({ "Location", to });
        return r;
    };
    server.respond("/loop-a.html", redirect("/loop-b.html"));
    server.respond("/loop-b.html", redirect("/loop-a.html"));
    for (int hop = 0; hop <= CrawlSession::maximumRedirects + 2; ++hop)
        server.respond("/hop" + std::to_string(hop) + ".html", redirect("/hop" + std::to_string(hop + 1) + ".html"));
    FixtureServer::Response slow = response(std::string(200 * 1024, 'x'));
    slow.chunkDelayMs = 100; // a piece well inside the silence allowed, the whole far beyond the deadline
    server.respond("/slow.html", slow);
    FixtureServer::Response huge = response("<p>x</p>");
    huge.generatedBytes = StaticCrawlEngine::maxPageBytes + 1;
    server.respond("/huge.html", huge);
    server.respond("/private/p.html", response(Site::page("Private", {})));
    server.respond("/ok.html", response(Site::page("OK", {})));

    Session session;
    // Silence may last longer than the whole request: only the deadline ends it.
    CrawlSession::Options options = CrawlTestSupport::fastOptions(10000);
    options.resourceTimeoutMs = 3000;
    session.controller.setEngineSessionOptions(options);
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1;
    config.maxPages = 20;
    config.politenessDelayMs = 0;
    config.maxParallelDownloads = 4;
    config.respectRobotsTxt = true;
    config.crawlFolderName = u"Site"_qs;

    testing::internal::CaptureStdout();
    session.scan(config);
    session.controller.selectAll();
    session.download();
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_EQ(session.controller.phase().phase, Case::finished);

    struct Bound {
        const char *what;
        const char *line;
    };
    const QList<Bound> bounds {
        { "a robots.txt of 100 MB: its first 512 KiB are read", "only its first 512 KiB are read" },
        { "a page that trickles for ever: given up at the whole-request deadline", "/slow.html took more than 3 s" },
        { "a page above the size limit: refused", "/huge.html is larger than" },
        { "a link to another port of the host: skipped as off-site", "/admin, linked from " },
    };
    const QList<Bound> redirectBounds {
        { "a redirect loop: given up at the first turn", "/loop-a.html redirects in a loop" },
        { "a chain of redirects past the limit: given up", "/hop0.html redirected more than 20 times" },
    };
    for (const Bound &bound : bounds)
        EXPECT_TRUE(output.contains(QLatin1String(bound.line))) << bound.what;
    // One line for each stop, and the loop is left at its first turn.
    for (const Bound &bound : redirectBounds)
        EXPECT_EQ(output.count(QLatin1String(bound.line)), 1) << bound.what;
    EXPECT_EQ(server.requestCount("/loop-a.html"), 1);
    EXPECT_EQ(server.requestCount("/loop-b.html"), 1);
    // The rules of the first 512 KiB hold; the other port is never asked.
    EXPECT_EQ(server.requestCount("/private/p.html"), 0);
    EXPECT_EQ(other.requestCount("/admin"), 0);
    EXPECT_EQ(server.requestCount("/slow.html"), 1);
    EXPECT_EQ(server.requestCount("/robots.txt"), 2); // once per run: the scan's, the download's
    const QStringList discovered = session.urlsOf(session.controller.discoveredPages());
    EXPECT_FALSE(discovered.contains(other.url(u"/admin"_qs).toString()));

    const CrawlManifest manifest = session.manifest();
    QStringList saved;
    for (const CrawlPageRecord &page : manifest.pages)
        saved << QUrl(page.url).path();
    saved.sort();
    EXPECT_EQ(saved, QStringList({ u"/"_qs, u"/ok.html"_qs }));
    EXPECT_EQ(session.controller.stats().failed, 4);
}

// A page too large to be read as a tree, which the one pass cannot read (a
// link with a carriage return in it), is saved as far as the bound, cut
// before a tag, with one line naming the page and the bound; a page within
// the bound is saved whole.
TEST(CrawlSessionController, APagePastTheTreeBoundIsSavedAsFarAsTheBoundWithALine)
{
    const auto longPage = [](qint64 bytes) {
        std::string html = "<!DOCTYPE html><title>Long</title><p>first words</p><a href=\"/home.html?\r\">home</a>\n";
        const std::string filler = "<p>High water at seven, low water at one, the north quay dry by noon.</p>\n";
        while (qint64(html.size()) < bytes)
            html += filler;
        return html + "<p>last words</p>";
    };
    FixtureServer server;
    server.respond("/", response(Site::page("Home", { "/long.html", "/within.html", "/math.html" })));
    // Links in MathML: the scan reads them from a tree too.
    server.respond("/math.html",
        response("<math><a href=\"/home.html\">m</a></math>" + longPage(StaticCrawlEngine::maxTreePageBytes + 1024)));
    server.respond("/home.html", response(Site::page("Home again", {})));
    server.respond("/long.html", response(longPage(StaticCrawlEngine::maxTreePageBytes + 512 * 1024)));
    server.respond("/within.html", response(longPage(StaticCrawlEngine::maxTreePageBytes - 64 * 1024)));

    Session session;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 2; // the pages' own links read in the scan
    config.maxPages = 10;
    config.politenessDelayMs = 0;
    config.crawlFolderName = u"Site"_qs;
    testing::internal::CaptureStdout();
    session.scan(config);
    session.controller.selectAll();
    session.download();
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_EQ(session.controller.phase().phase, Case::finished);
    EXPECT_EQ(session.controller.stats().failed, 0);

    const QString line = u"/long.html is %1 bytes, more than the %2 bytes a page read as a tree may have: it is saved as far as that"_qs
                             .arg(longPage(StaticCrawlEngine::maxTreePageBytes + 512 * 1024).size())
                             .arg(StaticCrawlEngine::maxTreePageBytes);
    EXPECT_EQ(output.count(line), 1) << output.right(3000).toStdString();
    const QString linksLine = u"/math.html is %1 bytes, more than the %2 bytes a page read as a tree may have: its links are read as far as that"_qs
                                  .arg(longPage(StaticCrawlEngine::maxTreePageBytes + 1024).size() + 39)
                                  .arg(StaticCrawlEngine::maxTreePageBytes);
    EXPECT_EQ(output.count(linksLine), 1) << output.right(3000).toStdString();
    EXPECT_FALSE(output.contains(u"/within.html is "_qs));

    QHash<QString, QString> folderOf;
    for (const CrawlPageRecord &page : session.manifest().pages)
        folderOf.insert(QUrl(page.url).path(), page.itemDirName);
    ASSERT_TRUE(folderOf.contains(u"/long.html"_qs));
    ASSERT_TRUE(folderOf.contains(u"/within.html"_qs));
    EXPECT_TRUE(folderOf.contains(u"/math.html"_qs));
    QFile cut(session.crawlFolder() + u'/' + folderOf.value(u"/long.html"_qs) + u"/snapshot.html"_qs);
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    const QByteArray cutText = cut.readAll();
    EXPECT_TRUE(cutText.contains("first words"));
    EXPECT_FALSE(cutText.contains("last words"));
    EXPECT_LE(cutText.size(), StaticCrawlEngine::maxTreePageBytes + 64 * 1024);
    // The part kept ends as a whole document, its last paragraph's words whole.
    EXPECT_TRUE(cutText.trimmed().endsWith("</html>")) << cutText.right(200).toStdString();
    EXPECT_TRUE(cutText.right(200).contains("dry by noon.")) << cutText.right(200).toStdString();
    const QString within = readFile(session.crawlFolder() + u'/' + folderOf.value(u"/within.html"_qs) + u"/snapshot.html"_qs);
    EXPECT_TRUE(within.contains(u"last words"_qs));
}

// A page of more links than the one pass notes is saved as far as the tag
// that would be one too many, with one line naming the page and the bound;
// the links kept are rewritten as on any page.
TEST(CrawlSessionController, APageOfMoreLinksThanTheBoundIsSavedAsFarAsTheBoundWithALine)
{
    std::string links = "<!DOCTYPE html><title>Links</title><p>first words</p>\n";
    for (qsizetype i = 0; i < HTMLLinkExtractor::maxStreamedElements + 1000; ++i)
        links += "<p><a href=\"/home.html\">home</a></p>\n";
    links += "<p>last words</p>";
    FixtureServer server;
    server.respond("/", response(Site::page("Home", { "/links.html" })));
    server.respond("/home.html", response(Site::page("Home again", {})));
    server.respond("/links.html", response(links));

    Session session;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 2;
    config.maxPages = 10;
    config.politenessDelayMs = 0;
    config.crawlFolderName = u"Site"_qs;
    testing::internal::CaptureStdout();
    session.scan(config);
    session.controller.selectAll();
    session.download();
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_EQ(session.controller.phase().phase, Case::finished);
    EXPECT_EQ(session.controller.stats().failed, 0);

    const QString line = u"/links.html has more than the %1 elements a page's one pass may note"_qs.arg(
        HTMLLinkExtractor::maxStreamedElements);
    EXPECT_EQ(output.count(line), 1) << output.right(2000).toStdString();

    QHash<QString, QString> folderOf;
    for (const CrawlPageRecord &page : session.manifest().pages)
        folderOf.insert(QUrl(page.url).path(), page.itemDirName);
    ASSERT_TRUE(folderOf.contains(u"/links.html"_qs));
    ASSERT_TRUE(folderOf.contains(u"/home.html"_qs));
    QFile cut(session.crawlFolder() + u'/' + folderOf.value(u"/links.html"_qs) + u"/snapshot.html"_qs);
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    const QByteArray cutText = cut.readAll();
    EXPECT_TRUE(cutText.contains("first words"));
    EXPECT_FALSE(cutText.contains("last words"));
    // Every link kept leads to the saved copy, none to the server.
    const QByteArray saved = "<a href=\"../" + QUrl::toPercentEncoding(folderOf.value(u"/home.html"_qs)) + "/snapshot.html\">";
    EXPECT_EQ(cutText.count(saved), HTMLLinkExtractor::maxStreamedElements) << saved.toStdString() << "\n"
                                                                            << cutText.left(300).toStdString();
    EXPECT_FALSE(cutText.contains("/home.html\"")) << cutText.right(300).toStdString();
}

// A long page read in one pass is written from its own bytes and the
// rewrite's changes, and relinked the same way: its file holds the whole
// page with every link to a saved page leading there, its recorded digest
// and size are the file's, and the search index finds its words.
TEST(CrawlSessionController, ALongPageReadInOnePassIsSavedWholeRelinkedAndIndexed)
{
    std::string links = "<!DOCTYPE html><title>Links</title><p>quayfirstlinks</p>\n";
    int linkCount = 0;
    while (qint64(links.size()) < 2 * StaticCrawlEngine::maxWholeSavedTextBytes) {
        links += "<p><a href=\"/home.html\">home</a> <a href=\"/elsewhere.html\">not saved</a></p>\n";
        ++linkCount;
    }
    links += "<p>last words</p>";
    std::string text = "<!DOCTYPE html><title>Text</title><p>quayfirsttext caf\xc3\xa9</p>\n";
    while (qint64(text.size()) < 2 * StaticCrawlEngine::maxWholeSavedTextBytes)
        text += "<p>Tide line at the north quay: high water at seven, low water at one.</p>\n";
    text += "<p>last words</p>";
    FixtureServer server;
    server.respond("/", response(Site::page("Home", { "/links.html", "/text.html", "/home.html" })));
    server.respond("/home.html", response(Site::page("Home again", {})));
    server.respond("/links.html", response(links));
    server.respond("/text.html", response(text));

    Session session;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1; // the long page's own links are not followed: one of them leads to no saved page
    config.maxPages = 10;
    config.politenessDelayMs = 0;
    config.crawlFolderName = u"Site"_qs;
    session.scan(config);
    session.controller.selectAll();
    session.download();
    ASSERT_EQ(session.controller.phase().phase, Case::finished);
    EXPECT_EQ(session.controller.stats().failed, 0);

    QHash<QString, CrawlPageRecord> recordOf;
    for (const CrawlPageRecord &page : session.manifest().pages)
        recordOf.insert(QUrl(page.url).path(), page);
    ASSERT_TRUE(recordOf.contains(u"/links.html"_qs));
    ASSERT_TRUE(recordOf.contains(u"/text.html"_qs));
    ASSERT_TRUE(recordOf.contains(u"/home.html"_qs));
    const auto folderOf = [&](const QString &path) { return session.crawlFolder() + u'/' + recordOf.value(path).itemDirName; };

    QFile linksFile(folderOf(u"/links.html"_qs) + u"/snapshot.html"_qs);
    ASSERT_TRUE(linksFile.open(QIODevice::ReadOnly));
    const QByteArray linksSaved = linksFile.readAll();
    const QByteArray saved = "<a href=\"../" + QUrl::toPercentEncoding(recordOf.value(u"/home.html"_qs).itemDirName) + "/snapshot.html\">";
    EXPECT_EQ(linksSaved.count(saved), linkCount);
    EXPECT_EQ(linksSaved.count("<a href=\"" + server.url(u"/elsewhere.html"_qs).toString().toUtf8() + "\">"), linkCount);
    EXPECT_TRUE(linksSaved.startsWith("<!DOCTYPE html><meta charset=\"utf-8\"><title>Links</title>")) << linksSaved.left(200).toStdString();
    EXPECT_TRUE(linksSaved.endsWith("<p>last words</p>")) << linksSaved.right(200).toStdString();

    // Not relinked: its file is as the download wrote it, and described so.
    QFile textFile(folderOf(u"/text.html"_qs) + u"/snapshot.html"_qs);
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    const QByteArray textSaved = textFile.readAll();
    EXPECT_EQ(textSaved, "<!DOCTYPE html><meta charset=\"utf-8\">" + QByteArray::fromStdString(text).sliced(15));
    const QByteArray meta = readTestFile(folderOf(u"/text.html"_qs) + u"/meta.json"_qs);
    EXPECT_TRUE(meta.contains("\"contentHash\" : \"" + ContentHashGenerator::sha256Hex(textSaved).toUtf8() + "\""));
    EXPECT_TRUE(meta.contains("\"byteSize\" : " + QByteArray::number(textSaved.size()) + ","));

    EXPECT_EQ(session.library.searchIndex.searchIDs(u"quayfirstlinks"_qs), QSet<QString> { recordOf.value(u"/links.html"_qs).itemUUID });
    EXPECT_EQ(session.library.searchIndex.searchIDs(u"quayfirsttext"_qs), QSet<QString> { recordOf.value(u"/text.html"_qs).itemUUID });
}

// A calendar that links each month to the next, for ever: the scan ends at
// the crawl's depth or at its page limit, whichever comes first, with one
// line that names the bound and a page it stopped.
TEST(CrawlSessionController, ACalendarTrapEndsAtTheDepthOrPageLimitWithALine)
{
    FixtureServer server;
    server.route("/calendar", [](const FixtureServer::Request &request) {
        const int month = std::stoi(request.query.substr(request.query.find('=') + 1));
        return response(Site::page("Month " + std::to_string(month), { "/calendar?month=" + std::to_string(month + 1) }));
    });
    struct Limit {
        qint64 depth;
        qint64 maxPages;
        const char *line;
        int monthsAsked; // pages fetched for their links
    };
    const QList<Limit> limits {
        { 3, 100, "/calendar is at the crawl's depth limit of 3", 3 },
        { 100, 5, "the page limit of 5 ended the scan with 1 link(s) found and not fetched, the first ", 5 },
    };
    for (const Limit &limit : limits) {
        SCOPED_TRACE(limit.line);
        server.clearRequests();
        Session session;
        CrawlConfiguration config;
        config.startURL = server.url(u"/calendar?month=0"_qs);
        config.depth = limit.depth;
        config.maxPages = limit.maxPages;
        config.politenessDelayMs = 0;
        config.crawlFolderName = u"Site"_qs;
        testing::internal::CaptureStdout();
        session.scan(config);
        const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(output.count(QLatin1String(limit.line)), 1) << output.toStdString();
        EXPECT_EQ(server.requestCount("/calendar"), limit.monthsAsked);
    }
}

// A crawl whose relink runs out of disk: its folder is on a small tmpfs that
// fills the moment the links are to be rewritten. The crawl is not finished
// (no "finishedAt", its state still says relinking), its pages stay whole
// and are named as still linking to the web; once space is given back the
// outcome's Retry, or Finish, ends it whole.
enum class RelinkEnding { retry, finish };

class CrawlRelinkOutOfSpace : public testing::TestWithParam<RelinkEnding> { };

TEST_P(CrawlRelinkOutOfSpace, IsNotFinishedUntilARelinkWithSpaceEndsIt)
{
    FixtureServer server;
    server.respond("/", FixtureServer::Response { 200, bigPage("Home", { "/a.html", "/b.html", "/c.html" }) });
    for (const char *path : { "/a.html", "/b.html", "/c.html" })
        server.respond(path, FixtureServer::Response { 200, bigPage(path, { "/", "/a.html" }) });

    CrawlTestLibrary library;
    // The crawl's folder goes on a drive of its own, small enough to fill.
    const QString inbox = library.archiv(u"Inbox"_qs);
    SmallDrive drive(inbox, 16 * 1024 * 1024);
    if (!drive.mounted())
        GTEST_SKIP() << "this run may not mount a tmpfs";

    CrawlSessionController controller { CrawlServices { nullptr, library.services() } };
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
    QObject appState;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1;
    config.maxPages = 20;
    config.politenessDelayMs = 0;
    config.crawlFolderName = u"Tides"_qs;
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
    ASSERT_EQ(controller.phase().phase, Case::reviewing) << controller.phase().message.toStdString();
    ASSERT_EQ(controller.discoveredPages().size(), 4);

    // The drive fills as the links are about to be rewritten: what is left
    // holds the crawl's small records, not one rewritten page.
    const QString filler = inbox + u"/filler"_qs;
    bool filled = false;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &controller, [&] {
        if (!filled && controller.phase().phase == Case::rewritingLinks)
            filled = fill(filler, 48 * 1024);
    });
    controller.startDownload();
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 60000));
    ASSERT_TRUE(filled);
    EXPECT_EQ(controller.stats().downloaded, 4);

    const QString crawlFolder = inbox + u"/Tides"_qs;
    auto manifest = CrawlManifest::read(crawlFolder);
    ASSERT_TRUE(manifest) << manifest.error().toStdString();
    ASSERT_EQ(manifest->pages.size(), 4);
    EXPECT_FALSE(manifest->finishedAt.has_value());
    auto journal = CrawlJournal::read(crawlFolder);
    ASSERT_TRUE(journal);
    ASSERT_TRUE(journal->has_value());
    EXPECT_EQ((*journal)->phase, CrawlJournal::Phase::relinking);
    const qsizetype unlinked = controller.stats().unlinkedPages.size();
    EXPECT_EQ(unlinked, 4);
    EXPECT_FALSE(linksLocally(crawlFolder, *manifest));

    // The pages are kept whole as they were saved.
    for (const CrawlPageRecord &page : manifest->pages) {
        QFile file(crawlFolder + u'/' + page.itemDirName + u"/snapshot.html"_qs);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("Tide table line 1499")) << page.itemDirName.toStdString();
    }

    // Space given back.
    ASSERT_TRUE(QFile::remove(filler));
    if (GetParam() == RelinkEnding::retry) {
        // What the outcome's Retry does.
        controller.retryRelink();
        ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
        EXPECT_TRUE(controller.stats().unlinkedPages.isEmpty());
    } else {
        const QString error = QCoro::waitFor(CrawlSessionController::finishInterrupted(crawlFolder));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    manifest = CrawlManifest::read(crawlFolder);
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(manifest->finishedAt.has_value());
    journal = CrawlJournal::read(crawlFolder);
    ASSERT_TRUE(journal);
    EXPECT_FALSE(journal->has_value());
    EXPECT_TRUE(linksLocally(crawlFolder, *manifest));
}

INSTANTIATE_TEST_SUITE_P(RetryOrFinish, CrawlRelinkOutOfSpace, testing::Values(RelinkEnding::retry, RelinkEnding::finish),
    [](const testing::TestParamInfo<RelinkEnding> &info) { return info.param == RelinkEnding::retry ? "Retry" : "Finish"; });
