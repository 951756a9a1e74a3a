// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"

#include "platform/core/SingleShotTimer.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Settings;

// The sidebar's copy of the user's folders under Archiv. It rescans every
// 2 s while the tree is on screen, on "RefreshArchivFolders", when the
// crawl-folder setting changes, when the library changes and shortly after
// start-up. One scan runs at a time (a request meanwhile is dropped; the next
// tick catches up), and the list is replaced only when the folders on disk
// changed, so an idle library causes no updates.
class ArchivFolderTree : public QObject
{
    Q_OBJECT
public:
    struct Links {
        std::function<std::optional<QString>()> libraryRoot;
        std::function<bool()> isInitialized;
        SingleShotTimer::Factory timers = &SingleShotTimer::make;
    };

    explicit ArchivFolderTree(Links links, Settings *settings = nullptr, QObject *parent = nullptr);
    ~ArchivFolderTree() override;

    const QList<ArchivFolder> &archivFolders() const { return m_archivFolders; }
    bool hasInitiallyLoaded() const { return m_hasInitiallyLoaded; }
    bool isScanning() const { return m_isScanning; }
    bool isRefreshTimerRunning() const { return m_refreshTimer && m_refreshTimer->isActive(); }

    // The tree comes on screen: a first load when the library is ready, and the periodic rescans.
    void handleAppear();
    void stopRefreshTimer();
    void handleLibraryRootChange(const std::optional<QString> &oldRoot, const std::optional<QString> &newRoot);
    // Rescans unless a scan is running or there is no library.
    void refreshIfIdle();
    // "AppStateInitialized": a load 0.2 s later unless one has delivered already.
    void handleAppStateInitialized();
    void loadFolders();

    // Every folder's path at every depth.
    static QSet<QString> allFolderPaths(const QList<ArchivFolder> &folders);

    static constexpr int refreshIntervalMs = 2000;
    static constexpr int initializedDelayMs = 200;

signals:
    // The list was replaced; `animated` for a load, not for a periodic rescan.
    void archivFoldersChanged(bool animated);
    // After each scan's result has been handled, changed or not.
    void scanFinished();

private:
    std::optional<QString> libraryRoot() const;
    void startRefreshTimer();
    void armRefreshTick();
    void scan(const QString &archiv, bool isLoad);
    void finishScan(QList<ArchivFolder> folders, bool isLoad);
    void clearFolders();

    Links m_links;
    Settings *m_settings;
    QList<ArchivFolder> m_archivFolders;
    bool m_hasInitiallyLoaded = false;
    bool m_isScanning = false;
    std::unique_ptr<SingleShotTimer> m_refreshTimer;
    std::unique_ptr<SingleShotTimer> m_initializedTimer;
};
