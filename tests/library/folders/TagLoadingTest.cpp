// SPDX-License-Identifier: AGPL-3.0-or-later
// The known tags a capture form offers, read from a real store file away
// from the main thread and handed back on it.
#include "Pellorin/library/folders/TagLoading.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelContainer.h"

#include "TestHelpers.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A callback-based tag load is turned into a plain call here: loadAllTags starts the work,
// waitUntil keeps this thread going until the callback has stored its list, and the list is
// returned. An empty optional means that no callback came in time, which differs from an empty tag
// list. The tests save items to a store file first and then check which tags come back and in what
// order.
std::optional<QStringList> loadedTags(const std::shared_ptr<ModelContainer> &container)
{
    QObject receiver;
    std::optional<QStringList> received;
    bool onMainThread = false;
    loadAllTags(container, &receiver, [&](QStringList tags) {
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        received = std::move(tags);
    });
    EXPECT_TRUE(waitUntil([&] { return received.has_value(); }, 5000));
    EXPECT_TRUE(onMainThread);
    return received;
}

TEST(TagLoading, DistinctExactTagsSortedWithoutRegardToCase)
{
    TempFolder folder;
    auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                       ModelConfiguration::file(folder.filePath(QStringLiteral("Model.sqlite"))));
    ASSERT_TRUE(opened);
    const std::shared_ptr<ModelContainer> container = *opened;
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    // Seven entries hold six distinct texts, as only "travel" occurs twice. The item without tags
    // must add nothing.
    const QList<QStringList> tagLists = {
        {"travel", "Zebra", " spaced "},
        {"Travel", "alpha", "travel"},
        {},
        {"beta"},
    };
    int n = 0;
    for (const QStringList &tags : tagLists) {
        // The number fills the last digit of the UUID, so this pattern fits at most nine items.
        const QString uuid = QStringLiteral("00000000-0000-0000-0000-00000000000%1").arg(++n);
        container->mainContext().insert(std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid,
                                                               std::nullopt, uuid, QStringList(),
                                                               QStringLiteral("example.org"), when, tags));
    }
    // The tags are read from the store, so the inserted items must be saved before the load
    // starts.
    ASSERT_TRUE(container->mainContext().save());

    const auto tags = loadedTags(container);
    ASSERT_TRUE(tags);
    // Exact texts, spaces kept; Travel and travel both, side by side in either order.
    ASSERT_EQ(tags->size(), 6);
    EXPECT_EQ(tags->mid(0, 3), (QStringList{" spaced ", "alpha", "beta"}));
    // The range covers positions 3 and 4. Comparing as a set leaves open which spelling comes
    // first.
    EXPECT_EQ(QSet<QString>(tags->begin() + 3, tags->begin() + 5), (QSet<QString>{"travel", "Travel"}));
    // By code point "Zebra" would come before "alpha"; its last place shows that case is ignored.
    EXPECT_EQ(tags->at(5), QStringLiteral("Zebra"));
}

TEST(TagLoading, NoStoreGivesAnEmptyList)
{
    // Without a container the callback must still run, with an empty list.
    const auto tags = loadedTags(nullptr);
    ASSERT_TRUE(tags);
    EXPECT_TRUE(tags->isEmpty());
}

} // namespace
