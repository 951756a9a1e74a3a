// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchIndexTestSupport.h"

#include "searchindex/SearchQueryBuilder.h"

using namespace Corlith;

namespace {

const QString head = QStringLiteral(
    "SELECT s.item_uuid, s.title, s.domain, s.date, m.url, m.canonical_url, m.authors, "
    "m.size_bytes, m.is_favorite, m.is_pinned, m.is_read, m.formats, "
    "snippet(search_index, 1, '<mark>', '</mark>', '...', 32) AS title_snippet, "
    "snippet(search_index, 2, '<mark>', '</mark>', '...', 64) AS body_snippet "
    "FROM search_index s JOIN item_metadata m ON s.item_uuid = m.item_uuid");

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QStringList uuidsOf(const QList<SearchResult> &results)
{
    QStringList uuids;
    for (const SearchResult &result : results)
        uuids.append(result.itemUuid);
    return uuids;
}

} // namespace

TEST(SearchQueryBuilder, MatchExpression)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("web archive"), QStringLiteral("\"web\"* AND \"archive\"*")},
        {QStringLiteral("   web  "), QStringLiteral("\"web\"*")},
        {QStringLiteral("    "), QString()},
        {QStringLiteral("\"\" \""), QString()},
        {QString(), QString()},
        {QStringLiteral("wo\"rd"), QStringLiteral("\"word\"*")},
        {QStringLiteral("cats OR dogs NOT"), QStringLiteral("\"cats\"* AND \"OR\"* AND \"dogs\"* AND \"NOT\"*")},
        {QStringLiteral("title:x (y) ^z NEAR"), QStringLiteral("\"title:x\"* AND \"(y)\"* AND \"^z\"* AND \"NEAR\"*")},
        // Only U+0020 separates: tabs and line breaks stay inside the piece.
        {QStringLiteral("a\tb\nc"), QStringLiteral("\"a\tb\nc\"*")},
        // Punctuation alone holds no word for the tokenizer.
        {QStringLiteral("rock & roll -- !?"), QStringLiteral("\"rock\"* AND \"roll\"*")},
        {QStringLiteral("C++ été"), QStringLiteral("\"C++\"* AND \"été\"*")},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SearchQueryBuilder::matchExpression(text), expected) << text.toStdString();
}

TEST(SearchQueryBuilder, ConditionsParametersOrderAndLimit)
{
    struct Case {
        const char *name;
        SearchQuery query;
        QString tail;
        QVariantList parameters;
    };
    SearchQuery everything;
    everything.searchText = QStringLiteral("web");
    everything.domains = {QStringLiteral("a.org"), QStringLiteral("b.org"), QStringLiteral("c.org")};
    everything.dateRange = DateRange{at(100), QDateTime::fromMSecsSinceEpoch(200500, Qt::UTC)};
    everything.sizeRange = SizeRange{10, 20};
    everything.favoritesOnly = true;
    everything.unreadOnly = true;
    everything.sortBy = SortOption::date;
    everything.limit = 50;

    SearchQuery endOnly;
    endOnly.dateRange = DateRange{std::nullopt, at(300)};
    endOnly.sizeRange = SizeRange{};
    endOnly.sortBy = SortOption::title;
    endOnly.limit = -3;

    SearchQuery spaces;
    spaces.searchText = QStringLiteral("   ");
    spaces.sortBy = SortOption::size;

    SearchQuery minSize;
    minSize.sizeRange = SizeRange{4096, std::nullopt};
    minSize.sortBy = SortOption::domain;
    minSize.limit = 1;

    const QList<Case> cases = {
        {"no filter", SearchQuery{}, QStringLiteral(" ORDER BY rank"), {}},
        {"every filter", everything,
         QStringLiteral(" WHERE search_index MATCH ? AND s.domain IN (?,?,?) AND s.date >= ? AND s.date <= ? "
                        "AND m.is_favorite = 1 AND m.is_read = 0 AND m.size_bytes >= ? AND m.size_bytes <= ? "
                        "ORDER BY s.date DESC LIMIT 50"),
         {QStringLiteral("\"web\"*"), QStringLiteral("a.org"), QStringLiteral("b.org"), QStringLiteral("c.org"),
          100.0, 200.5, qint64(10), qint64(20)}},
        {"end only, empty size range, no limit", endOnly,
         QStringLiteral(" WHERE s.date <= ? ORDER BY s.title ASC"), {300.0}},
        {"spaces only", spaces, QStringLiteral(" ORDER BY m.size_bytes DESC"), {}},
        {"minimum size", minSize, QStringLiteral(" WHERE m.size_bytes >= ? ORDER BY s.domain ASC LIMIT 1"),
         {qint64(4096)}},
    };
    for (const Case &c : cases) {
        const SearchQueryBuilder::Statement statement = SearchQueryBuilder::searchStatement(c.query);
        EXPECT_EQ(statement.sql, head + c.tail) << c.name;
        EXPECT_EQ(statement.parameters, c.parameters) << c.name;
    }
}

// A small library: four items with different domains, dates, sizes and flags.
class SearchFixture : public SearchIndexFixture
{
protected:
    void SetUp() override
    {
        SearchIndexFixture::SetUp();
        add(QStringLiteral("a"), QStringLiteral("Rust web frameworks"), QStringLiteral("blog.example"), 1000, 500,
            false, false, QStringLiteral("Comparing web servers written in Rust for speed and safety."));
        add(QStringLiteral("b"), QStringLiteral("Baking sourdough bread"), QStringLiteral("food.example"), 2000, 9000,
            true, false, QStringLiteral("A starter, flour, water and patience make the bread."));
        add(QStringLiteral("c"), QStringLiteral("Web archive formats"), QStringLiteral("Blog.example"), 3000, 2000,
            true, true, QStringLiteral("WARC and MHTML keep a web page whole; archiving web pages matters."));
        add(QStringLiteral("d"), QStringLiteral("Zebra facts"), QStringLiteral("zoo.example"), 4000, 100, false, true,
            QStringLiteral("Stripes."));
    }

    void add(const QString &uuid, const QString &title, const QString &domain, qint64 captured, qint64 size,
             bool favorite, bool read, const QString &text)
    {
        IndexEntry entry = makeEntry(uuid, title, domain);
        entry.capturedAt = at(captured);
        entry.sizeBytes = size;
        entry.isFavorite = favorite;
        entry.isRead = read;
        index.index(entry, body(text));
    }

    QStringList find(SearchQuery query) { return uuidsOf(index.search(query)); }
};

TEST_F(SearchFixture, FiltersAndSortOrders)
{
    // Relevance without words: every item with both rows, snippets of the plain text.
    const QList<SearchResult> unranked = index.search(SearchQuery{});
    EXPECT_EQ(unranked.size(), 4);
    EXPECT_EQ(unranked.value(0).bodySnippet.has_value(), true);

    SearchQuery all;
    all.sortBy = SortOption::date;
    EXPECT_EQ(find(all), QStringList({"d", "c", "b", "a"}));
    all.sortBy = SortOption::title;
    EXPECT_EQ(find(all), QStringList({"b", "a", "c", "d"}));
    all.sortBy = SortOption::domain; // byte order: upper case first
    EXPECT_EQ(find(all), QStringList({"c", "a", "b", "d"}));
    all.sortBy = SortOption::size;
    EXPECT_EQ(find(all), QStringList({"b", "c", "a", "d"}));
    all.limit = 2;
    EXPECT_EQ(find(all), QStringList({"b", "c"}));
    all.limit = 0;
    EXPECT_EQ(find(all).size(), 4);

    struct Case {
        const char *name;
        std::function<void(SearchQuery &)> set;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"domain is exact", [](SearchQuery &q) { q.domains = {QStringLiteral("blog.example")}; }, {"a"}},
        {"several domains", [](SearchQuery &q) { q.domains = {QStringLiteral("zoo.example"), QStringLiteral("Blog.example")}; }, {"c", "d"}},
        {"date bounds inclusive", [](SearchQuery &q) { q.dateRange = DateRange{at(2000), at(3000)}; }, {"b", "c"}},
        {"date start only", [](SearchQuery &q) { q.dateRange = DateRange{at(3500), std::nullopt}; }, {"d"}},
        {"size bounds inclusive", [](SearchQuery &q) { q.sizeRange = SizeRange{500, 2000}; }, {"a", "c"}},
        {"favorites", [](SearchQuery &q) { q.favoritesOnly = true; }, {"b", "c"}},
        {"unread", [](SearchQuery &q) { q.unreadOnly = true; }, {"a", "b"}},
        {"words and filter", [](SearchQuery &q) { q.searchText = QStringLiteral("web"); q.favoritesOnly = true; }, {"c"}},
        {"prefix of each word", [](SearchQuery &q) { q.searchText = QStringLiteral("bak bre"); }, {"b"}},
        {"stemmed", [](SearchQuery &q) { q.searchText = QStringLiteral("archived"); }, {"c"}},
        {"no match", [](SearchQuery &q) { q.searchText = QStringLiteral("quantum"); }, {}},
        {"spaces only: no full-text condition", [](SearchQuery &q) { q.searchText = QStringLiteral("   "); }, {"a", "b", "c", "d"}},
        {"quotes only: no full-text condition", [](SearchQuery &q) { q.searchText = QStringLiteral("\" \"\""); }, {"a", "b", "c", "d"}},
    };
    for (const Case &c : cases) {
        SearchQuery query;
        query.sortBy = SortOption::date;
        c.set(query);
        QStringList found = find(query);
        found.sort();
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

TEST_F(SearchFixture, RelevanceRanksTheBetterMatchFirst)
{
    SearchQuery query;
    query.searchText = QStringLiteral("web");
    // "c" has the word in its title and three times in its body.
    EXPECT_EQ(find(query), QStringList({"c", "a"}));
}

TEST_F(SearchFixture, ResultsCarrySnippetsAndFields)
{
    SearchQuery query;
    query.searchText = QStringLiteral("sourdough");
    const QList<SearchResult> results = index.search(query);
    ASSERT_EQ(results.size(), 1);
    const SearchResult &result = results.first();
    EXPECT_EQ(result.itemUuid, QStringLiteral("b"));
    EXPECT_EQ(result.title, QStringLiteral("Baking sourdough bread"));
    EXPECT_EQ(result.domain, QStringLiteral("food.example"));
    EXPECT_EQ(result.date, at(2000));
    EXPECT_EQ(result.url, QStringLiteral("https://food.example/b"));
    EXPECT_EQ(result.canonicalUrl, std::nullopt);
    EXPECT_EQ(result.titleSnippet, QStringLiteral("Baking <mark>sourdough</mark> bread"));
    EXPECT_EQ(result.bodySnippet, QStringLiteral("A starter, flour, water and patience make the bread."));

    query.searchText = QStringLiteral("bread");
    const SearchResult both = index.search(query).value(0);
    EXPECT_EQ(both.titleSnippet, QStringLiteral("Baking sourdough <mark>bread</mark>"));
    EXPECT_EQ(both.bodySnippet, QStringLiteral("A starter, flour, water and patience make the <mark>bread</mark>."));
}

TEST_F(SearchFixture, LongBodySnippetIsCutWithEllipsis)
{
    QStringList words;
    for (int i = 0; i < 300; ++i)
        words.append(QStringLiteral("filler%1").arg(i));
    words.insert(150, QStringLiteral("needle"));
    add(QStringLiteral("long"), QStringLiteral("Long page"), QStringLiteral("x.example"), 10, 1, false, false,
        words.join(QLatin1Char(' ')));
    SearchQuery query;
    query.searchText = QStringLiteral("needle");
    const std::optional<QString> snippet = index.search(query).value(0).bodySnippet;
    ASSERT_TRUE(snippet);
    EXPECT_TRUE(snippet->startsWith(QStringLiteral("..."))) << snippet->toStdString();
    EXPECT_TRUE(snippet->endsWith(QStringLiteral("..."))) << snippet->toStdString();
    EXPECT_TRUE(snippet->contains(QStringLiteral("<mark>needle</mark>")));
    EXPECT_EQ(snippet->count(QLatin1Char(' ')), 63); // 64 tokens
}

TEST_F(SearchFixture, SearchIDsMatchesWordsOnly)
{
    raw->exec("INSERT INTO search_index (item_uuid, title) VALUES ('orphan', 'Orphaned zebra')");
    EXPECT_EQ(index.searchIDs(QStringLiteral("zebra")), QSet<QString>({"d", "orphan"}));
    // search() needs both rows.
    SearchQuery query;
    query.searchText = QStringLiteral("zebra");
    EXPECT_EQ(find(query), QStringList({"d"}));

    EXPECT_EQ(index.searchIDs(QStringLiteral("   ")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("\"\"")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("sour\"dough")), QSet<QString>({"b"}));
    EXPECT_EQ(index.searchIDs(QStringLiteral("WEB Rust")), QSet<QString>({"a"}));
    // Operators typed by the user are words, never FTS5 syntax.
    EXPECT_EQ(index.searchIDs(QStringLiteral("bread OR zebra")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("NOT")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("title:zebra")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("(bread")), QSet<QString>({"b"}));
    EXPECT_EQ(index.searchIDs(QStringLiteral("flour & water -")), QSet<QString>({"b"}));
    EXPECT_EQ(index.searchIDs(QStringLiteral("& -")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("a'); DROP TABLE item_metadata; --")), QSet<QString>());
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(4)));
}

TEST_F(SearchFixture, TagsAndDomainWordsAreSearchable)
{
    IndexEntry entry = makeEntry(QStringLiteral("t"), QStringLiteral("Tagged"), QStringLiteral("news.paper.example"));
    entry.tags = {QStringLiteral("machine-learning"), QStringLiteral("reading")};
    index.index(entry, body(QString()));
    EXPECT_EQ(index.searchIDs(QStringLiteral("machine-learn")), QSet<QString>({"t"}));
    EXPECT_EQ(index.searchIDs(QStringLiteral("paper")), QSet<QString>({"t"}));
}

TEST_F(SearchFixture, OddStoredValuesGiveDefaults)
{
    raw->exec("INSERT INTO search_index (item_uuid, title, date) VALUES ('odd', NULL, NULL)");
    raw->exec("INSERT INTO item_metadata (item_uuid, url, captured_at, updated_at, size_bytes, formats) "
              "VALUES ('odd', 'https://odd.example/', 0, 0, 0, '{}')");
    SearchQuery query;
    query.domains = {};
    query.sortBy = SortOption::title;
    const QList<SearchResult> results = index.search(query);
    ASSERT_FALSE(results.isEmpty());
    const SearchResult &odd = results.first(); // NULL sorts first
    EXPECT_EQ(odd.itemUuid, QStringLiteral("odd"));
    EXPECT_EQ(odd.title, QString());
    EXPECT_EQ(odd.date, at(0));
    EXPECT_EQ(odd.canonicalUrl, std::nullopt);
}
