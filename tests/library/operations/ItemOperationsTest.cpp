// SPDX-License-Identifier: AGPL-3.0-or-later
// Item operations and their undo and redo on a real temporary library: the
// store file, the item folders, the trash, collection.json, meta.json, the
// notifications and the names the menu shows.
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// The sync recorder sits above the library; this one keeps what it is handed.
class RecordingRecorder : public SyncChangeRecorder
{
public:
    // One entry is kept per call, without merging, so an item reported twice appears twice. The
    // failed-deletion test counts on that.
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &, bool) override
    {
        upserts.append(meta.uuid);
    }
    void recordItemDeletion(const QString &uuid) override { deletions.append(uuid); }
    // Answers from `pendingDeletes`, which a test fills by hand to pretend that sync still holds a
    // deletion. Items not listed there have none.
    std::optional<QDateTime> pendingLocalDeleteDate(const QString &uuid) override
    {
        return pendingDeletes.contains(uuid) ? std::optional(pendingDeletes.value(uuid)) : std::nullopt;
    }

    // Both lists grow in call order and are not cleared between steps, so a test compares either
    // the whole list or its tail.
    QStringList upserts;
    QStringList deletions;
    QHash<QString, QDateTime> pendingDeletes;
};

// Every notification the views listen to, in the order posted, as
// "name" or "name:uuid,uuid".
class NotificationLog : public QObject
{
public:
    NotificationLog()
    {
        // Other notifications go unseen here, so an empty log means only that none of these three
        // was posted.
        for (const char *name : {"ItemsDeletedLocally", "RefreshItemList", "RefreshArchivFolders"}) {
            const QString text = QString::fromLatin1(name);
            // `text` is captured by value because the callback runs long after this loop's
            // variable is gone.
            NotificationCenter::shared().observe(text, this, [this, text](const QVariantMap &info) {
                // A notification without an "object" entry gives an empty list and is logged by
                // its bare name. A deletion of B and then A is logged as
                // "ItemsDeletedLocally:<B>,<A>".
                const QStringList object = info.value(QStringLiteral("object")).toStringList();
                posted.append(object.isEmpty() ? text : text + QLatin1Char(':') + object.join(QLatin1Char(',')));
            });
        }
    }
    // Hands over the log and leaves it empty, so each call shows just what was posted since the
    // one before. Tests call it after their set-up to drop that noise.
    QStringList take() { return std::exchange(posted, {}); }
    QStringList posted;
};

// The three differ only in the last digit, so sorted lists come out as A, B, C. A test that cares
// about selection order therefore passes the items in another order.
const QString uuidA = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000B");
const QString uuidC = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000C");

// The order of the members matters. The recorder comes before the managers that take its address,
// and `temp` is first, so its destructor runs after those of everything that works inside it.
struct Library {
    TempFolder temp;
    QString root;
    QString archiv;
    QString trash;
    RecordingRecorder recorder;
    CollectionManager collections{&recorder};
    FileStructureManager layout{&collections, &recorder};
    Corlith::SearchIndexManager searchIndex;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ItemOperationService> service;
    NotificationLog notifications;

    Library()
    {
        // Made canonical because stored paths are compared as text with paths built here, and the
        // temporary directory may be reached through a link.
        root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
        archiv = root + QStringLiteral("/Archiv");
        trash = root + QStringLiteral("/.trash");
        collections.setLibraryURL(root);
        EXPECT_TRUE(layout.initializeLibrary(root));
        searchIndex.open(root + QStringLiteral("/Database/search.db"));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        EXPECT_TRUE(opened);
        container = *opened;
        // The service gets plain addresses of the members above, so it is created once they are
        // set up and, being declared after them, is destroyed before them.
        service = std::make_unique<ItemOperationService>(
            LibraryServices{&layout, &collections, &recorder, &searchIndex});
    }

    // A destructor's body runs before its members are destroyed, so the wait ends the pool's work
    // while the index, the store and the folder are all still there.
    ~Library() { QThreadPool::globalInstance()->waitForDone(); } // re-indexing holds searchIndex

    // The helpers below fetch through this same context, which the tests also hand to undo and
    // redo, so they see those changes without opening the store again.
    ModelContext &context() { return container->mainContext(); }
    UndoRedoStack &stack() { return service->undoRedoStack(); }

    // A stored item with one snapshot, its folder in Archiv/<folder> and its meta.json.
    std::shared_ptr<Item> addItem(const QString &uuid, const QString &title, const QString &folder = QStringLiteral("Inbox"))
    {
        // The item is built in full before it is saved, and meta.json is written last, so store,
        // folder and sidecar agree when this returns. The returned object is the one put into the
        // store, and tests pass it straight to the service.
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + title, std::nullopt, title,
                                           QStringList(), QStringLiteral("example.org"),
                                           QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6), QTimeZone::utc()),
                                           QStringList{QStringLiteral("tag")});
        // The path is relative to Archiv. The same string goes to createItemDirectory below, so
        // the record and the disk name one place.
        item->setPhysicalFolderPath(folder);
        item->setHasHtmlFormat(true);
        auto snapshot = std::make_shared<Snapshot>(uuid, SnapshotType::html, QStringLiteral("snapshot.html"),
                                                   QStringLiteral("hash"), 12);
        item->addSnapshot(snapshot);
        context().insert(item);
        EXPECT_TRUE(context().save());
        auto made = layout.createItemDirectory(*item, folder);
        EXPECT_TRUE(made);
        // The file carries the name given to the snapshot above. The tests look for it to see
        // whether an item's contents came back with its folder.
        writeTestFile(*made + QStringLiteral("/snapshot.html"), "<html><body>" + title.toUtf8() + "</body></html>");
        EXPECT_TRUE(layout.writeMetadata(*item));
        return item;
    }

    QString collection(const QString &name)
    {
        // The returned path, not the name, is what an item lists in its collections, so tests
        // compare against this value.
        auto made = collections.createCollection(name);
        EXPECT_TRUE(made);
        return made->path;
    }

    QStringList storedUuids()
    {
        auto items = context().fetch(FetchDescriptor<Item>{});
        EXPECT_TRUE(items);
        QStringList uuids;
        for (const auto &item : *items)
            uuids.append(item->uuid());
        // The fetch asks for no order, so the list is sorted to make comparisons stable.
        uuids.sort();
        return uuids;
    }
    std::shared_ptr<Item> stored(const QString &uuid)
    {
        // Looks the item up by uuid on each call and gives null when it is not stored. Callers
        // that use the result directly rely on the item being there.
        auto items = context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid});
        EXPECT_TRUE(items);
        return items->empty() ? nullptr : items->front();
    }
    QStringList trashEntries() const
    {
        // Trash folders are named "<uuid>_<seconds>". Cutting at the first underscore leaves the
        // uuid, which has hyphens but no underscores. Several entries for one item stay as
        // repeated uuids.
        QStringList names = QDir(trash).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (QString &name : names)
            name = name.section(QLatin1Char('_'), 0, 0);
        names.sort();
        return names;
    }
    // The item folders under Archiv/<folder>, as "uuid" (the part after "__").
    QStringList folderUuids(const QString &folder) const
    {
        QStringList uuids;
        for (const QString &name : QDir(archiv + QLatin1Char('/') + folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Folders without the double underscore are plain Archiv subfolders and are skipped.
            // For item folders, everything after the first "__" is kept.
            if (name.contains(QStringLiteral("__")))
                uuids.append(name.section(QStringLiteral("__"), 1));
        }
        uuids.sort();
        return uuids;
    }
    QJsonObject sidecar(const QString &uuid)
    {
        auto item = stored(uuid);
        // Asks the layout where the folder is now, so the check follows an item that has moved.
        // The item must be stored and have a folder, because both results are dereferenced.
        const auto folder = layout.itemDirectory(*item);
        return QJsonDocument::fromJson(readTestFile(*folder + QStringLiteral("/meta.json"))).object();
    }
    QJsonObject collectionRecord(const QString &path) const
    {
        return QJsonDocument::fromJson(readTestFile(path + QStringLiteral("/collection.json"))).object();
    }
    QStringList members(const QString &path) const
    {
        QStringList uuids;
        // Keeps the order of the file, so tests also check the order in which items were added. A
        // record that cannot be parsed gives an empty list too, so an empty result does not prove
        // that the collection exists.
        for (const QJsonValue &v : collectionRecord(path).value(QStringLiteral("items")).toArray())
            uuids.append(v.toString());
        return uuids;
    }
};

QString capturedOutput(const std::function<void()> &action)
{
    // Captures must not be nested. Assertion failures inside `action` still count, but their text
    // goes to standard output and so ends up in the returned string. An ASSERT in there leaves
    // only the lambda, not the test.
    testing::internal::CaptureStdout();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

} // namespace

TEST(ItemOperations, DeleteTwoThenUndoRedoUndo)
{
    Library library;
    const QString reading = library.collection(QStringLiteral("Reading"));
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    auto b = library.addItem(uuidB, QStringLiteral("Beta"), QStringLiteral("Work/Clients"));
    // This addition records an action of its own. It stays below the deletion on the undo stack
    // and explains the later "Add to Reading" and the stack sizes.
    ASSERT_TRUE(library.service->addToCollection(*a, reading, *library.container));
    // Taken before the deletion, because these are the places where the folders must turn up again
    // after undo.
    const QString folderA = *library.layout.itemDirectory(*a);
    const QString folderB = *library.layout.itemDirectory(*b);
    library.notifications.take();

    // B is passed before A so that selection order can be told apart from uuid order. The store
    // and trash helpers sort their lists, while the notification, the snapshots and the recorder
    // must show B first.
    library.service->deleteItems({b, a}, *library.container);
    EXPECT_TRUE(library.storedUuids().isEmpty());
    EXPECT_EQ(library.trashEntries(), (QStringList{uuidA, uuidB}));
    EXPECT_FALSE(QFileInfo::exists(folderA));
    EXPECT_FALSE(QFileInfo::exists(folderB));
    EXPECT_TRUE(library.members(reading).isEmpty());
    // The whole batch is announced in one notification that carries both uuids.
    EXPECT_EQ(library.notifications.take(), QStringList{QStringLiteral("ItemsDeletedLocally:%1,%2").arg(uuidB, uuidA)});
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Delete 2 items"));
    // The size is asserted first because the lines below reach into the list with first() and
    // last().
    ASSERT_EQ(library.stack().undoStack().last().snapshots.size(), 2);
    EXPECT_EQ(library.stack().undoStack().last().snapshots.first().item.uuid, uuidB); // selection order
    EXPECT_EQ(library.recorder.deletions, (QStringList{uuidB, uuidA}));

    // The snapshot keeps its form through JSON; every key is required.
    const DeletedItemSnapshot &snapshot = library.stack().undoStack().last().snapshots.last();
    // The last snapshot is A's, since the selection was B, A. A is the item with a collection, so
    // both the folder and the membership can be checked on it.
    EXPECT_EQ(snapshot.filePaths, QStringList{folderA});
    EXPECT_EQ(snapshot.item.collections, QStringList{reading});
    QJsonObject json = snapshot.toJson();
    auto decoded = DeletedItemSnapshot::fromJson(json);
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(decoded->id, snapshot.id);
    EXPECT_EQ(decoded->toJson(), json); // dates in whole seconds, as every library record
    // Taking one key out of an otherwise valid object shows that decoding fails instead of filling
    // in a default.
    json.remove(QStringLiteral("filePaths"));
    EXPECT_FALSE(DeletedItemSnapshot::fromJson(json));

    // Run after both undos. The second run shows that a deletion done by redo can be taken back as
    // completely as the first: store, trash, files, folder path, collection.json and meta.json.
    auto expectRestored = [&] {
        EXPECT_EQ(library.storedUuids(), (QStringList{uuidA, uuidB}));
        EXPECT_TRUE(library.trashEntries().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(folderA + QStringLiteral("/snapshot.html")));
        EXPECT_TRUE(QFileInfo::exists(folderB + QStringLiteral("/snapshot.html")));
        auto restoredA = library.stored(uuidA);
        EXPECT_EQ(restoredA->collections(), QStringList{reading});
        EXPECT_EQ(restoredA->snapshots().size(), 1u);
        // B was in a nested folder, so this shows that the whole relative path returns and not
        // just its last part.
        EXPECT_EQ(library.stored(uuidB)->physicalFolderPath(), QStringLiteral("Work/Clients"));
        EXPECT_EQ(library.members(reading), QStringList{uuidA});
        EXPECT_EQ(library.sidecar(uuidA).value(QStringLiteral("collections")).toArray().size(), 1);
    };

    ASSERT_TRUE(library.stack().undo(library.context()));
    expectRestored();
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Add to Reading")); // from the set-up
    EXPECT_EQ(library.stack().redoActionName(), QStringLiteral("Delete 2 items"));
    EXPECT_TRUE(library.notifications.take().isEmpty()); // the views learn of restores from the store

    ASSERT_TRUE(library.stack().redo(library.context()));
    EXPECT_TRUE(library.storedUuids().isEmpty());
    EXPECT_EQ(library.trashEntries(), (QStringList{uuidA, uuidB}));
    EXPECT_TRUE(library.members(reading).isEmpty());
    // Redo announces each item on its own, unlike the single notification from deleteItems, but
    // keeps the selection order.
    EXPECT_EQ(library.notifications.take(), (QStringList{QStringLiteral("ItemsDeletedLocally:") + uuidB,
                                                         QStringLiteral("ItemsDeletedLocally:") + uuidA}));
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Delete 2 items"));
    // With nothing left to redo the name is an empty optional, not an empty string.
    EXPECT_FALSE(library.stack().redoActionName());

    ASSERT_TRUE(library.stack().undo(library.context()));
    expectRestored();
    // What remains is the addition from the set-up on the undo side and the deletion on the redo
    // side.
    EXPECT_EQ(library.stack().undoStack().size(), 1);
    EXPECT_EQ(library.stack().redoStack().size(), 1);
}

TEST(ItemOperations, DeleteIsAllOrNothingWhenATrashMoveFails)
{
    Library library;
    const QString reading = library.collection(QStringLiteral("Reading"));
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    auto b = library.addItem(uuidB, QStringLiteral("Beta"));
    auto c = library.addItem(uuidC, QStringLiteral("Report"));
    ASSERT_TRUE(library.service->addToCollection(*a, reading, *library.container));
    const QString folderA = *library.layout.itemDirectory(*a);
    const QString folderB = *library.layout.itemDirectory(*b);
    library.notifications.take();

    // The trash already holds entries under every name C's folder could get
    // in the next minute, so its move fails after A and B have gone.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Fills the names <uuidC>_<now> to <uuidC>_<now + 59>. The deletion below must reach C within
    // that minute for the clash to happen.
    for (qint64 s = now; s < now + 60; ++s)
        QDir().mkpath(library.trash + QLatin1Char('/') + uuidC + QLatin1Char('_') + QString::number(s));

    // C is last in the selection, so A and B are already in the trash when the failure comes and
    // have to be brought back.
    const QString output = capturedOutput([&] { library.service->deleteItems({a, b, c}, *library.container); });
    EXPECT_TRUE(output.contains(QStringLiteral("❌ Failed to delete items: "))) << output.toStdString();

    EXPECT_EQ(library.storedUuids(), (QStringList{uuidA, uuidB, uuidC}));
    EXPECT_TRUE(QFileInfo::exists(folderA + QStringLiteral("/meta.json")));
    EXPECT_TRUE(QFileInfo::exists(folderB + QStringLiteral("/meta.json")));
    // Only A and B are looked for, because the blocking folders make C show up in the trash
    // anyway.
    EXPECT_FALSE(library.trashEntries().contains(uuidA));
    EXPECT_FALSE(library.trashEntries().contains(uuidB));
    EXPECT_EQ(library.members(reading), QStringList{uuidA});
    EXPECT_TRUE(library.stack().undoStack().size() == 1); // only the addition
    EXPECT_TRUE(library.notifications.take().isEmpty());
    // Sync was told of the deletions; it hears the items live on.
    EXPECT_EQ(library.recorder.deletions, (QStringList{uuidA, uuidB}));
    // Each restored item's meta.json is written anew (dated after its
    // deletion), then the item is offered with its folder.
    EXPECT_EQ(library.recorder.upserts.mid(library.recorder.upserts.size() - 4),
              (QStringList{uuidB, uuidB, uuidA, uuidA}));

    // One item: its own action, named after its title.
    for (qint64 s = now; s < now + 60; ++s)
        QDir(library.trash + QLatin1Char('/') + uuidC + QLatin1Char('_') + QString::number(s)).removeRecursively();
    // With the blocking folders gone, the same item can be deleted, so nothing of the failed
    // attempt stands in its way.
    library.service->deleteItems({c}, *library.container);
    EXPECT_EQ(library.stored(uuidC), nullptr);
    // A selection of one is recorded as a single deletion with the quoted title, not as a batch,
    // which would read "Delete 1 item".
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Delete \"Report\""));
    EXPECT_EQ(library.notifications.take(), QStringList{QStringLiteral("ItemsDeletedLocally:") + uuidC});
}

TEST(ItemOperations, RestoreStaysInsideTheLibraryAndOutlivesAPendingDeletion)
{
    Library library;
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    // Only the folder's name is kept, because the test expects it under Inbox whatever path the
    // record claims.
    const QString folderName = QFileInfo(*library.layout.itemDirectory(*a)).fileName();
    // A folder path from a hostile sidecar must not place the restored folder.
    a->setPhysicalFolderPath(QStringLiteral("../../Escaped"));
    // The false path is saved before the deletion, so it is part of the state that the deletion
    // has to record.
    ASSERT_TRUE(library.context().save());

    library.service->deleteItems({a}, *library.container);
    ASSERT_EQ(library.stored(uuidA), nullptr);
    // Half a minute ahead, so simply stamping the restored item with the current time would leave
    // it older than the deletion. The extra milliseconds bring the rounding into play.
    const QDateTime deletedAt = QDateTime::currentDateTimeUtc().addSecs(30).addMSecs(700);
    library.recorder.pendingDeletes.insert(uuidA, deletedAt);

    ASSERT_TRUE(library.stack().undo(library.context()));
    auto restored = library.stored(uuidA);
    ASSERT_TRUE(restored);
    // The recorded path leads out of Archiv, so the restored item falls back to Inbox, both in its
    // record and on disk.
    EXPECT_EQ(restored->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_TRUE(QFileInfo::exists(library.archiv + QStringLiteral("/Inbox/") + folderName + QStringLiteral("/meta.json")));
    // From Archiv, "../../Escaped" climbs past the library root and ends beside it, in the
    // temporary folder. The next line looks one level higher still.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(library.root).absolutePath() + QStringLiteral("/Escaped")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(library.temp.path()).absolutePath() + QStringLiteral("/Escaped")));
    // Newer than the deletion sync still holds: its whole second plus one.
    EXPECT_EQ(restored->updatedAt().toSecsSinceEpoch(), deletedAt.toSecsSinceEpoch() + 1);
    EXPECT_EQ(restored->updatedAt().time().msec(), 0);

    // A second undo finds the item there and leaves the action where it is.
    library.service->undoRedoStack().push(library.stack().redoStack().last());
    const QString output = capturedOutput([&] { EXPECT_FALSE(library.stack().undo(library.context())); });
    EXPECT_TRUE(output.contains(QStringLiteral("⚠️ Item already exists, cannot restore: ") + uuidA));
    // A failed undo keeps its action on the undo stack instead of moving it to redo.
    EXPECT_EQ(library.stack().undoStack().size(), 1);
}

TEST(ItemOperations, MoveThreeWithTheMiddleFailingThenUndo)
{
    Library library;
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    auto b = library.addItem(uuidB, QStringLiteral("Beta"));
    auto c = library.addItem(uuidC, QStringLiteral("Gamma"));
    const QString nameB = QFileInfo(*library.layout.itemDirectory(*b)).fileName();
    // A folder with B's exact name in Work makes B's move fail. The file inside it lets the test
    // see later that the folder was neither replaced nor merged.
    writeTestFile(library.archiv + QStringLiteral("/Work/") + nameB + QStringLiteral("/other.txt"), "someone else's");
    library.notifications.take();

    // The items are handled in the order given and the first failure ends the run: A is moved, B
    // is refused and C is not tried.
    auto moved = library.service->moveItems({a, b, c}, library.archiv + QStringLiteral("/Work"), *library.container);
    ASSERT_FALSE(moved);
    EXPECT_EQ(moved.error().message(), QStringLiteral("Target location already contains an item with this name"));

    EXPECT_EQ(library.stored(uuidA)->physicalFolderPath(), QStringLiteral("Work"));
    EXPECT_EQ(library.stored(uuidB)->physicalFolderPath(), QStringLiteral("Inbox"));
    // C had no obstacle of its own, so its staying in Inbox shows that the run stopped at B.
    EXPECT_EQ(library.stored(uuidC)->physicalFolderPath(), QStringLiteral("Inbox"));
    // Work holds A and the other folder that carries B's name.
    EXPECT_EQ(library.folderUuids(QStringLiteral("Work")), (QStringList{uuidA, uuidB}));
    EXPECT_EQ(library.folderUuids(QStringLiteral("Inbox")), (QStringList{uuidB, uuidC}));
    EXPECT_EQ(readTestFile(library.archiv + QStringLiteral("/Work/") + nameB + QStringLiteral("/other.txt")),
              "someone else's");
    EXPECT_EQ(library.sidecar(uuidA).value(QStringLiteral("physicalFolderPath")).toString(), QStringLiteral("Work"));
    // A was moved, so the views are told even though the call as a whole failed, and each
    // notification is posted once.
    EXPECT_EQ(library.notifications.take(),
              (QStringList{QStringLiteral("RefreshItemList"), QStringLiteral("RefreshArchivFolders")}));
    // The recorded action holds only A, the one item that moved. That is why it has the wording
    // for a single item and why the undo below succeeds without touching B or C.
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Move from Inbox to Work"));

    ASSERT_TRUE(library.stack().undo(library.context()));
    EXPECT_EQ(library.stored(uuidA)->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_EQ(library.folderUuids(QStringLiteral("Inbox")), (QStringList{uuidA, uuidB, uuidC}));
    EXPECT_EQ(library.sidecar(uuidA).value(QStringLiteral("physicalFolderPath")).toString(), QStringLiteral("Inbox"));
    EXPECT_EQ(library.notifications.take(),
              (QStringList{QStringLiteral("RefreshItemList"), QStringLiteral("RefreshArchivFolders")}));
    EXPECT_EQ(library.stack().redoActionName(), QStringLiteral("Move from Inbox to Work"));
}

TEST(ItemOperations, UndoingAMoveGoesOnPastAFailedItem)
{
    Library library;
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    auto b = library.addItem(uuidB, QStringLiteral("Beta"));
    auto c = library.addItem(uuidC, QStringLiteral("Gamma"));
    const QString nameB = QFileInfo(*library.layout.itemDirectory(*b)).fileName();
    // Here the whole move must succeed, so that the undo below has three items to take back.
    ASSERT_TRUE(library.service->moveItems({a, b, c}, QStringLiteral("Work"), *library.container));
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Move 3 items to Work"));
    library.notifications.take();

    // Something took B's old place: B cannot go back, A and C still do.
    QDir().mkpath(library.archiv + QStringLiteral("/Inbox/") + nameB);
    const QString output = capturedOutput([&] { EXPECT_FALSE(library.stack().undo(library.context())); });
    EXPECT_TRUE(output.contains(QStringLiteral("❌ UndoRedoStack: Failed to move item %1 to Inbox: ").arg(uuidB)))
        << output.toStdString();
    EXPECT_EQ(library.stored(uuidA)->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_EQ(library.stored(uuidB)->physicalFolderPath(), QStringLiteral("Work"));
    // C comes after B and still returns. Undo tries each item, whereas moveItems stops at its
    // first failure.
    EXPECT_EQ(library.stored(uuidC)->physicalFolderPath(), QStringLiteral("Inbox"));
    EXPECT_EQ(library.folderUuids(QStringLiteral("Work")), QStringList{uuidB});
    EXPECT_EQ(library.sidecar(uuidC).value(QStringLiteral("physicalFolderPath")).toString(), QStringLiteral("Inbox"));
    EXPECT_EQ(library.notifications.take(),
              (QStringList{QStringLiteral("RefreshItemList"), QStringLiteral("RefreshArchivFolders")}));
    // The action stays to be tried again.
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Move 3 items to Work"));
    EXPECT_TRUE(library.stack().redoStack().isEmpty());
}

TEST(ItemOperations, MovesIntoFoldersAndTheirNames)
{
    Library library;
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    auto b = library.addItem(uuidB, QStringLiteral("Beta"));
    library.notifications.take();

    // Relative destinations are Archiv folders; so is one naming both trees.
    ASSERT_TRUE(library.service->moveItems({a, b}, QStringLiteral("Work/Clients"), *library.container));
    // The menu name uses just the last part of the destination, so "Work/Clients" becomes
    // "Clients".
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Move 2 items to Clients"));
    EXPECT_EQ(library.folderUuids(QStringLiteral("Work/Clients")), (QStringList{uuidA, uuidB}));
    library.notifications.take();

    // Already there: nothing recorded, nothing posted.
    ASSERT_TRUE(library.service->moveItems({a, b}, library.archiv + QStringLiteral("/Work/Clients"), *library.container));
    EXPECT_EQ(library.stack().undoStack().size(), 1);
    EXPECT_TRUE(library.notifications.take().isEmpty());

    // The path contains "Collections" but lies below Archiv. It must be taken as an ordinary
    // folder, so the item moves and its list of collections stays empty.
    const QString mixed = library.archiv + QStringLiteral("/Collections/Reading");
    ASSERT_TRUE(library.service->moveItems({a}, mixed, *library.container));
    EXPECT_EQ(library.stored(uuidA)->physicalFolderPath(), QStringLiteral("Collections/Reading"));
    EXPECT_TRUE(library.stored(uuidA)->collections().isEmpty());

    // A destination outside Archiv through a relative path is refused; nothing changes.
    auto refused = library.service->moveItems({b}, QStringLiteral("../Outside"), *library.container);
    ASSERT_FALSE(refused);
    // The error carries a move error inside it, the kind that comes from the folder move, as
    // opposed to a collection error.
    EXPECT_TRUE(refused.error().moveError());
    EXPECT_EQ(library.stored(uuidB)->physicalFolderPath(), QStringLiteral("Work/Clients"));
    EXPECT_FALSE(QFileInfo::exists(library.root + QStringLiteral("/Outside")));
}

TEST(ItemOperations, RenameThenUndo)
{
    Library library;
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    library.notifications.take();

    // The blanks in front and the line break at the end are trimmed before the title is stored, so
    // store, sidecar and index all get the bare text.
    library.service->renameItem(*a, QStringLiteral("  Quarterly report\n"), *library.container);
    EXPECT_EQ(library.stored(uuidA)->title(), QStringLiteral("Quarterly report"));
    EXPECT_EQ(library.sidecar(uuidA).value(QStringLiteral("title")).toString(), QStringLiteral("Quarterly report"));
    EXPECT_EQ(library.notifications.take(), QStringList{QStringLiteral("RefreshItemList")});
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Rename item"));
    // Indexing runs on the thread pool after the call has returned, so the test polls instead of
    // checking once.
    EXPECT_TRUE(waitUntil([&] { return library.searchIndex.searchIDs(QStringLiteral("quarterly")).contains(uuidA); }));

    // Blanks, or the same title after trimming: nothing at all.
    library.service->renameItem(*a, QStringLiteral(" \n\t"), *library.container);
    library.service->renameItem(*a, QStringLiteral("Quarterly report "), *library.container);
    // Still just the first rename, so neither of the two calls above recorded an action.
    EXPECT_EQ(library.stack().undoStack().size(), 1);
    EXPECT_TRUE(library.notifications.take().isEmpty());

    ASSERT_TRUE(library.stack().undo(library.context()));
    EXPECT_EQ(library.stored(uuidA)->title(), QStringLiteral("Alpha"));
    EXPECT_EQ(library.sidecar(uuidA).value(QStringLiteral("title")).toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(library.stack().redoActionName(), QStringLiteral("Rename item"));
    // The index has to follow the undo as well, otherwise a search would go on finding the item by
    // a title it no longer has.
    EXPECT_TRUE(waitUntil([&] { return library.searchIndex.searchIDs(QStringLiteral("alpha")).contains(uuidA); }));

    ASSERT_TRUE(library.stack().redo(library.context()));
    EXPECT_EQ(library.stored(uuidA)->title(), QStringLiteral("Quarterly report"));
    EXPECT_TRUE(waitUntil([&] { return library.searchIndex.searchIDs(QStringLiteral("quarterly")).contains(uuidA); }));
    library.notifications.take();

    // The sidecar cannot be written (a file stands where the folder was): the
    // title goes back, and nothing is recorded or posted.
    const QString folder = *library.layout.itemDirectory(*a);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // With a plain file at the folder's path, no meta.json can be written beneath it, so the
    // rename fails at the sidecar.
    writeTestFile(folder, "not a folder");
    const QString output = capturedOutput([&] {
        library.service->renameItem(*a, QStringLiteral("Lost"), *library.container);
    });
    EXPECT_TRUE(output.contains(QStringLiteral("❌ Failed to rename item ") + uuidA + QStringLiteral(": ")))
        << output.toStdString();
    // This checks the object the caller holds, not a fresh fetch, so the old title must be put
    // back in memory too.
    EXPECT_EQ(a->title(), QStringLiteral("Quarterly report"));
    // The one action is the first rename, put back by the redo above. The failed rename added
    // nothing.
    EXPECT_EQ(library.stack().undoStack().size(), 1);
    EXPECT_TRUE(library.notifications.take().isEmpty());
}

TEST(ItemOperations, AddToCollectionThenUndo)
{
    Library library;
    const QString reading = library.collection(QStringLiteral("Reading"));
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    auto b = library.addItem(uuidB, QStringLiteral("Beta"));
    library.notifications.take();

    // The destination is a collection's path, so moveItems adds the items to it instead of moving
    // their folders.
    ASSERT_TRUE(library.service->moveItems({a, b}, reading, *library.container));
    EXPECT_EQ(library.members(reading), (QStringList{uuidA, uuidB}));
    EXPECT_TRUE(library.collectionRecord(reading).contains(QStringLiteral("membershipUpdatedAt")));
    EXPECT_EQ(library.stored(uuidA)->collections(), QStringList{reading});
    EXPECT_EQ(library.sidecar(uuidB).value(QStringLiteral("collections")).toArray().first().toString(), reading);
    EXPECT_EQ(library.stored(uuidA)->physicalFolderPath(), QStringLiteral("Inbox")); // folders stay put
    // One refresh comes per added item, and RefreshArchivFolders is missing because no folder
    // changed place.
    EXPECT_EQ(library.notifications.take(),
              (QStringList{QStringLiteral("RefreshItemList"), QStringLiteral("RefreshItemList")}));
    ASSERT_EQ(library.stack().undoStack().size(), 2); // one action per item
    EXPECT_EQ(library.stack().undoActionName(), QStringLiteral("Add to Reading"));

    // Already listed: nothing happens, nothing is recorded.
    auto again = library.service->addToCollection(*a, reading, *library.container);
    ASSERT_TRUE(again);
    // The result has two layers: the call succeeded, and the value false says that nothing was
    // added. An error would already have failed the line above.
    EXPECT_FALSE(*again);
    EXPECT_EQ(library.stack().undoStack().size(), 2);

    // One undo takes back only the last item.
    ASSERT_TRUE(library.stack().undo(library.context()));
    EXPECT_EQ(library.members(reading), QStringList{uuidA});
    // The undo must clear the membership in all three places: collection.json, the stored item and
    // its meta.json.
    EXPECT_TRUE(library.stored(uuidB)->collections().isEmpty());
    EXPECT_TRUE(library.sidecar(uuidB).value(QStringLiteral("collections")).toArray().isEmpty());
    EXPECT_EQ(library.stored(uuidA)->collections(), QStringList{reading});
    EXPECT_EQ(library.notifications.take(), QStringList{QStringLiteral("RefreshItemList")});
    EXPECT_EQ(library.stack().redoActionName(), QStringLiteral("Add to Reading"));

    // A collection that is not there: the error comes back and the item is as it was.
    const QString missing = library.root + QStringLiteral("/Collections/Missing");
    QString output;
    output = capturedOutput([&] {
        auto failed = library.service->addToCollection(*b, missing, *library.container);
        // An ASSERT is possible here because the lambda returns nothing. It would leave only the
        // lambda, and the checks after the capture would still run.
        ASSERT_FALSE(failed);
        ASSERT_TRUE(failed.error().collectionError());
        EXPECT_EQ(failed.error().collectionError()->kind(), CollectionError::Kind::collectionNotFound);
    });
    EXPECT_TRUE(output.contains(QStringLiteral("❌ Failed to add item to collection, rolled back database changes: ")));
    // The item is fetched anew, which shows that the path was not left behind in the store after
    // the rollback.
    EXPECT_TRUE(library.stored(uuidB)->collections().isEmpty());
    // A's addition is the only action left, since B's was undone above and the failed addition
    // recorded none.
    EXPECT_EQ(library.stack().undoStack().size(), 1);

    // Undoing an addition whose collection was removed meanwhile still drops the path.
    ASSERT_TRUE(QDir(reading).removeRecursively());
    // There is no collection.json left to update, yet the undo counts as done, because the item
    // itself can still be freed of the path.
    ASSERT_TRUE(library.stack().undo(library.context()));
    EXPECT_TRUE(library.stored(uuidA)->collections().isEmpty());
}

TEST(ItemOperations, TheStackKeepsTheNewestFiftyAndNamesEachAction)
{
    // A bare stack is enough here, since pushing and reading actions needs no library. Only undo
    // and redo are given a context.
    UndoRedoStack stack;
    EXPECT_EQ(stack.maxStackSize(), 50);
    // One push more than the limit. The uuids run from "1" to "51", so dropping the oldest leaves
    // "2" first and "51" last.
    for (int i = 1; i <= 51; ++i) {
        ItemChanges changes;
        changes.currentValues.insert(QStringLiteral("title"), QString::number(i));
        stack.push(UndoableAction::updateItem(QString::number(i), changes));
    }
    ASSERT_EQ(stack.undoStack().size(), 50);
    EXPECT_EQ(stack.undoStack().first().uuid, QStringLiteral("2"));
    EXPECT_EQ(stack.undoStack().last().uuid, QStringLiteral("51"));

    // A push empties the redo history.
    Library library;
    auto a = library.addItem(uuidA, QStringLiteral("Alpha"));
    library.service->renameItem(*a, QStringLiteral("One"), *library.container);
    ASSERT_TRUE(library.stack().undo(library.context()));
    ASSERT_EQ(library.stack().redoStack().size(), 1);
    // A move without items is enough, since any push counts as a new step after which the undone
    // rename can no longer be redone.
    library.stack().push(UndoableAction::moveItems({}));
    EXPECT_TRUE(library.stack().redoStack().isEmpty());
    // Redo with an empty history reports false and does nothing else the caller must handle.
    EXPECT_FALSE(library.stack().redo(library.context()));

    // Only the title is filled in, because that is all the name of a deletion draws on.
    DeletedItemSnapshot report;
    report.item.title = QStringLiteral("Report");
    // A change that leaves the title alone, used below to tell "Edit item" from "Rename item".
    ItemChanges collectionsOnly;
    collectionsOnly.currentValues.insert(QStringLiteral("collections"), QStringList());
    struct Case {
        UndoableAction action;
        QString name;
    };
    // The wording follows the form of the action as well as the count: a batch of one reads
    // "Delete 1 item", while a single deletion quotes its title. A batch move is named after its
    // first item's destination, so targets Work/Clients and Other give "Clients".
    const Case cases[] = {
        {UndoableAction::deleteItem(report), QStringLiteral("Delete \"Report\"")},
        {UndoableAction::deleteItems({report}), QStringLiteral("Delete 1 item")},
        {UndoableAction::deleteItems({}), QStringLiteral("Delete 0 items")},
        {UndoableAction::moveItems({}), QStringLiteral("Move")},
        {UndoableAction::moveItems({{uuidA, QStringLiteral("Inbox"), QStringLiteral("Work/Clients")}}),
         QStringLiteral("Move from Inbox to Clients")},
        {UndoableAction::moveItems({{uuidA, QStringLiteral("Inbox"), QStringLiteral("Work/Clients")},
                                    {uuidB, QStringLiteral("Work"), QStringLiteral("Other")}}),
         QStringLiteral("Move 2 items to Clients")},
        {UndoableAction::addToCollection(uuidA, library.root + QStringLiteral("/Collections/Work/Reading")),
         QStringLiteral("Add to Reading")},
        {UndoableAction::updateItem(uuidA, {{}, {{QStringLiteral("title"), QStringLiteral("x")}}}),
         QStringLiteral("Rename item")},
        {UndoableAction::updateItem(uuidA, collectionsOnly), QStringLiteral("Edit item")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.action.name(), c.name);
}
