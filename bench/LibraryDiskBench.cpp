// SPDX-License-Identifier: AGPL-3.0-or-later
// Item-folder lookups on a library of a few thousand items, page unpacking and
// the item-list sort.
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/model/ContentSortOption.h"
#include "Pellorin/library/disk/FileStructureManager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>

namespace {

// Times three separate jobs: finding an item's folder, unpacking a compressed page and sorting by
// title. The two lookup benchmarks share one library, built on disk at first use, whose keys
// record a folder that does not hold the item. One looks its key up before the loop, the other
// resets the library root in each iteration. Unpacking and sorting work on input made in memory
// before their timed loops.
constexpr int itemCount = 5000;

// A library with item folders spread over nested user folders.
struct BenchLibrary {
    QTemporaryDir dir;
    FileStructureManager layout;
    QList<ItemFolderKey> items;

    BenchLibrary()
    {
        (void)layout.initializeLibrary(dir.path());
        for (int i = 0; i < itemCount; ++i) {
            ItemFolderKey key;
            key.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            key.url = QStringLiteral("https://example.org/%1").arg(i);
            key.capturedAt = QDateTime::currentDateTime().addSecs(-i);
            key.domain = QStringLiteral("example.org");
            key.title = QStringLiteral("Page number %1").arg(i);
            // 20 and 7 have no common factor, so the pairs run through 140 different folders with
            // 35 or 36 items each. Item 4999 lands in Topic19/Sub1.
            const QString folder = QStringLiteral("Topic%1/Sub%2").arg(i % 20).arg(i % 7);
            QDir().mkpath(dir.path() + QStringLiteral("/Archiv/") + folder + QLatin1Char('/')
                          + FileStructureManager::itemDirectoryName(key));
            key.physicalFolderPath = QStringLiteral("Elsewhere"); // recorded folder is stale
            items.append(key);
        }
    }
};

BenchLibrary &library()
{
    static BenchLibrary instance;
    return instance;
}

void BM_ItemDirectoryCached(benchmark::State &state)
{
    BenchLibrary &lib = library();
    const ItemFolderKey key = lib.items.at(itemCount / 2);
    (void)lib.layout.itemDirectory(key);
    // The lookup just above is left untimed, so the loop repeats a question that has been answered
    // before.
    for (auto _ : state)
        benchmark::DoNotOptimize(lib.layout.itemDirectory(key));
}
BENCHMARK(BM_ItemDirectoryCached);

void BM_ItemDirectoryUncachedWholeArchivSearch(benchmark::State &state)
{
    BenchLibrary &lib = library();
    const ItemFolderKey key = lib.items.at(itemCount - 1);
    for (auto _ : state) {
        // The reset runs inside the timed loop, so its own cost is part of the figure.
        lib.layout.setLibraryRootURL(lib.dir.path()); // empties the cache
        benchmark::DoNotOptimize(lib.layout.itemDirectory(key));
    }
}
BENCHMARK(BM_ItemDirectoryUncachedWholeArchivSearch)->Unit(benchmark::kMillisecond);

// Wraps the HTML in the layers the unpacker has to undo: base64 in a JSON list of files, gzip over
// that JSON, and base64 again inside a script call. pageBytes is the least size of the inner HTML;
// the last paragraph and the closing tags go a little past it.
QString loaderPage(int pageBytes)
{
    QByteArray html = "<!DOCTYPE html><html><body>";
    while (html.size() < pageBytes)
        html += "<p class=\"para\">Some saved text with <a href=\"https://example.org/x\">a link</a>.</p>\n";
    html += "</body></html>";
    const QByteArray json = QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("index.html")},
                                                                 {QStringLiteral("data"), QString::fromLatin1(html.toBase64())}}})
                                .toJson(QJsonDocument::Compact);
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY); // gzip wrapper
    // deflateBound gives the worst-case size for this stream's settings, so a single deflate call
    // with Z_FINISH has room to complete. The unused tail is cut off afterwards by total_out.
    QByteArray gz(int(deflateBound(&stream, uLong(json.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(json.constData()));
    stream.avail_in = uInt(json.size());
    stream.next_out = reinterpret_cast<Bytef *>(gz.data());
    stream.avail_out = uInt(gz.size());
    deflate(&stream, Z_FINISH);
    gz.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return QStringLiteral("<script>fflate.gunzipSync(atob(\"%1\"))</script>").arg(QString::fromLatin1(gz.toBase64()));
}

void BM_UnpackCompressedSnapshot(benchmark::State &state)
{
    const QString page = loaderPage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(unpackCompressedSnapshot(page));
    // Throughput counts the HTML size asked for, not the smaller compressed page.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnpackCompressedSnapshot)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_SortTitles(benchmark::State &state)
{
    QList<ContentSortKeys> keys;
    // 7919 shares no factor with 100000, so the titles are distinct and out of order: 0, 7919,
    // 15838, and for i = 13 it is 2947. The product stays within int up to about 271,000 rows.
    for (int i = 0; i < state.range(0); ++i)
        keys.append({QDateTime::currentDateTime().addSecs(i), QStringLiteral("Title %1 caf\u00e9").arg((i * 7919) % 100000),
                     QStringLiteral("example.org"), i});
    for (auto _ : state) {
        // Sorting a copy gives each iteration the same unsorted input. The list data is shared
        // until begin() detaches it, so the deep copy is timed too.
        QList<ContentSortKeys> copy = keys;
        std::stable_sort(copy.begin(), copy.end(), [](const ContentSortKeys &a, const ContentSortKeys &b) {
            return ContentSort::areInIncreasingOrder(a, b, ContentSortOption::titleAZ);
        });
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SortTitles)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
