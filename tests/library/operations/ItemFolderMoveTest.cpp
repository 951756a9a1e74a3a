// SPDX-License-Identifier: AGPL-3.0-or-later
// Moving one item folder between Archiv folders on a real temporary library.
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Both overrides discard what they are given. The tests in this file look only at return values
// and the disk, so what the library reports for sync plays no part.
class SilentRecorder : public SyncChangeRecorder
{
public:
    void recordItemUpsert(const ItemMeta &, const std::optional<QString> &, bool) override {}
    void recordItemDeletion(const QString &) override {}
};

// Members are built in the order written. `layout` keeps company with `collections` and `recorder`
// by address, so both stand before it, and `temp` comes first so that it is destroyed last.
struct Library {
    TempFolder temp;
    QString root;
    QString archiv;
    CollectionManager collections;
    SilentRecorder recorder;
    FileStructureManager layout{&collections, &recorder};

    Library()
    {
        // The temporary path may itself run through a link. Its canonical form lets the tests
        // compare expected and returned paths as plain text.
        root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
        archiv = root + QStringLiteral("/Archiv");
        collections.setLibraryURL(root);
        EXPECT_TRUE(layout.initializeLibrary(root));
    }

    // An item whose folder lies in Archiv/<folder> (made unless `makeFolder` is false).
    ItemFolderKey item(const QString &uuid, const QString &folder, bool makeFolder = true) const
    {
        ItemFolderKey key{uuid, QStringLiteral("https://example.org/a"),
                          QDateTime(QDate(2025, 6, 1), QTime(8, 30), QTimeZone::utc()), QStringLiteral("example.org"),
                          QStringLiteral("Page"), folder, {}};
        // Writing the snapshot file is what brings the item folder into being. With `makeFolder`
        // false the caller gets a complete key that has nothing on disk behind it.
        if (makeFolder)
            writeTestFile(archiv + QLatin1Char('/') + folder + QLatin1Char('/')
                              + FileStructureManager::itemDirectoryName(key) + QStringLiteral("/snapshot.html"),
                          "<p>x</p>");
        return key;
    }
};

const QString uuidA = QStringLiteral("0B3C3E2A-1D4F-4C55-9A66-7B8899AABB01");
const QString uuidB = QStringLiteral("0B3C3E2A-1D4F-4C55-9A66-7B8899AABB02");

} // namespace

TEST(ItemFolderMove, MovesIntoANewNestedFolderThenFindsItThere)
{
    Library library;
    const ItemFolderKey key = library.item(uuidA, QStringLiteral("Inbox"));
    const QString name = FileStructureManager::itemDirectoryName(key);

    auto moved = library.layout.moveItemDirectory(key, QStringLiteral("Work/Clients"));
    // Stops the test here on failure, because the next lines dereference the result.
    ASSERT_TRUE(moved) << moved.error().message().toStdString();
    const QString destination = library.archiv + QStringLiteral("/Work/Clients/") + name;
    EXPECT_EQ(*moved, ItemDirectoryMoveResult::moved(destination));
    EXPECT_TRUE(QFile::exists(destination + QStringLiteral("/snapshot.html")));
    // The old place must be empty too, which tells a move from a copy.
    EXPECT_FALSE(QFileInfo::exists(library.archiv + QStringLiteral("/Inbox/") + name));

    // Once there, a second move into the same folder moves nothing.
    auto again = library.layout.moveItemDirectory(key, QStringLiteral("Work/Clients"));
    // `key` is const and still says Inbox, so this result shows that the folder is found where it
    // now lies, not just where the key puts it.
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, ItemDirectoryMoveResult::alreadyThere(destination));
}

TEST(ItemFolderMove, RefusalsLeaveEverythingInPlace)
{
    Library library;
    const ItemFolderKey key = library.item(uuidA, QStringLiteral("Inbox"));
    const QString name = FileStructureManager::itemDirectoryName(key);
    const QString source = library.archiv + QStringLiteral("/Inbox/") + name;

    // A folder of the same name in the target: refused, and not touched.
    writeTestFile(library.archiv + QStringLiteral("/Work/") + name + QStringLiteral("/keep.txt"), "mine");
    auto clash = library.layout.moveItemDirectory(key, QStringLiteral("Work"));
    ASSERT_FALSE(clash);
    EXPECT_EQ(clash.error().message(), QStringLiteral("Target location already contains an item with this name"));
    EXPECT_EQ(readTestFile(library.archiv + QStringLiteral("/Work/") + name + QStringLiteral("/keep.txt")), "mine");
    EXPECT_TRUE(QFileInfo::exists(source));

    // Destinations that leave Archiv, directly or through a link, are refused
    // before anything is created.
    TempFolder outside;
    // This link lies inside Archiv but leads out of the library, so a check of the path text alone
    // would let "Elsewhere/Sub" pass.
    QFile::link(outside.path(), library.archiv + QStringLiteral("/Elsewhere"));
    // Seen from Archiv, "../Escaped" and "Work/../../Escaped" both end at <root>/Escaped, the
    // second after a detour through an existing folder. The others are an absolute path, a path
    // through the link, and a null string that names no folder.
    for (const QString &target : {QStringLiteral("../Escaped"), QStringLiteral("Work/../../Escaped"),
                                  QStringLiteral("/tmp/Escaped"), QStringLiteral("Elsewhere/Sub"), QString()}) {
        auto refused = library.layout.moveItemDirectory(key, target);
        ASSERT_FALSE(refused) << target.toStdString();
        EXPECT_EQ(refused.error().kind(), ItemMoveError::Kind::fileSystemError) << target.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(library.root + QStringLiteral("/Escaped")));
    // An empty directory shows that "Sub" was not created through the link before the refusal.
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(source));

    // No folder on disk: nothing to move, and no error.
    const ItemFolderKey bare = library.item(uuidB, QStringLiteral("Inbox"), false);
    auto none = library.layout.moveItemDirectory(bare, QStringLiteral("Work"));
    ASSERT_TRUE(none);
    // A missing folder is a successful result with its own kind, so callers must look at `kind`
    // before they count on a path.
    EXPECT_EQ(none->kind, ItemDirectoryMoveResult::Kind::noDirectory);

    // No library open.
    FileStructureManager closed{&library.collections, &library.recorder};
    auto noLibrary = closed.moveItemDirectory(key, QStringLiteral("Work"));
    ASSERT_FALSE(noLibrary);
    EXPECT_EQ(noLibrary.error().message(), QStringLiteral("Library root directory not found"));
}

TEST(ItemFolderMove, SameDirectoryByDeviceAndInode)
{
    TempFolder temp;
    const QString real = temp.filePath(QStringLiteral("real"));
    const QString other = temp.filePath(QStringLiteral("other"));
    QDir().mkpath(real);
    QDir().mkpath(other);
    // Without the link the first comparison below would test nothing, so a failure ends the test.
    ASSERT_TRUE(QFile::link(real, temp.filePath(QStringLiteral("link"))));

    EXPECT_TRUE(FileStructureManager::isSameDirectory(real, temp.filePath(QStringLiteral("link"))));
    // "other" exists, so the file system itself can resolve this detour back to "real".
    EXPECT_TRUE(FileStructureManager::isSameDirectory(real, temp.filePath(QStringLiteral("other/../real"))));
    EXPECT_FALSE(FileStructureManager::isSameDirectory(real, other));
    // Neither exists: the paths decide.
    EXPECT_TRUE(FileStructureManager::isSameDirectory(temp.filePath(QStringLiteral("gone")),
                                                      temp.filePath(QStringLiteral("x/../gone"))));
    // When just one of the two exists, they are not the same directory.
    EXPECT_FALSE(FileStructureManager::isSameDirectory(temp.filePath(QStringLiteral("gone")), real));
}

TEST(ItemFolderMove, DestinationsAsArchivFolders)
{
    Library library;
    struct Case {
        QString destination;
        QString expected;
    };
    // Paths below Archiv keep everything after it, without a trailing slash. Absolute paths
    // elsewhere, the Collections tree included, shrink to their last part, and relative paths stay
    // as they are.
    const Case cases[] = {
        {library.archiv + QStringLiteral("/Work/Clients"), QStringLiteral("Work/Clients")},
        {library.archiv + QStringLiteral("/Work/"), QStringLiteral("Work")},
        {QStringLiteral("/somewhere/else/Reading"), QStringLiteral("Reading")},
        {library.root + QStringLiteral("/Collections/Reading"), QStringLiteral("Reading")},
        {QStringLiteral("Work/Clients"), QStringLiteral("Work/Clients")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(library.layout.archivRelativeFolder(c.destination), c.expected) << c.destination.toStdString();

    FileStructureManager closed{&library.collections, &library.recorder};
    // Without an open library the Archiv prefix is not recognised, so the path is treated like any
    // foreign absolute one: "Clients" instead of "Work/Clients".
    EXPECT_EQ(closed.archivRelativeFolder(library.archiv + QStringLiteral("/Work/Clients")), QStringLiteral("Clients"));
}
