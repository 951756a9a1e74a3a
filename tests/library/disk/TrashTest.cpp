// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString uuidA = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");

QStringList trashEntries(const TestLibrary &library)
{
    return QDir(library.root + QStringLiteral("/.trash")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

QString secondsAgo(qint64 seconds)
{
    return QString::number(QDateTime::currentSecsSinceEpoch() - seconds);
}

} // namespace

TEST(Trash, ItemGoesToTheTrashBeforeLeavingItsCollections)
{
    TestLibrary library;
    ItemMeta meta = testMeta(uuidA);
    meta.collections = {library.root + QStringLiteral("/Collections/Work"), QStringLiteral("Shelf")};
    library.collections.listing = {library.root + QStringLiteral("/Collections/Work"),
                                   library.root + QStringLiteral("/Collections/Later")};
    const QString folder = library.layout.createItemDirectory(keyOf(meta), QStringLiteral("Inbox")).value();
    writeTestFile(folder + QStringLiteral("/snapshot.html"), "<p>page</p>");
    ASSERT_TRUE(library.layout.writeMetadata(meta));

    ASSERT_TRUE(library.layout.moveItemToTrash(keyOf(meta)));
    EXPECT_FALSE(QFileInfo::exists(folder));
    const QStringList entries = trashEntries(library);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.first().startsWith(uuidA + QLatin1Char('_')));
    const QString entry = library.root + QStringLiteral("/.trash/") + entries.first();
    EXPECT_EQ(readTestFile(entry + QStringLiteral("/snapshot.html")), "<p>page</p>");
    EXPECT_EQ(readTestFile(entry + QStringLiteral("/meta.json")), meta.encode());
    // Each collection path once; paths outside Collections are not collections.
    EXPECT_EQ(library.collections.removals,
              (QStringList{uuidA + QLatin1Char('@') + library.root + QStringLiteral("/Collections/Work+stamp"),
                           uuidA + QLatin1Char('@') + library.root + QStringLiteral("/Collections/Later+stamp")}));
    EXPECT_EQ(library.recorder.deletions, QStringList{uuidA});

    // A second time: nothing to move, memberships and the deletion recorded again.
    ASSERT_TRUE(library.layout.moveItemToTrash(keyOf(meta)));
    EXPECT_EQ(trashEntries(library).size(), 1);
    EXPECT_EQ(library.collections.removals.size(), 4);
    EXPECT_EQ(library.recorder.deletions, (QStringList{uuidA, uuidA}));
}

TEST(Trash, FailedMoveKeepsMembershipsAndRecordsNothing)
{
    TestLibrary library;
    ItemMeta meta = testMeta(uuidA);
    meta.collections = {library.root + QStringLiteral("/Collections/Work")};
    const QString folder = library.layout.createItemDirectory(keyOf(meta), QStringLiteral("Inbox")).value();
    // A file where the trash folder belongs makes the move fail.
    writeTestFile(library.root + QStringLiteral("/.trash"), "not a folder");
    const auto result = library.layout.moveItemToTrash(keyOf(meta));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), FileStructureError::Kind::fileSystemError);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(library.collections.removals.isEmpty());
    EXPECT_TRUE(library.recorder.deletions.isEmpty());
}

TEST(Trash, MoveToTrashNeverReplacesAnEntry)
{
    TestLibrary library;
    writeTestFile(library.root + QStringLiteral("/one"), "1");
    writeTestFile(library.root + QStringLiteral("/two"), "2");
    const auto first = library.layout.moveToTrash(library.root + QStringLiteral("/one"), QStringLiteral("same"));
    ASSERT_TRUE(first);
    // The same name within the same second fails (retried if the clock ticked in between).
    auto second = library.layout.moveToTrash(library.root + QStringLiteral("/two"), QStringLiteral("same"));
    if (second) {
        QFile::rename(*second, library.root + QStringLiteral("/two"));
        QFile::rename(*first, library.root + QStringLiteral("/one"));
        ASSERT_TRUE(library.layout.moveToTrash(library.root + QStringLiteral("/one"), QStringLiteral("same")));
        second = library.layout.moveToTrash(library.root + QStringLiteral("/two"), QStringLiteral("same"));
    }
    EXPECT_FALSE(second);
    EXPECT_TRUE(QFileInfo::exists(library.root + QStringLiteral("/two")));

    // A .trash that is a link is refused rather than followed.
    TestLibrary linked;
    TempFolder outside;
    QFile::link(outside.path(), linked.root + QStringLiteral("/.trash"));
    writeTestFile(linked.root + QStringLiteral("/x"), "x");
    EXPECT_FALSE(linked.layout.moveToTrash(linked.root + QStringLiteral("/x"), QStringLiteral("x")));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

TEST(Trash, RestoreMovesBackTheNewestEntry)
{
    TestLibrary library;
    const QString trash = library.layout.trashDirectory().value();
    writeTestFile(trash + QLatin1Char('/') + uuidA + QStringLiteral("_1700000000/meta.json"), "older");
    writeTestFile(trash + QLatin1Char('/') + uuidA + QStringLiteral("_1700003600/meta.json"), "newer");
    writeTestFile(trash + QStringLiteral("/other_1800000000/meta.json"), "other");

    // Into a user folder that was deleted meanwhile: it is created first.
    const QString destination = library.archiv + QStringLiteral("/Gone/Again/") + uuidA;
    ASSERT_EQ(library.layout.restoreFromTrash(uuidA, destination).value(), true);
    EXPECT_EQ(readTestFile(destination + QStringLiteral("/meta.json")), "newer");
    EXPECT_TRUE(QFileInfo::exists(trash + QLatin1Char('/') + uuidA + QStringLiteral("_1700000000")));

    // The destination exists now: the next restore fails and leaves both.
    EXPECT_FALSE(library.layout.restoreFromTrash(uuidA, destination));
    EXPECT_EQ(readTestFile(destination + QStringLiteral("/meta.json")), "newer");

    const QString otherUuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    QString printed = capturedOutput([&] { EXPECT_EQ(library.layout.restoreFromTrash(otherUuid, destination).value(), false); });
    EXPECT_TRUE(printed.contains(QStringLiteral("⚠️ No trashed item found for UUID: ") + otherUuid));
    // A prefix that is not an id matches nothing, even where names would.
    EXPECT_EQ(library.layout.restoreFromTrash(QStringLiteral("other"), destination + QStringLiteral("x")).value(), false);
}

TEST(Trash, PurgeByTheTimeInTheNameOrTheEntryDate)
{
    TestLibrary library;
    const QString trash = library.layout.trashDirectory().value();
    const qint64 day = 86400;
    auto make = [&](const QString &name) {
        writeTestFile(trash + QLatin1Char('/') + name + QStringLiteral("/f"), "x");
        return trash + QLatin1Char('/') + name;
    };
    const QString recent = QStringLiteral("recent_") + secondsAgo(6 * day);
    const QString future = QStringLiteral("future_") + secondsAgo(-10 * day);
    make(uuidA + QLatin1Char('_') + secondsAgo(8 * day));          // named eight days ago, recent on disk
    // Object stores parked here by earlier versions are never the purge's.
    const QString parkedStore = QStringLiteral("Model.sqlite_") + secondsAgo(8 * day) + QStringLiteral("-wal");
    make(parkedStore);
    make(QStringLiteral("Model.sqlite"));
    make(recent);
    make(QStringLiteral("noUnderscore"));                           // judged by its recent date
    make(QStringLiteral("small_12345"));                            // number too small: by its date
    make(future);
    // A link whose target is gone has no readable date and stays.
    QFile::link(trash + QStringLiteral("/nowhere"), trash + QStringLiteral("/dangling"));
    // A link in the trash is removed as a link: its target survives.
    TempFolder outside;
    writeTestFile(outside.filePath(QStringLiteral("keep")), "keep");
    QFile::link(outside.path(), trash + QStringLiteral("/link_") + secondsAgo(9 * day));

    ASSERT_TRUE(library.layout.purgeTrash(7));
    EXPECT_EQ(trashEntries(library),
              (QStringList{QStringLiteral("Model.sqlite"), parkedStore, QStringLiteral("dangling"), future,
                           QStringLiteral("noUnderscore"), recent, QStringLiteral("small_12345")}));
    EXPECT_EQ(readTestFile(outside.filePath(QStringLiteral("keep"))), "keep");

    // Zero days, a little later: everything whose time has passed by then.
    ASSERT_TRUE(library.layout.purgeTrash(0, QDateTime::currentDateTimeUtc().addSecs(2)));
    EXPECT_EQ(trashEntries(library),
              (QStringList{QStringLiteral("Model.sqlite"), parkedStore, QStringLiteral("dangling"), future}));
}

TEST(Trash, TrashedDateAndMissingTrash)
{
    const auto named = FileStructureManager::trashedDate(QStringLiteral("/nowhere/x_1700000000abc"));
    EXPECT_EQ(named, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_FALSE(FileStructureManager::trashedDate(QStringLiteral("/nowhere/x_1000000000")));
    EXPECT_FALSE(FileStructureManager::trashedDate(QStringLiteral("/nowhere/x_99999999999999999999999")));
    EXPECT_FALSE(FileStructureManager::trashedDate(QStringLiteral("/nowhere/plain")));

    // An entry without a time in its name is judged by its creation date when
    // the file system keeps one, else by its modification date: never as ancient.
    TempFolder folder;
    const QString file = folder.filePath(QStringLiteral("plain"));
    writeTestFile(file, "x");
    const auto date = FileStructureManager::trashedDate(file);
    ASSERT_TRUE(date);
    EXPECT_GT(*date, QDateTime::currentDateTimeUtc().addDays(-1));

    // Without a trash folder nothing is created and nothing fails.
    TestLibrary library;
    ASSERT_TRUE(library.layout.purgeTrash(7));
    EXPECT_FALSE(QFileInfo::exists(library.root + QStringLiteral("/.trash")));
    FileStructureManager bare;
    EXPECT_TRUE(bare.purgeTrash(7));
    EXPECT_EQ(bare.trashDirectory().error().kind(), FileStructureError::Kind::libraryNotInitialized);
}
