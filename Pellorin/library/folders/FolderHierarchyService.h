// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/library/folders/ArchivFolderOperationError.h"
#include "Pellorin/library/folders/FlatArchivItem.h"

#include "platform/core/Expected.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringView>

class SyncChangeRecorder;

// The user's folders under Archiv as a tree, for the sidebar and every folder
// picker. Each window or sheet that shows folders owns its own instance and
// asks it to load; the instance never rescans by itself. A load scans on the
// thread pool and publishes only when the folders on disk changed, so a
// periodic rescan of an unchanged tree causes no view updates.
//
// The scan follows no symbolic link (a link back up the tree would make it
// endless) and stops descending `maxScanDepth` levels below Archiv.
class FolderHierarchyService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasInitiallyLoaded READ hasInitiallyLoaded NOTIFY hasInitiallyLoadedChanged)
public:
    explicit FolderHierarchyService(QObject *parent = nullptr);

    // The top-level folders of Archiv, each with its sub-tree.
    const QList<ArchivFolder> &archivFolders() const { return m_archivFolders; }
    // A load has delivered a list (an empty Archiv found empty does not count).
    bool hasInitiallyLoaded() const { return m_hasInitiallyLoaded; }
    // From the start of a load's scan until its result is back.
    bool isScanning() const { return m_isScanning; }

    // Rescans <libraryRoot>/Archiv in the background; returns at once. An empty
    // root means no library. A request while a scan runs is dropped, not queued.
    void loadFolders(const QString &libraryRoot);

    // Pre-order of the visible tree: a folder's children follow it only when
    // its path is in `expandedPaths`.
    static QList<FlatArchivItem> flattenFolders(const QList<ArchivFolder> &folders,
                                                const QSet<QString> &expandedPaths, int level = 0);
    // Same folders, names and crawl marks at every depth, in any order; ids are ignored.
    static bool foldersEqual(const QList<ArchivFolder> &a, const QList<ArchivFolder> &b);
    // scanDirectory with the "crawlerHideCrawlFoldersInSidebar" setting.
    static QList<ArchivFolder> scanFolders(const QString &directory);
    // The user folders below `directory`, sorted by name (composed, then by
    // code point; stable). Hidden folders, item folders, Inbox and Collections
    // are left out at every depth, and crawl folders too when `hideCrawlFolders`.
    // A folder that cannot be listed contributes no folders (and one log line).
    static QList<ArchivFolder> scanDirectory(const QString &directory, bool hideCrawlFolders);
    // A saved page's folder: a uuid, a hexadecimal identifier, or "__" and a uuid at the end.
    static bool isItemDirectoryName(QStringView name);
    // Pieces between "-" all non-empty and hexadecimal, the first at least 6 long.
    static bool isHexIdentifierName(QStringView name);
    // The fixed folders the tree never lists as user folders.
    static bool isReservedName(QStringView name);
    // Folders whose name holds `query` (case ignored), with the folders that
    // lead to them; a matching folder keeps only its matching descendants.
    static QList<ArchivFolder> filterFolders(const QList<ArchivFolder> &folders, const QString &query);
    // Makes the folder `name` (checked by ArchivFolderName) inside `parent`,
    // records it for sync and asks the folder views to refresh 0.1 s later.
    // An existing folder is no error. Returns the new folder's path.
    static Expected<QString, ArchivFolderOperationError> createSubfolder(const ArchivFolder &parent, const QString &name,
                                                                         SyncChangeRecorder *recorder = nullptr);

    static constexpr int maxScanDepth = 64;
    static constexpr const char *hideCrawlFoldersKey = "crawlerHideCrawlFoldersInSidebar";

signals:
    void archivFoldersChanged();
    void hasInitiallyLoadedChanged(bool loaded);
    // After every load's scan has been handled, changed or not.
    void scanFinished();

private:
    void clearFolders();
    void finishScan(QList<ArchivFolder> folders);

    QList<ArchivFolder> m_archivFolders;
    bool m_hasInitiallyLoaded = false;
    bool m_isScanning = false;
};
