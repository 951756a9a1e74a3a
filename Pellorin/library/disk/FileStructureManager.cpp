// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/FileStructureManager.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;
using LibraryFileOps::exists;

namespace {

// Maps library items to their folders below Archiv and finds, creates, moves, trashes and restores
// those folders. The item operations need a library root, set through setLibraryRootURL or
// initializeLibrary; without one they answer an error or nothing. Finding a folder goes through
// itemDirectory: first a cache from uuid to folder, then the likely places, then a walk of Archiv.
// Creating or moving an item folder updates that cache, and trashing one removes its entry.
// Metadata writes and deletions reach the sync recorder only after the disk has changed. The root
// and the cache each have a lock of their own.
const QString archivName = QStringLiteral("Archiv");
const QString inboxName = QStringLiteral("Inbox");
const QString metaFileName = QStringLiteral("meta.json");
const QString trashName = QStringLiteral(".trash");

// Works on the text alone: the path becomes absolute, "." and ".." are resolved and a trailing
// slash goes, but links stay as they are. "/data/lib/../books/" gives "/data/books". The prefix
// tests in this file append a "/" to the root and rely on this form.
QString normalizedRoot(const QString &root)
{
    return QDir::cleanPath(QFileInfo(root).absoluteFilePath());
}

FileStructureError fileSystemError(const QString &text)
{
    return FileStructureError::fileSystem(text);
}

// Every entry of the trash, hidden ones included.
Expected<QList<LibraryFileOps::Entry>, FileStructureError> listTrash(const QString &trash)
{
    QString error;
    auto entries = LibraryFileOps::list(trash, false, &error);
    if (!entries)
        return unexpected(fileSystemError(QStringLiteral("cannot list %1: %2").arg(trash, error)));
    return std::move(*entries);
}

} // namespace

// Either pointer may be null: the process-wide CollectionManager or SyncChangeRecorder is then
// looked up each time one is needed, not here.
FileStructureManager::FileStructureManager(CollectionManager *collections, SyncChangeRecorder *recorder)
    : m_collections(collections)
    , m_recorder(recorder)
{
}

FileStructureManager &FileStructureManager::shared()
{
    // Built on the first call; the language guarantees a single initialisation even when several
    // threads arrive together.
    static FileStructureManager instance;
    return instance;
}

// Answers a copy made under the lock, so a caller that keeps it in a local works with one root to
// its end, even when another thread switches the library meanwhile.
std::optional<QString> FileStructureManager::libraryRootURL() const
{
    QMutexLocker locker(&m_rootLock);
    return m_libraryRootURL;
}

void FileStructureManager::setLibraryRootURL(const std::optional<QString> &root)
{
    {
        QMutexLocker locker(&m_rootLock);
        m_libraryRootURL = root ? std::optional(normalizedRoot(*root)) : std::nullopt;
    }
    // Cached folders belong to the former root, so they are dropped with it. The root lock has
    // been released by now: the two locks are not held together here, which leaves no lock order
    // to respect.
    QMutexLocker locker(&m_itemDirectoryCacheLock);
    m_itemDirectoryCache.clear();
}

// ---------------------------------------------------------------------------
// Folder tree

Expected<bool, FileStructureError> FileStructureManager::initializeLibrary(const QString &root)
{
    // The root is set before any folder is made and stays set when one of them cannot be made.
    setLibraryRootURL(root);
    const QString base = normalizedRoot(root);
    // Archiv comes before Archiv/Inbox. The first failure ends the loop and leaves the folders
    // made so far.
    for (const QString &name : {archivName, QStringLiteral("Collections"), QStringLiteral("Database"),
                                QStringLiteral("Exports"), archivName + QLatin1Char('/') + inboxName}) {
        auto made = LibraryFileOps::makeFolder(base + QLatin1Char('/') + name);
        if (!made)
            return unexpected(fileSystemError(made.error()));
    }
    // Reached only when all folders exist, so a failed start leaves the collection manager on
    // whatever library it had.
    CollectionManager &collections = m_collections ? *m_collections : CollectionManager::shared();
    collections.setLibraryURL(base);
    collections.initializeCollectionsDirectory();
    return true;
}

// Judges a folder without changing it and without touching the current root, so it can be asked
// about a folder that is not the open library.
LibraryFolderInspection FileStructureManager::inspectLibraryFolder(const QString &folder)
{
    const QString base = normalizedRoot(folder);
    const QString archiv = base + QLatin1Char('/') + archivName;
    LibraryFolderInspection verdict;
    verdict.hasArchiv = exists(archiv);

    if (verdict.hasArchiv) {
        std::error_code ec;
        fs::recursive_directory_iterator it(LibraryFileOps::toPath(archiv), fs::directory_options::skip_permission_denied,
                                            ec);
        // The error code overloads do not throw. An error while stepping ends the walk, and the
        // count then covers what was reached before it.
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const QString name = LibraryFileOps::fromPath(it->path().filename());
            std::error_code typeError;
            // is_directory() follows links, so the extra is_symlink() test is what keeps a link to
            // a folder from counting as one.
            const bool realFolder = it->is_directory(typeError) && !it->is_symlink(typeError);
            if (name.startsWith(QLatin1Char('.')) || !realFolder) {
                it.disable_recursion_pending();
                continue;
            }
            // An item is a folder with a meta.json directly inside, whatever the folder's name.
            if (exists(LibraryFileOps::fromPath(it->path()) + QLatin1Char('/') + metaFileName)) {
                ++verdict.itemCount;
                it.disable_recursion_pending(); // the insides of an item folder are not items
            }
        }
    }

    // The database is accepted in Database or directly in the root.
    verdict.hasDatabase = exists(base + QStringLiteral("/Database/Model.sqlite")) || exists(base + QStringLiteral("/Model.sqlite"));
    // All three signs are needed for an existing library. A database with an Archiv that holds no
    // item is only partial, and so is either of the two alone.
    if (verdict.hasDatabase && verdict.hasArchiv && verdict.itemCount > 0)
        verdict.kind = LibraryFolderInspection::Kind::existingLibrary;
    else if (verdict.hasDatabase || verdict.hasArchiv)
        verdict.kind = LibraryFolderInspection::Kind::partialLibrary;
    else
        verdict.kind = LibraryFolderInspection::Kind::emptyFolder;
    // The count has a meaning only for an existing library: an Archiv with 12 items but no
    // database is reported as partial with a count of 0.
    if (verdict.kind != LibraryFolderInspection::Kind::existingLibrary)
        verdict.itemCount = 0;
    return verdict;
}

// Answers where the search index lives and, on the way, moves an index found directly in the root
// into Database. Call it before the index is opened, because it may rename or delete the
// database's files.
QString FileStructureManager::searchIndexURL(const QString &libraryRoot)
{
    const QString root = normalizedRoot(libraryRoot);
    const QString database = root + QStringLiteral("/Database");
    const QString result = database + QStringLiteral("/search.db");
    const QString legacy = root + QStringLiteral("/search.db");
    // SQLite keeps its write-ahead log, shared memory and rollback journal beside the database
    // under these suffixes. They must travel with it: changes still in the "-wal" file would be
    // missing from a database moved alone.
    const QStringList suffixes = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

    if (!exists(legacy))
        return result;
    if (exists(result)) {
        // The copy in Database is the one in use; the old one is only in the way.
        for (const QString &suffix : suffixes)
            QFile::remove(legacy + suffix);
        return result;
    }
    QDir().mkpath(database);
    for (const QString &suffix : suffixes) {
        if (exists(legacy + suffix))
            QFile::rename(legacy + suffix, result + suffix);
    }
    return result;
}

// Takes a path relative to Collections or an absolute one below it, and answers the absolute path
// of the folder. With the root /data/lib, "Papers/2020" and "/data/lib/Collections/Papers/2020"
// name the same folder.
Expected<QString, FileStructureError> FileStructureManager::createCollectionDirectory(const QString &path)
{
    const auto root = libraryRootURL();
    if (!root)
        return unexpected(FileStructureError::libraryNotInitialized());
    const FileStructureError refused(FileStructureError::Kind::invalidCollectionPath,
                                     QStringLiteral("Collection must be within the Collections directory"));
    const QString collections = *root + QStringLiteral("/Collections");

    QString relative = path;
    if (path.startsWith(QLatin1Char('/'))) {
        // Normalised first, so "Collections/../elsewhere" cannot pass the prefix test.
        const QString cleaned = QDir::cleanPath(path);
        // The slash in the prefix matters: without it "/data/lib/CollectionsOld/x" would pass. The
        // Collections folder itself is refused as well, since cleaning took its trailing slash
        // away.
        if (!cleaned.startsWith(collections + QLatin1Char('/')) || cleaned.size() <= collections.size() + 1)
            return unexpected(refused);
        relative = cleaned.mid(collections.size() + 1);
    }
    // Both forms meet here, so an absolute path that passed the prefix test is still confined like
    // a relative one.
    auto target = SafePath::confine(*root, QStringLiteral("Collections/") + relative);
    if (!target) {
        Log::warning(QStringLiteral("FileStructureManager: collection path refused: ") + target.error());
        return unexpected(refused);
    }
    auto made = LibraryFileOps::makeFolder(*target);
    if (!made)
        return unexpected(fileSystemError(made.error()));
    return *target;
}

// Sums the lengths of the regular files at all depths, hidden ones included. Folders that may not
// be read are skipped, a missing folder gives 0, and an error during the walk answers the sum up
// to that point.
qint64 FileStructureManager::directorySize(const QString &folder)
{
    qint64 total = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(LibraryFileOps::toPath(folder), fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code sizeError;
        // is_regular_file() looks through links; the second test leaves linked files out, so
        // content outside the folder is not counted.
        if (!it->is_regular_file(sizeError) || it->is_symlink(sizeError))
            continue;
        // A file that vanishes between listing and measuring sets sizeError and adds nothing; the
        // walk goes on.
        const auto size = it->file_size(sizeError);
        if (!sizeError)
            total += qint64(size);
    }
    return total;
}

// ---------------------------------------------------------------------------
// Item folders

QString FileStructureManager::sanitizeNameComponent(const QString &text)
{
    // The slash separates folders on Linux; the others are refused by Windows file systems or need
    // quoting in a shell. Each becomes one "-", so the length stays the same here.
    static const QString refused = QStringLiteral("/:?<>\\|*\"");
    QString cleaned = text;
    for (QChar &c : cleaned) {
        if (refused.contains(c))
            c = QLatin1Char('-');
    }
    // Trimming comes before control characters are replaced, so a line break at the end disappears
    // instead of turning into a dash: "A/B: C" followed by a line break becomes "A-B- C".
    cleaned = cleaned.trimmed();
    // Inner line breaks, tabs and other control characters make names that
    // shells and file managers show badly, and NUL cannot be in a name at all.
    for (QChar &c : cleaned) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }

    // Cut at a user-perceived character boundary, by count and by bytes: Linux
    // names are limited to 255 bytes, which 50 CJK or emoji characters can pass.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, cleaned);
    // Three measures run side by side: `kept` and `previous` are positions in UTF-16 units,
    // `characters` counts what a reader sees as one character, `bytes` is the UTF-8 length. A flag
    // emoji adds 4, 1 and 8 to them.
    qsizetype kept = 0;
    int characters = 0;
    int bytes = 0;
    qsizetype previous = 0;
    while (characters < maxComponentCharacters) {
        const qsizetype next = finder.toNextBoundary();
        // The finder answers -1 past the end, so a short text leaves the loop here with all of it
        // kept, and an empty one with nothing.
        if (next < 0)
            break;
        const int size = int(QStringView(cleaned).mid(previous, next - previous).toUtf8().size());
        // A character that does not fit is dropped whole, so the name never ends in half a UTF-8
        // sequence or an emoji cut apart.
        if (bytes + size > maxComponentBytes)
            break;
        bytes += size;
        ++characters;
        kept = next;
        previous = next;
    }
    cleaned.truncate(kept);
    return cleaned;
}

namespace {

// The local time of `date` as it starts an item folder's name. Items made
// together (a crawl's pages) share their second: the conversion to local
// time, which looks up the time zone, is made once for it.
QString folderDate(const QDateTime &date)
{
    // Each thread has its own last value, so no lock is needed.
    thread_local qint64 lastSecond = std::numeric_limits<qint64>::min();
    thread_local QString lastText;
    const qint64 second = date.isValid() ? date.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    // An invalid date has the same second as the initial lastSecond. The test for a null text
    // makes the first call convert even then.
    if (second != lastSecond || lastText.isNull()) {
        lastText = date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
        lastSecond = second;
    }
    return lastText;
}

} // namespace

// Gives names such as "2024-03-05_141500_example.org_Some title__<uuid>". The name depends on
// title, domain and the local time zone, so the same item can get another name later. That is why
// the searches also accept any folder whose name contains the uuid.
QString FileStructureManager::itemDirectoryName(const ItemFolderKey &item)
{
    const QString date = folderDate(item.capturedAt);
    return date + QLatin1Char('_') + sanitizeNameComponent(item.domain) + QLatin1Char('_')
        + sanitizeNameComponent(item.title) + QStringLiteral("__") + item.uuid;
}

// Reduces a refused path to nothing for callers that only need to know whether to go on; the
// reason goes to the log.
std::optional<QString> FileStructureManager::confined(const QString &root, const QString &relative) const
{
    auto path = SafePath::confine(root, relative);
    if (!path) {
        Log::warning(QStringLiteral("FileStructureManager: path refused: ") + path.error());
        return std::nullopt;
    }
    return *path;
}

// The uuid becomes part of paths and is searched for inside folder names, where a short or empty
// one would match folders of other items. It must therefore be checked before either use. Only its
// first 80 characters are logged, so a damaged record cannot flood the log.
bool FileStructureManager::checkedUuid(const ItemFolderKey &item) const
{
    if (ItemUuid::isCanonical(item.uuid))
        return true;
    Log::warning(QStringLiteral("FileStructureManager: not a valid item id: \"%1\"").arg(item.uuid.left(80)));
    return false;
}

// Stores the path as given, replacing an earlier one for the uuid. Whether the folder exists is
// tested on reading, in cachedItemDirectory.
void FileStructureManager::cacheItemDirectory(const QString &uuid, const QString &folder)
{
    QMutexLocker locker(&m_itemDirectoryCacheLock);
    m_itemDirectoryCache.insert(uuid, folder);
}

// Fills the cache from a walk made elsewhere, which spares itemDirectory a search for each item.
// Pairs outside the current Archiv or with an invalid uuid are passed over, so a map made for
// another library adds nothing.
void FileStructureManager::rememberItemDirectories(const QHash<QString, QString> &foldersByUUID)
{
    const auto root = libraryRootURL();
    if (!root)
        return;
    const QString archiv = *root + QLatin1Char('/') + archivName + QLatin1Char('/');
    QMutexLocker locker(&m_itemDirectoryCacheLock);
    m_itemDirectoryCache.reserve(m_itemDirectoryCache.size() + foldersByUUID.size());
    for (auto it = foldersByUUID.cbegin(); it != foldersByUUID.cend(); ++it) {
        if (it.value().startsWith(archiv) && ItemUuid::isCanonical(it.key()))
            m_itemDirectoryCache.insert(it.key(), it.value());
    }
}

// Corrects the cache after a folder was moved or renamed; it moves nothing itself. With
// "/lib/Archiv/A" moved to "/lib/Archiv/B", the entry "/lib/Archiv/A/x" becomes "/lib/Archiv/B/x",
// while "/lib/Archiv/AB/y" stays because the prefix ends in a slash. Both paths must come without
// a trailing slash.
void FileStructureManager::noteFolderMoved(const QString &from, const QString &to)
{
    const QString prefix = from + QLatin1Char('/');
    QMutexLocker locker(&m_itemDirectoryCacheLock);
    for (auto it = m_itemDirectoryCache.begin(); it != m_itemDirectoryCache.end(); ++it) {
        if (it.value() == from)
            it.value() = to;
        else if (it.value().startsWith(prefix))
            it.value() = to + it.value().mid(from.size());
    }
}

// Answers a cached folder only while it is still on disk. The path is copied and the lock released
// before the disk is asked, so a slow disk does not hold up other threads.
std::optional<QString> FileStructureManager::cachedItemDirectory(const QString &uuid)
{
    QString folder;
    {
        QMutexLocker locker(&m_itemDirectoryCacheLock);
        const auto it = m_itemDirectoryCache.constFind(uuid);
        if (it == m_itemDirectoryCache.constEnd())
            return std::nullopt;
        folder = it.value();
    }
    if (LibraryFileOps::isFolder(folder))
        return folder;
    // Only this stale entry goes: another thread may have stored a fresh one meanwhile.
    QMutexLocker locker(&m_itemDirectoryCacheLock);
    if (m_itemDirectoryCache.value(uuid) == folder)
        m_itemDirectoryCache.remove(uuid);
    return std::nullopt;
}

// Serves both looking up and creating. It tries the name the item would get now, the bare uuid,
// then any folder here whose name contains the uuid. When nothing matches, a lookup answers
// nothing and a creation answers the path the folder should get, which does not exist yet.
std::optional<QString> FileStructureManager::lookInFolder(const ItemFolderKey &item, const QString &folder,
                                                          bool forCreation)
{
    const auto root = libraryRootURL();
    if (!root) {
        if (forCreation)
            Log::warning(QStringLiteral("No library root URL available in FileStructureManager"));
        return std::nullopt;
    }
    if (!checkedUuid(item))
        return std::nullopt;
    const auto base = confined(*root, archivName + QLatin1Char('/') + folder);
    if (!base)
        return std::nullopt;
    // For a creation a missing parent is no obstacle: the tests below find nothing and the planned
    // path is answered.
    if (!forCreation && !exists(*base))
        return std::nullopt;

    // Only folders: a file beside them may carry the uuid too ("<uuid>.pdf"),
    // and trashing or moving it in the item's place would lose both.
    const QString fullName = itemDirectoryName(item);
    for (const QString &name : {fullName, item.uuid}) {
        const QString candidate = *base + QLatin1Char('/') + name;
        if (LibraryFileOps::isFolder(candidate))
            return candidate;
    }
    // A folder the user renamed keeps its uuid somewhere in the name.
    if (const auto entries = LibraryFileOps::list(*base, false)) {
        for (const auto &entry : *entries) {
            if (entry.isFolder && entry.name.contains(item.uuid))
                return entry.path;
        }
    }
    if (forCreation)
        return *base + QLatin1Char('/') + fullName;
    return std::nullopt;
}

std::optional<QString> FileStructureManager::findItemDirectoryInFolder(const ItemFolderKey &item, const QString &folder)
{
    return lookInFolder(item, folder, false);
}

// An existing folder of the item wins over the new name, so an item whose title changed does not
// get a second folder. The folder answered may still have to be made.
std::optional<QString> FileStructureManager::itemDirectoryInFolder(const ItemFolderKey &item, const QString &folder)
{
    return lookInFolder(item, folder, true);
}

// Relative paths are taken below Archiv, absolute ones only inside Collections or Archiv. Only the
// two exact names are tried here; a renamed folder is left to searchArchiv.
std::optional<QString> FileStructureManager::findItemDirectoryInCollectionPath(const ItemFolderKey &item,
                                                                               const QString &path)
{
    const auto root = libraryRootURL();
    if (!root || !checkedUuid(item))
        return std::nullopt;

    std::optional<QString> base;
    if (path.startsWith(QLatin1Char('/'))) {
        // An absolute collection path from a record is taken only inside the
        // library's Collections or Archiv folder.
        const QString cleaned = QDir::cleanPath(path);
        for (const QString &allowed : {QStringLiteral("Collections"), archivName}) {
            // With the root "/lib", "/lib/Archiv/Inbox" matches the second prefix and mid(5)
            // leaves "Archiv/Inbox", which is then confined like any relative path.
            const QString prefix = *root + QLatin1Char('/') + allowed + QLatin1Char('/');
            if (cleaned.startsWith(prefix))
                base = confined(*root, cleaned.mid(root->size() + 1));
        }
        if (!base) {
            Log::warning(QStringLiteral("FileStructureManager: collection path outside the library refused"));
            return std::nullopt;
        }
    } else {
        base = confined(*root, archivName + QLatin1Char('/') + path);
        if (!base)
            return std::nullopt;
    }
    for (const QString &name : {item.uuid, itemDirectoryName(item)}) {
        const auto candidate = SafePath::confine(*base, name);
        if (candidate && LibraryFileOps::isFolder(*candidate))
            return *candidate;
    }
    return std::nullopt;
}

// The last and slowest resort, since it may list every folder below Archiv.
std::optional<QString> FileStructureManager::searchArchiv(const ItemFolderKey &item)
{
    const auto root = libraryRootURL();
    if (!root || !checkedUuid(item))
        return std::nullopt;
    return searchDirectory(*root + QLatin1Char('/') + archivName, {item.uuid, itemDirectoryName(item)});
}

// Goes depth first and answers the first folder whose name contains a candidate. A folder that
// cannot be listed counts as one without a match.
std::optional<QString> FileStructureManager::searchDirectory(const QString &folder, const QStringList &candidates)
{
    const auto entries = LibraryFileOps::list(folder, false);
    if (!entries)
        return std::nullopt;
    for (const auto &entry : *entries) {
        if (!entry.typeKnown)
            return std::nullopt;
        if (!entry.isFolder) // links, even to folders, are never entered or answered
            continue;
        for (const QString &candidate : candidates) {
            if (entry.name.contains(candidate))
                return entry.path;
        }
        // Comes after the match test, so a hidden folder with the wanted uuid is still found.
        // Hidden folders and those of other items are not entered: what lies inside an item folder
        // is content, and skipping it keeps the walk short.
        if (entry.name.startsWith(QLatin1Char('.')) || ItemUuid::appearsIn(entry.name))
            continue;
        if (auto found = searchDirectory(entry.path, candidates))
            return found;
    }
    return std::nullopt;
}

// Goes from cheap to costly: the cache, the recorded folder, Inbox, the item's collections, then
// all of Archiv. When nothing is found it answers the path the item would get in Inbox. A result
// is therefore no proof that the folder exists; callers that need one test it with isFolder, as
// trashing and moving do.
std::optional<QString> FileStructureManager::itemDirectory(const ItemFolderKey &item)
{
    if (!checkedUuid(item))
        return std::nullopt;
    if (auto cached = cachedItemDirectory(item.uuid))
        return cached;

    auto found = [&]() -> std::optional<QString> {
        if (!item.physicalFolderPath.isEmpty()) {
            if (auto folder = findItemDirectoryInFolder(item, item.physicalFolderPath))
                return folder;
        }
        if (auto folder = findItemDirectoryInFolder(item, inboxName))
            return folder;
        for (const QString &path : item.collections) {
            if (auto folder = findItemDirectoryInCollectionPath(item, path))
                return folder;
        }
        return searchArchiv(item);
    }();
    // Only a folder that was found is cached; the planned Inbox path below is not, because nothing
    // has been made there.
    if (found) {
        cacheItemDirectory(item.uuid, *found);
        return found;
    }
    return itemDirectoryInFolder(item, inboxName);
}

// Makes the item's folder, or takes the one it already has in `folder`. The root and the uuid are
// checked here first although the lookup checks them again: the lookup answers only "nothing", and
// with these two ruled out that means the path was refused.
Expected<QString, FileStructureError> FileStructureManager::createItemDirectory(const ItemFolderKey &item,
                                                                                const QString &folder)
{
    if (!libraryRootURL())
        return unexpected(FileStructureError::libraryNotInitialized());
    if (!ItemUuid::isCanonical(item.uuid))
        return unexpected(FileStructureError(FileStructureError::Kind::invalidMetadata));
    const auto directory = itemDirectoryInFolder(item, folder);
    if (!directory)
        return unexpected(fileSystemError(QStringLiteral("folder path refused: %1").arg(folder)));
    auto made = LibraryFileOps::makeFolder(*directory);
    if (!made)
        return unexpected(fileSystemError(made.error()));
    cacheItemDirectory(item.uuid, *directory);
    return *directory;
}

// Only computes the path; it makes no folder and does not look for one the item already has.
Expected<QString, FileStructureError> FileStructureManager::newItemDirectoryPath(const ItemFolderKey &item,
                                                                                 const QString &folder) const
{
    const auto root = libraryRootURL();
    if (!root)
        return unexpected(FileStructureError::libraryNotInitialized());
    if (!ItemUuid::isCanonical(item.uuid))
        return unexpected(FileStructureError(FileStructureError::Kind::invalidMetadata));
    const auto base = confined(*root, archivName + QLatin1Char('/') + folder);
    if (!base)
        return unexpected(fileSystemError(QStringLiteral("folder path refused: %1").arg(folder)));
    return *base + QLatin1Char('/') + itemDirectoryName(item);
}

// Unlike createItemDirectory it skips the search for an existing folder, which saves listing the
// parent. Use it only for an item known to be new: one whose title has changed since would end up
// with two folders.
Expected<QString, FileStructureError> FileStructureManager::createNewItemDirectory(const ItemFolderKey &item,
                                                                                   const QString &folder)
{
    const auto directory = newItemDirectoryPath(item, folder);
    if (!directory)
        return directory;
    auto made = LibraryFileOps::makeFolder(*directory);
    if (!made)
        return unexpected(fileSystemError(made.error()));
    cacheItemDirectory(item.uuid, *directory);
    return directory;
}

// Makes nothing on disk and does not check the folder: the caller passes an absolute path it has
// already confined, and must create the answered one. Until then a lookup through
// cachedItemDirectory finds no folder there and drops the entry again.
Expected<QString, FileStructureError> FileStructureManager::placeNewItemDirectoryIn(const ItemFolderKey &item,
                                                                                    const QString &confinedFolder)
{
    if (!libraryRootURL())
        return unexpected(FileStructureError::libraryNotInitialized());
    if (!ItemUuid::isCanonical(item.uuid))
        return unexpected(FileStructureError(FileStructureError::Kind::invalidMetadata));
    const QString directory = confinedFolder + QLatin1Char('/') + itemDirectoryName(item);
    cacheItemDirectory(item.uuid, directory);
    return directory;
}

// ---------------------------------------------------------------------------
// meta.json and trash

QList<Expected<bool, FileStructureError>> FileStructureManager::writeMetadata(const QList<ItemMeta> &metas)
{
    // There is one result for each meta, in the same order, while `staged` holds only the files
    // that could be prepared. `stagedFor` leads back from one to the other: when the second of
    // three metas has an invalid uuid, it holds 0 and 2.
    QList<Expected<bool, FileStructureError>> results;
    QList<StagedFile> staged;
    QList<qsizetype> stagedFor;
    for (const ItemMeta &meta : metas) {
        // Success is assumed first and overwritten by any failure below, so one bad item does not
        // keep the others from being written.
        results.append(true);
        const ItemFolderKey key = ItemFolderKey::from(meta);
        if (!libraryRootURL()) {
            results.last() = unexpected(FileStructureError::libraryNotInitialized());
            continue;
        }
        if (!ItemUuid::isCanonical(meta.uuid)) {
            results.last() = unexpected(FileStructureError(FileStructureError::Kind::invalidMetadata));
            continue;
        }
        const auto directory = itemDirectory(key);
        if (!directory) {
            results.last() = unexpected(FileStructureError::libraryNotInitialized());
            continue;
        }
        // A meta.json that is a link is replaced by the move, never written through.
        auto file = stageFile(*directory + QLatin1Char('/') + metaFileName, meta.encode());
        if (!file) {
            results.last() = unexpected(fileSystemError(file.error()));
            continue;
        }
        staged.append(*file);
        stagedFor.append(results.size() - 1);
    }
    const QStringList errors = commitStagedFiles(staged);
    SyncChangeRecorder &recorder = m_recorder ? *m_recorder : SyncChangeRecorder::shared();
    for (qsizetype i = 0; i < stagedFor.size(); ++i) {
        const qsizetype index = stagedFor.at(i);
        if (!errors.at(i).isEmpty()) {
            results[index] = unexpected(fileSystemError(errors.at(i)));
            continue;
        }
        // Recorded only once the file is in place, so a change that failed to reach the disk is
        // not announced to the sync.
        recorder.recordItemUpsert(metas.at(index), std::nullopt, false);
    }
    return results;
}

Expected<bool, FileStructureError> FileStructureManager::writeMetadata(const ItemMeta &meta)
{
    const ItemFolderKey key = ItemFolderKey::from(meta);
    if (!libraryRootURL())
        return unexpected(FileStructureError::libraryNotInitialized());
    if (!ItemUuid::isCanonical(meta.uuid))
        return unexpected(FileStructureError(FileStructureError::Kind::invalidMetadata));
    const auto directory = itemDirectory(key);
    if (!directory)
        return unexpected(FileStructureError::libraryNotInitialized());

    // The atomic write replaces the file at its target when the name is a link;
    // a meta.json that is a link (from a restored or synced folder) is dropped
    // first so the write stays inside the item's folder.
    const QString metaPath = *directory + QLatin1Char('/') + metaFileName;
    // The two tests together single out a link: something has the name, but not as a file or
    // folder of its own. Removing it deletes the link and leaves its target alone.
    if (exists(metaPath) && !LibraryFileOps::existsNotLink(metaPath) && !QFile::remove(metaPath))
        return unexpected(fileSystemError(QStringLiteral("cannot replace the link %1").arg(metaPath)));
    auto written = writeFileAtomically(metaPath, meta.encode());
    if (!written)
        return unexpected(fileSystemError(written.error()));

    SyncChangeRecorder &recorder = m_recorder ? *m_recorder : SyncChangeRecorder::shared();
    // As in the batch, the change is recorded last, after a successful write.
    recorder.recordItemUpsert(meta, std::nullopt, false);
    return true;
}

Expected<QString, FileStructureError> FileStructureManager::trashDirectory()
{
    const auto root = libraryRootURL();
    if (!root)
        return unexpected(FileStructureError::libraryNotInitialized());
    // Confined, so a .trash that is a link cannot send trashed folders elsewhere.
    auto trash = SafePath::confine(*root, trashName);
    if (!trash)
        return unexpected(fileSystemError(trash.error()));
    // The trash folder is made on first use.
    if (!exists(*trash)) {
        auto made = LibraryFileOps::makeFolder(*trash);
        if (!made)
            return unexpected(fileSystemError(made.error()));
    }
    return *trash;
}

Expected<QString, FileStructureError> FileStructureManager::moveToTrash(const QString &path, const QString &name)
{
    auto trash = trashDirectory();
    if (!trash)
        return unexpected(trash.error());
    // The time in seconds is both the purge date that trashedDate reads back and the key by which
    // restoreFromTrash picks the latest entry, so this form must not change on one side only.
    const QString entryName = name + QLatin1Char('_') + QString::number(QDateTime::currentSecsSinceEpoch());
    // Tested after joining, so a name with a slash cannot lead the move out of the trash folder.
    if (!SafePath::isSafeComponent(entryName))
        return unexpected(fileSystemError(QStringLiteral("not a valid trash entry name: %1").arg(entryName)));
    const QString destination = *trash + QLatin1Char('/') + entryName;
    auto moved = LibraryFileOps::moveWithoutReplacing(path, destination);
    if (!moved)
        return unexpected(fileSystemError(moved.error()));
    return destination;
}

Expected<bool, FileStructureError> FileStructureManager::moveItemToTrash(const ItemFolderKey &item)
{
    if (!libraryRootURL())
        return unexpected(FileStructureError::libraryNotInitialized());
    if (!ItemUuid::isCanonical(item.uuid))
        return unexpected(FileStructureError(FileStructureError::Kind::invalidMetadata));
    const auto directory = itemDirectory(item);
    if (!directory)
        return unexpected(FileStructureError::libraryNotInitialized());

    // The folder moves first: when that fails, the item keeps its collection
    // memberships and nothing is recorded, so nothing is half deleted.
    if (LibraryFileOps::isFolder(*directory)) {
        auto moved = moveToTrash(*directory, item.uuid);
        if (!moved)
            return unexpected(moved.error());
        // Without this a later lookup would first meet the old path. The lock ends with this block
        // and is not held while the collection manager works.
        QMutexLocker locker(&m_itemDirectoryCacheLock);
        m_itemDirectoryCache.remove(item.uuid);
    }

    CollectionManager &collections = m_collections ? *m_collections : CollectionManager::shared();
    // The item's record and the collection manager may each know memberships the other lacks, so
    // both lists are joined without duplicates.
    QStringList paths = item.collections;
    for (const QString &path : collections.collectionURLs(item.uuid)) {
        if (!paths.contains(path))
            paths.append(path);
    }
    for (const QString &path : std::as_const(paths)) {
        // Other entries, such as a relative folder name or a path below Archiv, are not collection
        // folders and are passed over.
        if (path.contains(QStringLiteral("/Collections/")))
            collections.removeItem(item.uuid, path, true); // a collection that no longer lists it is fine
    }

    SyncChangeRecorder &recorder = m_recorder ? *m_recorder : SyncChangeRecorder::shared();
    recorder.recordItemDeletion(item.uuid);
    return true;
}

// Brings back the latest trashed folder of an item. False means there is none, which is not an
// error. It touches neither the folder cache nor the collections nor the sync record.
Expected<bool, FileStructureError> FileStructureManager::restoreFromTrash(const QString &uuid,
                                                                          const QString &destination)
{
    auto trash = trashDirectory();
    if (!trash)
        return unexpected(trash.error());
    if (!ItemUuid::isCanonical(uuid)) {
        Log::warning(QStringLiteral("No trashed item found for UUID: ") + uuid.left(80));
        return false;
    }
    const auto entries = listTrash(*trash);
    if (!entries)
        return unexpected(entries.error());

    // The underscore ends the uuid, matching the names moveToTrash writes.
    const QString prefix = uuid + QLatin1Char('_');
    QStringList matches;
    for (const auto &entry : *entries) {
        if (entry.name.startsWith(prefix))
            matches.append(entry.name);
    }
    if (matches.isEmpty()) {
        Log::warning(QStringLiteral("No trashed item found for UUID: ") + uuid);
        return false;
    }
    // The names differ only in their seconds, which have the same number of digits, so text order
    // is time order: "…_1700000500" comes before "…_1700000100" and is the one restored.
    std::sort(matches.begin(), matches.end(), std::greater<QString>());

    const QString parent = QFileInfo(destination).absolutePath();
    if (!exists(parent)) {
        auto made = LibraryFileOps::makeFolder(parent);
        if (!made)
            return unexpected(fileSystemError(made.error()));
    }
    auto moved = LibraryFileOps::moveWithoutReplacing(*trash + QLatin1Char('/') + matches.first(), destination);
    if (!moved)
        return unexpected(fileSystemError(moved.error()));
    return true;
}

// Reads the digits after the last underscore: "<uuid>_1700000000" gives 14 November 2023, 22:13:20
// UTC. Anything after the digits is ignored. Names without a usable number fall back to the file
// system's dates.
std::optional<QDateTime> FileStructureManager::trashedDate(const QString &entryPath)
{
    const QString name = QFileInfo(entryPath).fileName();
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        qsizetype end = underscore + 1;
        while (end < name.size() && name.at(end) >= QLatin1Char('0') && name.at(end) <= QLatin1Char('9'))
            ++end;
        bool ok = false;
        const qint64 seconds = name.mid(underscore + 1, end - underscore - 1).toLongLong(&ok);
        // Without a lower bound "scan_12" would be taken for a moment in 1970 and be deleted by
        // the next purge.
        if (ok && seconds > 1000000000)
            return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    }
    // Not every Linux file system keeps a birth time; the modification time is
    // the closest stand-in. A date that cannot be read at all keeps the entry.
    const QFileInfo info(entryPath);
    const QDateTime born = info.birthTime();
    if (born.isValid())
        return born;
    const QDateTime modified = info.lastModified();
    if (modified.isValid())
        return modified;
    return std::nullopt;
}

Expected<bool, FileStructureError> FileStructureManager::purgeTrash(int olderThanDays)
{
    return purgeTrash(olderThanDays, QDateTime::currentDateTimeUtc());
}

// Deletes trash entries older than the given days, counted back from `now`, which a caller can
// pass to fix the clock.
Expected<bool, FileStructureError> FileStructureManager::purgeTrash(int olderThanDays, const QDateTime &now)
{
    const auto root = libraryRootURL();
    // Asked before trashDirectory, which would otherwise make an empty trash just to purge it.
    if (!root || !exists(*root + QLatin1Char('/') + trashName))
        return true;
    auto trash = trashDirectory();
    if (!trash)
        return unexpected(trash.error());
    // The conversion comes before the multiplication: as a 32-bit int the product would overflow
    // from 24856 days on.
    const QDateTime cutoff = now.addSecs(-qint64(olderThanDays) * 86400);

    const auto entries = listTrash(*trash);
    if (!entries)
        return unexpected(entries.error());
    for (const auto &entry : *entries) {
        // Object stores that earlier versions set aside here hold what the library
        // held no longer anywhere else: they are for the user to remove, not a timer.
        if (entry.name.startsWith(QLatin1String("Model.sqlite")))
            continue;
        // The library a restore replaced: often its only copy. Only the user
        // empties it, with the trash.
        if (entry.name.startsWith(QLatin1String("pre-restore-")))
            continue;
        const auto trashed = trashedDate(entry.path);
        // An entry exactly as old as the limit stays, and so does one without a readable date.
        if (!trashed || *trashed >= cutoff)
            continue;
        std::error_code ec;
        fs::remove_all(LibraryFileOps::toPath(entry.path), ec); // removes links, never follows them
        // The first failure ends the purge. Entries already deleted stay deleted, and a later
        // purge takes up the rest.
        if (ec)
            return unexpected(fileSystemError(
                QStringLiteral("cannot delete %1: %2").arg(entry.path, QString::fromStdString(ec.message()))));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Moving item folders

QString FileStructureManager::archivRelativeFolder(const QString &destination) const
{
    // With the root "/lib", "/lib/Archiv/A/B/" gives "A/B", "/tmp/New" gives "New" and a relative
    // "A/B" stays as it is.
    QString trimmed = destination;
    // The length test keeps a lone "/" from being cut down to nothing.
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    if (const auto root = libraryRootURL()) {
        const QString archivPrefix = normalizedRoot(*root) + QLatin1Char('/') + archivName + QLatin1Char('/');
        if (trimmed.startsWith(archivPrefix))
            return trimmed.mid(archivPrefix.size());
    }
    if (trimmed.startsWith(QLatin1Char('/')))
        return QFileInfo(trimmed).fileName();
    return trimmed;
}

// Compares what is on disk rather than the spelling, so two paths that reach one folder through a
// link are equal. An inode number is unique only within its device, hence both numbers.
bool FileStructureManager::isSameDirectory(const QString &first, const QString &second)
{
    // stat() follows links, which is what "the same folder" means here.
    struct stat a{};
    struct stat b{};
    if (::stat(QFile::encodeName(first).constData(), &a) == 0
        && ::stat(QFile::encodeName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // Used when either path cannot be read by stat(). A missing path has no canonical form, so its
    // cleaned absolute text is compared instead.
    auto standardized = [](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
    };
    return standardized(first) == standardized(second);
}

// Moves an item's folder to another folder below Archiv and updates the cache. The item's own
// record is not changed here.
Expected<ItemDirectoryMoveResult, ItemMoveError> FileStructureManager::moveItemDirectory(const ItemFolderKey &item,
                                                                                         const QString &targetFolder)
{
    const auto root = libraryRootURL();
    if (!root)
        return unexpected(ItemMoveError(ItemMoveError::Kind::libraryNotFound));

    const auto current = itemDirectory(item);
    // Tested before the target is made, so an item without a folder leaves no empty target behind.
    if (!current || !LibraryFileOps::isFolder(*current))
        return ItemDirectoryMoveResult::noDirectory();

    // The target may come from a drop, a sidecar or a sync peer: it must stay
    // below Archiv and must not pass through a link.
    auto target = SafePath::confine(*root, archivName + QLatin1Char('/') + targetFolder);
    if (!target)
        return unexpected(ItemMoveError::fileSystem(
            QStringLiteral("destination \"%1\" refused: %2").arg(targetFolder, target.error())));
    auto made = LibraryFileOps::makeFolder(*target);
    if (!made)
        return unexpected(ItemMoveError::fileSystem(made.error()));

    const QFileInfo currentInfo(*current);
    // The target has been made by now, so both sides exist and stat() can compare them. This also
    // catches a target that is the current parent under another spelling.
    if (isSameDirectory(currentInfo.absolutePath(), *target))
        return ItemDirectoryMoveResult::alreadyThere(*current);

    // The folder keeps the name it has, so one the user renamed stays renamed.
    const QString destination = *target + QLatin1Char('/') + currentInfo.fileName();
    // Gives the name clash an error kind of its own, which callers can tell from other failures of
    // the move.
    if (exists(destination))
        return unexpected(ItemMoveError(ItemMoveError::Kind::targetAlreadyExists));
    auto moved = LibraryFileOps::moveWithoutReplacing(*current, destination);
    if (!moved)
        return unexpected(ItemMoveError::fileSystem(moved.error()));
    cacheItemDirectory(item.uuid, destination);
    return ItemDirectoryMoveResult::moved(destination);
}

// ---------------------------------------------------------------------------
// The same operations on a stored item

std::optional<QString> FileStructureManager::itemDirectory(const Item &item)
{
    // This overload and those below reduce the stored item to a key or a sidecar and pass it on,
    // so the work above needs no access to the store.
    return itemDirectory(ItemFolderKey::from(item));
}

Expected<QString, FileStructureError> FileStructureManager::createItemDirectory(const Item &item, const QString &folder)
{
    return createItemDirectory(ItemFolderKey::from(item), folder);
}

Expected<bool, FileStructureError> FileStructureManager::writeMetadata(const Item &item)
{
    // Takes the whole sidecar content from the item, not just the folder key, because all of it is
    // written to meta.json.
    return writeMetadata(ItemMeta::from(item));
}

Expected<bool, FileStructureError> FileStructureManager::moveItemToTrash(const Item &item)
{
    return moveItemToTrash(ItemFolderKey::from(item));
}

Expected<ItemDirectoryMoveResult, ItemMoveError> FileStructureManager::moveItemDirectory(const Item &item,
                                                                                         const QString &targetFolder)
{
    return moveItemDirectory(ItemFolderKey::from(item), targetFolder);
}
