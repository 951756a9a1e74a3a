// SPDX-License-Identifier: AGPL-3.0-or-later
// A 2 MB article page to Markdown with the browser already running
// (extraction, image extraction and Turndown apart), and a 2 MB page without
// an article, converted whole.
#include "Pellorin/viewer/markdown/MarkdownConversionService.h"
#include "ReaderBenchPages.h"
#include "platform/web/OffscreenPage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using ReaderBenchPages::wait;

namespace {

// Times converting saved HTML to Markdown for two generated pages and splits the cost into stages.
// Both benchmarks hand their page to one routine, which first opens and drops a throwaway
// offscreen page so that starting the browser is not counted. It then waits for each conversion in
// turn and adds up the stage times reported. The stage figures are means over the runs, the
// character count is the last run's.
void convert(benchmark::State &state, const QString &page)
{
    {
        OffscreenPage warm(OffscreenPage::Options{});
        wait(warm.ready());
    }
    double extractionMs = 0, imagesMs = 0, turndownMs = 0, markdownChars = 0;
    for (auto _ : state) {
        MarkdownTimings timings;
        // The conversion fills timings through a pointer, so it has to finish before this local
        // goes out of scope.
        const auto result = wait(markdownFromSavedHTML(page, QUrl::fromLocalFile(QStringLiteral("/tmp/item")), nullptr, &timings));
        if (!result) {
            state.SkipWithError(result.error().message().toUtf8().constData());
            break;
        }
        extractionMs += double(timings.extractionMs);
        imagesMs += double(timings.imagesMs);
        turndownMs += double(timings.turndownMs);
        markdownChars = double(result->markdown.size());
    }
    // At least 1, so the means never divide by zero.
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["extraction_ms"] = extractionMs / runs;
    state.counters["images_ms"] = imagesMs / runs;
    state.counters["turndown_ms"] = turndownMs / runs;
    state.counters["markdown_chars"] = markdownChars;
}

void BM_MarkdownFromTwoMegabyteArticle(benchmark::State &state)
{
    static const QString page = ReaderBenchPages::article();
    convert(state, page);
}
BENCHMARK(BM_MarkdownFromTwoMegabyteArticle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_MarkdownFromTwoMegabyteWholePage(benchmark::State &state)
{
    static const QString page = ReaderBenchPages::overview();
    convert(state, page);
}
BENCHMARK(BM_MarkdownFromTwoMegabyteWholePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object, which picks its platform plugin when
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
