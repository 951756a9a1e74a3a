// SPDX-License-Identifier: AGPL-3.0-or-later
// The reader's extraction of a 2 MB article page with the browser already
// running (page, load, scripts and the extraction itself apart), the
// preparation of the saved text, and the same page stored compressed.
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/viewer/reader/ReaderExtraction.h"
#include "Pellorin/viewer/reader/ReaderExtractionService.h"
#include "ReaderBenchPages.h"
#include "platform/web/OffscreenPage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using ReaderBenchPages::wait;

namespace {

// Pays for the browser's start once per process, before the timed loop in extract(). The flag is
// set only after the page has reported ready.
void warmUp()
{
    static bool warm = false;
    if (warm)
        return;
    OffscreenPage page(OffscreenPage::Options{});
    wait(page.ready());
    warm = true;
}

// Wraps the page as a file list in JSON, gzipped and then written as base64 so that it can stand
// inside the loader's HTML, together with the script text read from the source tree.
QString compressedPage(const QString &page)
{
    QFile fflate(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/dist/fflate.min.js"));
    fflate.open(QIODevice::ReadOnly);
    const auto gz = SnapshotCompressor::gzip(SnapshotCompressor::fileListJSON(page.toUtf8()));
    return CompressedLoaderPage::buildCompressedLoaderHTML(QString::fromUtf8(fflate.readAll()), QString::fromLatin1(gz->toBase64()),
                                                           true, QStringLiteral("Saved"));
}

// The benchmark's own time covers preparation and extraction together; the counters split it into
// mean milliseconds per step.
void extract(benchmark::State &state, const QString &saved)
{
    warmUp();
    double pageMs = 0, loadMs = 0, scriptsMs = 0, extractMs = 0, prepareMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const auto prepared = wait(loadSavedHTMLForReader(saved, QUrl::fromLocalFile(QStringLiteral("/tmp/item/snapshot.html")), false));
        // restart() returns whole milliseconds, so a preparation shorter than one adds 0 to the
        // sum.
        prepareMs += double(clock.restart());
        if (!prepared) {
            state.SkipWithError("the page could not be prepared");
            break;
        }
        // A new service for each iteration, so the timings read below belong to this extraction
        // alone.
        ReaderExtractionService service;
        const auto result = wait(service.perform(*prepared));
        if (!result) {
            state.SkipWithError(result.error().message().toUtf8().constData());
            break;
        }
        pageMs += double(service.timings().pageMs);
        loadMs += double(service.timings().loadMs);
        scriptsMs += double(service.timings().scriptsMs);
        extractMs += double(service.timings().extractMs);
    }
    // Never below 1, so the divisions hold even without a counted iteration. Five runs that sum to
    // 150 ms are reported as 30.
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["prepare_ms"] = prepareMs / runs;
    state.counters["page_ms"] = pageMs / runs;
    state.counters["load_ms"] = loadMs / runs;
    state.counters["scripts_ms"] = scriptsMs / runs;
    state.counters["readability_ms"] = extractMs / runs;
}

void BM_ExtractTwoMegabyteArticle(benchmark::State &state)
{
    // Static, because the benchmark library may call this function more than once; the page is
    // built the first time and outside the timed loop.
    static const QString page = ReaderBenchPages::article();
    state.counters["page_bytes"] = double(page.toUtf8().size());
    extract(state, page);
}
// Wall time, since the web engine works in processes of its own while this thread waits, which its
// CPU time would miss.
BENCHMARK(BM_ExtractTwoMegabyteArticle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ExtractTwoMegabyteArticleCompressed(benchmark::State &state)
{
    // Compressed once ahead of the loop: only reading the stored form is timed, not making it.
    static const QString page = compressedPage(ReaderBenchPages::article());
    state.counters["stored_bytes"] = double(page.toUtf8().size());
    extract(state, page);
}
BENCHMARK(BM_ExtractTwoMegabyteArticleCompressed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The text work before the browser: policy tags out, expansion, sanitising.
void BM_PrepareAndSanitise(benchmark::State &state)
{
    static const QString page = ReaderBenchPages::article();
    for (auto _ : state) {
        const ReaderPreparedText prepared = prepareSavedHTMLForReader(page);
        // DoNotOptimize keeps the otherwise unused result, and the work behind it, from being
        // dropped.
        benchmark::DoNotOptimize(sanitizeHTMLForExtraction(prepared.html));
    }
}
BENCHMARK(BM_PrepareAndSanitise)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same steps as BM_PrepareAndSanitise on the compressed form, so the two can be compared
// directly.
void BM_PrepareAndSanitiseCompressed(benchmark::State &state)
{
    static const QString page = compressedPage(ReaderBenchPages::article());
    for (auto _ : state) {
        const ReaderPreparedText prepared = prepareSavedHTMLForReader(page);
        benchmark::DoNotOptimize(sanitizeHTMLForExtraction(prepared.html));
    }
}
BENCHMARK(BM_PrepareAndSanitiseCompressed)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, which chooses its platform plugin when
    // constructed. It replaces a value set by the user.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before a benchmark creates a page or waits in an event loop. Qt takes its own
    // options out of argv here, before the benchmark library reads the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
