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

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Scans the folder tree under Archiv on a pool thread and keeps the sorted result for the views.
// loadFolders starts a job that runs scanDirectory and then scanOpened, which recurses over open
// directory descriptors. The result is posted to the application's thread, where finishScan
// compares it with m_archivFolders and replaces that list only on a difference. The list and the
// two flags have no lock, so whatever touches them belongs on that one thread. The static
// functions work on their arguments alone or with the shared settings and recorder, so they need
// no loaded service.
const QString archivName = QStringLiteral("Archiv");
// Only the presence of an entry with this name marks a crawl folder; its content is not read.
constexpr const char *crawlManifestFile = "crawl.json";

void reportScanFailure(const QString &directory, const QString &reason)
{
    Log::error(QStringLiteral("Failed to scan Archiv directory at ") + directory + QStringLiteral(": ") + reason);
}

// The key is the composed form of the name, made once per folder so that the sort need not
// normalise at each comparison. The folder keeps the name as the disk has it.
struct Found {
    QString sortKey;
    ArchivFolder folder;
};

// Moves the folders out of `found`, whose entries must not be read afterwards. Composed and
// decomposed spellings of one name have equal keys and stay in the order the directory gave them.
QList<ArchivFolder> sortedByName(std::vector<Found> &found)
{
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return FolderPathText::codePointLess(a.sortKey, b.sortKey);
    });
    QList<ArchivFolder> folders;
    folders.reserve(qsizetype(found.size()));
    for (Found &f : found)
        folders.append(std::move(f.folder));
    return folders;
}

// The user folders in the directory open as `descriptor` (taken over), named
// `directory` in the records. Each sub-directory is opened relative to its
// parent and never through a link, which also spares the file system a walk
// of the whole path for every folder.
QList<ArchivFolder> scanOpened(int descriptor, const QString &directory, bool hideCrawlFolders, int depth)
{
    // On success the listing owns the descriptor and closedir closes it; on failure it is still
    // ours to close. errno is saved first because close may overwrite it.
    DIR *listing = ::fdopendir(descriptor);
    if (!listing) {
        const int failure = errno;
        ::close(descriptor);
        reportScanFailure(directory, QString::fromLocal8Bit(std::strerror(failure)));
        return {};
    }
    const int folder = ::dirfd(listing);
    const QString prefix = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    std::vector<Found> found;
    QString failure;
    for (;;) {
        // readdir returns null both at the end and on an error. Only errno tells the two apart, so
        // it is cleared before each call.
        errno = 0;
        const dirent *record = ::readdir(listing);
        if (!record) {
            if (errno != 0)
                failure = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        const char *raw = record->d_name;
        if (raw[0] == '.') // hidden, and the folder itself and its parent
            continue;
        unsigned char type = record->d_type;
        // Some file systems leave the kind out of the listing. The entry is then asked itself, not
        // a link's target, and everything but a directory becomes DT_REG, since only that
        // difference matters here.
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(folder, raw, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                failure = QStringLiteral("cannot read the kind of ") + QFile::decodeName(raw);
                break;
            }
            type = S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
        }
        // Links are never folders here, so a link back up the tree is passed over.
        if (type != DT_DIR)
            continue;
        const QString name = QFile::decodeName(raw);
        if (FolderHierarchyService::isItemDirectoryName(name))
            continue;

        const QString path = prefix + name;
        // O_NOFOLLOW makes the open fail if the entry was swapped for a link after it was listed.
        // errno is kept at once because the manifest check below may change it.
        const int child = ::openat(folder, raw, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int openFailure = child < 0 ? errno : 0;
        struct stat manifest {};
        // When the folder cannot be opened, the manifest is looked up by path instead, so the
        // crawl mark and the hiding of crawl folders do not depend on the open alone.
        const bool isCrawlFolder = child >= 0
            ? ::fstatat(child, crawlManifestFile, &manifest, AT_SYMLINK_NOFOLLOW) == 0
            : LibraryFileOps::exists(path + QLatin1Char('/') + QLatin1String(crawlManifestFile));
        // The child may already be open here, so this way out has to close it or the descriptor
        // leaks.
        if (FolderHierarchyService::isReservedName(name) || (hideCrawlFolders && isCrawlFolder)) {
            if (child >= 0)
                ::close(child);
            continue;
        }

        Found next{name.normalized(QString::NormalizationForm_C), {}};
        next.folder.path = path;
        next.folder.name = name;
        next.folder.isCrawlFolder = isCrawlFolder;
        // A folder that cannot be opened still gets its entry, only without children.
        if (child < 0) {
            reportScanFailure(path, QString::fromLocal8Bit(std::strerror(openFailure)));
        } else if (depth + 1 < FolderHierarchyService::maxScanDepth) {
            // The call takes over `child` and closes it. `depth` is 0 for the scanned directory:
            // at 62 the test is 63 < 64 and the child is scanned, at 63 it is 64 < 64 and the
            // child is listed without children. Each level keeps its own listing open meanwhile,
            // so the limit also bounds the descriptors held.
            next.folder.children = scanOpened(child, path, hideCrawlFolders, depth + 1);
        } else {
            ::close(child);
            Log::warning(QStringLiteral("Archiv folders nested too deeply, not listed below ") + path);
        }
        found.push_back(std::move(next));
    }
    ::closedir(listing);
    // A listing cut short is dropped as a whole, sub-trees already scanned included, so that a
    // partial list does not pass for the full content.
    if (!failure.isEmpty()) {
        reportScanFailure(directory, failure);
        return {};
    }
    return sortedByName(found);
}

// The pointers lead into `folders`, which must outlive the result and stay unchanged; no folder is
// copied. Siblings with composed names come out of a scan in path order already, and the check
// then saves the sort.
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

// The load job calls this on its pool thread when it runs, so the value at that moment counts, not
// the one at the request.
bool hideCrawlFoldersSetting()
{
    return Settings::shared().boolValue(QString::fromLatin1(FolderHierarchyService::hideCrawlFoldersKey));
}

} // namespace

FolderHierarchyService::FolderHierarchyService(QObject *parent) : QObject(parent) {}

// An empty list stays silent, so repeated loads without a library cause no view updates. The
// initially-loaded flag keeps its value.
void FolderHierarchyService::clearFolders()
{
    if (m_archivFolders.isEmpty())
        return;
    m_archivFolders.clear();
    emit archivFoldersChanged();
}

// A load that ends early, for want of a root or an Archiv folder or because a scan is running,
// emits no scanFinished; do not wait for that signal after every call.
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

    // Raised before the job starts and lowered in finishScan, which keeps each service to one scan
    // at a time.
    m_isScanning = true;
    // The scan holds the service weakly: a window closed meanwhile drops the result.
    QPointer<FolderHierarchyService> service(this);
    // Posting to the application object keeps the worker from using the service itself. Whether
    // the service still exists is tested inside the posted call, on the application's thread.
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
    // Lowered before any signal goes out, so a slot connected to one of them can start the next
    // load.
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

// With A, A/B and A/B/C, expanding A and A/B gives levels 0, 1 and 2. Expanding only A/B gives
// just A, because a closed folder hides everything below it whatever the set says.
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

// Equal sizes let one index walk both sorted lists. The recursion into the children comes last,
// after the cheaper comparisons.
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
    const QByteArray encoded = QFile::encodeName(directory);
    const int descriptor = encoded.isEmpty() ? -1 : ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        reportScanFailure(directory, QString::fromLocal8Bit(std::strerror(encoded.isEmpty() ? ENOENT : errno)));
        return {};
    }
    return scanOpened(descriptor, directory, hideCrawlFolders, 0);
}

bool FolderHierarchyService::isItemDirectoryName(QStringView name)
{
    if (ItemUuid::isCanonical(name) || isHexIdentifierName(name))
        return true;
    // The last "__" decides, so a title may contain the separator itself: in "a__b__" followed by
    // a uuid, only the text after the second one is tested.
    const qsizetype separator = name.lastIndexOf(u"__");
    return separator >= 0 && ItemUuid::isCanonical(name.mid(separator + 2));
}

bool FolderHierarchyService::isHexIdentifierName(QStringView name)
{
    if (name.isEmpty())
        return false;
    qsizetype pieceStart = 0;
    bool firstPiece = true;
    // The loop goes one step past the end so that the last piece is checked like those before a
    // "-". "abc123-4f" passes with lengths 6 and 2, "2024-01" fails because its first piece has 4,
    // and "abc123-" fails on its empty last piece.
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

// The comparison is exact, so "inbox" remains a user folder.
bool FolderHierarchyService::isReservedName(QStringView name)
{
    return name == u"Inbox" || name == u"Collections";
}

// Children are filtered first, because a folder without a match of its own stays only if something
// below it was kept. For "tax", Work/Taxes/2023 becomes Work/Taxes. An empty query matches nothing
// and gives an empty list, not the whole tree.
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

    // The path is built from the text the check returned, not from `name`. The folder is made
    // before it is recorded, so a failed creation leaves nothing in the sync record.
    const QString path = parent.path + QLatin1Char('/') + *checked;
    if (auto made = LibraryFileOps::makeFolder(path); !made)
        return unexpected(ArchivFolderOperationError::fileSystem(made.error()));

    (recorder ? *recorder : SyncChangeRecorder::shared()).recordFolder(path);
    // The timer hangs on the application object, so the refresh still comes when the window that
    // asked has closed.
    QTimer::singleShot(100, QCoreApplication::instance(), [] { ItemStore::postRefreshArchivFolders(); });
    return path;
}
