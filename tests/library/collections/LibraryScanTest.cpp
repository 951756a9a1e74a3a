// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/collections/CrawlMembershipRepair.h"
#include "Pellorin/library/disk/DataLoadingService.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"
#include "ManualClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using Outcome = DataLoadingService::Outcome;

// Runs the library loader over folders on disk and checks the rows it makes, the text it prints
// and the reasons it gives for a re-index. Most tests build a FixtureLibrary, whose load() starts
// the loader and waits for its result. The first load scans Archiv into the empty store; later
// ones trust the store unless the marker in the settings says that a scan did not finish. The
// watchdog tests drive time by hand, and the last tests check that folder paths follow the disk,
// or stay as they are when the walk fails.
const QString crawlSession = QStringLiteral("crawl-session-1");

// A library of about twenty item folders with the cases the scan must handle.
struct FixtureLibrary : TestLibrary {
    // Collects the reasons in the order the loader gives them. Tests compare the whole list, so
    // they clear it between loads to see one load's reasons alone.
    QStringList reindexReasons;
    // The item count the loader is told the index holds. Without a value the fast path takes the
    // index for empty.
    std::optional<qint64> indexedItems;
    // Borrows the settings and the collection manager from the base struct, which is built before
    // this member and destroyed after it.
    DataLoadingService loader{settings.get(), &collections};
    QString deepPlainFolder;
    // Holds the folder of item 17 first and of item 18 second.
    QStringList crawlPages;

    FixtureLibrary()
    {
        loader.setReindexer([this](const auto &, const QString &reason) { reindexReasons.append(reason); });
        // Reads the member at each call, so a test can change the count between two loads.
        loader.setIndexStatsProvider([this] { return indexedItems; });

        for (int n = 1; n <= 8; ++n)
            makeItemFolder(QStringLiteral("Inbox/item-%1").arg(n), sampleMeta(uuidNumber(n)));
        // Lies directly in Archiv and so has no parent folder to name; the load is expected to
        // give it Inbox.
        makeItemFolder(QStringLiteral("top-level"), sampleMeta(uuidNumber(9)));
        makeItemFolder(QStringLiteral("A/B/nested"), sampleMeta(uuidNumber(10)));

        // Duplicate uuid: the first folder listed wins, whichever it is.
        makeItemFolder(QStringLiteral("Dup/one"), sampleMeta(uuidNumber(11), QStringLiteral("Twin")));
        // Both twins carry the same title, so the expected log line is the same whichever of them
        // is skipped.
        makeItemFolder(QStringLiteral("Dup/two"), sampleMeta(uuidNumber(11), QStringLiteral("Twin")));

        // Ten levels below Archiv is the deepest item folder found.
        QString deep;
        // Builds d1/ to d9/, so deep-item sits on level ten and is found, while too-deep inside
        // d10 sits on level eleven and is not.
        for (int level = 1; level <= 9; ++level)
            deep += QStringLiteral("d%1/").arg(level);
        makeItemFolder(deep + QStringLiteral("deep-item"), sampleMeta(uuidNumber(12)));
        deepPlainFolder = deep + QStringLiteral("d10");
        makeItemFolder(deepPlainFolder + QStringLiteral("/too-deep"), sampleMeta(uuidNumber(13)));

        // Snapshots: both missing → pending; one present → not; one escaping the folder is dropped.
        ItemMeta missing = sampleMeta(uuidNumber(14));
        missing.snapshots = {snapshot(QStringLiteral("snapshot.html")), snapshot(QStringLiteral("snapshot.webp"))};
        makeItemFolder(QStringLiteral("Inbox/missing-files"), missing);
        ItemMeta present = sampleMeta(uuidNumber(15));
        // Only snapshot.html is written for this item, and the entry that climbs out gets no row,
        // so one snapshot remains.
        present.snapshots = {snapshot(QStringLiteral("snapshot.html")), snapshot(QStringLiteral("../escape.html"))};
        writeTestFile(makeItemFolder(QStringLiteral("Inbox/present-files"), present) + QStringLiteral("/snapshot.html"),
                      "<p>x</p>");
        // This file really exists, so the escaping entry is refused for where it points and not
        // because its target is missing.
        writeTestFile(archiv + QStringLiteral("/Inbox/escape.html"), "outside the item folder");
        // A file named right in the folder that is a link out of it counts as missing too.
        ItemMeta outside = sampleMeta(uuidNumber(19));
        outside.snapshots = {snapshot(QStringLiteral("../escape.html")), snapshot(QStringLiteral("linked.html"))};
        // The second argument makes the item folder before the link is created in it.
        QFile::link(archiv + QStringLiteral("/Inbox/escape.html"),
                    makeItemFolder(QStringLiteral("Inbox/escaping"), outside) + QStringLiteral("/linked.html"));

        // Collection paths: foreign library, relative, this library, and unusable ones.
        ItemMeta member = sampleMeta(uuidNumber(16));
        // Five entries become three: the foreign path is moved to this library's Work/Sub, and the
        // relative Work and the full path both become this library's Work. The repeat is kept. The
        // path outside any Collections folder and the bare Collections root are dropped.
        member.collections = {QStringLiteral("/Other/Lib/Collections/Work/Sub"), QStringLiteral("Work"),
                              collectionPath(QStringLiteral("Work")), QStringLiteral("/Elsewhere/Work"),
                              collectionsRoot};
        member.isCrawlLandingPage = true;
        makeItemFolder(QStringLiteral("Inbox/member"), member);

        // A crawl folder whose items lost their crawl session.
        writeTestFile(archiv + QStringLiteral("/Sites/example/crawl.json"),
                      QStringLiteral(R"({"sessionID":"%1","startURL":"https://example.org/",
                          "pages":[{"url":"https://example.org/index.html","finalURL":"https://example.org/index.html","itemUUID":"%2","itemDirName":"p1","depth":0},
                                   {"url":"https://example.org/b","finalURL":"https://example.org/b","itemUUID":"%3","itemDirName":"p2","depth":1}]})")
                          .arg(crawlSession, uuidNumber(17), uuidNumber(18))
                          .toUtf8());
        for (int n : {17, 18}) {
            const ItemMeta page = sampleMeta(uuidNumber(n));
            // The folder name comes from the item's key, whereas crawl.json lists the pages under
            // p1 and p2.
            crawlPages.append(makeItemFolder(QStringLiteral("Sites/example/")
                                                 + FileStructureManager::itemDirectoryName(ItemFolderKey::from(page)),
                                             page));
        }

        writeTestFile(archiv + QStringLiteral("/Inbox/broken/meta.json"), "{ not a record");
        // The record itself is valid, so the hidden folder name is the one thing that keeps item
        // 20 out.
        writeTestFile(archiv + QStringLiteral("/.hidden/x/meta.json"), sampleMeta(uuidNumber(20)).encode());

        makeCollection(QStringLiteral("Work/Sub"));
        makeCollection(QStringLiteral("Work"));
        // A hidden folder among the collections must not get a row; the first test expects just
        // Work and Work/Sub.
        QDir().mkpath(collectionPath(QStringLiteral(".hidden")));
        collections.initializeCollectionsDirectory();
    }

    static SnapshotMeta snapshot(const QString &path)
    {
        SnapshotMeta entry;
        entry.type = path.endsWith(QStringLiteral(".webp")) ? SnapshotType::screenshot : SnapshotType::html;
        entry.relativePath = path;
        // Not a real digest, yet item 15 must load as not pending, so that state cannot depend on
        // a matching hash.
        entry.contentHash = QStringLiteral("hash");
        // Matches the eight bytes of <p>x</p> that the fixture writes for item 15.
        entry.byteSize = 8;
        entry.createdAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
        return entry;
    }

    // Runs one load to its end and returns how it ended. The loader reports through a callback, so
    // the method waits for it, and a load that reports nothing in time fails the test and counts
    // as failed.
    Outcome load()
    {
        std::optional<Outcome> outcome;
        std::optional<int> adopted;
        // The connection ends with this local object, so a late signal cannot reach the lambda
        // once adopted is gone.
        QObject receiver;
        // Connected before the load starts so that the signal cannot be missed. It has to come
        // even when no folder was adopted, since load() waits for it after each fast path.
        QObject::connect(&loader, &DataLoadingService::orphansAdopted, &receiver, [&](int n) { adopted = n; });
        loader.loadLibrary(root, container, [&](Outcome o) { outcome = o; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 10000));
        // A load from the store looks for folders without a row after it is done.
        if (outcome == Outcome::fastPath)
            EXPECT_TRUE(waitUntil([&] { return adopted.has_value(); }, 10000));
        return outcome.value_or(Outcome::failed);
    }

    // Returns null when the fetch fails, when there is no row and also when there are several, so
    // a non-null result proves that the uuid is unique in the store.
    std::shared_ptr<Item> item(int n)
    {
        auto items = context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuidNumber(n)});
        return items && items->size() == 1 ? items->front() : nullptr;
    }
};

// Loads the whole fixture once and checks each of its cases, then runs the crawl repair twice over
// the rows and folders this load left.
TEST(LibraryScan, LoadsFixtureIntoEmptyStore)
{
    FixtureLibrary library;
    Outcome outcome = Outcome::failed;
    const QString output = capturedOutput([&] { outcome = library.load(); });
    EXPECT_EQ(outcome, Outcome::scanned);
    EXPECT_EQ(library.reindexReasons, QStringList{QStringLiteral("initial file system scan")});
    // A scan that ran to its end leaves no marker, so the next load may trust the store.
    EXPECT_FALSE(library.settings->value(DataLoadingService::markerKey()).isValid());

    // Items 1 to 12 make twelve, the twins counting once, and 14 to 19 make six more. Item 13 is
    // too deep, item 20 is hidden and the broken record cannot be read.
    EXPECT_EQ(*library.context().fetchCount(FetchDescriptor<Item>{}), 18);
    EXPECT_TRUE(output.contains(QStringLiteral("Skipping duplicate UUID during loading: %1 (Twin)").arg(uuidNumber(11))));
    EXPECT_TRUE(output.contains(QStringLiteral("Max depth reached when scanning Archiv for items")));
    EXPECT_TRUE(output.contains(QStringLiteral("❌ Failed to load item from ") + library.archiv + QStringLiteral("/Inbox/broken")));
    EXPECT_FALSE(library.item(13)); // a folder too deep is never listed
    EXPECT_FALSE(library.item(20)); // hidden folders are skipped

    EXPECT_EQ(library.item(1)->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_EQ(library.item(9)->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_EQ(library.item(10)->physicalFolderPath(), QStringLiteral("A/B"));
    EXPECT_EQ(library.item(12)->physicalFolderPath(), QStringLiteral("d1/d2/d3/d4/d5/d6/d7/d8/d9"));
    // The stored path names the folder that holds the item's own folder, relative to Archiv, and
    // leaves out the item folder's name.
    EXPECT_EQ(library.item(17)->physicalFolderPath(), QStringLiteral("Sites/example"));

    EXPECT_TRUE(library.item(14)->contentPending());
    EXPECT_FALSE(library.item(15)->contentPending());
    EXPECT_FALSE(library.item(1)->contentPending());
    EXPECT_TRUE(library.item(19)->contentPending()); // its listed files lie outside its folder or are links
    // The file exists next to the item folder, but ../escape.html still gets no row.
    EXPECT_EQ(library.item(15)->snapshots().size(), 1u);
    // Item 19's link keeps its row: the name is inside the folder, only its file does not count.
    EXPECT_EQ(*library.context().fetchCount(FetchDescriptor<Snapshot>{}), 4);

    auto member = library.item(16);
    EXPECT_EQ(member->collections(), (QStringList{library.collectionPath(QStringLiteral("Work/Sub")),
                                                  library.collectionPath(QStringLiteral("Work")),
                                                  library.collectionPath(QStringLiteral("Work"))}));
    EXPECT_TRUE(member->isCrawlLandingPage());
    EXPECT_FALSE(library.item(1)->isCrawlLandingPage());

    // The paths stored on item 16 make no collection rows of their own; the rows match the visible
    // collection folders.
    auto rows = library.context().fetch(FetchDescriptor<Collection>{});
    ASSERT_TRUE(rows);
    QStringList paths;
    for (const auto &row : *rows)
        paths.append(row->path());
    paths.sort();
    EXPECT_EQ(paths, (QStringList{library.collectionPath(QStringLiteral("Work")),
                                  library.collectionPath(QStringLiteral("Work/Sub"))}));

    // The crawl repair gives the crawl's pages their session and marks the landing page.
    CrawlMembershipRepair::setURLNormalizer([](const QUrl &url) -> std::optional<QUrl> {
        QUrl normal = url;
        if (normal.path().endsWith(QStringLiteral("/index.html")))
            normal.setPath(normal.path().chopped(10));
        return normal;
    });
    std::optional<int> restored;
    const QString repairOutput = capturedOutput([&] {
        // The repair reports through a callback, so the wait belongs inside the capture; otherwise
        // text printed before the report could be lost.
        CrawlMembershipRepair::run(library.container, library.root, library.recorder, [&](int n) { restored = n; });
        EXPECT_TRUE(waitUntil([&] { return restored.has_value(); }));
    });
    EXPECT_EQ(restored, 2);
    EXPECT_TRUE(repairOutput.contains(QStringLiteral("🔧 CrawlMembershipRepair: restored crawl membership on 2 item(s)")));
    EXPECT_EQ(library.item(17)->crawlSessionID(), crawlSession);
    EXPECT_TRUE(library.item(17)->isCrawlLandingPage());
    EXPECT_FALSE(library.item(18)->isCrawlLandingPage());
    // The session must reach the page's meta.json as well as its row, or a later scan from disk
    // would lose it again.
    auto sidecar = ItemMeta::decode(readTestFile(library.crawlPages.at(1) + QStringLiteral("/meta.json")));
    ASSERT_TRUE(sidecar);
    EXPECT_EQ(sidecar->crawlSessionID, crawlSession);
    EXPECT_TRUE(library.recorder.records.isEmpty() || !library.recorder.records.join(u' ').contains(uuidNumber(18)));
    // One change for each repaired page was offered while recording was suppressed, so the repair
    // is not passed on as an edit made by the user.
    EXPECT_EQ(library.recorder.suppressed.size(), 2);

    // With both pages repaired, a second run must find nothing to restore. The reset is needed
    // because the wait would otherwise end at once on the old value.
    restored.reset();
    CrawlMembershipRepair::run(library.container, library.root, library.recorder, [&](int n) { restored = n; });
    EXPECT_TRUE(waitUntil([&] { return restored.has_value(); }));
    EXPECT_EQ(restored, 0);
    // The normalizer is set on the class and not on an object, so it is cleared here to keep it
    // from reaching later tests.
    CrawlMembershipRepair::setURLNormalizer({});
}

// Loads the same unchanged library again with three different index counts. The store holds 18
// items, so 18 asks for nothing, while no count and 17 each ask for a re-index with a reason of
// their own.
TEST(LibraryScan, FastPathUsesTheStoreAndReindexesOnlyAnIndexThatLacksItems)
{
    FixtureLibrary library;
    ASSERT_EQ(library.load(), Outcome::scanned);
    library.reindexReasons.clear();

    library.indexedItems = 18;
    EXPECT_EQ(library.load(), Outcome::fastPath);
    EXPECT_TRUE(library.reindexReasons.isEmpty());

    library.indexedItems = std::nullopt;
    EXPECT_EQ(library.load(), Outcome::fastPath);
    EXPECT_EQ(library.reindexReasons, QStringList{QStringLiteral("index empty on fast path")});

    // An earlier re-index that did not finish is taken up again.
    library.reindexReasons.clear();
    library.indexedItems = 17;
    EXPECT_EQ(library.load(), Outcome::fastPath);
    EXPECT_EQ(library.reindexReasons, QStringList{QStringLiteral("index lacks items on fast path")});
}

// What an apply or a restore stopped half way leaves: item folders the store
// has no row for. The start-up that trusts the store adopts them and says so.
TEST(LibraryScan, FastPathAdoptsItemFoldersThatHaveNoRow)
{
    FixtureLibrary library;
    ASSERT_EQ(library.load(), Outcome::scanned);
    library.reindexReasons.clear();

    ItemMeta late = sampleMeta(uuidNumber(40));
    // Comes from another library's Collections folder; adoption must move it to this library's
    // root just as the scan does.
    late.collections = {QStringLiteral("/elsewhere/Collections/Reading")};
    library.makeItemFolder(QStringLiteral("Work/Deep/late__") + uuidNumber(40), late);
    // No uuid in the folder's name, so this item can be recognised by its meta.json alone.
    library.makeItemFolder(QStringLiteral("Inbox/plain-name"), sampleMeta(uuidNumber(41)));
    // The reverse case: the name carries a uuid but the record cannot be read, and a name alone is
    // not enough for a row.
    writeTestFile(library.archiv + QStringLiteral("/Inbox/broken__") + uuidNumber(42) + QStringLiteral("/meta.json"), "{");
    // Equals the rows present before adoption, so the index does not count as lacking items and
    // the adoption is the one reason left for a re-index.
    library.indexedItems = 18;
    Outcome outcome = Outcome::failed;
    const QString output = capturedOutput([&] { outcome = library.load(); });
    EXPECT_EQ(outcome, Outcome::fastPath);
    EXPECT_TRUE(output.contains(QStringLiteral("Adopted 2 item folders"))) << output.toStdString();
    auto adopted = library.item(40);
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->physicalFolderPath(), QStringLiteral("Work/Deep"));
    EXPECT_EQ(adopted->collections(), QStringList{library.root + QStringLiteral("/Collections/Reading")});
    ASSERT_TRUE(library.item(41));
    EXPECT_FALSE(library.item(42));
    EXPECT_FALSE(library.item(13)) << "no deeper than the scan goes";
    EXPECT_EQ(library.reindexReasons, QStringList{QStringLiteral("adopted item folders")});

    // Once adopted, nothing is read again.
    library.indexedItems = 20;
    const QString again = capturedOutput([&] { EXPECT_EQ(library.load(), Outcome::fastPath); });
    EXPECT_FALSE(again.contains(QStringLiteral("Adopted"))) << again.toStdString();
}

// A crawl killed before moving a page into place leaves its hidden staging
// folder; the next start removes those older than itself, and only those.
TEST(LibraryScan, FastPathRemovesThePageFoldersAnInterruptedCrawlLeft)
{
    FixtureLibrary library;
    ASSERT_EQ(library.load(), Outcome::scanned);
    const QString crawl = library.archiv + QStringLiteral("/Sites/example/");
    // Made an hour before this start, or (a crawl running now) after it.
    struct Folder {
        QString name;
        bool old;
        bool kept;
    };
    // Removal needs the .partial- prefix, a uuid after it and an age greater than this start. The
    // first two folders meet all three; each of the others misses one and stays.
    const QList<Folder> folders{
        {QStringLiteral(".partial-") + uuidNumber(50), true, false},
        {QStringLiteral(".partial-") + uuidNumber(51), true, false},
        {QStringLiteral(".partial-") + uuidNumber(52), false, true},
        {QStringLiteral(".partial-not-a-uuid"), true, true},
        {QStringLiteral(".other-") + uuidNumber(53), true, true},
    };
    // An hour either way keeps the folders clearly on one side of the start, however coarse the
    // file system's times are.
    const timeval hourAgo[2]{{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    const timeval hourAhead[2]{{time(nullptr) + 3600, 0}, {time(nullptr) + 3600, 0}};
    for (const Folder &folder : folders) {
        // A whole page: it must not be adopted either.
        writeTestFile(crawl + folder.name + QStringLiteral("/assets/a.css"), "a");
        writeTestFile(crawl + folder.name + QStringLiteral("/meta.json"), sampleMeta(uuidNumber(60)).encode());
        // Must come last, because creating assets and meta.json in the folder sets its
        // modification time to now.
        ASSERT_EQ(::utimes(QFile::encodeName(crawl + folder.name).constData(), folder.old ? hourAgo : hourAhead), 0);
    }
    library.indexedItems = 18;
    const QString output = capturedOutput([&] { EXPECT_EQ(library.load(), Outcome::fastPath); });
    EXPECT_TRUE(output.contains(QStringLiteral("Removed 2 unfinished crawl page folder(s)"))) << output.toStdString();
    for (const Folder &folder : folders)
        EXPECT_EQ(QFileInfo::exists(crawl + folder.name), folder.kept) << folder.name.toStdString();
    // All five folders carry item 60's record, so a row for it would mean that a hidden folder had
    // been adopted.
    EXPECT_FALSE(library.item(60));
    EXPECT_TRUE(library.item(17)) << "the crawl's saved pages stay";
}

TEST(LibraryScan, WatchdogStopsTheScanAndTheNextLoadCompletesIt)
{
    FixtureLibrary library;
    // Adds 1500 folders to the fixture's 18 items, which gives the 1518 expected at the end.
    for (int n = 100; n < 1600; ++n)
        library.makeItemFolder(QStringLiteral("Bulk/item-%1").arg(n), sampleMeta(uuidNumber(n)));
    // The watchdog fires as the scan starts, before the worker can finish:
    // a real short timeout races the scan on a loaded machine.
    ManualClock clock;
    library.loader.setWatchdogTimer(clock.factory()());
    const auto connection = QObject::connect(&library.loader, &DataLoadingService::scanProgress, [&](int loaded) {
        // The report with zero items comes as the scan begins, and moving the clock by the full
        // timeout there makes the watchdog due at once.
        if (loaded == 0)
            clock.advance(DataLoadingService::defaultLoadTimeout);
    });

    Outcome outcome = Outcome::failed;
    const QString output = capturedOutput([&] { outcome = library.load(); });
    // Without this the second load would also run into the timeout on its first report.
    QObject::disconnect(connection);
    EXPECT_EQ(outcome, Outcome::cancelled);
    EXPECT_TRUE(output.contains(QStringLiteral("DataLoader: Load timeout - cancelling slow operations")));
    EXPECT_TRUE(output.contains(QStringLiteral("Data loading cancelled due to timeout - using partial data")));
    // The marker stores the library's path in its standardized form, so the expected value has to
    // go through the same function.
    EXPECT_EQ(library.settings->value(DataLoadingService::markerKey()).toStringList(),
              QStringList{DataLoadingService::standardizedPath(library.root)});
    const qint64 partial = *library.context().fetchCount(FetchDescriptor<Item>{});
    // How many items were saved before the stop is left open, even none; the scan just must not be
    // complete.
    EXPECT_LT(partial, 1518);
    // A scan that was cut short asks for no re-index.
    EXPECT_TRUE(library.reindexReasons.isEmpty());

    // The marker makes this load scan again although the store may already hold rows.
    const QString resumed = capturedOutput([&] { outcome = library.load(); });
    EXPECT_EQ(outcome, Outcome::scanned);
    // The line about completing a scan is required only when the first load left rows behind.
    if (partial > 0) {
        EXPECT_TRUE(resumed.contains(QStringLiteral("previous file system scan did not finish — completing it (%1 items")
                                         .arg(partial)));
    }
    // The exact total shows that rows saved by the first load were not added a second time.
    EXPECT_EQ(*library.context().fetchCount(FetchDescriptor<Item>{}), 1518);
    EXPECT_FALSE(library.settings->value(DataLoadingService::markerKey()).isValid());
}

TEST(LibraryScan, AScanThatKeepsMovingOutlastsTheWatchdogAndSavesAsItGoes)
{
    FixtureLibrary library;
    // Adds 4500 folders, 4518 items with the fixture's own, enough for several progress reports.
    for (int n = 100; n < 4600; ++n)
        library.makeItemFolder(QStringLiteral("Bulk/item-%1").arg(n), sampleMeta(uuidNumber(n)));
    // Nearly the whole timeout passes between any two reports, many timeouts in all.
    ManualClock clock;
    library.loader.setWatchdogTimer(clock.factory()());
    int reports = 0;
    // -1 means not sampled yet. If no report ever reaches 3000 items it stays so, and the check
    // for more than zero fails.
    qint64 storedMidway = -1;
    const auto connection = QObject::connect(&library.loader, &DataLoadingService::scanProgress, [&](int loaded) {
        ++reports;
        // One millisecond short of the timeout: a watchdog that starts anew at each report never
        // fires, while one that counts from the start of the load would fire by the second report.
        clock.advance(DataLoadingService::defaultLoadTimeout - std::chrono::milliseconds(1));
        if (loaded >= 3000 && storedMidway < 0)
            storedMidway = *library.context().fetchCount(FetchDescriptor<Item>{});
    });

    Outcome outcome = Outcome::failed;
    const QString output = capturedOutput([&] { outcome = library.load(); });
    QObject::disconnect(connection);
    EXPECT_EQ(outcome, Outcome::scanned);
    // At least four reports, so the clock has moved by nearly four timeouts in all.
    EXPECT_GT(reports, 3);
    EXPECT_FALSE(output.contains(QStringLiteral("Load timeout"))) << output.toStdString();
    EXPECT_EQ(*library.context().fetchCount(FetchDescriptor<Item>{}), 4518);
    // Rows reach the store before the scan ends.
    EXPECT_GT(storedMidway, 0);
    EXPECT_FALSE(library.settings->value(DataLoadingService::markerKey()).isValid());
}

// The marker is a list of library paths in the settings, sorted and without repeats. None of the
// paths has to exist on disk for this.
TEST(LibraryScan, MarkerKeepsOtherLibrariesSorted)
{
    TestLibrary library;
    DataLoadingService loader{library.settings.get(), &library.collections};
    loader.setScanIncomplete(true, QStringLiteral("/b/lib/"));
    loader.setScanIncomplete(true, QStringLiteral("/a/lib"));
    // Standardized, this is /a/lib again and adds no second entry, just as /b/lib/ lost its
    // closing slash.
    loader.setScanIncomplete(true, QStringLiteral("/a/./lib"));
    EXPECT_EQ(library.settings->value(DataLoadingService::markerKey()).toStringList(),
              (QStringList{QStringLiteral("/a/lib"), QStringLiteral("/b/lib")}));
    loader.setScanIncomplete(false, QStringLiteral("/a/lib"));
    loader.setScanIncomplete(false, QStringLiteral("/b/lib"));
    // Taking out the last path removes the key itself and leaves no empty list behind.
    EXPECT_FALSE(library.settings->value(DataLoadingService::markerKey()).isValid());
}

// Starts from three rows whose stored folders do not exist and puts a folder on disk for item 1
// only. Item 1 moves to where its folder is, item 2 falls back to Inbox, and item 3 is in Inbox
// already.
TEST(LibraryScan, FolderPathRebuildFollowsTheFolders)
{
    TestLibrary library;
    library.addItem(uuidNumber(1), {}, QStringLiteral("Old/Place"));
    library.addItem(uuidNumber(2), {}, QStringLiteral("Gone"));
    library.addItem(uuidNumber(3), {}, QStringLiteral("Inbox"));
    // An unreadable sidecar: the uuid in the folder's name still finds the item.
    writeTestFile(library.archiv + QStringLiteral("/Work/Clients/2024-03-05_140709_x__") + uuidNumber(1) + QStringLiteral("/meta.json"),
                  "{broken");
    int changed = 0;
    const QString output = capturedOutput(
        [&] { changed = DataLoadingService::rebuildItemCollections(library.root, library.context()); });
    // Items 1 and 2 changed; item 3 kept its value, so it is neither counted nor reported.
    EXPECT_EQ(changed, 2);
    // Sorted by uuid, so the index in the list follows the item number.
    auto items = library.context().fetch(FetchDescriptor<Item>{{}, {Item::Key::uuid.ascending()}});
    ASSERT_TRUE(items && items->size() == 3);
    EXPECT_EQ(items->at(0)->physicalFolderPath(), QStringLiteral("Work/Clients"));
    EXPECT_EQ(items->at(1)->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_EQ(output.count(QStringLiteral("not found in file system, defaulting to Inbox")), 1);
}

// A library root whose Archiv holds a folder that cannot be listed: its path
// is longer than the system takes, though its parent lists it as a folder.
// Made and removed through descriptors, the only way to reach it.
class UnlistableArchiv
{
public:
    UnlistableArchiv()
    {
        root = m_base.path();
        // Each round adds 201 characters, so the root ends between 3600 and 3800 and leaves room
        // for Archiv and the folders below it.
        while (root.size() < 3600)
            root += QLatin1Char('/') + QString(200, QLatin1Char('r'));
        archiv = root + QStringLiteral("/Archiv");
        m_parent = archiv;
        // Stops at 3950 or 3951 characters, still below Linux's limit of 4096 bytes for a path.
        // The child adds a slash and 200 more, about 4150, which is over it.
        while (m_parent.size() < 3950)
            m_parent += QLatin1Char('/') + QString(std::min<qsizetype>(200, 3950 - m_parent.size()), QLatin1Char('p'));
        EXPECT_TRUE(QDir().mkpath(m_parent));
        m_fd = ::open(QFile::encodeName(m_parent).constData(), O_RDONLY | O_DIRECTORY);
        EXPECT_GE(m_fd, 0);
        // The system sees just the short child name relative to the open parent, so the limit on
        // whole paths does not apply.
        EXPECT_EQ(::mkdirat(m_fd, m_child.constData(), 0755), 0);
        unlistable = m_parent + QLatin1Char('/') + QString::fromLatin1(m_child);
    }
    // The child has to go before m_base is destroyed, since removing the tree by path could not
    // reach it.
    ~UnlistableArchiv()
    {
        ::unlinkat(m_fd, m_child.constData(), AT_REMOVEDIR);
        ::close(m_fd);
    }

    QString root;
    QString archiv;
    QString unlistable;

private:
    TempFolder m_base;
    QString m_parent;
    // 200 bytes is a valid length for a single name; only the whole path is too long.
    QByteArray m_child = QByteArray(200, 'c');
    int m_fd = -1;
};

} // namespace

// A folder that cannot be listed leaves the walk incomplete, so an item not found may still exist
// there. Both ways into the rebuild, the direct call and the resumed scan, must then leave the
// stored paths alone.
TEST(LibraryScan, AFailedArchivWalkMovesNoItemToTheInbox)
{
    TestLibrary library;
    UnlistableArchiv place;
    // Checks the setup first: if this folder could be listed here, the rest of the test would
    // prove nothing.
    ASSERT_FALSE(LibraryFileOps::list(place.unlistable, true));
    // No folder for this item exists under the walked root, so a rebuild that went on after the
    // failure would move it to Inbox.
    library.addItem(uuidNumber(1), {}, QStringLiteral("Work/Clients"));

    // The folder-path rebuild on its own.
    QString output = capturedOutput(
        [&] { EXPECT_EQ(DataLoadingService::rebuildItemCollections(place.root, library.context()), 0); });
    EXPECT_TRUE(output.contains(QStringLiteral("Failed to enumerate Archiv directory"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("defaulting to Inbox"))) << output.toStdString();
    EXPECT_EQ(library.context().fetch(FetchDescriptor<Item>{})->front()->physicalFolderPath(),
              QStringLiteral("Work/Clients"));

    // The scan that completes an interrupted one.
    DataLoadingService loader{library.settings.get(), &library.collections};
    // Sets the marker by hand, so the load scans the folders instead of trusting the row already
    // in the store.
    loader.setScanIncomplete(true, place.root);
    std::optional<Outcome> outcome;
    output = capturedOutput([&] {
        loader.loadLibrary(place.root, library.container, [&](Outcome o) { outcome = o; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 10000));
    });
    EXPECT_TRUE(output.contains(QStringLiteral("Failed to enumerate Archiv directory"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("defaulting to Inbox"))) << output.toStdString();
    // Not a whole scan: the next launch tries again.
    EXPECT_TRUE(loader.isScanIncomplete(place.root));

    // Asks through a new context, so the check does not rest on an object the main context may
    // already hold.
    auto fresh = library.container->makeContext();
    auto items = (*fresh)->fetch(FetchDescriptor<Item>{Item::Key::uuid == uuidNumber(1)});
    ASSERT_TRUE(items && items->size() == 1);
    EXPECT_EQ(items->front()->physicalFolderPath(), QStringLiteral("Work/Clients"));
}
