// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ArchivFolderTree.h"

#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

// Keeps a folder tree of the library's Archiv directory in step with the disk. loadFolders() may
// clear the tree when there is nothing to scan, while refreshIfIdle(), driven by notifications, a
// setting and a timer, leaves it alone in that case. Both lead to scan(), which reads the disk on
// a pool thread and queues finishScan() on the application's thread, where the tree is compared
// and replaced. The object must live on that thread, since m_isScanning and the tree have no lock.
ArchivFolderTree::ArchivFolderTree(Links links, Settings *settings, QObject *parent)
    : QObject(parent), m_links(std::move(links)), m_settings(settings)
{
    NotificationCenter &center = NotificationCenter::shared();
    center.observe(QStringLiteral("RefreshArchivFolders"), this, [this](const QVariantMap &) { refreshIfIdle(); });
    center.observe(QStringLiteral("AppStateInitialized"), this,
                   [this](const QVariantMap &) { handleAppStateInitialized(); });
    Settings &store = m_settings ? *m_settings : Settings::shared();
    connect(&store, &Settings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(FolderHierarchyService::hideCrawlFoldersKey))
            refreshIfIdle();
    });
}

ArchivFolderTree::~ArchivFolderTree() = default;

std::optional<QString> ArchivFolderTree::libraryRoot() const
{
    if (!m_links.libraryRoot)
        return std::nullopt;
    const auto root = m_links.libraryRoot();
    // An empty path counts as no library; otherwise “/Archiv” at the top of the file system would
    // be scanned.
    if (!root || root->isEmpty())
        return std::nullopt;
    return root;
}

QSet<QString> ArchivFolderTree::allFolderPaths(const QList<ArchivFolder> &folders)
{
    QSet<QString> paths;
    for (const ArchivFolder &folder : folders) {
        paths.insert(folder.path);
        paths.unite(allFolderPaths(folder.children));
    }
    return paths;
}

void ArchivFolderTree::handleAppear()
{
    const bool initialized = m_links.isInitialized && m_links.isInitialized();
    // Appearing again after a completed first load starts no new load; only the timer is started.
    if (initialized && libraryRoot() && !m_hasInitiallyLoaded)
        loadFolders();
    startRefreshTimer();
}

void ArchivFolderTree::startRefreshTimer()
{
    m_refreshTimer = m_links.timers();
    armRefreshTick();
}

void ArchivFolderTree::armRefreshTick()
{
    // A repeating tick: each firing arms the next one before it rescans.
    m_refreshTimer->start(std::chrono::milliseconds(refreshIntervalMs), [this] {
        armRefreshTick();
        refreshIfIdle();
    });
}

void ArchivFolderTree::stopRefreshTimer()
{
    m_refreshTimer.reset();
}

void ArchivFolderTree::handleLibraryRootChange(const std::optional<QString> &oldRoot,
                                               const std::optional<QString> &newRoot)
{
    // Losing the root or getting the same one again keeps the present tree.
    if (!newRoot || newRoot->isEmpty() || newRoot == oldRoot)
        return;
    // Cleared before loading, so that if loadFolders() returns early, a later handleAppear() can
    // still try again.
    m_hasInitiallyLoaded = false;
    loadFolders();
}

void ArchivFolderTree::handleAppStateInitialized()
{
    if (!m_initializedTimer)
        m_initializedTimer = m_links.timers();
    m_initializedTimer->start(std::chrono::milliseconds(initializedDelayMs), [this] {
        // Checked when the delay ends, not when it starts, because handleAppear() may have loaded
        // the tree in between.
        if (!m_hasInitiallyLoaded && libraryRoot())
            loadFolders();
    });
}

void ArchivFolderTree::clearFolders()
{
    // Listeners hear of a clearing only if there was something to clear.
    if (m_archivFolders.isEmpty())
        return;
    m_archivFolders.clear();
    emit archivFoldersChanged(true);
}

void ArchivFolderTree::loadFolders()
{
    const auto root = libraryRoot();
    if (!root) {
        Log::warning(QStringLiteral("No libraryRootURL available"));
        clearFolders();
        return;
    }
    const QString archiv = QDir::cleanPath(*root) + QStringLiteral("/Archiv");
    if (!QFileInfo::exists(archiv)) {
        Log::warning(QStringLiteral("Archiv directory doesn't exist at: ") + archiv);
        clearFolders();
        return;
    }
    if (m_isScanning)
        return;
    scan(archiv, true);
}

void ArchivFolderTree::refreshIfIdle()
{
    const auto root = libraryRoot();
    if (!root || m_isScanning)
        return;
    scan(QDir::cleanPath(*root) + QStringLiteral("/Archiv"), false);
}

void ArchivFolderTree::scan(const QString &archiv, bool isLoad)
{
    // Set before the work is queued and reset in finishScan(), so refreshes and loads arriving in
    // between start no second scan.
    m_isScanning = true;
    QPointer<ArchivFolderTree> guard(this);
    // Read here: the settings belong to this thread and may be gone before the scan ends.
    const Settings &settings = m_settings ? *m_settings : Settings::shared();
    const bool hideCrawls = settings.boolValue(QString::fromLatin1(FolderHierarchyService::hideCrawlFoldersKey));
    QThreadPool::globalInstance()->start([guard, archiv, isLoad, hideCrawls] {
        QList<ArchivFolder> folders = FolderHierarchyService::scanDirectory(archiv, hideCrawls);
        // The worker only carries the guard along. It is tested in the queued call, on the
        // application's thread, so a tree destroyed during the scan is skipped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, folders = std::move(folders), isLoad]() mutable {
                if (guard)
                    guard->finishScan(std::move(folders), isLoad);
            },
            Qt::QueuedConnection);
    });
}

void ArchivFolderTree::finishScan(QList<ArchivFolder> folders, bool isLoad)
{
    m_isScanning = false;
    // An equal result emits no archivFoldersChanged, so the regular rescans do not disturb
    // listeners while the disk is unchanged.
    if (FolderHierarchyService::foldersEqual(folders, m_archivFolders)) {
        // An empty load that matches an empty tree does not count as the first load, so a later
        // handleAppear() loads again.
        if (isLoad && !m_hasInitiallyLoaded && !folders.isEmpty())
            m_hasInitiallyLoaded = true;
    } else {
        m_archivFolders = std::move(folders);
        if (isLoad)
            m_hasInitiallyLoaded = true;
        emit archivFoldersChanged(isLoad);
    }
    // Sent after each finished scan, changed or not, and after the tree has been updated.
    emit scanFinished();
}
