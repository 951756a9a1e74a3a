// SPDX-License-Identifier: AGPL-3.0-or-later
// The storage tab's runs on real libraries in temporary folders: the real
// application state, store files and search index, and a backup service
// that stands in for the one still to come.
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Pellorin/ui/settings/rows/BackupExportControls.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionsCard.h"
#include "Pellorin/ui/settings/storage/StorageSettingsModel.h"
#include "Pellorin/ui/settings/storage/StorageSettingsView.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Settings.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>

using namespace std::chrono_literals;

namespace {

// Reads "items:<n>" as a backup of n items; anything else is no backup.
class StandInBackup : public LibraryBackupService
{
public:
    // The number is whatever follows the six characters of "items:", so "items:7" gives a count of
    // 7. The error text matters as well: a test expects to find it at the end of the message shown
    // to the user.
    Expected<BackupManifest, BackupError> readManifest(const QString &zipPath) override
    {
        const QByteArray content = readTestFile(zipPath);
        if (!content.startsWith("items:"))
            return unexpected(BackupError(BackupError::Kind::invalidBackup, QStringLiteral("no Archiv folder inside")));
        BackupManifest manifest;
        manifest.itemCount = content.mid(6).toLongLong();
        return manifest;
    }
    // Does no real import. It notes how it was called, sends one progress report and returns the
    // result the test has set beforehand. There is no co_await inside, so it runs to its end
    // without suspending.
    QCoro::Task<Expected<BackupImportCounts, BackupError>> importBackup(QString zipPath, BackupImportMode mode, AppState &,
                                                                      StoreContainerPtr, Progress progress) override
    {
        imported.append({zipPath, mode});
        // Looked up while the import is running, because the model deletes its temporary copy once
        // the import is over and a later check could not tell whether the service had a file to
        // read.
        copyExistedDuringImport = QFileInfo::exists(zipPath);
        progress(10, 25);
        co_return result;
    }
    // Starts as a success with default counts. A test overwrites it before an import to choose the
    // outcome, including an error.
    Expected<BackupImportCounts, BackupError> result = BackupImportCounts{};
    QList<std::pair<QString, BackupImportMode>> imported;
    bool copyExistedDuringImport = false;
};

// Opens a container of its own on the library folder, so it can count rows in a library the
// application does not have open. It returns -1 when the store cannot be opened or counted, which
// keeps a failure apart from an empty table.
qint64 countRows(const QString &libraryRoot, const EntityDescription &entity)
{
    auto container = ObjectStoreService::library()->createModelContainer(libraryRoot);
    if (!container)
        return -1;
    auto count = (*container)->mainContext().fetchCount(FetchRequest{&entity, {}, {}, {}, 0});
    return count ? *count : -1;
}

// Returns one path per matching row, so the length of the list reveals duplicates. A failed fetch
// gives an empty list.
QStringList inboxRows(const StoreContainerPtr &container, const QString &libraryRoot)
{
    // The fetch compares paths as plain strings, so the path is cleaned first: a doubled or
    // trailing slash would match no row.
    const QString inbox = QDir::cleanPath(QDir(libraryRoot).filePath(QStringLiteral("Archiv/Inbox")));
    auto rows = container->mainContext().fetch(FetchDescriptor<Collection>{Collection::Key::path == inbox});
    QStringList paths;
    for (const auto &row : rows.value_or(std::vector<std::shared_ptr<Collection>>{}))
        paths.append(row->path());
    return paths;
}

// Runs the storage model on a real application state, while the backup service and the cloud
// detector are replaced by ones the test controls. SetUp leaves the default library open; a test
// then fills folders, creates a model with makeModel() and waits for each of its tasks to finish.
class StorageTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the stored folder is removed first, then the library manager reads
        // the setting again, and only then is the state built. Otherwise a folder from an earlier
        // test could become this test's library.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        LibraryManager::shared().restoreLibraryAccess();
        state = std::make_unique<AppState>(std::make_unique<AppStateCore>(LifecycleServices::standard()));
        // Waits until startup is complete, because several tests use the lifecycle's model
        // container in their first lines.
        QCoro::waitFor(lifecycle().initialize());
        backup = std::make_shared<StandInBackup>();
    }

    void TearDown() override
    {
        // The model is built on a reference to the state, so it is destroyed first.
        model.reset();
        state.reset();
    }

    AppLifecycleManager &lifecycle() { return state->appStateCore().lifecycleManager(); }

    // Each call replaces the model of the call before, so a reference from an earlier call must
    // not be used afterwards. Messages live for an hour by default, which keeps them in place for
    // the checks; a test about their expiry passes a short time.
    StorageSettingsModel &makeModel(std::chrono::milliseconds messageLifetime = 1h)
    {
        StorageSettingsModel::Services services;
        services.backup = backup;
        // Looks into the map at the moment of the call, so folders added to it after the model was
        // made count as well. The key has to match the folder's path exactly, and a folder that is
        // not in the map is an ordinary local one.
        services.cloudDetector = [this](const QString &folder) -> std::optional<CloudLocation> {
            if (!cloud.contains(folder))
                return std::nullopt;
            return cloud.value(folder);
        };
        services.messageLifetime = messageLifetime;
        // The copies of chosen backups go into a folder of the test's own, where temporaryCopies()
        // can count them without meeting other programs' files.
        services.temporaryDirectory = temporary.path();
        model = std::make_unique<StorageSettingsModel>(*state, services);
        return *model;
    }

    // Makes `folder` the stored library without preparing anything in it,
    // as a library chosen in an earlier run is found at launch.
    void pointLibraryAt(const QString &folder)
    {
        Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), folder);
        LibraryManager::shared().restoreLibraryAccess();
        // A failed ASSERT leaves only this helper, not the test that called it; the test is marked
        // as failed but runs on.
        ASSERT_EQ(state->libraryRootURL().toLocalFile(), folder);
    }

    // Returns a cleaned path because the tests compare it as text with the library root and the
    // store path. The check inside is an EXPECT since ASSERT macros need a function that returns
    // void.
    QString makeFolder(const QString &name)
    {
        const QString path = QDir::cleanPath(libraries.filePath(name));
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // Creating the container is enough to put the store file on disk. The container itself is a
    // temporary that is dropped at the end of the statement, so the test keeps no handle of its
    // own on the store.
    static void addStore(const QString &folder)
    {
        ASSERT_TRUE(ObjectStoreService::library()->createModelContainer(folder).has_value());
        ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Database/Model.sqlite")));
    }

    // Puts a meta.json into a folder below Archiv, which is what makes that folder an item on
    // disk. No row is written to any store, so files and database can be set up independently.
    static void addItemFolder(const QString &folder, const QString &relative)
    {
        writeTestFile(folder + QStringLiteral("/Archiv/") + relative + QStringLiteral("/meta.json"), "{}");
    }

    // Matches the name pattern the model gives its copies. An empty list after an action means the
    // copy was cleaned up.
    QStringList temporaryCopies() const
    {
        return QDir(temporary.path()).entryList({QStringLiteral("import-*.zip")}, QDir::Files);
    }

    TempFolder libraries;
    TempFolder temporary;
    QHash<QString, CloudLocation> cloud;
    std::shared_ptr<StandInBackup> backup;
    std::unique_ptr<AppState> state;
    std::unique_ptr<StorageSettingsModel> model;
};

// Goes through six states a library folder can be in. Only item files without a store make the run
// stop and ask; the other five must end with the full folder layout and the store open at its
// current place.
TEST_F(StorageTab, InitializeOrRestoreActsOnWhatTheFolderHolds)
{
    enum Kind { empty, archivWithoutStore, storeAndEmptyArchiv, storeWithoutArchiv, legacyStoreOnly, existing };
    const struct {
        Kind kind;
        const char *message;
        bool databaseMissing;
    } cases[] = {
        {empty, "New library created successfully.", false},
        {archivWithoutStore, "Database missing. Please confirm creation.", true},
        {storeAndEmptyArchiv, "Library structure completed. Ready to use.", false},
        {storeWithoutArchiv, "Library structure completed. Ready to use.", false},
        {legacyStoreOnly, "Library structure completed. Ready to use.", false},
        {existing, "Library loaded successfully with 2 existing items.", false},
    };
    for (const auto &c : cases) {
        // Three cases share the same message, so the number of the kind is traced as well to tell
        // which one failed.
        SCOPED_TRACE(c.message);
        SCOPED_TRACE(int(c.kind));
        // Each case gets a folder of its own, "kind-0" to "kind-5", so nothing one run creates is
        // found by the next.
        const QString folder = makeFolder(QStringLiteral("kind-%1").arg(int(c.kind)));
        switch (c.kind) {
        case empty:
            break;
        case archivWithoutStore:
            addItemFolder(folder, QStringLiteral("Inbox/2024-01-01_000000_example.com_A__item"));
            break;
        case storeAndEmptyArchiv:
            addStore(folder);
            // A collection folder without any meta.json holds no items. The run therefore reports
            // a completed structure and not a loaded library with a count.
            QDir().mkpath(folder + QStringLiteral("/Archiv/Reading"));
            break;
        case storeWithoutArchiv:
            addStore(folder);
            break;
        case legacyStoreOnly:
            addStore(folder);
            // Moves the store file up to the library's root and deletes the Database folder,
            // leaving the older layout. The check of the store path further down then demands that
            // the run has brought it back to Database/Model.sqlite.
            ASSERT_TRUE(QFile::rename(folder + QStringLiteral("/Database/Model.sqlite"), folder + QStringLiteral("/Model.sqlite")));
            QDir(folder + QStringLiteral("/Database")).removeRecursively();
            break;
        case existing:
            addStore(folder);
            addItemFolder(folder, QStringLiteral("Inbox/first"));
            // Hidden entries and folders inside an item's folder are not items.
            addItemFolder(folder, QStringLiteral("Inbox/first/attachments"));
            addItemFolder(folder, QStringLiteral(".staging/ghost"));
            // An item two folders deep still counts. Together with Inbox/first it makes the 2 in
            // the expected message, while the nested attachments folder and the one under .staging
            // add nothing.
            addItemFolder(folder, QStringLiteral("Reading/Later/second"));
            break;
        }
        // The folder has to be filled before this point, since the run judges what it finds there.
        pointLibraryAt(folder);
        StorageSettingsModel &m = makeModel();
        QCoro::waitFor(m.initializeOrRestoreLibrary());

        // A missing message becomes an empty string, so the comparison fails with readable output
        // instead of reading an empty optional.
        EXPECT_EQ(m.initializationMessage.value_or(QString()), QString::fromUtf8(c.message));
        EXPECT_FALSE(m.initializationMessageIsError);
        EXPECT_FALSE(m.isInitializing);
        EXPECT_EQ(m.showingDatabaseMissingAlert, c.databaseMissing);
        if (c.databaseMissing) {
            EXPECT_EQ(m.pendingLibraryURL.value_or(QString()), folder);
            // Nothing was created before the user agreed.
            EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Database")));
            // The layout checks below do not apply here, as the run has stopped to wait for the
            // user's answer.
            continue;
        }
        for (const char *sub : {"Archiv", "Archiv/Inbox", "Collections", "Database", "Exports"})
            EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(sub)).isDir()) << sub;
        ASSERT_TRUE(lifecycle().modelContainer());
        // Asks the open container for its file, which shows that the application is really using
        // this store and not merely that the file exists.
        EXPECT_EQ(storeFilePath(*lifecycle().modelContainer()), folder + QStringLiteral("/Database/Model.sqlite"));
        // A brand new library must also have its search index file and exactly one inbox
        // collection.
        if (c.kind == empty) {
            EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Database/search.db")));
            EXPECT_EQ(inboxRows(lifecycle().modelContainer(), folder).size(), 1);
        }
    }
}

// Covers the three ways a message can end up: gone after a finished run, kept and marked as an
// error when the folder cannot be written, and an error when no library is set at all.
TEST_F(StorageTab, AFinishedRunsMessageGoesAfterItsTimeAndAFailureIsMarked)
{
    // With a lifetime of zero the message is due to go at once, but its removal may need the event
    // loop, so the test polls for it below.
    StorageSettingsModel &m = makeModel(0ms);
    const QString folder = makeFolder(QStringLiteral("fresh"));
    pointLibraryAt(folder);
    QCoro::waitFor(m.initializeOrRestoreLibrary());
    EXPECT_TRUE(waitUntil([&] { return !m.initializationMessage.has_value(); }, 2000));

    // A library folder that cannot be written ends as a marked error.
    if (!TestEnvironment::runningAsRoot()) {
        const QString locked = makeFolder(QStringLiteral("locked"));
        // The folder can be read and entered but nothing can be created in it. Root is not held
        // back by these permission bits, which is why the whole block is skipped for that user.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        pointLibraryAt(locked);
        // Back to a long lifetime so the error is still there to be read. This call also destroys
        // the first model, so `m` must not be used from here on.
        StorageSettingsModel &second = makeModel(1h);
        QCoro::waitFor(second.initializeOrRestoreLibrary());
        EXPECT_TRUE(second.initializationMessageIsError);
        EXPECT_TRUE(second.initializationMessage.value_or(QString()).startsWith(QStringLiteral("Error: ")));
        EXPECT_FALSE(second.isInitializing);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Without a library there is nothing to set up.
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    // The state still holds the folder set earlier, and removing the stored setting does not
    // change that by itself, so its root is emptied directly too.
    state->appStateCore().setLibraryRootURL({});
    StorageSettingsModel &third = makeModel();
    QCoro::waitFor(third.initializeOrRestoreLibrary());
    EXPECT_EQ(third.initializationMessage.value_or(QString()), QStringLiteral("Error: No library location set"));
    EXPECT_TRUE(third.initializationMessageIsError);
}

// The second call has to find the row made by the first. Comparing with a list of exactly one path
// fails both on a duplicate and on a missing row.
TEST_F(StorageTab, TheDefaultCollectionIsMadeOnceHoweverOftenItIsAskedFor)
{
    StorageSettingsModel &m = makeModel();
    const QString root = LibraryManager::defaultLibraryPath();
    ASSERT_TRUE(m.createDefaultCollections(root).has_value());
    ASSERT_TRUE(m.createDefaultCollections(root).has_value());
    EXPECT_EQ(inboxRows(lifecycle().modelContainer(), root), QStringList{QDir::cleanPath(root + QStringLiteral("/Archiv/Inbox"))});
}

// Follows a folder that has item files but no store through cancelling and then agreeing. The
// library in use must stay open until the new database is made, and its rows must be the same
// afterwards.
TEST_F(StorageTab, ADatabaseMadeForAChosenFolderLeavesTheCurrentLibraryAlone)
{
    const QString current = LibraryManager::defaultLibraryPath();
    const qint64 collectionsBefore = countRows(current, Collection::entityDescription());
    const qint64 itemsBefore = countRows(current, Item::entityDescription());
    // Rules out the -1 that countRows() gives on failure. Without this, two failed counts would be
    // equal and the comparison at the end would pass for nothing.
    ASSERT_GE(collectionsBefore, 0);

    const QString chosen = makeFolder(QStringLiteral("chosen"));
    addItemFolder(chosen, QStringLiteral("Inbox/2024-01-01_000000_example.com_A__item"));
    StorageSettingsModel &m = makeModel();
    QCoro::waitFor(m.handleLibraryFolderImport(chosen));
    ASSERT_TRUE(m.showingDatabaseMissingAlert);
    // Cancel changes nothing.
    m.cancelDatabaseMissing();
    EXPECT_FALSE(m.pendingLibraryURL.has_value());
    EXPECT_EQ(state->libraryRootURL().toLocalFile(), current);
    EXPECT_FALSE(QFileInfo::exists(chosen + QStringLiteral("/Database")));

    // Cancelling has cleared the pending folder, so it must be chosen again before
    // createNewDatabase() has something to act on.
    QCoro::waitFor(m.handleLibraryFolderImport(chosen));
    QCoro::waitFor(m.createNewDatabase());
    EXPECT_EQ(m.initializationMessage.value_or(QString()), QStringLiteral("Database created successfully. Ready to use."));
    EXPECT_FALSE(m.isInitializing);
    EXPECT_FALSE(m.pendingLibraryURL.has_value());
    EXPECT_EQ(state->libraryRootURL().toLocalFile(), chosen);
    EXPECT_EQ(storeFilePath(*lifecycle().modelContainer()), chosen + QStringLiteral("/Database/Model.sqlite"));
    EXPECT_EQ(inboxRows(lifecycle().modelContainer(), chosen).size(), 1);

    // The old library is opened anew from disk and counted. If the inbox row for the chosen folder
    // had been written into the wrong store, the number of collections would have grown by one.
    EXPECT_EQ(countRows(current, Collection::entityDescription()), collectionsBefore);
    EXPECT_EQ(countRows(current, Item::entityDescription()), itemsBefore);
}

// Choosing a folder switches to it at once when it has a store in either place, or when it is
// empty. A folder with an Archiv but no store raises the question and leaves the current library
// in place.
TEST_F(StorageTab, AChosenFolderIsTestedForAStoreBeforeTheSwitch)
{
    const struct {
        const char *name;
        bool store;
        bool legacy;
        bool archiv;
        bool switches;
    } cases[] = {{"empty", false, false, false, true},
                 {"store", true, false, true, true},
                 {"storeOnly", true, false, false, true},
                 {"legacy", true, true, true, true},
                 {"archivOnly", false, false, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = makeFolder(QString::fromLatin1(c.name));
        if (c.store)
            addStore(folder);
        if (c.legacy) {
            // The legacy case sets `store` too, because the store is first created in the current
            // layout and then moved to the root.
            QFile::rename(folder + QStringLiteral("/Database/Model.sqlite"), folder + QStringLiteral("/Model.sqlite"));
            QDir(folder + QStringLiteral("/Database")).removeRecursively();
        }
        if (c.archiv)
            QDir().mkpath(folder + QStringLiteral("/Archiv"));
        // Read anew for each case because a successful switch carries over. By the time
        // "archivOnly" runs, the current library is the folder of the "legacy" case, and that is
        // where it must stay.
        const QString before = state->libraryRootURL().toLocalFile();
        StorageSettingsModel &m = makeModel();
        QCoro::waitFor(m.selectLibraryFolder(folder));
        EXPECT_EQ(m.showingDatabaseMissingAlert, !c.switches);
        EXPECT_EQ(state->libraryRootURL().toLocalFile(), c.switches ? folder : before);
    }
}

TEST_F(StorageTab, CloudFoldersAreRefusedOrAskedAboutBeforeTheFolderTest)
{
    const QString own = makeFolder(QStringLiteral("own"));
    const QString synced = makeFolder(QStringLiteral("synced"));
    // An Archiv without a store would raise the missing database alert in the folder test. That
    // alert staying down while the cloud question is open shows which of the two comes first.
    QDir().mkpath(synced + QStringLiteral("/Archiv"));
    // The two kinds are treated differently: the app's own sync container is refused outright,
    // while a folder of another sync program may be used if the user agrees.
    cloud.insert(own, {CloudLocation::Kind::appSyncContainer, QStringLiteral("Pellorin")});
    cloud.insert(synced, {CloudLocation::Kind::fileProvider, QStringLiteral("Nextcloud")});
    const QString before = state->libraryRootURL().toLocalFile();
    StorageSettingsModel &m = makeModel();

    QCoro::waitFor(m.handleLibraryFolderImport(own));
    EXPECT_TRUE(m.showingContainerRefusal);
    EXPECT_FALSE(m.pendingCloudPrompt.has_value());

    QCoro::waitFor(m.handleLibraryFolderImport(synced));
    ASSERT_TRUE(m.pendingCloudPrompt.has_value());
    EXPECT_EQ(m.pendingCloudPrompt->location.displayName(), QStringLiteral("Nextcloud"));
    EXPECT_FALSE(m.showingDatabaseMissingAlert);
    // Drops the question and opens the folder picker again, so the synced folder has to be chosen
    // a second time below.
    m.chooseAnotherFolder();
    EXPECT_TRUE(m.showingLibraryPicker);
    EXPECT_FALSE(m.pendingCloudPrompt.has_value());

    QCoro::waitFor(m.handleLibraryFolderImport(synced));
    // Agreeing only lets the folder go on to the next test. That test finds no store and asks in
    // turn, so the library in use is still the old one.
    QCoro::waitFor(m.useCloudFolder());
    EXPECT_TRUE(m.showingDatabaseMissingAlert);
    EXPECT_EQ(m.pendingLibraryURL.value_or(QString()), synced);
    EXPECT_EQ(state->libraryRootURL().toLocalFile(), before);

    // The library's own folder, once it lies in a synced place, is warned about; the sync folder never is.
    pointLibraryAt(synced);
    EXPECT_EQ(m.libraryCloudLocation(), cloud.value(synced));
    pointLibraryAt(own);
    // The detector does return a location for this folder, but its kind is the app's own sync
    // container, so the model must give no warning.
    EXPECT_FALSE(m.libraryCloudLocation());

    // A failed pick only says so on the terminal.
    testing::internal::CaptureStdout();
    // No folder together with an error text is how a failed pick is passed in. Standard output is
    // captured around the call because the message is expected there and not in the model.
    QCoro::waitFor(m.handleLibraryFolderImport(std::nullopt, QStringLiteral("permission denied")));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Failed to select library location: permission denied"),
              std::string::npos);
}

// Rebuilds twice: first to fill the index from five stored items, then after store and index have
// been made to differ in both directions, with one item missing from the store and one entry known
// only to the index.
TEST_F(StorageTab, ARebuildLeavesTheIndexMatchingTheStore)
{
    StorageSettingsModel &m = makeModel();
    // This is the context of the container the application has open, so items saved here are in
    // the store the rebuild reads.
    ModelContext &context = lifecycle().modelContainer()->mainContext();
    QStringList uuids;
    for (int i = 0; i < 5; ++i) {
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        uuids.append(uuid);
        context.insert(std::make_shared<Item>(uuid, QStringLiteral("http://127.0.0.1/%1").arg(i), std::nullopt,
                                              QStringLiteral("Page %1").arg(i), QStringList{}, QStringLiteral("127.0.0.1"),
                                              QDateTime::currentDateTimeUtc(), QStringList{}));
    }
    ASSERT_TRUE(context.save().has_value());
    // What the rebuild read goes back to the system when it ends.
    static std::atomic<int> releases { 0 };
    // The counter is static so that a lambda without captures can reach it.
    FreeMemory::setReleaser([] { ++releases; });
    // Puts the default back on every way out of the test, including an ASSERT further down that
    // returns early.
    const auto restoreReleaser = qScopeGuard([] { FreeMemory::setReleaser(nullptr); });
    QCoro::waitFor(m.rebuildSearchIndex());
    EXPECT_EQ(releases.load(), 1);
    Corlith::SearchIndexManager &index = Corlith::SearchIndexManager::shared();
    // The sets must be equal, so an entry left over from before fails the check just as a missing
    // one does.
    EXPECT_EQ(index.indexedItemIDs(), QSet<QString>(uuids.begin(), uuids.end()));

    // One item leaves the store behind the index's back.
    auto gone = context.fetch(FetchDescriptor<Item>{Item::Key::uuid == uuids.last()});
    ASSERT_TRUE(gone && gone->size() == 1);
    context.remove(gone->front());
    ASSERT_TRUE(context.save().has_value());
    // Keeps the expected list in step with the store: four items are left.
    uuids.removeLast();
    Item stray(QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("http://127.0.0.1/stray"), std::nullopt,
               QStringLiteral("Stray"), {}, QStringLiteral("127.0.0.1"), QDateTime::currentDateTimeUtc(), {});
    // Written straight into the index and never inserted into the context, so no row in the store
    // stands behind it.
    index.index(SearchIndexSupport::makeIndexEntry(stray), {QStringLiteral("stray words"), std::nullopt});

    QCoro::waitFor(m.rebuildSearchIndex());
    // The second rebuild starts with five pages and the stray entry in the index, against four
    // items in the store. Both leftovers have to go, which gives the 4 in the statistics and in
    // the message.
    EXPECT_EQ(index.indexedItemIDs(), QSet<QString>(uuids.begin(), uuids.end()));
    ASSERT_TRUE(m.indexStats.has_value());
    EXPECT_EQ(m.indexStats->totalItems, 4);
    EXPECT_EQ(m.indexRebuildMessage.value_or(QString()), QStringLiteral("Indexed 4 items."));
    EXPECT_FALSE(m.isRebuildingIndex);
    // The words of the dropped entry must be gone as well, not just its id.
    EXPECT_TRUE(index.searchIDs(QStringLiteral("stray")).isEmpty());
}

// Takes a chosen file through its three outcomes: not a backup, not there, and valid. A temporary
// copy may exist only while the import question is open.
TEST_F(StorageTab, ABackupIsCopiedAskedAboutAndItsCopyAlwaysRemoved)
{
    StorageSettingsModel &m = makeModel();
    const QString valid = libraries.filePath(QStringLiteral("backup.zip"));
    const QString invalid = libraries.filePath(QStringLiteral("holiday.zip"));
    writeTestFile(valid, "items:7");
    writeTestFile(invalid, "PK not a library");

    QCoro::waitFor(m.handleBackupFileImport(invalid));
    EXPECT_EQ(m.backupResultMessage.value_or(QString()),
              QStringLiteral("This file is not a valid library backup: no Archiv folder inside"));
    EXPECT_FALSE(m.showingImportModeDialog);
    EXPECT_TRUE(temporaryCopies().isEmpty());

    QCoro::waitFor(m.handleBackupFileImport(libraries.filePath(QStringLiteral("missing.zip"))));
    EXPECT_FALSE(m.showingImportModeDialog);
    // Only the file's name is looked for, because the rest of the text depends on how the copying
    // failed.
    EXPECT_TRUE(m.backupResultMessage.value_or(QString()).contains(QStringLiteral("missing.zip")));
    EXPECT_TRUE(temporaryCopies().isEmpty());

    QCoro::waitFor(m.handleBackupFileImport(valid));
    ASSERT_TRUE(m.showingImportModeDialog);
    // The 7 comes from the manifest, read before anything is imported, so the user knows the size
    // of the backup when choosing how to import it.
    EXPECT_TRUE(m.importDialogMessage().startsWith(QStringLiteral("The backup contains 7 items. ")));
    const QStringList copies = temporaryCopies();
    ASSERT_EQ(copies.size(), 1);
    // The name carries a random UUID in capitals, so two imports do not meet in the same file.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^import-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.zip$"))
                    .match(copies.first()).hasMatch()) << copies.first().toStdString();
    // This is still the message about missing.zip. Declining an import is not a result, so the
    // text must be left as it was.
    const QString lastMessage = *m.backupResultMessage;
    m.discardPendingImport();
    EXPECT_TRUE(temporaryCopies().isEmpty());
    EXPECT_FALSE(m.pendingImportURL.has_value());
    EXPECT_EQ(m.backupResultMessage.value_or(QString()), lastMessage);

    // The chosen file itself is never touched.
    EXPECT_EQ(readTestFile(valid), QByteArray("items:7"));
}

TEST_F(StorageTab, ImportResultsAreReportedAndNoProgressOutlivesTheImport)
{
    StorageSettingsModel &m = makeModel();
    const QString valid = libraries.filePath(QStringLiteral("backup.zip"));
    writeTestFile(valid, "items:3");
    const struct {
        BackupImportMode mode;
        // The counts stand for imported, newer and kept, failed, and already the same, in that
        // order. So {3, 1, 2} reads as 3 imported, 1 kept and 2 failed. Apart from the imported
        // items, a count of zero leaves its sentence out, and a count of one takes the singular.
        Expected<BackupImportCounts, BackupError> result;
        const char *message;
    } cases[] = {
        {BackupImportMode::merge, BackupImportCounts{3, 1, 0}, "Imported 3 items. 1 local item was newer and kept."},
        {BackupImportMode::merge, BackupImportCounts{3, 1, 2},
         "Imported 3 items. 1 local item was newer and kept. 2 failed."},
        // Items equal on both sides are not called newer.
        {BackupImportMode::merge, BackupImportCounts{0, 0, 0, 34}, "Imported 0 items. 34 items were already the same."},
        {BackupImportMode::merge, BackupImportCounts{2, 1, 0, 5},
         "Imported 2 items. 1 local item was newer and kept. 5 items were already the same."},
        {BackupImportMode::replace, BackupImportCounts{0, 0, 0},
         "Library replaced from backup. The previous content is in the internal trash."},
        {BackupImportMode::merge, unexpected(BackupError(BackupError::Kind::libraryNotAvailable)),
         "The library is not available."},
    };
    QStringList copiesUsed;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        backup->result = c.result;
        // Every round starts again from choosing the file, since the import before it has used up
        // its copy.
        QCoro::waitFor(m.handleBackupFileImport(valid));
        ASSERT_TRUE(m.pendingImportURL.has_value());
        QCoro::waitFor(m.importBackup(c.mode));
        EXPECT_TRUE(backup->copyExistedDuringImport);
        // The mode the user picked must reach the service unchanged.
        EXPECT_EQ(backup->imported.last().second, c.mode);
        copiesUsed.append(backup->imported.last().first);
        EXPECT_EQ(m.backupResultMessage.value_or(QString()), QString::fromUtf8(c.message));
        EXPECT_FALSE(m.isImporting);
        // The progress report the service sent arrives after the end: it is dropped.
        QCoreApplication::processEvents();
        EXPECT_FALSE(m.backupProgressText.has_value());
        EXPECT_TRUE(temporaryCopies().isEmpty());
    }
    // A set drops duplicates, so equal sizes mean that each round worked on a copy with a name of
    // its own.
    EXPECT_EQ(QSet<QString>(copiesUsed.begin(), copiesUsed.end()).size(), copiesUsed.size());
    EXPECT_EQ(StorageSettingsModel::importProgressText(10, 25), QStringLiteral("Importing 10 of 25 items…"));
}

// A value that is not known yet must look different from a known one: the size shows a placeholder
// until it is worked out, and the index row tells missing statistics from statistics that say
// zero.
TEST_F(StorageTab, TheSizeIsShownOnceItIsKnownAndTheIndexRowFollowsItsStatistics)
{
    StorageSettingsModel &m = makeModel();
    EXPECT_EQ(m.librarySizeText(), QStringLiteral("Calculating..."));
    QCoro::waitFor(m.refreshLibrarySize());
    EXPECT_GT(m.totalLibrarySize, 0);
    EXPECT_NE(m.librarySizeText(), QStringLiteral("Calculating..."));

    StorageSettingsView view(*state, {nullptr, backup, {}, 1h, temporary.path()});
    view.model().indexStats.reset();
    // The field above is changed directly, which tells nobody, so the test sends the signal itself
    // to make the view refresh.
    emit view.model().changed();
    auto *count = view.findChild<QLabel *>(QStringLiteral("indexCount"));
    ASSERT_NE(count, nullptr);
    // The view is not shown in this test, and isVisible() would be false for all its children.
    // isHidden() reports whether the label itself was hidden.
    EXPECT_TRUE(count->isHidden());
    auto *indexRow = view.findChild<CaptureOptionControlRow *>();
    ASSERT_NE(indexRow, nullptr);
    EXPECT_EQ(indexRow->subtitle(), QStringLiteral("Index not yet built"));
    // Default statistics describe an index that exists and is empty, so the label appears with "0"
    // and the hint about an unbuilt index goes away.
    view.model().indexStats = Corlith::IndexStats{};
    emit view.model().changed();
    EXPECT_FALSE(count->isHidden());
    EXPECT_EQ(count->text(), QStringLiteral("0"));
    EXPECT_EQ(indexRow->subtitle(), QString());
}

TEST_F(StorageTab, TheBackupCardHoldsTheExportControlsAboveTheImport)
{
    StorageSettingsView view(*state, {nullptr, backup, {}, 1h, temporary.path()});
    BackupExportControls *controls = view.exportControls();
    ASSERT_NE(controls, nullptr);
    auto *import = view.findChild<CaptureOptionButtonRow *>(QStringLiteral("importBackup"));
    ASSERT_NE(import, nullptr);
    // The cast succeeds only if the controls sit directly in a card, whose row list then gives the
    // order.
    auto *card = qobject_cast<CaptureOptionsCard *>(controls->parentWidget());
    ASSERT_NE(card, nullptr);
    const QList<QWidget *> rows = card->rows();
    // A smaller index is higher up in the card. If the import row were in another card its index
    // would be -1, and the comparison would fail.
    EXPECT_LT(rows.indexOf(controls), rows.indexOf(import));
    EXPECT_EQ(controls->exportRow()->title(), QStringLiteral("Export Library…"));

    // The second entry is the backup service. Without one the view must not create export controls
    // at all, so the accessor gives null and callers have to check for it.
    StorageSettingsView without(*state, {nullptr, nullptr, {}, 1h, temporary.path()});
    EXPECT_EQ(without.exportControls(), nullptr);
}

} // namespace
