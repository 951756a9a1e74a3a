// SPDX-License-Identifier: AGPL-3.0-or-later
// What the program itself does at launch with library files it cannot use as
// they are, and with the work it was killed in the middle of: the built program
// in a home of its own, real store and index files, pages on the fixture server.
#include "FixtureServer.h"
#include "ProgramProcess.h"
#include "TestHelpers.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "searchindex/SearchIndexManager.h"

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Lays out library files in a temporary home, runs the built program on them as a child process
// and, once that child has ended, opens the same store and index files in this process to see what
// it left. The child learns where to work from its environment alone, so tests and program meet at
// the same paths below the home. Progress is known only from the lines the program prints: a test
// waits for a line, ends the child, and only then reads the files. The launch tests get one
// process from their fixture, while the killed-program tests start several runs in turn over the
// same home.
std::shared_ptr<Item> makeItem(const QString &uuid, const QString &title)
{
    return std::make_shared<Item>(uuid, QStringLiteral("http://127.0.0.1:9/") + uuid, std::nullopt, title,
                                  QStringList(), QStringLiteral("127.0.0.1"), QDateTime::currentDateTimeUtc(),
                                  QStringList());
}

// Hidden files are listed too and the order is by name, so a comparison with an exact list shows
// any extra file left in the folder. Subfolders are not reported.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class ProgramLaunch : public ::testing::Test
{
protected:
    // HOME of the child is this same folder, so no path has to be handed to the program for it to
    // find the library.
    QString library() const { return home.filePath(QStringLiteral("Documents/Pellorin")); }
    QString database() const { return library() + QStringLiteral("/Database"); }

    // Declared before the process, whose environment is built from its path. Members are destroyed
    // in reverse, so a child still running is killed before its home is removed.
    TempFolder home;
    ProgramProcess program{programEnvironment(home.path())};
};

} // namespace

// Gives the program a store it must not touch. The refusal has to leave the same bytes and no
// further file, and must not turn into an attempt at recovery.
TEST_F(ProgramLaunch, AStoreOfANewerVersionIsRefusedAndOutlivesThePurge)
{
    const QString store = database() + QStringLiteral("/Model.sqlite");
    QDir().mkpath(database());
    {
        // The schema version is what the program objects to: 2.0.0 here, against the 1.0.0 that
        // its message names as the highest it reads. The surrounding block drops the container
        // before the file's bytes are taken as the reference.
        auto newer = ModelContainer::open(Schema(QStringLiteral("2.0.0"), {&Item::entityDescription()}),
                                          ModelConfiguration::file(store));
        ASSERT_TRUE(newer);
        (*newer)->mainContext().insert(makeItem(QStringLiteral("from-a-newer-version"), QStringLiteral("Kept")));
        ASSERT_TRUE((*newer)->mainContext().save());
    }
    const QByteArray before = readTestFile(store);

    ASSERT_TRUE(program.start());
    // Shows only that the start got past the refusal. The reason is checked after terminate(),
    // which gathers the rest of the output.
    ASSERT_TRUE(program.waitForOutput("the library's store is not open — the library is not loaded"))
        << program.output().constData();
    program.terminate();

    const QByteArray said = QByteArray("❌ Refusing the store ") + store.toUtf8()
        + ": the file has schema version 2.0.0, this version reads up to 1.0.0";
    EXPECT_TRUE(program.output().contains(said)) << program.output().constData();
    EXPECT_FALSE(program.output().contains("Attempting to recover")) << program.output().constData();
    EXPECT_EQ(readTestFile(store), before);
    // An exact list: neither a copy nor a journal may stand beside the refused store.
    EXPECT_EQ(filesIn(database()), QStringList{QStringLiteral("Model.sqlite")});

    // The purge eight days on leaves it too.
    FileStructureManager layout;
    // purgeTrash() takes no folder, so the root is set first. With a limit of 7 days and a clock 8
    // days ahead, anything put in the trash today would be old enough to go.
    layout.setLibraryRootURL(library());
    ASSERT_TRUE(layout.purgeTrash(7, QDateTime::currentDateTimeUtc().addDays(8)));
    EXPECT_EQ(readTestFile(store), before);
}

// Puts bytes that are no index where the index belongs. They must be moved aside unchanged, and
// the two items in the store must be enough to build a new one.
TEST_F(ProgramLaunch, AnUnreadableSearchIndexIsSetAsideAndBuiltAgainFromTheLibrary)
{
    const QString first = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    const QString second = QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
    ASSERT_TRUE(FileStructureManager().initializeLibrary(library()));
    {
        auto store = ModelContainer::open(DatabaseManager::makeSchema(),
                                          ModelConfiguration::file(database() + QStringLiteral("/Model.sqlite")));
        ASSERT_TRUE(store);
        (*store)->mainContext().insert(makeItem(first, QStringLiteral("Lighthouse keeping")));
        (*store)->mainContext().insert(makeItem(second, QStringLiteral("Lighthouse lamps")));
        ASSERT_TRUE((*store)->mainContext().save());
    }
    // Kept in a variable, so that the file set aside can be compared with it byte for byte.
    const QByteArray garbage(16384, 'g');
    writeTestFile(database() + QStringLiteral("/search.db"), garbage);

    ASSERT_TRUE(program.start());
    // Waits for the end of the rebuild and not for the message that announces it; 2 is the number
    // of items saved above.
    ASSERT_TRUE(program.waitForOutput("✅ Re-indexed 2 items in the background")) << program.output().constData();
    program.terminate();
    EXPECT_TRUE(program.output().contains("⚠️ Search index was unreadable (")) << program.output().constData();
    EXPECT_TRUE(program.output().contains("set aside as search.db.bad; rebuilding it")) << program.output().constData();
    EXPECT_FALSE(program.output().contains("Search index initialization failed")) << program.output().constData();
    EXPECT_FALSE(program.output().contains("SearchIndexSupport: failed to index")) << program.output().constData();
    EXPECT_EQ(readTestFile(database() + QStringLiteral("/search.db.bad")), garbage);

    // Opened only after the program has ended. Both titles hold the word in another case than the
    // query, and a rebuild that stopped after one item would give one ID instead of two.
    Corlith::SearchIndexManager index;
    index.open(database() + QStringLiteral("/search.db"));
    EXPECT_EQ(index.searchIDs(QStringLiteral("lighthouse")), (QSet<QString>{first, second}));
}

// Stops a capture at three points in turn, kills it there and starts the program again without a
// pause. Whatever the first run had written, the second must end with one item, its one folder,
// one search hit and no queue file.
TEST(ProgramKilled, ACaptureKilledAtAnyStepEndsAsOneItemOneFolderAndOneSearchHit)
{
    FixtureServer server;
    // The odd word stands in the body and not in the title, so a hit on it shows that the page's
    // text was indexed.
    server.respond("/article.html",
                   {200, "<html><head><title>Tide tables</title></head><body><p>The marram grass holds the dune "
                         "(bryozoanword).</p></body></html>"});
    const QUrl page = server.url(QStringLiteral("/article.html"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("url"), QString::fromUtf8(QUrl::toPercentEncoding(page.toString())));
    query.addQueryItem(QStringLiteral("mode"), QStringLiteral("quickurl"));
    QUrl link(QStringLiteral("pellorin://capture"));
    link.setQuery(query);

    // One home per step, all removed at the end, when the browsers of the killed
    // programs have gone too. Short names: the browser's sockets live below them.
    TempFolder homes;
    int n = 0;
    for (const char *step : {"capture-folder-created", "capture-files-written", "capture-saved"}) {
        SCOPED_TRACE(step);
        const QString home = homes.filePath(QString::number(++n));
        const QString library = home + QStringLiteral("/Documents/Pellorin");
        // The shortest wait for a page's late content a quick capture allows.
        writeTestFile(home + QStringLiteral("/.config/Pellorin/Pellorin.conf"), "[General]\ndynamicContentWaitTime=1\n");

        QProcessEnvironment pausing = programEnvironment(home);
        // Only the first run pauses. The second builds its environment afresh and so runs past the
        // step.
        pausing.insert(QStringLiteral("PELLORIN_PAUSE_AT"), QString::fromLatin1(step));
        {
            ProgramProcess first(pausing);
            ASSERT_TRUE(first.start({link.toString(QUrl::FullyEncoded)}));
            // A failure line ends the wait as well, so a failed capture is reported at once and
            // not after two minutes. The assertion below tells the two apart.
            ASSERT_TRUE(waitUntil([&] {
                return first.output().contains(QByteArray("⏸ paused at ") + step) || first.output().contains("❌ ");
            }, 120000));
            ASSERT_FALSE(first.output().contains("❌ ")) << first.output().constData();
            // SIGKILL ends a process even while it is stopped. Resuming it first would let it run
            // beyond the step under test.
            first.killHard();
        }

        ProgramProcess second(programEnvironment(home));
        ASSERT_TRUE(second.start());
        // There are two good endings: the page is captured again, or the item is found to have
        // been saved already. A failure line only cuts the wait short for the check that follows.
        ASSERT_TRUE(waitUntil([&] {
            const QByteArray &out = second.output();
            return out.contains("✅ Captured ") || out.contains("had been saved before it was interrupted")
                || out.contains("❌ ");
        }, 120000)) << second.output().constData();
        EXPECT_FALSE(second.output().contains("❌ ")) << second.output().constData();

        // Its line comes once the item is saved and indexed.
        second.terminate();
        Corlith::SearchIndexManager index;
        index.open(library + QStringLiteral("/Database/search.db"));
        // Searched here but compared last, because the uuid to expect is known only once the store
        // has been read.
        const QSet<QString> hits = index.searchIDs(QStringLiteral("bryozoanword"));

        auto store = ModelContainer::open(DatabaseManager::makeSchema(),
                                          ModelConfiguration::file(library + QStringLiteral("/Database/Model.sqlite")));
        ASSERT_TRUE(store);
        const auto items = (*store)->mainContext().fetch(FetchDescriptor<Item>{});
        // Fatal, since front() below needs an item; the same holds for the folder count and
        // folders[0].
        ASSERT_EQ(items->size(), 1u) << second.output().constData();
        const QString uuid = items->front()->uuid();
        const QStringList folders = QDir(library + QStringLiteral("/Archiv/Inbox")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(folders.size(), 1) << folders.join(u' ').toStdString();
        // Ties the folder on disk to the item in the store. One of each would not be enough if
        // they belonged to different captures.
        EXPECT_TRUE(folders[0].endsWith(QStringLiteral("__") + uuid));
        EXPECT_TRUE(QFileInfo::exists(library + QStringLiteral("/Archiv/Inbox/") + folders[0] + QStringLiteral("/meta.json")));
        EXPECT_EQ(hits, QSet<QString>{uuid});
        EXPECT_FALSE(QFileInfo::exists(library + QStringLiteral("/Database/capture-queue.json")));
    }
}

// A first start over a large library that another installation left, killed
// once while scanning and once while indexing: each later start goes on from
// what the earlier one saved, and the last finds every item by its page text.
TEST(ProgramKilled, AFirstStartKilledWhileScanningAndWhileIndexingFinishesBothLater)
{
    // Several of the scan's and the index's batches.
    constexpr int itemCount = 5000;
    // Fills the last group of the UUID to 12 digits: 7 gives 5CA40000-0000-4000-8000-000000000007.
    const auto uuidFor = [](int n) { return QStringLiteral("5CA40000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); };
    // The closing letter keeps one word from being the beginning of another: kw1q does not start
    // kw10q, whereas kw1 would start kw10.
    const auto wordFor = [](int n) { return QStringLiteral("kw%1q").arg(n); };
    TempFolder home;
    const QString library = home.filePath(QStringLiteral("Documents/Pellorin"));
    // Writes item folders only, without store or index, so that the program has to find all items
    // by scanning.
    for (int n = 0; n < itemCount; ++n) {
        ItemMeta meta;
        meta.uuid = uuidFor(n);
        meta.url = QStringLiteral("https://example.org/page/%1").arg(n);
        meta.title = QStringLiteral("Page %1").arg(n);
        meta.domain = QStringLiteral("example.org");
        meta.capturedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC).addSecs(n);
        meta.updatedAt = meta.capturedAt;
        meta.formats.html = true;
        SnapshotMeta snapshot;
        snapshot.relativePath = QStringLiteral("snapshot.html");
        snapshot.contentHash = QStringLiteral("0123456789abcdef0123456789abcdef");
        snapshot.createdAt = meta.capturedAt;
        meta.snapshots = {snapshot};
        // Spreads the items evenly over Folder0 to Folder3, 1,250 in each.
        meta.physicalFolderPath = QStringLiteral("Folder%1").arg(n % 4);
        // The folder name is derived from the metadata by the library's own code, so the fields
        // have to be filled in before this point.
        const QString folder = library + QStringLiteral("/Archiv/") + meta.physicalFolderPath + QLatin1Char('/')
                               + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
        writeTestFile(folder + QStringLiteral("/meta.json"), meta.encode());
        // The title is only "Page 7" and the like, so finding kw7q proves that the snapshot itself
        // was read.
        writeTestFile(folder + QStringLiteral("/snapshot.html"),
                      QStringLiteral("<p>Saved text %1 here.</p>").arg(wordFor(n)).toUtf8());
    }
    const QString storeFile = library + QStringLiteral("/Database/Model.sqlite");
    const QString indexFile = library + QStringLiteral("/Database/search.db");
    // Opens the store anew for each count and lets it go on return, so it is called between runs.
    // A store that does not open gives -1, which matches no expected count.
    const auto storedItems = [&] {
        auto store = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(storeFile));
        return store ? *(*store)->mainContext().fetchCount(FetchDescriptor<Item>{}) : qint64(-1);
    };
    // Stopped at the `count`-th batch saved, so the kill lands midway.
    const auto killedAt = [&](const char *step, int count) {
        QProcessEnvironment pausing = programEnvironment(home.path());
        // The number after # picks the batch: library-scan-batch-saved#2 stops at the second one
        // saved.
        pausing.insert(QStringLiteral("PELLORIN_PAUSE_AT"), QStringLiteral("%1#%2").arg(QLatin1String(step)).arg(count));
        ProgramProcess program(pausing);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(program.start());
        EXPECT_TRUE(program.waitForOutput(QByteArray("⏸ paused at ") + step, 180000)) << program.output().constData();
        program.killHard();
        EXPECT_FALSE(program.output().contains("Load timeout")) << program.output().constData();
        // The lambda returns a copy, not the reference that output() gives, so the text outlives
        // the process object destroyed here.
        return program.output();
    };

    // Batches of 2,000 rows: the second one is saved, the rest not yet.
    killedAt("library-scan-batch-saved", 2);
    const qint64 afterFirst = storedItems();
    // Two batches of 2,000 out of 5,000 items.
    EXPECT_EQ(afterFirst, 4000);

    // The next start completes the scan from there, then dies while indexing.
    const QByteArray second = killedAt("search-index-batch-saved", 3);
    EXPECT_TRUE(second.contains(QStringLiteral("completing it (%1 items already in the database)")
                                    .arg(afterFirst).toUtf8())) << second.constData();
    EXPECT_TRUE(second.contains("items ready after scanning the library folder")) << second.constData();
    // The remaining 1,000 items were stored before indexing was cut off, so the scan has nothing
    // left to do.
    EXPECT_EQ(storedItems(), itemCount);
    {
        // What went into the index before the kill is found already.
        Corlith::SearchIndexManager index;
        index.open(indexFile);
        // Batches of 200 entries.
        const qint64 indexed = index.stats().totalItems;
        // Three batches of 200.
        EXPECT_EQ(indexed, 600);
        qint64 found = 0;
        for (int n = 0; n < itemCount; ++n)
            found += index.searchIDs(wordFor(n)) == QSet<QString>{uuidFor(n)} ? 1 : 0;
        // Counts the items whose word leads to their own ID and no other. Equality means that each
        // entry the index reports can really be found.
        EXPECT_EQ(found, indexed);
    }

    QProcessEnvironment commanded = programEnvironment(home.path());
    // Lets the test send commands. No pause is set this time, so the run can finish.
    commanded.insert(QStringLiteral("PELLORIN_COMMANDS_FROM_STDIN"), QStringLiteral("1"));
    ProgramProcess last(commanded);
    ASSERT_TRUE(last.start());
    // The line counts the whole library, 5,000, although 600 entries had been saved before the
    // kill.
    ASSERT_TRUE(last.waitForOutput(QByteArray("✅ Re-indexed ") + QByteArray::number(itemCount) + " items", 180000))
        << last.output().constData();
    // Ready from the store and not from a scan, since the run before completed it.
    EXPECT_TRUE(last.output().contains("items ready from the store")) << last.output().constData();
    // The list's own search finds a page by its text alone, and no longer says the index is being rebuilt.
    last.send("search\t" + wordFor(itemCount - 1).toUtf8());
    // The first line sent is command 1. The result is checked below without a further wait, so it
    // has to be printed before this line.
    EXPECT_TRUE(last.waitForOutput("✅ command 1 done")) << last.output().constData();
    EXPECT_TRUE(last.output().contains(QByteArray("search \"") + wordFor(itemCount - 1).toUtf8()
                                       + "\" found 1 items; notice: \"\"")) << last.output().constData();
    last.terminate();
    Corlith::SearchIndexManager index;
    index.open(indexFile);
    EXPECT_EQ(index.stats().totalItems, itemCount);
    // Items 0, 2,500 and 4,999 stand for the rest, whose number is checked above.
    for (int n : {0, itemCount / 2, itemCount - 1})
        EXPECT_EQ(index.searchIDs(wordFor(n)), QSet<QString>{uuidFor(n)}) << n;
}
