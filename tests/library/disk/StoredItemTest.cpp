// SPDX-License-Identifier: AGPL-3.0-or-later
// The library-on-disk operations fed from stored items in a real store file.
#include "LibraryTestSupport.h"

#include "Pellorin/library/model/ContentSortOption.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/operations/ItemTransferData.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/objectstore/ModelContainer.h"

#include "TestHelpers.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Runs the sidecar, folder, drag and sorting code on items held in a real store file instead of on
// hand-made metadata. Each test opens its own Store, fills it through makeItem and, where needed,
// addSnapshot, and then passes the live Item to the code under test. The tests that write sidecars
// or folders save the context first; the last one works on inserted items that were not saved.
const QString uuidA = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");

struct Store {
    TempFolder folder;
    // Declared after the folder, so it is destroyed first and lets go of the store file before the
    // directory is removed.
    std::shared_ptr<ModelContainer> container;
    Store()
    {
        auto opened = ModelContainer::open(
            Schema(QStringLiteral("1.0.0"), {&Item::entityDescription(), &Snapshot::entityDescription()}),
            ModelConfiguration::file(folder.filePath(QStringLiteral("Model.sqlite"))));
        EXPECT_TRUE(opened);
        container = *opened;
    }
    ModelContext &context() { return container->mainContext(); }
};

// The title also ends the address, so items with different titles get different addresses. The
// time carries 250 ms to show what encoding does with fractions. The item is inserted but not
// saved; that is left to the caller.
std::shared_ptr<Item> makeItem(ModelContext &context, const QString &uuid, const QString &title)
{
    auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + title, std::nullopt, title,
                                       QStringList{QStringLiteral("Ann")}, QStringLiteral("example.org"),
                                       QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 250), QTimeZone::utc()),
                                       QStringList{QStringLiteral("t")});
    context.insert(item);
    return item;
}

// The snapshot is attached to its item and not inserted separately, so it reaches the store
// through that relation.
void addSnapshot(Item &item, SnapshotType type, const char *path)
{
    auto snapshot = std::make_shared<Snapshot>(item.uuid(), type, QString::fromLatin1(path), QStringLiteral("h"), 10);
    snapshot->setCreatedAt(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 1, 999), QTimeZone::utc()));
    item.addSnapshot(snapshot);
}

} // namespace

TEST(StoredItems, SidecarFromAStoredItem)
{
    Store store;
    auto item = makeItem(store.context(), uuidA, QStringLiteral("Stored"));
    addSnapshot(*item, SnapshotType::screenshot, "snapshot.webp");
    addSnapshot(*item, SnapshotType::html, "snapshot.html");
    addSnapshot(*item, SnapshotType::markdown, "snapshot.md");
    // Added out of order and with a second html entry, so the expected list needs both sort keys:
    // type first, then path, which puts a.html ahead of snapshot.html.
    addSnapshot(*item, SnapshotType::html, "a.html");
    item->setIsFavorite(true);
    item->setHasMarkdownFormat(true);
    ASSERT_TRUE(store.context().save());

    const ItemMeta meta = ItemMeta::from(*item);
    QStringList order;
    for (const SnapshotMeta &s : meta.snapshots)
        order.append(rawValue(s.type) + QLatin1Char(':') + s.relativePath);
    EXPECT_EQ(order, (QStringList{QStringLiteral("html:a.html"), QStringLiteral("html:snapshot.html"),
                                  QStringLiteral("markdown:snapshot.md"), QStringLiteral("screenshot:snapshot.webp")}));
    EXPECT_TRUE(meta.flags.favorite);
    EXPECT_TRUE(meta.flags.read); // a new item counts as read
    EXPECT_TRUE(meta.formats.markdown);
    EXPECT_EQ(meta.physicalFolderPath, QStringLiteral("Inbox"));

    // Not a landing page: no key at all; a landing page: true.
    QJsonObject object = QJsonDocument::fromJson(meta.encode()).object();
    EXPECT_FALSE(object.contains(QStringLiteral("isCrawlLandingPage")));
    EXPECT_FALSE(object.contains(QStringLiteral("canonicalUrl")));
    // The item was captured at 10:00:00.250; the fraction is dropped.
    EXPECT_EQ(object.value(QStringLiteral("capturedAt")).toString(), QStringLiteral("2024-05-01T10:00:00Z"));
    // Not saved again: the metadata is taken from the object in memory, so the change shows at
    // once.
    item->setIsCrawlLandingPage(true);
    object = QJsonDocument::fromJson(ItemMeta::from(*item).encode()).object();
    EXPECT_EQ(object.value(QStringLiteral("isCrawlLandingPage")), QJsonValue(true));
}

// Follows one item from folder creation through two metadata writes and a rename by hand to the
// trash, using the recorder to see what sync is told.
TEST(StoredItems, FolderWriteAndTrashFromAStoredItem)
{
    Store store;
    TestLibrary library;
    auto item = makeItem(store.context(), uuidA, QStringLiteral("Stored"));
    addSnapshot(*item, SnapshotType::html, "snapshot.html");
    ASSERT_TRUE(store.context().save());

    const QString folder = library.layout.createItemDirectory(*item, QStringLiteral("Inbox")).value();
    EXPECT_EQ(library.layout.itemDirectory(*item), folder);
    ASSERT_TRUE(library.layout.writeMetadata(*item));
    const QByteArray first = readTestFile(folder + QStringLiteral("/meta.json"));
    // Writing an unchanged item again must give identical bytes, while the recorder is still told
    // both times.
    ASSERT_TRUE(library.layout.writeMetadata(*item));
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/meta.json")), first);
    EXPECT_EQ(ItemMeta::decode(first)->uuid, uuidA);
    ASSERT_EQ(library.recorder.upserts.size(), 2);
    EXPECT_EQ(library.recorder.upserts.at(0), library.recorder.upserts.at(1)); // the recorder can skip the second

    // The folder renamed by hand without its uuid is still found by its address.
    library.layout.setLibraryRootURL(library.root);
    // The new name holds no uuid, so only the address in the folder's meta.json can identify it.
    QDir().rename(folder, library.archiv + QStringLiteral("/Inbox/renamed"));
    EXPECT_EQ(findItemDirectory(ItemFolderKey::from(*item), library.layout), library.archiv + QStringLiteral("/Inbox/renamed"));

    // Put back under its first name, so that the check after trashing looks at the path the item
    // really had.
    QDir().rename(library.archiv + QStringLiteral("/Inbox/renamed"), folder);
    ASSERT_TRUE(library.layout.moveItemToTrash(*item));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The trash lies beside Archiv in the library root, not inside it.
    EXPECT_TRUE(QFileInfo::exists(library.root + QStringLiteral("/.trash")));
    EXPECT_EQ(library.recorder.deletions, QStringList{uuidA});
}

// Item b sorts ahead of a by title (Alpha, beta) and by size, since only b is given one.
TEST(StoredItems, DragFormAndSortKeysFromStoredItems)
{
    Store store;
    auto a = makeItem(store.context(), uuidA, QStringLiteral("beta"));
    auto b = makeItem(store.context(), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), QStringLiteral("Alpha"));
    b->setSizeBytes(10);
    EXPECT_EQ(ItemTransferData::from(*a),
              (ItemTransferData{uuidA, QStringLiteral("beta"), QStringLiteral("https://example.org/beta"),
                                QStringLiteral("example.org")}));
    EXPECT_TRUE(ContentSort::areInIncreasingOrder(*b, *a, ContentSortOption::titleAZ));
    EXPECT_TRUE(ContentSort::areInIncreasingOrder(*b, *a, ContentSortOption::sizeLargest));
    // makeItem gives both items the same time, so neither may come before the other. A strict
    // ordering needs this: answering true both ways would break a sort.
    EXPECT_FALSE(ContentSort::areInIncreasingOrder(*a, *b, ContentSortOption::dateNewest));
    EXPECT_FALSE(ContentSort::areInIncreasingOrder(*b, *a, ContentSortOption::dateNewest));
}
