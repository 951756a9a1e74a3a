// SPDX-License-Identifier: AGPL-3.0-or-later
// Restores of backup ZIPs into real libraries in temporary folders: the real
// application state, store file, collection store and search index, wired to
// the backup service as the program wires them.
#include "BackupFixtures.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/app/ProgramBackup.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/backup/RestoreCounters.h"
#include "Pellorin/backup/RestoreJournal.h"
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/statvfs.h>

using namespace BackupFixtures;

namespace {

// Exports a backup from one library in a temporary folder and restores it into another, then
// compares store rows, files, collections and counts. open() makes a folder the program's library,
// makeService() and exportLibrary() produce the ZIP, and restore() runs the import and waits for
// background work. Library manager, folder layout, search index and swap gate are shared by the
// process, so one library is open at a time, and what container() or rows() gives must be read
// before the next open(). The final test needs no application: it writes a restore journal by hand
// and lets recoverFolders() work on it.
class Restore : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Jobs in the pool may still use the application state, so they end before it is
        // destroyed.
        QThreadPool::globalInstance()->waitForDone();
        state.reset();
    }

    // Opens `folder` as the program's library, as a library chosen earlier is
    // opened at launch: its store is loaded (or rebuilt from its folders).
    void open(const QString &folder)
    {
        QThreadPool::globalInstance()->waitForDone();
        state.reset();
        QDir().mkpath(folder);
        ASSERT_TRUE(ObjectStoreService::library()->createModelContainer(folder).has_value());
        // Set before restoreLibraryAccess(), which takes the library folder from this setting, and
        // before the new state starts up on it.
        Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), folder);
        LibraryManager::shared().restoreLibraryAccess();
        state = std::make_unique<AppState>(std::make_unique<AppStateCore>(LifecycleServices::standard()));
        QCoro::waitFor(state->appStateCore().lifecycleManager().initialize());
        ASSERT_EQ(FileStructureManager::shared().libraryRootURL().value_or(QString()), folder);
        QThreadPool::globalInstance()->waitForDone();
    }

    std::shared_ptr<ModelContainer> container() { return state->appStateCore().lifecycleManager().modelContainer(); }

    LibraryBackupService makeService(bool wired = true)
    {
        LibraryBackupService::Environment environment;
        environment.temporaryDirectory = temporary.path();
        // The service asks the fixture for the time, so a test knows the date a replacement stamps
        // on the items and the seconds in its pre-restore folder's name.
        environment.clock = [this] { return now; };
        LibraryBackupService service(environment);
        // Unwired, the service has no way to exchange the open store, and a replacement is refused
        // with libraryNotAvailable.
        if (wired)
            ProgramBackup::install(service);
        return service;
    }

    // Moves each export to a numbered name, so a second export in the same test leaves the first
    // in place. The count is raised first: backup-1.zip, then backup-2.zip.
    QString exportLibrary(LibraryBackupService &service)
    {
        auto exported = await(service.exportBackup({}));
        // An EXPECT, since gtest's ASSERT needs a function without a return value.
        EXPECT_TRUE(exported.has_value());
        const QString kept = temporary.filePath(QStringLiteral("backup-%1.zip").arg(++exports));
        QFile::rename(*exported, kept);
        return kept;
    }

    // Awaits the import and then the thread pool, so that searches made by a test come after the
    // background work has ended. Without `progress` the reports are dropped.
    Expected<BackupImportCounts, BackupError> restore(LibraryBackupService &service, const QString &zip,
                                                      BackupImportMode mode,
                                                      QList<std::pair<qint64, qint64>> *progress = nullptr)
    {
        auto result = await(service.importBackup(zip, mode, *state, container(), [progress](qint64 at, qint64 total) {
            if (progress)
                progress->append({at, total});
        }));
        QThreadPool::globalInstance()->waitForDone();
        return result;
    }

    // Item and snapshot rows as their sidecar records, by uuid, with the
    // library root written as "<root>" so two libraries compare.
    QMap<QString, QByteArray> rows(bool withUpdatedAt = true)
    {
        QMap<QString, QByteArray> found;
        const QString root = FileStructureManager::shared().libraryRootURL().value_or(QString());
        auto items = container()->mainContext().fetch(FetchDescriptor<Item>{});
        for (const auto &item : items.value_or(std::vector<std::shared_ptr<Item>>{})) {
            ItemMeta meta = ItemMeta::from(*item);
            if (!withUpdatedAt)
                meta.updatedAt = QDateTime();
            // Collection paths in a record are absolute; with the root cut out,
            // /a/source/Collections/Reading and /a/merged/Collections/Reading read the same.
            found.insert(meta.uuid, meta.encode().replace(root.toUtf8(), "<root>"));
        }
        return found;
    }

    // Hidden files and whatever lies below a hidden folder are left out, and in sidecars the
    // update date can be blanked as in rows(). Such a sidecar must decode, since the result is
    // used unchecked.
    static QMap<QString, QByteArray> visibleFiles(const QString &root, const QString &folder, bool withUpdatedAt = true)
    {
        QMap<QString, QByteArray> files;
        const auto all = filesBelow(root, folder);
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.key().startsWith(QLatin1Char('.')) || it.key().contains(QStringLiteral("/.")))
                continue;
            QByteArray bytes = it.value();
            if (it.key().endsWith(QStringLiteral("meta.json")) && !withUpdatedAt) {
                ItemMeta meta = *ItemMeta::decode(bytes);
                meta.updatedAt = QDateTime();
                bytes = meta.encode();
            }
            files.insert(it.key(), bytes.replace(root.toUtf8(), "<root>"));
        }
        return files;
    }

    TempFolder libraries;
    TempFolder temporary;
    std::unique_ptr<AppState> state;
    // Later than the stamps the fixtures write in March 2026, so a date set by a replacement
    // cannot be mistaken for one from the backup.
    QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    int exports = 0;
};

// The keys whose values differ or that only one side has.
QStringList differences(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    QStringList keys;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!b.contains(it.key()) || b.value(it.key()) != it.value())
            keys.append(it.key());
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()))
            keys.append(it.key());
    }
    return keys;
}

// Both modes start from the same ZIP and an empty target. A merge keeps the backup's update dates,
// so rows and sidecars are compared whole; a replacement gives the items the date of the restore,
// so those dates are blanked and checked apart.
TEST_F(Restore, ALibraryComesBackWholeByMergeAndByReplacement)
{
    const QString source = libraries.filePath(QStringLiteral("source"));
    buildLibrary(source);
    open(source);
    LibraryBackupService service = makeService();
    const QString zip = exportLibrary(service);
    // Taken while the source is open: rows() reads the open store.
    const auto sourceRows = rows();
    const auto sourceRowsUnstamped = rows(false);
    ASSERT_EQ(sourceRows.size(), 20);
    const auto sourceArchiv = visibleFiles(source, QStringLiteral("Archiv"));
    const auto sourceArchivUnstamped = visibleFiles(source, QStringLiteral("Archiv"), false);
    const auto sourceCollections = visibleFiles(source, QStringLiteral("Collections"));

    for (const BackupImportMode mode : {BackupImportMode::merge, BackupImportMode::replace}) {
        const bool replace = mode == BackupImportMode::replace;
        SCOPED_TRACE(replace ? "replace" : "merge");
        const QString target = libraries.filePath(replace ? QStringLiteral("replaced") : QStringLiteral("merged"));
        open(target);
        QList<std::pair<qint64, qint64>> progress;
        const auto counts = restore(service, zip, mode, &progress);
        ASSERT_TRUE(counts.has_value()) << counts.error().message().toStdString();

        if (replace) {
            EXPECT_EQ(*counts, (BackupImportCounts{0, 0, 0}));
            EXPECT_EQ(differences(rows(false), sourceRowsUnstamped), QStringList{});
            EXPECT_EQ(differences(visibleFiles(target, QStringLiteral("Archiv"), false), sourceArchivUnstamped), QStringList{});
            EXPECT_EQ(differences(visibleFiles(target, QStringLiteral("Collections")), sourceCollections), QStringList{});
            const auto items = container()->mainContext().fetch(FetchDescriptor<Item>{});
            ASSERT_TRUE(items.has_value());
            for (const auto &item : *items)
                EXPECT_EQ(item->updatedAt(), now);
            // The content replaced is kept under .trash, in a folder named after the second of the
            // restore.
            EXPECT_TRUE(QFileInfo(target + QStringLiteral("/.trash/pre-restore-%1").arg(now.toSecsSinceEpoch())).isDir());
        } else {
            EXPECT_EQ(*counts, (BackupImportCounts{20, 0, 0}));
            EXPECT_EQ(differences(rows(), sourceRows), QStringList{});
            EXPECT_EQ(differences(visibleFiles(target, QStringLiteral("Archiv")), sourceArchiv), QStringList{});
            // Members are added one by one, so the membership date is the
            // restore's; those an item's own record names come with the item.
            for (const QString &path : {QStringLiteral("Reading"), QStringLiteral("Reading/Later")}) {
                const auto restored = CollectionMetadata::read(target + QStringLiteral("/Collections/") + path);
                const auto original = CollectionMetadata::read(source + QStringLiteral("/Collections/") + path);
                ASSERT_TRUE(restored.has_value());
                EXPECT_EQ(restored->name, original->name);
                EXPECT_EQ(restored->description, original->description);
                // As sets, because members added one by one need not keep their order.
                EXPECT_EQ(QSet<QString>(restored->items.cbegin(), restored->items.cend()),
                          QSet<QString>(original->items.cbegin(), original->items.cend()));
            }
            // 20 items are reported in steps of ten, with a first report before any item is done.
            EXPECT_EQ(progress, (QList<std::pair<qint64, qint64>>{{0, 20}, {10, 20}, {20, 20}}));
        }
        // Item 1 alone holds this word, so finding it shows the restored page was indexed.
        EXPECT_TRUE(Corlith::SearchIndexManager::shared().searchIDs(QStringLiteral("zeppelin")).contains(uuid(1)));
        EXPECT_TRUE(QDir(target).entryList({QStringLiteral(".import-staging-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }
}

// Sets up items for the outcomes of a merge: newer in the backup, newer here, new, too deep,
// unreadable and refused. The collections do the same for members: present, unknown and refused.
// One merge is then checked for counts, log, rows, files, notifications and the restore counters,
// and a second one with a fresh export must find nothing newer.
TEST_F(Restore, AMergeKeepsWhatIsNewerLocallyAndBringsInTheRest)
{
    // The library the backup is made from.
    const QString source = libraries.filePath(QStringLiteral("source"));
    const QString sourceReading = source + QStringLiteral("/Collections/Reading");
    writeItem(source, QStringLiteral("Inbox"), 1, stamp(50), {sourceReading});
    writeItem(source, QStringLiteral("Inbox"), 2, stamp(10));
    writeItem(source, QStringLiteral("Projects/Old"), 3, stamp(10), {source + QStringLiteral("/Collections/Only")});
    writeItem(source, QStringLiteral("a/b/c/d/e/f/g/h/i/j/k"), 4, stamp(10));   // 12 levels down
    writeItem(source, QStringLiteral("a/b/c/d/e/f/g/h/i/j/k/l"), 5, stamp(10)); // 13: too deep
    writeTestFile(source + QStringLiteral("/Archiv/Inbox/broken__") + uuid(6) + QStringLiteral("/meta.json"), "{");
    // uuid(99) belongs to no item, so it has to drop out when members are added.
    writeCollection(source, QStringLiteral("Reading"), QStringLiteral("Reading"), {uuid(1), uuid(3), uuid(99)},
                    QStringLiteral("theirs"));
    // A record the library cannot take (its uuid is no uuid), listed in a
    // collection: the collection does not keep it.
    ItemMeta odd = itemMeta(QStringLiteral("Inbox"), 7, stamp(10), {});
    odd.uuid = QStringLiteral("not-a-uuid");
    writeTestFile(source + QStringLiteral("/Archiv/Inbox/odd/meta.json"), odd.encode());
    writeCollection(source, QStringLiteral("Only"), QStringLiteral("Only"), {uuid(3), uuid(98), odd.uuid});

    // The library restored into: items 1 and 2 exist, 1 older, 2 newer.
    const QString local = libraries.filePath(QStringLiteral("local"));
    writeItem(local, QStringLiteral("Inbox"), 1, stamp(20));
    writeItem(local, QStringLiteral("Inbox"), 2, stamp(30));
    // Same folder as the backup's collection, with another name and description, to show which
    // side wins.
    writeCollection(local, QStringLiteral("Reading"), QStringLiteral("Mine"), {}, QStringLiteral("ours"));

    open(source);
    LibraryBackupService service = makeService();
    const QString zip = exportLibrary(service);
    open(local);

    QStringList announced;
    QObject observer;
    // Subscribed after the local library is open, so opening it adds nothing to the list.
    for (const char *name : {"RefreshItemList", "RefreshArchivFolders", "LibraryImported"})
        NotificationCenter::shared().observe(QString::fromLatin1(name), &observer,
                                             [&announced, name](const QVariantMap &) { announced.append(QString::fromLatin1(name)); });
    const int generation = RestoreCounters::restoreGeneration();
    // The progress callback is where the test gets to run code during the merge, so the depth is
    // sampled there.
    QList<int> depthDuringMerge;
    // Caught just around the merge, so that the log holds its messages and not those of opening
    // the library.
    testing::internal::CaptureStdout();
    auto counts = await(service.importBackup(zip, BackupImportMode::merge, *state, container(),
                                             [&](qint64, qint64) { depthDuringMerge.append(RestoreCounters::restoreDepth()); }));
    const std::string log = testing::internal::GetCapturedStdout();
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(counts.has_value());

    // 1 newer in the backup, 3 and 4 new; 2 newer here; 6 broken, 7 refused; 5 too deep.
    EXPECT_EQ(*counts, (BackupImportCounts{3, 1, 2}));
    EXPECT_NE(log.find(("⚠️ Backup import: item at broken__" + uuid(6) + " failed: ").toStdString()), std::string::npos) << log;
    ModelContext &context = container()->mainContext();
    EXPECT_EQ((*ItemStore::fetch(uuid(1), context))->updatedAt(), stamp(50));
    EXPECT_EQ((*ItemStore::fetch(uuid(2), context))->updatedAt(), stamp(30));
    EXPECT_TRUE(*ItemStore::fetch(uuid(4), context));
    EXPECT_FALSE(*ItemStore::fetch(uuid(5), context));
    EXPECT_TRUE(QFileInfo(local + QStringLiteral("/Archiv/a/b/c/d/e/f/g/h/i/j/k/l")).isDir());
    EXPECT_TRUE(QFileInfo(local + QStringLiteral("/Archiv/Projects/Old")).isDir());

    // The local collection keeps its own record and gains the members it can.
    const QString reading = local + QStringLiteral("/Collections/Reading");
    const auto mine = CollectionMetadata::read(reading);
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(mine->name, QStringLiteral("Mine"));
    EXPECT_EQ(mine->description, QStringLiteral("ours"));
    EXPECT_EQ(mine->items, (QStringList{uuid(1), uuid(3)}));
    const auto only = CollectionMetadata::read(local + QStringLiteral("/Collections/Only"));
    ASSERT_TRUE(only.has_value());
    EXPECT_EQ(only->name, QStringLiteral("Only"));
    EXPECT_EQ(only->items, QStringList{uuid(3)});
    const auto third = *ItemStore::fetch(uuid(3), context);
    EXPECT_TRUE(third->collections().contains(reading));
    EXPECT_TRUE(third->collections().contains(local + QStringLiteral("/Collections/Only")));
    // Membership is kept in three places: the collection's list, the item's row and the item's
    // sidecar; a merge must update them together.
    EXPECT_TRUE(ItemMeta::decode(readTestFile(FileStructureManager::shared().itemDirectory(*third).value()
                                              + QStringLiteral("/meta.json")))
                    ->collections.contains(reading));

    EXPECT_EQ(announced, (QStringList{QStringLiteral("RefreshItemList"), QStringLiteral("RefreshArchivFolders"),
                                      QStringLiteral("LibraryImported")}));
    EXPECT_FALSE(depthDuringMerge.isEmpty());
    // One restore is under way at each report, and none afterwards; the generation rises by one
    // for the whole merge, not per item.
    for (int depth : depthDuringMerge)
        EXPECT_EQ(depth, 1);
    EXPECT_EQ(RestoreCounters::restoreDepth(), 0);
    EXPECT_EQ(RestoreCounters::restoreGeneration(), generation + 1);

    // The same backup again finds nothing newer.
    const auto again = restore(service, exportLibrary(service), BackupImportMode::merge);
    ASSERT_TRUE(again.has_value());
    // Item 4 lies deeper than sync's folder lookup reaches: like a change from
    // another device it is applied again, unchanged.
    EXPECT_EQ(again->imported, 1);
    EXPECT_EQ(again->failed, 0);
    // The rest are the same on both sides: kept as the same, not as newer.
    EXPECT_EQ(again->kept, 0);
    EXPECT_EQ(again->same, 3);
    EXPECT_EQ((*ItemStore::fetch(uuid(4), context))->updatedAt(), stamp(10));
}

// An absolute path from a backup names the root of the library it was made in, so what lies below
// its Collections folder is the part that another library can use. Nothing below it, or no such
// folder, gives no path.
TEST(BackupCollectionPaths, OnlyPathsThroughACollectionsFolderOrRelativeOnesPass)
{
    const struct {
        const char *in;
        std::optional<QString> out;
    } cases[] = {
        {"/Users/me/Library/Collections/Work/Later", QStringLiteral("Work/Later")},
        {"/old/Archiv/Work", std::nullopt},
        {"Work/Later", QStringLiteral("Work/Later")},
        {"/old/Collections/", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LibraryBackupService::backupCollectionPath(QString::fromUtf8(c.in)), c.out) << c.in;
}

// The archives in the table have an Archiv folder and a single kind of trouble. The restore must
// refuse them with a message that names the entry, and the library must be the same afterwards,
// down to the names at its root. Two further archives follow the table: one without Archiv,
// refused as well, and one with an old-style name, which is accepted.
TEST_F(Restore, HostileArchivesAreRefusedBeforeAnythingIsWritten)
{
    const QString local = libraries.filePath(QStringLiteral("local"));
    writeItem(local, QStringLiteral("Inbox"), 1, stamp(1));
    open(local);
    writeTestFile(local + QStringLiteral("/sentinel.txt"), "untouched");
    const auto archivBefore = filesBelow(local, QStringLiteral("Archiv"));
    // Listed after sentinel.txt is written; hidden names count, so a staging folder left behind
    // would show.
    const QStringList rootBefore = QDir(local).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    LibraryBackupService service = makeService();

    struct statvfs volume {};
    ASSERT_EQ(statvfs(QFile::encodeName(local).constData(), &volume), 0);
    // Bytes that an ordinary process can still write on this volume; the next loop makes entries
    // for more than that.
    const qint64 free = qint64(volume.f_bavail) * qint64(volume.f_frsize);
    QList<ZipEntry> huge{{"Archiv/Inbox/", {}, true}};
    // Each entry will claim 0xFFFFFFF0 bytes, nearly the most a 32-bit size field holds, so the
    // count follows the free space: with 10,000,000,000 bytes free the division gives 2, and
    // entries 0 to 2 claim about 12.9 billion bytes.
    for (qint64 i = 0; i <= free / 0xFFFFFFF0LL; ++i)
        huge.append({QByteArray("Archiv/big-") + QByteArray::number(i), "x"});

    const ZipEntry inbox{"Archiv/Inbox/", {}, true};
    // `reason` is the start of the message after its fixed opening. Archiv/./a.txt leads to the
    // same file as Archiv/a.txt, and Archiv/f cannot be both a file and the parent of Archiv/f/g.
    const struct {
        const char *name;
        QList<ZipEntry> entries;
        const char *reason;
        std::function<bool(const QByteArray &)> lie; // entries whose size is patched
        // What the patched headers claim. 10 is below the 200,000 bytes that come out; 20,000,000
        // is far above an entry of 2,000 bytes.
        quint32 size = 0;
    } cases[] = {
        {"parent", {inbox, {"../x", "escaped"}}, "unsafe entry path: ../x"},
        {"inner parent", {inbox, {"a/../../x", "escaped"}}, "unsafe entry path: a/../../x"},
        {"absolute", {inbox, {"/abs", "escaped"}}, "unsafe entry path: /abs"},
        {"link", {inbox, {"Archiv/Inbox/link", "/etc", false, S_IFLNK | 0777}}, "unsafe entry path: Archiv/Inbox/link"},
        {"fifo", {inbox, {"Archiv/Inbox/pipe", "", false, S_IFIFO | 0644}}, "unsafe entry path: Archiv/Inbox/pipe"},
        {"duplicate", {inbox, {"Archiv/a.txt", "1"}, {"Archiv/./a.txt", "2"}}, "unsafe entry path: Archiv/./a.txt"},
        {"file then folder", {inbox, {"Archiv/f", "file"}, {"Archiv/f/g", "inside"}}, "unsafe entry path: Archiv/f"},
        {"beyond free space", huge, "not enough free space for Archiv/big-",
         [](const QByteArray &name) { return name.startsWith("Archiv/big-"); }, 0xFFFFFFF0},
        {"inflates past its size", {inbox, {"Archiv/bomb", QByteArray(200'000, '\0'), false, 0, true}},
         "entry larger than it declares: Archiv/bomb", [](const QByteArray &name) { return name == "Archiv/bomb"; }, 10},
        // Honest about nothing: a few bytes that say they unpack to 20 MB.
        {"far past the archive's size", {inbox, {"Archiv/bomb", QByteArray(2000, 'b')}},
         "unpacks to far more than the archive's size at Archiv/bomb",
         [](const QByteArray &name) { return name == "Archiv/bomb"; }, 20'000'000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString zip = temporary.filePath(QString::fromLatin1(c.name) + QStringLiteral(".zip"));
        writeZip(zip, c.entries);
        if (c.lie)
            patchDeclaredSize(zip, c.lie, c.size);
        const auto result = restore(service, zip, BackupImportMode::merge);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind(), BackupError::Kind::invalidBackup);
        // Compared by its start, since after "Archiv/big-" the message goes on with the entry's
        // number.
        EXPECT_TRUE(result.error().message().startsWith(
            QStringLiteral("This file is not a valid library backup: ") + QString::fromUtf8(c.reason)))
            << result.error().message().toStdString();
        EXPECT_EQ(QDir(local).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), rootBefore);
        // "../x" taken from the library's root would land here, beside the library.
        EXPECT_FALSE(QFileInfo::exists(libraries.filePath(QStringLiteral("x"))));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/abs")));
        EXPECT_EQ(filesBelow(local, QStringLiteral("Archiv")), archivBefore);
        EXPECT_EQ(readTestFile(local + QStringLiteral("/sentinel.txt")), "untouched");
        EXPECT_EQ(RestoreCounters::restoreDepth(), 0);
    }

    // No Archiv at all.
    const QString empty = temporary.filePath(QStringLiteral("empty.zip"));
    writeZip(empty, {{"backup-manifest.json", "{}"}, {"Collections/", {}, true}});
    const auto refused = restore(service, empty, BackupImportMode::replace);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().message(), QStringLiteral("This file is not a valid library backup: no Archiv folder inside"));
    EXPECT_EQ(QDir(local).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), rootBefore);

    // A name without the UTF-8 flag is code page 437: 0x82 is "é".
    const QString legacy = temporary.filePath(QStringLiteral("legacy.zip"));
    writeZip(legacy, {inbox, {"Archiv/Caf\x82/", {}, true, 0, false, true}});
    ASSERT_TRUE(restore(service, legacy, BackupImportMode::merge).has_value());
    EXPECT_TRUE(QFileInfo(local + QStringLiteral("/Archiv/Caf\u00e9")).isDir());
}

// Four replacements in a row on one library: refused without wiring, undone after its second move
// fails, carried out, and refused because its pre-restore folder exists. The clock stands still,
// so they share one pre-restore name; the test clears that folder away before the third.
TEST_F(Restore, AReplacementKeepsThePreviousContentAndUndoesAFailedSwap)
{
    const QString source = libraries.filePath(QStringLiteral("source"));
    writeItem(source, QStringLiteral("Inbox"), 1, stamp(1));
    // Listed by the collection although its sidecar does not say so.
    writeItem(source, QStringLiteral("Inbox"), 2, stamp(2));
    writeCollection(source, QStringLiteral("Reading"), QStringLiteral("Reading"), {uuid(2)});
    open(source);
    LibraryBackupService service = makeService();
    const QString zip = exportLibrary(service);

    // A library without Collections.
    const QString local = libraries.filePath(QStringLiteral("local"));
    writeItem(local, QStringLiteral("Inbox"), 7, stamp(7), {}, QStringLiteral("obsolete"));
    open(local);
    // Removed after opening, in case that made the folder; the later replacement then has nothing
    // but Archiv to move away.
    QDir(local + QStringLiteral("/Collections")).removeRecursively();
    ASSERT_TRUE(Corlith::SearchIndexManager::shared().searchIDs(QStringLiteral("obsolete")).contains(uuid(7)));
    const auto localArchiv = filesBelow(local, QStringLiteral("Archiv"));

    // Without the store behind the application state nothing is touched.
    LibraryBackupService unwired = makeService(false);
    const auto unavailable = restore(unwired, zip, BackupImportMode::replace);
    ASSERT_FALSE(unavailable.has_value());
    EXPECT_EQ(unavailable.error().kind(), BackupError::Kind::libraryNotAvailable);
    EXPECT_FALSE(QFileInfo::exists(local + QStringLiteral("/.trash")));

    // A pre-restore folder already holding Collections makes the second move
    // fail after the first one: both are taken back.
    const QString preRestore = local + QStringLiteral("/.trash/pre-restore-%1").arg(now.toSecsSinceEpoch());
    // The library gets a Collections folder so there is a second move, and the waiting folder of
    // that name stops it.
    QDir().mkpath(local + QStringLiteral("/Collections"));
    QDir().mkpath(preRestore + QStringLiteral("/Collections"));
    const auto blocked = restore(service, zip, BackupImportMode::replace);
    ASSERT_FALSE(blocked.has_value());
    // Archiv had been moved by then; equal files mean it was moved back.
    EXPECT_EQ(filesBelow(local, QStringLiteral("Archiv")), localArchiv);
    EXPECT_TRUE(QFileInfo(local + QStringLiteral("/Collections")).isDir());
    EXPECT_FALSE(QFileInfo::exists(preRestore + QStringLiteral("/Archiv")));
    // The open store still holds the old item, so store and folders agree after the undo.
    EXPECT_TRUE(*ItemStore::fetch(uuid(7), container()->mainContext()));
    EXPECT_EQ(RestoreCounters::restoreDepth(), 0);
    // Clears the obstacle and the extra Collections, so the next attempt starts from a library
    // that has Archiv alone.
    QDir(local + QStringLiteral("/.trash")).removeRecursively();
    QDir(local + QStringLiteral("/Collections")).removeRecursively();

    const auto replaced = restore(service, zip, BackupImportMode::replace);
    ASSERT_TRUE(replaced.has_value()) << replaced.error().message().toStdString();
    EXPECT_EQ(QDir(preRestore).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Archiv")});
    EXPECT_EQ(filesBelow(preRestore, QStringLiteral("Archiv")), localArchiv);
    EXPECT_TRUE(QFileInfo(local + QStringLiteral("/Collections/Reading/collection.json")).isFile());
    EXPECT_TRUE(QFileInfo(local + QStringLiteral("/Archiv/Inbox")).isDir());
    ModelContext &context = container()->mainContext();
    EXPECT_FALSE(*ItemStore::fetch(uuid(7), context));
    const auto second = *ItemStore::fetch(uuid(2), context);
    ASSERT_TRUE(second);
    // Taken from the collection's own list, since the item's sidecar named none; the path is
    // already that of this library.
    EXPECT_EQ(second->collections(), QStringList{local + QStringLiteral("/Collections/Reading")});
    EXPECT_EQ(second->updatedAt(), now);
    // The sidecar must agree with the row, or a later rebuild from the folders would bring back
    // the old date and lose the collection.
    const auto written = ItemMeta::decode(readTestFile(FileStructureManager::shared().itemDirectory(*second).value()
                                                       + QStringLiteral("/meta.json")));
    EXPECT_EQ(written->updatedAt, now);
    EXPECT_EQ(written->collections, second->collections());
    // The index forgets what the library no longer holds.
    EXPECT_FALSE(Corlith::SearchIndexManager::shared().searchIDs(QStringLiteral("obsolete")).contains(uuid(7)));

    // A second replacement in the same second finds its pre-restore folder taken.
    const auto sameSecond = restore(service, zip, BackupImportMode::replace);
    ASSERT_FALSE(sameSecond.has_value());
    EXPECT_TRUE(*ItemStore::fetch(uuid(2), context));
    EXPECT_TRUE(QFileInfo(local + QStringLiteral("/Collections/Reading/collection.json")).isFile());
    EXPECT_TRUE(QDir(local).entryList({QStringLiteral(".import-staging-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_EQ(RestoreCounters::restoreDepth(), 0);
}

// The test itself acts as the writer: it enters the gate, starts a replacement, and finds the gate
// closed but the restore waiting, with folders and journal untouched. Leaving the gate lets the
// restore run, and store and folders afterwards hold the backup's item.
TEST_F(Restore, WritersWaitForAReplacementAndThenWriteIntoTheNewLibrary)
{
    const QString source = libraries.filePath(QStringLiteral("source"));
    writeItem(source, QStringLiteral("Inbox"), 1, stamp(1));
    open(source);
    LibraryBackupService service = makeService();
    const QString zip = exportLibrary(service);

    const QString local = libraries.filePath(QStringLiteral("local"));
    writeItem(local, QStringLiteral("Inbox"), 2, stamp(2));
    open(local);
    const auto localArchiv = filesBelow(local, QStringLiteral("Archiv"));

    // A capture writing its files when the replacement begins: the folders
    // stay where they are until it is done.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    ASSERT_TRUE(gate.tryEnter());
    std::optional<Expected<BackupImportCounts, BackupError>> result;
    auto running = [&]() -> QCoro::Task<> {
        result.emplace(co_await service.importBackup(zip, BackupImportMode::replace, *state, container(), {}));
    }();
    // The restore reaches the gate in its own time, so the test waits until it has closed it.
    ASSERT_TRUE(waitUntil([&] { return gate.isClosed(); }));
    EXPECT_FALSE(gate.tryEnter()) << "a capture arriving now waits";
    // Gives the waiting restore a chance to go on too early; the two checks below would catch it.
    QCoreApplication::processEvents();
    EXPECT_EQ(filesBelow(local, QStringLiteral("Archiv")), localArchiv);
    EXPECT_FALSE(QFileInfo::exists(RestoreJournal::path(local)));

    bool reopened = false;
    // Connected before leave(), so a reopening that follows at once is not missed.
    QObject::connect(&gate, &LibrarySwapGate::reopened, &gate, [&] { reopened = true; });
    gate.leave();
    ASSERT_TRUE(waitUntil([&] { return result.has_value() && reopened; }));
    ASSERT_TRUE(result->has_value()) << result->error().message().toStdString();
    // The waiting capture now finds the restored library in place.
    ASSERT_TRUE(gate.tryEnter());
    gate.leave();
    EXPECT_TRUE(*ItemStore::fetch(uuid(1), container()->mainContext()));
    EXPECT_FALSE(*ItemStore::fetch(uuid(2), container()->mainContext()));
    // The item's folder name contains its uuid, so this checks the folders on disk and not just
    // the store.
    EXPECT_TRUE(QDir(local + QStringLiteral("/Archiv/Inbox")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u' ').contains(uuid(1)));
}

// Keeps what `task` gives in `out`; the pointer lives in the coroutine's own
// frame, where a lambda's captures would not.
template<typename T>
QCoro::Task<> storeWhenDone(QCoro::Task<T> task, std::optional<T> *out)
{
    // `out` stays empty until the task ends, which is how the tests tell waiting from done; the
    // optional must outlive the task returned here. emplace() builds the value in place, so T
    // needs no default constructor.
    out->emplace(co_await std::move(task));
}

// A writer held inside the gate stops the restore halfway while other work arrives: a page and a
// landing-page mark that can wait, a page and an image removal that cannot, and a write of
// crawl.json. What cannot wait fails at once and changes nothing. A replacement makes the waiting
// work fail with libraryRestored, as its library is gone; a merge lets it through.
TEST_F(Restore, ACrawlAndAnImageRemovalAcrossARestoreEndInTheRestoredLibraryOrFailClearly)
{
    const QString source = libraries.filePath(QStringLiteral("source"));
    writeItem(source, QStringLiteral("Inbox"), 1, stamp(1));
    open(source);
    LibraryBackupService service = makeService();
    const QString zip = exportLibrary(service);

    for (const BackupImportMode mode : {BackupImportMode::replace, BackupImportMode::merge}) {
        const bool replacing = mode == BackupImportMode::replace;
        SCOPED_TRACE(replacing ? "replace" : "merge");
        const QString local = libraries.filePath(replacing ? QStringLiteral("local-r") : QStringLiteral("local-m"));
        const QString second = writeItem(local, QStringLiteral("Inbox"), 2, stamp(2));
        const QByteArray withImage = "<html><body><p>Two</p><img src=\"a.png\"></body></html>";
        // Overwrites the page made by writeItem() before the library is opened, so that item 2 has
        // an image to remove.
        writeTestFile(second + QStringLiteral("/snapshot.html"), withImage);
        open(local);

        CrawlConfiguration config;
        config.startURL = QUrl(QStringLiteral("http://127.0.0.1:9/docs/"));
        config.crawlFolderName = QStringLiteral("Site");
        auto writer = std::make_unique<CrawlItemWriter>(config, QStringLiteral("5E55A1ED-0000-4000-8000-00000000C4A1"),
                                                        container()->mainContext());
        const QUrl first(QStringLiteral("http://127.0.0.1:9/docs/a.html"));
        ASSERT_TRUE(writer->savePage(first, first, QStringLiteral("A"), QStringLiteral("<p>a</p>"), {}, 0, std::nullopt));
        const QString crawlFolder = local + QStringLiteral("/Archiv/") + config.crawlFolderRelativePath();
        ASSERT_TRUE(QFileInfo(crawlFolder + QStringLiteral("/crawl.json")).isFile());

        // A writer inside holds the restore at its closed gate.
        LibrarySwapGate &gate = LibrarySwapGate::shared();
        ASSERT_TRUE(gate.tryEnter());
        std::optional<Expected<BackupImportCounts, BackupError>> result;
        auto running = storeWhenDone(service.importBackup(zip, mode, *state, container(), {}), &result);
        // From here to leave() the gate is shut with a writer inside, so what the test starts
        // meets a restore that has begun and cannot go on.
        ASSERT_TRUE(waitUntil([&] { return gate.isClosed(); }));

        // Meanwhile: a page saved the waiting way, one that cannot wait, an
        // image removal, crawl.json.
        const QUrl later(QStringLiteral("http://127.0.0.1:9/docs/b.html"));
        std::optional<Expected<CrawlPageRecord, CrawlError>> waited;
        // Started but not awaited; it comes back at the gate with `waited` still empty.
        auto saving = storeWhenDone(writer->savePageAsync(later, later, QStringLiteral("B"), QByteArray("<p>b</p>"), {}, 1,
                                                          std::nullopt, std::nullopt),
                                    &waited);
        // The mark of the landing page a browser crawl writes into meta.json.
        std::optional<Expected<LibrarySwapGate::Pass, CrawlError>> marking;
        // On success this gives a pass into the library, which stays in `marking` until it is
        // dropped.
        auto entering = storeWhenDone(writer->waitForLibrary(), &marking);
        const QUrl refused(QStringLiteral("http://127.0.0.1:9/docs/c.html"));
        // The direct call has no way to wait, so it fails at once. This `now` hides the fixture's
        // clock value.
        const auto now = writer->savePage(refused, refused, QStringLiteral("C"), QStringLiteral("<p>c</p>"), {}, 1, std::nullopt);
        ASSERT_FALSE(now);
        EXPECT_EQ(now.error().code, CrawlError::Code::libraryRestored);
        const auto item = *ItemStore::fetch(uuid(2), container()->mainContext());
        const auto stripping = ItemPostProcessing::stripImagesFromItem(item);
        ASSERT_FALSE(stripping);
        EXPECT_TRUE(stripping.error().message().contains(QStringLiteral("being restored")));
        EXPECT_EQ(readTestFile(second + QStringLiteral("/snapshot.html")), withImage);
        const QByteArray manifestBefore = readTestFile(crawlFolder + QStringLiteral("/crawl.json"));
        // Called at the closed gate it leaves the file alone; on a merge the last checks see the
        // later state written.
        writer->writeManifest();
        EXPECT_EQ(readTestFile(crawlFolder + QStringLiteral("/crawl.json")), manifestBefore) << "written only afterwards";
        QCoreApplication::processEvents();
        EXPECT_FALSE(waited.has_value()) << "the page waits for the restore";
        EXPECT_FALSE(marking.has_value()) << "the landing page's mark waits for the restore";

        gate.leave();
        ASSERT_TRUE(waitUntil([&] { return result.has_value() && waited.has_value() && marking.has_value(); }));
        ASSERT_TRUE(result->has_value()) << result->error().message().toStdString();
        // The pass is granted after a merge, where the crawl's library lives on, and refused after
        // a replacement.
        ASSERT_EQ(marking->has_value(), !replacing);
        if (replacing)
            EXPECT_EQ(marking->error().code, CrawlError::Code::libraryRestored);
        marking.reset();
        writer->finish({});
        // Its pages need no relink: the crawl is whole.
        QCoro::waitFor(writer->markFinished());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        const QStringList pages = QDir(crawlFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (replacing) {
            // The crawl's library is gone: nothing of it is made in the restored one.
            ASSERT_FALSE(waited->has_value());
            EXPECT_EQ(waited->error().code, CrawlError::Code::libraryRestored);
            // finish() and markFinished() ran for a library that is gone and must not have made
            // the folder anew.
            EXPECT_FALSE(QFileInfo::exists(crawlFolder));
            EXPECT_FALSE(*ItemStore::fetch(uuid(2), container()->mainContext()));
        } else {
            // Merged into: the waiting page is saved whole, crawl.json follows.
            ASSERT_TRUE(waited->has_value()) << waited->error().errorDescription().toStdString();
            // Pages a and b; c was refused at the gate and is not made up for later.
            EXPECT_EQ(pages.size(), 2) << pages.join(u' ').toStdString();
            const auto manifest = CrawlManifest::decode(readTestFile(crawlFolder + QStringLiteral("/crawl.json")));
            ASSERT_TRUE(manifest);
            EXPECT_EQ(manifest->pages.size(), 2);
            EXPECT_TRUE(manifest->finishedAt.has_value());
            ASSERT_TRUE(*ItemStore::fetch((*waited)->itemUUID, container()->mainContext()));
            // Asked again once the restore is done, the removal goes through.
            EXPECT_TRUE(ItemPostProcessing::stripImagesFromItem(*ItemStore::fetch(uuid(2), container()->mainContext())));
        }
        EXPECT_FALSE(gate.isClosed());
        writer.reset();
    }
}

// Covers an equal date with files missing here, a newer backup copy of an item in a local
// collection, and an item gone from this library. Each counts as imported, and the files, the row,
// the sidecar and the collection's list must agree afterwards.
TEST_F(Restore, AMergeDecidesAsSyncDoes)
{
    // The backup: item 1 as it is locally, 2 newer than the local copy, 3
    // deleted here since the backup was made.
    const QString source = libraries.filePath(QStringLiteral("source"));
    // The same number, date and word as the local copy, so the two records are equal and what
    // differs is whether the files are there.
    writeItem(source, QStringLiteral("Inbox"), 1, stamp(10), {}, QStringLiteral("pendingword"));
    writeItem(source, QStringLiteral("Inbox"), 2, stamp(40));
    writeItem(source, QStringLiteral("Inbox"), 3, stamp(10));
    open(source);
    LibraryBackupService service = makeService();
    const QString zip = exportLibrary(service);

    const QString local = libraries.filePath(QStringLiteral("local"));
    const QString first = writeItem(local, QStringLiteral("Inbox"), 1, stamp(10), {}, QStringLiteral("pendingword"));
    const QString mine = local + QStringLiteral("/Collections/Mine");
    // Older than the backup's copy, 20 against 40, and in a collection the backup does not know.
    writeItem(local, QStringLiteral("Inbox"), 2, stamp(20), {mine});
    writeCollection(local, QStringLiteral("Mine"), QStringLiteral("Mine"), {uuid(2)});
    open(local);
    ModelContext &context = container()->mainContext();
    // Item 1's record arrived by sync, its files not yet.
    QFile::remove(first + QStringLiteral("/snapshot.html"));
    (*ItemStore::fetch(uuid(1), context))->setContentPending(true);
    ASSERT_TRUE(context.save());

    const auto counts = restore(service, zip, BackupImportMode::merge);
    ASSERT_TRUE(counts.has_value());
    // Three imported: item 1 for its missing files, 2 for its later date, 3 because it is not
    // here.
    EXPECT_EQ(*counts, (BackupImportCounts{3, 0, 0}));

    const struct {
        int item;
        QDateTime updatedAt;
        QStringList collections;
    } cases[] = {
        {1, stamp(10), {}},
        {2, stamp(40), {mine}}, // newer in the backup, still in the local collection
        {3, stamp(10), {}},     // back again
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        const auto item = *ItemStore::fetch(uuid(c.item), context);
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->contentPending());
        EXPECT_EQ(item->updatedAt(), c.updatedAt);
        EXPECT_EQ(item->collections(), c.collections);
        const QString folder = FileStructureManager::shared().itemDirectory(*item).value();
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/snapshot.html")));
        EXPECT_EQ(ItemMeta::decode(readTestFile(folder + QStringLiteral("/meta.json")))->collections, c.collections);
    }
    // The backup's record of item 2 names no collection, yet the local list keeps it.
    EXPECT_EQ(CollectionMetadata::read(mine)->items, QStringList{uuid(2)});
}

} // namespace

// A merge stopped while its backup was still being unpacked: the items of
// the batches under way stay staged for the launch to bring to their end;
// every other staged item, a half-unpacked one or a crawl's page, goes, and
// the launch is told how far the merge had come. A second look the same
// launch takes finds the same.
TEST(RestoreRecovery, AMergeStoppedWhileUnpackingKeepsOnlyTheBatchesUnderWay)
{
    struct Case {
        const char *name;
        QList<int> placing; // items of the batches under way
        qint64 done;
    };
    // The first case must report 40 + 2 = 42 items done, the second 0 + 0.
    const QList<Case> cases{{"batches under way", {1, 2}, 40}, {"before the first batch", {}, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder library;
        const QString root = library.path();
        // The journal names the staging folder relative to the library, and the fixtures treat it
        // as a library of its own, so items land in Archiv below it.
        const QString stagingName = QStringLiteral(".import-staging-A");
        const QString staging = root + QLatin1Char('/') + stagingName;
        QMap<int, QString> staged;
        for (int n = 1; n <= 3; ++n)
            staged.insert(n, writeItem(staging, QStringLiteral("Inbox/Deep"), n, stamp(10), {}));
        // The crawl's page is whole, record included, and still goes, since no batch was placing
        // it.
        const QString crawlPage = writeItem(staging, QStringLiteral("Site"), 4, stamp(10), {});
        writeTestFile(staging + QStringLiteral("/Archiv/Site/crawl.json"), "{}");
        // Its record was still to come.
        writeTestFile(staging + QStringLiteral("/Archiv/Inbox/half/snapshot.html"), "<p>half</p>");
        writeCollection(staging, QStringLiteral("Reading"), QStringLiteral("Reading"), {uuid(1)});

        RestoreJournal journal;
        journal.kind = RestoreJournal::Kind::merge;
        journal.phase = RestoreJournal::Phase::unpacking;
        journal.staging = stagingName;
        // Ninety is far more than the staged items: recovery must pass on the journal's number,
        // not a count of folders.
        journal.itemCount = 90;
        journal.itemsDone = c.done;
        for (int n : c.placing) {
            const auto meta = ItemMeta::decode(readTestFile(staged.value(n) + QStringLiteral("/meta.json")));
            ASSERT_TRUE(meta);
            // Paths are written from the library's root, so the cut leaves
            // .import-staging-A/Archiv/Inbox/Deep and the item's folder. formOf() is taken from
            // the record as it lies in staging.
            journal.placing.append({uuid(n), staged.value(n).mid(root.size() + 1), RestoreJournal::formOf(*meta)});
        }
        ASSERT_TRUE(journal.write(root));

        // The second look starts from what the first has left and must find the same, so the
        // journal and the kept items cannot be used up by looking.
        for (int look = 0; look < 2; ++look) {
            const LibraryBackupService::Interrupted found = LibraryBackupService::recoverFolders(root);
            EXPECT_EQ(found.state, LibraryBackupService::Interrupted::State::mergeStopped);
            // The items still being placed count as done, for the launch brings them to their end.
            EXPECT_EQ(found.itemsDone, c.done + c.placing.size());
            EXPECT_EQ(found.itemCount, 90);
            for (int n = 1; n <= 3; ++n) {
                const bool kept = c.placing.contains(n);
                // With batches under way, items 1 and 2 stay and 3 goes; with none, the three go.
                EXPECT_EQ(QFileInfo::exists(staged.value(n) + QStringLiteral("/snapshot.html")), kept) << n;
                EXPECT_EQ(QFileInfo::exists(staged.value(n) + QStringLiteral("/meta.json")), kept) << n;
            }
            EXPECT_FALSE(QFileInfo::exists(crawlPage));
            EXPECT_FALSE(QFileInfo::exists(staging + QStringLiteral("/Archiv/Site")));
            EXPECT_FALSE(QFileInfo::exists(staging + QStringLiteral("/Archiv/Inbox/half")));
            // A parent folder does not outlast its items: Deep goes too once nothing is kept in
            // it.
            EXPECT_EQ(QFileInfo::exists(staging + QStringLiteral("/Archiv/Inbox/Deep")), !c.placing.isEmpty());
            // The backup's collections are whole: they are unpacked first.
            EXPECT_TRUE(QFileInfo::exists(staging + QStringLiteral("/Collections/Reading/collection.json")));
            EXPECT_TRUE(QFileInfo::exists(RestoreJournal::path(root)));
        }
    }
}
