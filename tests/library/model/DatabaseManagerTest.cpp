// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/DatabaseManager.h"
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
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QUrl urlOf(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

std::shared_ptr<Item> makeItem(const QString &uuid)
{
    return std::make_shared<Item>(uuid, QStringLiteral("https://example.org/"), std::nullopt, QStringLiteral("T"),
        QStringList(), QStringLiteral("example.org"), QDateTime::currentDateTimeUtc(), QStringList());
}

// A real store with one item, closed again (its journal files folded back in).
void makeStoreWithItem(const QString &path, const QString &uuid)
{
    auto container = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(path));
    ASSERT_TRUE(container);
    (*container)->mainContext().insert(makeItem(uuid));
    ASSERT_TRUE((*container)->mainContext().save());
}

QStringList itemUuids(ModelContainer &container)
{
    QStringList uuids;
    const auto items = container.mainContext().fetch(FetchDescriptor<Item> {});
    for (auto &item : *items)
        uuids.append(item->uuid());
    return uuids;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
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
    EXPECT_FALSE(QFileInfo::exists(library));
}

TEST(DatabaseManager, LegacyRootStoreMovesIntoTheDatabaseFolder)
{
    TempFolder library;
    const QDir root(library.path());
    writeTestFile(root.filePath("Model.sqlite"), "main");
    writeTestFile(root.filePath("Model.sqlite-shm"), "shm");
    writeTestFile(root.filePath("Model.sqlite-wal"), "wal");
    DatabaseManager manager;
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
    EXPECT_EQ(entries(second.filePath("Database")), QStringList { QStringLiteral("Model.sqlite") });
    EXPECT_NE(out2.find("✅ Migrated legacy root store into "), std::string::npos);
    EXPECT_EQ(out2.find("❌"), std::string::npos);
}

TEST(DatabaseManager, LegacyRootStoreIsParkedWhenTheDatabaseFolderHasOne)
{
    TempFolder library;
    const QDir root(library.path());
    writeTestFile(root.filePath("Model.sqlite"), "legacy");
    writeTestFile(root.filePath("Model.sqlite-wal"), "legacy-wal");
    writeTestFile(root.filePath(".trash/Model.sqlite"), "older parked copy");
    writeTestFile(root.filePath("Database/Model.sqlite"), "current");
    DatabaseManager manager;
    testing::internal::CaptureStdout();
    manager.migrateLegacyRootStore(root.path());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(entries(root.path()), QStringList());
    EXPECT_EQ(readTestFile(root.filePath(".trash/Model.sqlite")), "legacy");
    EXPECT_EQ(readTestFile(root.filePath(".trash/Model.sqlite-wal")), "legacy-wal");
    EXPECT_EQ(readTestFile(root.filePath("Database/Model.sqlite")), "current");
    EXPECT_NE(out.find(("⚠️ Parked legacy root store in .trash — Database/Model.sqlite already exists in "
                  + root.path())
                           .toStdString()),
        std::string::npos)
        << out;
}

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
    EXPECT_EQ(readTestFile(root.filePath("Model.sqlite")), "legacy");
    EXPECT_EQ(readTestFile(root.filePath("Model.sqlite-shm")), "legacy-shm");
    EXPECT_NE(out.find("❌ Legacy store migration failed (rolled back): "), std::string::npos) << out;
    ASSERT_TRUE(container);
    EXPECT_FALSE((*container)->configuration().isStoredInMemoryOnly);
    EXPECT_EQ((*container)->configuration().path, root.filePath("Database/Model.sqlite"));
}

TEST(DatabaseManager, OpensALegacyStoreAfterMovingItIn)
{
    TempFolder library;
    makeStoreWithItem(library.filePath("Model.sqlite"), QStringLiteral("legacy-item"));
    DatabaseManager manager;
    auto container = manager.createModelContainer(urlOf(library.path()));
    ASSERT_TRUE(container);
    EXPECT_EQ(manager.libraryURL(), urlOf(library.path()));
    EXPECT_EQ((*container)->configuration().path, library.filePath("Database/Model.sqlite"));
    EXPECT_EQ(itemUuids(**container), QStringList { QStringLiteral("legacy-item") });
    EXPECT_FALSE(QFileInfo::exists(library.filePath("Model.sqlite")));
}

TEST(DatabaseManager, UnreadableStoreIsMovedAsideAndAFreshStoreOpens)
{
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        { "corrupt bytes", QByteArray(4096, '\x7f') },
        { "truncated header", QByteArray("SQLite format 3\0\x10\0", 19) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder library;
        const QString store = library.filePath("Database/Model.sqlite");
        writeTestFile(store, c.content);
        DatabaseManager manager;
        QSignalSpy spy(&manager, &DatabaseManager::initializationErrorChanged);
        testing::internal::CaptureStdout();
        auto container = manager.createModelContainer(urlOf(library.path()));
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(container) << out;
        EXPECT_NE(out.find("Failed to initialize model container: "), std::string::npos) << out;
        EXPECT_NE(out.find("Attempting to recover from migration error..."), std::string::npos);
        EXPECT_NE(out.find("Successfully created new database after migration error"), std::string::npos);
        EXPECT_FALSE(manager.initializationError().has_value());
        EXPECT_EQ(spy.count(), 0);
        EXPECT_FALSE((*container)->configuration().isStoredInMemoryOnly);
        EXPECT_TRUE(itemUuids(**container).isEmpty());
        (*container)->mainContext().insert(makeItem(QStringLiteral("after")));
        EXPECT_TRUE((*container)->mainContext().save());

        // The old bytes are kept in the library's trash, not deleted.
        const QStringList parked = entries(library.filePath(".trash"));
        ASSERT_EQ(parked.size(), 1) << parked.join(' ').toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Model\\.sqlite_\\d+$")).match(parked[0]).hasMatch())
            << parked[0].toStdString();
        EXPECT_EQ(readTestFile(library.filePath(".trash/" + parked[0])), c.content);
    }
}

TEST(DatabaseManager, StoreOfANewerSchemaIsMovedAsideToo)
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
    DatabaseManager manager;
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer(urlOf(library.path()));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(container);
    EXPECT_NE(out.find("Attempting to recover from migration error..."), std::string::npos) << out;
    EXPECT_TRUE(itemUuids(**container).isEmpty());
    const QStringList parked = entries(library.filePath(".trash"));
    ASSERT_EQ(parked.size(), 1);
    // The set-aside file still holds its rows.
    auto kept = ModelContainer::open(Schema(QStringLiteral("2.0.0"), { &Item::entityDescription() }),
        ModelConfiguration::file(library.filePath(".trash/" + parked[0])));
    ASSERT_TRUE(kept);
    EXPECT_EQ(itemUuids(**kept), QStringList { QStringLiteral("from-the-future") });
}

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
    ASSERT_TRUE(manager.initializationError().has_value());
    EXPECT_EQ(*manager.initializationError(), DatabaseError::fallbackToInMemory());
    EXPECT_EQ(manager.initializationError()->message(),
        QStringLiteral("Using in-memory database due to initialization issues"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_NE(out.find("Creating fallback in-memory container..."), std::string::npos) << out;
    EXPECT_EQ(out.find("Attempting to recover"), std::string::npos);
    EXPECT_EQ(readTestFile(folder.filePath("plain-file")), "not a folder");

    (*container)->mainContext().insert(makeItem(QStringLiteral("in-memory")));
    ASSERT_TRUE((*container)->mainContext().save());
    EXPECT_EQ(itemUuids(**container), QStringList { QStringLiteral("in-memory") });
}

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
    QDir().mkpath(defaultLibrary);
    makeStoreWithItem(defaultLibrary + "/Model.sqlite", QStringLiteral("default-legacy"));

    DatabaseManager manager;
    testing::internal::CaptureStdout();
    auto container = manager.createModelContainer();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(container);
    EXPECT_TRUE(manager.libraryURL().isEmpty());
    EXPECT_EQ((*container)->configuration().path, defaultLibrary + "/Database/Model.sqlite");
    EXPECT_EQ(itemUuids(**container), QStringList { QStringLiteral("default-legacy") });

    // A published library root takes precedence when no library is given.
    TempFolder published;
    manager.setLibraryRootProvider([&] { return urlOf(published.path()); });
    auto other = manager.createModelContainer();
    ASSERT_TRUE(other);
    EXPECT_EQ(manager.libraryURL(), urlOf(published.path()));
    EXPECT_EQ((*other)->configuration().path, published.filePath("Database/Model.sqlite"));
}

TEST(DatabaseManager, FirstLaunchCreatesTheDefaultLocationInsteadOfFallingBackToMemory)
{
    const QString defaultLibrary = DatabaseManager::defaultLibraryPath();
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
    ASSERT_EQ(index.searchIDs(QStringLiteral("findable")), QSet<QString>{QStringLiteral("u")});
    manager.setSearchIndex(&index);
    auto opened = manager.createModelContainer(urlOf(library.path()));
    ASSERT_TRUE(opened);
    auto container = *opened;
    ModelContext &context = container->mainContext();
    auto item = makeItem(QStringLiteral("u"));
    context.insert(item);
    item->addSnapshot(std::make_shared<Snapshot>(
        QStringLiteral("u"), SnapshotType::html, QStringLiteral("snapshot.html"), QStringLiteral("h"), 1));
    context.insert(std::make_shared<Snapshot>(
        QStringLiteral("gone"), SnapshotType::pdf, QStringLiteral("orphan.pdf"), QStringLiteral("h"), 1));
    context.insert(std::make_shared<Collection>(library.filePath("Collections/A")));
    auto smart = std::make_shared<SmartCollection>();
    smart->setId(QStringLiteral("s"));
    context.insert(smart);
    auto task = std::make_shared<ArchiveTask>();
    task->setId(QStringLiteral("t"));
    task->setKind(TaskKind::capture);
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
        EXPECT_FALSE(done);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        EXPECT_GE(timer.elapsed(), 450);
        EXPECT_FALSE(error.has_value());
        const Schema schema = DatabaseManager::makeSchema();
        for (const EntityDescription *entity : schema.entities())
            EXPECT_EQ(*context.fetchCount(FetchRequest { entity }), 0) << entity->name.toStdString();
        EXPECT_TRUE(index.searchIDs(QStringLiteral("findable")).isEmpty());
        EXPECT_EQ(index.stats().totalItems, 0);
    }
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
    ASSERT_TRUE(waitUntil([&] { return done.load(); }));
    worker->wait();
    delete worker;
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_EQ(*(*container)->mainContext().fetchCount(FetchDescriptor<Item> {}), 0);
}
