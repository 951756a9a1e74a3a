// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

namespace {

using Kind = CollectionError::Kind;

// Exercises the collections code against a temporary library on disk. A collection is a folder
// below the Collections root with a collection.json inside, and the manager keeps a tree and an
// index from item id to folders in step with these records. The tests prepare folders, run an
// operation, and compare its result with the files, the recorded changes and, for moves, the
// aliases and stored items. Where a record is damaged by hand, the directory is initialized again
// so that the damage is noticed.
const QString uuidA = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
const QString uuidB = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3302");
const QString uuidC = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3303");

// Reduces a result of whatever value type to its error kind, so one comparison covers both
// outcomes. Success gives nullopt, which equals no Kind, so a test that expects an error fails
// there instead of reading an error that does not exist.
std::optional<Kind> errorKind(const auto &result)
{
    if (result)
        return std::nullopt;
    return result.error().kind();
}

TEST(CollectionNames, RulesTable)
{
    TestLibrary library;
    library.makeCollection(QStringLiteral("Work"));
    // A plain file takes up a name just as a folder does; the NOTES row depends on it.
    writeTestFile(library.collectionPath(QStringLiteral("notes")), "plain file");
    const QString root = library.collectionsRoot;
    // The limit counts bytes, not characters. Both strings are 128 characters long, but é takes
    // two bytes in UTF-8: 127 * 2 + 1 = 255 passes, 128 * 2 = 256 does not.
    const QString e255 = QString(127, QChar(0xE9)) + QLatin1Char('a'); // 255 bytes of UTF-8
    const QString e256 = QString(128, QChar(0xE9));                     // 256 bytes

    struct Case {
        QString name;
        // The folder being renamed, which must not count as a clash with itself.
        std::optional<QString> excluded;
        std::optional<QString> accepted; // else invalidName / collectionExists below
        std::optional<Kind> error;
    };
    // Blanks are trimmed before the checks, so a name of spaces fails like an empty one. The
    // record's own file name is refused in any letter case. The last two rows belong together:
    // WORK passes because the folder it clashes with is the excluded one, while excluding Other
    // does not free the name work.
    const QList<Case> cases = {
        {QStringLiteral("  Travel \n"), {}, QStringLiteral("Travel"), {}},
        {QString(), {}, {}, Kind::invalidName},
        {QStringLiteral("   "), {}, {}, Kind::invalidName},
        {QStringLiteral("a/b"), {}, {}, Kind::invalidName},
        {QStringLiteral(".hidden"), {}, {}, Kind::invalidName},
        {QStringLiteral("Collection.JSON"), {}, {}, Kind::invalidName},
        {e256, {}, {}, Kind::invalidName},
        {e255, {}, e255, {}},
        {QStringLiteral("work"), {}, {}, Kind::collectionExists},
        {QStringLiteral("NOTES"), {}, {}, Kind::collectionExists},
        {QStringLiteral("WORK"), root + QStringLiteral("/Work"), QStringLiteral("WORK"), {}},
        {QStringLiteral("work"), root + QStringLiteral("/Other"), {}, Kind::collectionExists},
    };
    for (const Case &c : cases) {
        auto result = library.collections.checkCollectionName(c.name, root, c.excluded);
        // Shortened, because two of the names are 128 characters long.
        SCOPED_TRACE(c.name.left(20).toStdString());
        if (c.accepted) {
            ASSERT_TRUE(result);
            EXPECT_EQ(*result, *c.accepted);
        } else {
            EXPECT_EQ(errorKind(result), c.error);
        }
    }
}

TEST(CollectionTree, LoadsFoldersRepairsRecordsAndSortsByCodePoint)
{
    // The folder mixes what belongs in the tree with what does not: a hidden folder, a stray file
    // and a link must be left out, while nested folders and a folder without a record must be
    // loaded.
    TestLibrary library;
    library.makeCollection(QStringLiteral("Zeta"));
    library.makeCollection(QStringLiteral("alpha"));
    library.makeCollection(QStringLiteral("Beta"), std::nullopt); // no collection.json yet
    library.makeCollection(QStringLiteral(".hidden"));
    writeTestFile(library.collectionPath(QStringLiteral("stray.txt")), "x");
    writeTestFile(library.collectionPath(QStringLiteral("alpha/Fraction/collection.json")),
                  R"({"name":"Fraction","items":[],"createdAt":"2024-01-01T00:00:00.5Z","updatedAt":"2024-01-01T00:00:00Z"})");
    // A null icon and an unknown key must not cost the record its members.
    writeTestFile(library.collectionPath(QStringLiteral("Zeta/Extra/collection.json")),
                  R"({"name":"Extra","items":["u"],"createdAt":"2024-01-01T00:00:00Z","updatedAt":"2024-01-01T00:00:00Z","iconName":null,"extra":1})");
    TempFolder outside;
    QDir().mkpath(outside.filePath(QStringLiteral("Elsewhere")));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("Elsewhere")), library.collectionPath(QStringLiteral("Link"))));

    library.collections.initializeCollectionsDirectory();
    const auto &tree = library.collections.collections();
    QStringList names;
    for (const auto &node : tree)
        names.append(node.name);
    // Code point order puts capitals before small letters: B is 66, Z is 90, a is 97. A sort that
    // ignores case would put alpha first.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Beta"), QStringLiteral("Zeta"), QStringLiteral("alpha")}));

    const auto beta = library.collections.node(library.collectionPath(QStringLiteral("Beta")));
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->metadata.name, QStringLiteral("Beta"));
    EXPECT_TRUE(beta->metadata.items.isEmpty());
    // The record made for Beta uses one time for both dates.
    EXPECT_EQ(beta->metadata.createdAt, beta->metadata.updatedAt);
    EXPECT_TRUE(QFile::exists(library.collectionPath(QStringLiteral("Beta/collection.json"))));

    // The half second in the file is dropped, and the rest of the date is kept.
    const auto fraction = library.collections.node(library.collectionPath(QStringLiteral("alpha/Fraction")));
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->metadata.createdAt, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC)); // read leniently

    const auto extra = library.collections.node(library.collectionPath(QStringLiteral("Zeta/Extra")));
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->metadata.items, QStringList{QStringLiteral("u")});
    EXPECT_FALSE(extra->metadata.iconName);
    EXPECT_EQ(library.collections.collectionURLs(QStringLiteral("u")),
              QStringList{library.collectionPath(QStringLiteral("Zeta/Extra"))});
    // No record was made behind the link, so the repair did not go through it into a folder
    // outside the library.
    EXPECT_FALSE(QFile::exists(outside.filePath(QStringLiteral("Elsewhere/collection.json"))));
}

TEST(CollectionTree, CreateDeleteAndIcon)
{
    TestLibrary library;
    // The blanks around the name are trimmed before the folder is made, and no parent means the
    // top level.
    auto created = library.collections.createCollection(QStringLiteral(" Work "), std::nullopt, QStringLiteral("star"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->path, library.collectionPath(QStringLiteral("Work")));
    EXPECT_EQ(created->metadata.iconName, QStringLiteral("star"));
    EXPECT_EQ(library.collections.collections().size(), 1);
    EXPECT_EQ(library.recorder.records.last(), QStringLiteral("collection ") + created->path);

    const QDateTime before = created->metadata.updatedAt;
    const int records = library.recorder.records.size();
    ASSERT_TRUE(library.collections.setIconName(created->path, QStringLiteral("star")));
    EXPECT_EQ(library.recorder.records.size(), records); // same icon: nothing written or recorded
    // Read from disk, so a rewrite with a new date would show even if the tree did not change.
    EXPECT_EQ(CollectionMetadata::read(created->path)->updatedAt, before);

    auto child = library.collections.createCollection(QStringLiteral("Child"), created->path);
    ASSERT_TRUE(child);
    // A child collection blocks the deletion even though Work itself has no members.
    EXPECT_EQ(errorKind(library.collections.deleteCollection(created->path)), Kind::collectionHasChildren);

    // Only uuidA gets an item in the store. The other two ids can still be added to a collection,
    // since addItem does not require the item to exist.
    library.addItem(uuidA, {});
    for (const QString &uuid : {uuidA, uuidB, uuidNumber(3)})
        ASSERT_TRUE(library.collections.addItem(uuid, child->path));
    // Without a context the manager cannot tell which members still have items, so all three count
    // and the message says 3.
    auto refused = library.collections.deleteCollection(child->path);
    EXPECT_EQ(errorKind(refused), Kind::collectionNotEmpty);
    EXPECT_EQ(refused.error().message(), QStringLiteral("Collection contains 3 items and cannot be deleted"));
    // With the store, members whose items are gone are dropped; uuidA still exists.
    EXPECT_EQ(errorKind(library.collections.deleteCollection(child->path, &library.context())),
              Kind::collectionNotEmpty);
    // The refused deletion has still changed the record: the two ids without items stay dropped, 3
    // members down to 1.
    EXPECT_EQ(library.itemsOf(QStringLiteral("Work/Child")), QStringList{uuidA});
    ASSERT_TRUE(library.collections.removeItem(uuidA, child->path));

    // The value true means that the folder itself is gone; a deletion can also succeed with false,
    // when the folder has to stay.
    ASSERT_EQ(library.collections.deleteCollection(child->path, &library.context()).value(), true);
    EXPECT_FALSE(QFile::exists(child->path));
    EXPECT_EQ(library.recorder.records.last(), QStringLiteral("collection-delete ") + child->path);
}

TEST(CollectionTree, DeleteKeepsWhatTheUserPutInTheFolder)
{
    TestLibrary library;
    auto created = library.collections.createCollection(QStringLiteral("Work"));
    ASSERT_TRUE(created);
    const QString folder = created->path;
    // Hidden entries are not collections, and files are not: neither blocks the deletion.
    writeTestFile(folder + QStringLiteral("/.cache/notes.txt"), "hidden notes");
    writeTestFile(folder + QStringLiteral("/stray.txt"), "user file");

    Expected<bool, CollectionError> deleted = false;
    const QString output = capturedOutput([&] { deleted = library.collections.deleteCollection(folder); });
    // Looks at whether the call succeeded, not at the bool inside, so a success that holds false
    // passes here.
    ASSERT_TRUE(deleted);
    EXPECT_FALSE(*deleted); // the folder stays
    EXPECT_TRUE(output.contains(QStringLiteral("kept"))) << output.toStdString();
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/.cache/notes.txt")), "hidden notes");
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/stray.txt")), "user file");
    // The deletion is recorded in the usual way although the folder stays on disk.
    EXPECT_EQ(library.recorder.records.last(), QStringLiteral("collection-delete ") + folder);
}

TEST(CollectionTree, UnreadableRecordsAreSetAsideWithTheirMembersKept)
{
    const QString u1 = uuidNumber(1), u2 = uuidNumber(2);
    struct Case {
        const char *name;
        QByteArray content;
        QStringList members;            // what the recovered record lists
        std::optional<QString> iconName; // kept from the file where readable
    };
    // Every fixture lists u1 and u2; the manager knew them from an earlier load
    // when the file was still whole.
    const QByteArray members = "[\"" + u1.toUtf8() + "\",\"" + u2.toUtf8() + "\"]";
    // The first two texts are valid JSON, so the icon can be taken from them; the other three
    // contain no icon. The half-synced text breaks off inside the second id and the fourth has a
    // string where the list belongs, so u2 can come only from what the manager had loaded before.
    const QList<Case> cases = {
        {"fractional seconds", R"({"name":"C","items":)" + members
                                   + R"(,"createdAt":"2024-01-01T00:00:00.250Z","updatedAt":"2024-01-01T00:00:00Z","iconName":"star"})",
         {u1, u2}, QStringLiteral("star")},
        {"wrong type beside the members", R"({"name":7,"items":)" + members + R"(,"createdAt":5,"iconName":"star"})",
         {u1, u2}, QStringLiteral("star")},
        {"half-synced", R"({"name":"C","items":[")" + u1.toUtf8() + R"(","3F25)", {u1, u2}, std::nullopt},
        {"members of the wrong type", R"({"name":"C","items":")" + u1.toUtf8() + R"("})", {u1, u2}, std::nullopt},
        {"not JSON at all", QByteArray::fromHex("00fffe") + " garbage", {u1, u2}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own library, because the names of the set-aside files depend on
        // those already in the folder.
        TestLibrary library;
        const QString folder = library.makeCollection(QStringLiteral("C"), QStringList{u1, u2});
        // This load, made while the record is whole, gives the manager the member list it falls
        // back on. Without it the recovered record would have no source for u2 in the damaged
        // cases.
        library.collections.initializeCollectionsDirectory();
        writeTestFile(folder + QStringLiteral("/collection.json"), c.content);

        const QString output = capturedOutput([&] { library.collections.initializeCollectionsDirectory(); });
        EXPECT_TRUE(output.contains(QStringLiteral("collection.json.bad"))) << output.toStdString();
        // The set-aside file must match byte for byte, so nothing the user had is lost by the
        // recovery.
        EXPECT_EQ(readTestFile(folder + QStringLiteral("/collection.json.bad")), c.content);
        auto record = CollectionMetadata::read(folder);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->items, c.members);
        EXPECT_EQ(record->iconName, c.iconName);
        // The second case has the number 7 as its name and the last has no name at all, yet the
        // record is named like its folder.
        EXPECT_EQ(record->name, QStringLiteral("C"));
        // Asks for u2, the member missing from the half-synced text, to show that the index
        // follows the recovered list and not the file.
        EXPECT_EQ(library.collections.collectionURLs(u2), QStringList{folder});
        // A second damage keeps the first file set aside too.
        writeTestFile(folder + QStringLiteral("/collection.json"), "{");
        library.collections.initializeCollectionsDirectory();
        EXPECT_EQ(readTestFile(folder + QStringLiteral("/collection.json.bad")), c.content);
        EXPECT_EQ(readTestFile(folder + QStringLiteral("/collection.json.bad.2")), "{");
        // A lone brace holds no members, so they come once more from what the manager already
        // knew.
        EXPECT_EQ(library.itemsOf(QStringLiteral("C")), c.members);
    }
}

TEST(CollectionTree, UnreadableRecordAtStartUpIsSetAsideAndALinkIsNeverFollowed)
{
    TestLibrary library;
    const QString u1 = uuidNumber(1);
    // Nothing is known before the first load: the new record starts empty, and
    // the membership repair brings back the members from the items.
    const QString broken = library.makeCollection(QStringLiteral("Broken"), std::nullopt);
    writeTestFile(broken + QStringLiteral("/collection.json"), "{\"items\":[\"" + u1.toUtf8() + "\",");
    TempFolder outside;
    writeTestFile(outside.filePath(QStringLiteral("collection.json")), "outside the library");
    const QString linked = library.makeCollection(QStringLiteral("Linked"), std::nullopt);
    // The link takes the place of the record itself, not of the folder, so the folder is a normal
    // collection whose record leads outside.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("collection.json")), linked + QStringLiteral("/collection.json")));

    library.collections.initializeCollectionsDirectory();
    EXPECT_EQ(library.collections.collections().size(), 2);
    EXPECT_EQ(readTestFile(broken + QStringLiteral("/collection.json.bad")), "{\"items\":[\"" + u1.toUtf8() + "\",");
    // The text does contain u1, but it breaks off after the comma, and no ids are picked out of a
    // file that does not parse.
    EXPECT_TRUE(library.itemsOf(QStringLiteral("Broken")).isEmpty());
    // The link itself is moved aside, not the file it points to, and a new empty record takes its
    // place. Writing through the link would have overwritten the outside file.
    EXPECT_TRUE(QFileInfo(linked + QStringLiteral("/collection.json.bad")).isSymLink());
    EXPECT_TRUE(library.itemsOf(QStringLiteral("Linked")).isEmpty());
    EXPECT_EQ(readTestFile(outside.filePath(QStringLiteral("collection.json"))), "outside the library");
}

TEST(CollectionMembership, AddRemoveStampAndLookups)
{
    TestLibrary library;
    const QString a = library.makeCollection(QStringLiteral("A"));
    const QString b = library.makeCollection(QStringLiteral("B"));

    // Before the first load the lookup walks the folders.
    ASSERT_TRUE(library.collections.addItem(uuidA, b, false));
    ASSERT_TRUE(library.collections.addItem(uuidA, a, true));
    EXPECT_EQ(library.collections.collectionURLs(uuidA).size(), 2);

    library.collections.initializeCollectionsDirectory();
    EXPECT_EQ(library.collections.collectionURLs(uuidA), (QStringList{a, b}));
    EXPECT_FALSE(CollectionMetadata::read(b)->membershipUpdatedAt);
    EXPECT_TRUE(CollectionMetadata::read(a)->membershipUpdatedAt);

    // The whole file is compared, so even a changed date would show that the refused second add
    // had written something.
    const QByteArray beforeTwice = readTestFile(a + QStringLiteral("/collection.json"));
    const int records = library.recorder.records.size();
    EXPECT_EQ(errorKind(library.collections.addItem(uuidA, a)), Kind::itemAlreadyInCollection);
    EXPECT_EQ(readTestFile(a + QStringLiteral("/collection.json")), beforeTwice);
    EXPECT_EQ(library.recorder.records.size(), records);

    // Two different refusals: the folder exists but does not list the item, or there is no such
    // folder.
    EXPECT_EQ(errorKind(library.collections.removeItem(uuidB, a)), Kind::itemNotInCollection);
    EXPECT_EQ(errorKind(library.collections.removeItem(uuidA, library.collectionPath(QStringLiteral("None")))),
              Kind::collectionNotFound);
    ASSERT_TRUE(library.collections.removeItem(uuidA, b));
    EXPECT_EQ(library.collections.collectionURLs(uuidA), QStringList{a});
    EXPECT_EQ(library.recorder.records.last(), QStringLiteral("nonmember %1 %2").arg(uuidA, b));

    // Old A, B → new B, C: out of A, B kept, C gone from disk is left out.
    ASSERT_TRUE(library.collections.addItem(uuidA, b));
    const QString c = library.collectionPath(QStringLiteral("C"));
    // The first list is the old state, the second the wanted one. a is only in the old list, so
    // the item leaves it; b is in both and stays; c has no folder; the second b is a repeat. What
    // is returned is the list that really holds afterwards, here b alone.
    const QStringList result = library.collections.replaceMemberships(uuidA, {a, b}, {b, c, b});
    EXPECT_EQ(result, QStringList{b});
    EXPECT_TRUE(library.itemsOf(QStringLiteral("A")).isEmpty());
}

TEST(CollectionMembership, ManyMembersAreAddedWithOneWriteOfTheRecord)
{
    TestLibrary library;
    const QString a = library.makeCollection(QStringLiteral("A"));
    library.collections.initializeCollectionsDirectory();
    // Added without a membership time, so the time found later can come only from addMembers.
    ASSERT_TRUE(library.collections.addItem(uuidA, a, false));
    const QByteArray before = readTestFile(a + QStringLiteral("/collection.json"));

    // Those listed already, and repeats, are passed over; the rest keep their order.
    const auto added = library.collections.addMembers({uuidB, uuidA, uuidC, uuidB}, a, true);
    ASSERT_TRUE(added);
    // Of the four ids, uuidA is listed already and the last uuidB is a repeat, so two are
    // returned. They go behind uuidA in the record.
    EXPECT_EQ(*added, (QStringList{uuidB, uuidC}));
    EXPECT_EQ(CollectionMetadata::read(a)->items, (QStringList{uuidA, uuidB, uuidC}));
    EXPECT_TRUE(CollectionMetadata::read(a)->membershipUpdatedAt);
    // The record is written for the whole group, but the index and the recorded changes still have
    // an entry for each new member.
    for (const QString &uuid : {uuidB, uuidC}) {
        EXPECT_EQ(library.collections.collectionURLs(uuid), QStringList{a});
        EXPECT_TRUE(library.recorder.records.contains(QStringLiteral("member %1 %2").arg(uuid, a)));
    }

    // Nothing new: the record is not touched.
    const QByteArray after = readTestFile(a + QStringLiteral("/collection.json"));
    // Makes sure the comparison below means something: the first call did change the file.
    EXPECT_NE(after, before);
    const auto again = library.collections.addMembers({uuidC, uuidA}, a, true);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isEmpty());
    // A membership time is asked for here too, but with nothing to add no new time is written.
    EXPECT_EQ(readTestFile(a + QStringLiteral("/collection.json")), after);
    EXPECT_EQ(errorKind(library.collections.addMembers({uuidA}, library.collectionPath(QStringLiteral("None")))),
              Kind::collectionNotFound);
}

TEST(CollectionPaths, OutsideInputIsConfinedToTheCollectionsFolder)
{
    TestLibrary library;
    library.makeCollection(QStringLiteral("A"));
    TempFolder outside;
    // A valid record, so a refusal cannot be put down to a missing or unreadable collection behind
    // the link.
    CollectionMetadata foreign = CollectionMetadata::fresh(QStringLiteral("Foreign"));
    ASSERT_TRUE(foreign.write(outside.path()));
    ASSERT_TRUE(QFile::link(outside.path(), library.collectionPath(QStringLiteral("Linked"))));
    QDir().mkpath(library.archiv + QStringLiteral("/Work"));
    ASSERT_TRUE(CollectionMetadata::fresh(QStringLiteral("Work")).write(library.archiv + QStringLiteral("/Work")));

    // The first path begins with the root as text but climbs out of it through the two parent
    // steps. CollectionsX also shares the root's text, so the comparison must end at a folder
    // boundary. The root itself is not a collection, and a relative path is not completed.
    const QStringList refused = {
        library.collectionPath(QStringLiteral("A/../../Archiv/Work")),
        library.archiv + QStringLiteral("/Work"),
        library.collectionPath(QStringLiteral("Linked")),
        library.collectionsRoot,
        library.collectionsRoot + QStringLiteral("X/A"),
        QStringLiteral("A"),
    };
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(errorKind(library.collections.addItem(uuidA, path)), Kind::invalidPath);
        EXPECT_EQ(errorKind(library.collections.deleteCollection(path)), Kind::invalidPath);
        // Z is a valid and free name, which leaves the path as the reason for the refusal.
        EXPECT_EQ(errorKind(library.collections.relocateCollection(path, std::nullopt, QStringLiteral("Z"))),
                  Kind::invalidPath);
    }
    // The error kind alone does not prove that nothing was touched, so the outside records are
    // looked at as well.
    EXPECT_TRUE(CollectionMetadata::read(outside.path())->items.isEmpty());
    EXPECT_TRUE(QFile::exists(library.archiv + QStringLiteral("/Work/collection.json")));
    // A parent given for a new collection is held to the same rule as the path of an existing one.
    EXPECT_EQ(errorKind(library.collections.createCollection(QStringLiteral("In"), library.collectionPath(QStringLiteral("Linked")))),
              Kind::invalidPath);
}

// A stored path is carried over to the current root by keeping what follows its last Collections
// folder: /x/Collections/y/Collections/A keeps A and becomes /L/Collections/A. A relative path is
// placed below the root. If nothing follows the folder, or an absolute path has no such folder,
// there is no result.
TEST(CollectionPaths, RebaseTable)
{
    const std::optional<QString> root = QStringLiteral("/L/Collections");
    const QList<std::pair<QString, std::optional<QString>>> cases = {
        {QStringLiteral("/L/Collections/A/B"), QStringLiteral("/L/Collections/A/B")},
        {QStringLiteral("/Old/Lib/Collections/A/B"), QStringLiteral("/L/Collections/A/B")},
        {QStringLiteral("/x/Collections/y/Collections/A"), QStringLiteral("/L/Collections/A")},
        {QStringLiteral("A/B"), QStringLiteral("/L/Collections/A/B")},
        {QStringLiteral("/L/Collections"), std::nullopt},
        {QStringLiteral("/L/Collections/"), std::nullopt},
        {QStringLiteral("/Elsewhere/A"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("/Old/Collections/"), std::nullopt},
    };
    for (const auto &[stored, expected] : cases)
        EXPECT_EQ(CollectionManager::rebaseCollectionPath(stored, root), expected) << stored.toStdString();
    // With no root there is nothing to build on, not even for a relative path.
    EXPECT_EQ(CollectionManager::rebaseCollectionPath(QStringLiteral("A"), std::nullopt), std::nullopt);
}

TEST(CollectionRelocation, MovesSubtreeRewritesItemsAndAnnounces)
{
    TestLibrary library;
    auto a = library.collections.createCollection(QStringLiteral("A"));
    ASSERT_TRUE(a);
    auto ab = library.collections.createCollection(QStringLiteral("B"), a->path);
    auto x = library.collections.createCollection(QStringLiteral("X"));
    ASSERT_TRUE(ab && x);
    // An item's own list and the folder records are separate. The item lists X, but X's record
    // never gets it, so after the move the index gives one folder for uuidA while the item still
    // names two.
    library.addItem(uuidA, {ab->path, x->path});
    library.addItem(uuidB, {a->path});
    ASSERT_TRUE(library.collections.addItem(uuidA, ab->path));
    ASSERT_TRUE(library.collections.addItem(uuidB, a->path));
    // Gives the item a folder on disk, where the sidecar checked below is kept.
    ASSERT_TRUE(FileStructureManager::shared().createItemDirectory(*library.context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuidA})->front(), QStringLiteral("Inbox")));

    QVariantMap announced;
    QObject observer;
    NotificationCenter::shared().observe(QStringLiteral("CollectionRelocated"), &observer,
                                         [&](const QVariantMap &info) { announced = info; });
    const QDateTime renamedAt = QDateTime::currentDateTimeUtc().addDays(-1);
    // X becomes the new parent and no new name is given, so A keeps its name and lands at X/A.
    auto moved = library.collections.relocateCollection(a->path, x->path, std::nullopt, &library.context(), renamedAt);
    ASSERT_TRUE(moved) << moved.error().message().toStdString();
    const QString xa = library.collectionPath(QStringLiteral("X/A"));
    EXPECT_EQ(*moved, xa);
    // The announcement need not have arrived when relocateCollection returns, so the test waits
    // for it, up to 1000 ms.
    EXPECT_TRUE(waitUntil([&] { return !announced.isEmpty(); }, 1000));
    EXPECT_EQ(announced.value(QStringLiteral("oldPath")).toString(), a->path);
    EXPECT_EQ(announced.value(QStringLiteral("newPath")).toString(), xa);

    EXPECT_EQ(library.itemsOf(QStringLiteral("X/A/B")), QStringList{uuidA});
    // B was not moved by itself but lies below A, so its place in the index has to change with its
    // parent: A/B becomes X/A/B.
    EXPECT_EQ(library.collections.collectionURLs(uuidA), QStringList{xa + QStringLiteral("/B")});
    auto items = library.context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuidA});
    ASSERT_TRUE(items && items->size() == 1);
    // The moved part of the path is replaced in place and the order is kept; X was not moved and
    // stays as it was.
    EXPECT_EQ(items->front()->collections(), (QStringList{xa + QStringLiteral("/B"), x->path}));
    // The item's sidecar follows the store.
    auto folder = FileStructureManager::shared().itemDirectory(*items->front());
    ASSERT_TRUE(folder);
    auto meta = ItemMeta::decode(readTestFile(*folder + QStringLiteral("/meta.json")));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->collections, (QStringList{xa + QStringLiteral("/B"), x->path}));

    // A remote rename older than the record keeps its date; the alias carries the rename time.
    auto record = CollectionMetadata::read(xa);
    EXPECT_EQ(record->updatedAt, a->metadata.updatedAt);
    // Aliases use paths relative to the Collections folder, so the keys are A and X/A and not full
    // paths.
    auto alias = library.aliases.alias(QStringLiteral("A"));
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->to, QStringLiteral("X/A"));
    // Compared in whole seconds, because renamedAt carries milliseconds.
    EXPECT_EQ(alias->at.toSecsSinceEpoch(), renamedAt.toSecsSinceEpoch());
    EXPECT_TRUE(library.recorder.records.contains(QStringLiteral("rename %1 -> %2 (A)").arg(a->path, xa)));

    // Same place and name: nothing happens; a change of letter case alone passes.
    announced.clear();
    EXPECT_EQ(library.collections.relocateCollection(xa, x->path, QStringLiteral("A")).value_or(QString()), xa);
    // Names clash without regard to case, so the collection's own folder must be left out of the
    // check, or A could never become a.
    auto lower = library.collections.relocateCollection(xa, x->path, QStringLiteral("a"));
    ASSERT_TRUE(lower);
    EXPECT_EQ(CollectionMetadata::read(*lower)->name, QStringLiteral("a"));
}

TEST(CollectionRelocation, RefusalsAndRollback)
{
    TestLibrary library;
    const QString a = library.makeCollection(QStringLiteral("A"));
    const QString ab = library.makeCollection(QStringLiteral("A/B"));
    library.makeCollection(QStringLiteral("Taken"));
    // A folder can go neither into its own subtree nor into itself, and Archiv lies outside the
    // Collections folder. A missing parent inside the folder is a different error,
    // collectionNotFound.
    EXPECT_EQ(errorKind(library.collections.relocateCollection(a, ab, std::nullopt)), Kind::invalidPath);
    EXPECT_EQ(errorKind(library.collections.relocateCollection(a, a, std::nullopt)), Kind::invalidPath);
    EXPECT_EQ(errorKind(library.collections.relocateCollection(a, library.archiv, std::nullopt)), Kind::invalidPath);
    EXPECT_EQ(errorKind(library.collections.relocateCollection(a, library.collectionPath(QStringLiteral("Missing")),
                                                               std::nullopt)),
              Kind::collectionNotFound);
    // taken clashes with the folder Taken, as names are compared without regard to case.
    EXPECT_EQ(errorKind(library.collections.relocateCollection(a, std::nullopt, QStringLiteral("taken"))),
              Kind::collectionExists);
    // Q is free, so the missing source is the reason here.
    EXPECT_EQ(errorKind(library.collections.relocateCollection(library.collectionPath(QStringLiteral("Nothing")),
                                                               std::nullopt, QStringLiteral("Q"))),
              Kind::collectionNotFound);

    // The record at the new place does not read: the folder goes back.
    writeTestFile(ab + QStringLiteral("/collection.json"), "{ not json");
    EXPECT_EQ(errorKind(library.collections.relocateCollection(ab, std::nullopt, QStringLiteral("Moved"))),
              Kind::collectionNotFound);
    EXPECT_TRUE(QFile::exists(ab + QStringLiteral("/collection.json")));
    // Together with the line above this shows the rollback: the record is back in A/B and no
    // half-moved folder is left at the top level.
    EXPECT_FALSE(QFile::exists(library.collectionPath(QStringLiteral("Moved"))));
    // An alias left behind would send lookups of A/B to a folder that does not exist.
    EXPECT_FALSE(library.aliases.alias(QStringLiteral("A/B")));
}

} // namespace

namespace {

TEST(CollectionTree, ReloadPublishesTreeAndIndexTogether)
{
    TestLibrary library;
    library.makeCollection(QStringLiteral("A"), QStringList{uuidA});
    bool done = false;
    int changes = 0;
    QObject::connect(&library.collections, &CollectionManager::collectionsChanged, [&] {
        ++changes;
        // Checked inside the handler, because a listener may ask for memberships as soon as it
        // hears of the change. If the tree were published first, the index would still be empty
        // here.
        EXPECT_TRUE(library.collections.membershipIndex().has_value());
    });
    library.collections.reloadCollections([&] { done = true; });
    // The result is handed over on this thread, which does not get to it before the wait below.
    EXPECT_FALSE(library.collections.membershipIndex()); // the walk runs elsewhere
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // Tree and index arrive with a single signal, not one for each.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(library.collections.collections().size(), 1);
    EXPECT_EQ(library.collections.collectionURLs(uuidA), QStringList{library.collectionPath(QStringLiteral("A"))});
}

TEST(CollectionTree, ReloadOvertakenByAMembershipChangeKeepsTheChange)
{
    TestLibrary library;
    const QString folder = library.makeCollection(QStringLiteral("A"), QStringList{uuidA});
    library.collections.initializeCollectionsDirectory();
    bool done = false;
    library.collections.reloadCollections([&] { done = true; });
    // The walk has read the old record; its publish waits for this thread.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(library.collections.addItem(uuidB, folder));
    ASSERT_TRUE(library.collections.removeItem(uuidA, folder));
    ASSERT_TRUE(waitUntil([&] { return done; }));

    // The walk read a record listing uuidA alone. Publishing that as it is would bring uuidA back
    // and lose uuidB, so both the index and the tree node are checked for the newer state.
    EXPECT_EQ(library.collections.collectionURLs(uuidB), QStringList{folder});
    EXPECT_TRUE(library.collections.collectionURLs(uuidA).isEmpty());
    EXPECT_EQ(library.collections.node(folder)->metadata.items, QStringList{uuidB});
}

TEST(CollectionTree, LegacyInboxIsRemovedOncePerLibraryWhenUnused)
{
    // The flag's key ends with the path of the Collections folder, so every library has its own
    // flag in the shared settings and the blocks below do not affect each other.
    const QString flagPrefix = QStringLiteral("didRemoveLegacyInboxCollection:");
    {
        TestLibrary library;
        const QString inbox = library.makeCollection(QStringLiteral("Inbox"));
        const QString output = capturedOutput([&] { library.collections.removeLegacyInboxCollection(library.context()); });
        EXPECT_TRUE(output.contains(QStringLiteral("Removed legacy auto-created 'Inbox' collection")));
        EXPECT_FALSE(QFile::exists(inbox));
        EXPECT_TRUE(Settings::shared().boolValue(flagPrefix + library.collectionsRoot));
        // Made again after the flag was set: an empty Inbox that would have been removed the first
        // time now has to stay.
        library.makeCollection(QStringLiteral("Inbox"));
        library.collections.removeLegacyInboxCollection(library.context());
        EXPECT_TRUE(QFile::exists(inbox)); // asked once per Collections folder
    }
    {
        TestLibrary library;
        const QString inbox = library.makeCollection(QStringLiteral("Inbox"), QStringList{uuidA});
        library.addItem(uuidA, {inbox});
        library.collections.removeLegacyInboxCollection(library.context());
        EXPECT_TRUE(QFile::exists(inbox)); // still holds an item
        // The flag is set even though the folder was kept, so the question is settled for this
        // library with that one look.
        EXPECT_TRUE(Settings::shared().boolValue(flagPrefix + library.collectionsRoot));
    }
    {
        TestLibrary library;
        const QString inbox = library.makeCollection(QStringLiteral("Inbox"));
        // The folder is empty here and no item points to it; a stored row with the same name is
        // enough to keep it.
        auto row = std::make_shared<SmartCollection>();
        row->setId(QStringLiteral("i"));
        row->setName(QStringLiteral("Inbox"));
        library.context().insert(row);
        library.collections.removeLegacyInboxCollection(library.context());
        EXPECT_TRUE(QFile::exists(inbox)); // the user's own collection
    }
}

} // namespace
