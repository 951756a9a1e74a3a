// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/DataLoadingService.h"

#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/disk/OrphanItemAdoption.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "Pellorin/library/search/SearchIndexSupport.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

const QString metaFileName = QStringLiteral("meta.json");
constexpr int maxArchivDepth = 9;
constexpr int maxCollectionsDepth = 10;
constexpr int progressStep = 250;
constexpr int reindexProgressStep = 100;

bool isAtOrBelow(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

std::optional<qint64> searchIndexItemCount()
{
    try {
        auto &index = Corlith::SearchIndexManager::shared();
        if (!index.isOpen())
            return std::nullopt;
        return index.stats().totalItems;
    } catch (...) {
        return std::nullopt; // an index that cannot answer counts as empty
    }
}

// The uuid of a sidecar, reading nothing else of it.
std::optional<QString> minimalUUID(const QByteArray &bytes)
{
    auto object = LibraryJson::decodeObject(bytes);
    if (!object)
        return std::nullopt;
    const QJsonValue uuid = object->value(QStringLiteral("uuid"));
    if (!uuid.isString())
        return std::nullopt;
    return uuid.toString();
}

std::optional<QString> uuidInName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("[A-F0-9]{8}-[A-F0-9]{4}-[A-F0-9]{4}-[A-F0-9]{4}-[A-F0-9]{12}"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(0);
}

} // namespace

struct DataLoadingService::ScanResult {
    enum class Status { finished, cancelled, failed } status = Status::finished;
    QString error;
    int loaded = 0;
    // The Archiv folder could not be listed whole: the scan is not complete
    // and the next launch tries again.
    bool archivWalkFailed = false;
};

DataLoadingService::DataLoadingService(Settings *settings, CollectionManager *collections, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_collections(collections)
    , m_indexStats(searchIndexItemCount)
    , m_reindexer(reindexAllInBackground)
{
}

DataLoadingService::~DataLoadingService()
{
    if (m_cancel)
        m_cancel->store(true);
}

DataLoadingService &DataLoadingService::shared()
{
    static DataLoadingService *service = new DataLoadingService; // lives for the whole run
    return *service;
}

QString DataLoadingService::standardizedPath(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool DataLoadingService::isScanIncomplete(const QString &library) const
{
    Settings &settings = m_settings ? *m_settings : Settings::shared();
    return settings.value(markerKey()).toStringList().contains(standardizedPath(library));
}

void DataLoadingService::setScanIncomplete(bool incomplete, const QString &library)
{
    Settings &settings = m_settings ? *m_settings : Settings::shared();
    const QStringList stored = settings.value(markerKey()).toStringList();
    QSet<QString> paths(stored.cbegin(), stored.cend());
    if (incomplete)
        paths.insert(standardizedPath(library));
    else
        paths.remove(standardizedPath(library));
    if (paths.isEmpty()) {
        settings.remove(markerKey());
        return;
    }
    QStringList sorted = paths.values();
    std::sort(sorted.begin(), sorted.end());
    settings.setValue(markerKey(), sorted);
}

QSet<QString> DataLoadingService::existingItemUUIDs(ModelContext &context)
{
    QSet<QString> uuids;
    auto items = context.fetch(FetchDescriptor<Item>{});
    if (!items)
        return uuids;
    for (const auto &item : *items)
        uuids.insert(item->uuid());
    return uuids;
}

QString DataLoadingService::physicalFolderPath(const QString &archiv, const QString &itemFolder)
{
    const QString prefix = archiv + QLatin1Char('/');
    const QString rest = itemFolder.startsWith(prefix) ? itemFolder.mid(prefix.size()) : itemFolder;
    QStringList parts = rest.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return QStringLiteral("Inbox");
    parts.removeLast();
    return parts.join(QLatin1Char('/'));
}

// --- The load decision ---

void DataLoadingService::startReindex(const std::shared_ptr<ModelContainer> &container, const QString &reason)
{
    if (m_reindexer)
        m_reindexer(container, reason);
}

void DataLoadingService::loadLibrary(const QString &library, const std::shared_ptr<ModelContainer> &container,
                                     std::function<void(Outcome)> done)
{
    const auto finish = [this, done](Outcome outcome) {
        if (done)
            done(outcome);
        emit libraryLoaded(outcome);
    };
    if (m_scanRunning) {
        Log::warning(QStringLiteral("DataLoader: a scan is already running"));
        finish(Outcome::failed);
        return;
    }
    auto count = container->mainContext().fetchCount(FetchDescriptor<Item>{});
    if (!count) {
        Log::error(QStringLiteral("Failed to load library data: ") + count.error().message());
        finish(Outcome::failed);
        return;
    }
    const bool resume = *count > 0;
    if (resume) {
        if (!isScanIncomplete(library)) {
            *count += OrphanItemAdoption::adopt(library, container->mainContext(), (m_collections ? *m_collections : CollectionManager::shared()).collectionsFolder());
            const auto indexed = m_indexStats ? m_indexStats() : std::nullopt;
            if (!indexed || *indexed == 0)
                startReindex(container, QStringLiteral("index empty on fast path"));
            else if (*indexed < *count)
                // A re-index that an earlier run could not finish leaves items
                // unsearchable for good unless the next start takes it up.
                startReindex(container, QStringLiteral("index lacks items on fast path"));
            finish(Outcome::fastPath);
            return;
        }
        Log::warning(QStringLiteral("DataLoader: previous file system scan did not finish — completing it (%1 items "
                                    "already in the database)")
                         .arg(*count));
    }

    setScanIncomplete(true, library);
    CollectionManager &collections = m_collections ? *m_collections : CollectionManager::shared();
    const std::optional<QString> collectionsRoot = collections.collectionsFolder();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    m_scanRunning = true;
    m_watchdog->start(m_loadTimeout, [this] {
        Log::warning(QStringLiteral("DataLoader: Load timeout - cancelling slow operations"));
        if (m_cancel)
            m_cancel->store(true);
    });

    QPointer<DataLoadingService> self(this);
    emit scanProgress(0);
    const auto progress = [self, container](int loaded) {
        QMetaObject::invokeMethod(
            container.get(),
            [self, loaded] {
                if (self)
                    emit self->scanProgress(loaded);
            },
            Qt::QueuedConnection);
    };
    QThreadPool::globalInstance()->start([self, library, container, resume, collectionsRoot, cancel, finish, progress] {
        ScanResult result = scanLibrary(library, container, resume, collectionsRoot, cancel, progress);
        QMetaObject::invokeMethod(
            container.get(),
            [self, library, container, result, finish] {
                if (self)
                    self->finishScan(library, container, result, finish);
            },
            Qt::QueuedConnection);
    });
}

void DataLoadingService::finishScan(const QString &library, const std::shared_ptr<ModelContainer> &container,
                                    const ScanResult &result, const std::function<void(Outcome)> &done)
{
    m_watchdog->stop();
    m_scanRunning = false;
    m_cancel.reset();
    emit scanProgress(result.loaded);
    switch (result.status) {
    case ScanResult::Status::finished:
        if (!result.archivWalkFailed)
            setScanIncomplete(false, library);
        startReindex(container, QStringLiteral("initial file system scan"));
        done(Outcome::scanned);
        return;
    case ScanResult::Status::cancelled:
        Log::warning(QStringLiteral(
            "Data loading cancelled due to timeout - using partial data; the scan resumes on the next launch"));
        done(Outcome::cancelled);
        return;
    case ScanResult::Status::failed:
        Log::error(QStringLiteral("Failed to load library data: ") + result.error);
        done(Outcome::failed);
        return;
    }
}

// --- The scan (worker thread) ---

namespace {

struct ScanState {
    ModelContext &context;
    QString archiv;
    std::optional<QString> collectionsRoot;
    const std::atomic<bool> &cancel;
    QSet<QString> known;
    QHash<QString, QString> foldersByUUID;
    int loaded = 0;
    std::function<void(int)> progress;
};

struct Cancelled {};

void checkCancel(const ScanState &state)
{
    if (state.cancel.load(std::memory_order_relaxed))
        throw Cancelled{};
}

// What one entry of an Archiv folder holds, read off the scan's own thread.
struct FolderRead {
    bool isItemFolder = false;
    std::optional<ItemMeta> meta;
    QString error;
    bool anyFilePresent = false;
};

FolderRead readFolder(const QString &folder, const QString &name)
{
    FolderRead read;
    read.isItemFolder = LibraryFileOps::existsNotLink(folder + QLatin1Char('/') + metaFileName);
    if (!read.isItemFolder || name.startsWith(QLatin1Char('.')))
        return read;
    auto bytes = readWholeFile(folder + QLatin1Char('/') + metaFileName);
    auto meta = bytes ? ItemMeta::decode(*bytes) : unexpected(bytes.error());
    if (!meta) {
        read.error = meta.error();
        return read;
    }
    for (const SnapshotMeta &snapshot : std::as_const(meta->snapshots)) {
        // Sidecar paths stay inside the item folder; one that would leave it counts as missing.
        auto file = SafePath::confine(folder, snapshot.relativePath);
        if (file && LibraryFileOps::exists(*file)) {
            read.anyFilePresent = true;
            break;
        }
    }
    read.meta = std::move(*meta);
    return read;
}

// Reading and decoding the sidecars is most of a scan: it runs on every core,
// while the rows are made afterwards in listing order, so the first of two
// folders with one uuid stays the item.
std::vector<FolderRead> readFolders(const QList<LibraryFileOps::Entry> &entries, const std::atomic<bool> &cancel)
{
    std::vector<FolderRead> reads(size_t(entries.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < entries.size(); i = next++) {
            if (cancel.load(std::memory_order_relaxed))
                return;
            reads[size_t(i)] = readFolder(entries[i].path, entries[i].name);
        }
    };
    const int helpers = entries.size() < 32 ? 0 : std::clamp(QThread::idealThreadCount(), 1, 8) - 1;
    std::vector<std::thread> threads;
    threads.reserve(size_t(helpers));
    for (int n = 0; n < helpers; ++n)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return reads;
}

void loadItemFolder(ScanState &state, const QString &folder, const QString &name, FolderRead &read)
{
    if (name.startsWith(QLatin1Char('.')))
        return;
    if (!read.meta) {
        Log::error(QStringLiteral("Failed to load item from %1: %2").arg(folder, read.error));
        if (auto uuid = uuidInName(name))
            state.foldersByUUID.insert(*uuid, folder);
        return;
    }
    ItemMeta *meta = &*read.meta;
    // The uuid names the item's folder and files from now on; a sidecar
    // from elsewhere may hold any text there.
    if (!ItemUuid::isCanonical(meta->uuid)) {
        Log::error(QStringLiteral("Failed to load item from %1: \"uuid\" is not a UUID").arg(folder));
        return;
    }
    state.foldersByUUID.insert(meta->uuid, folder);
    if (state.known.contains(meta->uuid)) {
        Log::warning(QStringLiteral("Skipping duplicate UUID during loading: %1 (%2)").arg(meta->uuid, meta->title));
        return;
    }
    state.known.insert(meta->uuid);
    auto item = Item::fromMeta(*meta, state.context);
    item->setContentPending(!meta->snapshots.isEmpty() && !read.anyFilePresent);

    QStringList rebased;
    for (const QString &stored : std::as_const(meta->collections)) {
        auto path = CollectionManager::rebaseCollectionPath(stored, state.collectionsRoot);
        if (!path)
            continue;
        // ".." steps would name a folder outside the Collections folder.
        if (QDir::cleanPath(*path) != *path) {
            Log::warning(QStringLiteral("Skipping collection path outside the library for %1: %2").arg(meta->uuid, stored));
            continue;
        }
        rebased.append(*path);
    }
    item->setCollections(rebased);
    item->setPhysicalFolderPath(DataLoadingService::physicalFolderPath(state.archiv, folder));
    ++state.loaded;
    if (state.progress && state.loaded % progressStep == 0)
        state.progress(state.loaded);
}

// The sub-folders of `folder` (links are not folders here, so never followed);
// stops the scan when it was cancelled.
Expected<QList<LibraryFileOps::Entry>, QString> listFolders(const ScanState &state, const QString &folder)
{
    QString error;
    auto entries = LibraryFileOps::list(folder, true, &error);
    if (!entries)
        return unexpected(error);
    QList<LibraryFileOps::Entry> folders;
    for (const auto &entry : *entries) {
        checkCancel(state);
        if (!entry.typeKnown)
            return unexpected(QStringLiteral("cannot read the kind of %1").arg(entry.path));
        if (entry.isFolder)
            folders.append(entry);
    }
    return folders;
}

// Item folders are never entered.
Expected<bool, QString> scanArchivDirectory(ScanState &state, const QString &folder, int depth)
{
    if (depth > maxArchivDepth) {
        Log::warning(QStringLiteral("Max depth reached when scanning Archiv for items"));
        return true;
    }
    auto entries = listFolders(state, folder);
    if (!entries)
        return unexpected(entries.error());
    std::vector<FolderRead> reads = readFolders(*entries, state.cancel);
    for (qsizetype i = 0; i < entries->size(); ++i) {
        checkCancel(state);
        const LibraryFileOps::Entry &entry = entries->at(i);
        if (reads[size_t(i)].isItemFolder) {
            loadItemFolder(state, entry.path, entry.name, reads[size_t(i)]);
            continue;
        }
        auto walked = scanArchivDirectory(state, entry.path, depth + 1);
        if (!walked)
            return walked;
    }
    return true;
}

Expected<bool, QString> scanCollectionDirectory(ScanState &state, const QString &root, const QString &folder,
                                                int depth, QSet<QString> &recorded)
{
    if (depth >= maxCollectionsDepth) {
        Log::warning(QStringLiteral("Max directory depth reached, stopping recursion"));
        return true;
    }
    if (!isAtOrBelow(folder, root)) {
        Log::info(QStringLiteral("🚫 Directory outside Collections detected, skipping: ") + folder);
        return true;
    }
    auto entries = listFolders(state, folder);
    if (!entries)
        return unexpected(entries.error());
    for (const auto &entry : *entries) {
        checkCancel(state);
        if (!entry.path.startsWith(folder + QLatin1Char('/')) || !SafePath::isSafeComponent(entry.name)) {
            Log::info(QStringLiteral("🚫 Skipping invalid collection path: ") + entry.path);
            continue;
        }
        if (!recorded.contains(entry.path)) {
            state.context.insert(std::make_shared<Collection>(entry.path));
            recorded.insert(entry.path);
        }
        auto walked = scanCollectionDirectory(state, root, entry.path, depth + 1, recorded);
        if (!walked)
            return walked;
    }
    return true;
}

Expected<bool, QString> scanCollections(ScanState &state, const QString &library)
{
    const QString root = library + QStringLiteral("/Collections");
    if (!LibraryFileOps::isFolder(root)) {
        Log::warning(QStringLiteral("No Collections directory found at library location"));
        return true;
    }
    auto rows = state.context.fetch(FetchDescriptor<Collection>{});
    if (!rows)
        return unexpected(rows.error().message());
    QSet<QString> recorded;
    for (const auto &row : *rows)
        recorded.insert(row->path());
    return scanCollectionDirectory(state, root, root, 0, recorded);
}

} // namespace

DataLoadingService::ScanResult DataLoadingService::scanLibrary(const QString &library,
                                                              const std::shared_ptr<ModelContainer> &container,
                                                              bool resume,
                                                              const std::optional<QString> &collectionsRoot,
                                                              const std::shared_ptr<std::atomic<bool>> &cancel,
                                                              const std::function<void(int)> &progress)
{
    ScanResult result;
    auto context = container->makeContext();
    if (!context) {
        result.status = ScanResult::Status::failed;
        result.error = context.error().message();
        return result;
    }
    const QString root = standardizedPath(library);
    ScanState state{**context, root + QStringLiteral("/Archiv"), collectionsRoot, *cancel, {}, {}, 0, progress};
    if (resume)
        state.known = existingItemUUIDs(**context);

    try {
        bool archivWalked = false;
        if (!LibraryFileOps::isFolder(state.archiv)) {
            Log::warning(QStringLiteral("No Archiv directory found at library location"));
        } else if (auto walked = scanArchivDirectory(state, state.archiv, 0); !walked) {
            Log::error(QStringLiteral("Failed to enumerate Archiv directory: ") + walked.error());
            result.archivWalkFailed = true;
        } else {
            archivWalked = true;
        }
        auto collections = scanCollections(state, root);
        if (!collections) {
            result.status = ScanResult::Status::failed;
            result.error = collections.error();
        } else if (archivWalked) {
            // Only a whole walk tells which items have no folder any more.
            rebuildItemCollections(root, **context, state.foldersByUUID);
        }
    } catch (const Cancelled &) {
        result.status = ScanResult::Status::cancelled;
    }

    // The rows found so far are kept even when the scan stopped early, so the
    // library shows what was read; the marker stays and the next launch
    // completes the scan.
    auto saved = (*context)->save();
    if (!saved && result.status != ScanResult::Status::failed) {
        result.status = ScanResult::Status::failed;
        result.error = saved.error().message();
    }
    result.loaded = state.loaded;
    return result;
}

// --- Folder paths ---

QHash<QString, QString> DataLoadingService::itemFoldersByUUID(const QString &archiv, bool *complete)
{
    QHash<QString, QString> index;
    if (complete)
        *complete = true;
    const auto incomplete = [complete](const QString &reason) {
        Log::error(QStringLiteral("Failed to enumerate Archiv directory: ") + reason);
        if (complete)
            *complete = false;
    };
    const std::function<void(const QString &)> walk = [&](const QString &folder) {
        QString error;
        auto entries = LibraryFileOps::list(folder, true, &error);
        if (!entries) {
            incomplete(error);
            return;
        }
        for (const auto &entry : *entries) {
            if (!entry.typeKnown)
                incomplete(QStringLiteral("cannot read the kind of %1").arg(entry.path));
            if (!entry.isFolder)
                continue;
            const QString meta = entry.path + QLatin1Char('/') + metaFileName;
            if (!LibraryFileOps::existsNotLink(meta)) {
                walk(entry.path);
                continue;
            }
            auto bytes = readWholeFile(meta);
            std::optional<QString> uuid = bytes ? minimalUUID(*bytes) : std::nullopt;
            if (!uuid)
                uuid = uuidInName(entry.name);
            if (uuid)
                index.insert(*uuid, entry.path);
        }
    };
    walk(archiv);
    return index;
}

int DataLoadingService::rebuildItemCollections(const QString &library, ModelContext &context)
{
    const QString root = standardizedPath(library);
    bool complete = false;
    const QHash<QString, QString> folders = itemFoldersByUUID(root + QStringLiteral("/Archiv"), &complete);
    if (!complete)
        return 0;
    return rebuildItemCollections(root, context, folders);
}

int DataLoadingService::rebuildItemCollections(const QString &library, ModelContext &context,
                                               const QHash<QString, QString> &foldersByUUID)
{
    auto items = context.fetch(FetchDescriptor<Item>{});
    if (!items) {
        Log::error(QStringLiteral("Failed to rebuild item collections: ") + items.error().message());
        return 0;
    }
    const QString archiv = standardizedPath(library) + QStringLiteral("/Archiv");
    int changed = 0;
    for (const auto &item : *items) {
        auto folder = foldersByUUID.constFind(item->uuid());
        if (folder != foldersByUUID.cend()) {
            const QString path = physicalFolderPath(archiv, *folder);
            if (path != item->physicalFolderPath()) {
                item->setPhysicalFolderPath(path);
                ++changed;
            }
        } else if (item->physicalFolderPath() != QLatin1String("Inbox")) {
            Log::warning(QStringLiteral("Item '%1' not found in file system, defaulting to Inbox").arg(item->title()));
            item->setPhysicalFolderPath(QStringLiteral("Inbox"));
            ++changed;
        }
    }
    if (changed > 0) {
        auto saved = context.save();
        if (!saved)
            Log::error(QStringLiteral("Failed to rebuild item collections: ") + saved.error().message());
    }
    return changed;
}

// --- Re-index ---

void DataLoadingService::reindexAllInBackground(const std::shared_ptr<ModelContainer> &container,
                                                const QString &reason)
{
    Log::info(QStringLiteral("Re-indexing all items in the background (%1)").arg(reason));
    // Said at once, before the pool takes the work: a search typed meanwhile
    // must already know that its results are not complete.
    SearchIndexStatus &status = SearchIndexStatus::shared();
    const int rebuild = status.begin();
    QThreadPool::globalInstance()->start([container, reason, rebuild, &status] {
        const auto finish = qScopeGuard([&] { status.finish(rebuild); });
        auto context = container->makeContext();
        if (!context)
            return;
        auto items = (*context)->fetch(FetchDescriptor<Item>{});
        if (!items)
            return;
        const int total = int(items->size());
        status.advance(rebuild, 0, total);
        int indexed = 0;
        int seen = 0;
        for (const auto &item : *items) {
            if (++seen % reindexProgressStep == 0)
                status.advance(rebuild, seen, total);
            if (item->isDeleted() || !item->context())
                continue;
            try {
                SearchIndexSupport::index(*item);
                ++indexed;
            } catch (const std::exception &error) {
                Log::warning(QStringLiteral("reindexAllInBackground: %1").arg(QString::fromUtf8(error.what())));
            }
        }
        // Searches are complete from here on; a log shows how long that took.
        Log::success(QStringLiteral("Re-indexed %1 items in the background (%2)").arg(indexed).arg(reason));
    });
}
