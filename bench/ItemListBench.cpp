// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list at library scale: 100,000 items in 50 folders, ten crawls of
// 100 pages among them, in a real store. The first page of 60 runs on the
// main thread (target ≤ 10 ms); the full lists run on the query thread
// (All Items newest first with grouping ≤ 500 ms, by title ≤ 700 ms, a
// 2,000-item folder ≤ 50 ms); the snapshot file is written and read on
// opening and after queries (≤ 20 ms each). Full lists are measured reading
// only the needed columns (the program's way) and reading whole items, on
// the query thread's kept context.
#include "Pellorin/itemlist/ItemListFetchCache.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/itemlist/ListSnapshotFile.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <numeric>
#include <random>

namespace {

using ItemListQueryCore::ReadMode;

constexpr int itemCount = 100000;
constexpr int plainFolders = 49; // and "Crawls", which holds the ten crawl folders
constexpr int crawlCount = 10;
constexpr int pagesPerCrawl = 100;
const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

QString uuidFor(int i)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
}

struct Library {
    QTemporaryDir folder;
    std::shared_ptr<ModelContainer> container;
    Corlith::SearchIndexManager searchIndex;

    QString archiv() const { return folder.path() + QStringLiteral("/Archiv"); }

    Library()
    {
        QDir().mkpath(folder.path() + QStringLiteral("/Database"));
        for (int f = 0; f < plainFolders; ++f)
            QDir().mkpath(archiv() + QStringLiteral("/Folder %1").arg(f));
        for (int c = 0; c < crawlCount; ++c)
            QDir().mkpath(archiv() + QStringLiteral("/Crawls/crawl-%1").arg(c));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(folder.path() + QStringLiteral("/Database/Model.sqlite")));
        if (!opened) {
            std::fprintf(stderr, "%s\n", qPrintable(opened.error().message()));
            std::abort();
        }
        container = *opened;
        searchIndex.open(folder.path() + QStringLiteral("/Database/search.db"));

        // Capture times shuffled, so crawl pages are spread through the list.
        std::vector<int> minutes(itemCount);
        std::iota(minutes.begin(), minutes.end(), 0);
        std::shuffle(minutes.begin(), minutes.end(), std::mt19937(7));
        const int crawlPages = crawlCount * pagesPerCrawl;
        for (int batch = 0; batch < itemCount / 1000; ++batch) {
            auto context = container->makeContext();
            for (int i = batch * 1000; i < (batch + 1) * 1000; ++i) {
                const bool crawled = i < crawlPages;
                const QString domain = crawled ? QStringLiteral("crawl%1.example").arg(i / pagesPerCrawl)
                                               : QStringLiteral("site%1.example").arg(i % 997);
                QStringList tags;
                if (i % 3 == 0)
                    tags = {QStringLiteral("news"), QStringLiteral("tech")};
                auto item = std::make_shared<Item>(uuidFor(i), QStringLiteral("https://%1/page/%2").arg(domain).arg(i),
                                                   std::nullopt, QStringLiteral("Page title %1").arg((i * 7919) % itemCount),
                                                   QStringList(), domain, start.addSecs(qint64(minutes[size_t(i)]) * 60),
                                                   tags);
                item->setSizeBytes(1000 + i % 5000);
                item->setHasHtmlFormat(true);
                item->setIsRead(i % 4 == 0);
                if (crawled) {
                    item->setPhysicalFolderPath(QStringLiteral("Crawls/crawl-%1").arg(i / pagesPerCrawl));
                    item->setCrawlSessionID(QStringLiteral("session-%1").arg(i / pagesPerCrawl));
                    item->setIsCrawlLandingPage(i % pagesPerCrawl == 0);
                } else {
                    item->setPhysicalFolderPath(QStringLiteral("Folder %1").arg(i % plainFolders));
                }
                (*context)->insert(item);
            }
            if (!(*context)->save())
                std::abort();
        }
    }

    ItemListRequest request(std::function<void(ItemListRequest &)> change = {}) const
    {
        ItemListRequest r;
        r.archivRootPath = archiv();
        if (change)
            change(r);
        return r;
    }
};

Library &library()
{
    static Library shared;
    return shared;
}

ItemListRequest folderRequest()
{
    // Folder 20 holds 2,000 (98,000 plain items over 49 folders) and names no other folder.
    return library().request([](ItemListRequest &r) { r.selectedCollection = library().archiv() + QStringLiteral("/Folder 20"); });
}

void firstPage(benchmark::State &state, const ItemListRequest &full)
{
    ItemListRequest request = full;
    request.firstPageLimit = ItemListFetchCache::firstPageLimit;
    ModelContext &main = library().container->mainContext();
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto result = ItemListQueryCore::computeRows(main, request, {}, library().searchIndex);
        rows = result.rows.size();
        benchmark::DoNotOptimize(result.rows.constData());
    }
    state.counters["rows"] = double(rows);
}

void BM_FirstPageAllItems(benchmark::State &state)
{
    firstPage(state, library().request());
}
BENCHMARK(BM_FirstPageAllItems)->Unit(benchmark::kMillisecond);

void BM_FirstPageFolder(benchmark::State &state)
{
    firstPage(state, folderRequest());
}
BENCHMARK(BM_FirstPageFolder)->Unit(benchmark::kMillisecond);

// The query thread's own context, made where it is used and kept, as the
// actor keeps it. Its first list fills the page cache and the process's
// memory: shown apart ("first_ms"), before the lists timed, which find both
// as the program's later lists do.
ModelContext &queryContext()
{
    thread_local std::unique_ptr<ModelContext> context = [] {
        auto made = library().container->makeContext();
        if (!made)
            std::abort();
        return std::move(*made);
    }();
    return *context;
}

void fullList(benchmark::State &state, const char *list, const ItemListRequest &request)
{
    const ReadMode mode = state.range(0) == 0 ? ReadMode::columns : ReadMode::objects;
    ModelContext &context = queryContext();
    // The runner calls this several times for one benchmark: the first call's first list is the one shown.
    static std::map<std::string, double> firsts;
    const std::string key = list + std::to_string(state.range(0));
    if (const auto [first, made] = firsts.try_emplace(key, 0.0); made) {
        QElapsedTimer clock;
        clock.start();
        (void)ItemListQueryCore::run(context, request, library().searchIndex, mode);
        first->second = double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["first_ms"] = firsts[key];
    qsizetype rows = 0;
    for (auto _ : state) {
        auto result = ItemListQueryCore::run(context, request, library().searchIndex, mode);
        rows = result.rows.size();
        benchmark::DoNotOptimize(result.rows.constData());
        // The rows go to the cache; freeing the ones they replace is not the query's time.
        state.PauseTiming();
        result = {};
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    state.SetLabel(mode == ReadMode::columns ? "columns" : "whole items");
}

void BM_FullAllItemsNewestGrouped(benchmark::State &state)
{
    fullList(state, "newest", library().request());
}
BENCHMARK(BM_FullAllItemsNewestGrouped)->Arg(0)->Arg(1)->MinTime(3)->Unit(benchmark::kMillisecond);

void BM_FullAllItemsByTitle(benchmark::State &state)
{
    fullList(state, "title", library().request([](ItemListRequest &r) { r.sortOption = ContentSortOption::titleAZ; }));
}
BENCHMARK(BM_FullAllItemsByTitle)->Arg(0)->Arg(1)->MinTime(3)->Unit(benchmark::kMillisecond);

void BM_FullFolder(benchmark::State &state)
{
    fullList(state, "folder", folderRequest());
}
BENCHMARK(BM_FullFolder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);


// Twenty lists of 100 rows as the cache keeps them: All Items (with crawl
// groups carrying their pages), its folders and filters.
ListSnapshotFile snapshotFile()
{
    static const ListSnapshotFile file = [] {
        auto context = library().container->makeContext();
        ListSnapshotFile f;
        for (int k = 0; k < ItemListFetchCache::snapshotKeyLimit; ++k) {
            const ItemListRequest request = library().request([k](ItemListRequest &r) {
                if (k == 0)
                    return;
                if (k < 15)
                    r.selectedCollection = library().archiv() + QStringLiteral("/Folder %1").arg(k);
                else
                    r.selectedFilter = SidebarFilter::unread;
                r.sortOption = allContentSortOptions()[k % allContentSortOptions().size()];
            });
            ItemListRows rows = ItemListQueryCore::run(**context, request, library().searchIndex).rows;
            const QString key = QStringLiteral("key-%1").arg(k);
            f.entries.insert(key, rows.first(std::min<qsizetype>(rows.size(), ItemListFetchCache::snapshotRowLimit)));
            f.order.append(key);
        }
        return f;
    }();
    return file;
}

void BM_WriteSnapshotFile(benchmark::State &state)
{
    const ListSnapshotFile file = snapshotFile();
    const QString path = library().folder.path() + QStringLiteral("/Database/list-snapshots.json");
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray encoded = file.encode();
        bytes = encoded.size();
        if (!writeFileAtomically(path, encoded))
            state.SkipWithError("write failed");
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteSnapshotFile)->Unit(benchmark::kMillisecond);

void BM_ReadSnapshotFile(benchmark::State &state)
{
    const QString path = library().folder.path() + QStringLiteral("/Database/list-snapshots.json");
    (void)writeFileAtomically(path, snapshotFile().encode());
    for (auto _ : state) {
        const auto data = readWholeFile(path, ItemListFetchCache::snapshotFileByteLimit);
        const auto decoded = data ? ListSnapshotFile::decode(*data, library().archiv())
                                  : Expected<ListSnapshotFile, QString>(unexpected(data.error()));
        if (!decoded || decoded->entries.size() != ItemListFetchCache::snapshotKeyLimit)
            state.SkipWithError("read failed");
    }
}
BENCHMARK(BM_ReadSnapshotFile)->Unit(benchmark::kMillisecond);

// Not a timing: the two ways of reading give the same rows for the lists measured.
void BM_ColumnsAndWholeItemsAgree(benchmark::State &state)
{
    auto context = library().container->makeContext();
    for (auto _ : state) {
        for (const ItemListRequest &request :
             {library().request(), folderRequest(),
              library().request([](ItemListRequest &r) { r.sortOption = ContentSortOption::titleAZ; })}) {
            const auto columns = ItemListQueryCore::run(**context, request, library().searchIndex, ReadMode::columns);
            const auto objects = ItemListQueryCore::run(**context, request, library().searchIndex, ReadMode::objects);
            if (columns.rows.size() != objects.rows.size())
                state.SkipWithError("row counts differ");
            for (qsizetype i = 0; i < columns.rows.size(); ++i) {
                if (columns.rows[i].toJson() != objects.rows[i].toJson()) {
                    state.SkipWithError("rows differ");
                    break;
                }
            }
        }
    }
}
BENCHMARK(BM_ColumnsAndWholeItemsAgree)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
