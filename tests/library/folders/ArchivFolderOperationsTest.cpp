// SPDX-License-Identifier: AGPL-3.0-or-later
// Moving, renaming and deleting user folders on a real temporary library:
// the directories, the store file, meta.json, the trash, the sync records,
// the expanded-folder set and the refresh notifications.
#include "FolderTestSupport.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using Kind = ArchivFolderError::Kind;
using ErrorKind = ArchivFolderOperationError::Kind;

// Pads n with zeros to twelve decimal digits, so 1 ends in 000000000001 and 12 in 000000000012.
// The fixed width keeps sorted uuid lists in numeric order, and no number's uuid can be part of
// another's, which the contains() match in itemFolder() needs.
QString uuidNumber(int n)
{
    return QStringLiteral("5D1C6E0A-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// A fixed moment in the past, given to each item that addItem() makes. The tests compare
// updatedAt() with it: equal means the item was left alone, greater means an operation rewrote it.
const QDateTime captured(QDate(2025, 2, 3), QTime(4, 5, 6), QTimeZone::utc());

// Fetches all stored objects of one type by giving no predicate. A failed fetch is reported with a
// non-fatal EXPECT, since ASSERT cannot be used in a function that returns a value, and the caller
// then goes on with an empty vector.
template<typename T>
std::vector<std::shared_ptr<T>> all(ModelContext &context)
{
    auto fetched = context.fetch(FetchDescriptor<T>{});
    EXPECT_TRUE(fetched);
    return fetched ? *fetched : std::vector<std::shared_ptr<T>>{};
}

// The member order matters. root is computed from temp, collections takes the recorder's address,
// and layout takes both addresses. Destruction runs backwards, so folders and itemOperations go
// before the container, the managers and the recorder they were built on, and the temporary
// directory goes last.
struct Library {
    TempFolder temp;
    // canonicalPath() resolves links in the temporary directory's own path. The tests compare
    // whole path strings, so root must already have its resolved spelling, or a path that an
    // operation had resolved would look different from the expected one.
    QString root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
    QString archiv = root + QStringLiteral("/Archiv");
    QString trash = root + QStringLiteral("/.trash");
    FolderRecordingRecorder recorder;
    CollectionManager collections{&recorder};
    FileStructureManager layout{&collections, &recorder};
    Corlith::SearchIndexManager searchIndex;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ItemOperationService> itemOperations;
    std::unique_ptr<ArchivFolderOperations> folders;
    RefreshLog refreshes;

    // With withRoot false the library is still laid out and opened in full. Only the root handed
    // to ArchivFolderOperations is empty, so a test can fill the store and the disk and then see
    // the operations decline to work on them.
    explicit Library(bool withRoot = true)
    {
        // The library is laid out before anything is opened, because both the search index and the
        // store file live in its Database directory.
        collections.setLibraryURL(root);
        EXPECT_TRUE(layout.initializeLibrary(root));
        searchIndex.open(root + QStringLiteral("/Database/search.db"));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(storeFile()));
        EXPECT_TRUE(opened);
        container = *opened;
        const LibraryServices services{&layout, &collections, &recorder, &searchIndex};
        itemOperations = std::make_unique<ItemOperationService>(services);
        folders = std::make_unique<ArchivFolderOperations>(
            *container, *itemOperations, withRoot ? std::optional(root) : std::nullopt, services);
    }
    // The body of a destructor runs before the members are destroyed. Jobs still on the global
    // thread pool therefore finish while the services, the store and the temporary directory
    // exist.
    ~Library() { QThreadPool::globalInstance()->waitForDone(); }

    QString storeFile() const { return root + QStringLiteral("/Database/Model.sqlite"); }
    QString path(const QString &relative) const { return archiv + QLatin1Char('/') + relative; }
    ModelContext &context() { return container->mainContext(); }

    // A stored item with its folder in Archiv/<folder> and its meta.json.
    std::shared_ptr<Item> addItem(int n, const QString &folder, const QStringList &collectionPaths = {})
    {
        // The item is built in three places that must agree: the store row, the directory under
        // Archiv and its meta.json. The same relative folder string goes to the store and to the
        // disk. The returned pointer is the object inserted into the context, so a test sees what
        // an operation does to it without fetching again.
        const QString uuid = uuidNumber(n);
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/%1").arg(n), std::nullopt,
                                           QStringLiteral("Page %1").arg(n), QStringList(),
                                           QStringLiteral("example.org"), captured, QStringList());
        // The path is relative to Archiv, such as "Work/Sub", and names the user folder that holds
        // the item, not the item's own directory.
        item->setPhysicalFolderPath(folder);
        item->setCollections(collectionPaths);
        item->addSnapshot(std::make_shared<Snapshot>(uuid, SnapshotType::html, QStringLiteral("snapshot.html"),
                                                     QStringLiteral("hash"), 12));
        context().insert(item);
        EXPECT_TRUE(context().save());
        auto made = layout.createItemDirectory(*item, folder);
        EXPECT_TRUE(made);
        writeTestFile(*made + QStringLiteral("/snapshot.html"), "<p>page</p>");
        EXPECT_TRUE(layout.writeMetadata(*item));
        // Drops what the setup itself recorded, so that the records a test looks at later come
        // from the operation under test. Records made before the last addItem() call are lost with
        // it.
        recorder.records.clear();
        return item;
    }
    // Adds store rows only and creates no directories. The paths go in as given, so a test can mix
    // relative and absolute spellings of one folder.
    void addRows(const QStringList &paths)
    {
        for (const QString &path : paths)
            context().insert(std::make_shared<Collection>(path));
        EXPECT_TRUE(context().save());
    }
    // The fetch asks for no order, so the paths are sorted here to be comparable with a literal
    // list. The sort goes by character code: '/' comes before letters, which puts absolute paths
    // ahead of relative ones such as "Jobs".
    QStringList rowPaths()
    {
        QStringList paths;
        for (const auto &row : all<Collection>(context()))
            paths.append(row->path());
        paths.sort();
        return paths;
    }
    std::shared_ptr<Item> stored(int n)
    {
        // A failed fetch and a uuid without an item both give nullptr.
        auto items = context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuidNumber(n)});
        return !items || items->empty() ? nullptr : items->front();
    }
    QStringList storedUuids()
    {
        QStringList uuids;
        for (const auto &item : all<Item>(context()))
            uuids.append(item->uuid());
        uuids.sort();
        return uuids;
    }
    // The item's folder on disk, found by its uuid anywhere under `base` (in
    // the trash the uuid starts the name, elsewhere it ends it).
    QString itemFolder(int n, const QString &base) const
    {
        // The walk does not follow links, and the Hidden flag lets it enter directories whose
        // names start with a dot. Only the last path component is tested, so a directory inside an
        // item folder does not match through its parent's name. Without a match the result is an
        // empty string, which the tests use as "not there".
        QDirIterator it(base, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).fileName().contains(uuidNumber(n)))
                return path;
        }
        return {};
    }
    // Reads the item's metadata back from disk rather than from the Item in memory, so a test can
    // tell whether an operation rewrote both.
    ItemMeta sidecar(int n, const QString &base)
    {
        return ItemMeta::decode(readTestFile(itemFolder(n, base) + QStringLiteral("/meta.json"))).value();
    }
    // Everything below the library (the store aside) and everything the store says of folders.
    QStringList state()
    {
        // Builds a sorted list of lines that can be compared before and after an operation. Files
        // count by name, not by content. Items are listed with their folder, collections and
        // updatedAt, so even a rewrite with the same values shows up by its new time, given that
        // the items start at a date long past.
        QStringList lines;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The files under Database are left out because using the store and the index may
            // change them. What the store says is read through the context below instead.
            if (!path.startsWith(root + QStringLiteral("/Database")))
                lines.append(path.mid(root.size()));
        }
        for (const auto &item : all<Item>(context()))
            lines.append(QStringLiteral("item %1 %2 [%3] %4")
                             .arg(item->uuid(), item->physicalFolderPath(), item->collections().join(QLatin1Char(',')),
                                  item->updatedAt().toString(Qt::ISODate)));
        for (const QString &row : rowPaths())
            lines.append(QStringLiteral("row ") + row);
        lines.sort();
        return lines;
    }
};

} // namespace

// Renames Work to Jobs and then moves Workshop into Jobs. Workshop is there because its name
// begins with "Work": a plain text prefix match would rewrite it too, while the rule is to match
// whole path components.
TEST(ArchivFolderOperations, RenameAndMoveRewriteEverythingThatNamesTheFolder)
{
    Library library;
    const QString work = library.path(QStringLiteral("Work"));
    const QString jobs = library.path(QStringLiteral("Jobs"));
    makeFolder(library.archiv, QStringLiteral("Other"));
    auto inSub = library.addItem(1, QStringLiteral("Work/Sub"));
    auto inWorkshop = library.addItem(2, QStringLiteral("Workshop"));
    // The item lies outside the renamed folder and only mentions it. Its four entries are a
    // relative path below the folder, the absolute path of the folder, the lookalike name and an
    // unrelated name. The first two must change, each in the form it had, and the order must stay.
    auto member = library.addItem(3, QStringLiteral("Inbox"),
                                  {QStringLiteral("Work/Sub/x"), work, QStringLiteral("Workshop"), QStringLiteral("Keep")});
    library.addRows({QStringLiteral("Work"), QStringLiteral("Work/Sub"), QStringLiteral("Workshop"),
                     work + QStringLiteral("/Sub")});
    // The set is passed by pointer and rewritten in place. It mixes absolute and relative
    // spellings, and both have to follow the rename.
    QSet<QString> expanded = {work, work + QStringLiteral("/Sub"), QStringLiteral("Work/Sub"),
                              library.path(QStringLiteral("Workshop")), QStringLiteral("Other")};

    auto renamed = library.folders->renameArchivFolder(work, QStringLiteral("Jobs"), &expanded);
    ASSERT_TRUE(renamed) << qPrintable(renamed.error().message());
    EXPECT_EQ(*renamed, jobs);

    EXPECT_FALSE(QFileInfo::exists(work));
    // The slash after Sub makes sure that the match is the item's own directory inside Sub,
    // carried along with the tree.
    EXPECT_TRUE(library.itemFolder(1, jobs + QStringLiteral("/Sub")).startsWith(jobs + QStringLiteral("/Sub/")));
    EXPECT_EQ(inSub->physicalFolderPath(), QStringLiteral("Jobs/Sub"));
    EXPECT_EQ(library.sidecar(1, jobs).physicalFolderPath, QStringLiteral("Jobs/Sub"));
    const QStringList memberCollections = {QStringLiteral("Jobs/Sub/x"), jobs, QStringLiteral("Workshop"),
                                           QStringLiteral("Keep")};
    EXPECT_EQ(member->collections(), memberCollections);
    EXPECT_EQ(library.sidecar(3, library.path(QStringLiteral("Inbox"))).collections, memberCollections);
    // Both items get a new updatedAt, one because its folder changed and one because its
    // collections did. Workshop's item, checked next, must keep its old time.
    EXPECT_GT(inSub->updatedAt(), captured);
    EXPECT_GT(member->updatedAt(), captured);
    EXPECT_EQ(inWorkshop->physicalFolderPath(), QStringLiteral("Workshop"));
    EXPECT_EQ(inWorkshop->updatedAt(), captured);
    // The absolute row comes first because of the sort in rowPaths(). Each row keeps its form:
    // "Work/Sub" becomes "Jobs/Sub", and the absolute row stays absolute.
    EXPECT_EQ(library.rowPaths(), (QStringList{jobs + QStringLiteral("/Sub"), QStringLiteral("Jobs"),
                                               QStringLiteral("Jobs/Sub"), QStringLiteral("Workshop")}));
    EXPECT_EQ(expanded, (QSet<QString>{jobs, jobs + QStringLiteral("/Sub"), QStringLiteral("Jobs/Sub"),
                                       library.path(QStringLiteral("Workshop")), QStringLiteral("Other")}));
    // The moved tree is recorded (not the item folder inside it), then the old place's deletion.
    EXPECT_EQ(library.recorder.folderRecords(),
              (QStringList{QStringLiteral("folder ") + jobs, QStringLiteral("folder ") + jobs + QStringLiteral("/Sub"),
                           QStringLiteral("folder-delete ") + work}));
    // The first item is recorded for its new folder path, the third for its rewritten collections,
    // although its directory did not move.
    EXPECT_TRUE(library.recorder.records.contains(QStringLiteral("upsert ") + uuidNumber(1)));
    EXPECT_TRUE(library.recorder.records.contains(QStringLiteral("upsert ") + uuidNumber(3)));
    // Two notifications are there when the rename returns. A further RefreshArchivFolders follows
    // later, so the test has to wait for it, and it is checked before the next operation adds its
    // own.
    EXPECT_EQ(library.refreshes.posted, (QStringList{QStringLiteral("RefreshArchivFolders"), QStringLiteral("RefreshItemList")}));
    EXPECT_TRUE(waitUntil([&] { return library.refreshes.posted.size() == 3; }));
    EXPECT_EQ(library.refreshes.posted.last(), QStringLiteral("RefreshArchivFolders"));

    // Workshop into Jobs: its name stays, its item and every mention follow.
    library.recorder.records.clear();
    // The new path is the target plus the folder's present name. The expanded set is the one the
    // rename has already rewritten, so this also checks that it can be carried from one operation
    // to the next.
    auto moved = library.folders->moveArchivFolderInto(library.path(QStringLiteral("Workshop")), jobs, &expanded);
    ASSERT_TRUE(moved) << qPrintable(moved.error().message());
    EXPECT_EQ(*moved, jobs + QStringLiteral("/Workshop"));
    EXPECT_EQ(inWorkshop->physicalFolderPath(), QStringLiteral("Jobs/Workshop"));
    EXPECT_FALSE(library.itemFolder(2, jobs + QStringLiteral("/Workshop")).isEmpty());
    // Index 2 is the "Workshop" entry that the rename left alone. This time it is the folder
    // itself that moves, so the entry follows.
    EXPECT_EQ(member->collections().at(2), QStringLiteral("Jobs/Workshop"));
    EXPECT_TRUE(library.rowPaths().contains(QStringLiteral("Jobs/Workshop")));
    EXPECT_TRUE(expanded.contains(jobs + QStringLiteral("/Workshop")));
    EXPECT_FALSE(expanded.contains(library.path(QStringLiteral("Workshop"))));
}

// Runs a table of calls that must all be turned down, and after each one compares the whole
// library with a snapshot taken at the start. The cases share one library, which works only as
// long as none of them changes anything.
TEST(ArchivFolderOperations, RefusalsChangeNothing)
{
    Library library;
    // Each folder serves certain cases. C/A is the clash when A is moved into C, while C itself is
    // the clash when A is renamed to C. Work/Inbox shows that the Inbox rules hold for that name
    // at a deeper level too.
    for (const QString &folder : {QStringLiteral("A/B"), QStringLiteral("C/A"), QStringLiteral("Work/Inbox"),
                                  QStringLiteral("Target")})
        makeFolder(library.archiv, folder);
    writeTestFile(library.path(QStringLiteral("notes.txt")), "a file");
    library.addItem(1, QStringLiteral("A"));
    library.addRows({QStringLiteral("A"), QStringLiteral("A/B")});
    // One link leads to a folder inside Archiv, the other to a directory outside it. Both must be
    // refused, as must the path Link/B that passes through a link to reach a real folder.
    ASSERT_TRUE(QFile::link(library.path(QStringLiteral("A")), library.path(QStringLiteral("Link"))));
    ASSERT_TRUE(QFile::link(library.root + QStringLiteral("/Database"), library.path(QStringLiteral("DbLink"))));
    auto &ops = *library.folders;
    const auto p = [&](const char *relative) { return library.path(QString::fromUtf8(relative)); };
    const QString a = p("A");
    const std::optional<QString> none;

    using Run = std::function<Expected<bool, ArchivFolderOperationError>()>;
    // Moves and renames give the new path on success, while a deletion gives a bool. This drops
    // the path and keeps the error, so that calls of both sorts fit the one Run type in the table.
    const auto done = [](const auto &result) -> Expected<bool, ArchivFolderOperationError> {
        if (!result)
            return unexpected(result.error());
        return true;
    };
    const auto into = [&](QString source, QString target) -> Run {
        // The strings are captured by copy because they are parameters of the outer lambda and end
        // when it returns, long before the case is run. The operations object and done are
        // captured by reference and live as long as the test.
        return [&, source, target] { return done(ops.moveArchivFolderInto(source, target)); };
    };
    const auto rename = [&](QString folder, QString name) -> Run {
        return [&, folder, name] { return done(ops.renameArchivFolder(folder, name)); };
    };
    const auto remove = [&](QString folder, std::optional<QString> target) -> Run {
        return [&, folder, target] { return ops.deleteArchivFolder(folder, target); };
    };
    const auto move = [&](QString from, QString to) -> Run {
        return [&, from, to] { return done(ops.moveArchivFolder(from, to)); };
    };
    // A case with a refusal expects that particular reason. A case with nullopt expects the error
    // kind notAUserFolder, for paths that do not name a real folder below Archiv.
    const struct {
        const char *what;
        Run run;
        std::optional<Kind> refusal; // else: not a user folder
    } cases[] = {
        {"into itself", into(a, a), Kind::cannotMoveIntoItself},
        {"into its sub-folder", into(a, p("A/B")), Kind::cannotMoveIntoItself},
        {"top level to the top level", into(a, library.archiv), Kind::alreadyInTargetFolder},
        {"into its own parent", into(p("A/B"), a), Kind::alreadyInTargetFolder},
        {"into a folder holding its name", into(a, p("C")), Kind::folderAlreadyExists},
        {"a nested Inbox moved", into(p("Work/Inbox"), p("Target")), Kind::cannotRenameInbox},
        {"the Inbox moved", into(p("Inbox"), p("Target")), Kind::cannotRenameInbox},
        {"rename to .", rename(a, QStringLiteral(".")), Kind::invalidName},
        {"rename to ..", rename(a, QStringLiteral("..")), Kind::invalidName},
        {"rename with /", rename(a, QStringLiteral("x/y")), Kind::invalidName},
        {"rename to blanks", rename(a, QStringLiteral("   ")), Kind::invalidName},
        {"rename to Inbox", rename(a, QStringLiteral("Inbox")), Kind::invalidName},
        {"rename to an item folder's name", rename(a, QStringLiteral("deadbeef")), Kind::invalidName},
        {"rename to the same name", rename(a, QStringLiteral("A")), Kind::sameNameProvided},
        {"a nested Inbox renamed", rename(p("Work/Inbox"), QStringLiteral("Box")), Kind::cannotRenameInbox},
        {"rename onto a sibling folder", rename(a, QStringLiteral("C")), Kind::folderAlreadyExists},
        {"rename onto a sibling file", rename(a, QStringLiteral("notes.txt")), Kind::folderAlreadyExists},
        {"the Inbox deleted", remove(p("Inbox"), none), Kind::cannotDeleteInbox},
        {"contents into the folder", remove(a, a), Kind::cannotMoveIntoItself},
        {"contents into a sub-folder", remove(a, p("A/B")), Kind::cannotMoveIntoItself},
        {"Archiv renamed", rename(library.archiv, QStringLiteral("X")), std::nullopt},
        {"Archiv deleted", remove(library.archiv, none), std::nullopt},
        {"a path outside Archiv", rename(library.root + QStringLiteral("/Collections"), QStringLiteral("X")), std::nullopt},
        {"a path climbing out", remove(library.archiv + QStringLiteral("/../Database"), none), std::nullopt},
        {"a link", rename(p("Link"), QStringLiteral("X")), std::nullopt},
        {"a folder behind a link", rename(p("Link/B"), QStringLiteral("X")), std::nullopt},
        {"a link out of Archiv", remove(p("DbLink"), none), std::nullopt},
        {"a missing folder", rename(p("Missing"), QStringLiteral("X")), std::nullopt},
        {"into a link", into(p("Target"), p("Link")), std::nullopt},
        {"into a place outside", into(p("Target"), library.root), std::nullopt},
        {"contents into a link", remove(p("Target"), p("Link")), std::nullopt},
        {"the Inbox moved to a new place", move(p("Inbox"), p("Target/Box")), Kind::cannotRenameInbox},
        {"moved out of Archiv", move(a, library.root + QStringLiteral("/Moved")), std::nullopt},
        {"moved behind a link", move(p("Target"), p("Link/Target")), std::nullopt},
    };

    // Taken once, not before each case, so any drift shows at the first case that causes it, and
    // the case's text is printed with the failure.
    const QStringList before = library.state();
    for (const auto &c : cases) {
        const auto result = c.run();
        ASSERT_FALSE(result) << c.what;
        if (c.refusal)
            EXPECT_TRUE(result.error().isRefusal(*c.refusal)) << c.what << ": " << qPrintable(result.error().message());
        else
            EXPECT_EQ(result.error().kind(), ErrorKind::notAUserFolder) << c.what << ": " << qPrintable(result.error().message());
        EXPECT_EQ(library.state(), before) << c.what;
    }
    // Both logs add up over the whole loop, so one look at the end covers every case.
    EXPECT_TRUE(library.recorder.records.isEmpty());
    EXPECT_TRUE(library.refreshes.posted.isEmpty());
    EXPECT_EQ(ArchivFolderError(Kind::cannotMoveIntoItself).message(),
              QStringLiteral("A folder cannot be moved into itself or one of its subfolders"));
}

TEST(ArchivFolderOperations, WithoutALibraryNothingIsTouched)
{
    // The item exists in the store and on disk all the same. The empty list from
    // itemsInArchivFolder() below therefore comes from the absent root and not from absent data.
    Library library(false);
    library.addItem(1, QStringLiteral("Work"));
    const QString work = library.path(QStringLiteral("Work"));
    const QStringList before = library.state();

    auto renamed = library.folders->renameArchivFolder(work, QStringLiteral("Jobs"));
    ASSERT_FALSE(renamed);
    EXPECT_EQ(renamed.error().kind(), ErrorKind::noLibrary);
    EXPECT_FALSE(library.folders->deleteArchivFolder(work));
    // These two calls report the lack of a library differently from a rename: one gives an empty
    // list, the other no value.
    EXPECT_TRUE(library.folders->itemsInArchivFolder(work).empty());
    EXPECT_FALSE(library.folders->relativeArchivPath(work));
    EXPECT_EQ(library.state(), before);
}

// Deletes a folder without a target. Its items leave the store and their directories go to the
// trash, the rest of the folder follows as an entry of its own, and mentions of the folder
// elsewhere are removed.
TEST(ArchivFolderOperations, DeletingAFolderTrashesItsItemsWithUndo)
{
    Library library;
    const QString work = library.path(QStringLiteral("Work"));
    library.addItem(1, QStringLiteral("Work"));
    library.addItem(2, QStringLiteral("Work/Sub"));
    // This item only mentions the folder, once by a relative path below it and once by its
    // absolute path. It must survive and lose just those two entries.
    auto elsewhere = library.addItem(3, QStringLiteral("Inbox"), {QStringLiteral("Work/Sub"), work, QStringLiteral("Keep")});
    writeTestFile(work + QStringLiteral("/notes.txt"), "left behind");
    library.addRows({QStringLiteral("Work"), QStringLiteral("Work/Sub"), QStringLiteral("Workshop")});
    // Items are counted by where they lie, at any depth: one directly in Work and one in Work/Sub.
    // The third only has collections that name the folder, so it does not count.
    EXPECT_EQ(library.folders->itemsInArchivFolder(work).size(), 2u);

    auto deleted = library.folders->deleteArchivFolder(work);
    ASSERT_TRUE(deleted) << qPrintable(deleted.error().message());
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_EQ(library.storedUuids(), QStringList{uuidNumber(3)});
    // Nothing is gone for good: the items' folders and what else was inside are in the trash.
    EXPECT_FALSE(library.itemFolder(1, library.trash).isEmpty());
    EXPECT_FALSE(library.itemFolder(2, library.trash).isEmpty());
    // The pattern picks out the entry made from the folder itself. The item folders in the trash
    // have names that start with their uuid and do not match.
    const QStringList trashed = QDir(library.trash).entryList({QStringLiteral("Work_*")}, QDir::Dirs);
    ASSERT_EQ(trashed.size(), 1);
    EXPECT_EQ(readTestFile(library.trash + QLatin1Char('/') + trashed.first() + QStringLiteral("/notes.txt")),
              "left behind");
    EXPECT_EQ(elsewhere->collections(), QStringList{QStringLiteral("Keep")});
    EXPECT_EQ(library.sidecar(3, library.archiv).collections, QStringList{QStringLiteral("Keep")});
    EXPECT_EQ(library.rowPaths(), QStringList{QStringLiteral("Workshop")});
    EXPECT_TRUE(library.recorder.records.contains(QStringLiteral("folder-delete ") + work));
    EXPECT_EQ(library.refreshes.posted, (QStringList{QStringLiteral("RefreshArchivFolders"), QStringLiteral("RefreshItemList")}));

    // The item deletion is one undoable step.
    ASSERT_TRUE(library.itemOperations->undoRedoStack().undo(library.context()));
    // One undo brings back both items, so they were deleted as a group. It also has to put
    // Work/Sub back on disk, since the whole of Work was gone by then.
    EXPECT_EQ(library.storedUuids(), (QStringList{uuidNumber(1), uuidNumber(2), uuidNumber(3)}));
    EXPECT_EQ(library.stored(2)->physicalFolderPath(), QStringLiteral("Work/Sub"));
    EXPECT_FALSE(library.itemFolder(2, work + QStringLiteral("/Sub")).isEmpty());
}

// With a target, the sub-folders move first, one by one, and the folder's own items after them. A
// clash ends the run without taking back what has already moved, so the same call can be made
// again once the clash is cleared.
TEST(ArchivFolderOperations, DeletingIntoATargetStopsAtTheFirstClash)
{
    Library library;
    const QString old = library.path(QStringLiteral("Old"));
    const QString target = library.path(QStringLiteral("Target"));
    for (const QString &folder : {QStringLiteral("Old/a"), QStringLiteral("Old/b/deep"), QStringLiteral("Old/c"),
                                  QStringLiteral("Target/b")})
        makeFolder(library.archiv, folder);
    auto direct = library.addItem(1, QStringLiteral("Old"));
    auto nested = library.addItem(2, QStringLiteral("Old/c"));
    library.addRows({QStringLiteral("Old"), QStringLiteral("Old/a")});

    auto stopped = library.folders->deleteArchivFolder(old, target);
    ASSERT_FALSE(stopped);
    EXPECT_TRUE(stopped.error().isRefusal(Kind::folderAlreadyExists));
    // "a" went first and stays moved; "b" clashed; the folder keeps the rest.
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/a")).isDir());
    EXPECT_TRUE(QFileInfo(old + QStringLiteral("/b/deep")).isDir());
    EXPECT_TRUE(QFileInfo(old + QStringLiteral("/c")).isDir());
    // The item directly in Old has not moved, which shows that the clash among the sub-folders
    // came before the items' turn.
    EXPECT_EQ(direct->physicalFolderPath(), QStringLiteral("Old"));
    EXPECT_FALSE(library.itemFolder(1, old).isEmpty());
    // Old keeps its row because the folder still exists. Old/a has become Target/a because that
    // one move was completed, store included.
    EXPECT_EQ(library.rowPaths(), (QStringList{QStringLiteral("Old"), QStringLiteral("Target/a")}));

    // With the clash gone the rest follows; what the store does not know goes to the trash.
    ASSERT_TRUE(QDir(target + QStringLiteral("/b")).removeRecursively());
    writeTestFile(old + QStringLiteral("/loose.txt"), "loose");
    // A directory named like an item folder, with a uuid that has no item in the store. It must
    // not be taken to the target as an item, nor simply be erased.
    writeTestFile(old + QStringLiteral("/orphan__") + uuidNumber(9) + QStringLiteral("/meta.json"), "{}");
    auto deleted = library.folders->deleteArchivFolder(old, target);
    ASSERT_TRUE(deleted) << qPrintable(deleted.error().message());
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/b/deep")).isDir());
    EXPECT_EQ(direct->physicalFolderPath(), QStringLiteral("Target"));
    // This item was carried along inside c, so its path gains the target in front and keeps the
    // sub-folder, while the direct item now lies in Target itself.
    EXPECT_EQ(nested->physicalFolderPath(), QStringLiteral("Target/c"));
    EXPECT_FALSE(library.itemFolder(1, target).isEmpty());
    EXPECT_FALSE(library.itemFolder(9, library.trash).isEmpty());
    EXPECT_EQ(library.rowPaths(), QStringList{QStringLiteral("Target/a")});
    // The item move itself can be taken back.
    EXPECT_EQ(library.itemOperations->undoRedoStack().undoStack().size(), 1);
}

// Makes the save fail once the directory has moved. The rename must then put back the directory,
// the items in memory and the rows, and leave the expanded set, the folder records and the
// notifications untouched.
TEST(ArchivFolderOperations, AFailedSaveLeavesNothingPointingAtTheNewPlace)
{
    Library library;
    const QString work = library.path(QStringLiteral("Work"));
    auto inSub = library.addItem(1, QStringLiteral("Work/Sub"));
    auto member = library.addItem(2, QStringLiteral("Inbox"), {QStringLiteral("Work/Sub/x")});
    library.addRows({QStringLiteral("Work"), QStringLiteral("Work/Sub")});

    // The store refuses the folder row's new path, after the directory has moved.
    sqlite3 *db = nullptr;
    // The trigger is added through a separate connection and is kept in the database file, so it
    // also applies to the connection that the container has open. It refuses only the row that
    // becomes 'Jobs'. The row that becomes 'Jobs/Sub' would pass by itself, so the test also shows
    // that one refused row undoes the others.
    ASSERT_EQ(sqlite3_open(library.storeFile().toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse_jobs BEFORE UPDATE ON \"Collection\" WHEN NEW.\"path\" = 'Jobs' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the rename, so this connection is out of the way when the operation writes.
    sqlite3_close(db);

    QSet<QString> expanded = {work};
    auto renamed = library.folders->renameArchivFolder(work, QStringLiteral("Jobs"), &expanded);
    ASSERT_FALSE(renamed);
    EXPECT_EQ(renamed.error().kind(), ErrorKind::store);
    EXPECT_TRUE(renamed.error().message().contains(QStringLiteral("disk full"))) << qPrintable(renamed.error().message());

    EXPECT_FALSE(QFileInfo::exists(library.path(QStringLiteral("Jobs"))));
    EXPECT_FALSE(library.itemFolder(1, work + QStringLiteral("/Sub")).isEmpty());
    // The objects in memory are the ones the caller still holds, so they have to be reverted as
    // well, including updatedAt.
    EXPECT_EQ(inSub->physicalFolderPath(), QStringLiteral("Work/Sub"));
    EXPECT_EQ(inSub->updatedAt(), captured);
    EXPECT_EQ(member->collections(), QStringList{QStringLiteral("Work/Sub/x")});
    EXPECT_EQ(library.rowPaths(), (QStringList{QStringLiteral("Work"), QStringLiteral("Work/Sub")}));
    EXPECT_EQ(expanded, QSet<QString>{work});
    EXPECT_TRUE(library.recorder.folderRecords().isEmpty());
    EXPECT_TRUE(library.refreshes.posted.isEmpty());

    // What was stored agrees.
    auto reopened = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(library.storeFile()));
    ASSERT_TRUE(reopened);
    // The lines come from a second container on the same file, so they show what was really saved
    // and not the objects in memory. An item without collections ends in a space: "Work/Sub " is
    // the path, the separator and an empty list.
    QStringList stored;
    for (const auto &item : all<Item>((*reopened)->mainContext()))
        stored.append(item->physicalFolderPath() + QLatin1Char(' ') + item->collections().join(QLatin1Char(',')));
    for (const auto &row : all<Collection>((*reopened)->mainContext()))
        stored.append(QStringLiteral("row ") + row->path());
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("Inbox Work/Sub/x"), QStringLiteral("Work/Sub "),
                                   QStringLiteral("row Work"), QStringLiteral("row Work/Sub")}));
}

// The tree is A with l1 to l11 nested below it. The records name the moved folder and nine levels
// under it, ten in all, so l10 and l11 move along without a record. The item's own directory in
// A/l1 must not appear either.
TEST(ArchivFolderOperations, AMovedTreeIsRecordedNineLevelsDeep)
{
    Library library;
    QString deepest = QStringLiteral("A");
    for (int level = 1; level <= 11; ++level)
        deepest += QStringLiteral("/l%1").arg(level);
    makeFolder(library.archiv, deepest);
    makeFolder(library.archiv, QStringLiteral("Target"));
    library.addItem(1, QStringLiteral("A/l1"));

    auto moved = library.folders->moveArchivFolderInto(library.path(QStringLiteral("A")), library.path(QStringLiteral("Target")));
    ASSERT_TRUE(moved) << qPrintable(moved.error().message());
    QStringList expected;
    QString folder = *moved;
    expected.append(QStringLiteral("folder ") + folder);
    for (int level = 1; level <= 9; ++level) {
        folder += QStringLiteral("/l%1").arg(level);
        expected.append(QStringLiteral("folder ") + folder);
    }
    // The deletion of the old place comes last, after all records of the new one, and names only
    // the top folder.
    expected.append(QStringLiteral("folder-delete ") + library.path(QStringLiteral("A")));
    EXPECT_EQ(library.recorder.folderRecords(), expected);
}

// "Café" composed and decomposed are two folders on this disk; each
// operation on one leaves the other, its items and every mention of it alone.
TEST(ArchivFolderOperations, ComposedAndDecomposedTwinsStayApart)
{
    // The two names look alike but differ as strings: the first ends in the single character
    // U+00E9, the second in a plain e followed by the combining accent U+0301. Comparing them
    // after Unicode normalization would merge the two folders.
    const QString composed = QStringLiteral("Caf\u00e9");
    const QString decomposed = QStringLiteral("Cafe\u0301");
    enum class Step { rename, move, remove };
    // Each step gets a library of its own, because each one uses up the composed folder.
    // SCOPED_TRACE adds the step's number to any failure, as the checks after the branches are
    // shared.
    for (const Step step : {Step::rename, Step::move, Step::remove}) {
        SCOPED_TRACE(int(step));
        Library library;
        makeFolder(library.archiv, QStringLiteral("Target"));
        auto inComposed = library.addItem(1, composed);
        auto inDecomposed = library.addItem(2, decomposed);
        // One item mentions both spellings. Each step may change or remove only the second entry
        // and must leave the decomposed one as it is.
        auto member = library.addItem(3, QStringLiteral("Inbox"), {decomposed, composed + QStringLiteral("/x")});
        library.addRows({composed, decomposed});
        ASSERT_TRUE(QFileInfo(library.path(decomposed)).isDir());

        const QString twin = library.path(decomposed);
        if (step == Step::rename) {
            // The set of expanded folders is optional: here and in the move below nullptr is
            // passed for it.
            ASSERT_TRUE(library.folders->renameArchivFolder(library.path(composed), QStringLiteral("Renamed"), nullptr));
            EXPECT_EQ(inComposed->physicalFolderPath(), QStringLiteral("Renamed"));
            EXPECT_EQ(member->collections(), (QStringList{decomposed, QStringLiteral("Renamed/x")}));
        } else if (step == Step::move) {
            ASSERT_TRUE(library.folders->moveArchivFolderInto(library.path(composed), library.path(QStringLiteral("Target")),
                                                              nullptr));
            // The moved folder keeps its composed spelling in its new place; only the target is
            // put in front.
            EXPECT_EQ(inComposed->physicalFolderPath(), QStringLiteral("Target/") + composed);
            EXPECT_EQ(member->collections(), (QStringList{decomposed, QStringLiteral("Target/") + composed + QStringLiteral("/x")}));
        } else {
            ASSERT_TRUE(library.folders->deleteArchivFolder(library.path(composed)));
            EXPECT_FALSE(library.stored(1));
            EXPECT_EQ(member->collections(), QStringList{decomposed});
        }
        // Compares pointers: the twin must still be the same object in the context, not a copy
        // that was deleted and inserted again. The checks after it look at the twin's path in
        // memory, its directory, its meta.json and its row.
        EXPECT_EQ(library.stored(2), inDecomposed);
        EXPECT_EQ(inDecomposed->physicalFolderPath(), decomposed);
        EXPECT_FALSE(library.itemFolder(2, twin).isEmpty());
        EXPECT_EQ(library.sidecar(2, twin).physicalFolderPath, decomposed);
        EXPECT_TRUE(library.rowPaths().contains(decomposed));
    }
}
