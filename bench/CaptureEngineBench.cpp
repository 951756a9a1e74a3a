// SPDX-License-Identifier: AGPL-3.0-or-later
// Headless Chromium start-up, and one page of about 1 MB with 50 images taken
// end to end through the serialisation engine (load, inject, run).
#include "BenchWait.h"
#include "FixtureServer.h"

#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/web/OffscreenPage.h"
#include "platform/web/cdp/CdpBrowser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

// Times real browser work: launching one until its first page is ready, and whole captures through
// SingleFileCaptureService. Every asynchronous step goes through wait, which blocks in an event
// loop of its own, so the benchmark bodies read top to bottom; this relies on the application
// object that main makes before the benchmarks run. The captured page and its pictures come from
// one local server, built on first use and then shared. The capture benchmark also splits its time
// by step and reports the mean of each as a counter.
template<typename T>
T wait(QCoro::Task<T> task)
{
    // Two minutes instead of the default five; a step that takes longer ends the whole process
    // through qFatal, not just its own benchmark.
    return benchWait(std::move(task), 120000);
}

FixtureServer &pageServer()
{
    // Built by the first call and never deleted, so no destructor runs at exit, when the
    // application object in main is already gone.
    static FixtureServer *server = [] {
        auto *s = new FixtureServer;
        std::string html = "<!doctype html><html><head><meta charset=utf-8><title>Bench</title>"
                           "<style>.card{border:1px solid #ccc;margin:8px;padding:8px}</style></head><body>";
        for (int i = 0; i < 50; ++i) {
            QImage image(96, 64, QImage::Format_RGB32);
            auto *random = QRandomGenerator::global();
            // Red and green follow from the position and i, but blue is random: 96 x 64 = 6144
            // random bytes that PNG cannot squeeze, so each file stays at some 6 KB or more and no
            // picture is a copy of another.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x * 3 + i * 17) % 256, (y * 5 + i) % 256, int(random->bounded(256))));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            const std::string path = "/img/" + std::to_string(i) + ".png";
            s->respond(path, FixtureServer::Response{200, png.toStdString(), "image/png"});
            html += "<div class=card><img src='" + path + "' width=96 height=64><p>";
            // About 20 KB of text per card: 1 MB in all.
            for (int k = 0; k < 40; ++k)
                html += "Paragraph " + std::to_string(i) + "." + std::to_string(k)
                    + " of the benchmark page, long enough to weigh something in the saved document. Lorem ipsum dolor sit amet, "
                      "consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. ";
            html += "</p></div>";
        }
        html += "</body></html>";
        s->respond("/bench.html", FixtureServer::Response{200, html});
        return s;
    }();
    return *server;
}

void BM_ChromiumStartup(benchmark::State &state)
{
    for (auto _ : state) {
        // Made anew in each run, so every run pays for a full launch; declared before the page,
        // which uses it and so must be destroyed first.
        CdpBrowser browser;
        browser.setLaunchOptions({{}, {}, true});
        OffscreenPage page(OffscreenPage::Options{}, nullptr, &browser);
        const auto ready = wait(page.ready());
        if (!ready) {
            // A skipped run may not pause its timing any more.
            state.SkipWithError(ready.error().message.toUtf8().constData());
            break;
        }
        // Closing is kept out of the figure. It is done by hand here because the destructors run
        // at the end of the body, after timing has resumed.
        state.PauseTiming();
        page.close();
        browser.stop();
        state.ResumeTiming();
    }
}
// Wall-clock time counts, since the browser works in a process of its own and this one mostly
// waits.
BENCHMARK(BM_ChromiumStartup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_CaptureOneMegabytePageWithFiftyImages(benchmark::State &state)
{
    const QString url = pageServer().url(QStringLiteral("/bench.html")).toString();
    // The shared browser is warm: start-up is measured above.
    OffscreenPage::Options live;
    live.network = true;
    // The temporary page lives until this statement ends, so through the whole wait, and is gone
    // before the first timed run.
    wait(OffscreenPage(live).ready());
    qint64 bytes = 0;
    double createMs = 0, navigateMs = 0, injectMs = 0, runMs = 0;
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        SingleFileCaptureService service;
        service.createCaptureWebView(false, false);
        wait(service.webView()->ready());
        // restart() returns the whole milliseconds since the last start and begins again at zero,
        // so the four sums follow each other without a gap.
        createMs += double(step.restart());
        const auto loaded = wait(service.navigateToTargetPage(url));
        navigateMs += double(step.restart());
        // After a failed load nothing is injected; the load's error is passed on in the same type,
        // so the one check below covers both steps.
        const auto injected = loaded ? wait(service.injectEngine()) : Expected<QString, SingleFileRunError>(unexpected(loaded.error()));
        injectMs += double(step.restart());
        if (!injected) {
            state.SkipWithError(injected.error().message().toUtf8().constData());
            break;
        }
        const auto html = wait(service.executePageProcessing(120, false, 30, false, false, QStringLiteral("bench")));
        if (!html) {
            state.SkipWithError(html.error().message().toUtf8().constData());
            break;
        }
        runMs += double(step.restart());
        // Overwritten by each run: the counter shows the last page's size, not a sum or a mean.
        bytes = html->size();
        state.PauseTiming();
        service.resetCaptureState();
        state.ResumeTiming();
    }
    state.counters["output_chars"] = double(bytes);
    const double runs = double(state.iterations());
    // The sums are divided by hand, as a plain counter is printed as it stands: 900 ms over 3 runs
    // shows as 300.
    state.counters["create_ms"] = createMs / runs;
    state.counters["navigate_ms"] = navigateMs / runs;
    state.counters["inject_ms"] = injectMs / runs;
    state.counters["engine_ms"] = runMs / runs;
}
BENCHMARK(BM_CaptureOneMegabytePageWithFiftyImages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when it is
    // constructed; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
