// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Kind = LibraryFolderInspection::Kind;

namespace {
// Runs the folder handling of the library on real temporary folders: setting up the tree, judging
// what a folder holds, placing the search index, making collection folders and adding up sizes.
// Files, folders and links are laid out first, then a call is made, and its result is checked,
// often together with what is left on disk. TestLibrary supplies a library that is already set up,
// while TempFolder starts with nothing in it.
const QString uuidA = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
}

TEST(FolderTree, InitializeCreatesTheTreeAndReopensWithoutChanges)
{
    TestLibrary library;
    for (const char *folder : {"Archiv", "Archiv/Inbox", "Collections", "Database", "Exports"})
        EXPECT_TRUE(QFileInfo(library.root + QLatin1Char('/') + QLatin1String(folder)).isDir()) << folder;
    EXPECT_EQ(library.layout.libraryRootURL(), library.root);
    EXPECT_EQ(library.collections.libraryURL(), library.root);
    EXPECT_FALSE(QFileInfo::exists(library.root + QStringLiteral("/.trash")));

    // Reopening keeps content and empties the item-folder cache.
    const ItemMeta meta = testMeta(uuidA);
    ASSERT_TRUE(library.layout.createItemDirectory(keyOf(meta), QStringLiteral("Inbox")));
    writeTestFile(library.archiv + QStringLiteral("/Inbox/keep.txt"), "keep");
    // Creating the item folder put it in the cache, which gives meaning to the empty cache after
    // reopening.
    EXPECT_TRUE(library.layout.cachedItemDirectory(uuidA));
    ASSERT_TRUE(library.layout.initializeLibrary(library.root));
    EXPECT_FALSE(library.layout.cachedItemDirectory(uuidA));
    EXPECT_EQ(readTestFile(library.archiv + QStringLiteral("/Inbox/keep.txt")), "keep");

    // A file where a folder belongs stops the set-up with the file system's error.
    TempFolder other;
    writeTestFile(other.filePath(QStringLiteral("Collections")), "in the way");
    const auto failed = library.layout.initializeLibrary(other.path());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind(), FileStructureError::Kind::fileSystemError);
    EXPECT_TRUE(failed.error().message().startsWith(QStringLiteral("File system error: ")));
    // Folders made before the failure stay: Archiv comes before Collections and is there, Database
    // comes after and is not.
    EXPECT_TRUE(QFileInfo(other.filePath(QStringLiteral("Archiv"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(other.filePath(QStringLiteral("Database"))));
    // The root has already moved to the failed folder, so library.layout no longer points at
    // library.root from here on.
    EXPECT_EQ(library.layout.libraryRootURL(), QDir::cleanPath(other.path()));
}

TEST(FolderTree, InspectionVerdicts)
{
    struct Case {
        const char *name;
        QStringList folders;  // folders to make
        QStringList files;    // files to make
        LibraryFolderInspection expected;
    };
    const QStringList store = {QStringLiteral("Database/Model.sqlite")};
    // Expected values are the kind, the item count, whether Archiv exists and whether a store
    // exists. A partial library reports 0 items even with one on disk. In the nested row a and b
    // count, giving 2; inner lies within item b, and the folders starting with a dot are passed
    // over.
    const Case cases[] = {
        {"empty", {}, {}, {Kind::emptyFolder, 0, false, false}},
        {"items without store", {}, {QStringLiteral("Archiv/Inbox/a/meta.json")}, {Kind::partialLibrary, 0, true, false}},
        {"store with empty Archiv", {QStringLiteral("Archiv")}, store, {Kind::partialLibrary, 0, true, true}},
        {"store without Archiv", {}, store, {Kind::partialLibrary, 0, false, true}},
        {"earlier store place", {}, {QStringLiteral("Model.sqlite"), QStringLiteral("Archiv/x/meta.json")},
         {Kind::existingLibrary, 1, true, true}},
        {"nested, hidden and inner folders",
         {},
         store + QStringList{QStringLiteral("Archiv/Inbox/a/meta.json"), QStringLiteral("Archiv/Work/2024/b/meta.json"),
                             QStringLiteral("Archiv/Work/2024/b/inner/meta.json"), QStringLiteral("Archiv/.hidden/c/meta.json"),
                             QStringLiteral("Archiv/.d/meta.json"), QStringLiteral("Archiv/loose.txt")},
         {Kind::existingLibrary, 2, true, true}},
    };
    for (const Case &c : cases) {
        TempFolder folder;
        for (const QString &f : c.folders)
            QDir().mkpath(folder.filePath(f));
        for (const QString &f : c.files)
            writeTestFile(folder.filePath(f), "{}");
        EXPECT_EQ(FileStructureManager::inspectLibraryFolder(folder.path()), c.expected) << c.name;
    }

    // A link loop inside Archiv neither hangs nor counts.
    TempFolder looped;
    writeTestFile(looped.filePath(QStringLiteral("Archiv/Inbox/a/meta.json")), "{}");
    writeTestFile(looped.filePath(QStringLiteral("Database/Model.sqlite")), "");
    // Following the link would find item a again under loop/Inbox/a, and so on without end; the
    // count must stay 1.
    QFile::link(looped.filePath(QStringLiteral("Archiv")), looped.filePath(QStringLiteral("Archiv/Inbox/loop")));
    EXPECT_EQ(FileStructureManager::inspectLibraryFolder(looped.path()),
              (LibraryFolderInspection{Kind::existingLibrary, 1, true, true}));
}

TEST(FolderTree, SearchIndexPlaceMovesTheEarlierCopy)
{
    TempFolder root;
    const QString expected = QDir::cleanPath(root.path()) + QStringLiteral("/Database/search.db");

    // Neither copy: nothing changes, nothing is created.
    EXPECT_EQ(FileStructureManager::searchIndexURL(root.path()), expected);
    // Asking for the path does not create the folder it lies in.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Database"))));

    // Only a root copy and its -wal: both move.
    writeTestFile(root.filePath(QStringLiteral("search.db")), "db");
    // SQLite looks for the write-ahead log by name beside its database, and the log may hold
    // commits not yet in the main file, so the two must move together.
    writeTestFile(root.filePath(QStringLiteral("search.db-wal")), "wal");
    EXPECT_EQ(FileStructureManager::searchIndexURL(root.path()), expected);
    EXPECT_EQ(readTestFile(expected), "db");
    EXPECT_EQ(readTestFile(expected + QStringLiteral("-wal")), "wal");
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("search.db"))));

    // Copies at both places: the root ones go, the Database one stays.
    writeTestFile(root.filePath(QStringLiteral("search.db")), "old");
    writeTestFile(root.filePath(QStringLiteral("search.db-shm")), "old");
    EXPECT_EQ(FileStructureManager::searchIndexURL(root.path()), expected);
    EXPECT_EQ(readTestFile(expected), "db");
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("search.db"))));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("search.db-shm"))));
}

TEST(FolderTree, CollectionFoldersStayInsideCollections)
{
    FileStructureManager bare;
    // Before a root is set the call fails for that reason, even with a path that is otherwise
    // fine.
    EXPECT_EQ(bare.createCollectionDirectory(QStringLiteral("Work")).error().kind(),
              FileStructureError::Kind::libraryNotInitialized);

    TestLibrary library;
    const QString collections = library.root + QStringLiteral("/Collections");
    // A relative path is taken from Collections, and missing parents are made too.
    const auto made = library.layout.createCollectionDirectory(QStringLiteral("Work/Reading"));
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, collections + QStringLiteral("/Work/Reading"));
    EXPECT_TRUE(QFileInfo(*made).isDir());
    EXPECT_TRUE(library.layout.createCollectionDirectory(collections + QStringLiteral("/Work/Listening")));
    EXPECT_TRUE(library.layout.createCollectionDirectory(QStringLiteral("Work/Reading"))); // existing is fine

    TempFolder outside;
    QFile::link(outside.path(), collections + QStringLiteral("/escape"));
    // Collections itself is not accepted as a collection. CollectionsOld shares the leading text
    // but is another folder, so a bare prefix test would not do. Work/../../x climbs two levels
    // from Work and lands in the library root. The link sits inside Collections by name, yet its
    // target is elsewhere.
    const QStringList refused = {
        collections,
        collections + QLatin1Char('/'),
        library.root + QStringLiteral("/CollectionsOld/x"),
        collections + QStringLiteral("/../Archiv/x"),
        QStringLiteral("/home"),
        QStringLiteral("../x"),
        QStringLiteral("Work/../../x"),
        QStringLiteral("escape/inside-a-link"),
        QString(),
    };
    for (const QString &path : refused) {
        const auto result = library.layout.createCollectionDirectory(path);
        ASSERT_FALSE(result) << path.toStdString();
        EXPECT_EQ(result.error().kind(), FileStructureError::Kind::invalidCollectionPath) << path.toStdString();
        EXPECT_EQ(result.error().message(),
                  QStringLiteral("Invalid collection path: Collection must be within the Collections directory"));
    }
    // An error alone is not enough: nothing may have been created through the link or by way of
    // "..".
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(library.root + QStringLiteral("/Archiv/x")));
}

TEST(FolderTree, DirectorySizeCountsFilesOnly)
{
    TempFolder folder;
    writeTestFile(folder.filePath(QStringLiteral("a.txt")), QByteArray(100, 'a'));
    writeTestFile(folder.filePath(QStringLiteral(".hidden/b.bin")), QByteArray(50, 'b'));
    writeTestFile(folder.filePath(QStringLiteral("deep/er/c")), QByteArray(7, 'c'));
    TempFolder big;
    writeTestFile(big.filePath(QStringLiteral("huge")), QByteArray(100000, 'h'));
    // The link leads to 100000 bytes that must not be added, and the next one would make a walk
    // that follows links run in circles.
    QFile::link(big.path(), folder.filePath(QStringLiteral("link-to-elsewhere")));
    QFile::link(folder.path(), folder.filePath(QStringLiteral("deep/loop")));
    // 100 + 50 + 7 = 157, with the hidden folder counted and neither link followed.
    EXPECT_EQ(FileStructureManager::directorySize(folder.path()), 157);
    // A missing folder counts as 0 and is not reported as an error.
    EXPECT_EQ(FileStructureManager::directorySize(folder.filePath(QStringLiteral("missing"))), 0);
}

TEST(FolderTree, ErrorMessages)
{
    using K = FileStructureError::Kind;
    EXPECT_EQ(FileStructureError(K::libraryNotInitialized).message(), QStringLiteral("Library root URL not set"));
    EXPECT_EQ(FileStructureError(K::itemDirectoryNotFound).message(), QStringLiteral("Item directory not found"));
    EXPECT_EQ(FileStructureError(K::invalidMetadata).message(), QStringLiteral("Invalid or corrupted metadata"));
    EXPECT_EQ(FileStructureError(K::collectionManagerNotInitialized).message(),
              QStringLiteral("The library is not open yet."));
    // For this kind the detail given to the constructor follows a fixed opening; the kinds above
    // are built without one.
    EXPECT_EQ(FileStructureError(K::invalidCollectionPath, QStringLiteral("x")).message(),
              QStringLiteral("Invalid collection path: x"));
}
