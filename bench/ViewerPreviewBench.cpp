// SPDX-License-Identifier: AGPL-3.0-or-later
// Preparing a saved page for the offline view. Goals: building the preview of
// a 2 MB page under 100 ms; unpacking a 2 MB compressed page and building its
// preview under 250 ms; the reuse check under 1 ms.
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/viewer/PreviewPreparation.h"
#include "Pellorin/viewer/SavedPagePreview.h"
#include "platform/core/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// About 2 MB of markup with asset references, scripts and a policy, its text
// drawn at random (seeded) so that it compresses like real prose, not like
// one repeated line.
static QString twoMegabytePage()
{
    // The fixed seed gives the same page on each call, so runs can be compared and the benchmarks
    // here work on equal input.
    QRandomGenerator random(42);
    auto words = [&random](int count) {
        QString text;
        for (int w = 0; w < count; ++w) {
            // Words are 2 to 10 letters long, as bounded(9) gives 0 to 8.
            const int length = 2 + int(random.bounded(9));
            for (int c = 0; c < length; ++c)
                text += QChar(u'a' + random.bounded(26));
            text += u' ';
        }
        return text;
    };
    QString page = QStringLiteral(
        "<!DOCTYPE html><html><head><meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'\">"
        "<title>Bench</title><link rel=\"stylesheet\" href=\"assets/site.css\"></head><body class=\"article main\">\n");
    int i = 0;
    // The size counts UTF-16 units, which equal UTF-8 bytes here because the page is plain ASCII.
    // The loop stops after the section that passes 2,097,152, so the page is slightly larger than
    // that.
    while (page.size() < 2 * 1024 * 1024) {
        // The first arg fills the five %1 marks with the section number and the second fills %2.
        // The words hold only letters and spaces, so they cannot bring in a mark of their own.
        page += QStringLiteral("<section><h2>Part %1</h2><img src=\"assets/img%1.png\" alt=\"figure\">"
                               "<p>%2</p>"
                               "<div style=\"background:url('assets/bg%1.jpg')\">x</div>"
                               "<script>window.part%1 = %1;</script></section>\n")
                    .arg(i++)
                    .arg(words(40));
    }
    return page + QStringLiteral("</body></html>\n");
}

// The page is made before the loop, so only the building of the preview is timed. DoNotOptimize
// keeps the compiler from dropping a result nobody reads.
static void BM_BuildPreview(benchmark::State &state)
{
    const QString page = twoMegabytePage();
    const QString folder = QStringLiteral("/lib/Archiv/Inbox/item");
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedPagePreview::buildPreviewHTML(page, folder, true, folder + QStringLiteral("/.preview_temp.html"), false));
    // Counted in millions of bytes, so the page shows as about 2.1.
    state.counters["pageMB"] = double(page.toUtf8().size()) / 1e6;
}
BENCHMARK(BM_BuildPreview)->Unit(benchmark::kMillisecond);

// Before the loop the page goes through the file list, gzip and base64 into a loader page, which
// is saved to disk. The loop then times the whole way back, from that file to a finished preview.
static void BM_UnpackCompressedAndBuild(benchmark::State &state)
{
    const QString page = twoMegabytePage();
    const auto gz = SnapshotCompressor::gzip(SnapshotCompressor::fileListJSON(page.toUtf8()));
    // Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
    const QString loader = CompressedLoaderPage::buildCompressedLoaderHTML(
        QStringLiteral("var fflate={};"), QString::fromLatin1(gz->toBase64()), true, QStringLiteral("Bench"));
    QTemporaryDir dir;
    const QString pageFile = dir.filePath(QStringLiteral("snapshot.html"));
    const QString preview = dir.filePath(QStringLiteral(".preview_temp.html"));
    (void)writeFileAtomically(pageFile, loader.toUtf8());
    for (auto _ : state) {
        if (preparePreview(pageFile, dir.path(), preview, true, false) != PreviewPreparationOutcome::previewReady)
            state.SkipWithError("the compressed page did not unpack");
    }
    // This is the size of the loader page as saved, with the compressed content inside, not the
    // size of the page it unpacks to.
    state.counters["loaderMB"] = double(loader.toUtf8().size()) / 1e6;
}
BENCHMARK(BM_UnpackCompressedAndBuild)->Unit(benchmark::kMillisecond);

// Sets up a preview that counts as current: it begins with the expected signature, followed by 2
// MB of filler, and is newer than its page. The loop then times the check alone.
static void BM_CacheCheck(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString pageFile = dir.filePath(QStringLiteral("snapshot.html"));
    const QString preview = dir.filePath(QStringLiteral(".preview_temp.html"));
    (void)writeFileAtomically(pageFile, twoMegabytePage().toUtf8());
    (void)writeFileAtomically(preview, SavedPagePreview::previewSignature(false, dir.path()) + QByteArray(2 * 1024 * 1024, 'x'));
    QFile file(preview);
    // Opened for reading and writing because write-only would empty the file and lose the
    // signature. The time is set a minute ahead, so the preview is newer than the page even where
    // file times are coarse.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    for (auto _ : state) {
        if (!SavedPagePreview::isPreviewCacheValid(preview, pageFile, false))
            state.SkipWithError("the preview should be valid");
    }
}
// Shown in microseconds, where the goal of 1 ms is 1,000.
BENCHMARK(BM_CacheCheck)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
