// SPDX-License-Identifier: AGPL-3.0-or-later
// One crawl with the browser engine end to end: the program's capture engine
// (headless Chromium) saves two pages of a site on 127.0.0.1 into a
// temporary library, one at a time, and the crawl links them to each other.
#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"

#include "CrawlLibrarySupport.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "ManualClock.h"
#include "AcceptCounter.h"
#include "TestHelpers.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(CrawlChromium, ASingleFileCrawlSavesTwoPagesAndLinksThem)
{
    FixtureServer server;
    FixtureServer::Response home;
    home.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Harbour</title></head>"
                "<body><h1>Harbour</h1><a href=\"/moorings.html\">Moorings</a></body></html>";
    server.respond("/", home);
    FixtureServer::Response moorings;
    moorings.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Moorings</title></head>"
                    "<body><p>Twelve swing moorings by the breakwater.</p><a href=\"/\">Harbour</a></body></html>";
    server.respond("/moorings.html", moorings);

    CrawlTestLibrary library;
    Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
    SingleFileCaptureService::registerSettingDefaults();
    Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
    Settings::shared().setValue(QStringLiteral("dynamicContentWaitTime"), 3);
    SingleFileCaptureService engine;
    CapturePipeline pipeline(&engine, &library.layout);
    CrawlSessionController controller(CrawlServices { &pipeline, library.services() });
    QObject appState;

    CrawlConfiguration config;
    config.startURL = server.url(QStringLiteral("/"));
    config.depth = 1;
    config.maxPages = 5;
    config.politenessDelayMs = 0;
    config.engineMode = CrawlEngineMode::singleFile;
    config.crawlFolderName = QStringLiteral("Harbour");
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 20000));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::reviewing) << qPrintable(controller.phase().message);
    ASSERT_EQ(controller.discoveredPages().size(), 2);
    controller.startDownload();
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 180000));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::finished);
    ASSERT_EQ(controller.stats().downloaded, 2) << (controller.stats().failedPages.isEmpty()
            ? std::string()
            : controller.stats().failedPages[0].message.toStdString());

    const QString folder = library.archiv(QStringLiteral("Inbox/Harbour"));
    auto manifest = CrawlManifest::read(folder);
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->pages.size(), 2);
    for (const CrawlPageRecord &page : manifest->pages)
        EXPECT_EQ(page.engine, QStringLiteral("browser"));
    QFile homePage(folder + QLatin1Char('/') + manifest->pages[0].itemDirName + QStringLiteral("/snapshot.html"));
    ASSERT_TRUE(homePage.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(homePage.readAll()).contains(CrawlLinkRewriter::localLink(manifest->pages[1].itemDirName)));
    QFile mooringsPage(folder + QLatin1Char('/') + manifest->pages[1].itemDirName + QStringLiteral("/snapshot.html"));
    ASSERT_TRUE(mooringsPage.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(mooringsPage.readAll()).contains(QStringLiteral("Twelve swing moorings")));
    auto items = library.context().fetch(FetchDescriptor<Item> { Item::Key::crawlSessionID == *controller.sessionID() });
    ASSERT_TRUE(items);
    EXPECT_EQ(items->size(), 2u);
    Settings::shared().remove(QStringLiteral("dynamicContentWaitTime"));
}

// A browser crawl whose pages load, change and hang the ways pages do: a
// page that a script fills for three seconds is saved once it is whole;
// pages still loading when their time runs out (a resource the server holds
// open, a document that never ends) are saved as far as they had come; a
// page that never answers and one that never sends its document fail with a
// message when their time is up, nothing of them is saved, and the crawl goes
// on to its end. The deadlines run on the test's clock, moved once per
// hanging page, when the server shows that what the page had to give has
// gone out: to the time the page is saved as it stands, or for a page with
// nothing to give, past its last limit.
TEST(CrawlChromium, PagesStillLoadingAtTheirDeadlineAreSavedAsFarAsTheyCameAndEmptyOnesFail)
{
    FixtureServer server;
    server.setCompression(false);
    const auto page = [](const std::string &title, const std::string &body, const std::string &head = {}) {
        FixtureServer::Response response;
        response.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + head
            + "</head><body><h1>" + title + "</h1>" + body + "</body></html>";
        return response;
    };
    server.respond("/", page("Harbour", "<a href=\"/feed.html\">Feed</a> <a href=\"/silent.html\">Silent</a> "
                                        "<a href=\"/stalled.html\">Stalled</a> <a href=\"/held.html\">Ferries</a> "
                                        "<a href=\"/endless.html\">Tides</a> <a href=\"/moorings.html\">Moorings</a>"));
    server.respond("/feed.html",
        page("Departures", "<ul id=\"feed\"></ul>",
            "<script>let n = 0; const t = setInterval(() => { const li = document.createElement('li');"
            " li.textContent = 'Departure ' + (++n) + ' of twelve'; document.getElementById('feed').appendChild(li);"
            " if (n >= 12) clearInterval(t); }, 250);</script>"));
    server.respond("/moorings.html", page("Moorings", "<p>Twelve swing moorings by the breakwater.</p>"));
    // Nothing at all until the server stops, not even headers.
    FixtureServer::Response silent;
    silent.delayMs = 600000;
    server.respond("/silent.html", silent);
    // Headers, then no document.
    server.stall("/stalled.html");
    // A whole document whose image never comes: its load never ends. The
    // image is asked for by a script after the text, so its request shows
    // that the text is in the document (the browser's look-ahead would ask
    // for an image element's source before building anything).
    const auto asking = [](const std::string &path) { return "<script>new Image().src = '" + path + "';</script>"; };
    server.respond("/held.html", page("Ferries", "<p>The ferry leaves the north quay at seven.</p>" + asking("/held.gif")));
    server.stall("/held.gif");
    // A document that never ends, one line after another.
    FixtureServer::Response endless;
    endless.body = "<p>High water at the north quay: 06:12.</p>" + asking("/tide.gif") + "\n";
    endless.generatedBytes = -1;
    endless.chunkDelayMs = 100;
    server.respond("/endless.html", endless);
    server.respond("/tide.gif", FixtureServer::Response { 200, std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), "image/gif" });
    // Each hanging page, the request that shows its content has gone out,
    // and how far its clock is moved then.
    struct Hanging {
        std::string shownBy;
        std::chrono::milliseconds advance;
    };
    const QHash<QString, Hanging> hanging {
        { u"/silent.html"_qs, { "/silent.html", CrawlCapture::pageDeadline } },
        { u"/stalled.html"_qs, { "/stalled.html", CrawlCapture::pageDeadline } },
        { u"/held.html"_qs, { "/held.gif", CrawlCapture::pageFinishDeadline } },
        { u"/endless.html"_qs, { "/tide.gif", CrawlCapture::pageFinishDeadline } },
    };

    CrawlTestLibrary library;
    Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
    SingleFileCaptureService::registerSettingDefaults();
    Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
    SingleFileCaptureService engine;
    CapturePipeline pipeline(&engine, &library.layout);
    CrawlSessionController controller(CrawlServices { &pipeline, library.services() });
    // The scan meets the hanging pages too; it gives up on them soon.
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(1000));
    ManualClock clock;
    controller.setBrowserPageTimers(clock.factory());
    QObject appState;

    CrawlConfiguration config;
    config.startURL = server.url(QStringLiteral("/"));
    config.depth = 1;
    config.maxPages = 10;
    config.politenessDelayMs = 0;
    config.engineMode = CrawlEngineMode::singleFile;
    config.crawlFolderName = QStringLiteral("Harbour");
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 60000));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::reviewing) << qPrintable(controller.phase().message);
    ASSERT_EQ(controller.discoveredPages().size(), 7);
    controller.selectAll();
    server.clearRequests();
    controller.startDownload();
    QStringList ranOut;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!controller.isBusy())
                return true;
            for (auto it = controller.pageStatuses().cbegin(); it != controller.pageStatuses().cend(); ++it) {
                const QString path = QUrl(it.key()).path();
                if (it.value() == CrawlPageLiveStatus::loading && hanging.contains(path) && !ranOut.contains(path)
                    && !clock.running().empty() && server.requestCount(hanging.value(path).shownBy) > 0) {
                    ranOut.append(path);
                    clock.advance(hanging.value(path).advance);
                }
            }
            return false;
        },
        180000));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::finished);
    ranOut.sort();
    QStringList expectedRanOut = hanging.keys();
    expectedRanOut.sort();
    EXPECT_EQ(ranOut, expectedRanOut);

    const CrawlStats stats = controller.stats();
    EXPECT_EQ(stats.downloaded, 5);
    ASSERT_EQ(stats.failed, 2);
    // Failed pages, and pages cut short, are listed with a line that says so.
    const auto listed = [](const QList<CrawlFailedPage> &pages, const QString &line) {
        QStringList paths;
        for (const CrawlFailedPage &page : pages) {
            paths.append(page.url.path());
            EXPECT_TRUE(page.message.contains(line)) << qPrintable(page.message);
        }
        paths.sort();
        return paths;
    };
    EXPECT_EQ(listed(stats.failedPages, u"did not finish loading within"_qs),
        (QStringList { u"/silent.html"_qs, u"/stalled.html"_qs }));
    EXPECT_EQ(listed(stats.savedAsLoadedPages, u"Saved as far as it had loaded"_qs),
        (QStringList { u"/endless.html"_qs, u"/held.html"_qs }));

    const QString folder = library.archiv(QStringLiteral("Inbox/Harbour"));
    auto manifest = CrawlManifest::read(folder);
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->pages.size(), 5);
    QHash<QString, QString> saved; // path -> saved page
    for (const CrawlPageRecord &record : manifest->pages) {
        QFile file(folder + QLatin1Char('/') + record.itemDirName + QStringLiteral("/snapshot.html"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(record.url);
        saved.insert(QUrl(record.url).path(), QString::fromUtf8(file.readAll()));
    }
    EXPECT_TRUE(saved.value(u"/feed.html"_qs).contains(u"Departure 12 of twelve"_qs));
    EXPECT_TRUE(saved.value(u"/moorings.html"_qs).contains(u"Twelve swing moorings"_qs));
    EXPECT_TRUE(saved.value(u"/held.html"_qs).contains(u"The ferry leaves the north quay at seven."_qs));
    EXPECT_TRUE(saved.value(u"/endless.html"_qs).contains(u"High water at the north quay: 06:12."_qs));
    // Saved without the page's scripts, as every browser-saved page is.
    EXPECT_FALSE(saved.value(u"/feed.html"_qs).contains(u"setInterval"_qs));
    auto items = library.context().fetch(FetchDescriptor<Item> { Item::Key::crawlSessionID == *controller.sessionID() });
    ASSERT_TRUE(items);
    EXPECT_EQ(items->size(), 5u);
}

// A page whose stylesheet loads its web fonts from another host that cannot
// be reached is saved with its text. A name that does not resolve and a port
// that refuses are answers: those pages are saved on their own, without
// their clock being moved at all. A host that takes the connection and never
// answers holds the font until the page's time is up; then the page is
// saved as far as it came, not dropped.
TEST(CrawlChromium, APageWhoseFontsComeFromAnUnreachableHostIsSavedWithItsText)
{
    FixtureServer server;
    server.setCompression(false);
    AcceptCounter silentHost(AcceptCounter::Answer::holdSilent);
    ASSERT_GT(silentHost.port(), 0);
    struct FontHost {
        std::string path;
        std::string fontURL;
        std::string text;
    };
    const std::vector<FontHost> fontHosts {
        { "/unresolved.html", "http://fonts.pellorin.invalid/serif.woff2", "The unresolved chapter on tides." },
        { "/refused.html", "http://127.0.0.1:" + std::to_string(FixtureServer::closedPort()) + "/serif.woff2",
            "The refused chapter on moorings." },
        { "/silent.html", "http://127.0.0.1:" + std::to_string(silentHost.port()) + "/serif.woff2",
            "The silent chapter on ferries." },
    };
    std::string links;
    for (const FontHost &host : fontHosts) {
        FixtureServer::Response style;
        style.contentType = "text/css";
        style.body = "@font-face { font-family: Manual; src: url(" + host.fontURL
            + ") format('woff2'); } body { font-family: Manual, serif; }";
        const std::string stylesheet = host.path.substr(0, host.path.size() - 5) + ".css";
        server.respond(stylesheet, style);
        FixtureServer::Response page;
        page.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + host.text
            + "</title><link rel=\"stylesheet\" href=\"" + stylesheet + "\"></head><body><h1>Manual</h1><p>" + host.text
            + "</p></body></html>";
        server.respond(host.path, page);
        links += "<a href=\"" + host.path + "\">" + host.path + "</a> ";
    }
    FixtureServer::Response home;
    home.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Manual</title></head><body>" + links
        + "</body></html>";
    server.respond("/", home);

    CrawlTestLibrary library;
    Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
    SingleFileCaptureService::registerSettingDefaults();
    Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
    SingleFileCaptureService engine;
    CapturePipeline pipeline(&engine, &library.layout);
    CrawlSessionController controller(CrawlServices { &pipeline, library.services() });
    ManualClock clock;
    controller.setBrowserPageTimers(clock.factory());
    QObject appState;

    CrawlConfiguration config;
    config.startURL = server.url(QStringLiteral("/"));
    config.depth = 1;
    config.maxPages = 10;
    config.politenessDelayMs = 0;
    config.engineMode = CrawlEngineMode::singleFile;
    config.crawlFolderName = QStringLiteral("Manual");
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 60000));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::reviewing) << qPrintable(controller.phase().message);
    ASSERT_EQ(controller.discoveredPages().size(), 4);
    controller.selectAll();
    controller.startDownload();
    // The clock moves only for the page whose font host has taken the
    // connection and holds it.
    bool silentRanOut = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!controller.isBusy())
                return true;
            for (auto it = controller.pageStatuses().cbegin(); it != controller.pageStatuses().cend(); ++it) {
                if (!silentRanOut && it.value() == CrawlPageLiveStatus::loading
                    && QUrl(it.key()).path() == u"/silent.html"_qs && !clock.running().empty()
                    && silentHost.accepted() > 0) {
                    silentRanOut = true;
                    clock.advance(CrawlCapture::pageFinishDeadline);
                }
            }
            return false;
        },
        180000));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::finished);

    const CrawlStats stats = controller.stats();
    EXPECT_EQ(stats.failed, 0) << (stats.failedPages.isEmpty() ? std::string()
                                                               : stats.failedPages[0].url.toString().toStdString() + ": "
                                           + stats.failedPages[0].message.toStdString());
    EXPECT_EQ(stats.downloaded, 4);
    QStringList savedAsLoaded;
    for (const CrawlFailedPage &page : stats.savedAsLoadedPages)
        savedAsLoaded.append(page.url.path());
    EXPECT_EQ(savedAsLoaded, (QStringList { u"/silent.html"_qs }));

    const QString folder = library.archiv(QStringLiteral("Inbox/Manual"));
    auto manifest = CrawlManifest::read(folder);
    ASSERT_TRUE(manifest);
    QHash<QString, QString> saved; // path -> saved page
    for (const CrawlPageRecord &record : manifest->pages) {
        QFile file(folder + QLatin1Char('/') + record.itemDirName + QStringLiteral("/snapshot.html"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(record.url);
        saved.insert(QUrl(record.url).path(), QString::fromUtf8(file.readAll()));
    }
    for (const FontHost &host : fontHosts)
        EXPECT_TRUE(saved.value(QString::fromStdString(host.path)).contains(QString::fromStdString(host.text)))
            << host.path;
}

// A page whose engine run has not ended when the page is to be saved as it
// stands (here its web fonts hang on a host that never answers, and the
// grace it is given is none) is saved as its document stands: its text
// kept, its scripts left out, its links absolute. The page's clock moves
// once the engine is at work on the page's resources.
TEST(CrawlChromium, APageWhoseEngineHasNotEndedIsSavedAsItsDocumentStands)
{
    FixtureServer server;
    server.setCompression(false);
    AcceptCounter silentHost(AcceptCounter::Answer::holdSilent);
    ASSERT_GT(silentHost.port(), 0);
    FixtureServer::Response style;
    style.contentType = "text/css";
    style.body = "@font-face { font-family: Manual; src: url(http://127.0.0.1:" + std::to_string(silentHost.port())
        + "/serif.woff2) format('woff2'); } body { font-family: Manual, serif; } h1 { color: rgb(1, 2, 3); }";
    server.respond("/manual.css", style);
    FixtureServer::Response page;
    page.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Ferries</title>"
                "<link rel=\"stylesheet\" href=\"/manual.css\"><script>var pelTestMarker = 'ran';</script></head>"
                "<body><h1>Ferries</h1><p>The ferry leaves the north quay at seven.</p>"
                "<a href=\"/timetable.html\">Timetable</a></body></html>";
    server.respond("/", page);

    CrawlTestLibrary library;
    Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
    SingleFileCaptureService::registerSettingDefaults();
    Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
    SingleFileCaptureService engine;
    SerializerRun::Limits limits = engine.serializerLimits();
    limits.finishGraceMs = 0;
    engine.setSerializerLimits(limits);
    CapturePipeline pipeline(&engine, &library.layout);
    CrawlSessionController controller(CrawlServices { &pipeline, library.services() });
    ManualClock clock;
    controller.setBrowserPageTimers(clock.factory());
    QObject appState;
    bool atResources = false;
    bool taken = false;
    CaptureDiagnostics::setObserver([&](bool, const QString &line) {
        atResources = atResources || line.contains(u"HtmlArchiveEngine progress event: resources-initialized"_qs);
        taken = taken || line.contains(u"The document as it stands was taken"_qs);
    });

    CrawlConfiguration config;
    config.startURL = server.url(QStringLiteral("/"));
    config.depth = 0;
    config.maxPages = 1;
    config.politenessDelayMs = 0;
    config.engineMode = CrawlEngineMode::singleFile;
    config.crawlFolderName = QStringLiteral("Ferries");
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 60000));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::reviewing) << qPrintable(controller.phase().message);
    controller.selectAll();
    controller.startDownload();
    bool ranOut = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!ranOut && atResources && silentHost.accepted() > 0 && !clock.running().empty()) {
                ranOut = true;
                clock.advance(CrawlCapture::pageFinishDeadline);
            }
            return !controller.isBusy();
        },
        120000));
    CaptureDiagnostics::setObserver({});
    ASSERT_TRUE(ranOut);
    EXPECT_TRUE(taken);
    const CrawlStats stats = controller.stats();
    ASSERT_EQ(stats.downloaded, 1) << (stats.failedPages.isEmpty() ? std::string() : stats.failedPages[0].message.toStdString());
    EXPECT_EQ(stats.savedAsLoadedPages.size(), 1);

    const QString folder = library.archiv(QStringLiteral("Inbox/Ferries"));
    auto manifest = CrawlManifest::read(folder);
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->pages.size(), 1);
    QFile file(folder + QLatin1Char('/') + manifest->pages[0].itemDirName + QStringLiteral("/snapshot.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(saved.contains(u"The ferry leaves the north quay at seven."_qs));
    EXPECT_FALSE(saved.contains(u"pelTestMarker"_qs));
    // The stylesheet the page had is written into it; the link is absolute.
    EXPECT_TRUE(saved.contains(u"rgb(1, 2, 3)"_qs));
    EXPECT_TRUE(saved.contains(server.url(u"/timetable.html"_qs).toString()));
}

// A crawl falls back to http only on a failed secure connection, so the
// browser engine must say which failure it met, not only its text.
TEST(CrawlChromium, AFailedSecureConnectionReachesTheCrawlAsSuch)
{
    FixtureServer server;
    server.respond("/", FixtureServer::Response {});
    QUrl secure = server.url(QStringLiteral("/"));
    secure.setScheme(QStringLiteral("https"));
    SingleFileCaptureService::registerSettingDefaults();
    SingleFileCaptureService engine;
    CaptureOptions options;
    options.captureFullHTML = true;
    options.singleFileCapture = true;
    options.timeout = 20;
    std::optional<Expected<CaptureResult, CaptureEngineError>> outcome;
    QCoro::waitFor([&]() -> QCoro::Task<> {
        outcome = co_await engine.capture(secure, options, [](CaptureStatus) {});
    }());
    ASSERT_TRUE(outcome);
    ASSERT_FALSE(*outcome);
    EXPECT_TRUE(outcome->error().secureConnectionFailed) << qPrintable(outcome->error().description);
    EXPECT_TRUE(CaptureRunError::fromEngine(outcome->error()).isSecureConnectionFailure());
}
