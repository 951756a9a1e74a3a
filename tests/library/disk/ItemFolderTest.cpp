// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Runs FileStructureManager against real folders to pin down how an item's folder is named, found,
// created, moved and written to. The naming tests call its static functions; the others each build
// their own TestLibrary, change the disk directly and then ask its layout where an item lies. A
// lookup tries a remembered path first, then the folder and collections named in the record, then
// a search of Archiv, and ends at a place under Inbox that need not exist. Because remembered
// paths live in the layout object, the order of calls within a test matters: a lookup can change
// what the next one returns. Records pass through keyOf each time, so a changed field counts from
// the next call on.
const QString uuidA = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
// Lower case, where uuidA is upper case: both spellings are accepted as ids, and folder names keep
// the spelling they are given.
const QString uuidB = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// Counts what a reader sees as single characters, so a letter with its accents or a joined emoji
// is one. The finder starts at 0 and returns -1 once past the end, which ends the loop; an empty
// text gives 0.
int graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

TEST(ItemFolders, SanitisingTable)
{
    // The 25 bytes are four emoji of 4 bytes each plus three joiners of 3 bytes each. In a QString
    // the same sequence takes 11 code units, so counting by size() would not give one character.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"); // one character, 25 bytes
    struct Case {
        const char *name;
        QString input;
        QString expected;
    };
    // The rows fix the order of the steps. Trimming comes before replacement, otherwise the line
    // breaks around "padded" would turn into hyphens. Cutting comes last and is not followed by
    // another trim: 49 x and " tail" keep the space as character 50. The accented row shows that
    // the limit counts whole characters: 49 plain letters and one with two marks make 50, though
    // the text is 52 code units long.
    const Case cases[] = {
        {"separators become hyphens, spaces stay", QStringLiteral("Hello/World: a question? yes"),
         QStringLiteral("Hello-World- a question- yes")},
        {"all nine", QStringLiteral("a/b:c?d<e>f\\g|h*i\"j"), QStringLiteral("a-b-c-d-e-f-g-h-i-j")},
        {"two in a row give two", QStringLiteral("a//b"), QStringLiteral("a--b")},
        {"trimmed", QStringLiteral("  \n\t padded \r\n"), QStringLiteral("padded")},
        {"only spaces", QStringLiteral("     "), QString()},
        {"inner controls", QStringLiteral("line\none\ttab\u0007bell"), QStringLiteral("line-one-tab-bell")},
        {"port colon", QStringLiteral("localhost:8080"), QStringLiteral("localhost-8080")},
        {"60 ASCII keep 50", QString(60, QLatin1Char('x')), QString(50, QLatin1Char('x'))},
        {"no trim after the cut", QString(49, QLatin1Char('x')) + QStringLiteral(" tail"), QString(49, QLatin1Char('x')) + QLatin1Char(' ')},
        {"combining marks stay with their letter", QString(49, QLatin1Char('e')) + QStringLiteral("e\u0301\u0301z"),
         QString(49, QLatin1Char('e')) + QStringLiteral("e\u0301\u0301")},
        // 32 CJK characters are 96 bytes: the byte cap stops there, under 50.
        {"long CJK title", QString(60, QChar(0x6771)), QString(32, QChar(0x6771))},
        // Four family emoji are 100 bytes: three fit.
        {"emoji sequences are never split", family.repeated(10), family.repeated(3)},
    };
    // The case name is printed on failure because every row fails at the same source line.
    for (const Case &c : cases)
        EXPECT_EQ(FileStructureManager::sanitizeNameComponent(c.input), c.expected) << c.name;

    // Whatever the title, a full folder name stays within Linux's 255 bytes.
    const QStringList hostileTitles = {
        QString(300, QChar(0x6771)), family.repeated(80), QStringLiteral("\u0915\u094D\u0937").repeated(100),
        QStringLiteral("\U0001F1EF\U0001F1F5").repeated(60), QString(500, QLatin1Char('/')),
    };
    // Each title strains another limit: three-byte characters, joined emoji, Devanagari clusters,
    // flags made of two code points, and text that consists of separators alone.
    for (const QString &title : hostileTitles) {
        ItemMeta meta = testMeta(uuidA, title);
        // 300 letters of 2 bytes are 600 bytes, so the domain alone would break the 255-byte
        // limit. The name fits only if the domain is shortened as well as the title.
        meta.domain = QString(300, QChar(0x00E9));
        const QString name = FileStructureManager::itemDirectoryName(keyOf(meta));
        EXPECT_LE(name.toUtf8().size(), 255) << name.toStdString();
        // The uuid must survive whole at the end however much is cut before it, since lookups
        // recognise a renamed folder by it.
        EXPECT_TRUE(name.endsWith(QStringLiteral("__") + uuidA));
        EXPECT_LE(graphemes(FileStructureManager::sanitizeNameComponent(title)), 50);
        // U+FFFD is what a decoder puts in place of a broken sequence, so finding it would mean
        // that a cut went through the middle of a character.
        EXPECT_FALSE(FileStructureManager::sanitizeNameComponent(title).contains(QChar(0xFFFD)));
    }
}

TEST(ItemFolders, NameLayout)
{
    // The layout is date_time_domain_title__uuid. The title is sanitised on the way in, which
    // turns the slash, colon and question mark into hyphens.
    ItemMeta meta = testMeta(uuidA, QStringLiteral("Title/with: parts?"));
    EXPECT_EQ(FileStructureManager::itemDirectoryName(keyOf(meta)),
              QStringLiteral("2024-03-05_140709_example.org_Title-with- parts-__") + uuidA);
    // An empty domain keeps its separator, so two underscores stand between the time and the
    // title.
    meta.domain.clear();
    EXPECT_EQ(FileStructureManager::itemDirectoryName(keyOf(meta)),
              QStringLiteral("2024-03-05_140709__Title-with- parts-__") + uuidA);
    meta.domain = QStringLiteral("example.org");
    // A title of spaces sanitises to nothing. The separator after the domain and the two before
    // the uuid then meet as three underscores.
    meta.title = QStringLiteral("   ");
    EXPECT_EQ(FileStructureManager::itemDirectoryName(keyOf(meta)),
              QStringLiteral("2024-03-05_140709_example.org___") + uuidA);

    // Names made one after another keep each its own second, whichever
    // came before.
    const QDateTime base = meta.capturedAt;
    // The offsets run forwards, backwards and back to 0, so a time text kept from the preceding
    // call would show up as a wrong prefix. For example, 61000 ms after 14:07:09 must give 140810,
    // and the 0 at the end must give 140709 again.
    for (const qint64 ms : {999, 1000, 0, -1, 61000, 61500, 0}) {
        meta.capturedAt = base.addMSecs(ms);
        // The time in the name is local time, so the expected text is converted the same way and
        // the check holds in any time zone.
        EXPECT_TRUE(FileStructureManager::itemDirectoryName(keyOf(meta))
                        .startsWith(meta.capturedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss_"))))
            << ms;
    }
}

TEST(ItemFolders, LookupChainFindsMovedRenamedAndUuidOnlyFolders)
{
    TestLibrary library;
    FileStructureManager &layout = library.layout;
    ItemMeta meta = testMeta(uuidA);
    const QString fullName = FileStructureManager::itemDirectoryName(keyOf(meta));

    // No folder anywhere: the Inbox place, not created and not cached.
    const QString inboxPlace = library.archiv + QStringLiteral("/Inbox/") + fullName;
    // A lookup without a match still returns a path, so callers can't take a returned path as
    // proof that the folder exists.
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), inboxPlace);
    EXPECT_FALSE(QFileInfo::exists(inboxPlace));
    EXPECT_FALSE(layout.cachedItemDirectory(uuidA));

    // Named only by the uuid, in the recorded user folder.
    meta.physicalFolderPath = QStringLiteral("Research/2024");
    const QString uuidOnly = library.makeItemFolder(QStringLiteral("Research/2024/") + uuidA, meta);
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), uuidOnly);
    EXPECT_EQ(layout.cachedItemDirectory(uuidA), uuidOnly);

    // Renamed by the user but still holding the uuid: found by the listing.
    QDir().rename(uuidOnly, library.archiv + QStringLiteral("/Research/2024/my notes ") + uuidA);
    EXPECT_FALSE(layout.cachedItemDirectory(uuidA)); // the stale entry is dropped
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), library.archiv + QStringLiteral("/Research/2024/my notes ") + uuidA);

    // Moved two user folders deep elsewhere: found by the whole-Archiv search,
    // then served from the cache without searching.
    QDir().mkpath(library.archiv + QStringLiteral("/Elsewhere/Deeper"));
    const QString moved = library.archiv + QStringLiteral("/Elsewhere/Deeper/") + fullName;
    QDir().rename(library.archiv + QStringLiteral("/Research/2024/my notes ") + uuidA, moved);
    // The record still says Research/2024, which no longer holds the folder, so only the search of
    // all of Archiv can give this answer.
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), moved);
    QDir().mkpath(library.archiv + QStringLiteral("/Research/2024/") + uuidA); // a decoy the chain would find first
    // The remembered path still exists on disk, so it wins over the decoy in the recorded folder.
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), moved);

    // After the root is assigned again, the first lookup searches afresh.
    layout.setLibraryRootURL(library.root);
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), library.archiv + QStringLiteral("/Research/2024/") + uuidA);
}

// A walk of Archiv hands over the folders it saw: a folder whose name holds
// neither the expected name nor the uuid is found through that alone, and
// stays found when the Archiv folder around it moves.
TEST(ItemFolders, FoldersAWalkSawAreFoundWhateverTheirNames)
{
    TestLibrary library;
    FileStructureManager &layout = library.layout;
    ItemMeta meta = testMeta(uuidA);
    meta.physicalFolderPath = QStringLiteral("Research");
    const QString renamed = library.makeItemFolder(QStringLiteral("Research/written elsewhere"), meta);
    const QString inboxPlace
        = library.archiv + QStringLiteral("/Inbox/") + FileStructureManager::itemDirectoryName(keyOf(meta));
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), inboxPlace); // no lookup finds it by name

    const QString outside = library.root + QStringLiteral("/Elsewhere");
    QDir().mkpath(outside);
    // Entries handed over are checked against Archiv. The second folder exists and lies under the
    // library root, but outside Archiv, so it is not kept.
    layout.rememberItemDirectories({{uuidA, renamed}, {uuidB, outside}});
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), renamed);
    EXPECT_FALSE(layout.cachedItemDirectory(uuidB)); // not a folder of this library's Archiv

    const QString studies = library.archiv + QStringLiteral("/Studies");
    // The disk is changed first and the layout told afterwards. noteFolderMoved then carries
    // remembered paths below the old folder over to the new one.
    ASSERT_TRUE(QDir().rename(library.archiv + QStringLiteral("/Research"), studies));
    layout.noteFolderMoved(library.archiv + QStringLiteral("/Research"), studies);
    meta.physicalFolderPath = QStringLiteral("Studies");
    // The folder's name holds no uuid, so this result can come only from the remembered path with
    // its beginning changed from Research to Studies.
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), studies + QStringLiteral("/written elsewhere"));

    // A new root forgets what the walk saw.
    layout.setLibraryRootURL(library.root);
    // The folder is still on disk under Studies, so the empty answer comes from the new root
    // assignment and not from a vanished path.
    EXPECT_FALSE(layout.cachedItemDirectory(uuidA));
}

TEST(ItemFolders, InboxAndCollectionPaths)
{
    TestLibrary library;
    FileStructureManager &layout = library.layout;
    ItemMeta meta = testMeta(uuidB);
    // No such folder exists, so the lookup has to go past the recorded place and on to the Inbox.
    meta.physicalFolderPath = QStringLiteral("Gone");

    const QString inInbox = library.makeItemFolder(QStringLiteral("Inbox/") + uuidB, meta);
    EXPECT_EQ(layout.findItemDirectoryInFolder(keyOf(meta), QStringLiteral("Inbox")), inInbox);
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), inInbox);
    // Deleting the folder makes the remembered Inbox path stale, so the lookup at the end of the
    // test has to search again.
    QDir(inInbox).removeRecursively();

    // Collection paths: absolute inside the library, or relative to Archiv.
    const QString collection = library.root + QStringLiteral("/Collections/Work");
    // This folder lies beside Archiv and not in it, so a search of Archiv alone could not reach
    // it.
    QDir().mkpath(collection + QLatin1Char('/') + uuidB);
    EXPECT_EQ(layout.findItemDirectoryInCollectionPath(keyOf(meta), collection), collection + QLatin1Char('/') + uuidB);
    // A relative collection path starts at Archiv: "Shelf" means the folder Shelf directly below
    // it.
    library.makeItemFolder(QStringLiteral("Shelf/") + FileStructureManager::itemDirectoryName(keyOf(meta)), meta);
    EXPECT_TRUE(layout.findItemDirectoryInCollectionPath(keyOf(meta), QStringLiteral("Shelf")));
    meta.collections = {collection};
    // Two folders now match, one in Shelf and one in the collection. The collection named in the
    // record is tried before the search of all of Archiv, which would have come upon Shelf.
    EXPECT_EQ(layout.itemDirectory(keyOf(meta)), collection + QLatin1Char('/') + uuidB);
}

TEST(ItemFolders, FilesCarryingTheUuidAreNeverTakenForTheFolder)
{
    TestLibrary library;
    ItemMeta meta = testMeta(uuidA);
    meta.physicalFolderPath = QStringLiteral("Research");
    const QString fullName = FileStructureManager::itemDirectoryName(keyOf(meta));
    // Files the user keeps beside item folders, named after the item.
    const QStringList files = {QStringLiteral("Research/") + uuidA + QStringLiteral(".pdf"),
                               QStringLiteral("Research/") + uuidA, QStringLiteral("Research/") + fullName,
                               QStringLiteral("Inbox/") + uuidA + QStringLiteral(".txt")};
    for (const QString &file : files)
        writeTestFile(library.archiv + QLatin1Char('/') + file, "user file");
    QDir().mkpath(library.root + QStringLiteral("/Collections/Work"));
    writeTestFile(library.root + QStringLiteral("/Collections/Work/") + uuidA, "user file");
    meta.collections = {library.root + QStringLiteral("/Collections/Work")};

    // With no folder anywhere, nothing is moved, to the trash or elsewhere.
    EXPECT_EQ(library.layout.itemDirectory(keyOf(meta)), library.archiv + QStringLiteral("/Inbox/") + fullName);
    // Moving an item that has no folder is a success with the kind noDirectory and not an error.
    // Callers must look at the kind before they rely on a new place.
    const auto move = library.layout.moveItemDirectory(keyOf(meta), QStringLiteral("Elsewhere"));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, ItemDirectoryMoveResult::Kind::noDirectory);
    // Trashing without a folder succeeds too, so the checks below are what prove that the user's
    // files were left alone.
    ASSERT_TRUE(library.layout.moveItemToTrash(keyOf(meta)));
    for (const QString &file : files)
        EXPECT_EQ(readTestFile(library.archiv + QLatin1Char('/') + file), "user file") << file.toStdString();
    EXPECT_TRUE(QDir(library.root + QStringLiteral("/.trash")).isEmpty());

    // The real folder, wherever it lies, is the one found and moved.
    const QString folder = library.makeItemFolder(QStringLiteral("Shelf/") + fullName, meta);
    // Shelf is neither the recorded folder nor a collection of this record, so the lookup must
    // pass over the files in those places and carry on to the wide search.
    EXPECT_EQ(library.layout.itemDirectory(keyOf(meta)), folder);
    ASSERT_TRUE(library.layout.moveItemToTrash(keyOf(meta)));
    EXPECT_FALSE(QFileInfo::exists(folder));
    for (const QString &file : files)
        EXPECT_EQ(readTestFile(library.archiv + QLatin1Char('/') + file), "user file") << file.toStdString();
}

TEST(ItemFolders, WholeArchivSearchPrunesHiddenAndItemFolders)
{
    TestLibrary library;
    const ItemMeta meta = testMeta(uuidA);
    const ItemMeta other = testMeta(uuidB);
    // Inside another item's folder, or inside a hidden folder: not found.
    library.makeItemFolder(QStringLiteral("Work/") + uuidB + QStringLiteral("/nested ") + uuidA, meta);
    library.makeItemFolder(QStringLiteral(".cache/") + uuidA, meta);
    // Both folders carry the right uuid in their names, so the empty result shows that the search
    // does not go down into either parent.
    EXPECT_FALSE(library.layout.searchArchiv(keyOf(meta)));
    const QString visible = library.makeItemFolder(QStringLiteral("Work/Sub/") + uuidA, meta);
    EXPECT_EQ(library.layout.searchArchiv(keyOf(meta)), visible);
    // Pruning stops the search from going below an item's folder, but the folder itself can still
    // be found.
    EXPECT_TRUE(library.layout.searchArchiv(keyOf(other)));
}

TEST(ItemFolders, CreateReusesAnExistingFolder)
{
    TestLibrary library;
    const ItemMeta meta = testMeta(uuidA);
    // The target folder is relative to Archiv, and missing parents such as Work and New are made
    // along the way.
    const auto created = library.layout.createItemDirectory(keyOf(meta), QStringLiteral("Work/New"));
    ASSERT_TRUE(created);
    EXPECT_TRUE(QFileInfo(*created).isDir());
    EXPECT_EQ(*created, library.archiv + QStringLiteral("/Work/New/") + FileStructureManager::itemDirectoryName(keyOf(meta)));

    const QString renamed = library.archiv + QStringLiteral("/Work/New/renamed-") + uuidA;
    QDir().rename(*created, renamed);
    // Creation first looks in the target folder for a name that holds the uuid. Without that step
    // the renamed folder would gain a twin with the standard name, and the count below would be 2.
    EXPECT_EQ(library.layout.createItemDirectory(keyOf(meta), QStringLiteral("Work/New")).value(), renamed);
    EXPECT_EQ(QDir(library.archiv + QStringLiteral("/Work/New")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);

    // A manager without a root. Functions with an error channel report libraryNotInitialized,
    // while itemDirectory can only return nothing and print a warning.
    FileStructureManager bare;
    EXPECT_EQ(bare.createItemDirectory(keyOf(meta), QStringLiteral("Inbox")).error().kind(),
              FileStructureError::Kind::libraryNotInitialized);
    QString printed = capturedOutput([&] { EXPECT_FALSE(bare.itemDirectory(keyOf(meta))); });
    EXPECT_TRUE(printed.contains(QStringLiteral("⚠️ No library root URL available in FileStructureManager")));
}

TEST(ItemFolders, ANewItemPlacedInAConfinedFolderIsFoundThere)
{
    TestLibrary library;
    const ItemMeta meta = testMeta(uuidA);
    const QString folder = library.archiv + QStringLiteral("/Work/Crawl");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Takes the folder as an absolute path, unlike createNewItemDirectory below, which takes it
    // relative to Archiv. Both must arrive at the same folder for the same item.
    const auto placed = library.layout.placeNewItemDirectoryIn(keyOf(meta), folder);
    ASSERT_TRUE(placed);
    ASSERT_FALSE(QFileInfo::exists(*placed)) << "placed, not made";
    // Where a new item's folder is made in that folder of the library.
    EXPECT_EQ(*placed, library.layout.createNewItemDirectory(keyOf(meta), QStringLiteral("Work/Crawl")).value());
    EXPECT_EQ(library.layout.itemDirectory(keyOf(meta)), std::optional(*placed));

    ItemMeta bad = testMeta(uuidA);
    // The id becomes part of the folder's name, so one with path steps in it must fail before a
    // path is built.
    bad.uuid = QStringLiteral("../x");
    EXPECT_EQ(library.layout.placeNewItemDirectoryIn(keyOf(bad), folder).error().kind(),
              FileStructureError::Kind::invalidMetadata);
    FileStructureManager bare;
    EXPECT_EQ(bare.placeNewItemDirectoryIn(keyOf(meta), folder).error().kind(),
              FileStructureError::Kind::libraryNotInitialized);
}

TEST(ItemFolders, HostileInputsAreRefusedWithoutHarm)
{
    TestLibrary library;
    TempFolder outside;
    const QString outsideContent = outside.filePath(QStringLiteral("precious"));
    writeTestFile(outsideContent, "keep");

    // Folder paths from a record.
    ItemMeta meta = testMeta(uuidA);
    // Steps upwards, an absolute path, an empty component and a "." component are refused as
    // written and not tidied up. "./Inbox" is turned down too, although it would resolve to a
    // place inside Archiv.
    for (const QString &folder : {QStringLiteral("../x"), QStringLiteral("/home"), QStringLiteral("Inbox/../../x"),
                                  QStringLiteral("a//b"), QStringLiteral("./Inbox")}) {
        meta.physicalFolderPath = folder;
        QString printed = capturedOutput([&] {
            EXPECT_FALSE(library.layout.findItemDirectoryInFolder(keyOf(meta), folder));
            EXPECT_FALSE(library.layout.createItemDirectory(keyOf(meta), folder));
        });
        EXPECT_TRUE(printed.startsWith(QStringLiteral("⚠️ "))) << folder.toStdString();
        // The chain goes on to the Inbox place.
        EXPECT_TRUE(library.layout.itemDirectory(keyOf(meta))->startsWith(library.archiv + QStringLiteral("/Inbox/")));
    }
    // Seen from Archiv, both "../x" and "Inbox/../../x" would have led to a folder x beside it.
    EXPECT_FALSE(QFileInfo::exists(library.root + QStringLiteral("/x")));

    // Collection paths outside the library, or through "..".
    meta.physicalFolderPath = QStringLiteral("Inbox");
    // "CollectionsOld" begins with the same letters as "Collections" but is another folder, so
    // comparing the text of the paths without regard to the separator would confuse the two.
    for (const QString &path : {QStringLiteral("/home"), outside.path(), library.root + QStringLiteral("/Collections/../../x"),
                                library.root + QStringLiteral("/CollectionsOld/x"), QStringLiteral("../../x")})
        EXPECT_FALSE(library.layout.findItemDirectoryInCollectionPath(keyOf(meta), path)) << path.toStdString();

    // Ids that are not canonical never reach a path.
    for (const QString &uuid : {QStringLiteral("../../etc"), QStringLiteral("x"), uuidA + QStringLiteral("/.."),
                                QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C330"), QString()}) {
        ItemMeta hostile = testMeta(uuid);
        QString printed = capturedOutput([&] {
            EXPECT_FALSE(library.layout.itemDirectory(keyOf(hostile)));
            EXPECT_FALSE(library.layout.createItemDirectory(keyOf(hostile), QStringLiteral("Inbox")));
            EXPECT_FALSE(library.layout.writeMetadata(hostile));
            // With a valid id and no folder, trashing reports success. Here it must fail, because
            // the id itself is refused.
            EXPECT_FALSE(library.layout.moveItemToTrash(keyOf(hostile)));
        });
        EXPECT_TRUE(printed.startsWith(QStringLiteral("⚠️ "))) << uuid.toStdString();
    }
    // A refused call must not reach the recorder either, or sync would hear of an item that was
    // not written or deleted.
    EXPECT_TRUE(library.recorder.upserts.isEmpty());
    EXPECT_TRUE(library.recorder.deletions.isEmpty());

    // A link named like the item's folder is not its folder: nothing is written through it.
    QFile::link(outside.path(), library.archiv + QStringLiteral("/Inbox/") + uuidA);
    EXPECT_FALSE(library.layout.findItemDirectoryInFolder(keyOf(meta), QStringLiteral("Inbox")));
    QFile::link(outside.path(), library.archiv + QStringLiteral("/Inbox/renamed ") + uuidA);
    // The first link has the exact name a lookup tries, while this one can match only through the
    // listing of names that contain the uuid. Links have to be rejected on both ways.
    EXPECT_FALSE(library.layout.findItemDirectoryInFolder(keyOf(meta), QStringLiteral("Inbox")));

    // A link loop (and a link out of the library) under Archiv: the search ends.
    QDir().mkpath(library.archiv + QStringLiteral("/Loop"));
    // Following this link would lead from Archiv through Loop/again back to Archiv without end.
    QFile::link(library.archiv, library.archiv + QStringLiteral("/Loop/again"));
    QFile::link(outside.path(), library.archiv + QStringLiteral("/Loop/out"));
    EXPECT_FALSE(library.layout.searchArchiv(keyOf(testMeta(uuidB))));
    // The folder outside still holds just its one file, so none of the calls above wrote through a
    // link.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("precious")});
}

TEST(ItemFolders, WriteMetadataIsAtomicAndHandsOverToSync)
{
    TestLibrary library;
    ItemMeta meta = testMeta(uuidA);
    meta.snapshots = {{SnapshotType::screenshot, QStringLiteral("s.webp"), QStringLiteral("h"), 1, meta.capturedAt},
                      {SnapshotType::html, QStringLiteral("snapshot.html"), QStringLiteral("h"), 2, meta.capturedAt}};
    ItemMeta::sortSnapshots(meta.snapshots);

    // No folder anywhere: the write into the Inbox place fails, nothing recorded.
    const auto missing = library.layout.writeMetadata(meta);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind(), FileStructureError::Kind::fileSystemError);
    EXPECT_TRUE(library.recorder.upserts.isEmpty());

    const QString folder = library.layout.createItemDirectory(keyOf(meta), QStringLiteral("Inbox")).value();
    ASSERT_TRUE(library.layout.writeMetadata(meta));
    const QByteArray first = readTestFile(folder + QStringLiteral("/meta.json"));
    EXPECT_EQ(first, meta.encode());
    // Writing an unchanged record gives the same bytes, yet is handed over again: two writes make
    // two upserts.
    ASSERT_TRUE(library.layout.writeMetadata(meta));
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/meta.json")), first);
    ASSERT_EQ(library.recorder.upserts.size(), 2);
    EXPECT_EQ(library.recorder.upserts.at(1), meta);
    // Only meta.json is left in the folder: no temporary sibling.
    EXPECT_EQ(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("meta.json")});

    // A meta.json that is a link is replaced, not written through.
    TempFolder outside;
    writeTestFile(outside.filePath(QStringLiteral("target")), "outside");
    // The old file has to go first, since a link can't be created under a name that is taken.
    QFile::remove(folder + QStringLiteral("/meta.json"));
    QFile::link(outside.filePath(QStringLiteral("target")), folder + QStringLiteral("/meta.json"));
    ASSERT_TRUE(library.layout.writeMetadata(meta));
    // The new file takes the place of the link itself. Opening meta.json for writing would have
    // followed the link and overwritten the target.
    EXPECT_EQ(readTestFile(outside.filePath(QStringLiteral("target"))), "outside");
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/meta.json")).isSymLink());

    FileStructureManager bare;
    EXPECT_EQ(bare.writeMetadata(meta).error().kind(), FileStructureError::Kind::libraryNotInitialized);
}

TEST(ItemFolders, ConcurrentLookupsWhileTheRootIsReassigned)
{
    TestLibrary library;
    QList<ItemMeta> metas;
    QStringList folders;
    for (int i = 0; i < 40; ++i) {
        // Pads the number to twelve digits to form the last group of the uuid, so 7 gives
        // 000000000007. Each item thus has its own well-formed id.
        const ItemMeta meta = testMeta(QStringLiteral("3f2504e0-4f89-41d3-9a0c-%1").arg(i, 12, 10, QLatin1Char('0')));
        metas.append(meta);
        // Spreads the 40 items over five folders, eight in each; item 7 goes to Deep/2.
        folders.append(library.makeItemFolder(QStringLiteral("Deep/%1/").arg(i % 5) + meta.uuid, meta));
    }
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The counter t is captured by value because the loop goes on changing it while the thread
        // runs. The rest is shared by reference and must outlive the threads.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                // 7 and 40 have no common factor, so each thread meets all 40 items within its
                // first 40 rounds, starting one item apart from the next thread.
                const int i = (round * 7 + t) % int(metas.size());
                // Whether the path comes from memory or from a fresh search, the answer must be
                // the same, even when the root is assigned in the middle of a lookup.
                if (library.layout.itemDirectory(keyOf(metas.at(i))) != folders.at(i))
                    ++wrong;
            }
        });
    }
    // The same root is assigned each time, so the right answers don't change while the remembered
    // paths are dropped over and over under the running lookups.
    for (int round = 0; round < 50; ++round)
        library.layout.setLibraryRootURL(library.root);
    // All threads must be joined before the count is read and before the library they use is
    // destroyed.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}
