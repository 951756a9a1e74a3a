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
// on an idle machine. Each search runs several rounds, the floor's and the
// list's interleaved; every figure is printed, and every ratio with the
// machine's load beside it.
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
// in SQL, the scope a condition, the first page and the count read. Three
// forms of it, all timed: the page and the count as two statements (the
// match runs twice); one statement whose rows carry the count of all
// (count(*) OVER (), every column of every match copied before the limit);
// and one statement that keeps the match once as row ids and sort keys,
// counts it and reads the page's rows from it. The floor is the fastest.
class Floor
{
public:
    enum class Form { twoStatements, windowedCount, keptMatch };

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
        const QByteArray columns = "SELECT \"uuid\", \"url\", \"title\", \"domain\", \"capturedAt\", \"tags\", "
                                   "\"sizeBytes\", \"physicalFolderPath\", \"collections\"";
        const QByteArray order = " ORDER BY \"capturedAt\" DESC, \"uuid\" LIMIT " + QByteArray::number(firstPage);
        const QByteArray page = columns + where + order;
        const QByteArray count = QByteArray("SELECT count(*)") + where;
        const QByteArray windowed = columns + ", count(*) OVER ()" + where + order;
        const QByteArray keys = " ORDER BY \"capturedAt\" DESC, \"uuid\"";
        const QByteArray kept = QByteArray("WITH matched AS MATERIALIZED (SELECT \"_pk\", \"capturedAt\", \"uuid\"") + where
            + ") " + columns + ", (SELECT count(*) FROM matched) FROM \"Item\" WHERE \"_pk\" IN (SELECT \"_pk\" FROM "
            "matched" + keys + " LIMIT " + QByteArray::number(firstPage) + ")" + keys;
        if (sqlite3_prepare_v2(m_db, page.constData(), -1, &m_page, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(m_db, count.constData(), -1, &m_count, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(m_db, windowed.constData(), -1, &m_windowed, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(m_db, kept.constData(), -1, &m_kept, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(m_db));
            std::abort();
        }
    }
    ~Floor()
    {
        sqlite3_finalize(m_page);
        sqlite3_finalize(m_count);
        sqlite3_finalize(m_windowed);
        sqlite3_finalize(m_kept);
        sqlite3_close(m_db);
    }

    // Rows of the first page and the count.
    std::pair<int, qint64> run(const Search &search, Form form)
    {
        const QByteArray like = SearchFold::needle(search.text).toUtf8();
        const QByteArray match = Corlith::SearchQueryBuilder::matchExpression(search.text).toUtf8();
        const QByteArray folder = scopedFolder;
        for (sqlite3_stmt *statement : {m_page, m_count, m_windowed, m_kept}) {
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, like.constData(), int(like.size()), SQLITE_STATIC);
            sqlite3_bind_text(statement, 2, match.constData(), int(match.size()), SQLITE_STATIC);
            if (search.inFolder)
                sqlite3_bind_text(statement, 3, folder.constData(), int(folder.size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(statement, 3);
        }
        int rows = 0;
        qint64 count = 0;
        sqlite3_stmt *page = form == Form::windowedCount ? m_windowed : form == Form::keptMatch ? m_kept : m_page;
        while (sqlite3_step(page) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(page, 2));
            if (form != Form::twoStatements)
                count = sqlite3_column_int64(page, 9);
            ++rows;
        }
        if (form == Form::twoStatements && sqlite3_step(m_count) == SQLITE_ROW)
            count = sqlite3_column_int64(m_count, 0);
        return {rows, count};
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_page = nullptr;
    sqlite3_stmt *m_count = nullptr;
    sqlite3_stmt *m_windowed = nullptr;
    sqlite3_stmt *m_kept = nullptr;
};

double elapsedMilliseconds(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The times of one measure over the rounds of a search.
struct Times {
    std::vector<double> ms;

    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    std::string all() const
    {
        std::string text;
        for (double t : ms) {
            char figure[32];
            std::snprintf(figure, sizeof figure, "%s%.1f", text.empty() ? "" : " ", t);
            text += figure;
        }
        return text;
    }
};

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

// How many rounds each search runs (PELLORIN_SEARCH_ROUNDS, at least 3).
int rounds()
{
    const int asked = qEnvironmentVariableIntValue("PELLORIN_SEARCH_ROUNDS");
    return asked >= 3 ? asked : 9;
}

// The searches PELLORIN_SEARCH_ONLY names ("|" between names), or all of them:
// a profile of one search sees only its own work.
bool chosen(const Search &search)
{
    const QString only = qEnvironmentVariable("PELLORIN_SEARCH_ONLY");
    return only.isEmpty() || only.split(QLatin1Char('|')).contains(QLatin1String(search.name));
}

// Every search through the list and through the floor, in one run. Each
// search runs its rounds interleaved (floor, list, floor, list, ...) so a
// burst of load on the shared machine falls on both sides alike; the verdict
// compares the medians and the minimums of the rounds and takes the worse of
// the two ratios. Every figure is printed.
void BM_SearchesBesideTheirFloor(benchmark::State &state)
{
    Library &lib = library();
    auto context = lib.container->makeContext();
    if (!context)
        std::abort();
    Floor floor;
    CachedFirstPage cached;
    const int roundCount = rounds();
    for (auto _ : state) {
        std::fprintf(stderr, "load average: %s; %d rounds per search, interleaved\n", load().constData(), roundCount);
        std::fprintf(stderr, "%-18s %8s %8s %8s %8s %8s %8s %7s %7s %6s %6s %9s  goal\n", "search", "page ms",
                     "page min", "floor ms", "flr min", "list ms", "whole ms", "median", "min", "rows", "count",
                     "floor by");
        double worst = 0;
        for (const Search &search : searches()) {
            if (!chosen(search))
                continue;
            const ItemListRequest request = requestFor(search);
            // The first page the list shows at once, and the count of all matches.
            ItemListRequest firstPageRequest = request;
            firstPageRequest.firstPageLimit = firstPage;
            Times program, viaList, twoStatements, windowed, kept;
            qint64 listed = 0;
            qsizetype pageRows = 0;
            std::pair<qsizetype, qint64> shown;
            std::pair<int, qint64> floorRows, windowedRows, keptRows;
            for (int round = 0; round < roundCount; ++round) {
                twoStatements.ms.push_back(elapsedMilliseconds(
                    [&] { floorRows = floor.run(search, Floor::Form::twoStatements); }));
                program.ms.push_back(elapsedMilliseconds([&] {
                    const auto result = ItemListQueryCore::computeRows(**context, firstPageRequest, std::nullopt,
                                                                       lib.searchIndex);
                    listed = result.matchedCount;
                    pageRows = result.rows.size();
                }));
                windowed.ms.push_back(elapsedMilliseconds(
                    [&] { windowedRows = floor.run(search, Floor::Form::windowedCount); }));
                kept.ms.push_back(elapsedMilliseconds([&] { keptRows = floor.run(search, Floor::Form::keptMatch); }));
                // The same page as the list gets it: asked of the cache, read on its thread, delivered.
                viaList.ms.push_back(elapsedMilliseconds([&] { shown = cached.run(request); }));
            }
            // The whole list, as it was read before a search was read by page.
            Times whole;
            for (int round = 0; round < 3; ++round)
                whole.ms.push_back(elapsedMilliseconds([&] {
                    benchmark::DoNotOptimize(ItemListQueryCore::run(**context, request, lib.searchIndex).rows.size());
                }));
            // The fastest bare form is the floor.
            const std::vector<std::pair<const Times *, const char *>> forms
                = {{&twoStatements, "two stmts"}, {&windowed, "window"}, {&kept, "kept"}};
            const auto fastest = std::min_element(forms.begin(), forms.end(), [](const auto &a, const auto &b) {
                return a.first->median() < b.first->median();
            });
            const Times &bare = *fastest->first;
            const double medianRatio = program.median() / std::max(bare.median(), 0.001);
            const double minRatio = program.min() / std::max(bare.min(), 0.001);
            const double ratio = std::max(medianRatio, minRatio);
            worst = std::max(worst, ratio);
            const bool rare = QByteArray(search.name).startsWith("rare");
            const bool met = ratio <= 2.0 && (!rare || program.median() <= 50.0);
            const bool same = listed == floorRows.second && pageRows == floorRows.first && shown.first == pageRows
                && shown.second == listed && windowedRows == floorRows && keptRows == floorRows;
            std::fprintf(stderr,
                         "%-18s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %6.2fx %6.2fx %6lld %6lld %9s  <= 2x%s: %s%s\n",
                         search.name, program.median(), program.min(), bare.median(), bare.min(), viaList.median(),
                         whole.median(), medianRatio, minRatio, qint64(pageRows), listed,
                         fastest->second, rare ? ", <= 50 ms" : "", met ? "met" : "NOT MET",
                         same ? "" : " (the list's page or count differs from the floor's)");
            std::fprintf(stderr, "    page ms:        %s\n", program.all().c_str());
            std::fprintf(stderr, "    floor, two ms:  %s\n", twoStatements.all().c_str());
            std::fprintf(stderr, "    floor, window:  %s\n", windowed.all().c_str());
            std::fprintf(stderr, "    floor, kept:    %s\n", kept.all().c_str());
            std::fprintf(stderr, "    list ms:        %s\n", viaList.all().c_str());
            std::fprintf(stderr, "    whole ms:       %s\n", whole.all().c_str());
            state.counters[std::string(search.name) + " ratio"] = ratio;
            state.counters[std::string(search.name) + " first page ms"] = program.median();
            state.counters[std::string(search.name) + " floor ms"] = bare.median();
            state.counters[std::string(search.name) + " whole ms"] = whole.median();
        }
        std::fprintf(stderr, "load average: %s\n", load().constData());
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
