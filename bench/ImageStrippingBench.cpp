// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/ImageStripping.h"

#include <benchmark/benchmark.h>

// A saved page of about 5 MB: 300 large inline images (9 KB, or 4.5 KB given
// in both src and srcset), 300 small inline icons, external images,
// background declarations and plenty of ordinary markup between them.
static QString largePage()
{
    QString page = QStringLiteral("<!DOCTYPE html><html><head><style>.hero{background: url(hero.jpg) no-repeat;}"
                                  ".icon{background-image:url(data:image/png;base64,iVBORw0KGgo=)}</style></head><body>\n");
    // Base64 carries 3 bytes in 4 characters, so 12000 characters stand for about 9 KB, and the
    // 6000 used below for 4.5 KB.
    const QString payload = QString(12000, u'Q') + QStringLiteral("==");
    // 600 characters make 450 bytes, well below one KB, in contrast to the figures' images.
    const QString icon = QStringLiteral("data:image/png;base64,") + QString(600, u'Z');
    const QString paragraph = QStringLiteral("<p class=\"text\">Lorem ipsum dolor sit amet, consectetur adipiscing "
                                             "elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua; "
                                             "ut enim ad minim veniam, quis nostrud exercitation.</p>\n");
    for (int i = 0; i < 300; ++i) {
        page += QStringLiteral("<div class=\"figure\"><h2>Figure %1</h2>\n").arg(i);
        // Odd figures carry their data twice in one tag, in src and in srcset; even ones carry it
        // once, inside a picture element with an external source. That makes 150 of each.
        if (i % 2)
            page += QStringLiteral("<img alt=\"figure\" src=\"data:image/jpeg;base64,%1\" srcset=\"data:image/jpeg;base64,%1 2x\">\n")
                        .arg(payload.left(6000));
        else
            page += QStringLiteral("<picture><source srcset=\"a.webp\"><img src=\"data:image/png;base64,%1\"></picture>\n").arg(payload);
        page += QStringLiteral("<img class=\"icon\" src=\"%1\"><img src=\"https://example.org/%2.png\">\n").arg(icon).arg(i);
        // Sixteen paragraphs per figure, 4800 in all, give the scan long stretches without any
        // image.
        for (int p = 0; p < 16; ++p)
            page += paragraph;
        page += QStringLiteral("</div>\n");
    }
    return page + QStringLiteral("</body></html>\n");
}

static void BM_RemoveImagesFromOneKB(benchmark::State &state)
{
    const QString page = largePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageStripping::removeImages(page, 1));
    // A QString holds two bytes per UTF-16 unit, so the rate is for the text in memory, while the
    // MB counters measure its UTF-8 form.
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
    state.counters["pageMB"] = double(page.toUtf8().size()) / 1e6;
    // Runs the removal once more outside the timed loop, only to measure what is left.
    state.counters["keptMB"] = double(ImageStripping::removeImages(page, 1).toUtf8().size()) / 1e6;
}
BENCHMARK(BM_RemoveImagesFromOneKB)->Unit(benchmark::kMillisecond);

// Uses the same page as the benchmark above, so the two times and kept sizes can be compared
// directly.
static void BM_RemoveAllImages(benchmark::State &state)
{
    const QString page = largePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageStripping::removeAllImages(page));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
    state.counters["keptMB"] = double(ImageStripping::removeAllImages(page).toUtf8().size()) / 1e6;
}
BENCHMARK(BM_RemoveAllImages)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
