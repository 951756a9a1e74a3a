// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/settings/SettingsPane.h"
#include "Tarvane/journal/SyncDevice.h"

#include <QColor>
#include <QDateTime>
#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class Settings;
class SyncManager;

// The Sync tab: switches sync through a shared folder on and off, shows the
// sync manager's live state and calls it for every action. It keeps no sync
// state of its own beyond its open dialogs; every change of the manager's
// state rebuilds its sections.
class SyncSettingsView : public SettingsPane
{
    Q_OBJECT
public:
    struct Services {
        Settings *settings = nullptr;
        // This device's identity; may block, so it is asked off the main thread.
        std::function<std::optional<QString>()> deviceIdentity;
        std::function<QString()> hostName;
        std::function<QDateTime()> now;
        // The folder picker; none when the user cancelled.
        std::function<std::optional<QString>(QWidget *parent)> pickFolder;
        // The library export controls of the "Local Backup" card; a note in their place when absent.
        std::function<QWidget *(QWidget *parent)> localBackupControls;

        // The program's: shared settings, the device identity, the desktop's folder dialog.
        static Services standard();
    };

    static constexpr qint64 staleAfterSeconds = 86400;
    static constexpr qint64 holdingBackAfterSeconds = 604800;
    static constexpr int problemsShown = 5;

    explicit SyncSettingsView(SyncManager &manager, Services services = Services::standard(), QWidget *parent = nullptr);

    // What the status card shows.
    QString statusText() const;
    QColor statusColor() const;
    bool showsPersistentFailure() const;
    // Other devices not seen for more than a day, in list order.
    QList<SyncDevice> staleDevices() const;
    QString syncMode() const;
    std::optional<QString> deviceIdentity() const { return m_identity; }
    std::optional<QString> backupFlowMessage() const { return m_backupFlowMessage; }
    std::optional<QString> folderMessage() const { return m_folderMessage; }
    QMessageBox *openDialog() const { return m_dialog; }

    // The Synchronization switch; switching on without a usable folder asks for one first.
    void setSyncOn(bool on);
    // "Choose…": picks the sync folder; true when one was taken.
    bool chooseSyncFolder();
    // Full Backup asks first: it writes the whole library into the sync folder.
    void setSyncMode(const QString &mode);

    // The actions behind the buttons, for the rows and for tests.
    void requestRestore();
    void requestDeleteBackup();
    void requestErase();
    void requestRemoveDevice(const SyncDevice &device);
    void uploadExistingItems();
    void syncNowAndRefreshDevices();
    void refreshDevices();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applySyncMode(const QString &mode);
    void scheduleRebuild();
    void rebuild();
    void lookUpIdentity();
    bool isOwnDevice(const SyncDevice &device) const;
    QDateTime now() const;
    void restartSync();
    QMessageBox *confirm(const QString &title, const QString &message, const QString &action, bool destructive,
                         std::function<void()> onConfirm);

    QWidget *synchronizationSection();
    QWidget *erasedBanner();
    QWidget *modeSection();
    QWidget *statusSection();
    QWidget *localBackupSection();
    QWidget *problemsSection();
    QWidget *devicesSection();
    QWidget *maintenanceSection();
    QWidget *deviceRow(const SyncDevice &device, const QList<SyncDevice> &all, QWidget *parent);
    QWidget *placeholderDeviceRow(QWidget *parent);

    SyncManager &m_manager;
    Services m_services;
    std::optional<QString> m_identity;
    bool m_identityAsked = false;
    std::optional<QString> m_backupFlowMessage;
    std::optional<QString> m_folderMessage;
    std::optional<qint64> m_restoreItemCount;
    std::optional<SyncDevice> m_removalCandidate;
    QPointer<QMessageBox> m_dialog;
    QPointer<QWidget> m_localBackup;
    QButtonGroup *m_modeGroup = nullptr;
    bool m_rebuildQueued = false;
    int m_actionDepth = 0;
    QDateTime m_lastSyncShown;
};
