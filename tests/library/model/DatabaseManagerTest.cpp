// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "searchindex/SearchIndexManager.h"
#include "Pellorin/library/model/ArchiveTask.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/core/NotificationCenter.h"

#include "TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QUrl urlOf(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Apart from the uuid and the capture time, which is the current time in UTC, the values are the
// same on each call. The tests here tell rows apart by uuid alone.
std::shared_ptr<Item> makeItem(const QString &uuid)
{
    return std::make_shared<Item>(uuid, QStringLiteral("https://example.org/"), std::nullopt, QStringLiteral("T"),
        QStringList(), QStringLiteral("example.org"), QDateTime::currentDateTimeUtc(), QStringList());
}

// A real store with one item, closed again (its journal files folded back in).
void makeStoreWithItem(const QString &path, const QString &uuid)
{
    // The store is opened through ModelContainer and not through DatabaseManager, so no legacy
    // move and no recovery runs. That lets a test put a valid store at the library root, where the
    // manager will later look for a legacy one.
    auto container = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(path));
    // A failed ASSERT returns from this helper only; the calling test carries on and fails at its
    // own checks.
    ASSERT_TRUE(container);
    (*container)->mainContext().insert(makeItem(uuid));
    ASSERT_TRUE((*container)->mainContext().save());
}

// The descriptor names no predicate and no sort order, so the uuids come as the store gives them.
// The callers compare with a list of one uuid or with an empty one, where order does not matter.
QStringList itemUuids(ModelContainer &container)
{
    QStringList uuids;
    const auto items = container.mainContext().fetch(FetchDescriptor<Item> {});
    for (auto &item : *items)
        uuids.append(item->uuid());
    return uuids;
}

// Lists files only, sorted by name, hidden ones included. Subfolders such as Database or .trash do
// not show up, so an empty list for a library root means that no file is left there, not that the
// folder is empty.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The pattern is anchored at both ends. With the reason "legacy" it accepts
// Model.sqlite.legacy-20240501T100000Z and, with a counter for a name already taken,
// Model.sqlite.legacy-20240501T100000Z.1. A journal file of the same store, which has -wal after
// that, does not match.
QRegularExpression setAsideName(const QString &reason)
{
    return QRegularExpression(QStringLiteral("^Model\\.sqlite\\.%1-\\d{8}T\\d{6}Z(\\.\\d+)?$").arg(reason));
}

} // namespace

TEST(DatabaseManager, StoreLocationsWithoutSideEffects)
{
    TempFolder folder;
    const QString library = folder.filePath("missing-library");
    EXPECT_EQ(DatabaseManager::storeURL(urlOf(library)), urlOf(library + "/Database/Model.sqlite"));
    EXPECT_EQ(
        DatabaseManager::storeURL(QUrl()), urlOf(DatabaseManager::defaultLibraryPath() + "/Database/Model.sqlite"));
    EXPECT_TRUE(DatabaseManager::defaultLibraryPath().endsWith(QStringLiteral("/Pellorin")));
    // Checked after the calls above, so a storeURL that created the folder on the way would be
    // noticed.
    EXPECT_FALSE(QFileInfo::exists(library));
}

TEST(DatabaseManager, LegacyRootStoreMovesIntoTheDatabaseFolder)
{
    TempFolder library;
    const QDir root(library.path());
    // Short texts stand in for the three SQLite files. The move works on whole files and does not
    // open them, so the contents only have to differ enough to show which file went where.
    writeTestFile(root.filePath("Model.sqlite"), "main");
    writeTestFile(root.filePath("Model.sqlite-shm"), "shm");
    writeTestFile(root.filePath("Model.sqlite-wal"), "wal");
    DatabaseManager manager;
    // GoogleTest allows one stdout capture at a time, so each CaptureStdout is ended by
    // GetCapturedStdout before the next begins. The log texts are part of what these tests check:
    // rewording a message in the manager means changing it here too.
    testing::internal::CaptureStdout();
    manager.migrateLegacyRootStore(root.path());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(entries(root.path()), QStringList());
    EXPECT_EQ(readTestFile(root.filePath("Database/Model.sqlite")), "main");
    EXPECT_EQ(readTestFile(root.filePath("Database/Model.sqlite-shm")), "shm");
    EXPECT_EQ(readTestFile(root.filePath("Database/Model.sqlite-wal")), "wal");
    EXPECT_NE(
        out.find(("✅ Migrated legacy root store into " + root.filePath("Database")).toStdString()), std::string::npos)
        << out;

    // Only the main file: the journal files are skipped without a word.
    TempFolder second;
    writeTestFile(second.filePath("Model.sqlite"), "main");
    testing::internal::CaptureStdout();
    manager.migrateLegacyRootStore(second.path());
    const std::string out2 = testing::internal::GetCapturedStdout();
    // Comparing the whole list also shows that no empty -shm or -wal file was made up for the
    // missing ones.
    EXPECT_EQ(entries(second.filePath("Database")), QStringList { QStringLiteral("Model.sqlite") });
    EXPECT_NE(out2.find("✅ Migrated legacy root store into "), std::string::npos);
    EXPECT_EQ(out2.find("❌"), std::string::npos);
}

// With a store already in the Database folder, the legacy files may neither replace it nor stay at
// the root. They are moved next to it under a set-aside name.
TEST(DatabaseManager, LegacyRootStoreIsParkedBesideTheStoreWhenTheDatabaseFolderHasOne)
{
    TempFolder library;
    const QDir root(library.path());
    writeTestFile(root.filePath("Model.sqlite"), "legacy");
    writeTestFile(root.filePath("Model.sqlite-wal"), "legacy-wal");
    // A file of the same name in .trash must come through unchanged, as parking takes place in the
    // Database folder and does not touch the trash.
    writeTestFile(root.filePath(".trash/Model.sqlite"), "older parked copy");
    writeTestFile(root.filePath("Database/Model.sqlite"), "current");
    DatabaseManager manager;
    testing::internal::CaptureStdout();
    manager.migrateLegacyRootStore(root.path());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(entries(root.path()), QStringList());
    const QStringList database = entries(root.filePath("Database"));
    // Has to be an ASSERT, since the entries at 1 and 2 are read next. Sorting by name puts the
    // plain Model.sqlite first, then the parked main file, then the same name with -wal, because a
    // name sorts before a longer one that begins with it.
    ASSERT_EQ(database.size(), 3) << database.join(' ').toStdString();
    const QString parked = database[1];
    EXPECT_TRUE(setAsideName(QStringLiteral("legacy")).match(parked).hasMatch()) << parked.toStdString();
    // SQLite finds a journal file by the name of its database plus a suffix. The parked -wal
    // therefore has to carry the complete parked name, timestamp included, or it would no longer
    // belong to its main file.
    EXPECT_EQ(database[2], parked + "-wal");
    EXPECT_EQ(readTestFile(root.filePath("Database/" + parked)), "legacy");
    EXPECT_EQ(readTestFile(root.filePath("Database/" + parked + "-wal")), "legacy-wal");
    EXPECT_EQ(readTestFile(root.filePath("Database/Model.sqlite")), "current");
    EXPECT_EQ(readTestFile(root.filePath(".trash/Model.sqlite")), "older parked copy");
    EXPECT_NE(out.find(("⚠️ Parked legacy root store as " + parked
                           + " — Database/Model.sqlite already exists in " + root.path())
                           .toStdString()),
        std::string::npos)
        << out;
}

// The Database folder holds a -shm file but no Model.sqlite, so this is the plain move and not the
// parking case. The main file can be moved, the second one cannot, and the first has to come back
// so that the files of the legacy store stay together.
TEST(DatabaseManager, FailedLegacyMoveIsRolledBackAndTheStoreStillOpens)
{
    TempFolder library;
    const QDir root(library.path());
    writeTestFile(root.filePath("Model.sqlite"), "legacy");
    writeTestFile(root.filePath("Model.sqlite-shm"), "legacy-shm");
    // A stale file already named like the second one blocks its move (a move never replaces).
    writeTestFile(root.filePath("Database/Model.sqlite-shm"), "stale");
    DatabaseManager manager;
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer(urlOf(root.path()));
    const std::string out = testing::internal::GetCapturedStdout();
    // Both files are at the root with their old contents, which shows that the main file was moved
    // back and not left in the Database folder.
    EXPECT_EQ(readTestFile(root.filePath("Model.sqlite")), "legacy");
    EXPECT_EQ(readTestFile(root.filePath("Model.sqlite-shm")), "legacy-shm");
    EXPECT_NE(out.find("❌ Legacy store migration failed (rolled back): "), std::string::npos) << out;
    ASSERT_TRUE(container);
    // A failed migration does not end the opening: the container is still a store on disk at the
    // usual path, not the fallback in memory.
    EXPECT_FALSE((*container)->configuration().isStoredInMemoryOnly);
    EXPECT_EQ((*container)->configuration().path, root.filePath("Database/Model.sqlite"));
}

// Uses a real SQLite store, unlike the move tests with placeholder texts, so the moved file has to
// be readable afterwards as well.
TEST(DatabaseManager, OpensALegacyStoreAfterMovingItIn)
{
    TempFolder library;
    makeStoreWithItem(library.filePath("Model.sqlite"), QStringLiteral("legacy-item"));
    DatabaseManager manager;
    auto container = manager.createModelContainer(urlOf(library.path()));
    ASSERT_TRUE(container);
    EXPECT_EQ(manager.libraryURL(), urlOf(library.path()));
    EXPECT_EQ((*container)->configuration().path, library.filePath("Database/Model.sqlite"));
    // The item is the proof that the moved store was opened. A fresh store at the same path would
    // pass the path check but hold no rows.
    EXPECT_EQ(itemUuids(**container), QStringList { QStringLiteral("legacy-item") });
    EXPECT_FALSE(QFileInfo::exists(library.filePath("Model.sqlite")));
}

TEST(DatabaseManager, UnreadableStoreIsMovedAsideAndAFreshStoreOpens)
{
    // The content is a QByteArray with an explicit length because the second case contains zero
    // bytes. Its 19 bytes are 15 characters, the three escaped bytes and the literal's own
    // terminator; without the length the array would end at the first zero.
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        { "corrupt bytes", QByteArray(4096, '\x7f') },
        { "truncated header", QByteArray("SQLite format 3\0\x10\0", 19) },
    };
    TempFolder library;
    const QString store = library.filePath("Database/Model.sqlite");
    // Names of the set-aside files from earlier rounds, so that each round can pick out the one it
    // added.
    QStringList keptBefore;
    // One library, one store after the other in the same second: the second set-aside
    // file takes a name of its own instead of replacing the first.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // In the second round journal files of the first round's fresh store may still be here,
        // and they must not be taken for part of the bytes written next. In the first round there
        // is nothing to remove, and the result of the call is ignored.
        QFile::remove(store + "-wal");
        QFile::remove(store + "-shm");
        writeTestFile(store, c.content);
        DatabaseManager manager;
        // The spy is attached before the container is created, as a signal sent during the
        // creation would otherwise be missed.
        QSignalSpy spy(&manager, &DatabaseManager::initializationErrorChanged);
        testing::internal::CaptureStdout();
        auto container = manager.createModelContainer(urlOf(library.path()));
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(container) << out;
        EXPECT_NE(out.find("Failed to initialize model container: "), std::string::npos) << out;
        EXPECT_NE(out.find("Attempting to recover from migration error..."), std::string::npos);
        EXPECT_NE(out.find("Successfully created new database after migration error"), std::string::npos);
        // A successful recovery counts as a normal start. Neither the error nor its signal is set
        // off; only the log tells that a store was moved aside.
        EXPECT_FALSE(manager.initializationError().has_value());
        EXPECT_EQ(spy.count(), 0);
        EXPECT_FALSE((*container)->configuration().isStoredInMemoryOnly);
        // The new store starts without rows, and the insert and save that follow show that it can
        // be written to and is not merely open.
        EXPECT_TRUE(itemUuids(**container).isEmpty());
        (*container)->mainContext().insert(makeItem(QStringLiteral("after")));
        EXPECT_TRUE((*container)->mainContext().save());
        // Gives up the test's reference to the container before the folder is examined and before
        // the next round writes other bytes to the same path.
        container->reset();

        // The old bytes are kept beside the store, not deleted and not in the trash.
        EXPECT_FALSE(QFileInfo::exists(library.filePath(".trash")));
        QStringList kept;
        for (const QString &name : entries(library.filePath("Database")))
            if (name.startsWith("Model.sqlite.unreadable-"))
                kept.append(name);
        // One more than before: 1 file in the first round, 2 in the second. If the second
        // set-aside file had replaced the first, the count would still be 1 here.
        ASSERT_EQ(kept.size(), keptBefore.size() + 1) << kept.join(' ').toStdString();
        // With the known names taken out exactly one is left, so kept[0] is this round's file
        // whatever its place in the sorted list.
        for (const QString &earlier : keptBefore)
            kept.removeOne(earlier);
        EXPECT_TRUE(setAsideName(QStringLiteral("unreadable")).match(kept[0]).hasMatch()) << kept[0].toStdString();
        EXPECT_EQ(readTestFile(library.filePath("Database/" + kept[0])), c.content);
        EXPECT_NE(out.find(("🧹 Moved unreadable store to " + library.filePath("Database/" + kept[0])).toStdString()),
            std::string::npos)
            << out;
        keptBefore.append(kept[0]);
    }
}

// A store that this version is too old for is a different case from an unreadable one: its data is
// good, so it is neither set aside nor replaced, and the caller gets the error.
TEST(DatabaseManager, StoreOfANewerVersionIsRefusedAndLeftWhereItIs)
{
    TempFolder library;
    const QString store = library.filePath("Database/Model.sqlite");
    QDir().mkpath(library.filePath("Database"));
    {
        // A valid store that records a newer major schema version than ours.
        auto newer = ModelContainer::open(
            Schema(QStringLiteral("2.0.0"), { &Item::entityDescription() }), ModelConfiguration::file(store));
        ASSERT_TRUE(newer);
        (*newer)->mainContext().insert(makeItem(QStringLiteral("from-the-future")));
        ASSERT_TRUE((*newer)->mainContext().save());
    }
    // Read after the block above has released its container, so the bytes and the list of files
    // are those of a store no longer in use by this test. Both are compared again at the end.
    const QByteArray before = readTestFile(store);
    const QStringList filesBefore = entries(library.filePath("Database"));

    DatabaseManager manager;
    QSignalSpy spy(&manager, &DatabaseManager::initializationErrorChanged);
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer(urlOf(library.path()));
    const std::string out = testing::internal::GetCapturedStdout();
    // The error may only be asked for when there is no container, which is why this has to stop
    // the test.
    ASSERT_FALSE(container) << out;
    EXPECT_EQ(container.error().code(), ObjectStoreError::Code::newerSchema);
    EXPECT_NE(container.error().message().indexOf(QStringLiteral("2.0.0")), -1);
    EXPECT_NE(out.find(("❌ Refusing the store " + store + ": the file has schema version 2.0.0").toStdString()),
        std::string::npos)
        << out;
    // Both ways out that apply to other failures, recovery and the fallback in memory, leave these
    // texts in the log. Neither may show up for a refusal.
    EXPECT_EQ(out.find("Attempting to recover"), std::string::npos) << out;
    EXPECT_EQ(out.find("in-memory"), std::string::npos) << out;
    // Not a store in memory in its place: that is the caller's to decide.
    EXPECT_FALSE(manager.initializationError().has_value());
    EXPECT_EQ(spy.count(), 0);

    // The same names as before also means that the attempt to open the store left no new journal
    // file behind.
    EXPECT_EQ(entries(library.filePath("Database")), filesBefore);
    EXPECT_EQ(readTestFile(store), before);
    EXPECT_FALSE(QFileInfo::exists(library.filePath(".trash")));
}

// Brings the three kinds of kept store together, a refused newer one, a parked legacy one and an
// unreadable one, and then runs the trash purge over the library that contains them all.
TEST(DatabaseManager, SetAsideStoresOutliveTheTrashPurge)
{
    TempFolder library;
    const QString store = library.filePath("Database/Model.sqlite");
    QDir().mkpath(library.filePath("Database"));
    {
        auto newer = ModelContainer::open(
            Schema(QStringLiteral("2.0.0"), { &Item::entityDescription() }), ModelConfiguration::file(store));
        ASSERT_TRUE(newer);
    }
    const QByteArray newerBytes = readTestFile(store);
    writeTestFile(library.filePath("Model.sqlite"), "legacy");
    writeTestFile(library.filePath("Elsewhere/Database/Model.sqlite"), "unreadable");
    writeTestFile(library.filePath(".trash/Model.sqlite_1700000000"), "parked by an earlier version");
    DatabaseManager manager;
    testing::internal::CaptureStdout();
    // The legacy file is parked before the open is refused, so this one call leaves two files in
    // the Database folder: the newer store and the parked one. The next call sets the unreadable
    // store aside and opens a fresh one in its place.
    EXPECT_FALSE(manager.createModelContainer(urlOf(library.path())));
    EXPECT_TRUE(manager.createModelContainer(urlOf(library.filePath("Elsewhere"))));
    testing::internal::GetCapturedStdout();

    FileStructureManager layout;
    layout.setLibraryRootURL(library.path());
    // Taken before the purge, as the list to compare with afterwards.
    const QStringList database = entries(library.filePath("Database"));
    // The purge gets 7 days and a time eight days from now, so files written by this test lie far
    // enough back to fall under it if they were treated as trash.
    ASSERT_TRUE(layout.purgeTrash(7, QDateTime::currentDateTimeUtc().addDays(8)));

    EXPECT_EQ(readTestFile(store), newerBytes);
    EXPECT_EQ(entries(library.filePath("Database")), database);
    EXPECT_EQ(database.size(), 2) << database.join(' ').toStdString();
    EXPECT_EQ(readTestFile(library.filePath(".trash/Model.sqlite_1700000000")), "parked by an earlier version");
    const QStringList elsewhere = entries(library.filePath("Elsewhere/Database"));
    // The folder holds the fresh store as well, so it is enough that one of the names is a
    // set-aside one.
    EXPECT_TRUE(std::any_of(elsewhere.begin(), elsewhere.end(),
        [](const QString &name) { return name.startsWith("Model.sqlite.unreadable-"); }))
        << elsewhere.join(' ').toStdString();
}

// A plain file stands where a parent folder would be needed, so no folder can be created below it.
// This fails whatever rights the user has, which a folder without write permission would not
// ensure.
TEST(DatabaseManager, InMemoryFallbackWhenTheFolderCannotHoldTheStore)
{
    TempFolder folder;
    writeTestFile(folder.filePath("plain-file"), "not a folder");
    const QString library = folder.filePath("plain-file/library");
    DatabaseManager manager;
    QSignalSpy spy(&manager, &DatabaseManager::initializationErrorChanged);
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer(urlOf(library));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(container) << out;
    EXPECT_TRUE((*container)->configuration().isStoredInMemoryOnly);
    // Unlike a recovery or a refusal, the fallback is reported: the error is set and its signal is
    // sent exactly once, so that the user can be told that nothing will be kept.
    ASSERT_TRUE(manager.initializationError().has_value());
    EXPECT_EQ(*manager.initializationError(), DatabaseError::fallbackToInMemory());
    EXPECT_EQ(manager.initializationError()->message(),
        QStringLiteral("Using in-memory database due to initialization issues"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_NE(out.find("Creating fallback in-memory container..."), std::string::npos) << out;
    // Recovery moves an unreadable file out of the way. Here there is no such file, and the
    // manager goes straight to the store in memory.
    EXPECT_EQ(out.find("Attempting to recover"), std::string::npos);
    EXPECT_EQ(readTestFile(folder.filePath("plain-file")), "not a folder");

    (*container)->mainContext().insert(makeItem(QStringLiteral("in-memory")));
    ASSERT_TRUE((*container)->mainContext().save());
    EXPECT_EQ(itemUuids(**container), QStringList { QStringLiteral("in-memory") });
}

// A library folder that was named but does not exist, for instance on a drive that is not mounted,
// must not be made up as an empty library. The default location is treated differently: see
// FirstLaunchCreatesTheDefaultLocationInsteadOfFallingBackToMemory.
TEST(DatabaseManager, AMissingLibraryFolderIsNotCreated)
{
    TempFolder folder;
    const QString library = folder.filePath("not-yet");
    DatabaseManager manager;
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer(urlOf(library));
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(container);
    EXPECT_FALSE(QFileInfo::exists(library));
    EXPECT_TRUE((*container)->configuration().isStoredInMemoryOnly);
}

TEST(DatabaseManager, WithoutALibraryTheDefaultLocationIsUsed)
{
    const QString defaultLibrary = DatabaseManager::defaultLibraryPath();
    ASSERT_TRUE(defaultLibrary.startsWith(QDir::homePath())); // the test's own temporary home
    // The folder has to be there first, as the store is written straight into it and not by way of
    // the manager.
    QDir().mkpath(defaultLibrary);
    makeStoreWithItem(defaultLibrary + "/Model.sqlite", QStringLiteral("default-legacy"));

    DatabaseManager manager;
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(container);
    // Falling back on the default location is not recorded as a chosen library, so the URL stays
    // empty although a store is open.
    EXPECT_TRUE(manager.libraryURL().isEmpty());
    EXPECT_EQ((*container)->configuration().path, defaultLibrary + "/Database/Model.sqlite");
    EXPECT_EQ(itemUuids(**container), QStringList { QStringLiteral("default-legacy") });

    // A published library root takes precedence when no library is given.
    TempFolder published;
    // The provider is asked when createModelContainer gets no library, and its answer is then
    // recorded as the library URL. The order of precedence is thus the argument, the provider, the
    // default location.
    manager.setLibraryRootProvider([&] { return urlOf(published.path()); });
    auto other = manager.createModelContainer();
    ASSERT_TRUE(other);
    EXPECT_EQ(manager.libraryURL(), urlOf(published.path()));
    EXPECT_EQ((*other)->configuration().path, published.filePath("Database/Model.sqlite"));
}

TEST(DatabaseManager, FirstLaunchCreatesTheDefaultLocationInsteadOfFallingBackToMemory)
{
    const QString defaultLibrary = DatabaseManager::defaultLibraryPath();
    // Other tests may have left a library at the default location, and only without it is this a
    // first launch.
    QDir(defaultLibrary).removeRecursively();
    DatabaseManager manager;
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(container) << out;
    EXPECT_FALSE((*container)->configuration().isStoredInMemoryOnly) << out;
    EXPECT_FALSE(manager.initializationError().has_value());
    EXPECT_TRUE(QFileInfo::exists(defaultLibrary + "/Database/Model.sqlite"));
}

// The reset has to clear the rows of the whole schema and the search index, post its notification
// at once and call back later. The store gets a row of each of the five entities first, so that no
// count of zero below is true from the start.
TEST(DatabaseManager, ResetDeletesEveryRowPostsAndWaits)
{
    TempFolder library;
    DatabaseManager manager;
    // The library's index holds the item too: a search must not find it after the reset.
    Corlith::SearchIndexManager index;
    index.open(library.filePath("search.db"));
    Corlith::IndexEntry entry;
    entry.uuid = QStringLiteral("u");
    entry.title = QStringLiteral("Reset me");
    entry.capturedAt = entry.updatedAt = QDateTime::currentDateTimeUtc();
    index.index(entry, {QStringLiteral("findable words"), std::nullopt});
    // Makes sure that the word can be found beforehand, otherwise the empty result after the reset
    // would prove nothing.
    ASSERT_EQ(index.searchIDs(QStringLiteral("findable")), QSet<QString>{QStringLiteral("u")});
    // resetDatabase is given the container only, so the manager has to know the index before the
    // reset.
    manager.setSearchIndex(&index);
    auto opened = manager.createModelContainer(urlOf(library.path()));
    ASSERT_TRUE(opened);
    auto container = *opened;
    ModelContext &context = container->mainContext();
    auto item = makeItem(QStringLiteral("u"));
    context.insert(item);
    item->addSnapshot(std::make_shared<Snapshot>(
        QStringLiteral("u"), SnapshotType::html, QStringLiteral("snapshot.html"), QStringLiteral("h"), 1));
    // This snapshot belongs to no item. Deleting the items would take their own snapshots along
    // but leave this one, so the reset has to delete snapshots in their own right.
    context.insert(std::make_shared<Snapshot>(
        QStringLiteral("gone"), SnapshotType::pdf, QStringLiteral("orphan.pdf"), QStringLiteral("h"), 1));
    context.insert(std::make_shared<Collection>(library.filePath("Collections/A")));
    auto smart = std::make_shared<SmartCollection>();
    smart->setId(QStringLiteral("s"));
    context.insert(smart);
    auto task = std::make_shared<ArchiveTask>();
    task->setId(QStringLiteral("t"));
    task->setKind(TaskKind::capture);
    // A task that is still running is deleted like the others.
    task->setState(TaskState::running);
    context.insert(task);
    ASSERT_TRUE(context.save());

    QObject observer;
    int posts = 0;
    NotificationCenter::shared().observe(QStringLiteral("DatabaseReset"), &observer, [&](const QVariantMap &info) {
        EXPECT_TRUE(info.isEmpty());
        ++posts;
    });
    for (int round = 0; round < 2; ++round) { // the second round resets an empty store
        SCOPED_TRACE(round);
        bool done = false;
        std::optional<ObjectStoreError> error;
        QElapsedTimer timer;
        timer.start();
        manager.resetDatabase(container, [&](std::optional<ObjectStoreError> e) {
            error = e;
            done = true;
        });
        EXPECT_EQ(posts, round + 1); // posted after the save, before the wait
        // The call returns before the callback has run, so callers must keep whatever the callback
        // refers to until then.
        EXPECT_FALSE(done);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        // Only a lower limit is checked, so a slow machine cannot fail the test. The timer starts
        // before the call and therefore counts the deletion too.
        EXPECT_GE(timer.elapsed(), 450);
        EXPECT_FALSE(error.has_value());
        const Schema schema = DatabaseManager::makeSchema();
        // Goes through the schema and not through a list kept here, so an entity added later is
        // counted too; it needs a row of its own above for that to mean anything.
        for (const EntityDescription *entity : schema.entities())
            EXPECT_EQ(*context.fetchCount(FetchRequest { entity }), 0) << entity->name.toStdString();
        EXPECT_TRUE(index.searchIDs(QStringLiteral("findable")).isEmpty());
        EXPECT_EQ(index.stats().totalItems, 0);
    }
    // A new context has no objects of its own yet, so its count comes from the store and not from
    // what the main context remembers.
    auto fresh = container->makeContext();
    EXPECT_EQ(*(*fresh)->fetchCount(FetchDescriptor<Snapshot> {}), 0);
}

TEST(DatabaseManager, ResetCalledFromAnotherThreadRunsOnTheContainersThread)
{
    DatabaseManager manager;
    auto container = manager.createInMemoryContainer(DatabaseManager::makeSchema());
    ASSERT_TRUE(container);
    (*container)->mainContext().insert(makeItem(QStringLiteral("u")));
    ASSERT_TRUE((*container)->mainContext().save());
    // Set last in the callback and atomic, so whoever sees it as true also sees the thread stored
    // in ranOn just before.
    std::atomic<bool> done = false;
    QThread *ranOn = nullptr;
    QThread *worker = QThread::create([&] {
        manager.resetDatabase(*container, [&](std::optional<ObjectStoreError> e) {
            EXPECT_FALSE(e.has_value());
            ranOn = QThread::currentThread();
            done = true;
        });
    });
    worker->start();
    // The reset has to run on this thread, so the wait must leave it free to handle the request
    // coming from the worker.
    ASSERT_TRUE(waitUntil([&] { return done.load(); }));
    worker->wait();
    delete worker;
    // The container was created on the test's thread, and the callback has to arrive there
    // although the call came from the worker.
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_EQ(*(*container)->mainContext().fetchCount(FetchDescriptor<Item> {}), 0);
}
