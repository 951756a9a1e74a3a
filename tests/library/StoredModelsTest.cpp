// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/Item.h"
#include "Pellorin/library/Snapshot.h"
#include "platform/objectstore/ModelContainer.h"

#include "TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Runs the object store end to end with the library's own models on a fresh SQLite file. The
// helpers supply a schema of items and snapshots and a fully filled item. The test then inserts,
// saves, fetches, removes and saves again, each step resting on the one before.
Schema itemSchema()
{
    return Schema(QStringLiteral("1.0.0"), {&Item::entityDescription(), &Snapshot::entityDescription()});
}

std::shared_ptr<Item> makeItem(const QString &uuid)
{
    return std::make_shared<Item>(uuid, QStringLiteral("https://example.org/a"), std::nullopt, QStringLiteral("A"),
        QStringList{QStringLiteral("Ann")}, QStringLiteral("example.org"),
        QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 250), Qt::UTC), QStringList{QStringLiteral("t")});
}

} // namespace

TEST(StoredModels, SmokeSaveFetchAndCascade)
{
    TempFolder folder;
    auto container = ModelContainer::open(itemSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
    ASSERT_TRUE(container) << container.error().message().toStdString();
    ModelContext &context = (*container)->mainContext();
    auto item = makeItem(QStringLiteral("u1"));
    context.insert(item);
    item->addSnapshot(std::make_shared<Snapshot>(QStringLiteral("u1"), SnapshotType::html, QStringLiteral("snapshot.html"), QStringLiteral("h"), 10));
    auto saved = context.save();
    ASSERT_TRUE(saved) << saved.error().message().toStdString();
    EXPECT_EQ(saved->insertedKeys(QStringLiteral("Item")), QStringList{QStringLiteral("u1")});
    auto fetched = context.fetch(FetchDescriptor<Item>{Item::Key::uuid == QStringLiteral("u1")});
    ASSERT_TRUE(fetched);
    ASSERT_EQ(fetched->size(), 1u);
    // Compares pointers, so the context must hand back the very object that was inserted, not a
    // second one built from the row.
    EXPECT_EQ(fetched->front(), item);
    EXPECT_EQ(item->snapshots().size(), 1u);
    context.remove(item);
    ASSERT_TRUE(context.save());
    // Only the item was removed, so a count of zero shows that its snapshot went with it.
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Snapshot>{}), 0);
}
