// SPDX-License-Identifier: AGPL-3.0-or-later
// The mirror against real libraries: the program's application state, store
// and collection tree over folders in a temporary directory, and the shared
// folder as a plain directory. Device A writes the copy, an empty device B
// restores from it.
#include "../app/ProgramProcess.h"
#include "BackupFixtures.h"
#include "MirrorTestSupport.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/app/ProgramSync.h"
#include "Pellorin/syncbridge/manager/SyncManager.h"
#include "Pellorin/backup/mirror/MirrorMaintainer.h"
#include "Pellorin/syncbridge/manager/SyncMirrorMaintainer.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Tarvane/journal/JournalJson.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <future>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace BackupFixtures;

namespace {

using Kind = MirrorMaintainer::PassOutcome::Kind;

// Set by the parent test in the environment of the child it starts. The library variable is also
// the switch: without it MirrorChild skips itself, so a plain run of the whole test program never
// stops at the hold.
const char *childLibraryVariable = "PELLORIN_TEST_MIRROR_LIBRARY";
const char *childSyncVariable = "PELLORIN_TEST_MIRROR_SYNC";
// The number of the sidecar upload the child stops in front of, counted from 1: with 11, ten
// sidecar uploads have gone through when it holds.
const char *childHoldVariable = "PELLORIN_TEST_MIRROR_HOLD_AT_SIDECAR";

// The program's application state, store and collection tree on `folder`.
std::unique_ptr<AppState> openProgramLibrary(const QString &folder)
{
    // The folder need not exist: opening device B starts from a path where nothing has been made
    // yet.
    QDir().mkpath(folder);
    if (!ObjectStoreService::library()->createModelContainer(folder).has_value())
        return nullptr;
    // The settings and the library manager are shared by the whole process, so one library is open
    // at a time. Opening another folder points both at it, which is why the fixture drops the
    // earlier state before it calls this.
    Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), folder);
    LibraryManager::shared().restoreLibraryAccess();
    auto state = std::make_unique<AppState>(std::make_unique<AppStateCore>(LifecycleServices::standard()));
    // Initialisation is a coroutine; waiting here hands the caller a state that is ready. The wait
    // for the thread pool after it lets jobs queued meanwhile finish before a test looks at the
    // files or the store.
    QCoro::waitFor(state->appStateCore().lifecycleManager().initialize());
    QThreadPool::globalInstance()->waitForDone();
    return state;
}

// Starts from the environment the program itself builds and replaces only what would differ from
// run to run: time, device id and host name. With those fixed, the copies made by the child, by
// the fixture and by a second maintainer can be compared byte for byte. `key` picks the state
// file, so two mirrors of one library under different keys know nothing of each other's uploads.
MirrorMaintainer::Environment environmentFor(std::shared_ptr<SyncTransport> transport, const QString &key,
                                             const QString &folder, AppState &state,
                                             std::shared_ptr<SyncClock> clock)
{
    MirrorMaintainer::Environment env = ProgramSync::mirrorEnvironment(
        std::move(transport), SyncManager::mirrorStateFile(folder, key), SyncManager::stagingFolder(folder),
        state.appStateCore().lifecycleManager().modelContainer());
    env.clock = std::move(clock);
    env.deviceID = [] { return std::optional<QString>(QStringLiteral("device-a")); };
    env.hostName = [] { return QStringLiteral("host"); };
    return env;
}

// Both libraries and the shared folder lie in one temporary directory. open() puts the maintainer
// on one library at a time; the transport, the clock and the collected log lines carry over from
// one open() to the next, so a test that counts calls or lines clears them first or filters for a
// name.
class Mirror : public ::testing::Test
{
protected:
    void SetUp() override { QDir().mkpath(sync()); }
    void TearDown() override
    {
        // The maintainer works on the container the state supplies, so it ends first. Pool jobs
        // are waited out before the state goes, so that none runs on while its library is being
        // taken down.
        maintainer.reset();
        QThreadPool::globalInstance()->waitForDone();
        state.reset();
    }

    QString sync() const { return temporary.filePath(QStringLiteral("sync")); }
    QString libraryA() const { return temporary.filePath(QStringLiteral("A")); }
    QString libraryB() const { return temporary.filePath(QStringLiteral("B")); }
    // Follows the library opened last: after open(libraryB()) this is B's staging folder, no
    // longer A's.
    QString staging() const { return openFolder + QStringLiteral("/Database/sync-outbox"); }

    // Closes the library open before, in the same order as TearDown, and starts a new maintainer
    // on `folder`. Calling it for a second folder is how a test turns from device A into device B,
    // with the same shared folder behind both.
    void open(const QString &folder)
    {
        maintainer.reset();
        QThreadPool::globalInstance()->waitForDone();
        state.reset();
        state = openProgramLibrary(folder);
        ASSERT_TRUE(state);
        openFolder = folder;
        MirrorMaintainer::Environment env = environmentFor(transport, QStringLiteral("key"), folder, *state, clock);
        // Warnings of a pass or a restore end up in `lines`, where tests count them or print them
        // when an expectation fails.
        env.log = [this](const QString &line) { lines.append(line); };
        env.changesPerStateSave = changesPerStateSave;
        maintainer = std::make_unique<MirrorMaintainer>(env);
    }

    std::shared_ptr<ModelContainer> container() { return state->appStateCore().lifecycleManager().modelContainer(); }

    // Forced unless told otherwise, so a test can run pass after pass without moving the clock.
    // With `force` false the pass runs only when it is due. The clock state stays { 1, 0 }; tests
    // that need another call runUpdate() themselves.
    MirrorMaintainer::PassOutcome pass(bool force = true)
    {
        return maintainer->runUpdate(force, HLCClockState { 1, 0 }, {});
    }

    // File names in one folder of the copy, sorted so that lists compare directly. A folder that
    // does not exist gives an empty list, and an empty name lists the files at the top of the
    // copy.
    QStringList mirrored(const QString &folder) const
    {
        QStringList names = QDir(sync() + QStringLiteral("/backup/") + folder).entryList(QDir::Files);
        names.sort();
        return names;
    }

    // Reads from the library open now, so the same number means B's row after B is opened. The
    // result is null when the fetch gives nothing.
    std::shared_ptr<Item> item(int n)
    {
        auto fetched = ItemStore::fetch(uuid(n), container()->mainContext());
        return fetched ? *fetched : nullptr;
    }

    // The item must exist in the open library, since the pointer is used unchecked. The title is
    // saved to the store before this returns, so the next pass meets a stored change.
    void retitle(int n, const QString &title)
    {
        item(n)->setTitle(title);
        ASSERT_TRUE(container()->mainContext().save().has_value());
    }

    // The transport notes each call as a verb and a path. "upload " is seven characters, so
    // "upload backup/items/x.aar" comes back as "backup/items/x.aar". A file sent twice is listed
    // twice.
    QStringList uploads() const
    {
        QStringList found;
        for (const QString &call : transport->calls()) {
            if (call.startsWith(QStringLiteral("upload ")))
                found.append(call.mid(7));
        }
        return found;
    }

    // Declared before the transport, whose initialiser takes its path from here. Members are
    // destroyed in reverse order, so the directory also outlasts the others.
    QTemporaryDir temporary;
    std::shared_ptr<ChoosyTransport> transport = std::make_shared<ChoosyTransport>(temporary.filePath("sync"));
    // Moves when a test advances it, which lets the tests stand one second before a limit and then
    // exactly on it.
    std::shared_ptr<ManualSyncClock> clock = std::make_shared<ManualSyncClock>();
    std::unique_ptr<AppState> state;
    std::unique_ptr<MirrorMaintainer> maintainer;
    QString openFolder;
    QStringList lines;
    // Read by open(), which copies it into the environment: a test has to set it before opening
    // the library, as a later change does not reach the running maintainer.
    int changesPerStateSave = 200;
};

TEST_F(Mirror, FirstPassWritesTheWholeCopyAndAnUnchangedLibraryIsNotDueFor900Seconds)
{
    buildLibrary(libraryA());
    open(libraryA());
    // Not forced: with no earlier pass recorded, the first one is due at once.
    ASSERT_EQ(pass(false).kind, Kind::ran) << lines.join('\n').toStdString();

    const QStringList items = mirrored(QStringLiteral("items"));
    // Two files stand for an item in the copy, a sidecar with its metadata and an archive with its
    // files, so twenty items make forty files.
    EXPECT_EQ(items.filter(QStringLiteral(".meta.json")).size(), 20);
    EXPECT_EQ(items.filter(QStringLiteral(".aar")).size(), 20);
    EXPECT_TRUE(items.contains(uuid(1) + QStringLiteral(".meta.json")));
    EXPECT_EQ(mirrored(QStringLiteral("collections")).size(), 2);
    EXPECT_EQ(mirrored(QStringLiteral("crawls")),
              QStringList { MirrorMaintainer::crawlManifestFileName(QStringLiteral("session-1")) });
    const auto folders
        = MirrorRecords::decodeTextList(readTestFile(sync() + QStringLiteral("/backup/folders.json")));
    ASSERT_TRUE(folders.has_value());
    // Paths are relative to Archiv. An empty folder and a nested one are listed by name, since no
    // item's archive would bring them back, while the hidden .staging is left out.
    EXPECT_TRUE(folders->contains(QStringLiteral("Crawls/example.com")));
    EXPECT_TRUE(folders->contains(QStringLiteral("Empty Folder")));
    EXPECT_TRUE(folders->contains(QStringLiteral("Reading/Later")));
    EXPECT_FALSE(folders->contains(QStringLiteral(".staging")));
    // A folder with a meta.json belongs to an item and travels in that item's archive, so none of
    // these may appear in the folder list.
    for (const QString &folder : *folders)
        EXPECT_FALSE(QFileInfo::exists(libraryA() + QStringLiteral("/Archiv/") + folder + QStringLiteral("/meta.json")))
            << folder.toStdString();
    const auto manifest = MirrorMaintainer::Manifest::decode(readTestFile(sync() + QStringLiteral("/backup/library.json")));
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->deviceID, QStringLiteral("device-a"));
    EXPECT_EQ(manifest->itemCount, 20);
    // With nothing deleted the file is still written, as an empty object.
    EXPECT_EQ(readTestFile(sync() + QStringLiteral("/backup/tombstones.json")), QByteArray("{}"));
    const auto sidecar = MirrorMaintainer::Sidecar::decode(
        readTestFile(sync() + QStringLiteral("/backup/items/") + uuid(11) + QStringLiteral(".meta.json")));
    ASSERT_TRUE(sidecar.has_value());
    EXPECT_EQ(sidecar->meta.collections, QStringList { QStringLiteral("Reading") }) << "relative to Collections";
    // Archives are packed in the staging folder before they are sent; a finished pass leaves none
    // of them behind.
    EXPECT_TRUE(QDir(staging()).isEmpty());

    transport->clearCalls();
    // 899 seconds after the pass the next is not due and does not even touch the transport. One
    // second more makes 900 and it runs, but with the library unchanged it uploads nothing, the
    // manifest included.
    clock->advance(std::chrono::seconds(899));
    EXPECT_EQ(pass(false).kind, Kind::none);
    EXPECT_TRUE(transport->calls().isEmpty());
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(pass(false).kind, Kind::ran);
    EXPECT_TRUE(uploads().isEmpty()) << uploads().join(' ').toStdString();
}

TEST_F(Mirror, ChangedItemsUploadOnlyWhatChangedAndSupersededArchivesGoAfterAnHour)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    // Taken before the change, because the state names just the current archive of an item and the
    // name changes with the content.
    const QString oldArchive = maintainer->state().archives->value(uuid(2)).name;

    transport->clearCalls();
    // The title is in the sidecar and not in the archive, so the sidecar goes up again and no .aar
    // does.
    retitle(1, QStringLiteral("Only the title"));
    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_TRUE(uploads().contains(QStringLiteral("backup/items/") + uuid(1) + QStringLiteral(".meta.json")));
    EXPECT_TRUE(uploads().filter(QStringLiteral(".aar")).isEmpty());

    transport->clearCalls();
    const auto folder = FileStructureManager::shared().itemDirectory(*item(2));
    ASSERT_TRUE(folder.has_value());
    // A file more in the item's folder changes what is packed: the archive gets a new name and is
    // uploaded beside the old one, which moves to the retired list instead of being deleted.
    writeTestFile(*folder + QStringLiteral("/extra.css"), "body{}");
    retitle(2, QStringLiteral("With a new file"));
    ASSERT_EQ(pass().kind, Kind::ran);
    const QString newArchive = maintainer->state().archives->value(uuid(2)).name;
    EXPECT_NE(newArchive, oldArchive);
    EXPECT_EQ(uploads().filter(QStringLiteral(".aar")), QStringList { QStringLiteral("backup/items/") + newArchive });
    EXPECT_TRUE(maintainer->state().retiredArchives->contains(oldArchive));

    // The clock has not moved since the archive was retired, so this is 3599 seconds and the next
    // step makes 3600. Both passes are forced and so are not held back by the 900 seconds; it is
    // the pass that deletes the file, not the passing of time alone.
    clock->advance(std::chrono::seconds(3599));
    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_TRUE(mirrored(QStringLiteral("items")).contains(oldArchive));
    clock->advance(std::chrono::seconds(1));
    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_FALSE(mirrored(QStringLiteral("items")).contains(oldArchive));
    EXPECT_TRUE(mirrored(QStringLiteral("items")).contains(newArchive));
}

TEST_F(Mirror, DeletedItemLeavesTheCopyWithATombstone)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    // The archive's name and the item's folder are looked up first: once the row is removed,
    // neither can be found through it.
    const QString archive = maintainer->state().archives->value(uuid(4)).name;
    const auto folder = FileStructureManager::shared().itemDirectory(*item(4));
    // The maintainer is not told of the deletion. The pass has to notice that an item it has
    // recorded as uploaded is no longer in the store.
    container()->mainContext().remove(item(4));
    ASSERT_TRUE(container()->mainContext().save().has_value());
    QDir(*folder).removeRecursively();

    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_FALSE(mirrored(QStringLiteral("items")).contains(uuid(4) + QStringLiteral(".meta.json")));
    // Unlike a superseded archive, that of a deleted item does not wait an hour: it goes in the
    // same pass as the sidecar.
    EXPECT_FALSE(mirrored(QStringLiteral("items")).contains(archive));
    const auto tombstones
        = MirrorRecords::decodeTombstones(readTestFile(sync() + QStringLiteral("/backup/tombstones.json")));
    ASSERT_TRUE(tombstones.has_value());
    EXPECT_EQ(tombstones->keys(), QStringList { uuid(4) });
}

TEST_F(Mirror, FailuresLeaveThePassIncompleteAndRetryableSooner)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    // Kept to tell afterwards whether the failed upload was recorded. An item's hash may change in
    // the state only when its sidecar has arrived.
    const QString beforeHash = maintainer->state().itemMetaHash.value(uuid(6));
    for (int n : { 5, 6, 7 })
        retitle(n, QStringLiteral("Changed %1").arg(n));
    const QString failing = QStringLiteral("upload backup/items/") + uuid(6) + QStringLiteral(".meta.json");
    // Two calls fail, the sidecar of item 6 and the read of the tombstones; for the others nullopt
    // lets the call through. So items 5 and 7 show that one failed item does not stop the pass.
    transport->setFault([&](const QString &call) -> std::optional<TransportError> {
        if (call == failing)
            return TransportError::io(QStringLiteral("disk full"));
        if (call == QStringLiteral("download backup/tombstones.json"))
            return TransportError::unavailable(QStringLiteral("timed out"));
        return std::nullopt;
    });
    lines.clear();
    // Neither forced nor later than the pass before, yet it runs: what differs is the three titles
    // and the clock state, now { 2, 0 }. The calls below repeat { 2, 0 } with nothing changed, so
    // there the waiting time alone decides.
    ASSERT_EQ(maintainer->runUpdate(false, HLCClockState { 2, 0 }, {}).kind, Kind::ran);
    const auto after = maintainer->state();
    // The old hash stays, so the next pass still sees item 6 as changed and sends it again.
    EXPECT_EQ(after.itemMetaHash.value(uuid(6)), beforeHash);
    EXPECT_NE(after.itemMetaHash.value(uuid(5)), beforeHash);
    EXPECT_TRUE(maintainer->lastPassIncomplete());
    // The manifest is still owed after an incomplete pass; the complete one below clears both
    // flags.
    EXPECT_TRUE(maintainer->manifestWritePending());
    EXPECT_TRUE(lines.filter(QStringLiteral("⚠️ Mirror: upload of ") + uuid(6)).size() == 1);
    EXPECT_EQ(lines.filter(QStringLiteral("tombstones unreadable")).size(), 1);

    // Incomplete: due again after 120 s, not 900.
    transport->setFault({});
    clock->advance(std::chrono::seconds(119));
    EXPECT_EQ(maintainer->runUpdate(false, HLCClockState { 2, 0 }, {}).kind, Kind::none);
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(maintainer->runUpdate(false, HLCClockState { 2, 0 }, {}).kind, Kind::ran);
    EXPECT_FALSE(maintainer->lastPassIncomplete());
    EXPECT_FALSE(maintainer->manifestWritePending());
    // The hash has moved on at last, which shows that the retry delivered the sidecar.
    EXPECT_NE(maintainer->state().itemMetaHash.value(uuid(6)), beforeHash);
}

// A flush that fails keeps its files: the next save flushes them before the
// state names them.
TEST_F(Mirror, AFailedFlushKeepsItsFilesForTheNextSave)
{
    buildLibrary(libraryA());
    open(libraryA());
    std::atomic<int> flushes = 0;
    transport->setFault([&](const QString &call) -> std::optional<TransportError> {
        // The counter goes up on flush calls alone, as the comparison before && shuts out the
        // others. The first flush fails and the later ones succeed.
        if (call == QStringLiteral("flush") && ++flushes == 1)
            return TransportError::io(QStringLiteral("disk full"));
        return std::nullopt;
    });
    // A failed flush does not end the pass: it is logged, and the pass still counts as run.
    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("could not be flushed"))) << lines.join('\n').toStdString();
    // At least one more flush has to follow the failed one, or the files it held would never be
    // made durable.
    EXPECT_GE(flushes, 2);

    QStringList placed;
    for (const QString &name : mirrored(QStringLiteral("items")))
        placed.append(sync() + QStringLiteral("/backup/items/") + name);
    // Twenty sidecars and twenty archives.
    ASSERT_EQ(placed.size(), 40);
    QStringList flushed = transport->flushedFiles();
    flushed.removeIf([](const QString &file) { return !file.contains(QStringLiteral("/backup/items/")); });
    flushed.sort();
    // Sorted lists are compared, not sets, so each of the forty files has to be among the flushed
    // ones exactly once, those of the failed flush included.
    EXPECT_EQ(flushed, placed);
    // Read from the disk and not from the maintainer: the point is what the saved state names once
    // the files are flushed.
    const auto saved = MirrorRecords::State::decode(readTestFile(libraryA() + QStringLiteral("/Database/mirror-state-key.json")));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->itemMetaHash.size(), 20);
}

TEST_F(Mirror, CrawlManifestsFollowTheirSessions)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    const QString crawl = libraryA() + QStringLiteral("/Archiv/Crawls/example.com/crawl.json");
    const QString next = QStringLiteral(
        R"({"sessionID": "session-2", "createdAt": "2026-03-02T09:00:00Z", "startURL": "https://example.com/", "pages": []})");
    // The same crawl folder now holds another session. The file in the copy is named after the
    // session, so the pass has to add one file and remove the other instead of overwriting.
    writeTestFile(crawl, next.toUtf8());
    transport->clearCalls();
    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_EQ(mirrored(QStringLiteral("crawls")),
              QStringList { MirrorMaintainer::crawlManifestFileName(QStringLiteral("session-2")) });
    const auto record = JournalJson::decodeObject(readTestFile(sync() + QStringLiteral("/backup/crawls/")
                                                               + MirrorMaintainer::crawlManifestFileName(QStringLiteral("session-2"))));
    ASSERT_TRUE(record.has_value());
    // The manifest travels as its exact text together with its folder relative to Archiv, which is
    // enough for another device to write the same crawl.json in the same place.
    EXPECT_EQ(record->value(QStringLiteral("manifestJSON")).toString(), next);
    EXPECT_EQ(record->value(QStringLiteral("relativePath")).toString(), QStringLiteral("Crawls/example.com"));

    // Unchanged: nothing read or sent for it.
    transport->clearCalls();
    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_TRUE(transport->calls().filter(QStringLiteral("crawls")).isEmpty());

    // With its crawl.json gone, the session leaves both the copy and the state.
    QFile::remove(crawl);
    ASSERT_EQ(pass().kind, Kind::ran);
    EXPECT_TRUE(mirrored(QStringLiteral("crawls")).isEmpty());
    EXPECT_TRUE(maintainer->state().crawlManifests->isEmpty());
}

TEST_F(Mirror, ReturningItemLosesItsTombstoneInTheClosingMerge)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    // Another writer removed item 3 earlier, and a stranger B; this device
    // still has item 3 with an older change time.
    MirrorRecords::State local = maintainer->state();
    // Without a recorded hash the item looks to this device as if it had never been uploaded, so
    // the pass sends it as one that has come back.
    local.itemMetaHash.remove(uuid(3));
    maintainer->replaceState(local);
    writeTestFile(sync() + QStringLiteral("/backup/tombstones.json"),
                  MirrorRecords::encodeTombstones({ { uuid(3), clock->now() }, { QStringLiteral("B"), clock->now() } }));
    ASSERT_EQ(pass().kind, Kind::ran);
    const auto tombstones
        = MirrorRecords::decodeTombstones(readTestFile(sync() + QStringLiteral("/backup/tombstones.json")));
    ASSERT_TRUE(tombstones.has_value());
    // The tombstone of item 3 goes because the item is here again. That of B stays, as this device
    // has no such item: the pass merges into the list it finds and does not replace it with its
    // own.
    EXPECT_EQ(tombstones->keys(), QStringList { QStringLiteral("B") });
}

TEST_F(Mirror, DeletionDuringAPassWaitsForItAndRemovesTheCopy)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    // New files in the folders: each item is packed again, ahead of its upload.
    for (int n = 1; n <= 5; ++n) {
        retitle(n, QStringLiteral("Again %1").arg(n));
        const auto folder = FileStructureManager::shared().itemDirectory(*item(n));
        ASSERT_TRUE(folder.has_value());
        writeTestFile(*folder + QStringLiteral("/note.txt"), "changed");
    }
    // The clock then moves ten seconds, so a pass that recorded its end would leave a different
    // time.
    const auto firstPassAt = maintainer->lastFullPassAt();
    clock->advance(std::chrono::seconds(10));

    // Filled inside the hook below and awaited after the pass; the optional keeps the task alive
    // between the two.
    std::optional<QCoro::Task<Expected<bool, QString>>> deletion;
    int sidecars = 0;
    // The hook runs on the pass's own thread and blocks until the main thread has begun the
    // deletion. This works because update() leaves the main thread free to handle events while it
    // is awaited; with the pass on the main thread, the blocking call would wait for itself.
    transport->beforeCall = [&](const QString &call) {
        if (!call.startsWith(QStringLiteral("upload backup/items/")) || !call.endsWith(QStringLiteral(".meta.json")))
            return;
        if (++sidecars == 3)
            QMetaObject::invokeMethod(
                qApp, [&] { deletion.emplace(maintainer->deleteBackup()); }, Qt::BlockingQueuedConnection);
    };
    const auto outcome = BackupFixtures::await(maintainer->update(true, HLCClockState { 2, 0 }, {}));
    // The pass gives up once the deletion is asked for and reports that it did nothing.
    EXPECT_EQ(outcome.kind, Kind::none);
    ASSERT_TRUE(deletion.has_value());
    const auto deleted = BackupFixtures::await(std::move(*deletion));
    transport->beforeCall = {};
    EXPECT_TRUE(deleted.has_value());
    // The third upload, already under way when the deletion was asked for, goes through and no
    // fourth begins. The copy is empty afterwards because the deletion waits for the pass to stop
    // and then removes that sidecar too.
    EXPECT_EQ(sidecars, 3);
    EXPECT_TRUE(mirrored(QStringLiteral("items")).isEmpty()) << mirrored(QStringLiteral("items")).join(' ').toStdString();
    EXPECT_TRUE(mirrored(QString()).isEmpty());
    // The state on disk is reset to an empty one. Had it kept its hashes, a later pass would take
    // the deleted files for present and not send them.
    EXPECT_EQ(readTestFile(openFolder + QStringLiteral("/Database/mirror-state-key.json")), MirrorRecords::State {}.encode());
    EXPECT_FALSE(maintainer->deleteRequested());
    EXPECT_EQ(maintainer->lastFullPassAt(), firstPassAt) << "an abandoned pass records nothing";
    // The items packed ahead of the stopped uploads leave nothing staged.
    EXPECT_EQ(QDir(staging()).entryList({ QStringLiteral("mirror-*") }, QDir::Files), QStringList {});
}

// The maintainer ends while a pass is under way: the pass stops at its next
// question to the main thread, and the end waits for it without a loop of
// its own (nothing else this thread has to do runs meanwhile).
TEST_F(Mirror, EndingDuringAPassStopsItWithoutANestedEventLoop)
{
    buildLibrary(libraryA());
    open(libraryA());
    // Set on the pass's thread and read on this one, hence atomic.
    std::atomic<bool> underWay = false;
    transport->beforeCall = [&](const QString &) { underWay = true; };
    auto passing = std::async(std::launch::async, [this] {
        return maintainer->updateBlocking(true, HLCClockState { 1, 0 }, {});
    });
    // By the first transport call the other thread has already read `maintainer` and is inside the
    // pass, so the reset() below ends a maintainer in use and does not race with the reading of
    // the pointer.
    ASSERT_TRUE(waitUntil([&] { return underWay.load(); }));
    bool ranMeanwhile = false;
    // A timer of zero fires as soon as this thread handles events. If the maintainer's end ran an
    // event loop while it waits, the flag would be true right after reset().
    QTimer::singleShot(0, qApp, [&] { ranMeanwhile = true; });
    maintainer.reset();
    EXPECT_FALSE(ranMeanwhile) << "the end ran this thread's events";
    EXPECT_NE(passing.get().kind, Kind::blocked);
    transport->beforeCall = {};
    // The counter-check: the timer fires now, so the flag was false above because no events ran
    // and not because the timer was never armed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ranMeanwhile);
}

// The child: one pass over the library it is given, saving its state every
// four changes; it stops before its K-th sidecar upload and waits for the kill.
TEST(MirrorChild, RunsAPassUntilItIsKilled)
{
    if (!qEnvironmentVariableIsSet(childLibraryVariable))
        GTEST_SKIP() << "run by Mirror.APassKilledMidwayRedoesAtMostOneBatchAndEndsEqual as its child";
    const QString folder = qEnvironmentVariable(childLibraryVariable);
    auto state = openProgramLibrary(folder);
    ASSERT_TRUE(state);
    auto transport = std::make_shared<ChoosyTransport>(qEnvironmentVariable(childSyncVariable));
    const int holdAt = qEnvironmentVariableIntValue(childHoldVariable);
    int sidecars = 0;
    // Sidecar uploads alone are counted, as ++ is reached only when both name checks hold. The
    // stop comes before the upload, so the file with that number is not in the copy.
    transport->beforeCall = [&](const QString &call) {
        if (call.startsWith(QStringLiteral("upload backup/items/")) && call.endsWith(QStringLiteral(".meta.json"))
            && ++sidecars == holdAt) {
            std::printf("mirror child: held\n");
            // Into a pipe the output is buffered, and this process never exits normally: without
            // the flush the parent would wait in vain for the line.
            std::fflush(stdout);
            // pause() returns after a handled signal, so the loop goes back to waiting. Nothing
            // but the kill ends it.
            for (;;)
                ::pause();
        }
    };
    MirrorMaintainer::Environment env
        = environmentFor(transport, QStringLiteral("key"), folder, *state, std::make_shared<ManualSyncClock>());
    env.changesPerStateSave = 4;
    MirrorMaintainer maintainer(env);
    maintainer.runUpdate(true, HLCClockState { 1, 0 }, {});
    // Reached only if the pass made fewer sidecar uploads than the hold asks for; the parent would
    // otherwise just run into its timeout.
    FAIL() << "the pass ended before its hold";
}

// Killed before its 11th item is whole, a pass that saves every four changes
// leaves eight items recorded; the next pass sends the other twelve (two of
// them again) and the copy ends as one uninterrupted pass makes it.
TEST_F(Mirror, APassKilledMidwayRedoesAtMostOneBatchAndEndsEqual)
{
    // Only built here, not opened: the child works on the library first, and this process opens it
    // after the child is dead.
    buildLibrary(libraryA());
    {
        // The child gets an environment made around a home folder of its own. The block ends child
        // and folder before the library is opened here.
        TempFolder home;
        QProcessEnvironment environment = programEnvironment(home.path());
        environment.insert(QString::fromLatin1(childLibraryVariable), libraryA());
        environment.insert(QString::fromLatin1(childSyncVariable), sync());
        environment.insert(QString::fromLatin1(childHoldVariable), QStringLiteral("11"));
        ProgramProcess child(environment);
        ASSERT_TRUE(child.startProgram(QCoreApplication::applicationFilePath(),
                                       { QStringLiteral("--gtest_filter=MirrorChild.*") }));
        ASSERT_TRUE(child.waitForOutput("mirror child: held", 120000)) << child.output().constData();
        child.killHard();
    }
    const auto saved = MirrorRecords::State::decode(readTestFile(libraryA() + QStringLiteral("/Database/mirror-state-key.json")));
    ASSERT_TRUE(saved.has_value());
    // Saved after the fourth and the eighth item. The ninth and tenth had reached the copy but
    // were still waiting for the save at twelve, hence eight hashes here and ten sidecars below.
    EXPECT_EQ(saved->itemMetaHash.size(), 8);
    EXPECT_EQ(mirrored(QStringLiteral("items")).filter(QStringLiteral(".meta.json")).size(), 10);

    // The same batch size as the child's, set before open() because that is where it is read.
    changesPerStateSave = 4;
    open(libraryA());
    transport->clearCalls();
    ASSERT_EQ(pass().kind, Kind::ran) << lines.join('\n').toStdString();
    // 20 items less the 8 recorded make 12: ten the child never finished and the two it sent
    // without recording.
    EXPECT_EQ(uploads().filter(QStringLiteral(".meta.json")).size(), 12) << uploads().join(' ').toStdString();
    EXPECT_EQ(uploads().filter(QStringLiteral(".aar")).size(), 12);

    // The same library through one pass that nothing stopped.
    const QString clean = temporary.filePath(QStringLiteral("clean"));
    QDir().mkpath(clean);
    {
        // Its own state key makes this mirror start with nothing recorded, so it sends the whole
        // library although the other one has just finished. Library, clock and device names are
        // the same, so any difference can come only from the interruption.
        MirrorMaintainer whole(environmentFor(std::make_shared<DirectoryTransport>(clean), QStringLiteral("clean"),
                                              libraryA(), *state, clock));
        ASSERT_EQ(whole.runUpdate(true, HLCClockState { 1, 0 }, {}).kind, Kind::ran);
    }
    const auto resumed = filesBelow(sync(), QStringLiteral("backup"));
    const auto uninterrupted = filesBelow(clean, QStringLiteral("backup"));
    // Equal names first, so that a leftover of the killed pass in the shared folder is noticed as
    // well; the loop then compares the contents.
    EXPECT_EQ(resumed.keys(), uninterrupted.keys());
    for (auto it = uninterrupted.cbegin(); it != uninterrupted.cend(); ++it)
        EXPECT_EQ(resumed.value(it.key()), it.value()) << it.key().toStdString();
    const auto after = MirrorRecords::State::decode(readTestFile(libraryA() + QStringLiteral("/Database/mirror-state-key.json")));
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->itemMetaHash.size(), 20);
}

TEST_F(Mirror, APlantedLinkDeletesNothingOutsideTheSyncFolder)
{
    const QString outside = temporary.filePath(QStringLiteral("outside"));
    writeTestFile(outside + QStringLiteral("/precious.txt"), "keep");
    QDir().mkpath(sync() + QStringLiteral("/backup"));
    // The copy's items folder is a link to a folder elsewhere. Deleting the backup has to succeed
    // without following it, or precious.txt would go too.
    ASSERT_TRUE(QFile::link(outside, sync() + QStringLiteral("/backup/items")));
    open(libraryA());
    EXPECT_TRUE(maintainer->runDeleteBackup().has_value());
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious.txt")));
}

TEST_F(Mirror, AnEmptyDeviceRestoresTheLibraryFromTheCopy)
{
    const Library built = buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    // Read while A is the open library, as the measure for what B has to end up with.
    const auto filesA = filesBelow(libraryA(), QStringLiteral("Archiv/Inbox"));

    open(libraryB());
    transport->clearCalls();
    QStringList progress;
    const auto counts = maintainer->runRestore([&](const QString &text) { progress.append(text); });
    // The counts are restored, skipped and failed, in that order.
    EXPECT_EQ(counts, (MirrorMaintainer::RestoreCounts { 20, 0, 0 })) << lines.join('\n').toStdString();
    EXPECT_EQ(progress.value(0), QStringLiteral("Restoring 1 of 20…"));
    // An empty text ends the progress display.
    EXPECT_EQ(progress.last(), QString());

    auto rows = container()->mainContext().fetch(FetchDescriptor<Item> {});
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 20u);
    const auto filesB = filesBelow(libraryB(), QStringLiteral("Archiv/Inbox"));
    for (auto it = filesA.cbegin(); it != filesA.cend(); ++it) {
        if (it.key().endsWith(QStringLiteral("meta.json")))
            continue;
        // A viewer's cache is the device's own: the copy never holds it.
        if (it.key().endsWith(QStringLiteral("/.reader_temp.html"))) {
            EXPECT_FALSE(filesB.contains(it.key())) << it.key().toStdString();
            continue;
        }
        EXPECT_EQ(filesB.value(it.key()), it.value()) << it.key().toStdString();
    }
    // No item lies in this folder, so it can come back only through the folder list.
    EXPECT_TRUE(QFileInfo::exists(libraryB() + QStringLiteral("/Archiv/Empty Folder")));
    EXPECT_TRUE(QFileInfo::exists(libraryB() + QStringLiteral("/Archiv/Crawls/example.com/crawl.json")));
    const auto reading = CollectionMetadata::read(libraryB() + QStringLiteral("/Collections/Reading"));
    ASSERT_TRUE(reading.has_value());
    // Compared as sets, since the order of a collection's items is not part of what is checked.
    EXPECT_EQ(QSet<QString>(reading->items.begin(), reading->items.end()),
              (QSet<QString> { uuid(1), uuid(2), uuid(11) }));
    // The copy says just "Reading"; the restored item holds the full path below B's own
    // Collections folder, not A's.
    EXPECT_TRUE(item(11)->collections().contains(libraryB() + QStringLiteral("/Collections/Reading")));
    EXPECT_TRUE(QDir(staging()).isEmpty());

    transport->clearCalls();
    const auto again = maintainer->runRestore({});
    // A second restore finds the twenty items current from their sidecars alone and fetches no
    // archive.
    EXPECT_EQ(again, (MirrorMaintainer::RestoreCounts { 0, 20, 0 }));
    EXPECT_TRUE(transport->calls().filter(QStringLiteral(".aar")).isEmpty());
    (void)built;
}

TEST_F(Mirror, RestoreCountsSkipsAndFailuresAndRefusesHostileNames)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    const QString items = sync() + QStringLiteral("/backup/items/");
    const QString outside = temporary.filePath(QStringLiteral("outside"));

    // Removed after its last change: skipped without fetching its archive.
    auto tombstoned = MirrorMaintainer::Sidecar::decode(readTestFile(items + uuid(5) + QStringLiteral(".meta.json")));
    writeTestFile(sync() + QStringLiteral("/backup/tombstones.json"),
                  MirrorRecords::encodeTombstones({ { uuid(5), tombstoned->meta.updatedAt.addSecs(1) } }));
    // An archive that is not the one its sidecar names.
    auto mismatched = MirrorMaintainer::Sidecar::decode(readTestFile(items + uuid(6) + QStringLiteral(".meta.json")));
    // Only the sidecar is altered. The archive stays as it was and no longer matches the hash it
    // is checked against, so this item has to fail.
    mismatched->contentHash = QString(64, QLatin1Char('0'));
    writeTestFile(items + uuid(6) + QStringLiteral(".meta.json"), mismatched->encode());
    // A peer's sidecar whose id would name a path outside the staging folder.
    auto hostile = *mismatched;
    hostile.meta.uuid = QStringLiteral("../../../outside/evil");
    writeTestFile(items + QStringLiteral("zz-hostile.meta.json"), hostile.encode());
    // An absolute path, one with a ".." in it, and a plain one. "a/../b" would still end inside
    // Archiv, as "b", but is refused for its form; only "Kept" is created.
    writeTestFile(sync() + QStringLiteral("/backup/folders.json"),
                  MirrorRecords::encodeTextList({ outside + QStringLiteral("/abs"), QStringLiteral("a/../b"),
                                                  QStringLiteral("Kept") }));
    MirrorMaintainer::MirrorCollection collection { outside + QStringLiteral("/col"),
                                                    CollectionMetadata::fresh(QStringLiteral("Away")) };
    writeTestFile(sync() + QStringLiteral("/backup/collections/away.json"), collection.encode());

    open(libraryB());
    transport->clearCalls();
    const auto counts = maintainer->runRestore({});
    // 21 sidecars: item 5 is skipped, item 6 and the hostile one fail, and 18 are restored. The
    // refused folders and the refused collection do not enter these counts.
    EXPECT_EQ(counts, (MirrorMaintainer::RestoreCounts { 18, 1, 2 })) << lines.join('\n').toStdString();
    // The "-" after the id picks out the archive: a sidecar's name goes on with ".meta.json"
    // instead.
    EXPECT_TRUE(transport->calls().filter(uuid(5) + QStringLiteral("-")).isEmpty());
    EXPECT_EQ(lines.filter(QStringLiteral("⚠️ Restore: zz-hostile.meta.json failed")).size(), 1);
    // The test itself never creates this folder, so its mere existence would show that something
    // was written outside the library.
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(libraryB() + QStringLiteral("/Archiv/b")));
    EXPECT_TRUE(QFileInfo::exists(libraryB() + QStringLiteral("/Archiv/Kept")));
    EXPECT_TRUE(QDir(staging()).isEmpty()) << QDir(staging()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();
}

// Items go to the applier in batches: a second sidecar of an item already
// waiting in one lands after it, and is found current then.
TEST_F(Mirror, ASecondSidecarOfOneItemIsAppliedAfterTheFirstAndFoundCurrent)
{
    buildLibrary(libraryA());
    open(libraryA());
    ASSERT_EQ(pass().kind, Kind::ran);
    const QString items = sync() + QStringLiteral("/backup/items/");
    // The same content under a second name, so the copy lists 21 sidecars for twenty items.
    ASSERT_TRUE(QFile::copy(items + uuid(3) + QStringLiteral(".meta.json"), items + uuid(3) + QStringLiteral("-again.meta.json")));

    open(libraryB());
    const auto counts = maintainer->runRestore({});
    // The copy of item 3's sidecar counts as skipped, and the store below still has one row per
    // item.
    EXPECT_EQ(counts, (MirrorMaintainer::RestoreCounts { 20, 1, 0 })) << lines.join('\n').toStdString();
    auto rows = container()->mainContext().fetch(FetchDescriptor<Item> {});
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 20u);
    EXPECT_TRUE(QDir(staging()).isEmpty()) << QDir(staging()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();
}

// The program hands the sync manager this maintainer behind the manager's
// own interface, which it calls from a worker and waits on.
TEST_F(Mirror, TheProgramsMirrorRunsAPassAndRestoresThroughTheManagersCalls)
{
    buildLibrary(libraryA());
    open(libraryA());
    // Runs `work` on another thread and handles this thread's events until it is done. The
    // maintainer puts questions to the main thread, so a plain get() here would leave both sides
    // waiting for each other.
    const auto offMain = [](auto work) {
        auto done = std::async(std::launch::async, work);
        while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done.get();
    };
    // Built anew at each call, because folder and container are those of the library open at that
    // moment.
    const auto environment = [this] {
        MirrorMaintainer::Environment env
            = ProgramSync::mirrorEnvironment(transport, SyncManager::mirrorStateFile(openFolder, QStringLiteral("key")),
                                             SyncManager::stagingFolder(openFolder), container());
        env.clock = clock;
        env.deviceID = [] { return std::optional<QString>(QStringLiteral("device-a")); };
        env.log = [this](const QString &line) { lines.append(line); };
        return env;
    };
    // The fixture's own maintainer uses the same state file and so has to end before the program's
    // takes over.
    maintainer.reset();
    std::shared_ptr<SyncMirrorMaintainer> mirror = ProgramSync::mirror(environment());
    const MirrorPassOutcome first = offMain([&] { return mirror->update(true, HLCClockState { 1, 0 }, false, {}); });
    EXPECT_EQ(first.kind, MirrorPassOutcome::Kind::completed) << lines.join('\n').toStdString();
    EXPECT_EQ(mirrored(QStringLiteral("items")).filter(QStringLiteral(".aar")).size(), 20);
    // Not forced and straight after a completed pass, so it is not due; the manager's interface
    // calls that skipped.
    EXPECT_EQ(offMain([&] { return mirror->update(false, HLCClockState { 1, 0 }, false, {}); }).kind,
              MirrorPassOutcome::Kind::skipped);
    // Dropped before open(), which closes only the fixture's maintainer: this one still holds the
    // container of library A.
    mirror.reset();

    open(libraryB());
    maintainer.reset();
    mirror = ProgramSync::mirror(environment());
    // Through this interface the counts arrive as a finished sentence; the second restore turns
    // the same twenty items from restored to already current.
    EXPECT_EQ(offMain([&] { return mirror->restore({}); }), QStringLiteral("Restored 20 items; 0 already current."));
    EXPECT_TRUE(item(1) != nullptr);
    EXPECT_EQ(offMain([&] { return mirror->restore({}); }), QStringLiteral("Restored 0 items; 20 already current."));
    mirror.reset();
}

} // namespace
