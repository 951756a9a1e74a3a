// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list's search at library scale, beside its floor: 50,000 items in
// 17 folders, a tenth of them Japanese pages and some Chinese ones, their page
// text in a real search.db. Each search (a rare word, a common one, a prefix,
// a Japanese and a Chinese word; all items and one folder) runs through
// ItemListQueryCore as the list asks it (page text included, the rows the
// list shows first), and in the same run as the same SQL through the bare
// sqlite3 C API: the page-text match and the title, domain and tag match in
// scope, newest first, the first page and the count. Beside them: the time
// the list's fetch cache takes from the search asked to its first page
// delivered (on its query thread, as the program shows it), and the time to
// the whole result, which the list now reads only as it is scrolled. Goals:
// the list's first page within twice the floor, and 50 ms for the rare word
// on an idle machine. Every ratio is printed with the machine's load beside it.
#include "Pellorin/itemlist/ItemListFetchCache.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/SearchFold.h"
#include "searchindex/SearchIndexManager.h"
#include "searchindex/SearchQueryBuilder.h"
#include "searchindex/WordTokenizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int itemCount = 50000;
constexpr int folderCount = 17;
// The page the list reads a search by.
constexpr int firstPage = int(ItemListFetchCache::searchPageSize);
const QDateTime start(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);

QString uuidFor(int i)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
}

// Page `i`'s words: "river" on every other page, "quillwort" on five, Tokyo on
// the Japanese tenth, Beijing on every fortieth.
QString pageText(int i)
{
    QString text;
    if (i % 10 == 7)
        text = QStringLiteral("東京の古い川沿いを歩いた記録。橋と寺と市場の写真が続く。");
    else
        text = QStringLiteral("Notes on the walk along the valley, the bridges, the market and the old mill. ");
    if (i % 40 == 3)
        text += QStringLiteral("北京的胡同和老城墙。");
    if (i % 2 == 0)
        text += QStringLiteral(" The river was high that spring.");
    if (i % 10000 == 1234)
        text += QStringLiteral(" A stand of quillwort grew in the shallows.");
    return text;
}

struct Library {
    QTemporaryDir folder;
    std::shared_ptr<ModelContainer> container;
    Corlith::SearchIndexManager searchIndex;

    QString archiv() const { return folder.path() + QStringLiteral("/Archiv"); }
    QString store() const { return folder.path() + QStringLiteral("/Database/Model.sqlite"); }
    QString index() const { return folder.path() + QStringLiteral("/Database/search.db"); }

    Library()
    {
        QDir().mkpath(folder.path() + QStringLiteral("/Database"));
        for (int f = 0; f < folderCount; ++f)
            QDir().mkpath(archiv() + QStringLiteral("/Folder %1").arg(f));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(store()));
        if (!opened)
            std::abort();
        container = *opened;
        searchIndex.open(index());
        for (int batch = 0; batch < itemCount / 1000; ++batch) {
            auto context = container->makeContext();
            std::vector<std::pair<Corlith::IndexEntry, QString>> entries;
            for (int i = batch * 1000; i < (batch + 1) * 1000; ++i) {
                const bool japanese = i % 10 == 7;
                const QString domain = japanese ? QStringLiteral("news%1.example.jp").arg(i % 97)
                                                : QStringLiteral("site%1.example").arg(i % 997);
                const QString title = japanese ? QStringLiteral("旅の記録 %1").arg(i)
                                               : QStringLiteral("Walking notes %1").arg((i * 7919) % itemCount);
                const QStringList tags = i % 3 == 0 ? QStringList{QStringLiteral("travel")} : QStringList();
                const QDateTime captured = start.addSecs(qint64((i * 7919) % itemCount) * 60);
                auto item = std::make_shared<Item>(uuidFor(i), QStringLiteral("https://%1/p/%2").arg(domain).arg(i),
                                                   std::nullopt, title, QStringList(), domain, captured, tags);
                item->setHasHtmlFormat(true);
                item->setPhysicalFolderPath(QStringLiteral("Folder %1").arg(i % folderCount));
                (*context)->insert(item);
                Corlith::IndexEntry entry;
                entry.uuid = item->uuid();
                entry.title = title;
                entry.domain = domain;
                entry.url = item->url();
                entry.capturedAt = captured;
                entry.updatedAt = captured;
                entry.tags = tags;
                entries.emplace_back(std::move(entry), pageText(i));
            }
            if (!(*context)->save())
                std::abort();
            searchIndex.inTransaction([&] {
                for (const auto &[entry, text] : entries)
                    searchIndex.index(entry, Corlith::SearchContent{text, std::nullopt});
            });
        }
    }
};

Library &library()
{
    static Library shared;
    return shared;
}

struct Search {
    const char *name;
    QString text;
    bool inFolder;
};

const std::vector<Search> &searches()
{
    static const std::vector<Search> all = {
        {"rare", QStringLiteral("quillwort"), false},       {"rare, folder", QStringLiteral("quillwort"), true},
        {"common", QStringLiteral("river"), false},         {"common, folder", QStringLiteral("river"), true},
        {"prefix", QStringLiteral("riv"), false},           {"prefix, folder", QStringLiteral("riv"), true},
        {"Japanese", QStringLiteral("東京"), false},        {"Japanese, folder", QStringLiteral("東京"), true},
        {"Chinese", QStringLiteral("北京"), false},         {"Chinese, folder", QStringLiteral("北京"), true},
    };
    return all;
}

constexpr const char *scopedFolder = "Folder 3";

ItemListRequest requestFor(const Search &search)
{
    ItemListRequest request;
    request.archivRootPath = library().archiv();
    request.searchText = search.text;
    request.searchFullText = true;
    request.selectedFilter = SidebarFilter::allItems;
    if (search.inFolder)
        request.selectedCollection = library().archiv() + QLatin1Char('/') + QLatin1String(scopedFolder);
    return request;
}

// The floor: one connection to the store with the index attached, the same
// words matched as the index matches them, titles, domains and tags matched
// in SQL, the scope a condition, the first page and the count read.
class Floor
{
public:
    Floor()
    {
        if (sqlite3_open_v2(library().store().toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            std::abort();
        Corlith::WordTokenizer::registerWith(m_db);
        const QByteArray attach = "ATTACH DATABASE '" + library().index().toUtf8() + "' AS idx";
        if (sqlite3_exec(m_db, attach.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        // Titles, domains and tags are matched in the store's own folded copy of them.
        const char *where = " FROM \"Item\" WHERE (\"Item\".\"_pk\" IN (SELECT \"_pk\" FROM \"Item_search\""
                            " WHERE instr(\"text\", ?1) > 0) OR \"uuid\" IN (SELECT item_uuid FROM idx.search_index"
                            " WHERE search_index MATCH ?2)) AND (?3 IS NULL OR \"physicalFolderPath\" = ?3)";
        const QByteArray page = QByteArray("SELECT \"uuid\", \"url\", \"title\", \"domain\", \"capturedAt\", \"tags\", "
                                           "\"sizeBytes\", \"physicalFolderPath\", \"collections\"")
            + where + " ORDER BY \"capturedAt\" DESC, \"uuid\" LIMIT " + QByteArray::number(firstPage);
        const QByteArray count = QByteArray("SELECT count(*)") + where;
        if (sqlite3_prepare_v2(m_db, page.constData(), -1, &m_page, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(m_db, count.constData(), -1, &m_count, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(m_db));
            std::abort();
        }
    }
    ~Floor()
    {
        sqlite3_finalize(m_page);
        sqlite3_finalize(m_count);
        sqlite3_close(m_db);
    }

    // Rows of the first page and the count.
    std::pair<int, qint64> run(const Search &search)
    {
        const QByteArray like = SearchFold::needle(search.text).toUtf8();
        const QByteArray match = Corlith::SearchQueryBuilder::matchExpression(search.text).toUtf8();
        const QByteArray folder = scopedFolder;
        int rows = 0;
        for (sqlite3_stmt *statement : {m_page, m_count}) {
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, like.constData(), int(like.size()), SQLITE_STATIC);
            sqlite3_bind_text(statement, 2, match.constData(), int(match.size()), SQLITE_STATIC);
            if (search.inFolder)
                sqlite3_bind_text(statement, 3, folder.constData(), int(folder.size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(statement, 3);
        }
        while (sqlite3_step(m_page) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(m_page, 2));
            ++rows;
        }
        qint64 count = 0;
        if (sqlite3_step(m_count) == SQLITE_ROW)
            count = sqlite3_column_int64(m_count, 0);
        return {rows, count};
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_page = nullptr;
    sqlite3_stmt *m_count = nullptr;
};

double millisecondsOf(const std::function<void()> &work, int repeats)
{
    std::vector<double> times;
    for (int n = 0; n < repeats; ++n) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QByteArray load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

// The list's fetch cache from the search asked to its first page delivered:
// a new key each time, so nothing comes from an earlier answer.
class CachedFirstPage
{
public:
    CachedFirstPage()
    {
        ItemListFetchCache::Options options;
        options.libraryRoot = []() -> std::optional<QString> { return std::nullopt; };
        options.searchIndex = &library().searchIndex;
        m_cache = std::make_unique<ItemListFetchCache>(options);
        m_cache->prewarm(library().container);
    }

    // The rows and the count the first page came with.
    std::pair<qsizetype, qint64> run(const ItemListRequest &request)
    {
        const QString key = QStringLiteral("bench %1").arg(++m_asked);
        QEventLoop loop;
        const auto connection
            = QObject::connect(m_cache.get(), &ItemListFetchCache::dataVersionChanged, &loop, &QEventLoop::quit);
        (void)m_cache->rows(key, request, library().container);
        if (m_cache->isInflight(key))
            loop.exec();
        QObject::disconnect(connection);
        const auto entry = m_cache->entry(key);
        return entry ? std::pair<qsizetype, qint64>{entry->rows.size(), entry->matchedCount}
                     : std::pair<qsizetype, qint64>{0, 0};
    }

private:
    std::unique_ptr<ItemListFetchCache> m_cache;
    int m_asked = 0;
};

// Every search through the list and through the floor, in one run, the
// median of five of each.
void BM_SearchesBesideTheirFloor(benchmark::State &state)
{
    Library &lib = library();
    auto context = lib.container->makeContext();
    if (!context)
        std::abort();
    Floor floor;
    CachedFirstPage cached;
    for (auto _ : state) {
        std::fprintf(stderr, "load average: %s\n", load().constData());
        std::fprintf(stderr, "%-18s %10s %10s %10s %8s %8s %8s %10s %8s  goal\n", "search", "page ms", "list ms",
                     "floor ms", "ratio", "rows", "count", "whole ms", "whole/p");
        double worst = 0;
        for (const Search &search : searches()) {
            const ItemListRequest request = requestFor(search);
            // The first page the list shows at once, and the count of all matches.
            ItemListRequest firstPageRequest = request;
            firstPageRequest.firstPageLimit = firstPage;
            qint64 listed = 0;
            qsizetype pageRows = 0;
            const double program = millisecondsOf([&] {
                const auto result = ItemListQueryCore::computeRows(**context, firstPageRequest, std::nullopt,
                                                                   lib.searchIndex);
                listed = result.matchedCount;
                pageRows = result.rows.size();
            }, 5);
            // The same page as the list gets it: asked of the cache, read on its thread, delivered.
            std::pair<qsizetype, qint64> shown;
            const double viaList = millisecondsOf([&] { shown = cached.run(request); }, 5);
            // The whole list, as it was read before a search was read by page.
            const double whole = millisecondsOf([&] {
                benchmark::DoNotOptimize(ItemListQueryCore::run(**context, request, lib.searchIndex).rows.size());
            }, 3);
            std::pair<int, qint64> floorRows;
            const double bare = millisecondsOf([&] { floorRows = floor.run(search); }, 5);
            const double ratio = program / std::max(bare, 0.001);
            worst = std::max(worst, ratio);
            const bool rare = QByteArray(search.name).startsWith("rare");
            const bool met = ratio <= 2.0 && (!rare || program <= 50.0);
            const bool same = listed == floorRows.second && pageRows == floorRows.first && shown.first == pageRows
                && shown.second == listed;
            std::fprintf(stderr, "%-18s %10.2f %10.2f %10.2f %7.1fx %8lld %8lld %10.2f %7.1fx  <= 2x%s: %s%s\n",
                         search.name, program, viaList, bare, ratio, qint64(pageRows), listed, whole,
                         whole / std::max(program, 0.001), rare ? ", <= 50 ms" : "", met ? "met" : "NOT MET",
                         same ? "" : " (the list's page or count differs from the floor's)");
            state.counters[std::string(search.name) + " ratio"] = ratio;
            state.counters[std::string(search.name) + " first page ms"] = program;
            state.counters[std::string(search.name) + " whole ms"] = whole;
        }
        state.counters["worst_ratio"] = worst;
    }
}
BENCHMARK(BM_SearchesBesideTheirFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
