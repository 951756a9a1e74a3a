// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CloudLocation.h"
#include "Pellorin/app/StoreContainer.h"
#include "Pellorin/backup/LibraryBackupService.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "searchindex/IndexEntry.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class AppState;
namespace Corlith {
class SearchIndexManager;
}

// The state and the runs of the storage pane: the library's size, the search
// index and its rebuild, the backup import, the choice of the library folder
// and the set-up of a library in it. The pane's widgets show this state and
// call these operations; everything here runs on the main thread, the
// folder walks, copies and the rebuild go to the thread pool.
class StorageSettingsModel : public QObject
{
    Q_OBJECT
public:
    struct Services {
        Corlith::SearchIndexManager *searchIndex = nullptr; // the process's index when none
        // The backup service; without one there is no backup section.
        std::shared_ptr<LibraryBackupService> backup;
        // Where a chosen folder is synced; without one every folder is local.
        CloudDetector cloudDetector;
        // How long a finished run's message stays.
        std::chrono::milliseconds messageLifetime{3000};
        // Where the copy of a chosen backup is kept; the system's when empty.
        QString temporaryDirectory;
    };

    StorageSettingsModel(AppState &appState, Services services, QObject *parent = nullptr);
    ~StorageSettingsModel() override;

    AppState &appState() const { return m_appState; }
    bool hasBackupService() const { return m_services.backup != nullptr; }
    std::optional<QString> libraryRoot() const;
    // Where the current library folder is synced, when it is.
    std::optional<CloudLocation> libraryCloudLocation() const;

    // --- State ---
    std::optional<Corlith::IndexStats> indexStats;
    bool isRebuildingIndex = false;
    std::optional<QString> indexRebuildMessage;
    qint64 totalLibrarySize = 0;
    bool showingLibraryPicker = false;
    bool isInitializing = false;
    std::optional<QString> initializationMessage;
    // The message reports a failure (shown in red); messages are translated,
    // so their text cannot tell.
    bool initializationMessageIsError = false;
    bool showingDatabaseMissingAlert = false;
    std::optional<QString> pendingLibraryURL;
    bool isImporting = false;
    std::optional<QString> backupProgressText;
    bool showingImportPicker = false;
    std::optional<QString> pendingImportURL;
    std::optional<BackupManifest> pendingImportManifest;
    bool showingImportModeDialog = false;
    bool showingReplaceConfirm = false;
    std::optional<QString> backupResultMessage;
    std::optional<CloudLibraryPrompt> pendingCloudPrompt;
    bool showingContainerRefusal = false;

    // "Calculating..." until a size of at least one byte is known.
    QString librarySizeText() const;
    // The question of the "Import Backup" dialog.
    QString importDialogMessage() const;
    // The result line of a merge.
    static QString mergeResultMessage(const BackupImportCounts &counts);
    static QString importProgressText(qint64 current, qint64 total);

    // --- Operations ---
    QCoro::Task<> refreshLibrarySize();
    void loadIndexStats();
    QCoro::Task<> rebuildSearchIndex();
    // The picker's choice, or nothing for a cancelled or failed pick.
    QCoro::Task<> handleBackupFileImport(std::optional<QString> chosenFile);
    QCoro::Task<> importBackup(BackupImportMode mode);
    void discardPendingImport();
    QCoro::Task<> handleLibraryFolderImport(std::optional<QString> chosenFolder, QString pickerError = {});
    QCoro::Task<> selectLibraryFolder(QString folder);
    // The "Database Missing" alert's answers.
    QCoro::Task<> createNewDatabase();
    void cancelDatabaseMissing();
    // The cloud dialog's answers.
    QCoro::Task<> useCloudFolder();
    void chooseAnotherFolder();
    void cancelCloudPrompt();
    static QString defaultLibraryURL();
    QCoro::Task<> useDefaultLocation();
    QCoro::Task<> initializeOrRestoreLibrary();
    QCoro::Task<> performLibraryInitialization(QString folder);
    // Makes sure the Inbox folder and its collection row exist.
    Expected<bool, QString> createDefaultCollections(const QString &folder);
    QCoro::Task<> performBackupImport(QString zip, BackupImportMode mode, StoreContainerPtr container);
    void updateImportProgress(qint64 current, qint64 total);

signals:
    void changed();
    // A run finished (its messages are set).
    void runFinished();

private:
    void setInitializationMessage(const std::optional<QString> &message, bool isError = false);
    void scheduleMessageClearing();
    void failInitialization(const QString &description);
    Corlith::SearchIndexManager &searchIndex() const;

    AppState &m_appState;
    Services m_services;
    int m_messageGeneration = 0;
};
