// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list's fetch cache on a real library with a clock the test moves:
// what a read returns at once, when rows go stale and come back fresh, and
// the snapshot file that carries the last lists across a restart.
#include "ItemListTestLibrary.h"
#include "ManualClock.h"

#include "Pellorin/itemlist/ItemListFetchCache.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

std::vector<TestItem> plainItems(int count, const QString &folder = QStringLiteral("Inbox"))
{
    std::vector<TestItem> items;
    for (int n = 1; n <= count; ++n)
        items.push_back({.number = n, .title = QStringLiteral("Item %1").arg(n), .hour = double(n), .folder = folder});
    return items;
}

struct CacheSetup {
    TestLibrary &library;
    ManualClock clock;
    bool catchingUp = false;
    std::optional<QString> root;

    explicit CacheSetup(TestLibrary &lib)
        : library(lib)
        , root(lib.root())
    {
    }

    std::unique_ptr<ItemListFetchCache> make()
    {
        ItemListFetchCache::Options options;
        options.timers = clock.factory();
        options.nowMs = [this] { return qint64(clock.now().count()); };
        options.isCatchingUp = [this] { return catchingUp; };
        options.libraryRoot = [this] { return root; };
        options.searchIndex = &library.searchIndex;
        return std::make_unique<ItemListFetchCache>(options);
    }
};

ItemListRequest allItems(const TestLibrary &library, bool group = false)
{
    ItemListRequest r;
    r.archivRootPath = library.archiv();
    r.groupCrawls = group;
    return r;
}

ItemListRequest searching(const TestLibrary &library, const QString &text)
{
    ItemListRequest r = allItems(library);
    r.searchText = text;
    return r;
}

// Lets the observers' deferred actions run.
void settle()
{
    QCoreApplication::processEvents();
}

bool waitForNewRows(ItemListFetchCache &cache, qint64 fromVersion)
{
    return waitUntil([&] { return cache.dataVersion() > fromVersion; });
}

} // namespace

TEST(ItemListFetchCacheTest, AFolderKeyShowsAFirstPageThenTheFullRows)
{
    TestLibrary library;
    library.addAll(plainItems(75));
    CacheSetup setup(library);
    auto cache = setup.make();
    const QString key = QStringLiteral("all");

    const qint64 version = cache->dataVersion();
    const ItemListRows first = cache->rows(key, allItems(library), library.container);
    EXPECT_EQ(first.size(), 60);
    EXPECT_EQ(rowName(first.first()), QStringLiteral("75"));
    EXPECT_TRUE(cache->entry(key)->isFirstPageOnly);
    EXPECT_TRUE(cache->isInflight(key));
    EXPECT_EQ(cache->dataVersion(), version);

    ASSERT_TRUE(waitForNewRows(*cache, version));
    EXPECT_EQ(cache->dataVersion(), version + 1);
    EXPECT_FALSE(cache->isInflight(key));
    const ItemListRows full = cache->rows(key, allItems(library), library.container);
    EXPECT_EQ(full.size(), 75);
    EXPECT_FALSE(cache->entry(key)->isFirstPageOnly);
    // Fresh rows are served without another query.
    EXPECT_FALSE(cache->isInflight(key));
    EXPECT_EQ(cache->pipeline()->completedCount(), 1);
}

// A search is read a page at a time: nothing until its first page is read,
// then that page with the count of every match; each further page comes when
// the list asks for it (scrolled to the end), and the rows read so far stay
// the first rows. Read to the end, the list is the whole search's list.
TEST(ItemListFetchCacheTest, ASearchShowsItsFirstPageWithItsCountAndReadsTheRestAsScrolled)
{
    TestLibrary library;
    std::vector<TestItem> items = plainItems(600);
    // A crawl with one page near the top and one far down: its row on the
    // first page counts both.
    items[590].session = QStringLiteral("s1");
    items[3].session = QStringLiteral("s1");
    items[590].folder = items[3].folder = QStringLiteral("Inbox/Crawl");
    library.addAll(items);
    CacheSetup setup(library);
    auto cache = setup.make();
    const QString key = QStringLiteral("search item");
    ItemListRequest request = searching(library, QStringLiteral("item"));
    request.groupCrawls = true;
    const ItemListRows whole = ItemListQueryCore::run(library.container->mainContext(), request, library.searchIndex).rows;
    ASSERT_EQ(whole.size(), 599);

    qint64 version = cache->dataVersion();
    EXPECT_TRUE(cache->rows(key, request, library.container).isEmpty());
    ASSERT_TRUE(waitForNewRows(*cache, version));
    const ItemListRows first = cache->rows(key, request, library.container);
    ASSERT_EQ(first.size(), ItemListFetchCache::searchPageSize);
    EXPECT_EQ(rowNames(first), rowNames(whole.first(first.size())));
    EXPECT_EQ(rowName(first.at(9)), QStringLiteral("crawl:s1(2)"));
    EXPECT_EQ(cache->entry(key)->matchedCount, 600);
    EXPECT_TRUE(cache->entry(key)->hasMore);
    // 250 rows hold 251 items: the crawl's row holds its page from far down.
    EXPECT_EQ(cache->unreadCount(key), 600 - 251);
    EXPECT_FALSE(cache->isInflight(key));
    EXPECT_EQ(cache->pipeline()->completedCount(), 1);

    // Scrolled to the end: the next page.
    version = cache->dataVersion();
    ASSERT_TRUE(cache->fetchMore(key, request, library.container));
    EXPECT_FALSE(cache->fetchMore(key, request, library.container)); // one page at a time
    ASSERT_TRUE(waitForNewRows(*cache, version));
    const ItemListRows second = cache->rows(key, request, library.container);
    ASSERT_EQ(second.size(), 2 * ItemListFetchCache::searchPageSize);
    EXPECT_EQ(rowNames(second), rowNames(whole.first(second.size())));
    EXPECT_EQ(cache->unreadCount(key), 600 - 501);

    version = cache->dataVersion();
    ASSERT_TRUE(cache->fetchMore(key, request, library.container));
    ASSERT_TRUE(waitForNewRows(*cache, version));
    EXPECT_EQ(rowNames(cache->rows(key, request, library.container)), rowNames(whole));
    EXPECT_FALSE(cache->entry(key)->hasMore);
    EXPECT_EQ(cache->entry(key)->matchedCount, 600);
    EXPECT_EQ(cache->unreadCount(key), 0);
    EXPECT_FALSE(cache->fetchMore(key, request, library.container));
    EXPECT_EQ(cache->pipeline()->completedCount(), 3);
}

// Searches whose rows need every match (another order), or that fit in one
// page, are read whole at once: their count is their rows.
TEST(ItemListFetchCacheTest, ASearchInAnotherOrderOrOfOnePageIsReadWhole)
{
    TestLibrary library;
    library.addAll(plainItems(300));
    CacheSetup setup(library);
    auto cache = setup.make();
    struct Case {
        const char *name;
        QString text;
        ContentSortOption order;
        qsizetype rows;
    };
    const Case cases[] = {
        {"title order", QStringLiteral("item"), ContentSortOption::titleAZ, 300},
        {"one page", QStringLiteral("item 7"), ContentSortOption::dateNewest, 11},
    };
    for (const Case &c : cases) {
        ItemListRequest request = searching(library, c.text);
        request.sortOption = c.order;
        const QString key = QString::fromLatin1(c.name);
        const qint64 version = cache->dataVersion();
        (void)cache->rows(key, request, library.container);
        ASSERT_TRUE(waitForNewRows(*cache, version)) << c.name;
        EXPECT_EQ(cache->rows(key, request, library.container).size(), c.rows) << c.name;
        EXPECT_FALSE(cache->entry(key)->hasMore) << c.name;
        EXPECT_EQ(cache->unreadCount(key), 0) << c.name;
        EXPECT_FALSE(cache->fetchMore(key, request, library.container)) << c.name;
    }
}

// Typing on: the pages the former search still waits for are not read (or,
// already running, not stored), so no page of an old search reaches the
// list; the pages it had stay, and scrolling it again reads on.
TEST(ItemListFetchCacheTest, ANewSearchCancelsThePagesTheOldOneWaitsFor)
{
    TestLibrary library;
    library.addAll(plainItems(600));
    CacheSetup setup(library);
    auto cache = setup.make();
    const ItemListRequest old = searching(library, QStringLiteral("item"));
    const ItemListRequest typed = searching(library, QStringLiteral("item 1"));
    const QString oldKey = QStringLiteral("item");
    const QString newKey = QStringLiteral("item 1");

    // A first page never shown: the next search is asked before it is read.
    (void)cache->rows(oldKey, old, library.container);
    EXPECT_TRUE(cache->isInflight(oldKey));
    qint64 version = cache->dataVersion();
    (void)cache->rows(newKey, typed, library.container);
    EXPECT_FALSE(cache->isInflight(oldKey));
    ASSERT_TRUE(waitForNewRows(*cache, version));
    ASSERT_TRUE(waitUntil([&] { return cache->pendingQueryCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(cache->entry(oldKey).has_value());
    EXPECT_EQ(cache->entry(newKey)->matchedCount, 111); // 1, 10-19, 100-199

    // A second page never shown: the old search's first page stays as read.
    version = cache->dataVersion();
    (void)cache->rows(oldKey, old, library.container);
    ASSERT_TRUE(waitForNewRows(*cache, version));
    ASSERT_TRUE(cache->fetchMore(oldKey, old, library.container));
    (void)cache->rows(newKey, typed, library.container);
    EXPECT_FALSE(cache->isInflight(oldKey));
    ASSERT_TRUE(waitUntil([&] { return cache->pendingQueryCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(cache->entry(oldKey)->rows.size(), ItemListFetchCache::searchPageSize);
    EXPECT_EQ(cache->entry(oldKey)->readLimit, ItemListFetchCache::searchPageSize);

    // Back to it, the list scrolls on from its first page.
    version = cache->dataVersion();
    EXPECT_EQ(cache->rows(oldKey, old, library.container).size(), ItemListFetchCache::searchPageSize);
    ASSERT_TRUE(cache->fetchMore(oldKey, old, library.container));
    ASSERT_TRUE(waitForNewRows(*cache, version));
    EXPECT_EQ(cache->entry(oldKey)->rows.size(), 2 * ItemListFetchCache::searchPageSize);
}

TEST(ItemListFetchCacheTest, InvalidationsAreCoalescedToOnePerInterval)
{
    TestLibrary library;
    library.addAll(plainItems(3));
    CacheSetup setup(library);
    auto cache = setup.make();
    cache->prewarm(library.container); // binds the container, whose saves are observed
    const qint64 epoch = cache->epoch();
    auto refresh = [] { NotificationCenter::shared().post(QStringLiteral("RefreshItemList")); };

    // The first signal after a quiet period takes effect at once.
    refresh();
    settle();
    EXPECT_EQ(cache->epoch(), epoch + 1);

    // 0.5 s later a save of the store waits for the end of the interval.
    setup.clock.advance(std::chrono::milliseconds(500));
    library.add({.number = 50, .title = QStringLiteral("New"), .hour = 50});
    settle();
    EXPECT_EQ(cache->epoch(), epoch + 1);
    EXPECT_EQ(setup.clock.running().size(), 1u);

    // 1.5 s after the first, more signals add nothing.
    setup.clock.advance(std::chrono::milliseconds(1000));
    refresh();
    NotificationCenter::shared().post(QStringLiteral("SyncApplied"));
    settle();
    EXPECT_EQ(setup.clock.running().size(), 1u);
    setup.clock.advance(std::chrono::milliseconds(499));
    EXPECT_EQ(cache->epoch(), epoch + 1);
    setup.clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(cache->epoch(), epoch + 2);
    EXPECT_EQ(setup.clock.running().size(), 0u);
}

TEST(ItemListFetchCacheTest, WhileSyncCatchesUpInvalidationsComeTenSecondsApart)
{
    TestLibrary library;
    CacheSetup setup(library);
    setup.catchingUp = true;
    auto cache = setup.make();
    const qint64 epoch = cache->epoch();
    auto synced = [] { NotificationCenter::shared().post(QStringLiteral("SyncApplied")); };

    synced();
    settle();
    EXPECT_EQ(cache->epoch(), epoch + 1);
    setup.clock.advance(std::chrono::milliseconds(3000));
    synced();
    settle();
    setup.clock.advance(std::chrono::milliseconds(6999));
    EXPECT_EQ(cache->epoch(), epoch + 1);
    setup.clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(cache->epoch(), epoch + 2);

    // Once caught up, two seconds are enough again.
    setup.catchingUp = false;
    setup.clock.advance(std::chrono::milliseconds(2000));
    synced();
    settle();
    EXPECT_EQ(cache->epoch(), epoch + 3);
}

TEST(ItemListFetchCacheTest, RowsOfAQueryInvalidatedWhileRunningAreShownAndFetchedAgain)
{
    TestLibrary library;
    library.addAll(plainItems(10));
    CacheSetup setup(library);
    auto cache = setup.make();
    const QString key = QStringLiteral("search");
    const ItemListRequest request = searching(library, QStringLiteral("Item"));

    const qint64 version = cache->dataVersion();
    const qint64 started = cache->epoch();
    cache->rows(key, request, library.container);
    // Nothing has been delivered yet: the main thread has not returned to its loop.
    cache->scheduleInvalidation();
    EXPECT_EQ(cache->epoch(), started + 1);
    ASSERT_TRUE(waitUntil([&] { return !cache->isInflight(key); }));
    EXPECT_GT(cache->dataVersion(), version + 1);
    EXPECT_EQ(cache->entry(key)->epoch, started);

    EXPECT_EQ(cache->rows(key, request, library.container).size(), 10);
    EXPECT_TRUE(cache->isInflight(key));
    ASSERT_TRUE(waitUntil([&] { return !cache->isInflight(key); }));
    EXPECT_EQ(cache->entry(key)->epoch, cache->epoch());
}

TEST(ItemListFetchCacheTest, AppStateInitializedEmptiesTheCacheButARunningQueryStillDelivers)
{
    TestLibrary library;
    library.addAll(plainItems(10));
    CacheSetup setup(library);
    auto cache = setup.make();
    const QString key = QStringLiteral("search");
    const ItemListRequest request = searching(library, QStringLiteral("Item"));

    cache->rows(QStringLiteral("other"), allItems(library), library.container);
    cache->rows(key, request, library.container);
    const qint64 version = cache->dataVersion();
    const qint64 started = cache->epoch();
    cache->reset(true);
    EXPECT_EQ(cache->dataVersion(), version + 1);
    EXPECT_FALSE(cache->entry(QStringLiteral("other")));
    EXPECT_FALSE(cache->isInflight(key));

    ASSERT_TRUE(waitUntil([&] { return cache->entry(key).has_value(); }));
    EXPECT_EQ(cache->entry(key)->epoch, started);
    EXPECT_LT(cache->entry(key)->epoch, cache->epoch());

    // The notification does the same, on the main thread's next turn.
    NotificationCenter::shared().post(QStringLiteral("AppStateInitialized"));
    EXPECT_TRUE(cache->entry(key).has_value());
    settle();
    EXPECT_FALSE(cache->entry(key).has_value());
}

TEST(ItemListFetchCacheTest, WindowedRowsAreCachedUntilNewRowsArrive)
{
    TestLibrary library;
    library.addAll(plainItems(30));
    CacheSetup setup(library);
    auto cache = setup.make();
    const QString key = QStringLiteral("all");
    const qint64 version = cache->dataVersion();
    cache->rows(key, allItems(library), library.container);
    ASSERT_TRUE(waitForNewRows(*cache, version));
    const ItemListRows rows = cache->rows(key, allItems(library), library.container);

    EXPECT_EQ(cache->windowedRows(key, 30, rows).constData(), rows.constData());
    EXPECT_EQ(cache->windowedRows(key, 250, rows).constData(), rows.constData());
    const ItemListRows slice = cache->windowedRows(key, 10, rows);
    EXPECT_EQ(rowNames(slice), QStringLiteral("30 29 28 27 26 25 24 23 22 21"));
    EXPECT_EQ(cache->windowedRows(key, 10, rows).constData(), slice.constData());
    cache->scheduleInvalidation();
    EXPECT_NE(cache->windowedRows(key, 10, rows).constData(), slice.constData());
}

TEST(ItemListFetchCacheTest, SnapshotFileKeepsTheTwentyLatestListsAcrossARestart)
{
    TestLibrary library;
    library.addAll(plainItems(130));
    CacheSetup setup(library);
    auto keyOf = [](int n) { return QStringLiteral("key %1").arg(n, 2, 10, QLatin1Char('0')); };
    {
        auto cache = setup.make();
        for (int n = 1; n <= 25; ++n) {
            const qint64 version = cache->dataVersion();
            cache->rows(keyOf(n), searching(library, QStringLiteral("Item")), library.container);
            ASSERT_TRUE(waitForNewRows(*cache, version));
        }
        // Written two seconds after the last completed query, not before.
        QSignalSpy written(cache.get(), &ItemListFetchCache::snapshotsPersisted);
        setup.clock.advance(std::chrono::milliseconds(1999));
        EXPECT_FALSE(QFile::exists(library.snapshotFile()));
        setup.clock.advance(std::chrono::milliseconds(1));
        ASSERT_TRUE(written.wait());
    }

    QFile file(library.snapshotFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QStringList expectedOrder;
    for (int n = 6; n <= 25; ++n)
        expectedOrder.append(keyOf(n));
    EXPECT_EQ(json[QStringLiteral("order")].toVariant().toStringList(), expectedOrder);
    EXPECT_EQ(json[QStringLiteral("entries")].toObject().keys().size(), 20);
    EXPECT_EQ(json[QStringLiteral("entries")][keyOf(25)].toArray().size(), 100);

    // The next launch shows the first hundred at once, stale, then all 130.
    auto restarted = setup.make();
    const qint64 version = restarted->dataVersion();
    const ItemListRows shown = restarted->rows(keyOf(25), searching(library, QStringLiteral("Item")),
                                               library.container);
    EXPECT_EQ(shown.size(), 100);
    EXPECT_EQ(rowName(shown.first()), QStringLiteral("130"));
    EXPECT_EQ(restarted->entry(keyOf(25))->epoch, restarted->epoch() - 1);
    EXPECT_EQ(restarted->snapshotKeyOrder(), expectedOrder);
    ASSERT_TRUE(waitForNewRows(*restarted, version));
    EXPECT_EQ(restarted->rows(keyOf(25), searching(library, QStringLiteral("Item")), library.container).size(),
              130);
}

TEST(ItemListFetchCacheTest, AnyFaultInTheSnapshotFileDropsAllOfIt)
{
    TestLibrary library;
    library.addAll(plainItems(5));
    library.addAll({{.number = 20, .title = QStringLiteral("Crawled"), .hour = 20,
                     .folder = QStringLiteral("Crawls/site"), .session = QStringLiteral("s")}});
    CacheSetup setup(library);
    const QString key = QStringLiteral("all");
    const ItemListRequest request = searching(library, QStringLiteral("e"));
    {
        auto cache = setup.make();
        const qint64 version = cache->dataVersion();
        ItemListRequest grouped = request;
        grouped.groupCrawls = true;
        cache->rows(key, grouped, library.container);
        ASSERT_TRUE(waitForNewRows(*cache, version));
        QSignalSpy written(cache.get(), &ItemListFetchCache::snapshotsPersisted);
        setup.clock.advance(std::chrono::milliseconds(ItemListFetchCache::persistDelayMs));
        ASSERT_TRUE(written.wait());
    }
    const QByteArray good = readTestFile(library.snapshotFile());
    ASSERT_TRUE(good.contains("crawlGroup"));

    const QByteArray itemRow = R"({"item":{"_0":)";
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"intact", good},
        {"a row with both cases", QByteArray(good).replace(itemRow, R"({"crawlGroup":{"_0":{}},"item":{"_0":)")},
        {"a row with neither", QByteArray(good).replace(itemRow, R"({"row":{"_0":)")},
        {"not JSON", good.left(good.size() / 2)},
        {"no order", QByteArray(good).replace("\"order\"", "\"other\"")},
        {"crawl folder outside the library",
         QByteArray(good).replace(library.archiv().toUtf8() + "/Crawls/site", "/etc")},
    };
    for (const auto &[name, content] : files) {
        writeTestFile(library.snapshotFile(), content);
        auto cache = setup.make();
        const ItemListRows shown = cache->rows(key, request, library.container);
        if (std::string(name) == "intact")
            EXPECT_EQ(shown.size(), 6) << name;
        else
            EXPECT_TRUE(shown.isEmpty()) << name;
    }
}

TEST(ItemListFetchCacheTest, AnotherLibrarysContainerDropsEverythingAndReadsItsFile)
{
    TestLibrary first;
    first.addAll(plainItems(5));
    TestLibrary second;
    second.addAll(plainItems(3));
    CacheSetup setup(first);
    auto cache = setup.make();
    const QString key = QStringLiteral("search");

    qint64 version = cache->dataVersion();
    cache->rows(key, searching(first, QStringLiteral("Item")), first.container);
    ASSERT_TRUE(waitForNewRows(*cache, version));
    ASSERT_EQ(cache->entry(key)->rows.size(), 5);

    // The second library left a list behind at its last run.
    ListSnapshotFile left;
    left.entries.insert(QStringLiteral("remembered"), ItemListRows{ItemListRow(ItemRowModel())});
    left.order = {QStringLiteral("remembered")};
    writeTestFile(second.snapshotFile(), left.encode());

    setup.root = second.root();
    version = cache->dataVersion();
    EXPECT_TRUE(cache->rows(key, searching(second, QStringLiteral("Item")), second.container).isEmpty());
    EXPECT_EQ(cache->dataVersion(), version); // a change of container is not a change to show
    EXPECT_EQ(cache->snapshotKeyOrder(), QStringList{QStringLiteral("remembered")});
    EXPECT_TRUE(cache->entry(QStringLiteral("remembered")).has_value());
    ASSERT_TRUE(waitUntil([&] { return cache->entry(key).has_value(); }));
    EXPECT_EQ(cache->entry(key)->rows.size(), 3);

    // A query still running for the library left behind brings nothing into the other.
    setup.root = first.root();
    cache->rows(key, searching(first, QStringLiteral("Item")), first.container);
    setup.root = second.root();
    cache->rows(QStringLiteral("other"), searching(second, QStringLiteral("Item 1")), second.container);
    ASSERT_TRUE(waitUntil([&] { return cache->pendingQueryCount() == 0; }));
    EXPECT_FALSE(cache->entry(key).has_value());
    EXPECT_EQ(cache->entry(QStringLiteral("other"))->rows.size(), 1);
}

// Rows a page-text search found while the index was being rebuilt say so
// until they are asked again; an answer that lands after the rebuild ended
// is stale at once, so the list asks again.
TEST(ItemListFetchCacheTest, RowsFoundWhileTheIndexWasIncompleteStayMarkedUntilAskedAgain)
{
    TestLibrary library;
    library.addAll({{.number = 1, .title = QStringLiteral("Item 1"), .hour = 1, .pageText = QStringLiteral("moraine")}});
    CacheSetup setup(library);
    auto cache = setup.make();
    ItemListRequest request = searching(library, QStringLiteral("moraine"));
    request.searchFullText = true;
    const QString key = QStringLiteral("moraine");

    SearchIndexStatus &status = SearchIndexStatus::shared();
    const int rebuild = status.begin();
    qint64 version = cache->dataVersion();
    (void)cache->rows(key, request, library.container);
    ASSERT_TRUE(waitForNewRows(*cache, version));
    EXPECT_TRUE(cache->isPartial(key));
    EXPECT_EQ(cache->entry(key)->epoch, cache->epoch()); // still as fresh as the index allows

    status.finish(rebuild);
    EXPECT_TRUE(cache->isPartial(key)); // the rows shown are still those
    // What the list does when the rebuild ends: its rows go stale and are asked again.
    const qint64 before = cache->epoch();
    cache->scheduleInvalidation();
    settle();
    ASSERT_GT(cache->epoch(), before);
    version = cache->dataVersion();
    EXPECT_EQ(cache->rows(key, request, library.container).size(), 1); // the stale rows meanwhile
    ASSERT_TRUE(waitForNewRows(*cache, version));
    EXPECT_FALSE(cache->isPartial(key));
    EXPECT_EQ(cache->entry(key)->rows.size(), 1);
}
