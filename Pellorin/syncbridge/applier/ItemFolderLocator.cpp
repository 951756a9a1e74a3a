// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/ItemFolderLocator.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/syncbridge/applier/CrawlFolderIndex.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafePath.h"
#include "Tarvane/journal/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdio.h>
#include <system_error>

namespace {

// Finds where an item's folder lies, decides where it belongs, and puts incoming folders in place.
// Lookups go through a cache by uuid, then one walk of the tree that fills the cache, then a
// search for the single uuid; a cached path counts only while it exists on disk. targetItemFolder
// builds on that lookup, takes the parent from the item's metadata and moves an existing folder if
// needed. placeIncomingFolder works apart from the cache: it is given a final path and relies on
// renames, with copyTree for a source that cannot be renamed.
bool existsAt(const QString &path)
{
    return LibraryFileOps::exists(path);
}

QString parentOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A copy that never follows or recreates links: a payload is outside input.
Expected<bool, QString> copyTree(const QString &from, const QString &to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path source = LibraryFileOps::toPath(from);
    const fs::path destination = LibraryFileOps::toPath(to);
    fs::create_directories(destination, error);
    if (error)
        return unexpected(QStringLiteral("cannot create %1: %2").arg(to, QString::fromStdString(error.message())));
    // With these options the iterator does not descend into linked directories. The loop ends on
    // an error as well as at the end of the tree, so error has to be tested again after it.
    for (fs::recursive_directory_iterator it(source, fs::directory_options::none, error), end; !error && it != end;
         it.increment(error)) {
        // symlink_status describes the entry itself, so a link is neither a directory nor a
        // regular file here and is left out of the copy, as are sockets and devices.
        const fs::file_status status = it->symlink_status(error);
        if (error)
            break;
        const fs::path target = destination / fs::relative(it->path(), source);
        if (fs::is_directory(status)) {
            fs::create_directories(target, error);
        } else if (fs::is_regular_file(status)) {
            // Read and written by the system calls themselves, so a drive
            // that fills is named as such (std::filesystem::copy_file calls
            // a copy cut short an input/output error).
            auto copied = PrivateFiles::copyRegularFileToNew(LibraryFileOps::fromPath(it->path()),
                                                             LibraryFileOps::fromPath(target),
                                                             PrivateFiles::CopyMode::likeSource);
            if (!copied)
                return unexpected(QStringLiteral("cannot copy %1 to %2: %3").arg(from, to, copied.error()));
        }
        if (error)
            break;
    }
    if (error)
        return unexpected(QStringLiteral("cannot copy %1 to %2: %3")
                              .arg(from, to, QString::fromStdString(error.message())));
    return true;
}

} // namespace

ItemFolderLocator::ItemFolderLocator(FileStructureManager &layout, CrawlFolderIndex &crawlIndex)
    : m_layout(layout), m_crawlIndex(crawlIndex)
{
}

// Overwrites any earlier path and does not check that the folder exists; findItemFolder tests that
// when the entry is used.
void ItemFolderLocator::remember(const QString &uuid, const QString &folder)
{
    QMutexLocker locker(&m_lock);
    m_cache.insert(uuid, folder);
}

// Drops only the cached path. Once the tree has been indexed m_treeIndexed stays set, so
// findItemFolder with indexOnly then reports nothing until remember supplies a path again.
void ItemFolderLocator::forget(const QString &uuid)
{
    QMutexLocker locker(&m_lock);
    m_cache.remove(uuid);
}

std::optional<QString> ItemFolderLocator::findItemFolder(const QString &uuid, const QString &archiv, bool indexOnly)
{
    std::optional<QString> cached;
    bool indexed = false;
    {
        QMutexLocker locker(&m_lock);
        if (const auto hit = m_cache.constFind(uuid); hit != m_cache.cend())
            cached = *hit;
        indexed = m_treeIndexed;
    }
    if (cached && existsAt(*cached))
        return cached;
    if (!indexed) {
        // The walk has to run unlocked, since remember takes m_lock for each folder found and
        // QMutex is not recursive by default. Two threads may both get here and walk; each fills
        // the same cache.
        indexItemFolders(archiv, 0);
        QMutexLocker locker(&m_lock);
        m_treeIndexed = true;
        // The walk may have replaced a stale path, so the value read earlier is dropped and the
        // cache is read again.
        cached.reset();
        if (const auto hit = m_cache.constFind(uuid); hit != m_cache.cend())
            cached = *hit;
    }
    if (cached && existsAt(*cached))
        return cached;
    if (indexOnly)
        return std::nullopt;
    const auto found = searchItemFolder(uuid, archiv, 0);
    QMutexLocker locker(&m_lock);
    // A miss removes the stale path but is not itself remembered: the next call without indexOnly
    // searches the tree again.
    if (found)
        m_cache.insert(uuid, *found);
    else
        m_cache.remove(uuid);
    return found;
}

void ItemFolderLocator::indexItemFolders(const QString &folder, int depth)
{
    if (depth > maxDepth)
        return;
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.isFolder)
            continue;
        // An item's folder is recorded but not entered, so folders inside an item are not taken
        // for items. If two folders carry the same uuid, the one the walk reaches last stays in
        // the cache.
        if (const auto uuid = ItemUuid::inFolderName(entry.name)) {
            remember(*uuid, entry.path);
            continue;
        }
        indexItemFolders(entry.path, depth + 1);
    }
}

std::optional<QString> ItemFolderLocator::searchItemFolder(const QString &uuid, const QString &folder, int depth)
{
    // Names are tested before descending, so an item folder directly inside a folder at depth 9 is
    // still found, while a folder at depth 10 is not listed.
    if (depth > maxDepth)
        return std::nullopt;
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return std::nullopt;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.isFolder)
            continue;
        if (entry.name.contains(uuid))
            return entry.path;
        if (!ItemUuid::appearsIn(entry.name)) {
            if (auto found = searchItemFolder(uuid, entry.path, depth + 1))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<QString> ItemFolderLocator::parentFolder(const QString &archiv, const QString &relative,
                                                      const std::optional<QString> &canonicalArchiv) const
{
    // An empty folder path files the item in Archiv itself.
    if (relative.isEmpty())
        return archiv;
    const auto normalized = normalizedRelativePath(relative);
    if (!normalized)
        return std::nullopt;
    auto confined = canonicalArchiv ? SafePath::confineBelow(*canonicalArchiv, *normalized)
                                    : SafePath::confine(archiv, *normalized);
    if (!confined)
        return std::nullopt;
    return *confined;
}

Expected<QString, FileStructureError> ItemFolderLocator::targetItemFolder(const ItemMeta &meta, bool indexOnly,
                                                                         const std::optional<QString> &canonicalArchiv)
{
    const auto root = m_layout.libraryRootURL();
    if (!root)
        return unexpected(FileStructureError::libraryNotInitialized());
    const QString archiv = *root + QStringLiteral("/Archiv");
    auto parent = parentFolder(archiv, meta.physicalFolderPath, canonicalArchiv);
    if (!parent) {
        // A folder path that crosses a link here cannot be followed; the
        // item stays reachable in the Inbox.
        Log::warning(QStringLiteral("Sync: item %1 names a folder that cannot be used here (%2) — placing it in Inbox")
                         .arg(meta.uuid, meta.physicalFolderPath));
        parent = archiv + QStringLiteral("/Inbox");
    }
    const auto existing = findItemFolder(meta.uuid, archiv, indexOnly);

    QString name;
    // The name from the crawl's manifest comes first, then the name the folder already has; one is
    // built from the metadata only for an item not found here. An item at Archiv/Inbox/X with
    // folder path Books and no crawl name gets the target Archiv/Books/X.
    if (auto crawlName = m_crawlIndex.pageName(meta, *parent))
        name = *crawlName;
    else if (existing)
        name = lastComponent(*existing);
    else
        name = FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
    const QString target = *parent + QLatin1Char('/') + name;

    if (existing && *existing != target) {
        auto made = LibraryFileOps::makeFolder(*parent);
        if (!made)
            return unexpected(FileStructureError(FileStructureError::Kind::fileSystemError, made.error()));
        // The move refuses an occupied target. The old path is then remembered and returned, so
        // the caller goes on with the folder that really holds the item.
        if (!LibraryFileOps::moveWithoutReplacing(*existing, target)) {
            remember(meta.uuid, *existing);
            return *existing;
        }
    }
    // For an item new here this path may not exist yet. Filling it is up to the caller, and until
    // then findItemFolder does not accept the entry as a hit.
    remember(meta.uuid, target);
    return target;
}

bool ItemFolderLocator::hasSnapshotFiles(const ItemMeta &meta, const QString &folder)
{
    if (meta.snapshots.isEmpty())
        return true;
    for (const SnapshotMeta &snapshot : meta.snapshots) {
        if (existsAt(folder + QLatin1Char('/') + snapshot.relativePath))
            return true;
    }
    return false;
}

Expected<bool, QString> ItemFolderLocator::placeIncomingFolder(const QString &target, const QString &incoming)
{
    const QString parent = parentOf(target);
    auto made = LibraryFileOps::makeFolder(parent);
    if (!made)
        return unexpected(made.error());
    const QByteArray incomingName = QFile::encodeName(incoming);
    const QByteArray targetName = QFile::encodeName(target);
    // Where nothing is in the way, one move puts the whole folder in place:
    // it appears complete or not at all. Only a copy (another file system)
    // or a swap with an existing folder goes through a staging folder.
    if (::renameat2(AT_FDCWD, incomingName.constData(), AT_FDCWD, targetName.constData(), RENAME_NOREPLACE) == 0) {
        PausePoint::reach("sync-item-incoming-staged");
        return true;
    }
    // Staging sits beside the target so that the renames below stay within one file system, and
    // the random uuid keeps parallel placements apart.
    const QString staging = parent + QLatin1Char('/') + QLatin1String(stagingPrefix)
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();

    // A rename uses up the incoming folder, while a copy leaves it where it was.
    if (::rename(incomingName.constData(), QFile::encodeName(staging).constData()) != 0) {
        // Another file system (EXDEV) or a source that cannot be moved: copy.
        auto copied = copyTree(incoming, staging);
        if (!copied) {
            // What the copy managed to write is no item's folder: a drive
            // that filled must not keep it.
            QDir(staging).removeRecursively();
            return unexpected(copied.error());
        }
    }
    PausePoint::reach("sync-item-incoming-staged");

    const QByteArray stagingName = QFile::encodeName(staging);
    if (existsAt(target)) {
        // One step swaps the two folders, so the item's folder is never absent
        // and never half-filled, whatever happens next.
        if (::renameat2(AT_FDCWD, stagingName.constData(), AT_FDCWD, targetName.constData(), RENAME_EXCHANGE) != 0) {
            // Saved first, since removing the staging folder can change errno before the message
            // is built.
            const int error = errno;
            QDir(staging).removeRecursively();
            return unexpected(QStringLiteral("cannot replace %1: %2").arg(target, errnoText(error)));
        }
        // The staging name now holds the old folder.
        QDir(staging).removeRecursively();
        return true;
    }
    // RENAME_NOREPLACE covers a target that appeared after the check above: the move fails instead
    // of replacing it.
    if (::renameat2(AT_FDCWD, stagingName.constData(), AT_FDCWD, targetName.constData(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        QDir(staging).removeRecursively();
        return unexpected(QStringLiteral("cannot move the incoming folder to %1: %2").arg(target, errnoText(error)));
    }
    return true;
}
