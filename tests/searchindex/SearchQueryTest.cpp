// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchIndexTestSupport.h"

#include "searchindex/SearchQueryBuilder.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Corlith;

namespace {

// Checks what the index finds, in which order, and what each result carries. Most tests write
// items through the index manager, then query it for full results, identifiers, a JSON array of
// identifiers or page snippets, and often compare one form with another. The shared fixture also
// keeps a second connection to the same file, with the word tokenizer registered on it, which lets
// tests plant or delete rows that the manager itself would not write that way. Times are given in
// seconds or milliseconds since the epoch in UTC, so that the bounds of a date filter are exact.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// Used where a fraction of a second decides, for example 200'500 against 200'501, which a helper
// in whole seconds could not express.
QDateTime atMs(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

// Keeps the order of the results, so comparing with a list checks the sorting as well as the
// selection.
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
    // The text is split at spaces, double quotes are removed, and pieces without a word character
    // are dropped. Each remaining piece is quoted, so that FTS5 reads OR, NOT or "title:" as text
    // and not as syntax, then marked with "*" for prefix search and joined with AND. For example,
    // "wo\"rd" loses its quote and becomes the single piece "word". If no piece is left, the
    // expression is empty.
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
        // Unicode punctuation alone is no word either; a word ending in Han or
        // kana is searched whole.
        {QStringLiteral("« » 。 Привет"), QStringLiteral("\"Привет\"*")},
        {QStringLiteral("肉 AlphaGo打 打AlphaGo 𠀋"),
         QStringLiteral("\"肉\" AND \"AlphaGo打\" AND \"打AlphaGo\"* AND \"𠀋\"")},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SearchQueryBuilder::matchExpression(text), expected) << text.toStdString();
}

// A small library: four items with different domains, dates, sizes and flags.
class SearchFixture : public SearchIndexFixture
{
protected:
    // The base set-up must run first, because it opens the index that add() writes to.
    void SetUp() override
    {
        SearchIndexFixture::SetUp();
        // The values are picked so that each sort order and filter gives a different answer. "a"
        // and "c" have domains that differ only in the case of one letter, and both contain "web".
        // "b" and "c" are favorites, "c" and "d" are read.
        add(QStringLiteral("a"), QStringLiteral("Rust web frameworks"), QStringLiteral("blog.example"), 1000, 500,
            false, false, QStringLiteral("Comparing web servers written in Rust for speed and safety."));
        add(QStringLiteral("b"), QStringLiteral("Baking sourdough bread"), QStringLiteral("food.example"), 2000, 9000,
            true, false, QStringLiteral("A starter, flour, water and patience make the bread."));
        add(QStringLiteral("c"), QStringLiteral("Web archive formats"), QStringLiteral("Blog.example"), 3000, 2000,
            true, true, QStringLiteral("WARC and MHTML keep a web page whole; archiving web pages matters."));
        add(QStringLiteral("d"), QStringLiteral("Zebra facts"), QStringLiteral("zoo.example"), 4000, 100, false, true,
            QStringLiteral("Stripes."));
    }

    // Starts from makeEntry's filled entry and overrides what the filters and sort orders look at.
    // The capture time is in whole seconds.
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

    // Takes the query by value, so a test can go on changing its own copy between calls.
    QStringList find(SearchQuery query) { return uuidsOf(index.search(query)); }
};

TEST_F(SearchFixture, FiltersAndSortOrders)
{
    // Relevance without words: every item with both rows, snippets of the plain text.
    const QList<SearchResult> unranked = index.search(SearchQuery{});
    EXPECT_EQ(unranked.size(), 4);
    // value(0) returns a default result when the list is empty, so a search that finds nothing
    // fails this check instead of reading past the end.
    EXPECT_EQ(unranked.value(0).bodySnippet.has_value(), true);

    SearchQuery all;
    // Newest capture first: 4000, 3000, 2000, 1000.
    all.sortBy = SortOption::date;
    EXPECT_EQ(find(all), QStringList({"d", "c", "b", "a"}));
    all.sortBy = SortOption::title;
    EXPECT_EQ(find(all), QStringList({"b", "a", "c", "d"}));
    all.sortBy = SortOption::domain; // byte order: upper case first
    EXPECT_EQ(find(all), QStringList({"c", "a", "b", "d"}));
    // Largest first: 9000, 2000, 500, 100.
    all.sortBy = SortOption::size;
    EXPECT_EQ(find(all), QStringList({"b", "c", "a", "d"}));
    // The limit applies after sorting, so these are the two largest items and not two arbitrary
    // ones put in order.
    all.limit = 2;
    EXPECT_EQ(find(all), QStringList({"b", "c"}));
    // Zero means no limit, not an empty result.
    all.limit = 0;
    EXPECT_EQ(find(all).size(), 4);

    struct Case {
        const char *name;
        std::function<void(SearchQuery &)> set;
        QStringList expected;
    };
    // The expected identifiers follow from the four items. "blog.example" finds "a" but not "c",
    // whose domain starts with a capital. The size range 500 to 2000 has "a" on its lower bound
    // and "c" on its upper one. "archived" finds "c" because it shares a stem with "archive" and
    // "archiving". Text made of spaces or quotes alone leaves no words, so it puts no condition on
    // the search and all four items come back.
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
    // Each case starts from a new query, so no filter carries over from the one before.
    for (const Case &c : cases) {
        SearchQuery query;
        query.sortBy = SortOption::date;
        c.set(query);
        QStringList found = find(query);
        // Sorted by identifier, because this table is about which items pass; the sort orders are
        // checked above.
        found.sort();
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

TEST_F(SearchFixture, RelevanceRanksTheBetterMatchFirst)
{
    // The sort order is left at its default, which ranks by relevance. Both matching items have
    // the word in title and body, so the order depends on the ranking and not on which columns
    // match.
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
    // makeEntry sets no canonical address, and the result reports that as no value instead of an
    // empty string.
    EXPECT_EQ(result.canonicalUrl, std::nullopt);
    EXPECT_EQ(result.titleSnippet, QStringLiteral("Baking <mark>sourdough</mark> bread"));
    // The word stands only in the title. The body snippet is still filled, but with plain text and
    // no marks.
    EXPECT_EQ(result.bodySnippet, QStringLiteral("A starter, flour, water and patience make the bread."));

    // This word is in the title and in the body, so both snippets carry a mark.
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
    // With the word at position 150 of 301, there is more text on either side than a snippet
    // holds, so it has to be cut at both ends.
    words.insert(150, QStringLiteral("needle"));
    add(QStringLiteral("long"), QStringLiteral("Long page"), QStringLiteral("x.example"), 10, 1, false, false,
        words.join(QLatin1Char(' ')));
    SearchQuery query;
    query.searchText = QStringLiteral("needle");
    const std::optional<QString> snippet = index.search(query).value(0).bodySnippet;
    // Stops the test before the dereferences below if no result or no snippet came back.
    ASSERT_TRUE(snippet);
    EXPECT_TRUE(snippet->startsWith(QStringLiteral("..."))) << snippet->toStdString();
    EXPECT_TRUE(snippet->endsWith(QStringLiteral("..."))) << snippet->toStdString();
    EXPECT_TRUE(snippet->contains(QStringLiteral("<mark>needle</mark>")));
    // The ellipses and the mark tags add no spaces of their own, so 64 words give 63 spaces.
    EXPECT_EQ(snippet->count(QLatin1Char(' ')), 63); // 64 tokens
}

TEST_F(SearchFixture, PageSnippetsMarkTheWordsFoundInThePageText)
{
    const QStringList everyItem{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    // Found in the page text: marked there. Found in the title alone: no page text to show.
    const QHash<QString, QString> bread = index.searchPageSnippets(QStringLiteral("bread"), everyItem);
    EXPECT_EQ(bread.value(QStringLiteral("b")),
              QStringLiteral("A starter, flour, water and patience make the <mark>bread</mark>."));
    const QHash<QString, QString> sourdough = index.searchPageSnippets(QStringLiteral("sourdough"), everyItem);
    // An item found outside its page text is present with an empty snippet, while an item not
    // found is absent. value() gives an empty string for both, so the key has to be checked before
    // the value.
    ASSERT_TRUE(sourdough.contains(QStringLiteral("b")));
    EXPECT_EQ(sourdough.value(QStringLiteral("b")), QString());
    // The same items as the identifier search, whatever was typed.
    for (const QString &typed : {QStringLiteral("zebra"), QStringLiteral("sour\"dough"), QStringLiteral("WEB Rust"),
                                 QStringLiteral("   "), QStringLiteral("a'); DROP TABLE item_metadata; --")}) {
        // Only the keys are compared: for any typed text, the snippets must cover exactly the
        // items that the identifier search names. For spaces alone both are empty.
        const QList<QString> keys = index.searchPageSnippets(typed, everyItem).keys();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), index.searchIDs(typed)) << typed.toStdString();
    }
    // Only the items asked for: the others found, unknown ones and repeats cost nothing.
    const QHash<QString, QString> asked = index.searchPageSnippets(
        QStringLiteral("bread"), {QStringLiteral("c"), QStringLiteral("nowhere"), QStringLiteral("c")});
    // "c" exists but does not contain "bread", and "nowhere" does not exist. "b" matches but was
    // not asked for, so the result stays empty.
    EXPECT_TRUE(asked.isEmpty()) << asked.size();
    EXPECT_EQ(index.searchPageSnippets(QStringLiteral("bread"), {QStringLiteral("b")}).keys(),
              QList<QString>{QStringLiteral("b")});
}

// Many items asked at once, across the groups the snippets are read in, with
// a prefix that stands for several words: each item gets the snippet its own
// search row shows, an item found outside its page text an empty one.
TEST_F(SearchFixture, PageSnippetsOfManyItemsAreEachItemsOwn)
{
    const QStringList words{QStringLiteral("river"), QStringLiteral("rivet"), QStringLiteral("rivulet")};
    QStringList asked;
    for (int i = 0; i < 60; ++i) {
        const QString uuid = QStringLiteral("p%1").arg(i);
        // True for 0, 7, 14 and so on up to 56, nine items in all. They match the prefix only
        // through "Riverbank" in the title; the other items have one of the three words in their
        // text.
        const bool inTitleOnly = i % 7 == 0;
        add(uuid, inTitleOnly ? QStringLiteral("Riverbank %1").arg(i) : QStringLiteral("Page %1").arg(i),
            QStringLiteral("p.example"), 5000 + i, 10, false, false,
            inTitleOnly ? QStringLiteral("Nothing to see.")
                        : QStringLiteral("Item %1 walks by the %2 and the mill.").arg(i).arg(words[i % 3]));
        // Prepending asks for the items in the reverse of the order in which they were stored, so
        // the answer cannot depend on the two orders being the same.
        asked.prepend(uuid);
    }
    // A repeated identifier and an unknown one are mixed into the list. Neither may shift a
    // snippet to another item or add an entry.
    asked.insert(10, QStringLiteral("p3"));
    asked.insert(40, QStringLiteral("nowhere"));
    SearchQuery query;
    query.searchText = QStringLiteral("riv");
    QHash<QString, QString> expected;
    for (const SearchResult &result : index.search(query)) {
        if (!result.itemUuid.startsWith(QLatin1Char('p')))
            continue;
        // search() also returns a body snippet when only the title matched, but without marks. The
        // missing mark is what tells such an item apart, and it becomes the empty string that
        // searchPageSnippets gives.
        const QString body = result.bodySnippet.value_or(QString());
        expected.insert(result.itemUuid, body.contains(QStringLiteral("<mark>")) ? body : QString());
    }
    // Guards the reference itself: if search() returned fewer than the 60 items, for instance
    // because of a limit, the comparison below would say little.
    ASSERT_EQ(expected.size(), 60);
    EXPECT_EQ(expected.value(QStringLiteral("p0")), QString());
    // Item 2 uses the third word, since 2 % 3 is 2, so the prefix "riv" has to mark the whole of
    // "rivulet".
    EXPECT_EQ(expected.value(QStringLiteral("p2")), QStringLiteral("Item 2 walks by the <mark>rivulet</mark> and the mill."));
    EXPECT_EQ(index.searchPageSnippets(query.searchText, asked), expected);
}

// The identifiers as a JSON array name the same items as the set, whatever
// the identifiers hold: a JSON parser reads back exactly the stored texts.
TEST_F(SearchFixture, SearchIDsArrayNamesTheSameItems)
{
    // Written through the second connection, straight into the full-text table, to plant
    // identifiers that JSON must escape: here a double quote and a backslash. The next row uses
    // SQL's char() for a tab, a line feed, the control character 1 and "é".
    raw->exec("INSERT INTO search_index (item_uuid, title) VALUES ('quote\"back\\slash', 'Odd zebra')");
    raw->exec("INSERT INTO search_index (item_uuid, title) VALUES (char(116, 9, 97, 98, 10, 1, 233), 'Tabbed zebra')");
    raw->exec("INSERT INTO search_index (item_uuid, title) VALUES ('d', 'Second row of d, zebra')");
    for (const QString &typed : {QStringLiteral("zebra"), QStringLiteral("bread"), QStringLiteral("web"),
                                 QStringLiteral("nothing-like-this"), QStringLiteral("   "),
                                 QStringLiteral("a'); DROP TABLE item_metadata; --")}) {
        const QByteArray array = index.searchIDsArray(typed);
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(array, &error);
        // The array must be valid JSON for every text typed, including one that finds nothing or
        // has no words at all.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << typed.toStdString() << ": " << array.toStdString();
        ASSERT_TRUE(parsed.isArray());
        // Collected into a set, because the order of the array is not part of what is checked.
        QSet<QString> named;
        for (const QJsonValue &value : parsed.array())
            named.insert(value.toString());
        EXPECT_EQ(named, index.searchIDs(typed)) << typed.toStdString();
    }
    // The odd identifiers are among them (and d, with two rows, once).
    EXPECT_EQ(index.searchIDs(QStringLiteral("zebra")),
              QSet<QString>({QStringLiteral("d"), QStringLiteral("quote\"back\\slash"),
                             QStringLiteral("t\tab\n\u0001\u00e9")}));
    // No match gives an empty JSON array and not an empty byte array, which a JSON parser would
    // reject.
    EXPECT_EQ(index.searchIDsArray(QStringLiteral("nothing-like-this")), QByteArray("[]"));
}

TEST_F(SearchFixture, SearchIDsMatchesWordsOnly)
{
    raw->exec("INSERT INTO search_index (item_uuid, title) VALUES ('orphan', 'Orphaned zebra')");
    // The planted row has no metadata row. searchIDs still names it, since it needs only the
    // full-text row.
    EXPECT_EQ(index.searchIDs(QStringLiteral("zebra")), QSet<QString>({"d", "orphan"}));
    // search() needs both rows.
    SearchQuery query;
    query.searchText = QStringLiteral("zebra");
    EXPECT_EQ(find(query), QStringList({"d"}));

    // Text without any word finds nothing here, whereas search() treats the same text as no
    // condition and returns every item.
    EXPECT_EQ(index.searchIDs(QStringLiteral("   ")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("\"\"")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("sour\"dough")), QSet<QString>({"b"}));
    // Letter case does not matter and both words are required: "c" contains "web" but not "Rust",
    // so only "a" is left.
    EXPECT_EQ(index.searchIDs(QStringLiteral("WEB Rust")), QSet<QString>({"a"}));
    // Operators typed by the user are words, never FTS5 syntax.
    EXPECT_EQ(index.searchIDs(QStringLiteral("bread OR zebra")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("NOT")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("title:zebra")), QSet<QString>());
    // The parenthesis reaches the index inside a quoted piece, where the tokenizer ignores it, so
    // it causes no syntax error and the word still matches.
    EXPECT_EQ(index.searchIDs(QStringLiteral("(bread")), QSet<QString>({"b"}));
    EXPECT_EQ(index.searchIDs(QStringLiteral("flour & water -")), QSet<QString>({"b"}));
    EXPECT_EQ(index.searchIDs(QStringLiteral("& -")), QSet<QString>());
    EXPECT_EQ(index.searchIDs(QStringLiteral("a'); DROP TABLE item_metadata; --")), QSet<QString>());
    // Still the four items of the fixture: the planted row added no metadata, and the SQL typed
    // above was handled as search text.
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(4)));
}

TEST_F(SearchFixture, TagsAndDomainWordsAreSearchable)
{
    IndexEntry entry = makeEntry(QStringLiteral("t"), QStringLiteral("Tagged"), QStringLiteral("news.paper.example"));
    entry.tags = {QStringLiteral("machine-learning"), QStringLiteral("reading")};
    // The body is empty and the title shares no word with the searches below, so the matches can
    // come only from the tags and the domain.
    index.index(entry, body(QString()));
    EXPECT_EQ(index.searchIDs(QStringLiteral("machine-learn")), QSet<QString>({"t"}));
    // A middle part of the domain is a word of its own, so "paper" finds "news.paper.example".
    EXPECT_EQ(index.searchIDs(QStringLiteral("paper")), QSet<QString>({"t"}));
}

TEST_F(SearchFixture, OddStoredValuesGiveDefaults)
{
    // The column list leaves out the body and the domain as well, so several full-text columns of
    // this row are NULL when the result is read.
    raw->exec("INSERT INTO search_index (item_uuid, title, date) VALUES ('odd', NULL, NULL)");
    raw->exec("INSERT INTO item_metadata (item_uuid, url, captured_at, updated_at, size_bytes, formats) "
              "VALUES ('odd', 'https://odd.example/', 0, 0, 0, '{}')");
    SearchQuery query;
    // An empty list of domains means no domain filter, so this row without a domain is not
    // excluded.
    query.domains = {};
    query.sortBy = SortOption::title;
    const QList<SearchResult> results = index.search(query);
    ASSERT_FALSE(results.isEmpty());
    const SearchResult &odd = results.first(); // NULL sorts first
    EXPECT_EQ(odd.itemUuid, QStringLiteral("odd"));
    EXPECT_EQ(odd.title, QString());
    // The capture time in the metadata is 0 and the full-text date is NULL; the result shows the
    // epoch and not an invalid date.
    EXPECT_EQ(odd.date, at(0));
    EXPECT_EQ(odd.canonicalUrl, std::nullopt);
}

TEST_F(SearchIndexFixture, EveryFilterTogetherLeavesOutEachNearMiss)
{
    // Three items pass every filter, two of them on its bounds; each other one fails exactly one.
    struct Row {
        const char *uuid;
        const char *domain;
        qint64 capturedMs;
        qint64 size;
        bool favorite;
        bool read;
        const char *text;
    };
    // All these items have "a.org" or another allowed domain, except the two that test the domain.
    // "x.a.org" fails because domains are compared whole, not by their ending.
    const QList<Row> rows = {
        {"hit", "a.org", 150'000, 15, true, false, "web pages kept"},
        {"edge", "c.org", 200'500, 20, true, false, "a web page"}, // on the inclusive bounds
        {"start-edge", "b.org", 100'000, 10, true, false, "the web"},
        {"other-domain", "d.org", 150'000, 15, true, false, "web"},
        {"sub-domain", "x.a.org", 150'000, 15, true, false, "web"},
        {"too-early", "a.org", 99'999, 15, true, false, "web"},
        {"too-late", "a.org", 200'501, 15, true, false, "web"}, // the same whole second as the end
        {"too-small", "a.org", 150'000, 9, true, false, "web"},
        {"too-big", "a.org", 150'000, 21, true, false, "web"},
        {"not-favorite", "a.org", 150'000, 15, false, false, "web"},
        {"read", "a.org", 150'000, 15, true, true, "web"},
        {"no-word", "a.org", 150'000, 15, true, false, "pages only"},
    };
    for (const Row &r : rows) {
        IndexEntry entry = makeEntry(QString::fromLatin1(r.uuid), QStringLiteral("Title"), QString::fromLatin1(r.domain));
        // Set in milliseconds, because "too-early" and "too-late" each miss their bound by a
        // single one.
        entry.capturedAt = atMs(r.capturedMs);
        entry.sizeBytes = r.size;
        entry.isFavorite = r.favorite;
        entry.isRead = r.read;
        index.index(entry, body(QString::fromLatin1(r.text)));
    }
    SearchQuery everything;
    everything.searchText = QStringLiteral("web");
    everything.domains = {QStringLiteral("a.org"), QStringLiteral("b.org"), QStringLiteral("c.org")};
    // The start is 100 seconds, exactly the 100,000 ms of "start-edge". The end is 200,500 ms,
    // exactly that of "edge". Both bounds belong to the range.
    everything.dateRange = DateRange{at(100), atMs(200'500)};
    everything.sizeRange = SizeRange{10, 20};
    everything.favoritesOnly = true;
    everything.unreadOnly = true;
    everything.sortBy = SortOption::date;
    everything.limit = 50;
    const QList<SearchResult> results = index.search(everything);
    EXPECT_EQ(uuidsOf(results), QStringList({"edge", "hit", "start-edge"}));
    // The row carries the full-text columns, with the date's fraction.
    ASSERT_FALSE(results.isEmpty());
    EXPECT_EQ(results.first().domain, QStringLiteral("c.org"));
    EXPECT_EQ(results.first().date, atMs(200'500));
    EXPECT_EQ(results.first().url, QStringLiteral("https://c.org/edge"));

    // The limit is applied to the filtered and sorted rows, so the newest item that passes is the
    // one that stays.
    everything.limit = 1;
    EXPECT_EQ(uuidsOf(index.search(everything)), QStringList({"edge"}));
    everything.limit = 50;
    everything.sortBy = SortOption::domain;
    // The order follows the domains a.org, b.org and c.org, unlike the date order above.
    EXPECT_EQ(uuidsOf(index.search(everything)), QStringList({"hit", "start-edge", "edge"}));
    everything.sortBy = SortOption::size;
    EXPECT_EQ(uuidsOf(index.search(everything)), QStringList({"edge", "hit", "start-edge"}));

    // One bound only; a negative limit is no limit.
    SearchQuery endOnly;
    endOnly.dateRange = DateRange{std::nullopt, at(100)};
    // A size range without either bound filters nothing.
    endOnly.sizeRange = SizeRange{};
    endOnly.sortBy = SortOption::date;
    endOnly.limit = -3;
    // Only the end bound applies: "start-edge" lies on it at 100,000 ms and "too-early" one
    // millisecond before it. The newer one comes first.
    EXPECT_EQ(uuidsOf(index.search(endOnly)), QStringList({"start-edge", "too-early"}));
    SearchQuery minSize;
    minSize.sizeRange = SizeRange{21, std::nullopt};
    // The minimum of 21 lies just above "edge" with its 20, so only the item of exactly 21 passes.
    EXPECT_EQ(uuidsOf(index.search(minSize)), QStringList({"too-big"}));
}

// An index as an earlier version of the program wrote it: ASCII-only words,
// and no filter columns in the metadata table.
TEST(SearchIndexUpgrade, AnIndexOfTheOlderFormIsEmptiedAndThenFiltersLikeANewOne)
{
    TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("search.db"));
    {
        // The inner block closes this connection before the manager opens the same file.
        SQLite::Database old(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("CREATE VIRTUAL TABLE search_index USING fts5(item_uuid UNINDEXED, title, body, domain, "
                 "date UNINDEXED, tags, ocr_text, tokenize = 'porter ascii')");
        old.exec("CREATE TABLE item_metadata (item_uuid TEXT PRIMARY KEY, url TEXT NOT NULL, canonical_url TEXT, "
                 "authors TEXT, captured_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, size_bytes INTEGER NOT NULL, "
                 "is_favorite INTEGER NOT NULL DEFAULT 0, is_pinned INTEGER NOT NULL DEFAULT 0, "
                 "is_read INTEGER NOT NULL DEFAULT 0, ocr_done INTEGER NOT NULL DEFAULT 0, formats TEXT NOT NULL)");
        // Two complete items are stored, so the counts of zero further down show that opening
        // removed them and not that there was nothing to find.
        old.exec("INSERT INTO search_index VALUES ('a', 'A', 'kept words', 'a.org', 100.5, '[]', NULL), "
                 "('b', 'B', 'kept words', 'b.org', 200.25, '[]', NULL)");
        old.exec("INSERT INTO item_metadata VALUES ('a', 'https://a.org/', NULL, '[]', 100, 100, 1, 0, 0, 0, 0, '{}'), "
                 "('b', 'https://b.org/', NULL, '[]', 200, 200, 1, 0, 0, 0, 0, '{}')");
    }
    SearchIndexManager index;
    index.open(path);
    // Tells the caller that the old contents were dropped and that the items have to be indexed
    // again, as the loop below does.
    EXPECT_TRUE(index.replacedOlderForm());
    EXPECT_EQ(index.stats().totalItems, 0);
    EXPECT_EQ(index.stats().totalSizeBytes, 0);
    EXPECT_EQ(index.searchIDs(QStringLiteral("kept")), QSet<QString>());

    // The numbers are milliseconds, despite the name they are bound to: they go to atMs, so
    // 100'500 is 100.5 seconds.
    for (const auto &[uuid, seconds] : {std::pair{QStringLiteral("a"), 100'500}, std::pair{QStringLiteral("b"), 200'250}}) {
        IndexEntry entry = makeEntry(uuid, uuid.toUpper(), uuid + QStringLiteral(".org"));
        entry.capturedAt = atMs(seconds);
        index.index(entry, body(QStringLiteral("kept words")));
    }
    SearchQuery query;
    query.searchText = QStringLiteral("kept");
    query.domains = {QStringLiteral("b.org")};
    EXPECT_EQ(uuidsOf(index.search(query)), QStringList({"b"}));
    // The domain filter is removed first, so that the date range alone decides.
    query.domains = {};
    // The start of 100,600 ms lies between the two items, at 100,500 and 200,250, so "b" remains.
    query.dateRange = DateRange{atMs(100'600), std::nullopt};
    EXPECT_EQ(uuidsOf(index.search(query)), QStringList({"b"}));
    // The end equals the time of "a" to the millisecond, which checks that the filter keeps the
    // fraction and includes its bound.
    query.dateRange = DateRange{std::nullopt, atMs(100'500)};
    EXPECT_EQ(uuidsOf(index.search(query)), QStringList({"a"}));
    // Opened again, the index is of today's form and keeps its rows.
    index.open(path);
    EXPECT_FALSE(index.replacedOlderForm());
    EXPECT_EQ(uuidsOf(index.search(query)), QStringList({"a"}));
}

TEST_F(SearchIndexFixture, AMetadataRowWhoseTextWentKeepsItsValuesBesideANewItem)
{
    // All three items get the same body text, so the word alone cannot tell them apart and
    // differences in the results come from the rows themselves.
    index.index(makeEntry(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("a.org")), body(QStringLiteral("shared")));
    index.index(makeEntry(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("b.org")), body(QStringLiteral("shared")));
    // The full-text row of "b" goes (another program, an interrupted run); its
    // metadata row stays, and the next new item's full-text row takes b's place.
    raw->exec("DELETE FROM search_index WHERE item_uuid = 'b'");
    index.index(makeEntry(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("c.org")), body(QStringLiteral("shared")));

    // Reads the metadata through the second connection. All three addresses must be there:
    // indexing "c" must not overwrite the row of "b", although its full-text row took the place
    // that b's had.
    EXPECT_EQ(column("SELECT url FROM item_metadata ORDER BY item_uuid"),
              QVariantList({QStringLiteral("https://a.org/a"), QStringLiteral("https://b.org/b"),
                            QStringLiteral("https://c.org/c")}));
    SearchQuery query;
    query.searchText = QStringLiteral("shared");
    query.sortBy = SortOption::domain;
    // "b" is missing because a search result needs both rows and its full-text row is gone.
    EXPECT_EQ(uuidsOf(index.search(query)), QStringList({"a", "c"}));
    query.domains = {QStringLiteral("b.org"), QStringLiteral("c.org")};
    // The filter also allows b.org. If the new full-text row were paired with b's old metadata,
    // this would give a wrong item or a repeated one.
    EXPECT_EQ(uuidsOf(index.search(query)), QStringList({"c"}));
    // Indexed again, "b" is found again.
    index.index(makeEntry(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("b.org")), body(QStringLiteral("shared")));
    // Indexing "b" again gives it a full-text row beside its existing metadata, and the filter on
    // its domain applies to it once more.
    EXPECT_EQ(uuidsOf(index.search(query)), QStringList({"b", "c"}));
}
