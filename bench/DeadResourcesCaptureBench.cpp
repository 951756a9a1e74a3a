// SPDX-License-Identifier: AGPL-3.0-or-later
// The whole browser capture of an article whose 200 images sit on hosts that
// refuse connections and whose 50 lazy images name such hosts in their hints,
// next to the same article with those images removed: a dead host should
// cost the capture little more than the images' absence.
#include "BenchWait.h"
#include "FixtureServer.h"

#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/core/Settings.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

template<typename T>
T wait(QCoro::Task<T> task)
{
    return benchWait(std::move(task), 300000);
}


// With or without images the text is the same, 50 paragraphs under one heading, so a difference in
// capture time comes from the image tags alone.
std::string article(bool withImages)
{
    // Four ports give four distinct origins, so the failing requests are spread over several hosts
    // instead of all meeting one.
    std::vector<std::string> origins;
    for (int i = 0; i < 4; ++i)
        origins.push_back("http://127.0.0.1:" + std::to_string(FixtureServer::closedPort()));
    std::string html = "<!doctype html><html><head><meta charset=utf-8><title>Dead hosts</title></head><body><h1>Harbour</h1>";
    for (int i = 0; i < 50; ++i) {
        html += "<p>Paragraph " + std::to_string(i) + " of the article, with enough text to be worth saving.</p>";
        if (!withImages)
            continue;
        // For paragraph 1 the hosts are 1, 2, 3, 0 and the files p4.jpg to p7.jpg. No address
        // occurs twice, so one failure cannot answer for another image.
        for (int k = 0; k < 4; ++k)
            html += "<img src='" + origins[size_t((i + k) % 4)] + "/p" + std::to_string(i * 4 + k) + ".jpg' width=40 height=40>";
        // The src is inline data and needs no network; the dead host appears only in data-src.
        html += "<img src='data:image/gif;base64,R0lGODlhAQABAAAAACw=' data-src='" + origins[size_t(i % 4)] + "/lazy"
            + std::to_string(i) + ".jpg' width=40 height=40>";
    }
    return html + "</body></html>";
}

// Built on the first call and kept until the process ends, so both benchmarks and all their
// iterations load the same bytes from the same ports.
FixtureServer &server()
{
    static FixtureServer *s = [] {
        auto *made = new FixtureServer;
        made->respond("/dead.html", FixtureServer::Response{200, article(true)});
        made->respond("/bare.html", FixtureServer::Response{200, article(false)});
        return made;
    }();
    return *s;
}

void capture(benchmark::State &state, const QString &path)
{
    SingleFileCaptureService::registerSettingDefaults();
    SingleFileCaptureService service;
    SingleFileCaptureService::RunOptions options;
    options.urlString = server().url(path).toString();
    options.dynamicContentWaitTime = 1;
    // Seconds by phase name, summed over the captures and divided by their number at the end: 1.5
    // s over 3 captures shows as 500 ms. A phase that never ran shows as 0.
    QHash<QString, double> phases;
    for (auto _ : state) {
        const auto result = wait(service.capturePageContent(options, nullptr, nullptr));
        if (!result) {
            state.SkipWithError(result.error().message().toUtf8().constData());
            return;
        }
        for (const auto &[name, seconds] : service.phaseLog().phaseTimings())
            phases[name] += seconds;
    }
    // Where the time went, per capture.
    for (const char *name : {"navigation", "render_settle_wait", "preload_lazy", "normalize_images", "normalize_images_final",
                             "prepare_capture", "archive_engine", "post_hydrate", "post_processing"})
        state.counters[std::string(name) + "_ms"] = phases.value(QString::fromLatin1(name)) * 1000.0 / double(state.iterations());
}

void BM_CaptureArticleWithDeadImages(benchmark::State &state)
{
    capture(state, QStringLiteral("/dead.html"));
}
// Wall time counts, because much of a capture is spent waiting or in the browser's own processes,
// which this thread's CPU time would miss.
BENCHMARK(BM_CaptureArticleWithDeadImages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CaptureSameArticleWithoutImages(benchmark::State &state)
{
    capture(state, QStringLiteral("/bare.html"));
}
BENCHMARK(BM_CaptureSameArticleWithoutImages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is constructed, since Qt picks its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
