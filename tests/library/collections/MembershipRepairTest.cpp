// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "Pellorin/library/collections/CollectionMembershipRepair.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFile>

namespace {

using CollectionMembershipRepair::Counts;

// Turns the callback-based run() into a plain call: it starts the repair, waits for the callback
// and returns the counts. A null result can mean that the repair reported none or that the wait
// ran out; in the second case the EXPECT_TRUE has already failed the test.
std::optional<Counts> runRepair(TestLibrary &library)
{
    // The outer optional says whether the callback has fired, the inner one is what it delivered.
    // With a single optional, a pass that ends without counts would look like one that is still
    // running.
    std::optional<std::optional<Counts>> result;
    CollectionMembershipRepair::run(library.container, library.collections, library.recorder,
                                    [&](std::optional<Counts> counts) { result = counts; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    return result.value_or(std::nullopt);
}

QStringList pathsOf(TestLibrary &library, const QString &uuid)
{
    auto items = library.context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid});
    return items && items->size() == 1 ? items->front()->collections() : QStringList{QStringLiteral("<none>")};
}

TEST(MembershipRepair, NormalizedPathsTable)
{
    const QString c = QStringLiteral("/L/Collections");
    // The folders that count as existing. The function gets them as an argument, so the paths in
    // this table need not be on disk.
    const QSet<QString> folders = {c + QStringLiteral("/A"), c + QStringLiteral("/A/B")};
    struct Case {
        QStringList stored;
        QStringList paths;
        int pruned;
    };
    // A foreign root is swapped for the current one by what follows "Collections", and with two
    // such segments the part after the second gives the match. Relative entries hang below the
    // root. A repeated path collapses without counting as pruned. The last row loses all five
    // entries: a folder not in the set, an empty entry, the root itself, a path with no
    // "Collections" segment, and a root with nothing after it.
    const QList<Case> cases = {
        {{QStringLiteral("/Old/Collections/A")}, {c + QStringLiteral("/A")}, 0},
        {{c + QStringLiteral("/A"), c + QStringLiteral("/A")}, {c + QStringLiteral("/A")}, 0},
        {{QStringLiteral("A/B")}, {c + QStringLiteral("/A/B")}, 0},
        {{QStringLiteral("/x/Collections/y/Collections/A/B")}, {c + QStringLiteral("/A/B")}, 0},
        {{c + QStringLiteral("/Gone"), QString(), c, QStringLiteral("/Elsewhere/A"), QStringLiteral("/O/Collections/")},
         {}, 5},
    };
    for (const Case &entry : cases) {
        auto normal = CollectionMembershipRepair::normalizedCollectionPaths(entry.stored, c, folders);
        EXPECT_EQ(normal.paths, entry.paths) << entry.stored.join(u',').toStdString();
        EXPECT_EQ(normal.pruned, entry.pruned) << entry.stored.join(u',').toStdString();
    }
    // With no root there is nothing to resolve against, so "A" is pruned although the set holds a
    // folder of that name.
    EXPECT_EQ(CollectionMembershipRepair::normalizedCollectionPaths({QStringLiteral("A")}, std::nullopt, folders).pruned,
              1);
}

TEST(MembershipRepair, RepairsBrokenLibraryInOnePass)
{
    TestLibrary library;
    const QString c = library.collectionsRoot;
    const QString u1 = uuidNumber(1), u2 = uuidNumber(2), u3 = uuidNumber(3), u4 = uuidNumber(4), u5 = uuidNumber(5),
                  u6 = uuidNumber(6), u7 = uuidNumber(7), orphan = uuidNumber(99);
    // Record A holds u2 twice, a uuid without an item row, and u6, whose row names A/B instead.
    // Each of the three needs a different treatment.
    library.makeCollection(QStringLiteral("A"), QStringList{u2, u2, orphan, u6});
    library.makeCollection(QStringLiteral("A/B"), QStringList{u6});
    library.makeCollection(QStringLiteral("Smart"), QStringList{orphan});
    library.makeCollection(QStringLiteral("NoJson"), std::nullopt);
    // A real folder with its own record, linked into the tree as "Link". The pass must not take it
    // for a collection: u7 loses that path, and the record outside stays empty.
    TempFolder outside;
    ASSERT_TRUE(CollectionMetadata::fresh(QStringLiteral("Outside")).write(outside.path()));
    ASSERT_TRUE(QFile::link(outside.path(), library.collectionPath(QStringLiteral("Link"))));

    // This row has the same name as the Smart folder. That folder's record must stay as it is,
    // even with an orphan in it and without u7.
    auto smart = std::make_shared<SmartCollection>();
    smart->setId(QStringLiteral("s1"));
    smart->setName(QStringLiteral("Smart"));
    library.context().insert(smart);
    library.addItem(u1, {QStringLiteral("/Old/Lib/Collections/A")});
    library.addItem(u2, {c + QStringLiteral("/A"), c + QStringLiteral("/A")});
    library.addItem(u3, {QStringLiteral("A/B")});
    library.addItem(u4, {c + QStringLiteral("/Gone")});
    library.addItem(u5, {c + QStringLiteral("/NoJson")});
    library.addItem(u6, {c + QStringLiteral("/A/B")});
    library.addItem(u7, {c + QStringLiteral("/Link"), c + QStringLiteral("/Smart")});
    // Folders on disk for u1 and u3 have to exist before the pass; the meta.json of u1 is read
    // back further down.
    for (const QString &uuid : {u1, u3}) {
        auto item = library.context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid})->front();
        ASSERT_TRUE(FileStructureManager::shared().createItemDirectory(*item, QStringLiteral("Inbox")));
    }
    library.collections.initializeCollectionsDirectory();
    // The load gave NoJson an empty record; make it unreadable again as a sync peer could.
    writeTestFile(library.collectionPath(QStringLiteral("NoJson/collection.json")), "{");
    // Drops what the setup recorded, so that the later check for empty records speaks of the
    // repair alone.
    library.recorder.records.clear();

    std::optional<Counts> counts;
    const QString output = capturedOutput([&] { counts = runRepair(library); });
    ASSERT_TRUE(counts);
    // Fixed are u1 (old root), u2 (duplicate), u3 (relative), u4 and u7 (a path dropped). The two
    // pruned entries are Gone of u4 and Link of u7. The rows of u5 and u6 were already right.
    EXPECT_EQ(counts->fixed, 5);
    EXPECT_EQ(counts->pruned, 2);
    // In the records, the orphan leaves A, and u6 leaves A because its row does not name that
    // folder. Restored are u1 in A, u3 in A/B and u5 in NoJson. The second u2 in A vanishes
    // without adding to a count.
    EXPECT_EQ(counts->orphaned, 1);
    EXPECT_EQ(counts->unbacked, 1);
    EXPECT_EQ(counts->restored, 3);
    EXPECT_TRUE(output.contains(QStringLiteral(
        "🔧 CollectionMembershipRepair: fixed 5 item(s), pruned 2 item entries; json: -1 orphaned, -1 unbacked, +3 restored")));

    EXPECT_EQ(pathsOf(library, u1), QStringList{c + QStringLiteral("/A")});
    EXPECT_EQ(pathsOf(library, u2), QStringList{c + QStringLiteral("/A")});
    EXPECT_EQ(pathsOf(library, u3), QStringList{c + QStringLiteral("/A/B")});
    EXPECT_TRUE(pathsOf(library, u4).isEmpty());
    EXPECT_EQ(pathsOf(library, u7), QStringList{c + QStringLiteral("/Smart")});
    // Surviving members keep their order and restored ones go to the end: u2 was there, u1 is
    // added.
    EXPECT_EQ(library.itemsOf(QStringLiteral("A")), (QStringList{u2, u1}));
    EXPECT_EQ(library.itemsOf(QStringLiteral("A/B")), (QStringList{u6, u3}));
    EXPECT_EQ(library.itemsOf(QStringLiteral("Smart")), QStringList{orphan});
    EXPECT_EQ(library.itemsOf(QStringLiteral("NoJson")), QStringList{u5});
    // The unreadable bytes are kept next to the new record instead of being lost when it is
    // written.
    EXPECT_EQ(readTestFile(library.collectionPath(QStringLiteral("NoJson/collection.json.bad"))), "{");
    EXPECT_TRUE(CollectionMetadata::read(outside.path())->items.isEmpty());
    EXPECT_EQ(library.collections.collectionURLs(u1), QStringList{c + QStringLiteral("/A")});

    // The sidecars follow, and nothing of the pass reaches sync.
    auto item = library.context().fetch(FetchDescriptor<Item>{Item::Key::uuid == u1})->front();
    auto meta = ItemMeta::decode(readTestFile(*FileStructureManager::shared().itemDirectory(*item) + QStringLiteral("/meta.json")));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->collections, QStringList{c + QStringLiteral("/A")});
    EXPECT_TRUE(library.recorder.records.isEmpty()) << library.recorder.records.join(u'\n').toStdString();
    // Empty records would also result if the recorder had never been called. The suppressed
    // entries show that it was, and a depth of 0 shows that suppression has ended, so later edits
    // are recorded again.
    EXPECT_FALSE(library.recorder.suppressed.isEmpty());
    EXPECT_EQ(library.recorder.suppressionDepth(), 0);

    // A second pass finds nothing to do.
    const QByteArray recordA = readTestFile(library.collectionPath(QStringLiteral("A/collection.json")));
    const QString second = capturedOutput([&] { counts = runRepair(library); });
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->total() + counts->pruned, 0);
    // The summary line is printed for a pass that changed something; an idle one stays silent.
    EXPECT_FALSE(second.contains(QStringLiteral("CollectionMembershipRepair")));
    EXPECT_EQ(readTestFile(library.collectionPath(QStringLiteral("A/collection.json"))), recordA);
}

TEST(MembershipRepair, NothingWithoutCollectionsFolder)
{
    // A missing root gives no counts at all, as opposed to counts of zero. The callback must still
    // fire, or runRepair fails while waiting.
    TestLibrary library;
    QDir(library.collectionsRoot).removeRecursively();
    EXPECT_FALSE(runRepair(library));
}

} // namespace
