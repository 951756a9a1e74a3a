// SPDX-License-Identifier: AGPL-3.0-or-later
// Folders, collections, memberships and crawl manifests from another device,
// the lookup and placing of item folders, and operations a hostile peer
// could write into the shared folder.
#include "ApplierTestLibrary.h"

#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/syncbridge/applier/ItemFolderLocator.h"
#include "Pellorin/syncbridge/records/CollectionRenameSyncMeta.h"
#include "Pellorin/syncbridge/records/CollectionSyncMeta.h"
#include "Pellorin/syncbridge/records/CrawlManifestSyncMeta.h"
#include "Pellorin/syncbridge/records/FolderSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemDeletionSyncMeta.h"
#include "Pellorin/syncbridge/records/MembershipSyncMeta.h"
#include "Pellorin/syncbridge/records/SyncSubjects.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Turns small sync records into operations, feeds them to an applier working on a temporary
// library, and checks the result word, the files on disk and the database rows. Times are offsets
// from one base second, so older, equal and newer stamps are chosen by adding or subtracting a
// little. Conflict tests either give two libraries the same pair of operations in opposite order
// or play both sides in turn, and expect the same end state. Steps inside a test build on what
// earlier steps left on disk, so their order matters.
constexpr qint64 base = 1'750'000'000;
using Kind = SyncOp::Kind;

// Gives the outcome as a word so that a failed comparison prints something readable. The error
// case is tested first because the result may only be dereferenced when it holds a value. The
// switch names each outcome and has no default; a value outside the named ones falls through to
// "?".
std::string described(const Expected<SyncApplyResult, SyncApplyError> &result)
{
    if (!result)
        return "error";
    switch (*result) {
    case SyncApplyResult::applied:
        return "applied";
    case SyncApplyResult::skippedLocalNewer:
        return "skippedLocalNewer";
    case SyncApplyResult::appliedPayloadOnly:
        return "appliedPayloadOnly";
    case SyncApplyResult::unchanged:
        return "unchanged";
    }
    return "?";
}

SyncOp folderUpsert(const QString &path)
{
    return syncOp(Kind::folderUpsert, SyncSubjects::folder(path), FolderSyncMeta{path, std::nullopt}.encode());
}

SyncOp folderDelete(const QString &path)
{
    // The time of the deletion travels inside the record; the operation itself gets no explicit
    // stamp here, unlike the collection upserts and renames below.
    return syncOp(Kind::folderDelete, SyncSubjects::folder(path), ItemDeletionSyncMeta{path, true, utc(base)}.encode());
}

// Builds a description of a collection whose name is the last part of its path, so "Travel/Asia"
// is named "Asia". updatedAt goes into both the record and the operation, which keeps the two
// stamps equal; the creation time stays fixed at base - 100.
SyncOp collectionUpsert(const QString &path, qint64 updatedAt, const std::optional<QString> &color = std::nullopt)
{
    CollectionSyncMeta record{path, path.section(u'/', -1), std::nullopt, std::nullopt, color, utc(base - 100),
                              utc(updatedAt)};
    return syncOp(Kind::collectionUpsert, SyncSubjects::collection(path), record.encode(), utc(updatedAt));
}

SyncOp collectionDelete(const QString &path)
{
    return syncOp(Kind::collectionDelete, SyncSubjects::collection(path),
                  ItemDeletionSyncMeta{path, true, utc(base)}.encode());
}

// The subject is the old path, since that is the collection the operation is about; the new path
// and the name taken from its last part travel in the record. The time is given to both record and
// operation.
SyncOp collectionRename(const QString &from, const QString &to, qint64 at)
{
    return syncOp(Kind::collectionRename, SyncSubjects::collection(from),
                  CollectionRenameSyncMeta{from, to, to.section(u'/', -1), utc(at)}.encode(), utc(at));
}

// The flag picks the kind of operation and is also written into the record, so the two can't
// disagree. The subject joins path and uuid, which gives each pair of collection and item its own
// subject.
SyncOp membership(const QString &uuid, const QString &path, bool member)
{
    return syncOp(member ? Kind::itemAddedToCollection : Kind::itemRemovedFromCollection,
                  SyncSubjects::membership(path, uuid), MembershipSyncMeta{uuid, path, member, utc(base)}.encode());
}

// Writes a crawl.json as another device would. QJsonObject keeps its keys sorted, so equal
// arguments give equal bytes and the tests can compare whole files. The note changes the bytes
// without touching the stamp, which is how two different manifests of the same second are made.
QByteArray manifest(const QString &session, qint64 updatedAt, const QList<QPair<QString, QString>> &pages,
                    const QString &note = {})
{
    QJsonArray list;
    for (const auto &[uuid, name] : pages)
        list.append(QJsonObject{{"itemUUID", uuid}, {"itemDirName", name}});
    QJsonObject object{{"sessionID", session},
                       {"createdAt", QStringLiteral("2025-01-01T00:00:00Z")},
                       {"updatedAt", utc(updatedAt).toString(Qt::ISODate)},
                       {"pages", list},
                       {"note", note}};
    return QJsonDocument(object).toJson();
}

// The session is passed apart from the bytes, so a test can announce one session and send a
// manifest of another, or send bytes that are no manifest at all. The bytes pass through a QString
// and therefore have to be valid UTF-8 to arrive unchanged.
SyncOp crawlUpsert(const QString &relativePath, const QString &session, const QByteArray &bytes)
{
    return syncOp(Kind::crawlManifestUpsert, SyncSubjects::crawl(session),
                  CrawlManifestSyncMeta{session, relativePath, QString::fromUtf8(bytes)}.encode());
}

// Every path below `folder`, for "nothing else changed" checks.
QStringList treeOf(const QString &folder)
{
    // Links are listed but not entered, because FollowSymlinks is not set, so what lies behind a
    // link never shows up as part of the tree. Hidden and System bring in dot names and broken
    // links. Each path keeps its leading slash, as in "/Inbox/loose.txt".
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next().mid(folder.size()));
    // The iterator promises no order; without sorting, two listings of the same tree could compare
    // unequal.
    paths.sort();
    return paths;
}

// Paths of the collection rows in the database, sorted for comparison and exactly as stored,
// absolute or relative. A failed fetch gives an empty list, the same as a database without
// collections.
QStringList collectionRows(ApplierTestLibrary &library)
{
    QStringList paths;
    for (const auto &row : library.context().fetch(FetchDescriptor<Collection>{}).value_or(std::vector<std::shared_ptr<Collection>>{}))
        paths.append(row->path());
    paths.sort();
    return paths;
}

} // namespace

// Pins the depth limit of the lookup, its comparison of uuid text and the difference between
// asking the index and searching the disk. The last argument is true for index only.
TEST(ApplierLocator, FindsItemFoldersTenLevelsDownButNotEleven)
{
    ApplierTestLibrary library;
    QString parent = library.archiv();
    // Builds d1 to d9 below the archive. An item folder placed in d9 is then the tenth level and
    // must be found, while one inside d10 is the eleventh and must not be.
    for (int depth = 1; depth <= 9; ++depth)
        parent += QStringLiteral("/d%1").arg(depth);
    QDir().mkpath(parent + QStringLiteral("/item__") + testUuid(1));
    QDir().mkpath(parent + QStringLiteral("/d10/item__") + testUuid(2));
    // The folder on disk gets "A" for each "0" and the lookup further down uses "a", so the two
    // texts differ in letter case alone and must not match.
    QDir().mkpath(library.archiv() + QStringLiteral("/Inbox/X__") + testUuid(3).toUpper().replace(u'0', u'A'));

    ItemFolderLocator &locator = library.applier->folderLocator();
    // The very first lookup asks the index only and still succeeds, so folders that were on disk
    // before the locator was used have to be in it.
    EXPECT_TRUE(locator.findItemFolder(testUuid(1), library.archiv(), true));
    EXPECT_FALSE(locator.findItemFolder(testUuid(2), library.archiv(), false));
    EXPECT_FALSE(locator.findItemFolder(testUuid(3).replace(u'0', u'a'), library.archiv(), false))
        << "the uuid's own text is searched for";

    // A cached folder that went away: index only says none, a search finds the new place.
    const QString moved = library.archiv() + QStringLiteral("/Elsewhere/item__") + testUuid(1);
    // QDir::rename does not create missing parents, so the new one has to exist before the move.
    QDir().mkpath(library.archiv() + QStringLiteral("/Elsewhere"));
    ASSERT_TRUE(QDir().rename(parent + QStringLiteral("/item__") + testUuid(1), moved));
    EXPECT_FALSE(locator.findItemFolder(testUuid(1), library.archiv(), true));
    EXPECT_EQ(locator.findItemFolder(testUuid(1), library.archiv(), false), moved);
}

// Replacement means the old folder goes as a whole: files that the new version lacks must not
// linger beside the new ones, as merging the two folders would leave them.
TEST(ApplierLocator, PlacingReplacesTheOldFolderWholeAndLeavesNoStaging)
{
    TempFolder folder;
    const QString target = folder.filePath(QStringLiteral("Archiv/Inbox/item"));
    writeTestFile(target + QStringLiteral("/old-only.txt"), "old");
    writeTestFile(target + QStringLiteral("/index.html"), "old page");
    writeTestFile(folder.filePath(QStringLiteral("incoming/index.html")), "new page");

    ASSERT_TRUE(ItemFolderLocator::placeIncomingFolder(target, folder.filePath(QStringLiteral("incoming"))));
    EXPECT_EQ(readTestFile(target + QStringLiteral("/index.html")), "new page");
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/old-only.txt")));
    // Hidden entries are listed too, so a staging or backup folder with a dot name left beside the
    // target would fail this check.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("Archiv/Inbox"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("item")});

    // From another file system the folder is copied; the original stays.
    struct stat here {}, shm {};
    // A rename can't cross file systems, so this part needs a source on another device than the
    // target. Differing st_dev values prove that; where /dev/shm is missing or on the same device,
    // the part is skipped and the test still passes.
    if (::stat(QFile::encodeName(folder.path()).constData(), &here) == 0
        && ::stat("/dev/shm", &shm) == 0 && here.st_dev != shm.st_dev) {
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/applier-XXXXXX"));
        writeTestFile(elsewhere.filePath(QStringLiteral("incoming/index.html")), "copied page");
        ASSERT_TRUE(ItemFolderLocator::placeIncomingFolder(target, elsewhere.filePath(QStringLiteral("incoming"))));
        EXPECT_EQ(readTestFile(target + QStringLiteral("/index.html")), "copied page");
        EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("incoming/index.html"))));
    }
}

// A folder deletion is answered with skippedLocalNewer when something below may still be needed,
// otherwise the folder moves to the trash and the collection rows for it and its subfolders go
// with it.
TEST(ApplierFolders, DeletionKeepsFoldersWithItemsAndTrashesTheRest)
{
    ApplierTestLibrary library;
    const QString archiv = library.archiv();
    writeTestFile(archiv + QStringLiteral("/Loose/notes.txt"), "only here");
    QDir().mkpath(archiv + QStringLiteral("/Loose/Empty"));
    writeTestFile(archiv + QStringLiteral("/Held/a/b/c/item/meta.json"), "{}");
    QString deep = archiv + QStringLiteral("/Deep");
    // Sixteen nested folders without a single file. Nothing here is an item, yet the deletion is
    // refused below, so depth alone is enough to have a folder kept.
    for (int depth = 0; depth < 16; ++depth)
        deep += QStringLiteral("/d");
    QDir().mkpath(deep);
    // The three rows cover an absolute path, a relative path of a subfolder and a sibling that
    // merely begins with the same letters. Deleting "Loose" has to remove the first two and leave
    // "Looser", so a match on the path must end at a slash.
    library.context().insert(std::make_shared<Collection>(archiv + QStringLiteral("/Loose")));
    library.context().insert(std::make_shared<Collection>(QStringLiteral("Loose/Empty")));
    library.context().insert(std::make_shared<Collection>(QStringLiteral("Looser")));
    ASSERT_TRUE(library.context().save());

    EXPECT_EQ(described(library.applyAndFlush(folderDelete(QStringLiteral("Held")))), "skippedLocalNewer");
    EXPECT_EQ(described(library.applyAndFlush(folderDelete(QStringLiteral("Deep")))), "skippedLocalNewer");
    EXPECT_TRUE(QDir(deep).exists());
    EXPECT_EQ(described(library.applyAndFlush(folderDelete(QStringLiteral("Loose")))), "applied");
    EXPECT_FALSE(QDir(archiv + QStringLiteral("/Loose")).exists());
    EXPECT_EQ(collectionRows(library), QStringList{QStringLiteral("Looser")});
    const QStringList trash = treeOf(library.root() + QStringLiteral("/.trash"));
    // Looks for the file name at the end of any trash path, so the test doesn't depend on how the
    // folder inside the trash is named.
    EXPECT_TRUE(std::any_of(trash.begin(), trash.end(), [](const QString &p) { return p.endsWith(u"/notes.txt"); }))
        << "loose files only this machine has survive in the trash";
    // A folder that is already gone counts as applied, so a deletion that arrives twice or late
    // does no harm and is not reported as an error.
    EXPECT_EQ(described(library.applyAndFlush(folderDelete(QStringLiteral("Missing")))), "applied");
}

// A peer's folder deletion never takes an item's folder, whether it names
// the item folder itself or a folder with one far below; each refusal says so.
TEST(ApplierFolders, DeletionNeverReachesAnItemFolder)
{
    ApplierTestLibrary library;
    const ItemMeta inInbox = testItem(testUuid(20), base);
    const ItemMeta inWork = testItem(testUuid(21), base, QStringLiteral("Work/a/b/c/d"));
    library.addItem(inInbox);
    library.addItem(inWork);
    const QString inboxFolder = library.itemFolderPath(inInbox);
    const QString workFolder = library.itemFolderPath(inWork);
    // These two hold no item known to the library, just a meta.json: one below a dot folder, one
    // directly in a folder with an ordinary name. Both must be protected, so the check has to look
    // into hidden folders and can't go by the folder's name.
    writeTestFile(library.archiv() + QStringLiteral("/Hidden/.cache/deep/meta.json"), "{}");
    writeTestFile(library.archiv() + QStringLiteral("/Plain/meta.json"), "{}");

    // Cuts off the archive path and the slash after it, since operations name folders relative to
    // the archive.
    const auto relative = [&](const QString &absolute) { return absolute.mid(library.archiv().size() + 1); };
    const QStringList refused = {relative(inboxFolder), relative(workFolder), QStringLiteral("Work"),
                                 QStringLiteral("Work/a/b"), QStringLiteral("Hidden"), QStringLiteral("Plain")};
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        // Starts as applied, the one outcome the check below rejects, so the test can't pass by
        // accident if the operation never assigned a result.
        Expected<SyncApplyResult, SyncApplyError> result = SyncApplyResult::applied;
        const QString output = capturedOutput([&] { result = library.applyAndFlush(folderDelete(path)); });
        EXPECT_NE(described(result), "applied");
        EXPECT_TRUE(output.contains(u"refused") || output.contains(u"left alone")) << output.toStdString();
    }
    EXPECT_TRUE(QFile::exists(inboxFolder + QStringLiteral("/meta.json")));
    EXPECT_TRUE(QFile::exists(workFolder + QStringLiteral("/meta.json")));
    EXPECT_TRUE(QFile::exists(library.archiv() + QStringLiteral("/Hidden/.cache/deep/meta.json")));
    EXPECT_TRUE(QFile::exists(library.archiv() + QStringLiteral("/Plain/meta.json")));
    EXPECT_TRUE(library.item(inInbox.uuid));
    EXPECT_TRUE(library.item(inWork.uuid));
    // An absent trash and an empty one are both fine; what must not happen is that a refused
    // deletion has already moved something there.
    EXPECT_FALSE(QDir(library.root() + QStringLiteral("/.trash")).exists()
                 && !QDir(library.root() + QStringLiteral("/.trash")).isEmpty());
}

// Names a folder made here could not have are refused on arrival; composed
// and decomposed twins are distinct folders.
TEST(ApplierFolders, APeersFolderNamesPassTheRuleOfOurOwn)
{
    ApplierTestLibrary library;
    // One code point, U+00E9, against "e" followed by the combining accent U+0301. They look the
    // same on screen but are different names, so a lookup that normalised its paths would delete
    // the wrong folder below.
    const QString composed = QStringLiteral("Caf\u00e9");
    const QString decomposed = QStringLiteral("Cafe\u0301");
    EXPECT_EQ(described(library.applyAndFlush(folderUpsert(composed))), "applied");
    EXPECT_EQ(described(library.applyAndFlush(folderUpsert(decomposed))), "applied");
    EXPECT_TRUE(QFileInfo(library.archiv() + u'/' + composed).isDir());
    EXPECT_TRUE(QFileInfo(library.archiv() + u'/' + decomposed).isDir());
    EXPECT_EQ(described(library.applyAndFlush(folderDelete(decomposed))), "applied");
    EXPECT_TRUE(QFileInfo(library.archiv() + u'/' + composed).isDir());
    EXPECT_FALSE(QFileInfo::exists(library.archiv() + u'/' + decomposed));
    EXPECT_EQ(described(library.applyAndFlush(folderUpsert(QStringLiteral("Inbox/Projects")))), "applied");
    EXPECT_TRUE(QFileInfo(library.archiv() + QStringLiteral("/Inbox/Projects")).isDir());

    // In turn: a leading space, a hidden folder, "Inbox" below another folder, a name ending like
    // an item folder, a bare uuid, and a name of 301 characters, more than the 255 bytes common
    // file systems allow. "Inbox/Projects" above shows that folders inside the real Inbox are
    // allowed.
    const QStringList unlike = {QStringLiteral(" padded"), QStringLiteral("Work/.hidden"), QStringLiteral("Work/Inbox"),
                                QStringLiteral("Work/page__") + testUuid(5), testUuid(6),
                                QStringLiteral("Work/x") + QString(300, u'n')};
    for (const QString &path : unlike) {
        SCOPED_TRACE(path.left(40).toStdString());
        (void)library.applyAndFlush(folderUpsert(path));
        // The outcome word is left open; what counts is that no such folder came into being.
        EXPECT_FALSE(QFileInfo::exists(library.archiv() + u'/' + path));
    }
}

TEST(ApplierCollections, AnOversizedOrBrokenNameArrivesBounded)
{
    ApplierTestLibrary library;
    // The _qs literal knows its own length, so the NUL in the middle of the name survives; built
    // from a plain char pointer, the text would end at "Read". The description has 20,971,520
    // characters, of which 4096 may be stored.
    CollectionSyncMeta record{QStringLiteral("Reading"), u"Read\0ing"_qs, QString(20 * 1024 * 1024, u'd'),
                              std::nullopt, std::nullopt, utc(base - 100), utc(base)};
    const QString output = capturedOutput([&] {
        EXPECT_EQ(described(library.applyAndFlush(syncOp(Kind::collectionUpsert, SyncSubjects::collection(record.relativePath),
                                                         record.encode(), utc(base)))),
                  "applied");
    });
    // The name is repaired instead of the record being refused, and the log has to say so.
    EXPECT_TRUE(output.contains(u"NUL")) << output.toStdString();
    auto stored = CollectionMetadata::read(library.collectionPath(QStringLiteral("Reading")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, QStringLiteral("Reading"));
    ASSERT_TRUE(stored->description);
    EXPECT_EQ(stored->description->size(), 4096);
}

// What a peer can write into the journal must never change anything outside
// the library, nor remove or rename its roots.
TEST(ApplierHostile, OperationsCannotReachOutsideOrRemoveRoots)
{
    ApplierTestLibrary library;
    TempFolder outside;
    // With a valid collection.json the outside folder looks like a real collection when reached
    // through the link, so nothing but the link itself can be the reason to leave it alone.
    writeTestFile(outside.filePath(QStringLiteral("victim/collection.json")),
                  CollectionMetadata::fresh(QStringLiteral("victim")).encode());
    writeTestFile(outside.filePath(QStringLiteral("victim/keep.txt")), "outside");
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("victim")), library.collectionPath(QStringLiteral("Linked"))));
    ASSERT_TRUE(QFile::link(outside.path(), library.archiv() + QStringLiteral("/LinkedFolder")));
    writeTestFile(library.archiv() + QStringLiteral("/Inbox/loose.txt"), "inbox");
    // Both listings are taken after the links and files are in place, so any later difference
    // comes from the operations.
    const QStringList outsideBefore = treeOf(outside.path());
    const QStringList libraryBefore = treeOf(library.root());

    // Covers parent steps at the start and in the middle, an empty path, an absolute one, paths
    // that resolve to a root or to Inbox, and paths that are links or lead through one.
    const QStringList paths = {QStringLiteral("../x"),  QStringLiteral(""),        QStringLiteral("/etc"),
                               QStringLiteral("."),     QStringLiteral("Inbox/."), QStringLiteral("Inbox"),
                               QStringLiteral("a/../b"), QStringLiteral("Linked"), QStringLiteral("LinkedFolder/sub"),
                               QStringLiteral("Linked/Sub")};
    const QString uuid = testUuid(1);
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        // Nine operations for each of ten paths, ninety in all, run against the same library.
        // "Renamed" is used both as target and as source, so whatever one operation leaves behind
        // is there for the next. Outcomes are ignored because some of these are legitimate, such
        // as a collection called "Inbox".
        const QList<SyncOp> ops = {folderUpsert(path),
                                   folderDelete(path),
                                   collectionUpsert(path, base),
                                   collectionDelete(path),
                                   collectionRename(path, QStringLiteral("Renamed"), base),
                                   collectionRename(QStringLiteral("Renamed"), path, base),
                                   membership(uuid, path, true),
                                   membership(uuid, path, false),
                                   crawlUpsert(path, QStringLiteral("S"), manifest(QStringLiteral("S"), base, {}))};
        for (const SyncOp &op : ops)
            (void)library.applyAndFlush(op);
    }
    SyncOp wrongItem = membership(uuid, QStringLiteral("Reading"), true);
    // The record speaks of item 1 while the subject names item 2. Such a pair has to be refused,
    // otherwise an operation filed under one item could change another.
    wrongItem.subjectID = SyncSubjects::membership(QStringLiteral("Reading"), testUuid(2));
    EXPECT_FALSE(library.apply(wrongItem));
    EXPECT_FALSE(library.apply(membership(QString(), QStringLiteral("Reading"), true)));

    // Compares the set of paths outside the library, so anything created, removed or renamed
    // behind the links shows up here.
    EXPECT_EQ(treeOf(outside.path()), outsideBefore);
    EXPECT_TRUE(QDir(library.archiv() + QStringLiteral("/Inbox")).exists());
    EXPECT_TRUE(QDir(library.collectionsRoot()).exists());
    EXPECT_TRUE(QFile::exists(library.archiv() + QStringLiteral("/Inbox/loose.txt")));
    // Only ordinary, safe names may have appeared ("Inbox" as a collection, "Renamed" placeholders).
    for (const QString &path : treeOf(library.root())) {
        if (libraryBefore.contains(path))
            continue;
        EXPECT_TRUE(path.startsWith(u"/Collections/") || path.startsWith(u"/Database/") || path.startsWith(u"/Archiv/")
                    || path.startsWith(u"/.trash"))
            << path.toStdString();
        EXPECT_FALSE(path.contains(u"..")) << path.toStdString();
    }
}

TEST(ApplierCollections, UpsertCreatesComparesAndFollowsLocalMoves)
{
    ApplierTestLibrary library;
    EXPECT_EQ(described(library.applyAndFlush(collectionUpsert(QStringLiteral("Travel/Asia"), base))), "applied");
    auto record = CollectionMetadata::read(library.collectionPath(QStringLiteral("Travel/Asia")));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, QStringLiteral("Asia"));
    EXPECT_TRUE(record->items.isEmpty());
    EXPECT_FALSE(record->membershipUpdatedAt);
    EXPECT_FALSE(QFile::exists(library.collectionPath(QStringLiteral("Travel/collection.json"))))
        << "only a rename gives missing parents a placeholder";
    EXPECT_EQ(collectionRows(library), QStringList{library.collectionPath(QStringLiteral("Travel/Asia"))});

    // Only the stamp differs: one second older than the stored record loses. The identical record
    // sent again is reported as unchanged.
    EXPECT_EQ(described(library.applyAndFlush(collectionUpsert(QStringLiteral("Travel/Asia"), base - 1))),
              "skippedLocalNewer");
    EXPECT_EQ(described(library.applyAndFlush(collectionUpsert(QStringLiteral("Travel/Asia"), base))), "unchanged");

    // Moved here: a record for the old path updates the collection where it is now.
    ASSERT_TRUE(library.collections.relocateCollection(library.collectionPath(QStringLiteral("Travel/Asia")),
                                                       library.collectionsRoot(), QStringLiteral("Asien")));
    // The extra 60 seconds make the incoming record newer than the move; stamped with base it
    // would lose against it.
    const qint64 later = QDateTime::currentSecsSinceEpoch() + 60; // the move dated the record now
    EXPECT_EQ(described(library.applyAndFlush(
                  collectionUpsert(QStringLiteral("Travel/Asia"), later, QStringLiteral("#ff0000")))),
              "applied");
    record = CollectionMetadata::read(library.collectionPath(QStringLiteral("Asien")));
    ASSERT_TRUE(record);
    // The incoming record calls the collection "Asia", after its old path, yet the name given here
    // stays while the colour is taken over. The old folder must not come back either, or there
    // would be two collections.
    EXPECT_EQ(record->name, QStringLiteral("Asien"));
    EXPECT_EQ(record->color, QStringLiteral("#ff0000"));
    EXPECT_FALSE(QDir(library.collectionPath(QStringLiteral("Travel/Asia"))).exists());
}

// Each library holds one colour and then receives the other with the same stamp. Which colour wins
// is not fixed here, just that both choose the same one without regard to the order of arrival.
TEST(ApplierCollections, SameSecondColourConflictEndsEqual)
{
    ApplierTestLibrary first;
    ApplierTestLibrary second;
    const SyncOp red = collectionUpsert(QStringLiteral("Shared"), base, QStringLiteral("red"));
    const SyncOp blue = collectionUpsert(QStringLiteral("Shared"), base, QStringLiteral("blue"));
    ASSERT_TRUE(first.applyAndFlush(red));
    ASSERT_TRUE(second.applyAndFlush(blue));
    const auto onFirst = first.applyAndFlush(blue);
    const auto onSecond = second.applyAndFlush(red);
    ASSERT_TRUE(onFirst && onSecond);
    // Since both agree on one colour, one library has to take over the incoming record and the
    // other has to keep its own, so the two outcomes must differ.
    EXPECT_NE(*onFirst, *onSecond);
    EXPECT_EQ(CollectionMetadata::read(first.collectionPath(QStringLiteral("Shared")))->color,
              CollectionMetadata::read(second.collectionPath(QStringLiteral("Shared")))->color);
}

TEST(ApplierCollections, UnreadableRecordIsSetAsideNotOverwrittenWithNoMembers)
{
    ApplierTestLibrary library;
    // The creation time can't be parsed, so the record as a whole is unreadable, but its list of
    // members is intact. The file is kept as collection.json.bad and the new record must still
    // carry "a" and "b"; starting from an empty list would drop the members.
    writeTestFile(library.collectionPath(QStringLiteral("Damaged/collection.json")),
                  R"({"name":"Damaged","items":["a","b"],"createdAt":"yesterday"})");
    std::string result;
    const QString output = capturedOutput(
        [&] { result = described(library.applyAndFlush(collectionUpsert(QStringLiteral("Damaged"), base))); });
    EXPECT_NE(result, "error") << output.toStdString();
    EXPECT_TRUE(QFile::exists(library.collectionPath(QStringLiteral("Damaged/collection.json.bad"))));
    auto record = CollectionMetadata::read(library.collectionPath(QStringLiteral("Damaged")));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->items, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(output.contains(QStringLiteral("collection.json")));
}

TEST(ApplierCollections, DeleteRenameAndMemberships)
{
    ApplierTestLibrary library;
    const ItemMeta meta = testItem(testUuid(5), base);
    library.addItem(meta);

    // A membership for a collection not here yet makes a placeholder that any description replaces.
    EXPECT_EQ(described(library.applyAndFlush(membership(meta.uuid, QStringLiteral("Later"), true))), "applied");
    auto placeholder = CollectionMetadata::read(library.collectionPath(QStringLiteral("Later")));
    ASSERT_TRUE(placeholder);
    // A stamp of zero is older than any real one, which is why the upsert dated base - 1000 below
    // gets applied.
    EXPECT_EQ(placeholder->updatedAt, utc(0));
    EXPECT_EQ(placeholder->items, QStringList{meta.uuid});
    EXPECT_EQ(library.item(meta.uuid)->collections(), QStringList{library.collectionPath(QStringLiteral("Later"))});
    // The same membership again is applied without a second entry: the list read after the upsert
    // still holds the uuid once. It also shows that a new description leaves the members alone.
    EXPECT_EQ(described(library.applyAndFlush(membership(meta.uuid, QStringLiteral("Later"), true))), "applied");
    EXPECT_EQ(described(library.applyAndFlush(collectionUpsert(QStringLiteral("Later"), base - 1000))), "applied");
    EXPECT_EQ(CollectionMetadata::read(library.collectionPath(QStringLiteral("Later")))->items, QStringList{meta.uuid});

    // A collection with a member is kept. Once the item has been taken out, the collection is
    // empty and can be renamed below.
    EXPECT_EQ(described(library.applyAndFlush(collectionDelete(QStringLiteral("Later")))), "skippedLocalNewer");
    EXPECT_EQ(described(library.applyAndFlush(membership(meta.uuid, QStringLiteral("Later"), false))), "applied");
    EXPECT_TRUE(library.item(meta.uuid)->collections().isEmpty());
    EXPECT_EQ(described(library.applyAndFlush(membership(meta.uuid, QStringLiteral("Nowhere"), false))), "applied");

    // Into a new parent: the missing parent becomes a placeholder collection.
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Travel")));
    // "Travel" exists but "Asia" does not, so the rename has to give "Asia" a collection.json of
    // its own. An upsert leaves a missing parent without one.
    EXPECT_EQ(described(library.applyAndFlush(collectionRename(QStringLiteral("Later"), QStringLiteral("Travel/Asia/Later"), base))),
              "applied");
    EXPECT_TRUE(QFile::exists(library.collectionPath(QStringLiteral("Travel/Asia/collection.json"))));
    EXPECT_TRUE(QFile::exists(library.collectionPath(QStringLiteral("Travel/Asia/Later/collection.json"))));
    EXPECT_TRUE(collectionRows(library).contains(library.collectionPath(QStringLiteral("Travel/Asia/Later"))));

    // Onto an existing folder: both stay.
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Other")));
    std::string result;
    const QString output = capturedOutput([&] {
        result = described(library.applyAndFlush(collectionRename(QStringLiteral("Other"), QStringLiteral("Travel"), base)));
    });
    // The rename counts as applied although nothing was moved. The warning in the log is what
    // tells this case from a real rename.
    EXPECT_EQ(result, "applied");
    EXPECT_TRUE(output.contains(QStringLiteral("⚠️ Sync: rename target already exists, keeping both: ")
                                + library.collectionPath(QStringLiteral("Travel"))));
    EXPECT_TRUE(QDir(library.collectionPath(QStringLiteral("Other"))).exists());

    // "Other" has no members, so its folder goes. The second deletion finds nothing and is applied
    // as well, so repeating the operation is harmless.
    EXPECT_EQ(described(library.applyAndFlush(collectionDelete(QStringLiteral("Other")))), "applied");
    EXPECT_FALSE(QDir(library.collectionPath(QStringLiteral("Other"))).exists());
    EXPECT_EQ(described(library.applyAndFlush(collectionDelete(QStringLiteral("Other")))), "applied");
}

TEST(ApplierCollections, RenameConflictWithALocalRenameEndsEqual)
{
    // Both renamed A in the same second, here to "Zeta", there to "Beta":
    // the path that sorts first wins on both.
    for (const bool localFirst : {true, false}) {
        SCOPED_TRACE(localFirst);
        ApplierTestLibrary library;
        ASSERT_TRUE(library.collections.createCollection(QStringLiteral("A")));
        const QString local = localFirst ? QStringLiteral("Beta") : QStringLiteral("Zeta");
        const QString incoming = localFirst ? QStringLiteral("Zeta") : QStringLiteral("Beta");
        // The explicit time puts the local rename in the same second as the incoming one. Without
        // the tie the stamps would decide and the order of names would not be tested.
        ASSERT_TRUE(library.collections.relocateCollection(library.collectionPath(QStringLiteral("A")), std::nullopt,
                                                           local, &library.context(), utc(base)));
        EXPECT_EQ(described(library.applyAndFlush(collectionRename(QStringLiteral("A"), incoming, base))), "applied");
        EXPECT_TRUE(QDir(library.collectionPath(QStringLiteral("Beta"))).exists());
        EXPECT_FALSE(QDir(library.collectionPath(QStringLiteral("Zeta"))).exists());
    }
}

TEST(ApplierCrawl, WinnerRuleAndPageRenames)
{
    ApplierTestLibrary library;
    const QString session = QStringLiteral("S1");
    const QString uuid = testUuid(8);
    const QString folder = library.archiv() + QStringLiteral("/Crawls/site");
    const QString longName = QStringLiteral("page-one__") + uuid;

    // New here: folder and crawl.json made with exactly the incoming bytes.
    const QByteArray first = manifest(session, base, {{uuid, longName}});
    EXPECT_EQ(described(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/site"), session, first))), "applied");
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/crawl.json")), first);

    // The page arrived under its bare uuid: the same manifest again renames it.
    QDir().mkpath(folder + QLatin1Char('/') + uuid);
    // The manifest is unchanged, but its page names are applied all the same. That is what gives a
    // page its proper name when it arrived after the manifest.
    EXPECT_EQ(described(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/site"), session, first))), "unchanged");
    EXPECT_TRUE(QDir(folder + QLatin1Char('/') + longName).exists());
    EXPECT_FALSE(QDir(folder + QLatin1Char('/') + uuid).exists());
    // Asked from the index only, the locator already knows the new name, so the rename must have
    // updated the index too.
    EXPECT_EQ(library.applier->folderLocator().findItemFolder(uuid, library.archiv(), true), folder + u'/' + longName);

    // One second older: local kept, pages named as the local manifest says.
    const QByteArray older = manifest(session, base - 1, {{uuid, QStringLiteral("older__") + uuid}});
    EXPECT_EQ(described(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/site"), session, older))),
              "skippedLocalNewer");
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/crawl.json")), first);
    EXPECT_TRUE(QDir(folder + QLatin1Char('/') + longName).exists());

    // A taken name is never replaced.
    QDir().mkpath(folder + QStringLiteral("/newer__") + uuid);
    const QByteArray newer = manifest(session, base + 1, {{uuid, QStringLiteral("newer__") + uuid}});
    // The manifest itself is taken over, but the page keeps its old folder name because a folder
    // with the new name is already there.
    EXPECT_EQ(described(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/site"), session, newer))), "applied");
    EXPECT_TRUE(QDir(folder + QLatin1Char('/') + longName).exists());

    // Another session's manifest, and unreadable bytes, change nothing.
    EXPECT_EQ(described(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/site"), QStringLiteral("S2"), newer))),
              "applied");
    EXPECT_EQ(described(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/site"), session, "not json"))), "applied");
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/crawl.json")), newer);

    // A local crawl.json that does not decode is replaced whatever the stamps.
    writeTestFile(folder + QStringLiteral("/crawl.json"), "{broken");
    // This manifest is dated base - 1 and lost earlier on. It wins now because the local file has
    // no readable stamp to compare with.
    EXPECT_EQ(described(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/site"), session, older))), "applied");
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/crawl.json")), older);
}

// Same stamp, different note, opposite order of arrival in the two libraries. The winner is left
// open; the files just have to end up byte for byte the same.
TEST(ApplierCrawl, SameSecondManifestsEndEqual)
{
    ApplierTestLibrary first;
    ApplierTestLibrary second;
    const QString session = QStringLiteral("S");
    const QByteArray mine = manifest(session, base, {}, QStringLiteral("mine"));
    const QByteArray theirs = manifest(session, base, {}, QStringLiteral("theirs"));
    ASSERT_TRUE(first.applyAndFlush(crawlUpsert(QStringLiteral("c"), session, mine)));
    ASSERT_TRUE(second.applyAndFlush(crawlUpsert(QStringLiteral("c"), session, theirs)));
    ASSERT_TRUE(first.applyAndFlush(crawlUpsert(QStringLiteral("c"), session, theirs)));
    ASSERT_TRUE(second.applyAndFlush(crawlUpsert(QStringLiteral("c"), session, mine)));
    EXPECT_EQ(readTestFile(first.archiv() + QStringLiteral("/c/crawl.json")),
              readTestFile(second.archiv() + QStringLiteral("/c/crawl.json")));
}

TEST(ApplierCrawl, IncomingPageTakesItsManifestNameInTheCrawlFolder)
{
    ApplierTestLibrary library;
    TempFolder staging;
    const QString session = QStringLiteral("S9");
    ItemMeta page = testItem(testUuid(9), base, QStringLiteral("Crawls/docs"));
    // Ties the page to the crawl whose manifest lists it under the name below.
    page.crawlSessionID = session;
    const QString name = QStringLiteral("intro__") + page.uuid;
    // The manifest has to be there first: the page is then expected under its listed name at once,
    // with no later rename as in the test where the page folder came after the manifest.
    ASSERT_TRUE(library.applyAndFlush(crawlUpsert(QStringLiteral("Crawls/docs"), session,
                                                  manifest(session, base, {{page.uuid, name}}))));
    ASSERT_EQ(described(library.applyAndFlush(itemUpsert(page), payloadFolder(staging.path(), page, QStringLiteral("docs")))),
              "applied");
    EXPECT_TRUE(QFile::exists(library.archiv() + QStringLiteral("/Crawls/docs/") + name + QStringLiteral("/index.html")));
}
