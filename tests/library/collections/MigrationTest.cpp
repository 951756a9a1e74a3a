// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/collections/SmartCollectionMigration.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>

namespace {

using namespace SmartCollectionMigration;

// Inserts a row without saving; a test that needs it committed saves the context itself. No parent
// means top level. The returned pointer lets a test build its own id map.
std::shared_ptr<SmartCollection> row(TestLibrary &library, const QString &id, const QString &name,
                                     const std::optional<QString> &parent = std::nullopt,
                                     const QStringList &items = {}, const QString &icon = {})
{
    auto r = std::make_shared<SmartCollection>();
    r->setId(id);
    r->setName(name);
    r->setParentId(parent);
    r->setExplicitItems(items);
    r->setIconName(icon);
    library.context().insert(r);
    return r;
}

TEST(SmartCollectionMigration, FolderNamesAndDepth)
{
    // A slash would split the name into two folders, so it becomes a dash. Leading dots and outer
    // blanks go, also when mixed: " .. x " ends as "x". A name made of nothing else comes back
    // empty, which means there is no folder name to use.
    EXPECT_EQ(migrationFolderName(QStringLiteral("a/b")), QStringLiteral("a-b"));
    EXPECT_EQ(migrationFolderName(QStringLiteral("..hidden")), QStringLiteral("hidden"));
    EXPECT_EQ(migrationFolderName(QStringLiteral(" .. x ")), QStringLiteral("x"));
    EXPECT_TRUE(migrationFolderName(QStringLiteral("   ")).isEmpty());
    EXPECT_TRUE(migrationFolderName(QStringLiteral("...")).isEmpty());

    TestLibrary library;
    // A parent cycle ends the walk instead of running forever.
    auto a = row(library, QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"));
    auto b = row(library, QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"));
    auto c = row(library, QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("a"));
    QHash<QString, std::shared_ptr<SmartCollection>> byId{{QStringLiteral("a"), a}, {QStringLiteral("b"), b},
                                                          {QStringLiteral("c"), c}};
    // The depth counts the ancestors met before one repeats. From a the walk reaches b, whose
    // parent a was already seen, so the depth is 1. From c it passes a and b before a comes up
    // again, which makes 2.
    EXPECT_EQ(smartCollectionDepth(*a, byId), 1);
    EXPECT_EQ(smartCollectionDepth(*c, byId), 2);
}

TEST(SmartCollectionMigration, MovesRowsIntoTheTreeAndKeepsPendingRecords)
{
    TestLibrary library;
    const QString u1 = uuidNumber(1), u2 = uuidNumber(2);
    library.addItem(u1, {});
    library.addItem(u2, {});
    // The child comes first in the store; an earlier layout left "Child" at the top level.
    row(library, QStringLiteral("c"), QStringLiteral("Child"), QStringLiteral("p"), {u2}, QStringLiteral("leaf"));
    // The slash in the name, the doubled u1 and the uuid without an item are all to be cleaned up:
    // the folder becomes Parent-Group and its record holds u1 once.
    row(library, QStringLiteral("p"), QStringLiteral("Parent/Group"), std::nullopt, {u1, u1, uuidNumber(50)},
        QStringLiteral("folder"));
    // This name leaves nothing for a folder. The row is still counted in the log line and removed
    // from the store.
    row(library, QStringLiteral("e"), QStringLiteral(" .. "));
    // The parent id matches no row, so the collection lands at the top level instead of being
    // dropped.
    row(library, QStringLiteral("o"), QStringLiteral("Orphan"), QStringLiteral("missing"));
    // The existing folder already holds u1, while the row for Child lists u2. The migration has to
    // merge the two instead of replacing one with the other.
    library.makeCollection(QStringLiteral("Child"), QStringList{u1});
    ASSERT_TRUE(library.context().save());
    library.collections.initializeCollectionsDirectory();

    const QString output = capturedOutput([&] {
        migrateSmartCollections(library.context(), library.collections, library.recorder, *library.settings);
    });
    EXPECT_TRUE(output.contains(QStringLiteral("🧹 Migrating 4 SmartCollection row(s) into the collection tree")));
    // The rows must be gone, since any left behind would be found again by the next migration.
    EXPECT_EQ(*library.context().fetchCount(FetchDescriptor<SmartCollection>{}), 0);

    EXPECT_EQ(library.itemsOf(QStringLiteral("Parent-Group")), QStringList{u1});
    EXPECT_EQ(CollectionMetadata::read(library.collectionPath(QStringLiteral("Parent-Group")))->iconName,
              QStringLiteral("folder"));
    // The top-level Child moved below its parent and kept its members; it had no icon, so it gets the row's.
    EXPECT_FALSE(QDir(library.collectionPath(QStringLiteral("Child"))).exists());
    // Child ends up below its parent although its row was inserted first, so the result must not
    // depend on the order in the store. Existing members come first, then those of the row.
    EXPECT_EQ(library.itemsOf(QStringLiteral("Parent-Group/Child")), (QStringList{u1, u2}));
    EXPECT_EQ(CollectionMetadata::read(library.collectionPath(QStringLiteral("Parent-Group/Child")))->iconName,
              QStringLiteral("leaf"));
    EXPECT_TRUE(QDir(library.collectionPath(QStringLiteral("Orphan"))).exists());

    // Recording was off: the move and the memberships wait in the settings.
    const QVariantList renames = library.settings->value(pendingRenamesKey()).toList();
    ASSERT_EQ(renames.size(), 1);
    // An entry is a list of three strings: the old path, the new path and here the last segment of
    // the new one, all relative to the collections root.
    EXPECT_EQ(renames.front().toStringList(),
              (QStringList{QStringLiteral("Child"), QStringLiteral("Parent-Group/Child"), QStringLiteral("Child")}));
    // The u1 that Child already held is not among them; what waits here are the memberships the
    // migration added.
    EXPECT_EQ(library.settings->value(pendingMembershipsKey()).toList().size(), 2); // u1 in Parent-Group, u2 in Child

    // With recording active the replay hands them over once and clears both keys.
    library.settings->setValue(pendingMembershipsKey(),
                               library.settings->value(pendingMembershipsKey()).toList() + QVariantList{QStringList{QStringLiteral("x")}});
    library.recorder.records.clear();
    library.recorder.engine = true;
    replayPendingMigrationSyncRecords(library.collections, library.recorder, *library.settings);
    // One rename and two memberships; the short entry yields no record.
    EXPECT_EQ(library.recorder.records.size(), 3);
    // The rename has to go first, because one of the memberships belongs to the collection at its
    // new path.
    EXPECT_TRUE(library.recorder.records.front().startsWith(QStringLiteral("rename ")));
    // An invalid value means that the key is gone, so another replay would find nothing to send
    // twice.
    EXPECT_FALSE(library.settings->value(pendingRenamesKey()).isValid());
    EXPECT_FALSE(library.settings->value(pendingMembershipsKey()).isValid());
}

TEST(SmartCollectionMigration, ReplayWaitsWhileRecordingIsOff)
{
    TestLibrary library;
    library.settings->setValue(pendingRenamesKey(), QVariantList{QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")}});
    // The recorder's engine is left off here. Clearing the key now would lose the rename, as no
    // record was made of it.
    replayPendingMigrationSyncRecords(library.collections, library.recorder, *library.settings);
    EXPECT_TRUE(library.settings->value(pendingRenamesKey()).isValid());
    EXPECT_TRUE(library.recorder.records.isEmpty());
}

} // namespace
