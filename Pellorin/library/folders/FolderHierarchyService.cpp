// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/FolderHierarchyService.h"

#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/folders/ArchivFolderName.h"
#include "Pellorin/library/folders/FolderPathText.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

const QString archivName = QStringLiteral("Archiv");
const QString crawlManifestName = QStringLiteral("/crawl.json");

void reportScanFailure(const QString &directory, const QString &reason)
{
    Log::error(QStringLiteral("Failed to scan Archiv directory at ") + directory + QStringLiteral(": ") + reason);
}

QList<ArchivFolder> scanLevel(const QString &directory, bool hideCrawlFolders, int depth)
{
    QString error;
    const auto entries = LibraryFileOps::list(directory, true, &error);
    if (!entries) {
        reportScanFailure(directory, error);
        return {};
    }

    struct Found {
        QString sortKey;
        ArchivFolder folder;
    };
    std::vector<Found> found;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.typeKnown) {
            reportScanFailure(directory, QStringLiteral("cannot read the kind of ") + entry.name);
            return {};
        }
        // Links are never folders here, so a link back up the tree is passed over.
        if (!entry.isFolder || entry.name.startsWith(QLatin1Char('.'))
            || FolderHierarchyService::isItemDirectoryName(entry.name))
            continue;
        const bool isCrawlFolder = LibraryFileOps::exists(entry.path + crawlManifestName);
        if (FolderHierarchyService::isReservedName(entry.name) || (hideCrawlFolders && isCrawlFolder))
            continue;

        Found next{entry.name.normalized(QString::NormalizationForm_C), {}};
        next.folder.path = entry.path;
        next.folder.name = entry.name;
        next.folder.isCrawlFolder = isCrawlFolder;
        if (depth + 1 < FolderHierarchyService::maxScanDepth)
            next.folder.children = scanLevel(entry.path, hideCrawlFolders, depth + 1);
        else
            Log::warning(QStringLiteral("Archiv folders nested too deeply, not listed below ") + entry.path);
        found.push_back(std::move(next));
    }

    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return FolderPathText::codePointLess(a.sortKey, b.sortKey);
    });
    QList<ArchivFolder> folders;
    folders.reserve(qsizetype(found.size()));
    for (Found &f : found)
        folders.append(std::move(f.folder));
    return folders;
}

std::vector<const ArchivFolder *> byPath(const QList<ArchivFolder> &folders)
{
    std::vector<const ArchivFolder *> sorted;
    sorted.reserve(size_t(folders.size()));
    for (const ArchivFolder &folder : folders)
        sorted.push_back(&folder);
    const auto less = [](const ArchivFolder *a, const ArchivFolder *b) {
        return FolderPathText::codePointLess(a->path, b->path);
    };
    if (!std::is_sorted(sorted.begin(), sorted.end(), less))
        std::stable_sort(sorted.begin(), sorted.end(), less);
    return sorted;
}

bool hideCrawlFoldersSetting()
{
    return Settings::shared().boolValue(QString::fromLatin1(FolderHierarchyService::hideCrawlFoldersKey));
}

} // namespace

FolderHierarchyService::FolderHierarchyService(QObject *parent) : QObject(parent) {}

void FolderHierarchyService::clearFolders()
{
    if (m_archivFolders.isEmpty())
        return;
    m_archivFolders.clear();
    emit archivFoldersChanged();
}

void FolderHierarchyService::loadFolders(const QString &libraryRoot)
{
    if (libraryRoot.isEmpty()) {
        Log::warning(QStringLiteral("No libraryRootURL available"));
        clearFolders();
        return;
    }
    const QString archiv = libraryRoot + QLatin1Char('/') + archivName;
    if (!LibraryFileOps::exists(archiv)) {
        Log::warning(QStringLiteral("Archiv directory doesn't exist at: ") + archiv);
        clearFolders();
        return;
    }
    if (m_isScanning)
        return;

    m_isScanning = true;
    // The scan holds the service weakly: a window closed meanwhile drops the result.
    QPointer<FolderHierarchyService> service(this);
    QObject *mainThreadObject = QCoreApplication::instance();
    QThreadPool::globalInstance()->start([service, mainThreadObject, archiv] {
        QList<ArchivFolder> folders = scanDirectory(archiv, hideCrawlFoldersSetting());
        QMetaObject::invokeMethod(
            mainThreadObject,
            [service, folders = std::move(folders)]() mutable {
                if (service)
                    service->finishScan(std::move(folders));
            },
            Qt::QueuedConnection);
    });
}

void FolderHierarchyService::finishScan(QList<ArchivFolder> folders)
{
    m_isScanning = false;
    if (foldersEqual(folders, m_archivFolders)) {
        if (!m_hasInitiallyLoaded && !folders.isEmpty()) {
            m_hasInitiallyLoaded = true;
            emit hasInitiallyLoadedChanged(true);
        }
    } else {
        m_archivFolders = std::move(folders);
        emit archivFoldersChanged();
        if (!m_hasInitiallyLoaded) {
            m_hasInitiallyLoaded = true;
            emit hasInitiallyLoadedChanged(true);
        }
    }
    emit scanFinished();
}

QList<FlatArchivItem> FolderHierarchyService::flattenFolders(const QList<ArchivFolder> &folders,
                                                             const QSet<QString> &expandedPaths, int level)
{
    QList<FlatArchivItem> rows;
    for (const ArchivFolder &folder : folders) {
        rows.append(FlatArchivItem{folder, level});
        if (expandedPaths.contains(folder.path))
            rows.append(flattenFolders(folder.children, expandedPaths, level + 1));
    }
    return rows;
}

bool FolderHierarchyService::foldersEqual(const QList<ArchivFolder> &a, const QList<ArchivFolder> &b)
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty())
        return true;
    const auto left = byPath(a);
    const auto right = byPath(b);
    for (size_t i = 0; i < left.size(); ++i) {
        const ArchivFolder &x = *left[i];
        const ArchivFolder &y = *right[i];
        if (x.path != y.path || x.name != y.name || x.isCrawlFolder != y.isCrawlFolder
            || !foldersEqual(x.children, y.children))
            return false;
    }
    return true;
}

QList<ArchivFolder> FolderHierarchyService::scanFolders(const QString &directory)
{
    return scanDirectory(directory, hideCrawlFoldersSetting());
}

QList<ArchivFolder> FolderHierarchyService::scanDirectory(const QString &directory, bool hideCrawlFolders)
{
    return scanLevel(directory, hideCrawlFolders, 0);
}

bool FolderHierarchyService::isItemDirectoryName(QStringView name)
{
    if (ItemUuid::isCanonical(name) || isHexIdentifierName(name))
        return true;
    const qsizetype separator = name.lastIndexOf(u"__");
    return separator >= 0 && ItemUuid::isCanonical(name.mid(separator + 2));
}

bool FolderHierarchyService::isHexIdentifierName(QStringView name)
{
    if (name.isEmpty())
        return false;
    qsizetype pieceStart = 0;
    bool firstPiece = true;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name.at(i) != QLatin1Char('-')) {
            const char16_t c = name.at(i).unicode();
            const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            if (!hex)
                return false;
            continue;
        }
        const qsizetype length = i - pieceStart;
        if (length == 0 || (firstPiece && length < 6))
            return false;
        firstPiece = false;
        pieceStart = i + 1;
    }
    return true;
}

bool FolderHierarchyService::isReservedName(QStringView name)
{
    return name == u"Inbox" || name == u"Collections";
}

QList<ArchivFolder> FolderHierarchyService::filterFolders(const QList<ArchivFolder> &folders, const QString &query)
{
    QList<ArchivFolder> kept;
    for (const ArchivFolder &folder : folders) {
        QList<ArchivFolder> children = filterFolders(folder.children, query);
        const bool nameMatches = !query.isEmpty() && folder.name.contains(query, Qt::CaseInsensitive);
        if (!nameMatches && children.isEmpty())
            continue;
        ArchivFolder copy;
        copy.path = folder.path;
        copy.name = folder.name;
        copy.isCrawlFolder = folder.isCrawlFolder;
        copy.children = std::move(children);
        kept.append(std::move(copy));
    }
    return kept;
}

Expected<QString, ArchivFolderOperationError> FolderHierarchyService::createSubfolder(const ArchivFolder &parent,
                                                                                     const QString &name,
                                                                                     SyncChangeRecorder *recorder)
{
    const auto checked = ArchivFolderName::validated(name);
    if (!checked)
        return unexpected(ArchivFolderOperationError(checked.error()));
    if (!LibraryFileOps::isFolder(parent.path))
        return unexpected(ArchivFolderOperationError::notAUserFolder(parent.path));

    const QString path = parent.path + QLatin1Char('/') + *checked;
    if (auto made = LibraryFileOps::makeFolder(path); !made)
        return unexpected(ArchivFolderOperationError::fileSystem(made.error()));

    (recorder ? *recorder : SyncChangeRecorder::shared()).recordFolder(path);
    QTimer::singleShot(100, QCoreApplication::instance(), [] { ItemStore::postRefreshArchivFolders(); });
    return path;
}
