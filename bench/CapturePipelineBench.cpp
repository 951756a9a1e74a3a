// SPDX-License-Identifier: AGPL-3.0-or-later
// The text work of writing a capture: inline images out of a page, asset
// references rewritten, and the WARC records of a page with its assets.
#include "Pellorin/capture/pipeline/AssetExtractor.h"
#include "Pellorin/capture/engine/ImageExtractor.h"
#include "Pellorin/capture/pipeline/WARCWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// Measures string and byte work that needs neither browser nor network. Each benchmark builds its
// input once, ahead of the timed loop, then calls one function of the capture code on it again and
// again. The input comes from fixed formulas, so runs can be compared with each other. smallPng
// supplies the pictures for the extraction: a seed decides the colour, so equal seeds give equal
// pictures and a caller can plant repeats.
QByteArray smallPng(int seed)
{
    QImage image(16, 16, QImage::Format_RGB32);
    // Seed 7 gives (3, 77, 7), as 7 * 37 = 259 wraps to 3. Blue is the seed itself below 256, so
    // the seeds 0 to 99 give a hundred different pictures.
    image.fill(QColor::fromRgb(seed * 37 % 256, seed * 11 % 256, seed % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// 200 inline images, half of them repeats, among about 1 MB of text.
void BM_ExtractInlineImages(benchmark::State &state)
{
    QString page = QStringLiteral("<html><body>");
    for (int i = 0; i < 200; ++i) {
        // i % 100 plants the repeats: picture 130 is the same as picture 30.
        page += QStringLiteral("<p>") + QString(5000, QLatin1Char('x'))
            + QStringLiteral("</p><img src=\"data:image/png;base64,")
            + QString::fromLatin1(smallPng(i % 100).toBase64()) + QStringLiteral("\">");
    }
    for (auto _ : state) {
        auto result = ImageExtractor::extractImages(page, QStringLiteral("page_files"), 0);
        benchmark::DoNotOptimize(result);
    }
    // size() counts UTF-16 units of two bytes each, hence the doubling.
    state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_ExtractInlineImages)->Unit(benchmark::kMillisecond);

// 500 assets referenced twice each in about 1 MB of page.
void BM_RewriteAssetReferences(benchmark::State &state)
{
    QList<AssetFile> assets;
    QString page;
    for (int i = 0; i < 500; ++i) {
        const QUrl url(QStringLiteral("https://cdn.example.org/static/%1/file%1.css").arg(i));
        assets.append({ url, QStringLiteral("file%1.css").arg(i), QStringLiteral("text/css"), {} });
        // The first arg() call fills %1 and %2 together and leaves %3 for the second, which fills
        // both its places. For i = 7 the page names the file once by its full address and once as
        // /static/7/file7.css.
        page += QStringLiteral("<link href=\"%1\"><p>%2</p><img src=\"/static/%3/file%3.css\">")
                    .arg(url.toString(), QString(2000, QLatin1Char('y')))
                    .arg(i);
    }
    const QUrl base(QStringLiteral("https://www.example.org/page.html"));
    for (auto _ : state) {
        auto out = AssetExtractor::rewriteAssetReferences(page, assets, base);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_RewriteAssetReferences)->Unit(benchmark::kMillisecond);

// A 2 MB page with 50 assets of 100 KB into a buffer.
void BM_WarcPageRecords(benchmark::State &state)
{
    const QString html(2 * 1024 * 1024, QLatin1Char('h'));
    QMap<QUrl, QByteArray> assets;
    for (int i = 0; i < 50; ++i)
        assets.insert(QUrl(QStringLiteral("https://example.org/a%1.png").arg(i)), QByteArray(100 * 1024, char(i)));
    for (auto _ : state) {
        QByteArray out;
        // Room for the page, the assets and the record headers at once, so that growing the buffer
        // does not weigh on the figure.
        out.reserve(8 * 1024 * 1024);
        auto done = WARCWriter::appendPageRecords(QUrl(QStringLiteral("https://example.org/")), html, assets,
            QStringLiteral("<urn:uuid:x>"), QStringLiteral("2024-05-01T12:00:00Z"), [&out](const QByteArray &bytes) {
                // The pieces are appended in the order they arrive; returning true reports each
                // one as written.
                out += bytes;
                return Expected<bool, QString>(true);
            });
        benchmark::DoNotOptimize(done);
    }
    // Here the page counts one byte per character, 2 MB, and the assets 50 x 100 KB, rounded up to
    // 5 MB.
    state.SetBytesProcessed(state.iterations() * (2 + 5) * 1024 * 1024);
}
BENCHMARK(BM_WarcPageRecords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // BENCHMARK_MAIN would make no application object; this one exists before the first benchmark
    // and outlives the last.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
