// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelContainer.h"

#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The capture time is fixed, so two rows of one uuid differ in the title alone and a date cannot
// decide which of them is picked.
std::shared_ptr<Item> makeItem(const QString &uuid, const QString &title)
{
    return std::make_shared<Item>(uuid, QStringLiteral("https://example.org/a"), std::nullopt, title, QStringList {},
        QStringLiteral("example.org"), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC), QStringList {});
}

// Gives a missing item a title of its own, so a case can expect "(none)" in the same way as it
// expects a row.
QString titleOf(const std::shared_ptr<Item> &item)
{
    return item ? item->title() : QStringLiteral("(none)");
}

} // namespace

// Until a save, a context holds more than one row of a uuid: a stored row
// beside a new one, or new ones only. Reading one item, a list or a lookup
// by uuid gives the same row for it: the first live one.
TEST(ItemStore, EveryFetchPicksTheSameRowOfAUuidHeldTwice)
{
    const QString uuid = QStringLiteral("same");
    const struct {
        const char *name;
        // Leaves the context's rows of `uuid` as the case has them.
        std::function<void(ModelContext &)> arrange;
        QString expected;
    } cases[] = {
        { "a stored row and a new one, both live",
            [&](ModelContext &context) {
                context.insert(makeItem(uuid, QStringLiteral("stored")));
                // The save is what turns this row into a stored one; the row inserted after it
                // exists in the context only.
                ASSERT_TRUE(context.save());
                context.insert(makeItem(uuid, QStringLiteral("new")));
            },
            QStringLiteral("stored") },
        { "the stored row deleted, a new one live",
            [&](ModelContext &context) {
                const auto stored = makeItem(uuid, QStringLiteral("stored"));
                context.insert(stored);
                ASSERT_TRUE(context.save());
                // The removal is not saved, so the file still has the row. A fetch has to leave it
                // out on the strength of the context's pending changes.
                context.remove(stored);
                context.insert(makeItem(uuid, QStringLiteral("new")));
            },
            QStringLiteral("new") },
        { "two new rows, both live",
            [&](ModelContext &context) {
                context.insert(makeItem(uuid, QStringLiteral("first")));
                context.insert(makeItem(uuid, QStringLiteral("second")));
            },
            QStringLiteral("first") },
        { "the first of two new rows deleted",
            [&](ModelContext &context) {
                const auto first = makeItem(uuid, QStringLiteral("first"));
                context.insert(first);
                context.insert(makeItem(uuid, QStringLiteral("second")));
                // Neither row has been saved here, so the choice is made among the context's new
                // objects alone.
                context.remove(first);
            },
            QStringLiteral("second") },
        { "the only row deleted",
            [&](ModelContext &context) {
                const auto stored = makeItem(uuid, QStringLiteral("stored"));
                context.insert(stored);
                ASSERT_TRUE(context.save());
                context.remove(stored);
            },
            QStringLiteral("(none)") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder and store of its own, so no row of an earlier case can be
        // picked.
        TempFolder folder;
        auto container = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
        ASSERT_TRUE(container) << container.error().message().toStdString();
        ModelContext &context = (*container)->mainContext();
        // Another item around it, stored and read in the same queries.
        context.insert(makeItem(QStringLiteral("other"), QStringLiteral("other")));
        ASSERT_TRUE(context.save());
        c.arrange(context);
        // An ASSERT inside arrange leaves only that lambda. Without this check the test would go
        // on with rows that are half arranged.
        if (::testing::Test::HasFatalFailure())
            return;

        const auto one = ItemStore::fetch(uuid, context);
        // Checks that the query worked, not that an item was found: for a deleted row the result
        // is valid and holds a null pointer.
        ASSERT_TRUE(one);
        EXPECT_EQ(titleOf(*one), c.expected);

        const QStringList uuids { QStringLiteral("other"), uuid, QStringLiteral("missing") };
        const auto byUuid = ItemStore::fetchByUuid(uuids, context);
        ASSERT_TRUE(byUuid);
        // Compares the objects, not their titles, so both ways of reading must give the very same
        // one. With no live row both sides are null.
        EXPECT_EQ(byUuid->value(uuid).get(), one->get());
        EXPECT_EQ(titleOf(byUuid->value(QStringLiteral("other"))), QStringLiteral("other"));
        EXPECT_FALSE(byUuid->contains(QStringLiteral("missing")));

        const auto all = ItemStore::fetchAll(uuids, context);
        ASSERT_TRUE(all);
        QStringList titles;
        for (const auto &item : *all)
            titles << titleOf(item);
        // A uuid without a live row is left out of the list and leaves no null entry. "missing"
        // never appears, and the uuid under test appears once at most, even when the context holds
        // two live rows of it.
        QStringList expected { QStringLiteral("other") };
        if (*one)
            expected << c.expected;
        EXPECT_EQ(titles, expected);
        if (*one) {
            ASSERT_EQ(all->size(), 2);
            EXPECT_EQ(all->at(1).get(), one->get());
        }
    }
}
