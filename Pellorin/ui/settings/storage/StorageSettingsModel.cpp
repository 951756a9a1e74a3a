// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StorageSettingsModel.h"

#include "SearchIndexRebuild.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Makes paths comparable as text: "/data/x/../Lib/" becomes "/data/Lib". Links are not resolved,
// so two names of one folder stay different.
QString standardized(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether the store the container holds is the one of the library at `folder`.
bool storeBelongsTo(const StoreContainerPtr &container, const QString &folder)
{
    if (!container)
        return false;
    const QString store = storeFilePath(*container);
    // The slash after the folder keeps a store in "/data/Lib2" from passing as one of "/data/Lib".
    return !store.isEmpty() && standardized(store).startsWith(standardized(folder) + QLatin1Char('/'));
}

} // namespace

StorageSettingsModel::StorageSettingsModel(AppState &appState, Services services, QObject *parent)
    : QObject(parent), m_appState(appState), m_services(std::move(services))
{
    if (m_services.temporaryDirectory.isEmpty())
        m_services.temporaryDirectory = QDir::tempPath();
}

// Covers only a copy that already waits for an answer. One still being read is removed by
// handleBackupFileImport() when it finds the model gone.
StorageSettingsModel::~StorageSettingsModel()
{
    // A copy of a backup the user chose must not outlive the pane that made it.
    // Quietly: whoever watched the state is going away as well.
    if (pendingImportURL)
        QFile::remove(*pendingImportURL);
}

// The index handed in with the services wins; without one the shared index is used.
Corlith::SearchIndexManager &StorageSettingsModel::searchIndex() const
{
    return m_services.searchIndex ? *m_services.searchIndex : Corlith::SearchIndexManager::shared();
}

// Nothing when no library is set, which callers must handle before using the path.
std::optional<QString> StorageSettingsModel::libraryRoot() const
{
    const QUrl url = m_appState.libraryRootURL();
    if (url.isEmpty())
        return std::nullopt;
    return url.toLocalFile();
}

// A size below 1 stands for not measured yet. Afterwards 1,500,000 bytes show as 1.5 MB, with the
// decimal sign of the locale.
QString StorageSettingsModel::librarySizeText() const
{
    if (totalLibrarySize < 1)
        return tr("Calculating...");
    // Decimal units, as file managers show file sizes.
    return QLocale().formattedDataSize(totalLibrarySize, 1, QLocale::DataSizeSIFormat);
}

QString StorageSettingsModel::importDialogMessage() const
{
    const qint64 count = pendingImportManifest ? pendingImportManifest->itemCount : 0;
    return tr("The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace "
              "re-initializes the library from the backup.",
              nullptr, int(count));
}

QString StorageSettingsModel::mergeResultMessage(const BackupImportCounts &counts)
{
    // Three counts need three plural forms: one sentence each.
    QStringList sentences{tr("Imported %n items.", nullptr, int(counts.imported))};
    // An item the library already held as the backup has it was kept for
    // being the same, not for being newer: each is said as it was.
    if (counts.kept > 0 || counts.same == 0)
        sentences.append(tr("%n local items were newer and kept.", nullptr, int(counts.kept)));
    if (counts.same > 0)
        sentences.append(tr("%n items were already the same.", nullptr, int(counts.same)));
    if (counts.failed > 0)
        sentences.append(tr("%n failed.", nullptr, int(counts.failed)));
    return sentences.join(QLatin1Char(' '));
}

QString StorageSettingsModel::importProgressText(qint64 current, qint64 total)
{
    // The plural form follows the total, which tr() fills in for %n; the current position is put
    // in afterwards.
    return tr("Importing %1 of %n items…", nullptr, int(total)).arg(current);
}

// Measures the folder on a worker thread and stores the result back here. The worker gets its own
// copy of the path and does not touch the model.
QCoro::Task<> StorageSettingsModel::refreshLibrarySize()
{
    const std::optional<QString> root = libraryRoot();
    if (!root)
        co_return;
    QPointer<StorageSettingsModel> self(this);
    const QString folder = *root;
    // A large library takes a while to walk; the window stays live meanwhile.
    // The future is made in a statement of its own: a temporary with a
    // lambda inside a co_await expression is destroyed twice by this compiler.
    QFuture<qint64> walk = QtConcurrent::run([folder] { return FileStructureManager::directorySize(folder); });
    const qint64 size = co_await walk;
    // The pane may have been destroyed during the wait, so no member may be touched before this
    // check. The other coroutines here follow the same rule after their waits.
    if (!self)
        co_return;
    totalLibrarySize = size;
    emit changed();
}

void StorageSettingsModel::loadIndexStats()
{
    try {
        indexStats = searchIndex().stats();
    } catch (const std::exception &) {
        // Clears the old figures when the index cannot be read, so that stale numbers are not
        // shown as current.
        indexStats.reset();
    }
    emit changed();
}

// Runs SearchIndexRebuild on a worker thread and then reloads the statistics. runFinished() comes
// last, when the flag and the message already hold their final values.
QCoro::Task<> StorageSettingsModel::rebuildSearchIndex()
{
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    // A second call during a run returns here; two rebuilds would otherwise write the same index
    // at once.
    if (!container || isRebuildingIndex)
        co_return;
    isRebuildingIndex = true;
    indexRebuildMessage.reset();
    emit changed();
    QPointer<StorageSettingsModel> self(this);
    // Looked up here so that the worker does not read the model. It is a bare pointer, so an index
    // handed in with the services must outlive the rebuild.
    Corlith::SearchIndexManager *index = &searchIndex();
    QFuture<qint64> rebuild = QtConcurrent::run([container, index] {
        const qint64 indexed = SearchIndexRebuild::run(container, *index, FileStructureManager::shared());
        // Every page of the library was read and flattened here.
        FreeMemory::release();
        return indexed;
    });
    const qint64 fetched = co_await rebuild;
    if (!self)
        co_return;
    loadIndexStats();
    isRebuildingIndex = false;
    indexRebuildMessage = tr("Indexed %n items.", nullptr, int(fetched));
    emit changed();
    emit runFinished();
}

// Copies the chosen file, reads the manifest from the copy and then asks how to import it. The
// import later reads that copy too, so moving or changing the original in between has no effect.
QCoro::Task<> StorageSettingsModel::handleBackupFileImport(std::optional<QString> chosenFile)
{
    if (!chosenFile || chosenFile->isEmpty() || !m_services.backup)
        co_return;
    // A fresh UUID gives each pick its own name; QFile::copy() refuses to overwrite an existing
    // file.
    const QString copy = QDir(m_services.temporaryDirectory)
                             .filePath(QStringLiteral("import-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                       + QStringLiteral(".zip"));
    const QString source = *chosenFile;
    // Holds the service for the worker, which may still be running when the model is gone.
    std::shared_ptr<LibraryBackupService> backup = m_services.backup;
    QPointer<StorageSettingsModel> self(this);
    // The file may be large and on a slow disk: copied and read off the main thread.
    QFuture<Expected<BackupManifest, BackupError>> reading = QtConcurrent::run(
        [source, copy, backup]() -> Expected<BackupManifest, BackupError> {
            QFile file(source);
            if (!file.copy(copy))
                return unexpected(BackupError(BackupError::Kind::fileError,
                                              QCoreApplication::translate("StorageSettingsModel",
                                                                          "Could not copy %1: %2")
                                                  .arg(QFileInfo(source).fileName(), file.errorString())));
            return backup->readManifest(copy);
        });
    const Expected<BackupManifest, BackupError> manifest = co_await reading;
    if (!manifest) {
        // Done before the check on the model, because nobody else knows of this file yet.
        QFile::remove(copy);
        if (!self)
            co_return;
        backupResultMessage = manifest.error().message();
        emit changed();
        emit runFinished();
        co_return;
    }
    if (!self) {
        // With the model gone there is no owner left to delete the copy later.
        QFile::remove(copy);
        co_return;
    }
    // A pick made while an earlier copy still waits replaces that copy.
    discardPendingImport();
    pendingImportManifest = *manifest;
    // From here the model owns the copy: discardPendingImport() or the destructor deletes it.
    pendingImportURL = copy;
    showingImportModeDialog = true;
    emit changed();
    emit runFinished();
}

// Continues after the user chose merge or replace. The dialog flags are cleared first, so the
// dialogs close even when nothing can be imported.
QCoro::Task<> StorageSettingsModel::importBackup(BackupImportMode mode)
{
    showingImportModeDialog = false;
    showingReplaceConfirm = false;
    if (!pendingImportURL || !m_services.backup)
        co_return;
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container)
        co_return;
    // Must be set before the import starts, since updateImportProgress() ignores reports while it
    // is false.
    isImporting = true;
    backupResultMessage.reset();
    emit changed();
    co_await performBackupImport(*pendingImportURL, mode, container);
}

// Deletes the waiting copy and resets everything the import dialogs depend on. With nothing
// pending it still closes the dialogs and announces the change.
void StorageSettingsModel::discardPendingImport()
{
    if (pendingImportURL)
        QFile::remove(*pendingImportURL);
    pendingImportURL.reset();
    pendingImportManifest.reset();
    showingImportModeDialog = false;
    showingReplaceConfirm = false;
    emit changed();
}

// The arguments are taken by value because they must last across the wait. In particular, the path
// comes from pendingImportURL, which is reset before this coroutine ends.
QCoro::Task<> StorageSettingsModel::performBackupImport(QString zip, BackupImportMode mode, StoreContainerPtr container)
{
    QPointer<StorageSettingsModel> self(this);
    std::shared_ptr<LibraryBackupService> backup = m_services.backup;
    // Progress may come from any thread; it reaches the state on this one.
    const LibraryBackupService::Progress progress = [self](qint64 current, qint64 total) {
        // Posted to the application object, because the model may be gone by then. The pointer is
        // tested only when the call runs on the main thread.
        QMetaObject::invokeMethod(
            qApp, [self, current, total] {
                if (self)
                    self->updateImportProgress(current, total);
            },
            Qt::QueuedConnection);
    };
    QCoro::Task<Expected<BackupImportCounts, BackupError>> importing =
        backup->importBackup(zip, mode, m_appState, container, progress);
    const Expected<BackupImportCounts, BackupError> result = co_await std::move(importing);
    // The copy needs no removal here: it was still pending when the model was destroyed, so the
    // destructor took it.
    if (!self)
        co_return;
    if (result) {
        backupResultMessage = mode == BackupImportMode::replace
            ? tr("Library replaced from backup. The previous content is in the internal trash.")
            : mergeResultMessage(*result);
        // Not awaited, so the result appears without waiting for the folder walk; the task goes on
        // by itself and announces the new size later.
        refreshLibrarySize();
    } else {
        backupResultMessage = result.error().message();
    }
    backupProgressText.reset();
    // Cleared before the signals below, so that a listener sees the import as over and a late
    // progress report is dropped.
    isImporting = false;
    discardPendingImport();
    emit changed();
    emit runFinished();
}

void StorageSettingsModel::updateImportProgress(qint64 current, qint64 total)
{
    // A report still queued when the import ended must not bring the line back.
    if (!isImporting)
        return;
    backupProgressText = importProgressText(current, total);
    emit changed();
}

// Sorts a picked folder into three cases: the program's own sync folder is refused, another synced
// place waits for confirmation, and a local one is opened at once.
QCoro::Task<> StorageSettingsModel::handleLibraryFolderImport(std::optional<QString> chosenFolder, QString pickerError)
{
    if (!pickerError.isEmpty()) {
        Log::info(QStringLiteral("Failed to select library location: ") + pickerError);
        co_return;
    }
    if (!chosenFolder || chosenFolder->isEmpty())
        co_return;
    // Without a detector any folder counts as local.
    const std::optional<CloudLocation> location =
        m_services.cloudDetector ? m_services.cloudDetector(*chosenFolder) : std::nullopt;
    if (location && location->kind == CloudLocation::Kind::appSyncContainer) {
        showingContainerRefusal = true;
        emit changed();
        co_return;
    }
    if (location) {
        // The folder waits here until useCloudFolder() takes it, or chooseAnotherFolder() or
        // cancelCloudPrompt() drops it.
        pendingCloudPrompt = CloudLibraryPrompt{*chosenFolder, *location};
        emit changed();
        co_return;
    }
    co_await selectLibraryFolder(*chosenFolder);
}

// Runs the detector on each call, which may read the disk, so it should not be called from
// painting or in a loop.
std::optional<CloudLocation> StorageSettingsModel::libraryCloudLocation() const
{
    const std::optional<QString> root = libraryRoot();
    if (!root || !m_services.cloudDetector)
        return std::nullopt;
    const std::optional<CloudLocation> location = m_services.cloudDetector(*root);
    // The program's own sync folder is reported as nothing; detect() gives it no provider name
    // that a warning could show.
    if (location && location->kind == CloudLocation::Kind::appSyncContainer)
        return std::nullopt;
    return location;
}

QCoro::Task<> StorageSettingsModel::useCloudFolder()
{
    if (!pendingCloudPrompt)
        co_return;
    // Copied before the reset, which destroys the string. With the prompt cleared before the wait,
    // a second call finds nothing to do.
    const QString folder = pendingCloudPrompt->folder;
    pendingCloudPrompt.reset();
    emit changed();
    co_await selectLibraryFolder(folder);
}

void StorageSettingsModel::chooseAnotherFolder()
{
    // The prompt is dropped before the picker is requested, so the next pick starts without a
    // pending folder.
    pendingCloudPrompt.reset();
    showingLibraryPicker = true;
    emit changed();
}

void StorageSettingsModel::cancelCloudPrompt()
{
    pendingCloudPrompt.reset();
    emit changed();
}

// Opens a folder as the library, unless it holds archives without a database. A folder with
// neither is switched to directly, as is one with a store in either of the two places checked.
QCoro::Task<> StorageSettingsModel::selectLibraryFolder(QString folder)
{
    const QDir dir(folder);
    const bool hasStore = QFileInfo::exists(dir.filePath(QStringLiteral("Database/Model.sqlite")))
        || QFileInfo::exists(dir.filePath(QStringLiteral("Model.sqlite")));
    const bool hasArchiv = QFileInfo::exists(dir.filePath(QStringLiteral("Archiv")));
    if (hasArchiv && !hasStore) {
        // Kept for createNewDatabase(), which runs if the user agrees; cancelDatabaseMissing()
        // forgets it.
        pendingLibraryURL = folder;
        showingDatabaseMissingAlert = true;
        emit changed();
        co_return;
    }
    QPointer<StorageSettingsModel> self(this);
    co_await m_appState.switchLibrary(folder);
    if (self) {
        emit changed();
        emit runFinished();
    }
}

void StorageSettingsModel::cancelDatabaseMissing()
{
    showingDatabaseMissingAlert = false;
    pendingLibraryURL.reset();
    emit changed();
}

// Creates the missing database for the folder the alert was about. The steps go from folders to
// store to default collections, and the first failure ends the run. The pending folder is
// forgotten only on success, so another call after a failure tries the same one.
QCoro::Task<> StorageSettingsModel::createNewDatabase()
{
    showingDatabaseMissingAlert = false;
    if (!pendingLibraryURL)
        co_return;
    const QString folder = *pendingLibraryURL;
    QPointer<StorageSettingsModel> self(this);
    isInitializing = true;
    setInitializationMessage(tr("Creating database..."));

    // Uses the model directly, so after a wait it may be called only once the model is known to
    // exist.
    const auto fail = [this](const QString &description) {
        setInitializationMessage(tr("Failed to create database: %1").arg(description), true);
        Log::error(QStringLiteral("Failed to create database: ") + description);
        isInitializing = false;
        emit changed();
        emit runFinished();
    };

    // The folders first, so that a folder that cannot be written fails here,
    // before anything points at it.
    for (const char *sub : {"Archiv", "Collections", "Database", "Exports", "Archiv/Inbox"}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(sub));
        // Succeeds for a folder that already exists, so archives already there do not stop the
        // run.
        if (!QDir().mkpath(path)) {
            fail(tr("Could not create the folder %1").arg(path));
            co_return;
        }
    }
    AppLifecycleManager &lifecycle = m_appState.appStateCore().lifecycleManager();
    const std::optional<QString> current = libraryRoot();
    // When the folder already is the current library, the container is made anew in place instead
    // of switching. The cleaned form is compared, so a trailing slash makes no difference.
    if (current && standardized(*current) == standardized(folder)) {
        if (auto initialized = FileStructureManager::shared().initializeLibrary(folder); !initialized) {
            fail(initialized.error().message());
            co_return;
        }
        lifecycle.reinitializeModelContainer(folder);
        co_await lifecycle.initialize();
        if (!self)
            co_return;
        co_await m_appState.appStateCore().reloadLibraryData(folder);
    } else {
        // The folder becomes the library before anything is loaded or
        // recorded, so that nothing of it lands in the current library's store.
        co_await m_appState.switchLibrary(folder);
    }
    if (!self)
        co_return;
    // Guards the step below, which writes to whatever container is current: had the switch failed,
    // the inbox would be recorded in another library's store.
    if (!storeBelongsTo(lifecycle.modelContainer(), folder)) {
        fail(tr("The library's database could not be opened."));
        co_return;
    }
    if (auto created = createDefaultCollections(folder); !created) {
        fail(created.error());
        co_return;
    }
    setInitializationMessage(tr("Database created successfully. Ready to use."));
    pendingLibraryURL.reset();
    isInitializing = false;
    emit changed();
    emit runFinished();
}

QString StorageSettingsModel::defaultLibraryURL()
{
    return LibraryManager::defaultLibraryPath();
}

QCoro::Task<> StorageSettingsModel::useDefaultLocation()
{
    const QString folder = defaultLibraryURL();
    // An existing folder counts as success. On failure the current library stays in use and only
    // the log tells.
    if (!QDir().mkpath(folder)) {
        Log::info(QStringLiteral("Failed to create default library folder: ") + folder);
        co_return;
    }
    QPointer<StorageSettingsModel> self(this);
    co_await m_appState.switchLibrary(folder);
    if (self) {
        emit changed();
        emit runFinished();
    }
}

// Entry point for setting up the current library again. The flag is set before the work starts, so
// a second call returns early, also while createNewDatabase() is running.
QCoro::Task<> StorageSettingsModel::initializeOrRestoreLibrary()
{
    const std::optional<QString> root = libraryRoot();
    if (!root) {
        setInitializationMessage(tr("Error: No library location set"), true);
        co_return;
    }
    if (isInitializing)
        co_return;
    isInitializing = true;
    setInitializationMessage(std::nullopt);
    co_await performLibraryInitialization(*root);
}

// Inspects the folder and takes one of three paths: load an existing library, complete a partial
// one, or build a new one in an empty folder. They share commonSetUp() for the folders and the
// container, and finish() for the closing message; failures end through failInitialization().
QCoro::Task<> StorageSettingsModel::performLibraryInitialization(QString folder)
{
    QPointer<StorageSettingsModel> self(this);
    isInitializing = true;
    AppLifecycleManager &lifecycle = m_appState.appStateCore().lifecycleManager();
    AppStateCore &core = m_appState.appStateCore();
    const LibraryFolderInspection inspection = FileStructureManager::inspectLibraryFolder(folder);

    // Returns false after the failure has been reported, so the callers only have to stop. It
    // creates the folder structure before the container that opens a store in it.
    const auto commonSetUp = [&]() -> bool {
        if (auto initialized = FileStructureManager::shared().initializeLibrary(folder); !initialized) {
            failInitialization(initialized.error().message());
            return false;
        }
        lifecycle.reinitializeModelContainer(folder);
        return true;
    };
    // The message is set before its clearing is scheduled, because the clearing remembers the
    // message current at that moment.
    const auto finish = [this](const QString &message) {
        setInitializationMessage(message);
        LibraryManager::shared().reestablishAccess();
        isInitializing = false;
        scheduleMessageClearing();
        emit changed();
        emit runFinished();
    };

    switch (inspection.kind) {
    case LibraryFolderInspection::Kind::existingLibrary: {
        setInitializationMessage(tr("Found existing library with %n items. Loading...", nullptr, int(inspection.itemCount)));
        if (!commonSetUp())
            co_return;
        co_await lifecycle.initialize();
        if (!self)
            co_return;
        // Read again after the wait, as the library may have changed meanwhile.
        if (const std::optional<QString> root = libraryRoot()) {
            co_await core.reloadLibraryData(*root);
            if (!self)
                co_return;
            co_await core.rebuildItemCollections(*root);
            if (!self)
                co_return;
        }
        finish(tr("Library loaded successfully with %n existing items.", nullptr, int(inspection.itemCount)));
        co_return;
    }
    case LibraryFolderInspection::Kind::partialLibrary:
        // Archives without a database are not given a new one silently: the run ends here and
        // createNewDatabase() takes over if the user agrees.
        if (!inspection.hasDatabase) {
            pendingLibraryURL = folder;
            showingDatabaseMissingAlert = true;
            // Released before the signals, since this run is over while the question is still
            // open.
            isInitializing = false;
            setInitializationMessage(tr("Database missing. Please confirm creation."));
            emit runFinished();
            co_return;
        }
        setInitializationMessage(tr("Partial library found. Completing initialization..."));
        if (!commonSetUp())
            co_return;
        co_await lifecycle.initialize();
        if (!self)
            co_return;
        // Without an archive folder there was nothing on disk to load.
        if (inspection.hasArchiv) {
            co_await core.reloadLibraryData(folder);
            if (!self)
                co_return;
        }
        finish(tr("Library structure completed. Ready to use."));
        co_return;
    case LibraryFolderInspection::Kind::emptyFolder:
        break;
    }
    setInitializationMessage(tr("Creating new library..."));
    if (!commonSetUp())
        co_return;
    // Only the path for a new library opens the index here, before the lifecycle is initialised;
    // if that fails, no collections are written.
    if (auto opened = SearchIndexSupport::openIndex(FileStructureManager::searchIndexURL(folder), searchIndex());
        !opened) {
        failInitialization(opened.error());
        co_return;
    }
    co_await lifecycle.initialize();
    if (!self)
        co_return;
    if (auto created = createDefaultCollections(folder); !created) {
        failInitialization(created.error());
        co_return;
    }
    finish(tr("New library created successfully."));
}

// Makes sure the inbox exists as a folder and as a collection in the store. Repeating it changes
// nothing, since a folder or collection already there is kept.
Expected<bool, QString> StorageSettingsModel::createDefaultCollections(const QString &folder)
{
    // The cleaned path is both stored and searched for, so the comparison below finds the entry of
    // an earlier run.
    const QString inbox = standardized(QDir(folder).filePath(QStringLiteral("Archiv/Inbox")));
    if (!QFileInfo::exists(inbox) && !QDir().mkpath(inbox))
        return unexpected(tr("Could not create the folder %1").arg(inbox));
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    // Counts as success, because the folder itself exists. createNewDatabase() rules this case out
    // beforehand with storeBelongsTo().
    if (!container) {
        Log::warning(QStringLiteral("Model container not available, skipping database collection creation"));
        return true;
    }
    ModelContext &context = container->mainContext();
    auto existing = context.fetch(FetchDescriptor<Collection>{Collection::Key::path == inbox});
    if (!existing) {
        Log::warning(QStringLiteral("Error creating default collections: ") + existing.error().message());
        return unexpected(existing.error().message());
    }
    if (!existing->empty())
        return true;
    context.insert(std::make_shared<Collection>(inbox));
    if (auto saved = context.save(); !saved) {
        Log::warning(QStringLiteral("Error creating default collections: ") + saved.error().message());
        // Takes the unsaved collection out of the main context again; otherwise a later save could
        // still write it.
        context.rollback();
        return unexpected(saved.error().message());
    }
    return true;
}

// The single place where the message changes, so the generation rises with each one, including a
// clearing. Without a message the error mark is false, whatever was passed.
void StorageSettingsModel::setInitializationMessage(const std::optional<QString> &message, bool isError)
{
    initializationMessage = message;
    initializationMessageIsError = message && isError;
    ++m_messageGeneration;
    emit changed();
}

// Ends a failed run: the error is shown, the flag released and the message left to expire. The
// caller must return afterwards.
void StorageSettingsModel::failInitialization(const QString &description)
{
    setInitializationMessage(tr("Error: %1").arg(description), true);
    isInitializing = false;
    scheduleMessageClearing();
    emit changed();
    emit runFinished();
}

void StorageSettingsModel::scheduleMessageClearing()
{
    // Only the message that was set when the clearing was scheduled goes:
    // a newer run's message stays its own full time.
    const int generation = m_messageGeneration;
    // With the model as context, the timer is dropped when the model is destroyed. If a message of
    // generation 4 scheduled it and a newer one made it 5, the numbers differ and nothing is
    // cleared.
    QTimer::singleShot(m_services.messageLifetime, this, [this, generation] {
        if (generation != m_messageGeneration)
            return;
        setInitializationMessage(std::nullopt);
    });
}
