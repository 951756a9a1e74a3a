// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list's query over a real library: which rows a request gives, in
// what order, with crawls folded, and that reading only the needed columns
// gives the same rows as reading whole items.
#include "ItemListTestLibrary.h"

#include "Pellorin/itemlist/ItemListPipelineActor.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "platform/objectstore/ModelContext.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using ItemListQueryCore::ReadMode;

namespace {

// Turns rows into one JSON array, so a single == compares the order of two row lists and
// everything toJson() writes for each row. A difference in something toJson() leaves out would not
// show.
QJsonArray json(const ItemListRows &rows)
{
    QJsonArray array;
    for (const ItemListRow &row : rows)
        array.append(row.toJson());
    return array;
}

// One library serves all the tests of this fixture, so they may only read it: a test that added or
// changed an item would alter the rows the others expect. Tests that need other items build a
// TestLibrary of their own.
class ItemListQueryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_library = new TestLibrary;
        s_library->addAll(standardItems());
        s_library->addSmartCollection(QStringLiteral("sc-1"), {uuidOf(24), uuidOf(3)});
        // The last argument places sc-2 under sc-1. Choosing sc-1 must therefore list its own 24
        // and 3 and also the child's 9, which comes out in date order as "24 9 3".
        s_library->addSmartCollection(QStringLiteral("sc-2"), {uuidOf(9)}, QStringLiteral("sc-1"));
    }
    static void TearDownTestSuite()
    {
        delete s_library;
        s_library = nullptr;
    }

    static TestLibrary &library() { return *s_library; }
    // Builds the absolute path that selectedCollection expects for a folder, from a path relative
    // to the archive root.
    static QString folder(const QString &relative) { return library().archiv() + QLatin1Char('/') + relative; }

    // Starts from a default request with only the archive root set, then lets the caller change
    // it. The change may be an empty function, as in the "all items" case; calling an empty
    // std::function throws, hence the check.
    static ItemListRequest request(std::function<void(ItemListRequest &)> change = {})
    {
        ItemListRequest r;
        r.archivRootPath = library().archiv();
        if (change)
            change(r);
        return r;
    }

    // Queries the shared library on its main context. Callers that compare the two ways of reading
    // pass the mode themselves; the others leave the choice to the query.
    static ItemListQueryCore::Result run(const ItemListRequest &r, ReadMode mode = ReadMode::automatic)
    {
        return ItemListQueryCore::run(library().container->mainContext(), r, library().searchIndex, mode);
    }

    static inline TestLibrary *s_library = nullptr;
};

// One request and the rows it must give, in the notation of rowNames(): a plain number is an
// item's number, and "crawl:sess-b(3)" is a folded crawl with its session and page count.
struct QueryCase {
    const char *name;
    std::function<void(ItemListRequest &)> change;
    const char *rows;
};

} // namespace

TEST_F(ItemListQueryTest, RequestsGiveTheirRows)
{
    // Stands for all 30 items: 23 single rows plus crawls of 3 and 4 pages. 21 comes before 22
    // because their times are equal and the uuid decides. Each crawl takes the place its pages
    // hold in the ungrouped list, where "17 15 16 14 13 12 11" stands between 18 and 10.
    const char *everything
        = "30 29 28 27 26 25 24 23 21 22 20 19 18 crawl:sess-b(3) crawl:sess-a(4) 10 9 8 7 6 5 4 3 2 1";
    const std::vector<QueryCase> cases = {
        {"all items, newest first, ties by uuid", {}, everything},
        {"recent under its cap", [](auto &r) { r.selectedFilter = SidebarFilter::recent; }, everything},
        {"grouping off", [](auto &r) { r.groupCrawls = false; },
         "30 29 28 27 26 25 24 23 21 22 20 19 18 17 15 16 14 13 12 11 10 9 8 7 6 5 4 3 2 1"},
        {"inbox anywhere in the path, case-sensitive", [](auto &r) { r.selectedFilter = SidebarFilter::inbox; },
         "24 18 7 2 1"},
        {"favorites", [](auto &r) { r.selectedFilter = SidebarFilter::favorites; }, "6 2"},
        {"unread", [](auto &r) { r.selectedFilter = SidebarFilter::unread; },
         "30 29 28 27 26 25 24 23 21 22 20 19 18 crawl:sess-b(3) crawl:sess-a(4) 10 9 7 5 4 2 1"},
        {"folder: every folder of that name, its crawls first",
         [](auto &r) { r.selectedCollection = folder(QStringLiteral("Research")); }, "crawl:sess-a(4) 20 8 4 3"},
        {"folder holding only a crawl", [](auto &r) { r.selectedCollection = folder(QStringLiteral("Docs")); },
         "crawl:sess-b(3)"},
        {"folder with a search: no crawl rows ahead",
         [](auto &r) {
             // The same folder without a search starts with crawl:sess-a(4). The search text must
             // take that row away and leave the folder's own items, so the crawl is put ahead only
             // when the folder is browsed.
             r.selectedCollection = folder(QStringLiteral("Research"));
             r.searchText = QStringLiteral("a");
         },
         "20 8 4 3"},
        {"an opened crawl folder lists its pages",
         [](auto &r) { r.selectedCollection = folder(QStringLiteral("Docs/docs-crawl")); }, "17 15 16"},
        {"tag over folder",
         [](auto &r) {
             r.selectedTag = QStringLiteral("important");
             r.selectedCollection = folder(QStringLiteral("Travel"));
         },
         "20"},
        {"tag compared exactly", [](auto &r) { r.selectedTag = QStringLiteral("Important"); }, ""},
        {"whole-library search ignores the scope",
         [](auto &r) {
             // Item 9 is in neither scope set here: Research lists 20, 8, 4 and 3, and the
             // favorites are 6 and 2. It can only appear if both are ignored. The next case drops
             // the flag and keeps the folder, and then finds nothing.
             r.searchText = QStringLiteral("trails");
             r.searchEntireLibrary = true;
             r.selectedCollection = folder(QStringLiteral("Research"));
             r.selectedFilter = SidebarFilter::favorites;
         },
         "9"},
        {"search inside the scope",
         [](auto &r) {
             r.searchText = QStringLiteral("trails");
             r.selectedCollection = folder(QStringLiteral("Research"));
         },
         ""},
        {"search ignores case", [](auto &r) { r.searchText = QStringLiteral("QUANTUM"); }, "3"},
        {"search finds part of a tag", [](auto &r) { r.searchText = QStringLiteral("biol"); }, "8"},
        {"search matches composed and decomposed alike", [](auto &r) { r.searchText = QStringLiteral("CAFÉ"); },
         "23"},
        {"search never looks at the address", [](auto &r) { r.searchText = QStringLiteral("zebra"); }, ""},
        {"a crawl keeps only its matching pages", [](auto &r) { r.searchText = QStringLiteral("Page 3"); },
         "crawl:sess-a(1)"},
        {"page text only with full text on",
         [](auto &r) {
             // The word is found only through the page text of item 10. The next case searches for
             // the same word without this flag and must come back empty, which shows that titles
             // and tags do not hold it.
             r.searchText = QStringLiteral("serendipity");
             r.searchFullText = true;
         },
         "10"},
        {"page text not searched otherwise", [](auto &r) { r.searchText = QStringLiteral("serendipity"); }, ""},
        {"collection by the items' own lists",
         [](auto &r) { r.selectedCollection = library().collection(QStringLiteral("Reading")); }, "19 18"},
        {"collection first page limited to members, filtered by lists",
         [](auto &r) {
             // The member list narrows what is read but does not decide membership. Item 1 is
             // named here although its own list lacks the collection, so it must be dropped again,
             // leaving 19 and 18 as in the case before.
             r.selectedCollection = library().collection(QStringLiteral("Reading"));
             r.collectionMemberUUIDs = QStringList{uuidOf(18), uuidOf(19), uuidOf(1)};
             r.firstPageLimit = 60;
         },
         "19 18"},
        {"smart collection with its child",
         [](auto &r) { r.selectedSmartCollectionID = QStringLiteral("sc-1"); }, "24 9 3"},
        {"stale smart collection lists nothing",
         [](auto &r) { r.selectedSmartCollectionID = QStringLiteral("sc-gone"); }, ""},
        {"ties keep the newest-then-uuid order",
         [](auto &r) {
             // 21 and 22 are equal in this order too. Sorting from Z to A must not turn ties
             // around, so they keep the sequence they have in the default list.
             r.selectedCollection = folder(QStringLiteral("Ties"));
             r.sortOption = ContentSortOption::domainZA;
         },
         "21 22"},
        {"title order puts a crawl where its first page falls",
         [](auto &r) { r.sortOption = ContentSortOption::titleAZ; },
         "23 18 19 2 8 crawl:sess-b(3) 4 5 20 9 25 26 27 28 29 30 3 1 22 21 crawl:sess-a(4) 24 7 6 10"},
        {"size order, largest first", [](auto &r) {
             r.selectedCollection = folder(QStringLiteral("Research/site-crawl"));
             r.sortOption = ContentSortOption::sizeLargest;
         },
         "14 13 12 11"},
    };
    for (const QueryCase &c : cases) {
        const ItemListRequest r = request(c.change);
        // Reading whole items is the reference: it is held against the expected text first, and
        // the column read is then held against it. A failure thus tells a wrong query from a wrong
        // column read.
        const ItemListQueryCore::Result objects = run(r, ReadMode::objects);
        EXPECT_EQ(rowNames(objects.rows), QString::fromUtf8(c.rows)) << c.name;
        const ItemListQueryCore::Result columns = run(r, ReadMode::columns);
        EXPECT_EQ(json(columns.rows), json(objects.rows)) << c.name << ": reading columns differs";
        // The rows alone would not reveal that one mode reads more items than the other to reach
        // the same result, so the counts are compared as well.
        EXPECT_EQ(columns.fetchedCount, objects.fetchedCount) << c.name;
    }
}

TEST_F(ItemListQueryTest, CrawlGroupsCarryTheirPagesLandingAndFolder)
{
    const ItemListRows rows = run(request()).rows;
    // Finds a crawl's row by its session, or gives nullptr if no such row exists. The pointer
    // leads into rows, which must stay alive and unchanged while a and b are in use.
    const auto group = [&](const QString &session) -> const CrawlGroupInfo * {
        for (const ItemListRow &row : rows)
            if (row.isCrawlGroup() && row.crawlGroup().sessionID == session)
                return &row.crawlGroup();
        return nullptr;
    };
    const CrawlGroupInfo *a = group(QStringLiteral("sess-a"));
    const CrawlGroupInfo *b = group(QStringLiteral("sess-b"));
    // Stops the test here if a crawl is missing, since the lines below dereference both pointers.
    ASSERT_TRUE(a && b);
    // The landing page is 12 although 11 stands after it in the newest-first list, so the last
    // page listed is not simply taken as the landing page.
    EXPECT_EQ(a->landingModel.uuid, uuidOf(12));
    // The size is the sum over the crawl's four pages, and the date below is that of its newest
    // page, 14.
    EXPECT_EQ(a->totalSizeBytes, 1000);
    EXPECT_EQ(a->latestDate, hoursIn(14));
    EXPECT_EQ(a->title, QStringLiteral("site-crawl"));
    EXPECT_EQ(a->folderAbsolutePath, folder(QStringLiteral("Research/site-crawl")));
    // Two pages share the earliest time: the first of them in list order (uuid) lands.
    EXPECT_EQ(b->landingModel.uuid, uuidOf(15));
    // Pages inside a group follow the list's own order: 17 is the newest, then 15 and 16, which
    // share a time and are ordered by uuid.
    QStringList pages;
    for (const ItemRowModel &page : b->items)
        pages.append(rowName(ItemListRow(page)));
    EXPECT_EQ(pages.join(QLatin1Char(' ')), QStringLiteral("17 15 16"));
}

TEST_F(ItemListQueryTest, FirstPageIsTheHeadOfTheFullList)
{
    const std::vector<std::function<void(ItemListRequest &)>> scopes = {
        [](auto &) {},
        [](auto &r) { r.groupCrawls = false; },
        [](auto &r) { r.selectedFilter = SidebarFilter::unread; },
        [](auto &r) { r.selectedCollection = folder(QStringLiteral("Research")); },
    };
    for (const auto &scope : scopes) {
        ItemListRequest full = request(scope);
        ASSERT_TRUE(full.supportsFirstPageFetch());
        ItemListRequest first = full;
        // The limit counts items read, not rows shown. Five items that include several pages of
        // one crawl fold into fewer than five rows, so the page may be shorter than the limit.
        first.firstPageLimit = 5;
        const ItemListQueryCore::Result page = ItemListQueryCore::computeRows(library().container->mainContext(),
                                                                              first, {}, library().searchIndex);
        EXPECT_LE(page.fetchedCount, 5);
        const ItemListRows all = run(full).rows;
        // Only the folded crawls can differ in pages; their positions and the items match.
        ASSERT_LE(page.rows.size(), all.size());
        // Ids are compared rather than whole rows, because a crawl cut off by the limit holds
        // fewer pages than in the full list. The size check above keeps all[i] within range.
        for (qsizetype i = 0; i < page.rows.size(); ++i)
            EXPECT_EQ(page.rows[i].id(), all[i].id());
    }

    // Requests that must refuse a first page. Only the request is asked and no query runs, so the
    // search text and tag need not match anything in the library.
    const std::vector<std::pair<const char *, std::function<void(ItemListRequest &)>>> noFirstPage = {
        {"search", [](auto &r) { r.searchText = QStringLiteral("x"); }},
        {"tag", [](auto &r) { r.selectedTag = QStringLiteral("x"); }},
        {"smart collection", [](auto &r) { r.selectedSmartCollectionID = QStringLiteral("sc-1"); }},
        {"collection without members",
         [](auto &r) { r.selectedCollection = library().collection(QStringLiteral("Reading")); }},
    };
    for (const auto &[name, change] : noFirstPage)
        EXPECT_FALSE(request(change).supportsFirstPageFetch()) << name;
}

TEST(ItemListRecentTest, CapsAtOneHundredRowsAndWidensPastFoldedCrawls)
{
    TestLibrary library;
    std::vector<TestItem> items;
    // Plain items take hours 1 to 120 and the crawl pages below take 201 to 250, so every crawl
    // page is newer than every plain item. The limits checked further down depend on this gap.
    for (int n = 1; n <= 120; ++n)
        items.push_back({.number = n, .title = QStringLiteral("Plain %1").arg(n), .hour = double(n)});
    for (int n = 201; n <= 250; ++n)
        items.push_back({.number = n, .title = QStringLiteral("Big Page %1").arg(n), .hour = double(n),
                         .folder = QStringLiteral("Crawls/big"), .session = QStringLiteral("big")});
    library.addAll(items);

    // Unlike the fixture's request(), this calls change without checking it, so a caller with
    // nothing to change must pass a lambda that does nothing, not an empty function.
    auto run = [&](std::function<void(ItemListRequest &)> change) {
        ItemListRequest r;
        r.selectedFilter = SidebarFilter::recent;
        r.archivRootPath = library.archiv();
        change(r);
        return ItemListQueryCore::run(library.container->mainContext(), r, library.searchIndex);
    };

    // The 100 newest fold into 51 rows, so up to 1000 are read and cut to 100.
    const ItemListQueryCore::Result widened = run([](auto &) {});
    // The 100 newest are 50 crawl pages and the plain items 120 to 71, which makes 1 + 50 = 51
    // rows. The wider read takes in all 170 items and gives 121 rows, cut to 100: the crawl and 99
    // plain items, 120 down to 22.
    ASSERT_EQ(widened.rows.size(), 100);
    EXPECT_EQ(rowName(widened.rows.first()), QStringLiteral("crawl:big(50)"));
    EXPECT_EQ(rowName(widened.rows.last()), QStringLiteral("22"));
    EXPECT_EQ(widened.fetchedCount, 170);

    // The counts follow from the same items. In title order the 100 newest still fold into 51 rows
    // and nothing refills them. Ungrouped, each item is its own row, which fills the 100. "plain"
    // matches 120 titles and no crawl page, so only the cap separates 100 from 120.
    const std::vector<std::tuple<const char *, std::function<void(ItemListRequest &)>, qsizetype>> cases = {
        {"not widened in another order", [](auto &r) { r.sortOption = ContentSortOption::titleAZ; }, 51},
        {"grouping off fills the cap", [](auto &r) { r.groupCrawls = false; }, 100},
        {"a search reads everything, still capped", [](auto &r) { r.searchText = QStringLiteral("plain"); }, 100},
        {"a whole-library search is not capped",
         [](auto &r) {
             r.searchText = QStringLiteral("plain");
             r.searchEntireLibrary = true;
         },
         120},
    };
    for (const auto &[name, change, count] : cases)
        EXPECT_EQ(run(change).rows.size(), count) << name;
}

TEST(ItemListPipelineActorTest, QueriesRunInTurnOffTheMainThreadAndReturnRows)
{
    TestLibrary library;
    library.addAll(standardItems());
    // Declared after the library, so it is destroyed first and its queries cannot outlive the
    // container and index they use.
    ItemListPipelineActor actor(library.container, library.searchIndex);

    QStringList delivered;
    ItemListRequest all;
    all.archivRootPath = library.archiv();
    ItemListRequest favorites = all;
    favorites.selectedFilter = SidebarFilter::favorites;
    actor.rows(all, [&](ItemListQueryCore::Result result) { delivered.append(rowNames(result.rows)); });
    actor.rows(favorites, [&](ItemListQueryCore::Result result) { delivered.append(rowNames(result.rows)); });
    // Both queries still count as pending straight after the calls, so rows() must return without
    // having delivered an answer from within the call.
    EXPECT_EQ(actor.pendingCount(), 2);
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2; }));
    // The same request run directly on the main context is the reference. That this result sits at
    // index 0 also shows the answers came in the order of the calls.
    EXPECT_EQ(delivered[0], rowNames(ItemListQueryCore::run(library.container->mainContext(), all,
                                                            library.searchIndex).rows));
    EXPECT_EQ(delivered[1], QStringLiteral("6 2"));
    EXPECT_EQ(actor.pendingCount(), 0);
    EXPECT_EQ(actor.completedCount(), 2);

    // A save made on the main context is seen by the actor's next query.
    auto item = library.add({.number = 40, .title = QStringLiteral("Late"), .hour = 100, .favorite = true});
    // The request object is the one used before; only the library has changed. The new favorite is
    // newer than 6 and 2, so it must head the list.
    actor.rows(favorites, [&](ItemListQueryCore::Result result) { delivered.append(rowNames(result.rows)); });
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 3; }));
    EXPECT_EQ(delivered[2], QStringLiteral("40 6 2"));
}

// A cancelled query never answers: queued behind another, it is not even
// run; the queries after it run as usual.
TEST(ItemListPipelineActorTest, ACancelledQueryNeverAnswers)
{
    TestLibrary library;
    library.addAll(standardItems());
    ItemListPipelineActor actor(library.container, library.searchIndex);
    ItemListRequest all;
    all.archivRootPath = library.archiv();
    ItemListRequest favorites = all;
    favorites.selectedFilter = SidebarFilter::favorites;

    QStringList delivered;
    actor.rows(all, [&](ItemListQueryCore::Result) { delivered.append(QStringLiteral("all")); });
    // rows() returns a number for the query, which is what cancel() takes.
    const quint64 cancelled
        = actor.rows(favorites, [&](ItemListQueryCore::Result) { delivered.append(QStringLiteral("cancelled")); });
    actor.rows(favorites, [&](ItemListQueryCore::Result result) { delivered.append(rowNames(result.rows)); });
    actor.cancel(cancelled);
    // The cancelled query leaves the pending count at once, without waiting for its turn: three
    // were queued and two remain.
    EXPECT_EQ(actor.pendingCount(), 2);
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2; }));
    // Waiting for two answers is enough to catch a wrong one. Queries answer in turn, so a
    // cancelled query that still answered would come second, ahead of "6 2".
    EXPECT_EQ(delivered, (QStringList{QStringLiteral("all"), QStringLiteral("6 2")}));
    EXPECT_EQ(actor.pendingCount(), 0);
    // A cancelled query is not counted as completed either, so the count is 2 and not 3.
    EXPECT_EQ(actor.completedCount(), 2);
}

// The query sorts text by byte keys, while the library has a comparator of its own. If the two
// disagreed on any pair, rows sorted by key would stand in another order than the library gives.
TEST(ItemListSortTest, TextOrdersAgreeWithTheLibraryComparator)
{
    // The texts include an empty one, a prefix pair ("a" and "ab"), pairs that differ only in
    // case, and several beyond ASCII, written as UTF-8 bytes.
    const QStringList texts = {
        QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("ab"), QStringLiteral("b"),
        QStringLiteral("Zebra"), QStringLiteral("zebra"), QString::fromUtf8("Caf\xC3\xA9"),
        QString::fromUtf8("Cafe\xCC\x81"), QStringLiteral("Cafe"), QString::fromUtf8("\xC3\x85ngstr\xC3\xB6m"),
        QString::fromUtf8("\xE2\x84\xABngstr\xC3\xB6m"), QString::fromUtf8("\xF0\x9F\x8D\x92 cherries"),
        QString::fromUtf8("\xEF\xBD\x81 wide"), QStringLiteral("~tilde"), QString::fromUtf8("\xC3\x9F"),
    };
    // Every text meets every text in both directions, itself included. Where the comparator puts
    // neither first, the keys must do the same both ways, which is only possible if they are
    // identical.
    for (const QString &a : texts) {
        for (const QString &b : texts) {
            // Both text fields hold the same string and the other fields are equal in x and y, so
            // nothing but the text can decide the order.
            const ContentSortKeys x{{}, a, a, 0};
            const ContentSortKeys y{{}, b, b, 0};
            const bool before = ContentSort::areInIncreasingOrder(x, y, ContentSortOption::titleAZ);
            const QByteArray ka = ItemListQueryCore::textSortKey(a);
            const QByteArray kb = ItemListQueryCore::textSortKey(b);
            // Bytes must be compared as unsigned. Where char is signed, a byte such as 0xC3 would
            // count as -61 and sort before 'a' (97) instead of after it (195). A key that is a
            // prefix of another comes first.
            const bool keyed = std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end(),
                                                            [](char p, char q) { return uchar(p) < uchar(q); });
            EXPECT_EQ(keyed, before) << a.toStdString() << " / " << b.toStdString();
        }
    }
}

// Indexing runs on its own thread while the list searches the page text:
// every answer either says it is partial or holds all that the finished
// index finds.
TEST(ItemListPartialSearchTest, AnswersWhileIndexingArePartialOrComplete)
{
    TestLibrary library;
    constexpr int itemCount = 240;
    std::vector<TestItem> items;
    for (int n = 1; n <= itemCount; ++n)
        items.push_back({.number = n, .title = QStringLiteral("Entry %1").arg(n), .hour = double(n)});
    library.addAll(items);

    ItemListRequest request;
    request.archivRootPath = library.archiv();
    // No title contains this word, so a row can only come from page text that has already been
    // indexed. The number of rows therefore shows how far the index had got.
    request.searchText = QStringLiteral("moraine");
    request.searchFullText = true;
    const auto ask = [&] {
        return ItemListQueryCore::computeRows(library.container->mainContext(), request, std::nullopt,
                                              library.searchIndex);
    };

    SearchIndexStatus &status = SearchIndexStatus::shared();
    // The rebuild is announced before the first query. With nothing indexed yet, the answer must
    // be empty and marked partial, so that it does not pass for a finished search without matches.
    // The returned number identifies this rebuild to advance() and finish().
    const int rebuild = status.begin();
    const ItemListQueryCore::Result empty = ask();
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_TRUE(empty.partial);

    // Written by the indexing thread and read by this one; with a plain bool that would be a data
    // race.
    std::atomic<bool> done = false;
    std::thread indexing([&] {
        for (int n = 1; n <= itemCount; ++n) {
            Corlith::IndexEntry entry;
            // Carries the same uuid as the library item of that number, which is what ties an
            // index hit to a row in the list.
            entry.uuid = uuidOf(n);
            entry.title = QStringLiteral("Entry %1").arg(n);
            entry.url = QStringLiteral("https://example.org/%1").arg(n);
            entry.capturedAt = hoursIn(n);
            entry.updatedAt = entry.capturedAt;
            library.searchIndex.index(entry, Corlith::SearchContent{QStringLiteral("a moraine of gravel"), {}});
            // Progress is reported after the entry is in the index, so the status does not run
            // ahead of what a search can find.
            status.advance(rebuild, n, itemCount);
        }
        // The order matters: the last entry is indexed before the rebuild is finished, or an
        // answer could claim to be complete while rows are still missing. done comes last, so the
        // loop below keeps asking across that change.
        status.finish(rebuild);
        done = true;
    });
    QList<std::pair<qsizetype, bool>> answers;
    // Answers are only collected here and judged after the join. Leaving the test from this loop
    // would destroy a thread that is still joinable, which ends the process. If indexing is quick,
    // the loop may collect few answers or none.
    while (!done) {
        const ItemListQueryCore::Result answer = ask();
        answers.append({answer.rows.size(), answer.partial});
    }
    indexing.join();
    // With the indexing thread joined and the rebuild finished, this answer has no excuse: it must
    // be complete and hold all 240 items.
    const ItemListQueryCore::Result final = ask();
    EXPECT_FALSE(final.partial);
    EXPECT_EQ(final.rows.size(), itemCount);
    // For example, 57 rows marked partial pass, and so do 240 rows whether marked or not; 57 rows
    // without the mark fail.
    for (const auto &[count, isPartial] : answers)
        EXPECT_TRUE(isPartial || count == itemCount) << count << " rows shown as complete";
}
