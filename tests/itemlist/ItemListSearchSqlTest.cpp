// SPDX-License-Identifier: AGPL-3.0-or-later
// The list's search answered by the store gives the rows and counts the
// match in memory gives: every item read and filtered by title, domain, tag
// and page text, then sorted and folded. A table of searches in mixed
// scripts, cases and forms (NFC and NFD) runs in every scope and order, as
// whole lists and as first pages.
#include "ItemListTestLibrary.h"

#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/itemlist/ItemListSelection.h"
#include "platform/objectstore/ModelContext.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace ItemListQueryCore;

// Comparing rows through their JSON takes in every encoded field and the order of the rows, crawls
// included.
QJsonArray json(const ItemListRows &rows)
{
    QJsonArray array;
    for (const ItemListRow &row : rows)
        array.append(row.toJson());
    return array;
}

// The count is of matching items before folding, the rows are what remains after it. Three
// matching pages of one crawl can give a single row and still count as 3.
struct Oracle {
    ItemListRows rows;
    qint64 matched = 0;
};

// Every item read whole and matched in memory, as the list did before the
// store answered searches.
Oracle inMemory(TestLibrary &library, const ItemListRequest &request)
{
    ModelContext &context = library.container->mainContext();
    FetchDescriptor<Item> all;
    // The uuid settles ties, as between items 11 and 12, which share an hour. Without it their
    // order would be open and the comparison could fail at random.
    all.sortBy = {Item::Key::capturedAt.descending(), Item::Key::uuid.ascending()};
    auto items = context.fetch(all);
    EXPECT_TRUE(items);
    ListedItems listed;
    for (const auto &item : *items)
        listed.push_back(ListedItem{std::make_shared<const ItemRowModel>(*item), item->physicalFolderPath(),
                                    item->collections(), item});
    // A second loop, because the references are addresses inside listed. Taken while the list was
    // still growing, they could be left dangling when it moves its elements.
    ItemRefs fetched;
    for (const ListedItem &item : listed)
        fetched.push_back(&item);
    // Stays empty when page text is not asked for, which is different from a search that ran and
    // found nothing.
    std::optional<FullTextMatches> fullText;
    if (request.searchFullText)
        fullText = library.searchIndex.searchIDs(request.searchText);
    ItemRefs passed = filterItems(context, fetched, request, fullText);
    // Newest first is the order the items were fetched in, so only the other orders need sorting.
    if (request.sortOption != ContentSortOption::dateNewest)
        sortItems(passed, request.sortOption);
    Oracle oracle;
    oracle.rows = buildRows(passed, fetched, request);
    oracle.matched = qint64(passed.size());
    // The recent view is cut by rows after folding, and the count is already taken, so it stays
    // uncut. The 19 items of mixedItems do not reach this limit.
    if (request.isRecentView() && oracle.rows.size() > 100)
        oracle.rows.remove(100, oracle.rows.size() - 100);
    return oracle;
}

// Takes what nearly all items need; read, size, session, page text and the like are set afterwards
// on the few that differ.
TestItem item(int number, const QString &title, const QString &domain, double hour, const QString &folder,
              const QStringList &tags = {})
{
    return {.number = number, .title = title, .domain = domain, .hour = hour, .folder = folder, .tags = tags};
}

// Titles, domains and tags in several scripts, precomposed and decomposed,
// folders of one name in two places and with a trailing slash, two crawls
// whose pages match in part, page text on some items.
std::vector<TestItem> mixedItems()
{
    const QString nfd = QStringLiteral("Cafe\u0301");
    // The number is one more than the index, so items[8] below is item 9. Items 1 and 2 hold the
    // same accented word in both forms, and 3 and 4 pair "SS" with "ß". Item 8 has the characters
    // that mean something in SQL, and its folder, Old Inbox, merely contains the name Inbox.
    std::vector<TestItem> items = {
        item(1, QStringLiteral("Café au lait"), QStringLiteral("café.example"), 1, QStringLiteral("Research")),
        item(2, nfd + QStringLiteral(" noir"), QStringLiteral("cafe.example"), 2, QStringLiteral("Work/Research"),
             {QStringLiteral("Drinks")}),
        item(3, QStringLiteral("STRASSE und Weg"), QStringLiteral("münchen.example"), 3, QStringLiteral("Inbox"),
             {QStringLiteral("Réunion"), QStringLiteral("ÉTÉ")}),
        item(4, QStringLiteral("Straße am Fluss"), QStringLiteral("mu\u0308nchen.example"), 4,
             QStringLiteral("Research/"), {QStringLiteral("Re\u0301union")}),
        item(5, QStringLiteral("東京タワーの夜"), QStringLiteral("news.example.jp"), 5, QStringLiteral("Travel"),
             {QStringLiteral("旅")}),
        item(6, QStringLiteral("北京的胡同"), QStringLiteral("news.example.cn"), 6, QStringLiteral("Travel"),
             {QStringLiteral("旅行")}),
        item(7, QStringLiteral("İstanbul ΣΟΦΙΑ"), QStringLiteral("tr.example"), 7, QStringLiteral("Inbox/Later")),
        item(8, QStringLiteral("50% off_now 'quoted'"), QStringLiteral("shop.example"), 8, QStringLiteral("Old Inbox")),
        item(9, QStringLiteral("Untitled"), QStringLiteral("plain.example"), 9, QStringLiteral("Research")),
        item(10, QStringLiteral("Riverside walk"), QStringLiteral("river.example"), 10, QStringLiteral("Research")),
        item(11, QStringLiteral("Same hour A"), QStringLiteral("tie.example"), 11, QStringLiteral("Ties")),
        item(12, QStringLiteral("Same hour B"), QStringLiteral("tie.example"), 11, QStringLiteral("Ties")),
    };
    items[0].favorite = true;
    items[2].read = true;
    items[4].favorite = true;
    // Neither title, domain nor tags of item 9 hold "river" or "café", so only a search of page
    // text can find it. The next line does the same with 東京 for item 6.
    items[8].pageText = QStringLiteral("the river café by the old mill");
    items[5].pageText = QStringLiteral("東京から北京へ");
    items[9].collections = {QStringLiteral("/Collections/Reading")};
    items[0].collections = {QStringLiteral("/Collections/Reading")};
    items[1].size = 300;
    items[3].size = 900;
    // Two crawls: pages in and out of the search, in two folders.
    for (int page = 0; page < 4; ++page) {
        // Pages fall at hours 12, 15, 18 and 21, those of the second crawl at 13, 16 and 19. By
        // date the two crawls therefore alternate, and folding has to gather pages that are not
        // neighbours.
        TestItem crawlPage = item(20 + page, QStringLiteral("River guide page %1").arg(page),
                                  QStringLiteral("docs.example"), 12 + page * 3, QStringLiteral("Research/site-crawl"));
        crawlPage.session = QStringLiteral("sess-a");
        // Here the first page is flagged; the second crawl flags none, so its landing page has to
        // be chosen by date.
        crawlPage.landing = page == 0;
        crawlPage.size = 100 * (page + 1);
        // Splits the crawl for the searches: "River guide" matches three of its four pages, "café"
        // only this one.
        if (page == 2)
            crawlPage.title = QStringLiteral("Café map");
        items.push_back(crawlPage);
    }
    // Shares the folder Travel with items 5 and 6, so that scope mixes single pages with a crawl.
    for (int page = 0; page < 3; ++page) {
        TestItem crawlPage = item(30 + page, QStringLiteral("東京 page %1").arg(page), QStringLiteral("jp.example"),
                                  13 + page * 3, QStringLiteral("Travel"));
        crawlPage.session = QStringLiteral("sess-b");
        crawlPage.tags = {QStringLiteral("Crawled")};
        items.push_back(crawlPage);
    }
    return items;
}

} // namespace

TEST(ItemListSearchSqlTest, StoreAnswersAsTheMatchInMemoryInEveryScopeAndOrder)
{
    TestLibrary library;
    library.addAll(mixedItems());

    // Several entries are the same word in another case or form, such as "café" and "CAFE" with a
    // combining accent. Single characters test very short searches, and "%", "off_" and "'quoted'"
    // must be taken literally and not as SQL wildcards or quotes. The last one matches nothing, so
    // empty results are compared as well.
    const QStringList searches = {
        QStringLiteral("café"),
        QStringLiteral("CAFE\u0301"),
        QStringLiteral("cafe"),
        QStringLiteral("é"),
        QStringLiteral("strasse"),
        QStringLiteral("straße"),
        QStringLiteral("MÜNCHEN"),
        QStringLiteral("mu\u0308n"),
        QStringLiteral("réunion"),
        QStringLiteral("e\u0301te\u0301"),
        QStringLiteral("東京"),
        QStringLiteral("京"),
        QStringLiteral("旅"),
        QStringLiteral("北京"),
        QStringLiteral("σοφια"),
        QStringLiteral("istanbul"),
        QStringLiteral("riv"),
        QStringLiteral("river"),
        QStringLiteral("River guide"),
        QStringLiteral("page 1"),
        QStringLiteral("%"),
        QStringLiteral("off_"),
        QStringLiteral("'quoted'"),
        QStringLiteral("\u001F"),
        QStringLiteral("example"),
        QStringLiteral("e"),
        QStringLiteral("crawled"),
        QStringLiteral("nothing-like-this"),
    };
    // A folder is selected by its absolute path, so the root goes in front.
    const auto folder = [&](const char *relative) { return library.archiv() + QLatin1Char('/') + QLatin1String(relative); };
    const std::vector<std::pair<const char *, std::function<void(ItemListRequest &)>>> scopes = {
        {"all items", [](auto &) {}},
        {"whole library from a folder",
         [&](auto &r) {
             r.searchEntireLibrary = true;
             r.selectedCollection = folder("Research");
         }},
        {"folder", [&](auto &r) { r.selectedCollection = folder("Research"); }},
        {"nested folder", [&](auto &r) { r.selectedCollection = folder("Research/site-crawl"); }},
        {"folder with crawl of another", [&](auto &r) { r.selectedCollection = folder("Travel"); }},
        {"tag", [](auto &r) { r.selectedTag = QStringLiteral("Crawled"); }},
        {"collection", [&](auto &r) { r.selectedCollection = library.collection(QStringLiteral("Reading")); }},
        {"inbox", [](auto &r) { r.selectedFilter = SidebarFilter::inbox; }},
        {"favorites", [](auto &r) { r.selectedFilter = SidebarFilter::favorites; }},
        {"unread", [](auto &r) { r.selectedFilter = SidebarFilter::unread; }},
        {"recent", [](auto &r) { r.selectedFilter = SidebarFilter::recent; }},
        {"not grouped", [](auto &r) { r.groupCrawls = false; }},
    };
    const std::vector<ContentSortOption> orders = {ContentSortOption::dateNewest, ContentSortOption::titleAZ,
                                                   ContentSortOption::domainZA, ContentSortOption::sizeLargest};
    // Counts requests, not rows: 28 searches in 12 scopes, 4 orders and 2 text settings make 2688,
    // each counted once at most.
    int nonEmpty = 0;
    for (const QString &searched : searches) {
        for (const auto &[scopeName, scope] : scopes) {
            for (const ContentSortOption order : orders) {
                for (const bool fullText : {false, true}) {
                    // Made anew for each combination, because the scope changes it and must not
                    // carry over into the next.
                    ItemListRequest request;
                    request.archivRootPath = library.archiv();
                    request.searchText = searched;
                    request.searchFullText = fullText;
                    request.sortOption = order;
                    scope(request);
                    const std::string name = searched.toStdString() + " / " + scopeName + " / "
                        + std::to_string(int(order)) + (fullText ? " / page text" : "");
                    // Worked out once per request; both read modes and all page limits are
                    // measured against it.
                    const Oracle oracle = inMemory(library, request);
                    nonEmpty += oracle.rows.isEmpty() ? 0 : 1;
                    for (const ReadMode mode : {ReadMode::columns, ReadMode::objects}) {
                        const Result sql = computeRows(library.container->mainContext(), request, std::nullopt,
                                                       library.searchIndex, mode);
                        // The short names come first because they make a wrong or misplaced row
                        // easy to read in the output; the JSON then compares the contents.
                        EXPECT_EQ(rowNames(sql.rows), rowNames(oracle.rows)) << name;
                        EXPECT_EQ(json(sql.rows), json(oracle.rows)) << name;
                        EXPECT_EQ(sql.matchedCount, oracle.matched) << name;
                    }
                    // The first rows only, with the count of all and each crawl whole;
                    // a page larger than the match reads it all and counts the same.
                    for (const qint64 limit : {1, 3, 1000}) {
                        // Differs from the request only in its limit, so the full result stays the
                        // measure. A limit of 1000 is far above the 19 items.
                        ItemListRequest first = request;
                        first.firstPageLimit = limit;
                        const Result page = computeRows(library.container->mainContext(), first, std::nullopt,
                                                        library.searchIndex, ReadMode::columns);
                        // Crawls fold: a page of `limit` items may make fewer rows, never other ones.
                        EXPECT_LE(page.rows.size(), limit) << name;
                        // Needed beside the comparison below, which an empty page would pass,
                        // since its head would be empty too.
                        EXPECT_EQ(page.rows.isEmpty(), oracle.rows.isEmpty()) << name;
                        // Takes as many rows from the full result as the page has. The minimum
                        // keeps first within the list; a page with too many rows then fails the
                        // comparison instead of reading past the end.
                        const ItemListRows head
                            = oracle.rows.first(std::min<qsizetype>(page.rows.size(), oracle.rows.size()));
                        EXPECT_EQ(rowNames(page.rows), rowNames(head)) << name << " first " << limit;
                        EXPECT_EQ(json(page.rows), json(head)) << name << " first " << limit;
                        // The limit must not touch the count: it stays that of the whole match.
                        EXPECT_EQ(page.matchedCount, oracle.matched) << name << " first " << limit;
                    }
                }
            }
        }
    }
    // The table is not vacuous: most searches find something somewhere.
    EXPECT_GT(nonEmpty, 500);
}

// Unsaved changes are searched too: the context matches them in memory.
TEST(ItemListSearchSqlTest, UnsavedChangesAreFound)
{
    TestLibrary library;
    library.addAll(mixedItems());
    ModelContext &context = library.container->mainContext();
    // The title has the accent as a separate character and the search below the single letter, so
    // the match in memory must treat both forms alike. Hour 50 is later than any other item, the
    // latest being at 21, which puts this one first.
    auto fresh = std::make_shared<Item>(uuidOf(99), QStringLiteral("https://new.example/"), std::nullopt,
                                        QStringLiteral("Brand new Cafe\u0301"), QStringList(),
                                        QStringLiteral("new.example"), hoursIn(50), QStringList());
    // Inserted and deliberately not saved, so the item exists in the context alone.
    context.insert(fresh);
    ItemListRequest request;
    request.archivRootPath = library.archiv();
    request.searchText = QStringLiteral("café");
    const Result result = run(context, request, library.searchIndex);
    EXPECT_EQ(rowNames(result.rows), rowNames(inMemory(library, request).rows));
    // front needs at least one row, so the test stops here if there is none.
    ASSERT_FALSE(result.rows.isEmpty());
    // The comparison above would also hold if both sides missed the new item; this shows that it
    // was really found.
    EXPECT_EQ(rowName(result.rows.front()), QStringLiteral("99"));
    // Drops the unsaved item before the library goes away.
    context.rollback();
}
