// SPDX-License-Identifier: AGPL-3.0-or-later
// Crawls whose pages are saved by the browser engine (headless Chromium)
// through the real session: scan, review with every page kept, download,
// finish and relink, into a temporary library, with a site on 127.0.0.1.
//
// - 50 pages of Debian's python3.11-doc (PELLORIN_BENCH_SITE names another
//   folder);
// - a small generated site of pages that load, change and hang the ways
//   pages do: scripts that fill the page for a while, lazy images, a page
//   that never stops changing, a stylesheet that never comes, stylesheets
//   whose web fonts come from hosts that cannot be reached, a document
//   that never arrives and one that never ends.
//
// Prints the seconds of every page, the slowest, where the engine spent its
// time, and each capture wait that ended on its time-out, by page.
// PELLORIN_BENCH_TRACE=1 adds every line of the capture's trace with the
// milliseconds since its page was taken up; PELLORIN_BENCH_PAGES sets how
// many documentation pages are crawled.
//
//   build/bench/bench_crawl_browser
#include "ScratchHome.h"
#include "FixtureServer.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Response = FixtureServer::Response;

std::string paragraphs(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<p>Paragraph " + std::to_string(i)
            + ": the ferry leaves the north quay at the turn of the tide and calls at each island on the way.</p>";
    return text;
}

std::string page(const std::string &title, const std::string &body, const std::string &head = {})
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + head + "</head><body><h1>"
        + title + "</h1>" + body + "</body></html>";
}

const std::string gif = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                                    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    43);

// Pages that load, change and hang the ways real pages do, all linked from
// the start page.
void addScriptedSite(FixtureServer &server, const QString &silentFontHost)
{
    std::vector<std::string> paths;
    const auto add = [&](const std::string &path, Response response) {
        server.respond(path, std::move(response));
        paths.push_back(path);
    };
    for (int i = 0; i < 6; ++i)
        add("/article" + std::to_string(i) + ".html", Response { 200, page("Article " + std::to_string(i), paragraphs(30)) });
    // Filled by a script for three seconds, then still.
    add("/feed.html",
        Response { 200,
            page("Feed", "<ul id=feed></ul>",
                "<script>let n = 0; const t = setInterval(() => { const li = document.createElement('li');"
                " li.textContent = 'Entry ' + (++n); document.getElementById('feed').appendChild(li);"
                " if (n >= 15) clearInterval(t); }, 200);</script>") });
    // Lazy images whose files are slow to come.
    std::string gallery;
    for (int i = 0; i < 30; ++i) {
        gallery += "<img data-src='/img/" + std::to_string(i)
            + ".gif' src='data:image/gif;base64,R0lGODlhAQABAAAAACw=' width=300 height=200 loading=lazy>" + paragraphs(1);
        Response image { 200, gif, "image/gif" };
        image.delayMs = 150;
        server.respond("/img/" + std::to_string(i) + ".gif", image);
    }
    gallery += "<script>const io = new IntersectionObserver(es => es.forEach(e => { if (e.isIntersecting && e.target.dataset.src)"
               " { e.target.src = e.target.dataset.src; delete e.target.dataset.src; } }));"
               " document.querySelectorAll('img[data-src]').forEach(i => io.observe(i));</script>";
    add("/gallery.html", Response { 200, page("Gallery", gallery) });
    // Never still: a clock that ticks and a list that grows.
    add("/ticker.html",
        Response { 200,
            page("Ticker", "<p id=clock></p><ul id=list></ul>" + paragraphs(10),
                "<script>setInterval(() => { document.getElementById('clock').textContent = Date.now();"
                " const li = document.createElement('li'); li.textContent = 'tick';"
                " document.getElementById('list').appendChild(li); }, 100);</script>") });
    // A stylesheet that never comes: the load event never fires.
    Response stalledSheet;
    stalledSheet.contentType = "text/css";
    stalledSheet.stall = true;
    server.respond("/never.css", stalledSheet);
    add("/stalled-style.html",
        Response { 200, page("Stalled style", paragraphs(20), "<link rel=stylesheet href='/never.css'>") });
    // A document that never arrives: headers, then nothing.
    Response silent;
    silent.stall = true;
    add("/silent.html", silent);
    // A document that never ends.
    Response endless { 200, "<p>more words, and more</p>\n" };
    endless.generatedBytes = -1;
    endless.chunkDelayMs = 100;
    add("/endless.html", endless);

    // Stylesheets whose web fonts come from another host that cannot be
    // reached: a name that does not resolve, a port that refuses, and a host
    // that takes the connection and never answers.
    const std::vector<std::pair<std::string, std::string>> fontHosts {
        { "/fonts-unresolved.html", "http://fonts.pellorin.invalid" },
        { "/fonts-refused.html", "http://127.0.0.1:" + std::to_string(FixtureServer::closedPort()) },
        { "/fonts-silent.html", silentFontHost.toStdString() },
    };
    for (const auto &[path, host] : fontHosts) {
        std::string faces;
        for (int i = 0; i < 8; ++i)
            faces += "@font-face { font-family: Manual" + std::to_string(i) + "; src: url(" + host + "/face" + std::to_string(i)
                + ".woff2) format('woff2'); } h" + std::to_string(i % 6 + 1) + ", p:nth-child(" + std::to_string(i + 1)
                + ") { font-family: Manual" + std::to_string(i) + ", serif; }";
        const std::string sheet = path.substr(0, path.size() - 5) + ".css";
        Response style { 200, faces, "text/css" };
        server.respond(sheet, style);
        add(path, Response { 200, page("Fonts " + path, paragraphs(20), "<link rel=stylesheet href='" + sheet + "'>") });
    }

    std::string links;
    for (const std::string &path : paths)
        links += "<a href='" + path + "'>" + path + "</a> ";
    server.respond("/", Response { 200, page("Scripted site", links + paragraphs(5)) });
}

struct PageTime {
    QString url;
    double seconds = 0;
    bool saved = false;
    QStringList timedOutWaits;
    QString phases; // the engine's longer phases
};

// Runs the event loop until the session leaves its busy phases.
void waitUntilIdle(CrawlSessionController &controller)
{
    QEventLoop loop;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &loop, [&] {
        if (!controller.isBusy())
            loop.quit();
    });
    if (controller.isBusy())
        loop.exec();
}

void browserCrawl(benchmark::State &state, const QUrl &start, qint64 maxPages)
{
    for (auto _ : state) {
        QTemporaryDir temp;
        const QString root = temp.filePath(u"Library"_qs);
        SyncChangeRecorder &recorder = SyncChangeRecorder::shared();
        CollectionManager collections(&recorder);
        FileStructureManager layout(&collections, &recorder);
        if (!layout.initializeLibrary(root))
            qFatal("no library folder");
        Corlith::SearchIndexManager searchIndex;
        searchIndex.open(FileStructureManager::searchIndexURL(root));
        Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(root));
        auto opened = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(root + u"/Database/Model.sqlite"_qs));
        if (!opened)
            qFatal("no store");
        std::shared_ptr<ModelContainer> container = *opened;
        SingleFileCaptureService engine;
        CapturePipeline pipeline(&engine, &layout);
        CrawlSessionController controller { CrawlServices { &pipeline,
            LibraryServices { &layout, &collections, &recorder, &searchIndex } } };
        QObject appState;

        CrawlConfiguration config;
        config.startURL = start;
        config.depth = 100;
        config.maxPages = maxPages;
        config.politenessDelayMs = 0;
        config.engineMode = CrawlEngineMode::singleFile;
        config.crawlFolderName = u"Browser Crawl"_qs;
        controller.startScan(config, container->mainContext(), &appState);
        waitUntilIdle(controller);
        if (controller.phase().phase != CrawlPhase::Case::reviewing) {
            state.SkipWithError(qPrintable(u"the scan ended without pages: "_qs + controller.phase().message));
            return;
        }

        // Each page from the moment the run takes it up to its end, saved or
        // failed; the waits that ran out go to the page in hand.
        QHash<QString, QElapsedTimer> started;
        std::vector<PageTime> pages;
        QStringList waitsOfThisPage;
        QElapsedTimer pageClock;
        const bool trace = qEnvironmentVariableIsSet("PELLORIN_BENCH_TRACE");
        CaptureDiagnostics::setObserver([&waitsOfThisPage, &pageClock, trace](bool printed, const QString &line) {
            if (trace)
                std::fprintf(stderr, "  %6lld ms %s\n", pageClock.isValid() ? pageClock.elapsed() : -1LL,
                    qPrintable(line.left(200)));
            static const QString mark = QStringLiteral("⏱ Capture wait ");
            if (!printed || !line.contains(mark))
                return;
            QString name = line.mid(line.indexOf(mark) + mark.size());
            waitsOfThisPage.append(name.left(name.indexOf(QStringLiteral(" ended"))));
        });
        std::map<std::string, double> phaseSeconds;
        QObject::connect(&controller, &CrawlSessionController::pageStatusesChanged, &controller, [&] {
            for (auto it = controller.pageStatuses().cbegin(); it != controller.pageStatuses().cend(); ++it) {
                if (it.value() == CrawlPageLiveStatus::loading && !started.contains(it.key())) {
                    started[it.key()].start();
                    pageClock.start();
                    waitsOfThisPage.clear();
                } else if ((it.value() == CrawlPageLiveStatus::saved || it.value() == CrawlPageLiveStatus::failed)
                    && started.contains(it.key()) && started[it.key()].isValid()) {
                    QStringList longer;
                    for (const auto &[name, seconds] : engine.phaseLog().phaseTimings()) {
                        phaseSeconds[name.toStdString()] += seconds;
                        if (seconds >= 0.25)
                            longer.append(u"%1=%2"_qs.arg(name).arg(seconds, 0, 'f', 2));
                    }
                    pages.push_back({ it.key(), double(started[it.key()].nsecsElapsed()) / 1e9,
                        it.value() == CrawlPageLiveStatus::saved, waitsOfThisPage, longer.join(u' ') });
                    started[it.key()].invalidate();
                }
            }
        });

        QElapsedTimer clock;
        clock.start();
        controller.selectAll();
        controller.startDownload();
        waitUntilIdle(controller);
        const double total = double(clock.nsecsElapsed()) / 1e9;
        CaptureDiagnostics::setObserver({});

        const CrawlStats stats = controller.stats();
        std::fprintf(stderr, "\n%-48s %8s  %s\n", "page", "seconds", "waits that ended on their time-out; engine phases over 0.25 s");
        double longest = 0;
        double sum = 0;
        for (const PageTime &time : pages) {
            longest = std::max(longest, time.seconds);
            sum += time.seconds;
            std::fprintf(stderr, "%-48s %8.2f%s  %s; %s\n", qPrintable(QUrl(time.url).path()), time.seconds,
                time.saved ? "" : " failed", qPrintable(time.timedOutWaits.join(u", "_qs)), qPrintable(time.phases));
        }
        for (const CrawlFailedPage &failed : stats.failedPages)
            std::fprintf(stderr, "failed: %s: %s\n", qPrintable(failed.url.path()), qPrintable(failed.message));
        std::fprintf(stderr, "engine phases, mean seconds per page (over 0.05 s):");
        for (const auto &[name, seconds] : phaseSeconds) {
            if (!pages.empty() && seconds / double(pages.size()) >= 0.05)
                std::fprintf(stderr, " %s=%.2f", name.c_str(), seconds / double(pages.size()));
        }
        const double mean = pages.empty() ? 0 : sum / double(pages.size());
        const auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
        std::fprintf(stderr,
            "\n%lld saved, %lld failed in %.1f s (download, finish and relink); mean %.2f s per page, "
            "slowest %.2f s (goal <= 25 s; %s)\n",
            stats.downloaded, stats.failed, total, mean, longest, verdict(longest <= 25.0));
        state.counters["pages"] = double(pages.size());
        state.counters["saved"] = double(stats.downloaded);
        state.counters["failed"] = double(stats.failed);
        state.counters["mean_page_s"] = mean;
        state.counters["max_page_s"] = longest;
        state.counters["total_s"] = total;
    }
}

void BM_PythonDocsBrowserCrawl(benchmark::State &state)
{
    const QByteArray chosen = qgetenv("PELLORIN_BENCH_SITE");
    const QString site = QFileInfo(chosen.isEmpty() ? u"/usr/share/doc/python3.11/html"_qs : QString::fromLocal8Bit(chosen))
                             .canonicalFilePath();
    if (!QFileInfo(site + u"/index.html"_qs).isFile()) {
        state.SkipWithError("no site: install python3.11-doc (script/install-deps) or set PELLORIN_BENCH_SITE");
        return;
    }
    FixtureServer server(site);
    server.setCompression(false);
    const qint64 pages = qEnvironmentVariableIntValue("PELLORIN_BENCH_PAGES");
    browserCrawl(state, server.url(u"/"_qs), pages > 0 ? pages : state.range(0));
}
BENCHMARK(BM_PythonDocsBrowserCrawl)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_ScriptedSiteBrowserCrawl(benchmark::State &state)
{
    FixtureServer server;
    // Takes the connection and sends nothing until the bench ends.
    FixtureServer silentFontHost;
    Response silentFont;
    silentFont.delayMs = 600000;
    for (int i = 0; i < 8; ++i)
        silentFontHost.respond("/face" + std::to_string(i) + ".woff2", silentFont);
    addScriptedSite(server, silentFontHost.url(u"/"_qs).toString(QUrl::StripTrailingSlash));
    browserCrawl(state, server.url(u"/"_qs), 50);
}
BENCHMARK(BM_ScriptedSiteBrowserCrawl)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useScratchHome(home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    allowWebEngineWhenRoot();
    QGuiApplication app(argc, argv);
    SingleFileCaptureService::registerSettingDefaults();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
