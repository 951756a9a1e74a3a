// SPDX-License-Identifier: AGPL-3.0-or-later
// The search index at library scale: 100,000 synthetic pages of about 20 KB of
// text drawn from a generated vocabulary with a Zipf-like word frequency.
//
// The database is built once per run, inside a temporary folder, by the
// indexing benchmark (batches of 500 pages, one transaction each); the query
// benchmarks then run on it. To compare a query with SQLite itself, keep the
// database and the same queries written out for the sqlite3 shell:
//   CORLITH_BENCH_DIR=/tmp/corlith-bench build/bench/bench_search_index
//   sqlite3 /tmp/corlith-bench/search.db < /tmp/corlith-bench/floor.sql
// With CORLITH_BENCH_REUSE set as well, a library kept there is queried again
// without being rebuilt.
// and the first 5,000 pages inserted by the shell into a fresh database (sum
// the "Run Time" lines):
//   sqlite3 /tmp/corlith-bench/floor.db < /tmp/corlith-bench/floor-index.sql
#include "searchindex/SearchIndexManager.h"
#include "searchindex/SearchQueryBuilder.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

using namespace Corlith;

namespace {

// CORLITH_BENCH_PAGES makes a smaller library for a quick look.
const int pageCount = qEnvironmentVariableIntValue("CORLITH_BENCH_PAGES") > 0
                          ? qEnvironmentVariableIntValue("CORLITH_BENCH_PAGES")
                          : 100'000;
constexpr int batchSize = 500;
constexpr int vocabularySize = 50'000;
constexpr int targetPageBytes = 20'000;
constexpr int domainCount = 200;
constexpr qint64 firstCapture = 1'600'000'000; // 2020-09-13
constexpr qint64 captureSpan = 5LL * 365 * 24 * 3600;

// Words made of syllables, so the stemmer sees word-like text; word i is the
// i-th most frequent.
QStringList makeVocabulary()
{
    static const char *syllables[] = {"ka", "lo", "mi", "ne", "tor", "va", "shi", "ru", "pel", "dan",
                                      "qui", "zo", "ber", "fa", "gli", "hon", "ix", "jum", "wes", "yar",
                                      "cro", "del", "em", "fin", "gor", "hal", "ist", "ker", "lun", "mor"};
    constexpr int n = sizeof(syllables) / sizeof(*syllables);
    QStringList words;
    words.reserve(vocabularySize);
    for (int i = 0; words.size() < vocabularySize; ++i) {
        QString word;
        int rest = i;
        const int length = 2 + i % 3;
        for (int s = 0; s < length; ++s) {
            word += QLatin1String(syllables[rest % n]);
            rest = rest / n + s * 7 + 1;
        }
        words.append(word);
    }
    words.removeDuplicates();
    return words;
}

class Corpus
{
public:
    Corpus() : words(makeVocabulary()), random(20261216)
    {
        // Zipf (s = 1) through a lookup table: a uniform draw picks a slot,
        // the slot holds the word whose cumulative share covers it.
        std::vector<double> cumulative(words.size());
        double sum = 0;
        for (int i = 0; i < words.size(); ++i)
            cumulative[i] = (sum += 1.0 / (i + 1));
        table.resize(1 << 20);
        int word = 0;
        for (size_t slot = 0; slot < table.size(); ++slot) {
            const double share = (slot + 0.5) / table.size() * sum;
            while (cumulative[word] < share)
                ++word;
            table[slot] = word;
        }
    }

    const QString &word() { return words[table[random() & (table.size() - 1)]]; }

    QString text(int bytes)
    {
        QString text;
        text.reserve(bytes + 32);
        while (text.size() < bytes) {
            text += word();
            text += QLatin1Char(' ');
        }
        return text;
    }

    IndexEntry entry(int i)
    {
        IndexEntry entry;
        entry.uuid = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        entry.title = text(40).trimmed();
        entry.domain = QStringLiteral("site%1.example").arg(i % domainCount);
        entry.capturedAt = QDateTime::fromSecsSinceEpoch(firstCapture + qint64(random() % captureSpan), Qt::UTC);
        entry.updatedAt = entry.capturedAt;
        entry.url = QStringLiteral("https://") + entry.domain + QStringLiteral("/page/%1").arg(i);
        entry.tags = {words[random() % 200], words[random() % 200]};
        entry.sizeBytes = qint64(10'000 + random() % 5'000'000);
        entry.isFavorite = random() % 10 == 0;
        entry.isRead = random() % 2 == 0;
        entry.formats = {{QStringLiteral("html"), true}, {QStringLiteral("pdf"), false}};
        return entry;
    }

    QStringList words;

private:
    std::mt19937_64 random;
    std::vector<int> table;
};

QString literal(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The first pages again as plain SQL for the sqlite3 shell: the same rows
// inserted into a fresh database of the same tables, one transaction a batch.
constexpr int floorIndexPages = 5'000;

QString literalInserts(const QList<std::pair<IndexEntry, SearchContent>> &batch)
{
    QString sql = QStringLiteral("BEGIN;\n");
    for (const auto &[entry, content] : batch) {
        sql += QStringLiteral("INSERT INTO search_index VALUES (%1, %2, %3, %4, %5, '[]', NULL);\n")
                   .arg(literal(entry.uuid), literal(entry.title), literal(content.bodyText), literal(entry.domain))
                   .arg(entry.capturedAt.toSecsSinceEpoch());
        sql += QStringLiteral("INSERT OR REPLACE INTO item_metadata (item_uuid, url, canonical_url, authors, captured_at, "
                              "updated_at, size_bytes, is_favorite, is_pinned, is_read, ocr_done, formats, domain, date) "
                              "VALUES (%1, %2, NULL, '[]', %3, %3, %4, 0, 0, 0, 0, '{}', %5, %3);\n")
                   .arg(literal(entry.uuid), literal(entry.url))
                   .arg(entry.capturedAt.toSecsSinceEpoch())
                   .arg(entry.sizeBytes)
                   .arg(literal(entry.domain));
    }
    return sql + QStringLiteral("COMMIT;\n");
}

struct Library {
    std::unique_ptr<QTemporaryDir> temporary;
    QString folder;
    SearchIndexManager index;
    QStringList words;
    bool reused = false;
    double indexSeconds = 0;
    qint64 textBytes = 0;
};

// Built on first use; destroyed at exit, which removes the temporary folder.
Library &library()
{
    static const std::unique_ptr<Library> shared = [] {
        auto library = std::make_unique<Library>();
        library->folder = qEnvironmentVariable("CORLITH_BENCH_DIR");
        if (library->folder.isEmpty()) {
            library->temporary = std::make_unique<QTemporaryDir>();
            library->folder = library->temporary->path();
        }
        QDir().mkpath(library->folder);
        const QString path = library->folder + QStringLiteral("/search.db");
        if (!library->temporary && qEnvironmentVariableIsSet("CORLITH_BENCH_REUSE") && QFile::exists(path)) {
            library->index.open(path);
            library->words = makeVocabulary();
            library->reused = true;
            return library;
        }
        QFile::remove(path);
        library->index.open(path);

        Corpus corpus;
        library->words = corpus.words;
        QFile floorIndex(library->folder + QStringLiteral("/floor-index.sql"));
        if (!library->temporary && floorIndex.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            SQLite::Database schema(path.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement tables(schema, "SELECT sql FROM sqlite_master WHERE name IN "
                                             "('search_index', 'item_metadata') ORDER BY name DESC");
            while (tables.executeStep())
                floorIndex.write(tables.getColumn(0).getString().append(";\n").c_str());
            floorIndex.write(".timer on\n");
        }
        QElapsedTimer timer;
        for (int first = 0; first < pageCount; first += batchSize) {
            QList<std::pair<IndexEntry, SearchContent>> batch;
            for (int i = first; i < first + batchSize; ++i) {
                SearchContent content{corpus.text(targetPageBytes), std::nullopt};
                library->textBytes += content.bodyText.size();
                batch.append({corpus.entry(i), std::move(content)});
            }
            if (floorIndex.isOpen() && first < floorIndexPages)
                floorIndex.write(literalInserts(batch).toUtf8());
            timer.start();
            library->index.inTransaction([&] {
                for (const auto &[entry, content] : std::as_const(batch))
                    library->index.index(entry, content);
            });
            library->indexSeconds += timer.nsecsElapsed() / 1e9;
        }
        return library;
    }();
    return *shared;
}

// The three queries, by the word ranks they use: a word found on a few
// hundred pages, prefixes of two words, and a word with four filters.
SearchQuery oneWordQuery(const QStringList &words)
{
    SearchQuery query;
    query.searchText = words[20'000];
    query.limit = 50;
    return query;
}

SearchQuery twoPrefixQuery(const QStringList &words)
{
    SearchQuery query;
    query.searchText = words[3'000].left(words[3'000].size() - 1) + QLatin1Char(' ')
                       + words[8'000].left(words[8'000].size() - 1);
    query.limit = 50;
    return query;
}

SearchQuery filteredQuery(const QStringList &words)
{
    SearchQuery query;
    query.searchText = words[5'000];
    query.domains = {QStringLiteral("site1.example"), QStringLiteral("site2.example"),
                     QStringLiteral("site3.example"), QStringLiteral("site4.example")};
    query.dateRange = DateRange{QDateTime::fromSecsSinceEpoch(firstCapture, Qt::UTC),
                                QDateTime::fromSecsSinceEpoch(firstCapture + captureSpan / 2, Qt::UTC)};
    query.sizeRange = SizeRange{50'000, std::nullopt};
    query.unreadOnly = true;
    query.limit = 50;
    return query;
}

// The statement with its parameters written in as SQL literals, for the shell.
QString literalSQL(const SearchQuery &query)
{
    const SearchQueryBuilder::Statement statement = SearchQueryBuilder::searchStatement(query);
    QString sql;
    int next = 0;
    for (QChar c : statement.sql) {
        if (c != QLatin1Char('?')) {
            sql += c;
            continue;
        }
        const QVariant value = statement.parameters.at(next++);
        if (value.typeId() == QMetaType::QString)
            sql += QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        else
            sql += QString::number(value.toDouble(), 'f', 3);
    }
    return sql + QLatin1Char(';');
}

void writeFloorScript(Library &library)
{
    if (library.temporary)
        return;
    QFile file(library.folder + QStringLiteral("/floor.sql"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QString script = QStringLiteral(".output /dev/null\n.timer on\n");
    for (const SearchQuery &query :
         {oneWordQuery(library.words), twoPrefixQuery(library.words), filteredQuery(library.words)}) {
        // Warm the page cache first, as the benchmark's own iterations do.
        script += literalSQL(query) + QLatin1Char('\n');
        for (int i = 0; i < 3; ++i)
            script += literalSQL(query) + QLatin1Char('\n');
    }
    file.write(script.toUtf8());
}

void BM_IndexPages(benchmark::State &state)
{
    if (library().reused) {
        state.SkipWithError("CORLITH_BENCH_REUSE: the library was not built in this run");
        return;
    }
    for (auto _ : state) {
        Library &built = library();
        state.SetIterationTime(built.indexSeconds);
        writeFloorScript(built);
    }
    Library &built = library();
    state.counters["pages"] = pageCount;
    state.counters["pages_per_s"] = pageCount / built.indexSeconds;
    state.counters["text_MB"] = built.textBytes / 1e6;
    state.counters["db_MB"] = QFileInfo(built.folder + QStringLiteral("/search.db")).size() / 1e6;
}
BENCHMARK(BM_IndexPages)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void runQuery(benchmark::State &state, SearchQuery (*make)(const QStringList &))
{
    Library &built = library();
    const SearchQuery query = make(built.words);
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<SearchResult> results = built.index.search(query);
        found = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["results"] = double(found);
    state.counters["matching"] = double(built.index.searchIDs(query.searchText).size());
    state.SetLabel(query.searchText.toStdString());
}

void BM_QueryOneWord(benchmark::State &state) { runQuery(state, oneWordQuery); }
void BM_QueryTwoWordPrefix(benchmark::State &state) { runQuery(state, twoPrefixQuery); }
void BM_QueryFiltered(benchmark::State &state) { runQuery(state, filteredQuery); }
BENCHMARK(BM_QueryOneWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryTwoWordPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryFiltered)->Unit(benchmark::kMillisecond);

// The first write after opening a library learns where every item's row is;
// later writes find them at once. Run last: it re-indexes one page.
void BM_FirstIndexAfterOpen(benchmark::State &state)
{
    Library &built = library();
    Corpus corpus;
    const IndexEntry entry = corpus.entry(0);
    const SearchContent content{corpus.text(targetPageBytes), std::nullopt};
    for (auto _ : state) {
        SearchIndexManager reopened;
        reopened.open(built.folder + QStringLiteral("/search.db"));
        reopened.index(entry, content);
    }
}
BENCHMARK(BM_FirstIndexAfterOpen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
