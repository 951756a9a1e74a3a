// SPDX-License-Identifier: AGPL-3.0-or-later
// Every way back to a saved library, as the program composes it: a backup ZIP
// merged or put in place of the library, and the mirror in the sync folder
// restored, each through sync's applier. The same local library meets each:
// an item whose record came by sync while its files did not, an item changed
// here since the backup, and an item it does not hold.
#include "BackupFixtures.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/app/ProgramBackup.h"
#include "Pellorin/app/ProgramSync.h"
#include "Pellorin/syncbridge/manager/SyncManager.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/backup/mirror/MirrorMaintainer.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Tarvane/transport/DirectoryTransport.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace BackupFixtures;

namespace {

// The number of the value also goes into folder names: the runs use source-0, source-1 and
// source-2, and likewise for local.
enum class Way { zipMerge, zipReplace, mirror };

// Has one library open at a time, in state. open() switches to another, and container(), item()
// and service() then work on that one, so objects taken from the earlier library must not be used
// after the switch.
class RestoreTable : public ::testing::Test
{
protected:
    // Background tasks may still use the state, so they have to end before it is destroyed.
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        state.reset();
    }

    // Closes the library that is open, then starts the new one as the program does: container,
    // saved path, access, state. The wait at the end lets start-up work finish before a test
    // changes rows or files.
    void open(const QString &folder)
    {
        QThreadPool::globalInstance()->waitForDone();
        state.reset();
        QDir().mkpath(folder);
        ASSERT_TRUE(ObjectStoreService::library()->createModelContainer(folder).has_value());
        Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), folder);
        LibraryManager::shared().restoreLibraryAccess();
        state = std::make_unique<AppState>(std::make_unique<AppStateCore>(LifecycleServices::standard()));
        QCoro::waitFor(state->appStateCore().lifecycleManager().initialize());
        // The later checks find item folders through this shared manager, which would look in the
        // wrong library if the switch had not taken.
        ASSERT_EQ(FileStructureManager::shared().libraryRootURL().value_or(QString()), folder);
        QThreadPool::globalInstance()->waitForDone();
    }

    std::shared_ptr<ModelContainer> container() { return state->appStateCore().lifecycleManager().modelContainer(); }

    // The clock reads the fixture's fixed time, so the stamp a replacement gives can be compared
    // exactly. The lambda holds this, so the service must not outlive the fixture.
    LibraryBackupService service()
    {
        LibraryBackupService::Environment environment;
        environment.temporaryDirectory = temporary.path();
        environment.clock = [this] { return now; };
        LibraryBackupService made(environment);
        ProgramBackup::install(made);
        return made;
    }

    // Call it after open(library), since it takes the container of the library open at that
    // moment. The sync folder and device id are the same for writer and restorer; the state file
    // and staging folder belong to the library given.
    MirrorMaintainer::Environment mirrorEnvironment(const QString &library)
    {
        MirrorMaintainer::Environment environment = ProgramSync::mirrorEnvironment(
            std::make_shared<DirectoryTransport>(sync), SyncManager::mirrorStateFile(library, QStringLiteral("table")),
            SyncManager::stagingFolder(library), container());
        environment.clock = std::make_shared<ManualSyncClock>();
        environment.deviceID = [] { return std::optional<QString>(QStringLiteral("device-a")); };
        environment.hostName = [] { return QStringLiteral("host"); };
        // Kept in the fixture so that a failing check can print it and a test can search it.
        environment.log = [this](const QString &line) { lines.append(line); };
        return environment;
    }

    // Null both when the fetch fails and when the library has no such item.
    std::shared_ptr<Item> item(int n)
    {
        auto fetched = ItemStore::fetch(uuid(n), container()->mainContext());
        return fetched ? *fetched : nullptr;
    }

    TempFolder libraries;
    TempFolder temporary;
    TempFolder syncFolder;
    // Must stay below syncFolder, because members are initialised in the order they are declared.
    QString sync = syncFolder.path();
    std::unique_ptr<AppState> state;
    QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    QStringList lines;
};

TEST_F(RestoreTable, EveryWayBackGoesThroughTheProgramsApplier)
{
    const struct {
        const char *name;
        Way way;
    } ways[] = {
        {"zip merge", Way::zipMerge},
        {"zip replace", Way::zipReplace},
        {"mirror", Way::mirror},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.name);
        const QString source = libraries.filePath(QStringLiteral("source-%1").arg(int(w.way)));
        // Item 1 has the same stamp and text on both sides, so only its missing files give a
        // restore something to do.
        writeItem(source, QStringLiteral("Inbox"), 1, stamp(10), {}, QStringLiteral("pendingword"));
        writeItem(source, QStringLiteral("Inbox"), 2, stamp(20));
        writeItem(source, QStringLiteral("Inbox"), 3, stamp(30));
        open(source);
        QString zip;
        if (w.way == Way::mirror) {
            // Emptied first, so that the restore can only find what this source writes.
            QDir(sync).removeRecursively();
            QDir().mkpath(sync);
            MirrorMaintainer writer(mirrorEnvironment(source));
            ASSERT_EQ(writer.runUpdate(true, HLCClockState{1, 0}, {}).kind, MirrorMaintainer::PassOutcome::Kind::ran)
                << lines.join('\n').toStdString();
        } else {
            LibraryBackupService exporting = service();
            auto exported = await(exporting.exportBackup({}));
            ASSERT_TRUE(exported.has_value());
            zip = *exported;
        }

        const QString local = libraries.filePath(QStringLiteral("local-%1").arg(int(w.way)));
        const QString pending = writeItem(local, QStringLiteral("Inbox"), 1, stamp(10), {}, QStringLiteral("pendingword"));
        writeItem(local, QStringLiteral("Inbox"), 2, stamp(50));
        // Opened while item 1 is still whole, so the launch takes it in as a normal item. Only
        // then is its page removed and the row marked as pending.
        open(local);
        // Item 1's record arrived by sync, its files not yet.
        QFile::remove(pending + QStringLiteral("/snapshot.html"));
        item(1)->setContentPending(true);
        ASSERT_TRUE(container()->mainContext().save());

        if (w.way == Way::mirror) {
            MirrorMaintainer restoring(mirrorEnvironment(local));
            const MirrorMaintainer::RestoreCounts counts = restoring.runRestore({});
            // Items 1 and 3 come in, item 2 stays because the local stamp(50) is later than the
            // backup's stamp(20), and none fails. A ZIP merge must give the same counts.
            EXPECT_EQ(counts, (MirrorMaintainer::RestoreCounts{2, 1, 0})) << lines.join('\n').toStdString();
        } else {
            LibraryBackupService restoring = service();
            const BackupImportMode mode = w.way == Way::zipMerge ? BackupImportMode::merge : BackupImportMode::replace;
            const auto counts = await(restoring.importBackup(zip, mode, *state, container(), {}));
            QThreadPool::globalInstance()->waitForDone();
            ASSERT_TRUE(counts.has_value()) << counts.error().message().toStdString();
            if (mode == BackupImportMode::merge)
                EXPECT_EQ(*counts, (BackupImportCounts{2, 1, 0}));
        }

        // A replacement stamps every item it brings with its own time.
        const bool replaced = w.way == Way::zipReplace;
        const struct {
            const char *name;
            int item;
            QDateTime updatedAt;
        } rows[] = {
            // The files come in and the item is whole again.
            {"content pending", 1, replaced ? now : stamp(10)},
            // Changed here later: a merge keeps it, a replacement takes the backup's.
            {"newer here", 2, replaced ? now : stamp(50)},
            {"not here", 3, replaced ? now : stamp(30)},
        };
        for (const auto &row : rows) {
            SCOPED_TRACE(row.name);
            const std::shared_ptr<Item> restored = item(row.item);
            ASSERT_TRUE(restored);
            EXPECT_FALSE(restored->contentPending());
            EXPECT_EQ(restored->updatedAt(), row.updatedAt);
            // Asked for afresh, as a restore may have put the item in another folder. If there is
            // none the path is empty and the check for the page fails.
            const QString folder = FileStructureManager::shared().itemDirectory(*restored).value_or(QString());
            EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/snapshot.html"))) << folder.toStdString();
            const auto written = ItemMeta::decode(readTestFile(folder + QStringLiteral("/meta.json")));
            ASSERT_TRUE(written.has_value());
            // The record on disk and the row must carry the same time, also when a replacement has
            // stamped the item anew.
            EXPECT_EQ(written->updatedAt, restored->updatedAt());
        }
        // Empty for the mirror, which makes no ZIP.
        if (!zip.isEmpty())
            QFile::remove(zip);
    }
}

// Without the program's applier no restore decides by other rules: a merge
// is refused before anything is unpacked and a mirror restore counts every
// item failed, the library left as it was.
TEST_F(RestoreTable, WithoutTheProgramsApplierNothingIsRestored)
{
    const QString source = libraries.filePath(QStringLiteral("source"));
    for (int n = 1; n <= 3; ++n)
        writeItem(source, QStringLiteral("Inbox"), n, stamp(10 * n));
    open(source);
    QDir().mkpath(sync);
    {
        // The scope ends the writer before the export starts and another library is opened.
        MirrorMaintainer writer(mirrorEnvironment(source));
        ASSERT_EQ(writer.runUpdate(true, HLCClockState{1, 0}, {}).kind, MirrorMaintainer::PassOutcome::Kind::ran);
    }
    LibraryBackupService exporting = service();
    const auto zip = await(exporting.exportBackup({}));
    ASSERT_TRUE(zip.has_value());

    const QString local = libraries.filePath(QStringLiteral("local"));
    // Older than the backup's stamp(10) for the same item, so a restore that worked would change
    // it. That is why finding stamp(5) at the end shows that nothing was applied.
    writeItem(local, QStringLiteral("Inbox"), 1, stamp(5));
    open(local);
    const auto before = filesBelow(local, QStringLiteral("Archiv"));

    // Built by hand and not by service(), which would install the program's applier.
    LibraryBackupService::Environment bare;
    bare.temporaryDirectory = temporary.path();
    LibraryBackupService unwired(bare);
    const auto merged = await(unwired.importBackup(*zip, BackupImportMode::merge, *state, container(), {}));
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_FALSE(merged.has_value());
    EXPECT_EQ(merged.error().kind(), BackupError::Kind::fileError);

    MirrorMaintainer::Environment environment = mirrorEnvironment(local);
    // Only the applier is taken out; transport, state file and staging stay as the program sets
    // them, so the failures can be put down to this one change.
    environment.applierFactory = {};
    MirrorMaintainer restoring(environment);
    EXPECT_EQ(restoring.runRestore({}), (MirrorMaintainer::RestoreCounts{0, 0, 3}));
    // Three items fail but the reason is logged once, not for each item.
    EXPECT_EQ(lines.filter(QStringLiteral("no item applier")).size(), 1) << lines.join('\n').toStdString();

    EXPECT_EQ(filesBelow(local, QStringLiteral("Archiv")), before);
    EXPECT_EQ(item(1)->updatedAt(), stamp(5));
    EXPECT_FALSE(item(2));
    // The refused merge must not leave a staging folder behind either.
    EXPECT_TRUE(QDir(local).entryList({QStringLiteral(".import-staging-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    QFile::remove(*zip);
}

} // namespace
