// SPDX-License-Identifier: AGPL-3.0-or-later
// Whole-page text transforms of the capture on a page of many megabytes:
// style sharing, the synchronous repairs with hint promotion, and the gzip of
// the compressed page.
#include "Pellorin/capture/postprocess/LazyImageHintPromoter.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/capture/postprocess/SnapshotPostProcessor.h"
#include "Pellorin/capture/postprocess/SnapshotStyleDeduplicator.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// About `megabytes` of serialised page: repeated large style blocks, lazy
// images, inline base64 images and text.
QString largePage(int megabytes)
{
    // The fixed seed makes every call with the same size return the same page, so the benchmarks
    // and repeated runs work on equal text.
    QRandomGenerator random(42);
    // More than 20,000 characters, and identical in every round, which gives the style sharing its
    // repeats.
    const QString style = QStringLiteral("<style>.card{margin:0;padding:4px}") + QString(20000, QLatin1Char(' ')) + QStringLiteral("</style>");
    QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=windows-1252><title>Bench</title></head><body>");
    QByteArray imageBytes(30000, '\0');
    // The size is in characters and checked only between rounds, so the page overshoots by up to
    // one round: about 20,000 of style, 5,000 of paragraphs and 40,000 of base64. For 20 that
    // makes some 320 rounds.
    while (page.size() < qsizetype(megabytes) * 1024 * 1024) {
        page += style;
        for (int i = 0; i < 50; ++i) {
            page += QStringLiteral("<p>Paragraph %1 with some text to index.</p><img src=\"\" data-src=\"/img/%1.jpg\" alt=\"x\">")
                        .arg(random.generate());
        }
        // Filled afresh each round, so no two pictures are equal and gzip gains little on them
        // beyond the base64 overhead.
        for (char &b : imageBytes)
            b = char(random.bounded(256));
        page += QStringLiteral("<img src=\"data:image/png;base64,") + QString::fromLatin1(imageBytes.toBase64()) + QStringLiteral("\">");
    }
    return page + QStringLiteral("</body></html>");
}

void BM_StyleDeduplication(benchmark::State &state)
{
    const QString page = largePage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SnapshotStyleDeduplicator::deduplicate(page, QStringLiteral("bench_files")));
    state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_StyleDeduplication)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_RepairsAndPromotion(benchmark::State &state)
{
    const QString page = largePage(int(state.range(0)));
    SnapshotPostProcessor::Input input;
    input.urlString = QStringLiteral("https://example.org/bench");
    input.animationProbeFoundHiddenContent = true;
    for (auto _ : state) {
        const QString repaired = SnapshotPostProcessor::repairText(page, input, {});
        // Works on the repaired text, not on the page, so the figure is for both passes in
        // sequence.
        benchmark::DoNotOptimize(LazyImageHintPromoter::promoteLazyImageHints(repaired, input.urlString));
    }
    state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_RepairsAndPromotion)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_GzipPayload(benchmark::State &state)
{
    // The list is built outside the loop, so only gzip is timed.
    const QByteArray list = SnapshotCompressor::fileListJSON(largePage(int(state.range(0))).toUtf8());
    for (auto _ : state)
        benchmark::DoNotOptimize(SnapshotCompressor::gzip(list));
    // The list is already bytes, so its size is not doubled as for the QString pages above.
    state.SetBytesProcessed(state.iterations() * list.size());
}
BENCHMARK(BM_GzipPayload)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

// This main makes no Qt application object, so what is measured here must work without one.
BENCHMARK_MAIN();
