// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ArchiveTask.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/objectstore/ModelContainer.h"

#include "TestHelpers.h"

#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

namespace {

// The 250 milliseconds are there on purpose: a store that kept whole seconds would give back a
// different time.
const QDateTime capturedAt(QDate(2024, 5, 1), QTime(10, 0, 0, 250), Qt::UTC);

std::shared_ptr<Item> makeItem(const QString &uuid, const QString &title = QStringLiteral("A page"))
{
    return std::make_shared<Item>(uuid, QStringLiteral("https://example.org/a"), std::nullopt, title,
        QStringList { QStringLiteral("Ann") }, QStringLiteral("example.org"), capturedAt,
        QStringList { QStringLiteral("t") });
}

// The uuid only fills the snapshot's own field. The link to an item object is made separately,
// with addSnapshot or setItem.
std::shared_ptr<Snapshot> makeSnapshot(const QString &uuid, SnapshotType type, const QString &path)
{
    return std::make_shared<Snapshot>(uuid, type, path, QStringLiteral("ab12"), 10);
}

// Each call opens the same file in the folder, so a test can close its store and read it again
// through a new container. A function that returns a value cannot use ASSERT, hence the EXPECT and
// the null pointer on failure.
std::shared_ptr<ModelContainer> openStore(const TempFolder &folder)
{
    auto container = ModelContainer::open(
        DatabaseManager::makeSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
    EXPECT_TRUE(container) << (container ? "" : container.error().message().toStdString());
    return container ? *container : nullptr;
}

// Goes to SQLite directly, past the object store, so a test can set up tables that today's schema
// would not create. One call may hold several statements.
void runSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // After a success the pointer is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Used on a new object and on the same item read back from disk, so a default that is set in
// memory but not stored, or the other way round, shows up. isRead is the one flag that starts as
// true.
void expectNewItemDefaults(const Item &item)
{
    EXPECT_TRUE(item.isRead());
    EXPECT_EQ(item.sizeBytes(), 0);
    EXPECT_EQ(item.updatedAt(), item.capturedAt());
    EXPECT_EQ(item.physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_TRUE(item.collections().isEmpty());
    EXPECT_TRUE(item.snapshots().empty());
    for (bool flag : { item.hasArticleFormat(), item.hasHtmlFormat(), item.hasPdfFormat(), item.hasScreenshotFormat(),
             item.hasMhtmlFormat(), item.hasWebarchiveFormat(), item.hasMarkdownFormat(), item.isFavorite(),
             item.isPinned(), item.ocrDone(), item.hasScripts(), item.scriptsEnabledInViewer(), item.contentPending(),
             item.isCrawlLandingPage() })
        EXPECT_FALSE(flag);
    EXPECT_FALSE(item.crawlSessionID().has_value());
    EXPECT_FALSE(item.canonicalUrl().has_value());
}

} // namespace

TEST(StoredModels, NewItemHasItsDefaultsBeforeAndAfterSaving)
{
    auto item = makeItem(QStringLiteral("u1"));
    expectNewItemDefaults(*item);
    EXPECT_EQ(item->authors(), QStringList { QStringLiteral("Ann") });
    EXPECT_EQ(item->tags(), QStringList { QStringLiteral("t") });

    TempFolder folder;
    {
        auto container = openStore(folder);
        container->mainContext().insert(item);
        ASSERT_TRUE(container->mainContext().save());
    }
    // A second container on the same file: the values now come from the store and not from the
    // item object still alive in this test.
    auto container = openStore(folder);
    auto stored = container->mainContext().fetch(FetchDescriptor<Item> { Item::Key::uuid == QStringLiteral("u1") });
    ASSERT_EQ(stored->size(), 1u);
    expectNewItemDefaults(*stored->front());
    EXPECT_EQ(stored->front()->capturedAt(), capturedAt); // sub-second precision kept
}

// The uuid is the unique attribute of Item, so a second object with the same uuid does not add a
// row on saving but takes over the existing one.
TEST(StoredModels, SavingASecondItemWithTheSameUuidLeavesOneRowWithTheLaterValues)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    auto earlier = makeItem(QStringLiteral("same"), QStringLiteral("Earlier"));
    context.insert(earlier);
    ASSERT_TRUE(context.save());

    auto later = makeItem(QStringLiteral("same"), QStringLiteral("Later"));
    later->setIsFavorite(true);
    later->setTags({ QStringLiteral("x"), QStringLiteral("y") });
    context.insert(later);
    auto saved = context.save();
    ASSERT_TRUE(saved);
    // The save reports the second object as an update of the key, although it was inserted as a
    // new object. Observers that follow inserted keys will not see it.
    EXPECT_EQ(saved->updatedKeys(QStringLiteral("Item")), QStringList { QStringLiteral("same") });

    // Reads through another context, so the one row found is what was saved and not an object of
    // the first context.
    auto other = container->makeContext();
    auto rows = (*other)->fetch(FetchDescriptor<Item> {});
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front()->title(), QStringLiteral("Later"));
    EXPECT_TRUE(rows->front()->isFavorite());
    EXPECT_EQ(rows->front()->tags(), (QStringList { QStringLiteral("x"), QStringLiteral("y") }));

    // Replacing an item within one save (delete, then a new one with its uuid) keeps the new one.
    context.remove(later);
    // The removed row and the new one share a uuid within a single save. Were the deletion applied
    // by uuid after the insert, the replacement would be lost with it.
    context.insert(makeItem(QStringLiteral("same"), QStringLiteral("Replacement")));
    ASSERT_TRUE(context.save());
    EXPECT_TRUE(earlier->isDeleted()); // it stood for the deleted row too
    rows = (*other)->fetch(FetchDescriptor<Item> {});
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front()->title(), QStringLiteral("Replacement"));
}

TEST(StoredModels, DeletingAnItemDeletesItsSnapshotsAndDeletingASnapshotLeavesTheItem)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    auto keep = makeItem(QStringLiteral("keep"));
    auto drop = makeItem(QStringLiteral("drop"));
    context.insert(keep);
    context.insert(drop);
    auto html = makeSnapshot(QStringLiteral("keep"), SnapshotType::html, QStringLiteral("snapshot.html"));
    auto shot = makeSnapshot(QStringLiteral("keep"), SnapshotType::screenshot, QStringLiteral("snapshot.webp"));
    keep->addSnapshot(html);
    shot->setItem(keep); // either side links
    drop->addSnapshot(makeSnapshot(QStringLiteral("drop"), SnapshotType::html, QStringLiteral("snapshot.html")));
    drop->addSnapshot(makeSnapshot(QStringLiteral("drop"), SnapshotType::markdown, QStringLiteral("snapshot.md")));
    // Both links can be seen from either end before anything is saved.
    EXPECT_EQ(keep->snapshots().size(), 2u);
    EXPECT_EQ(html->item(), keep);
    ASSERT_TRUE(context.save());
    // Two snapshots for each of the two items. The next steps take away one by itself and two
    // along with their item, 4 - 1 - 2, which leaves the single one checked at the end.
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Snapshot> {}), 4);

    context.remove(html);
    ASSERT_TRUE(context.save());
    // The deleted snapshot also disappears from the list of the item object already in memory,
    // without a new fetch.
    EXPECT_EQ(keep->snapshots(), std::vector<std::shared_ptr<Snapshot>> { shot });
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Item> { Item::Key::uuid == QStringLiteral("keep") }), 1);

    context.remove(drop);
    auto saved = context.save();
    ASSERT_TRUE(saved);
    // The item is listed as deleted by its uuid, the key that observers know it by.
    EXPECT_EQ(saved->deletedKeys(QStringLiteral("Item")), QStringList { QStringLiteral("drop") });
    auto fresh = container->makeContext();
    EXPECT_EQ(*(*fresh)->fetchCount(FetchDescriptor<Item> {}), 1);
    auto left = (*fresh)->fetch(FetchDescriptor<Snapshot> {});
    ASSERT_EQ(left->size(), 1u);
    EXPECT_EQ(left->front()->relativePath(), QStringLiteral("snapshot.webp"));
    // In a context that never saw the original objects, the link back to the item has to come from
    // the stored row.
    EXPECT_EQ(left->front()->item()->uuid(), QStringLiteral("keep"));
}

// Columns that an older file lacks have to be added on opening, and existing rows must get the
// declared defaults while their old values stay as they are.
TEST(StoredModels, RowsStoredBeforeLaterPropertiesOpenWithTheirDeclaredDefaults)
{
    TempFolder library;
    const QString database = library.filePath("Database/Model.sqlite");
    // Writing a file and removing it again leaves the Database folder behind. SQLite creates a
    // missing database file but not the folder it belongs in.
    writeTestFile(database, QByteArray());
    QFile::remove(database);
    // A store of an earlier version: the item row lacks the later properties,
    // the smart collection lacks parentId and explicitItems, the task lacks errorMessage.
    runSql(database, R"(
        CREATE TABLE _metadata (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        INSERT INTO _metadata VALUES ('schemaVersion', '0.9.0'), ('storeIdentifier', 'earlier');
        CREATE TABLE Item (_pk INTEGER PRIMARY KEY, uuid TEXT, url TEXT, canonicalUrl TEXT, title TEXT, domain TEXT,
            capturedAt INTEGER, updatedAt INTEGER, sizeBytes INTEGER, isFavorite INTEGER, isPinned INTEGER,
            isRead INTEGER, ocrDone INTEGER, crawlSessionID TEXT, hasArticleFormat INTEGER, hasHtmlFormat INTEGER,
            hasPdfFormat INTEGER, hasScreenshotFormat INTEGER, hasMhtmlFormat INTEGER, hasWebarchiveFormat INTEGER);
        INSERT INTO Item VALUES (1, 'old-uuid', 'https://example.org/', NULL, 'Old', 'example.org', 1700000000000,
            1700000000000, 1234, 1, 0, 0, 1, NULL, 0, 1, 0, 1, 0, 0);
        CREATE TABLE SmartCollection (_pk INTEGER PRIMARY KEY, id TEXT, name TEXT, filterRules BLOB, iconName TEXT,
            color TEXT, createdAt INTEGER, updatedAt INTEGER);
        INSERT INTO SmartCollection VALUES (1, 'sc1', 'Reading', X'5B5D', 'book', 'blue', 0, 0);
        CREATE TABLE ArchiveTask (_pk INTEGER PRIMARY KEY, id TEXT, kind TEXT, state TEXT, retries INTEGER,
            payload BLOB, createdAt INTEGER, updatedAt INTEGER);
        INSERT INTO ArchiveTask VALUES (1, 't1', 'ocr', 'queued', 2, X'01', 0, 0);
    )");

    DatabaseManager manager;
    auto container = manager.createModelContainer(QUrl::fromLocalFile(library.path()));
    ASSERT_TRUE(container);
    // Rules out the fallback in memory, whose store would have none of these rows. The fetches
    // below show that the old file was not replaced by a fresh one either.
    EXPECT_FALSE(manager.initializationError().has_value());
    ModelContext &context = (*container)->mainContext();
    auto item = context.fetch(FetchDescriptor<Item> {})->front();
    // This and the next three checks read values the old row had; those after them read properties
    // that its table has no column for.
    EXPECT_EQ(item->uuid(), QStringLiteral("old-uuid"));
    EXPECT_EQ(item->sizeBytes(), 1234);
    EXPECT_TRUE(item->isFavorite());
    EXPECT_TRUE(item->hasHtmlFormat());
    EXPECT_FALSE(item->contentPending());
    EXPECT_FALSE(item->hasScripts());
    EXPECT_FALSE(item->scriptsEnabledInViewer());
    EXPECT_FALSE(item->isCrawlLandingPage());
    EXPECT_FALSE(item->hasMarkdownFormat());
    EXPECT_TRUE(item->authors().isEmpty());
    EXPECT_TRUE(item->tags().isEmpty());
    EXPECT_TRUE(item->collections().isEmpty());
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Inbox"));
    // The defaults are real column values: fetches match them.
    EXPECT_EQ(
        *context.fetchCount(FetchDescriptor<Item> { Item::Key::physicalFolderPath == QStringLiteral("Inbox") }), 1);

    auto smart = context.fetch(FetchDescriptor<SmartCollection> {})->front();
    // parentId has no declared default and is therefore absent in the old row, while explicitItems
    // has one and comes out as an empty list.
    EXPECT_FALSE(smart->parentId().has_value());
    EXPECT_TRUE(smart->explicitItems().isEmpty());
    EXPECT_EQ(smart->filterRules(), QByteArray("[]"));
    // Changing such a row (adding a hand-picked item) is stored.
    smart->setExplicitItems({ QStringLiteral("old-uuid") });
    // The changed property had no column in the old file. The count after the save asks the store
    // for the added uuid, so the new column has to be usable in queries too.
    ASSERT_TRUE(context.save());
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<SmartCollection> {
                  SmartCollection::Key::explicitItems.contains(QStringLiteral("old-uuid")) }),
        1);

    // Kind and state are stored as text, so 'ocr' and 'queued' in the old row have to map to the
    // enumeration values.
    auto task = context.fetch(FetchDescriptor<ArchiveTask> {})->front();
    EXPECT_EQ(task->kind(), TaskKind::ocr);
    EXPECT_EQ(task->state(), TaskState::queued);
    EXPECT_EQ(task->retries(), 2);
    EXPECT_FALSE(task->errorMessage().has_value());
}

TEST(StoredModels, CanonicalSnapshotOrder)
{
    // Turns each snapshot into "type:path", so a failed comparison shows the order at a glance and
    // not a list of pointers.
    auto order = [](std::vector<std::pair<SnapshotType, QString>> input) {
        std::vector<std::shared_ptr<Snapshot>> snapshots;
        for (auto &[type, path] : input)
            snapshots.push_back(makeSnapshot(QStringLiteral("u"), type, path));
        QStringList out;
        // Types are ordered by their raw names, which puts markdown before screenshot although
        // allSnapshotTypes lists it last. Paths of one type go by code point: U+FF21 comes before
        // the cherries at U+1F352. In UTF-16 the cherries begin with the unit D83C, which is less
        // than FF21, so a plain comparison of units would swap the two.
        for (auto &s : Snapshot::canonicalOrder(snapshots))
            out.append(s->typeRawValue() + QLatin1Char(':') + s->relativePath());
        return out;
    };
    EXPECT_EQ(order({ { SnapshotType::screenshot, QStringLiteral("snapshot.webp") },
                  { SnapshotType::html, QStringLiteral("snapshot.html") },
                  { SnapshotType::markdown, QStringLiteral("snapshot.md") } }),
        (QStringList { QStringLiteral("html:snapshot.html"), QStringLiteral("markdown:snapshot.md"),
            QStringLiteral("screenshot:snapshot.webp") }));
    // Same type: by path, code point by code point (upper case before lower, a character
    // outside the BMP after one near its end, where UTF-16 units would order them the other way).
    EXPECT_EQ(
        order({ { SnapshotType::html, QStringLiteral("b.html") }, { SnapshotType::html, QStringLiteral("B.html") },
            { SnapshotType::html, QStringLiteral("🍒.html") }, { SnapshotType::html, QStringLiteral("\uFF21.html") } }),
        (QStringList { QStringLiteral("html:B.html"), QStringLiteral("html:b.html"), QStringLiteral("html:\uFF21.html"),
            QStringLiteral("html:🍒.html") }));
}

// Raw values are what the store holds, so renaming one would make existing rows unreadable. The
// lists are written out here so that such a change is noticed.
TEST(StoredModels, EnumerationsMapRawValuesBothWays)
{
    const QStringList snapshotRaw { "article", "html", "pdf", "screenshot", "mhtml", "webarchive", "live", "info",
        "markdown" };
    // The lists are compared by position, so their sizes must agree first. A type added to the
    // enumeration fails here until its raw value is added above, and the same goes for kinds and
    // states below.
    ASSERT_EQ(allSnapshotTypes().size(), snapshotRaw.size());
    for (int i = 0; i < snapshotRaw.size(); ++i) {
        EXPECT_EQ(rawValue(allSnapshotTypes()[i]), snapshotRaw[i]);
        EXPECT_EQ(snapshotTypeFromRawValue(snapshotRaw[i]), allSnapshotTypes()[i]);
        // The encoded form is a JSON value, so this covers the way through JSON in addition to the
        // plain text.
        EXPECT_EQ(decodeSnapshotType(encodeSnapshotType(allSnapshotTypes()[i])), allSnapshotTypes()[i]);
    }
    const QStringList kindRaw { "capture", "recapture", "ocr", "index", "export", "mirror" };
    ASSERT_EQ(allTaskKinds().size(), kindRaw.size());
    for (int i = 0; i < kindRaw.size(); ++i) {
        EXPECT_EQ(rawValue(allTaskKinds()[i]), kindRaw[i]);
        EXPECT_EQ(taskKindFromRawValue(kindRaw[i]), allTaskKinds()[i]);
    }
    const QStringList stateRaw { "queued", "running", "failed", "done" };
    ASSERT_EQ(allTaskStates().size(), stateRaw.size());
    for (int i = 0; i < stateRaw.size(); ++i) {
        EXPECT_EQ(rawValue(allTaskStates()[i]), stateRaw[i]);
        EXPECT_EQ(taskStateFromRawValue(stateRaw[i]), allTaskStates()[i]);
    }
    // Only the exact text counts: no other case, no longer word, no leading space. Such input
    // gives no value and does not fall back on some default.
    for (const char *other : { "", "HTML", "Queued", "exports", " done" }) {
        EXPECT_FALSE(snapshotTypeFromRawValue(QString::fromLatin1(other)));
        EXPECT_FALSE(taskKindFromRawValue(QString::fromLatin1(other)));
        EXPECT_FALSE(taskStateFromRawValue(QString::fromLatin1(other)));
    }
    // A JSON value that is not a string is turned down in the same way.
    EXPECT_FALSE(decodeSnapshotType(QJsonValue(3)));
    // The hash is that of the raw text, so it does not depend on the position of the value in the
    // enumeration.
    EXPECT_EQ(qHash(TaskState::done), qHash(QStringLiteral("done")));
}

// The path is the identity of a collection. It is kept exactly as given, accents and spaces
// included, and the folder does not have to exist: this test never creates it.
TEST(StoredModels, CollectionKeepsItsPathAndIsUniqueByIt)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    const QString path = QStringLiteral("/home/u/Documents/Pellorin/Collections/Réading list");
    // The creation time is set by the constructor and cannot be known exactly, so it is checked to
    // lie between a time taken before and one taken after.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    auto first = std::make_shared<Collection>(path);
    EXPECT_EQ(first->path(), path);
    EXPECT_GE(first->createdAt(), before);
    EXPECT_LE(first->createdAt(), QDateTime::currentDateTimeUtc());
    context.insert(first);
    // Both objects are new and go into the same save, so uniqueness has to hold within one save
    // and not only against rows already stored.
    context.insert(std::make_shared<Collection>(path));
    ASSERT_TRUE(context.save());
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Collection> {}), 1);
}

TEST(StoredModels, BackgroundContextSeesMainSavesAndItsSavesReachTheMainObservers)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &main = container->mainContext();
    main.insert(makeItem(QStringLiteral("from-main")));
    ASSERT_TRUE(main.save());

    QStringList insertedSeen;
    // Connected after the first save, so from-main is not recorded. The container is also the
    // receiver, so the lambda runs on the container's thread, the test's own, and the list needs
    // no lock although the save happens in the worker.
    QObject::connect(container.get(), &ModelContainer::didSave, container.get(),
        [&](const SaveChanges &changes) { insertedSeen += changes.insertedKeys(QStringLiteral("Item")); });

    // Written by the worker and read by the test's thread, hence atomic.
    std::atomic<bool> sawMainRow = false;
    std::atomic<bool> saved = false;
    QThread *worker = QThread::create([&] {
        // The context is created in the worker and used there alone; the container is what the two
        // threads share.
        auto context = container->makeContext();
        auto rows = (*context)->fetch(FetchDescriptor<Item> { Item::Key::uuid == QStringLiteral("from-main") });
        sawMainRow = rows && rows->size() == 1;
        auto item = makeItem(QStringLiteral("from-worker"));
        (*context)->insert(item);
        // The snapshot is not inserted by itself. It is saved because it was linked to an item
        // that is already in the context.
        item->addSnapshot(
            makeSnapshot(QStringLiteral("from-worker"), SnapshotType::html, QStringLiteral("snapshot.html")));
        saved = bool((*context)->save());
    });
    worker->start();
    // The worker is deleted right after this, and a QThread must have finished by then.
    ASSERT_TRUE(waitUntil([&] { return worker->isFinished(); }));
    delete worker;
    EXPECT_TRUE(sawMainRow);
    EXPECT_TRUE(saved);
    // The notification may reach this thread only after the worker has ended, so it needs a wait
    // of its own.
    ASSERT_TRUE(waitUntil([&] { return !insertedSeen.isEmpty(); }));
    EXPECT_EQ(insertedSeen, QStringList { QStringLiteral("from-worker") });
    // The main context was in use before the worker saved, and it still finds the new item and its
    // snapshot without being created anew.
    auto mine = main.fetch(FetchDescriptor<Item> { Item::Key::uuid == QStringLiteral("from-worker") });
    ASSERT_EQ(mine->size(), 1u);
    EXPECT_EQ(mine->front()->snapshots().size(), 1u);
}

TEST(StoredModels, SchemaNamesOrderAndDeclaredDefaults)
{
    // Stored names in schema order, and the properties with a declared default
    // (what rows of older files take). Getters index by position, so the order
    // is what keeps each getter on its own column.
    const struct {
        const EntityDescription &entity;
        QStringList names;
        QStringList withDefaults;
        QString unique;
        // The constant of the last attribute, which must equal the number of names minus one. Item
        // has 28 names, so its last index has to be 27; an attribute added to the description but
        // not to the constants, or the reverse, breaks this.
        int lastIndex;
    } cases[] = {
        {Item::entityDescription(),
            {"uuid", "url", "canonicalUrl", "title", "authors", "domain", "capturedAt", "updatedAt", "sizeBytes", "tags",
                "physicalFolderPath", "collections", "isFavorite", "isPinned", "isRead", "ocrDone", "contentPending",
                "hasScripts", "scriptsEnabledInViewer", "crawlSessionID", "isCrawlLandingPage", "hasArticleFormat",
                "hasHtmlFormat", "hasPdfFormat", "hasScreenshotFormat", "hasMhtmlFormat", "hasWebarchiveFormat",
                "hasMarkdownFormat"},
            {"authors", "tags", "physicalFolderPath", "collections", "contentPending", "hasScripts",
                "scriptsEnabledInViewer", "isCrawlLandingPage", "hasMarkdownFormat"},
            "uuid", Item::hasMarkdownFormatAttribute},
        {Snapshot::entityDescription(), {"itemUuid", "type", "relativePath", "contentHash", "byteSize", "createdAt"}, {},
            "", Snapshot::createdAtAttribute},
        {Collection::entityDescription(), {"path", "createdAt"}, {}, "path", Collection::createdAtAttribute},
        {SmartCollection::entityDescription(),
            {"id", "name", "parentId", "filterRules", "explicitItems", "iconName", "color", "createdAt", "updatedAt"},
            {"explicitItems"}, "id", SmartCollection::updatedAtAttribute},
        {ArchiveTask::entityDescription(),
            {"id", "kind", "state", "retries", "payload", "createdAt", "updatedAt", "errorMessage"}, {}, "id",
            ArchiveTask::errorMessageAttribute},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entity.name.toStdString());
        QStringList names, withDefaults;
        for (const auto &a : c.entity.attributes) {
            names.append(a.name);
            // An invalid QVariant means that no default is declared. Such an attribute is simply
            // absent in rows of older files, as parentId and errorMessage are in the test of
            // earlier stores.
            if (a.defaultValue.isValid())
                withDefaults.append(a.name);
        }
        EXPECT_EQ(names, c.names);
        // The names are collected in schema order, so the expected list has to follow that order
        // as well.
        EXPECT_EQ(withDefaults, c.withDefaults);
        EXPECT_EQ(c.entity.uniqueAttribute, c.unique);
        EXPECT_EQ(c.lastIndex, c.names.size() - 1);
    }
    QStringList entityOrder;
    for (const auto *e : DatabaseManager::makeSchema().entities())
        entityOrder.append(e->name);
    // The order of the entities is fixed too, so a new one has to be added here in its place.
    EXPECT_EQ(entityOrder, (QStringList{"Item", "Snapshot", "Collection", "ArchiveTask", "SmartCollection"}));
    // The tests that open stores of other versions count on this value: 0.9.0 has to be older and
    // 2.0.0 a newer major version. Raising it to 2.0.0 would turn the refusal tests of
    // DatabaseManager into ordinary openings.
    EXPECT_EQ(DatabaseManager::makeSchema().version(), QStringLiteral("1.0.0"));
}

// The uuid is the one ending the name; a title may carry another one.
TEST(StoredModels, AnItemFolderNameGivesTheUuidItEndsWith)
{
    // One uuid is in upper case and the other in lower case. Both have to be recognised, and the
    // result keeps the case found in the name.
    const QString uuid = QStringLiteral("5CA40000-0000-4000-8000-000000000001");
    const QString other = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    // When a name has two uuids the last one counts, so the one in the title "Notes on ..." is
    // passed over. Text after it, such as " (2)" on a copied folder, does no harm. A last group of
    // 11 digits where a uuid has 12 gives no result, not a shortened uuid.
    const struct {
        QString name;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("2024-03-05_140709_example.org_Tide tables__") + uuid, uuid},
        {uuid, uuid},
        {QStringLiteral("Notes on ") + other + QStringLiteral("__") + uuid, uuid},
        {QStringLiteral("Notes__") + other, other},
        {QStringLiteral("copy of ") + uuid + QStringLiteral(" (2)"), uuid},
        {QStringLiteral("Inbox"), std::nullopt},
        {QStringLiteral("Page__5CA40000-0000-4000-8000-00000000000"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ItemUuid::inFolderName(c.name), c.expected) << c.name.toStdString();
}
