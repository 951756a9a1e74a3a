// SPDX-License-Identifier: AGPL-3.0-or-later
// Five pages built like slow real-world ones (lazy galleries, a news front
// with many slow scripts and a request that hangs, a long reference article,
// a scroll-animated blog with a large trickling hero image, a portal that
// fills itself by script and polls) and a page with frames of two origins,
// served on 127.0.0.1 (and 127.0.0.2) and captured three times each on a
// cold program (the browser started for the capture) and a warm one (the
// browser already running), then again with the machine loaded on purpose
// (busy threads, twice the cores, started by the bench; run those alone
// with --benchmark_filter=loaded). Prints the figures per page, every capture
// wait that ended on its time-out, by name, and per load: the pages dropped,
// loaded again and the frames lost, the slowest page, and a second launch's
// hand-over of a link beside the same idle.
#include "BenchWait.h"
#include "BusyMachine.h"
#include "FixtureServer.h"
#include "SecondLaunch.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/web/cdp/CdpBrowser.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTcpServer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Response = FixtureServer::Response;


std::string paragraphs(int count, const std::string &topic)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<p>" + topic + " paragraph " + std::to_string(i)
            + ": the tide tables of the northern harbours are copied each morning by hand, and the boats plan their "
              "crossings by the figures on the slate beside the quay.</p>";
    return text;
}

const std::string gif = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                                    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                    43);

Response image(int delayMs)
{
    Response r{200, gif, "image/gif"};
    r.delayMs = delayMs;
    return r;
}

// Takes connections and never answers: a request that hangs, without holding
// one of the fixture server's threads for good.
QTcpServer &silentServer()
{
    static QTcpServer *server = [] {
        auto *made = new QTcpServer;
        made->listen(QHostAddress::LocalHost, 0);
        QObject::connect(made, &QTcpServer::newConnection, made, [made] {
            while (made->nextPendingConnection()) {
            }
        });
        return made;
    }();
    return *server;
}

void addPages(FixtureServer &server)
{
    const std::string dead = "http://127.0.0.1:" + std::to_string(FixtureServer::closedPort());
    const std::string silent = "http://127.0.0.1:" + std::to_string(silentServer().serverPort());
    // 1. A gallery of lazy images whose files are slow to come.
    std::string gallery = "<!doctype html><html><head><meta charset=utf-8><title>Gallery</title></head><body><h1>Gallery</h1>";
    for (int i = 0; i < 60; ++i) {
        gallery += "<figure><img src='data:image/gif;base64,R0lGODlhAQABAAAAACw=' data-src='/gallery/" + std::to_string(i)
            + ".gif' width=300 height=200 loading=lazy><figcaption>Picture " + std::to_string(i) + "</figcaption></figure>";
        gallery += paragraphs(2, "Gallery");
        server.respond("/gallery/" + std::to_string(i) + ".gif", image(150));
    }
    gallery += "<script>const io = new IntersectionObserver(es => es.forEach(e => { if (e.isIntersecting && e.target.dataset.src) {"
               " e.target.src = e.target.dataset.src; delete e.target.dataset.src; } }));"
               " document.querySelectorAll('img[data-src]').forEach(i => io.observe(i));</script></body></html>";
    server.respond("/gallery.html", Response{200, gallery});

    // 2. A news front: many slow styles and scripts, an analytics call that hangs, an ad from a dead host.
    std::string news = "<!doctype html><html><head><meta charset=utf-8><title>News front</title>";
    for (int i = 0; i < 20; ++i) {
        news += "<link rel=stylesheet href='/news/s" + std::to_string(i) + ".css'>";
        Response css{200, ".story" + std::to_string(i) + " { margin: 4px; }", "text/css"};
        css.delayMs = 100;
        server.respond("/news/s" + std::to_string(i) + ".css", css);
    }
    news += "</head><body><h1>Today</h1>";
    for (int i = 0; i < 40; ++i)
        news += "<article class=story" + std::to_string(i % 20) + "><h2>Story " + std::to_string(i) + "</h2>"
            + paragraphs(2, "News") + "<img src='/news/i" + std::to_string(i) + ".gif' width=120 height=80></article>";
    for (int i = 0; i < 40; ++i)
        server.respond("/news/i" + std::to_string(i) + ".gif", image(80));
    for (int i = 0; i < 20; ++i) {
        news += "<script src='/news/j" + std::to_string(i) + ".js' async></script>";
        Response js{200, "window.loaded" + std::to_string(i) + " = true;", "text/javascript"};
        js.delayMs = 100;
        server.respond("/news/j" + std::to_string(i) + ".js", js);
    }
    news += "<script>fetch('" + silent + "/beacon', {mode: 'no-cors'}).catch(() => {});</script><iframe src='" + dead
        + "/ad.html' width=300 height=250></iframe></body></html>";
    server.respond("/news.html", Response{200, news});

    // 3. A long reference article with tables and responsive images, some slow.
    std::string wiki = "<!doctype html><html><head><meta charset=utf-8><title>Reference</title></head><body><h1>Harbours</h1>";
    for (int s = 0; s < 30; ++s) {
        wiki += "<h2>Section " + std::to_string(s) + "</h2>" + paragraphs(10, "Reference");
        wiki += "<table>";
        for (int r = 0; r < 10; ++r)
            wiki += "<tr><td>" + std::to_string(r) + "</td><td>high water</td><td>" + std::to_string(r * 7 % 12) + ":00</td></tr>";
        wiki += "</table>";
        if (s < 40) {
            const std::string n = std::to_string(s);
            wiki += "<img src='/wiki/" + n + "-1x.gif' srcset='/wiki/" + n + "-1x.gif 1x, /wiki/" + n
                + "-2x.gif 2x' width=220 height=160>";
            server.respond("/wiki/" + n + "-1x.gif", image(s % 3 == 0 ? 300 : 40));
            server.respond("/wiki/" + n + "-2x.gif", image(40));
        }
    }
    server.respond("/wiki.html", Response{200, wiki + "</body></html>"});

    // 4. A blog whose sections appear on scroll, with a large hero image that trickles in.
    std::string blog = "<!doctype html><html><head><meta charset=utf-8><title>Blog</title><style>"
                       ".reveal { opacity: 0; transition: opacity .3s } .reveal.in { opacity: 1 }</style></head><body>"
                       "<img src='/blog/hero.bin' width=1200 height=500><h1>Travels</h1>";
    for (int i = 0; i < 25; ++i)
        blog += "<section class=reveal data-aos=fade-up><h2>Day " + std::to_string(i) + "</h2>" + paragraphs(3, "Blog") + "</section>";
    blog += "<script>const o = new IntersectionObserver(es => es.forEach(e => { if (e.isIntersecting) e.target.classList.add('in'); }));"
            " document.querySelectorAll('.reveal').forEach(s => o.observe(s));</script></body></html>";
    Response hero{200, std::string(160 * 1024, 'h'), "application/octet-stream"};
    hero.chunkDelayMs = 10;
    server.respond("/blog/hero.bin", hero);
    server.respond("/blog.html", Response{200, blog});

    // 5. A portal that fills itself from a slow answer and then polls.
    Response feed{200, "[\"Harbour news\",\"Tide tables\",\"Ferry times\",\"Weather\",\"Markets\"]", "application/json"};
    feed.delayMs = 500;
    server.respond("/portal/feed.json", feed);
    server.respond("/portal/poll", Response{200, "{}", "application/json"});
    server.respond("/portal.html", Response{200,
        "<!doctype html><html><head><meta charset=utf-8><title>Portal</title></head><body><h1>Portal</h1><ul id=feed></ul>"
        + paragraphs(20, "Portal")
        + "<script>setTimeout(() => fetch('/portal/feed.json').then(r => r.json()).then(items => {"
          " const ul = document.getElementById('feed'); items.forEach(t => { const li = document.createElement('li');"
          " li.textContent = t; ul.appendChild(li); }); }), 800);"
          " setInterval(() => fetch('/portal/poll').catch(() => {}), 1000);</script></body></html>"});
}

// Frames of another origin come from here.
FixtureServer &otherOrigin()
{
    static FixtureServer *made = new FixtureServer({}, "127.0.0.2");
    return *made;
}

// Words only the frames of the frames page hold: each one missing from a saved page is a frame lost.
const char *const frameWords[] = {"samefrogframe", "otherheronframe", "nestedlynxframe"};

void addFramesPage(FixtureServer &server)
{
    const auto html = [](const std::string &body) {
        return Response{200, "<!doctype html><html><head><meta charset=utf-8><title>Frames</title></head><body>" + body
                                 + "</body></html>"};
    };
    const std::string other = otherOrigin().origin().toStdString();
    server.respond("/frames/same.html", html("<p>samefrogframe</p>" + paragraphs(3, "Frame")));
    otherOrigin().respond("/frames/other.html", html("<p>otherheronframe</p>" + paragraphs(3, "Frame")));
    otherOrigin().respond("/frames/inner.html", html("<p>nestedlynxframe</p>"));
    server.respond("/frames/outer.html",
                   html("<p>outer frame</p><iframe src='" + other + "/frames/inner.html' width=300 height=80></iframe>"));
    server.respond("/frames.html",
                   html("<h1>Frames</h1>" + paragraphs(10, "Frames")
                        + "<iframe src='/frames/same.html' width=400 height=200></iframe>"
                          "<iframe src='" + other + "/frames/other.html' width=400 height=200></iframe>"
                          "<iframe src='/frames/outer.html' width=400 height=200></iframe>"));
}

FixtureServer &server()
{
    static FixtureServer *made = [] {
        auto *s = new FixtureServer;
        addPages(*s);
        addFramesPage(*s);
        return s;
    }();
    return *made;
}

enum class Mode { cold, warm, loaded };

const char *modeName(Mode mode)
{
    return mode == Mode::cold ? "cold" : mode == Mode::warm ? "warm" : "loaded";
}

struct PageFigures {
    std::vector<double> cold;
    std::vector<double> warm;
    std::vector<double> loaded;
    std::map<std::string, int> timedOutWaits;
    std::map<std::string, double> phaseSeconds; // summed over the captures
    int captures = 0;
};

// What went wrong, idle (cold and warm) and loaded apart.
struct LoadFigures {
    int captures = 0;
    std::vector<std::string> dropped;  // page: why
    std::vector<std::string> reloaded; // page: how many loads of its document
    std::vector<std::string> framesLost;
    std::string slowestPage;
    double slowestSeconds = 0;
    std::optional<double> handOverMedianMs;
    double handOverSlowestMs = 0;
};

std::map<std::string, PageFigures> &figures()
{
    static std::map<std::string, PageFigures> all;
    return all;
}

LoadFigures &loadFigures(bool loaded)
{
    static LoadFigures idle;
    static LoadFigures busy;
    return loaded ? busy : idle;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Hand-overs of a link by a second launch, timed, with the machine as it is now.
void measureHandOver(LoadFigures &into)
{
    SecondLaunch second;
    if (!second.isListening())
        return;
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        if (const std::optional<double> ms = second.handOver())
            times.push_back(*ms);
    }
    if (times.empty() || second.linksReceived() != second.linksSent())
        return;
    into.handOverMedianMs = median(times);
    into.handOverSlowestMs = *std::max_element(times.begin(), times.end());
}

void capturePage(benchmark::State &state, const std::string &page, Mode mode)
{
    SingleFileCaptureService::registerSettingDefaults();
    SingleFileCaptureService service;
    SingleFileCaptureService::RunOptions options;
    const std::string path = "/" + page + ".html";
    options.urlString = server().url(QString::fromStdString(path)).toString();
    // As a quick capture asks: the setting's default wait for dynamic content.
    options.dynamicContentWaitTime = 8;
    options.preserveScripts = false;
    PageFigures &mine = figures()[page];
    LoadFigures &load = loadFigures(mode == Mode::loaded);
    // PELLORIN_BENCH_TRACE=1 shows every step's line, timed, to find where a slow page waits.
    const bool traced = qEnvironmentVariableIntValue("PELLORIN_BENCH_TRACE") > 0;
    QElapsedTimer sinceStart;
    sinceStart.start();
    CaptureDiagnostics::setObserver([&mine, traced, sinceStart](bool printed, const QString &line) {
        if (traced)
            std::fprintf(stderr, "%8.3f %s\n", sinceStart.nsecsElapsed() / 1e9, qPrintable(line));
        static const QString mark = QStringLiteral("⏱ Capture wait ");
        if (!printed || !line.contains(mark))
            return;
        QString name = line.mid(line.indexOf(mark) + mark.size());
        name = name.left(name.indexOf(QStringLiteral(" ended")));
        ++mine.timedOutWaits[name.toStdString()];
    });
    if (mode != Mode::cold) {
        // Warm: the browser runs already and has loaded a page once.
        const auto warmup = benchWait(service.capturePageContent(options, nullptr, nullptr));
        (void)warmup;
    }
    // The load runs for the captures only, and ends with them.
    std::unique_ptr<BusyMachine> busy;
    if (mode == Mode::loaded)
        busy = std::make_unique<BusyMachine>();
    for (auto _ : state) {
        if (mode == Mode::cold) {
            state.PauseTiming();
            CdpBrowser::sharedWithNetwork().stop();
            state.ResumeTiming();
        }
        const int documentLoadsBefore = server().requestCount(path);
        QElapsedTimer timer;
        timer.start();
        const auto result = benchWait(service.capturePageContent(options, nullptr, nullptr));
        const double seconds = timer.nsecsElapsed() / 1e9;
        ++load.captures;
        const int documentLoads = server().requestCount(path) - documentLoadsBefore;
        if (documentLoads > 1)
            load.reloaded.push_back(page + " (" + modeName(mode) + "): its document loaded " + std::to_string(documentLoads)
                                    + " times");
        if (!result) {
            load.dropped.push_back(page + " (" + modeName(mode) + "): " + result.error().message().toStdString());
            continue;
        }
        if (page == "frames") {
            for (const char *word : frameWords) {
                if (!result->html.contains(QLatin1String(word)))
                    load.framesLost.push_back(page + " (" + modeName(mode) + "): the frame of " + word);
            }
        }
        if (seconds > load.slowestSeconds) {
            load.slowestSeconds = seconds;
            load.slowestPage = page + " (" + modeName(mode) + ")";
        }
        (mode == Mode::cold ? mine.cold : mode == Mode::warm ? mine.warm : mine.loaded).push_back(seconds);
        ++mine.captures;
        for (const auto &[name, phase] : service.phaseLog().phaseTimings())
            mine.phaseSeconds[name.toStdString()] += phase;
    }
    CaptureDiagnostics::setObserver({});
    // The hand-over once per load, with the machine as the captures had it.
    if (!load.handOverMedianMs)
        measureHandOver(load);
    busy.reset();
    const std::vector<double> &taken = mode == Mode::cold ? mine.cold : mode == Mode::warm ? mine.warm : mine.loaded;
    state.counters["median_s"] = median(taken);
    state.counters["max_s"] = taken.empty() ? 0 : *std::max_element(taken.begin(), taken.end());
}

const char *const pages[] = {"gallery", "news", "wiki", "blog", "portal", "frames"};

void printLoad(const char *title, const LoadFigures &load)
{
    if (load.captures == 0)
        return;
    std::printf("%s, %d captures:\n", title, load.captures);
    std::printf("  pages dropped: %zu (goal 0)\n", load.dropped.size());
    for (const std::string &line : load.dropped)
        std::printf("    %s\n", line.c_str());
    std::printf("  pages loaded again: %zu (goal 0)\n", load.reloaded.size());
    for (const std::string &line : load.reloaded)
        std::printf("    %s\n", line.c_str());
    std::printf("  frames lost: %zu (goal 0)\n", load.framesLost.size());
    for (const std::string &line : load.framesLost)
        std::printf("    %s\n", line.c_str());
    std::printf("  slowest page: %s, %.2f s\n", load.slowestPage.c_str(), load.slowestSeconds);
    if (load.handOverMedianMs)
        std::printf("  second launch hand-over of a link: median %.0f ms, slowest %.0f ms\n", *load.handOverMedianMs,
                    load.handOverSlowestMs);
    else
        std::printf("  second launch hand-over of a link: not measured (a launch failed)\n");
}

void printSummary()
{
    std::vector<double> all;
    std::printf("\nbench_capture_real: seconds per capture (3 cold, 3 warm, 3 loaded per page)\n");
    std::printf("%-10s %10s %10s %10s %10s\n", "page", "cold med", "warm med", "loaded med", "max");
    for (const char *page : pages) {
        const PageFigures &f = figures()[page];
        std::vector<double> every = f.cold;
        every.insert(every.end(), f.warm.begin(), f.warm.end());
        every.insert(every.end(), f.loaded.begin(), f.loaded.end());
        all.insert(all.end(), every.begin(), every.end());
        const double max = every.empty() ? 0 : *std::max_element(every.begin(), every.end());
        std::printf("%-10s %10.2f %10.2f %10.2f %10.2f\n", page, median(f.cold), median(f.warm), median(f.loaded), max);
    }
    std::printf("median of all captures: %.2f s\n", median(all));
    std::printf("where the time went (mean seconds per capture, phases over 0.2 s):\n");
    for (const char *page : pages) {
        const PageFigures &f = figures()[page];
        std::string line;
        for (const auto &[name, seconds] : f.phaseSeconds) {
            const double mean = f.captures ? seconds / f.captures : 0;
            if (mean >= 0.2)
                line += " " + name + "=" + std::to_string(mean).substr(0, 4);
        }
        std::printf("  %-10s%s\n", page, line.c_str());
    }
    std::printf("reference: none run beside these figures; they are absolute.\n");
    std::printf("waits that ended on their time-out:\n");
    bool any = false;
    for (const char *page : pages) {
        for (const auto &[name, count] : figures()[page].timedOutWaits) {
            std::printf("  %-10s %s x%d\n", page, name.c_str(), count);
            any = true;
        }
    }
    if (!any)
        std::printf("  none\n");
    printLoad("idle (cold and warm)", loadFigures(false));
    char loadedTitle[96];
    std::snprintf(loadedTitle, sizeof loadedTitle, "machine loaded (%u busy threads, 2x the cores)", BusyMachine::twiceTheCores());
    printLoad(loadedTitle, loadFigures(true));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const Mode mode : {Mode::cold, Mode::warm, Mode::loaded}) {
        for (const char *page : pages) {
            const std::string name = std::string("BM_CaptureReal/") + page + "/" + modeName(mode);
            benchmark::RegisterBenchmark(name.c_str(), [page = std::string(page), mode](benchmark::State &state) {
                capturePage(state, page, mode);
            })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
