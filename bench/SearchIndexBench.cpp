// SPDX-License-Identifier: AGPL-3.0-or-later
// The search index at library scale: 100,000 synthetic pages of about 20 KB of
// text, each drawn from a generated vocabulary with a Zipf-like word
// frequency. Every tenth page is in Chinese or Japanese (in turn), written
// without spaces; the rest are in a word-like English.
//
// The database is built once per run, inside a temporary folder, by the
// indexing benchmark (batches of 500 pages, one transaction each); the query
// benchmarks then run on it. CORLITH_BENCH_DIR keeps the database in that
// folder; with CORLITH_BENCH_REUSE set as well, a library kept there is
// queried again without being rebuilt. CORLITH_BENCH_PAGES makes a smaller
// library for a quick look.
#include "searchindex/SearchIndexManager.h"
#include "searchindex/SearchQueryBuilder.h"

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

// Zipf (s = 1) through a lookup table: a uniform draw picks a slot, the slot
// holds the index whose cumulative share covers it.
std::vector<int> zipfTable(int count)
{
    std::vector<double> cumulative(count);
    double sum = 0;
    for (int i = 0; i < count; ++i)
        cumulative[i] = (sum += 1.0 / (i + 1));
    std::vector<int> table(1 << 20);
    int index = 0;
    for (size_t slot = 0; slot < table.size(); ++slot) {
        const double share = (slot + 0.5) / table.size() * sum;
        while (cumulative[index] < share)
            ++index;
        table[slot] = index;
    }
    return table;
}

QString character(char32_t ucs4)
{
    return QString::fromUcs4(&ucs4, 1);
}

// Han characters, the most frequent first: 3,500 of the unified block.
QString hanCharacter(int rank, int offset)
{
    return character(char32_t(0x4E00 + (rank * 5 + offset) % 0x5200));
}

// Chinese words of one to four characters, most of two, over Han characters
// of Zipf frequency.
QStringList makeChineseVocabulary()
{
    std::mt19937 random(86);
    const std::vector<int> characters = zipfTable(3'500);
    QStringList words;
    while (words.size() < 20'000) {
        const int roll = int(random() % 20);
        const int length = roll < 2 ? 1 : roll < 14 ? 2 : roll < 17 ? 3 : 4;
        QString word;
        for (int c = 0; c < length; ++c)
            word += hanCharacter(characters[random() & (characters.size() - 1)], 0);
        words.append(word);
    }
    words.removeDuplicates();
    return words;
}

// Japanese: words of two kanji, katakana loan words and the hiragana that
// binds them.
QStringList makeJapaneseVocabulary()
{
    std::mt19937 random(81);
    const std::vector<int> characters = zipfTable(2'500);
    static const char *particles[] = {"の", "は", "が", "を", "に", "で", "と", "も", "から", "まで", "です", "ます", "した", "ない"};
    QStringList words;
    while (words.size() < 20'000) {
        const int roll = int(random() % 10);
        QString word;
        if (roll < 6) {
            word = hanCharacter(characters[random() & (characters.size() - 1)], 1)
                   + hanCharacter(characters[random() & (characters.size() - 1)], 1);
        } else if (roll < 9) {
            const int length = 3 + int(random() % 3);
            for (int c = 0; c < length; ++c)
                word += character(char32_t(0x30A1 + random() % 0x56));
        } else {
            word = hanCharacter(characters[random() & (characters.size() - 1)], 1);
        }
        word += QString::fromUtf8(particles[random() % std::size(particles)]);
        words.append(word);
    }
    words.removeDuplicates();
    return words;
}

struct Vocabulary {
    explicit Vocabulary(QStringList list) : words(std::move(list)), table(zipfTable(int(words.size()))) {}
    QStringList words;
    std::vector<int> table;
};

enum class Language { english, chinese, japanese };

// CORLITH_BENCH_ENGLISH_ONLY writes every page in English, to compare the
// indexing of the same text with an earlier build.
const bool englishOnly = qEnvironmentVariableIsSet("CORLITH_BENCH_ENGLISH_ONLY");

Language languageOf(int page)
{
    if (englishOnly || page % 10 != 9)
        return Language::english;
    return page % 20 == 9 ? Language::chinese : Language::japanese;
}

class Corpus
{
public:
    Corpus()
        : english(makeVocabulary())
        , chinese(makeChineseVocabulary())
        , japanese(makeJapaneseVocabulary())
        , words(english.words)
        , random(20261216)
    {
    }

    const QString &word(const Vocabulary &vocabulary)
    {
        return vocabulary.words[vocabulary.table[random() & (vocabulary.table.size() - 1)]];
    }

    // About `bytes` of UTF-8: English words with spaces, or Chinese and
    // Japanese runs with a comma or full stop every few words.
    QString text(int bytes, Language language = Language::english)
    {
        QString text;
        text.reserve(bytes + 32);
        if (language == Language::english) {
            while (text.size() < bytes) {
                text += word(english);
                text += QLatin1Char(' ');
            }
            return text;
        }
        const Vocabulary &vocabulary = language == Language::chinese ? chinese : japanese;
        int written = 0;
        while (written < bytes) {
            const QString &next = word(vocabulary);
            text += next;
            written += int(next.size()) * 3;
            if (random() % 8 == 0) {
                text += random() % 3 == 0 ? QStringLiteral("。") : QStringLiteral("、");
                written += 3;
            }
        }
        return text;
    }

    IndexEntry entry(int i)
    {
        IndexEntry entry;
        entry.uuid = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        entry.title = text(40, languageOf(i)).trimmed();
        entry.domain = QStringLiteral("site%1.example").arg(i % domainCount);
        entry.capturedAt = QDateTime::fromSecsSinceEpoch(firstCapture + qint64(random() % captureSpan), Qt::UTC);
        entry.updatedAt = entry.capturedAt;
        entry.url = QStringLiteral("https://") + entry.domain + QStringLiteral("/page/%1").arg(i);
        entry.tags = {english.words[random() % 200], english.words[random() % 200]};
        entry.sizeBytes = qint64(10'000 + random() % 5'000'000);
        entry.isFavorite = random() % 10 == 0;
        entry.isRead = random() % 2 == 0;
        entry.formats = {{QStringLiteral("html"), true}, {QStringLiteral("pdf"), false}};
        return entry;
    }

    Vocabulary english;
    Vocabulary chinese;
    Vocabulary japanese;
    QStringList words;

private:
    std::mt19937_64 random;
};

struct Library {
    std::unique_ptr<QTemporaryDir> temporary;
    QString folder;
    SearchIndexManager index;
    QStringList words;
    QStringList chineseWords;
    QStringList japaneseWords;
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
            library->chineseWords = makeChineseVocabulary();
            library->japaneseWords = makeJapaneseVocabulary();
            library->reused = true;
            return library;
        }
        QFile::remove(path);
        library->index.open(path);

        Corpus corpus;
        library->words = corpus.words;
        library->chineseWords = corpus.chinese.words;
        library->japaneseWords = corpus.japanese.words;
        QElapsedTimer timer;
        for (int first = 0; first < pageCount; first += batchSize) {
            QList<std::pair<IndexEntry, SearchContent>> batch;
            for (int i = first; i < first + batchSize; ++i) {
                SearchContent content{corpus.text(targetPageBytes, languageOf(i)), std::nullopt};
                library->textBytes += content.bodyText.size();
                batch.append({corpus.entry(i), std::move(content)});
            }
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

void BM_IndexPages(benchmark::State &state)
{
    if (library().reused) {
        state.SkipWithError("CORLITH_BENCH_REUSE: the library was not built in this run");
        return;
    }
    for (auto _ : state) {
        Library &built = library();
        state.SetIterationTime(built.indexSeconds);
    }
    Library &built = library();
    state.counters["pages"] = pageCount;
    state.counters["pages_per_s"] = pageCount / built.indexSeconds;
    state.counters["text_MB"] = built.textBytes / 1e6;
    state.counters["db_MB"] = QFileInfo(built.folder + QStringLiteral("/search.db")).size() / 1e6;
}
BENCHMARK(BM_IndexPages)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A word of the given length, the `rank`-th most frequent of those.
QString wordOfLength(const QStringList &words, int length, int rank)
{
    for (const QString &word : words) {
        if (word.size() == length && rank-- == 0)
            return word;
    }
    return {};
}

// Two kanji, from a word found on some hundreds of the Japanese pages.
SearchQuery japaneseTwoCharacterQuery(const Library &library)
{
    const auto isKanji = [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; };
    QString word;
    for (qsizetype rank = 1'000; rank < library.japaneseWords.size() && word.isEmpty(); ++rank) {
        const QString &candidate = library.japaneseWords.at(rank);
        if (candidate.size() >= 3 && isKanji(candidate.at(0)) && isKanji(candidate.at(1)) && !isKanji(candidate.at(2)))
            word = candidate.left(2);
    }
    SearchQuery query;
    query.searchText = word;
    query.limit = 50;
    return query;
}

// One kanji: found on nearly every Japanese page.
SearchQuery japaneseOneCharacterQuery(const Library &library)
{
    SearchQuery query;
    query.searchText = japaneseTwoCharacterQuery(library).searchText.left(1);
    query.limit = 50;
    return query;
}

// A Chinese word of four characters.
SearchQuery chineseFourCharacterQuery(const Library &library)
{
    SearchQuery query;
    query.searchText = wordOfLength(library.chineseWords, 4, 300);
    query.limit = 50;
    return query;
}

void runQuery(benchmark::State &state, SearchQuery (*make)(const Library &))
{
    Library &built = library();
    const SearchQuery query = make(built);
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

void BM_QueryOneWord(benchmark::State &state) { runQuery(state, [](const Library &l) { return oneWordQuery(l.words); }); }
void BM_QueryTwoWordPrefix(benchmark::State &state)
{
    runQuery(state, [](const Library &l) { return twoPrefixQuery(l.words); });
}
void BM_QueryFiltered(benchmark::State &state) { runQuery(state, [](const Library &l) { return filteredQuery(l.words); }); }
void BM_QueryJapaneseTwoCharacters(benchmark::State &state) { runQuery(state, japaneseTwoCharacterQuery); }
void BM_QueryJapaneseOneCharacter(benchmark::State &state) { runQuery(state, japaneseOneCharacterQuery); }
void BM_QueryChineseFourCharacters(benchmark::State &state) { runQuery(state, chineseFourCharacterQuery); }
BENCHMARK(BM_QueryOneWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryTwoWordPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryFiltered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryJapaneseTwoCharacters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryJapaneseOneCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryChineseFourCharacters)->Unit(benchmark::kMillisecond);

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
