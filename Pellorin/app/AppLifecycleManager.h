// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "LifecycleServices.h"
#include "MaintenanceTiming.h"
#include "StoreContainer.h"

#include "Pellorin/backup/LibraryBackupService.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class QTimer;

// Brings the library into service. Owns the object-store container every
// window and service works on (created while the application state is built,
// an in-memory store as the last resort) and runs the start-up sequence, the
// switch to another library and the housekeeping after start-up.
class AppLifecycleManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    Q_PROPERTY(QString initializationError READ initializationError NOTIFY initializationErrorChanged)
    Q_PROPERTY(bool storeIsInMemory READ storeIsInMemory NOTIFY modelContainerChanged)
    Q_PROPERTY(int libraryScanProgress READ libraryScanProgress NOTIFY libraryScanProgressChanged)
public:
    explicit AppLifecycleManager(LifecycleServices services, MaintenanceTiming timing = {}, QObject *parent = nullptr);
    ~AppLifecycleManager() override;

    bool isInitialized() const { return m_isInitialized; }
    // The error of the last failed store opening that forced the in-memory store; empty when none.
    QString initializationError() const { return m_initializationError; }
    StoreContainerPtr modelContainer() const { return m_modelContainer; }
    bool storeIsInMemory() const { return m_modelContainer && storeFilePath(*m_modelContainer).isEmpty(); }
    // Items read so far by a scan of the library folder that the load runs;
    // -1 while no scan runs.
    int libraryScanProgress() const { return m_libraryScanProgress; }

    const LifecycleServices &services() const { return m_services; }
    const MaintenanceTiming &timing() const { return m_timing; }

    // Opens the store of the library known now (at launch: the default one).
    void setupModelContainer();
    // The start-up sequence.
    QCoro::Task<> initialize();
    void reinitializeModelContainer(const QString &libraryRoot);
    // The switch to another library folder.
    QCoro::Task<> reinitialize(QString libraryRoot);
    QCoro::Task<> validateCollections(StoreContainerPtr container);
    // Opens the current library's store again after a failure (the "Retry" of
    // the failure screen); the error is cleared when it opens.
    void retryStoreOpening();
    QCoro::Task<> clearExistingData(StoreContainerPtr container);

    // Removes staging entries of interrupted imports and syncs created before
    // `now` minus `ageLimit`, and settles the page files an interrupted
    // removal of images left (of any age); returns how many it dealt with.
    // Runs on any thread.
    static int sweepStagingLeftovers(const QString &libraryRoot, const QDateTime &now, std::chrono::seconds ageLimit);
    void scheduleTrashCleanup();
    void scheduleDeferredMaintenance();

signals:
    void isInitializedChanged(bool isInitialized);
    void initializationErrorChanged(const QString &error);
    void modelContainerChanged();
    void libraryScanProgressChanged(int itemsLoaded);

private:
    void openContainer(const std::optional<QString> &libraryRoot, const QString &failurePrefix);
    bool libraryStoreRefused() const;
    void closeLibraryWithoutStore();
    void setInitialized();
    void setInitializationError(const QString &error);
    void runPurge();
    QCoro::Task<> runDeferredRepairs(StoreContainerPtr container);
    QCoro::Task<> loadLibrary(QString libraryRoot);
    // The load, with what a launch found of a restore that did not end
    // brought to its end first (the user is told).
    QCoro::Task<> loadLibraryAfterRestore(QString libraryRoot, LibraryBackupService::Interrupted interrupted);
    void setLibraryScanProgress(int itemsLoaded);

    LifecycleServices m_services;
    MaintenanceTiming m_timing;
    bool m_isInitialized = false;
    QString m_initializationError;
    StoreContainerPtr m_modelContainer;
    int m_libraryScanProgress = -1;
};
