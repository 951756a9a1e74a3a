// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/DataLoadingService.h"

#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/disk/OrphanItemAdoption.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "Pellorin/library/search/SearchIndexSupport.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafePath.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/StoredRow.h"
#include "searchindex/SearchIndexManager.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QString metaFileName = QStringLiteral("meta.json");
constexpr int maxArchivDepth = 9;
constexpr int maxCollectionsDepth = 10;
constexpr int progressStep = 250;
// Rows saved per transaction: large enough that a save costs little per row,
// small enough that a scan killed midway keeps nearly all it read.
constexpr int saveBatchSize = 2000;
constexpr int reindexBatchSize = 200;

// Runs work(0) … work(count - 1) on this thread and helpers, on every core.
template <typename Work>
void onEveryCore(size_t count, const Work &work)
{
    std::atomic<size_t> next{0};
    const auto run = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    const int helpers = count < 8 ? 0 : std::clamp(QThread::idealThreadCount(), 2, 8) - 1;
    std::vector<std::thread> threads;
    threads.reserve(size_t(helpers));
    for (int n = 0; n < helpers; ++n)
        threads.emplace_back(run);
    run();
    for (std::thread &thread : threads)
        thread.join();
}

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
    // Never destroyed: a scan thread may still ask while the program exits.
    static const auto *pattern = new QRegularExpression(
        QStringLiteral("[A-F0-9]{8}-[A-F0-9]{4}-[A-F0-9]{4}-[A-F0-9]{4}-[A-F0-9]{12}"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern->match(name);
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
    // On disk before the scan saves its first rows: a store that holds rows
    // and no marker is taken as complete, so a scan killed before the
    // settings' own write would never be finished.
    settings.sync();
}

QSet<QString> DataLoadingService::existingItemUUIDs(ModelContext &context)
{
    // The uuid column alone: a resumed scan of a large library need not make every stored item.
    QSet<QString> uuids;
    (void)context.readValues(FetchDescriptor<Item>{}.request(), {QStringLiteral("uuid")},
                             [&](const StoredRow &row) { uuids.insert(row.text(0)); });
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
    m_loadStartedAt = QDateTime::currentDateTimeUtc();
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
            // Until the index is counted, a search typed meanwhile must not
            // take its page-text results as complete.
            const int checking = SearchIndexStatus::shared().beginCheck();
            m_fastPathItems = *count;
            finish(Outcome::fastPath);
            checkIndexAndAdoptOrphansInBackground(library, container, *count, checking);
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
    startWatchdog();

    QPointer<DataLoadingService> self(this);
    emit scanProgress(0);
    const auto progress = [self, container](int loaded) {
        QMetaObject::invokeMethod(
            container.get(),
            [self, loaded] {
                if (self)
                    self->noteScanProgress(loaded);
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

// Counting the index and looking for item folders without a row (which lists
// every folder of the library) wait until the store's items are on screen,
// on a thread of their own.
void DataLoadingService::checkIndexAndAdoptOrphansInBackground(const QString &library,
                                                               const std::shared_ptr<ModelContainer> &container,
                                                               qint64 storedItems, int checking)
{
    const CollectionManager &collections = m_collections ? *m_collections : CollectionManager::shared();
    const std::optional<QString> collectionsRoot = collections.collectionsFolder();
    QPointer<DataLoadingService> self(this);
    // No crawl writes into the library before it is loaded.
    const QDateTime unfinishedBefore = m_loadStartedAt;
    QThreadPool::globalInstance()->start([self, library, container, collectionsRoot, storedItems, checking,
                                          unfinishedBefore, indexStats = m_indexStats] {
        // Counted before adoption adds rows: those are indexed on their own below.
        const auto indexed = indexStats ? indexStats() : std::nullopt;
        QString reason;
        if (!indexed || *indexed == 0)
            reason = QStringLiteral("index empty on fast path");
        else if (*indexed < storedItems)
            // A re-index that an earlier run could not finish leaves items
            // unsearchable for good unless the next start takes it up.
            reason = QStringLiteral("index lacks items on fast path");
        // The re-index says it is running before the check stops saying so.
        QMetaObject::invokeMethod(
            container.get(),
            [self, container, reason, checking] {
                if (self && !reason.isEmpty())
                    self->startReindex(container, reason);
                SearchIndexStatus::shared().finish(checking);
            },
            Qt::QueuedConnection);
        int adopted = 0;
        if (auto context = container->makeContext())
            adopted = OrphanItemAdoption::adopt(library, **context, collectionsRoot, unfinishedBefore);
        else
            Log::error(QStringLiteral("Adoption: no store context: ") + context.error().message());
        QMetaObject::invokeMethod(
            container.get(),
            [self, container, adopted] {
                if (!self)
                    return;
                // A re-index begun at start-up may have read the items before these were stored.
                if (adopted > 0)
                    self->startReindex(container, QStringLiteral("adopted item folders"));
                emit self->orphansAdopted(adopted);
            },
            Qt::QueuedConnection);
    });
}

// The watchdog waits for the scan to move, not for it to end: a large
// library takes long but shows progress every few hundred folders, while a
// scan stuck on a hung disk stops showing any.
void DataLoadingService::startWatchdog()
{
    m_watchdog->start(m_loadTimeout, [this] {
        Log::warning(QStringLiteral("DataLoader: Load timeout - cancelling slow operations"));
        if (m_cancel)
            m_cancel->store(true);
    });
}

void DataLoadingService::noteScanProgress(int itemsLoaded)
{
    if (!m_scanRunning)
        return;
    if (m_cancel && !m_cancel->load())
        startWatchdog();
    emit scanProgress(itemsLoaded);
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

// Where the scan's rows point: the same for every folder of one scan.
struct ReadPlan {
    QString archiv;
    std::optional<QString> collectionsRoot;
};

struct ScanState {
    ModelContext &context;
    ReadPlan plan;
    const std::atomic<bool> &cancel;
    QSet<QString> stored; // items in the store before this scan
    QSet<QString> known;  // items this scan loaded
    QHash<QString, QString> foldersByUUID;
    int loaded = 0;
    std::function<void(int)> progress;
    int unsaved = 0;
    int itemFoldersSeen = 0;
};

struct Cancelled {};
struct SaveFailed {
    QString error;
};

// Saves the rows made so far in one transaction. A scan saves as it goes, so
// one that is killed or stopped resumes at the next launch from what is stored.
void saveRows(ScanState &state)
{
    if (auto saved = state.context.save(); !saved)
        throw SaveFailed{saved.error().message()};
    state.unsaved = 0;
    PausePoint::reach("library-scan-batch-saved");
}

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
    // The item's row, made here too so that the saving thread only inserts it;
    // none when the sidecar does not read or its uuid is no UUID.
    std::shared_ptr<Item> item;
};

QStringList rebasedCollections(const ItemMeta &meta, const std::optional<QString> &collectionsRoot)
{
    QStringList rebased;
    for (const QString &stored : std::as_const(meta.collections)) {
        auto path = CollectionManager::rebaseCollectionPath(stored, collectionsRoot);
        if (!path)
            continue;
        // ".." steps would name a folder outside the Collections folder.
        if (QDir::cleanPath(*path) != *path) {
            Log::warning(QStringLiteral("Skipping collection path outside the library for %1: %2").arg(meta.uuid, stored));
            continue;
        }
        rebased.append(*path);
    }
    return rebased;
}

FolderRead readFolder(const QString &folder, const QString &name, const ReadPlan &plan)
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
    // The uuid names the item's folder and files from now on; a sidecar
    // from elsewhere may hold any text there.
    if (ItemUuid::isCanonical(meta->uuid))
        read.item = DataLoadingService::itemFromSidecar(*meta, folder, plan.archiv, plan.collectionsRoot);
    read.meta = std::move(*meta);
    return read;
}

// Reading and decoding the sidecars is most of a scan: helpers do it on
// every core but one, ahead of the scan's thread, which takes the reads in
// listing order (so the first of two folders with one uuid stays the item)
// and makes the rows meanwhile.
class FolderReader
{
public:
    FolderReader(const QList<LibraryFileOps::Entry> &entries, const ReadPlan &plan, const std::atomic<bool> &cancel)
        : m_entries(entries)
        , m_plan(plan)
        , m_cancel(cancel)
        , m_reads(size_t(entries.size()))
        , m_ready(std::make_unique<std::atomic<bool>[]>(size_t(entries.size())))
    {
        const int helpers = entries.size() < 32 ? 0 : std::clamp(QThread::idealThreadCount(), 2, 8) - 1;
        m_threads.reserve(size_t(helpers));
        for (int n = 0; n < helpers; ++n)
            m_threads.emplace_back([this] { work(); });
    }

    ~FolderReader()
    {
        m_stop.store(true);
        for (std::thread &thread : m_threads)
            thread.join();
    }

    // The read of entry `i`, made here when no helper has taken it yet.
    FolderRead take(qsizetype i)
    {
        if (m_threads.empty()) {
            return readFolder(m_entries[i].path, m_entries[i].name, m_plan);
        }
        // Wait for the helpers, but read ahead ourselves when they lag behind.
        while (!m_ready[size_t(i)].load(std::memory_order_acquire)) {
            if (!readNext()) {
                std::unique_lock lock(m_mutex);
                m_readyChanged.wait_for(lock, std::chrono::milliseconds(20),
                                        [&] { return m_ready[size_t(i)].load(std::memory_order_acquire); });
            }
        }
        return std::move(m_reads[size_t(i)]);
    }

private:
    // Reads the next entry nobody has taken; false when none is left.
    bool readNext()
    {
        const qsizetype i = m_next++;
        if (i >= m_entries.size())
            return false;
        m_reads[size_t(i)] = readFolder(m_entries[i].path, m_entries[i].name, m_plan);
        m_ready[size_t(i)].store(true, std::memory_order_release);
        {
            std::lock_guard lock(m_mutex);
        }
        m_readyChanged.notify_all();
        return true;
    }

    void work()
    {
        while (!m_stop.load(std::memory_order_relaxed) && !m_cancel.load(std::memory_order_relaxed)) {
            if (!readNext())
                return;
        }
    }

    const QList<LibraryFileOps::Entry> &m_entries;
    const ReadPlan &m_plan;
    const std::atomic<bool> &m_cancel;
    std::vector<FolderRead> m_reads;
    std::unique_ptr<std::atomic<bool>[]> m_ready;
    std::atomic<qsizetype> m_next{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_readyChanged;
    std::vector<std::thread> m_threads;
};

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
    const ItemMeta &meta = *read.meta;
    if (!read.item) {
        Log::error(QStringLiteral("Failed to load item from %1: \"uuid\" is not a UUID").arg(folder));
        return;
    }
    state.foldersByUUID.insert(meta.uuid, folder);
    // Rows an earlier, interrupted scan saved are passed without a word.
    if (state.stored.contains(meta.uuid))
        return;
    if (state.known.contains(meta.uuid)) {
        Log::warning(QStringLiteral("Skipping duplicate UUID during loading: %1 (%2)").arg(meta.uuid, meta.title));
        return;
    }
    state.known.insert(meta.uuid);
    state.context.insert(read.item); // the snapshots go in with it
    ++state.loaded;
    if (++state.unsaved >= saveBatchSize)
        saveRows(state);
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
    FolderReader reader(*entries, state.plan, state.cancel);
    for (qsizetype i = 0; i < entries->size(); ++i) {
        checkCancel(state);
        const LibraryFileOps::Entry &entry = entries->at(i);
        FolderRead read = reader.take(i);
        if (read.isItemFolder) {
            loadItemFolder(state, entry.path, entry.name, read);
            // Counted by folders, not new rows: a resumed scan passes the
            // stored items without adding any, and still moves on.
            if (state.progress && ++state.itemFoldersSeen % progressStep == 0)
                state.progress(state.loaded);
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

std::shared_ptr<Item> DataLoadingService::itemFromSidecar(const ItemMeta &meta, const QString &itemFolder,
                                                          const QString &archiv,
                                                          const std::optional<QString> &collectionsRoot)
{
    // Sidecar paths stay inside the item folder; one that would leave it (or
    // pass a link) counts as missing. Most name a file right in the folder,
    // which the scan listed as a folder of its own: one look at the name,
    // not a link, answers for those.
    const auto present = [&](const QString &relativePath) {
        if (!relativePath.contains(QLatin1Char('/')) && SafePath::isSafeComponent(relativePath))
            return LibraryFileOps::existsNotLink(itemFolder + QLatin1Char('/') + relativePath);
        auto file = SafePath::confine(itemFolder, relativePath);
        return file && LibraryFileOps::exists(*file);
    };
    bool anyFilePresent = false;
    for (const SnapshotMeta &snapshot : std::as_const(meta.snapshots)) {
        if (present(snapshot.relativePath)) {
            anyFilePresent = true;
            break;
        }
    }
    auto item = Item::fromMeta(meta);
    item->setContentPending(!meta.snapshots.isEmpty() && !anyFilePresent);
    item->setCollections(rebasedCollections(meta, collectionsRoot));
    item->setPhysicalFolderPath(physicalFolderPath(archiv, itemFolder));
    return item;
}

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
    ScanState state{**context, {root + QStringLiteral("/Archiv"), collectionsRoot}, *cancel, {}, {}, {}, 0, progress};
    if (resume)
        state.stored = existingItemUUIDs(**context);

    try {
        bool archivWalked = false;
        if (!LibraryFileOps::isFolder(state.plan.archiv)) {
            Log::warning(QStringLiteral("No Archiv directory found at library location"));
        } else if (auto walked = scanArchivDirectory(state, state.plan.archiv, 0); !walked) {
            Log::error(QStringLiteral("Failed to enumerate Archiv directory: ") + walked.error());
            result.archivWalkFailed = true;
        } else {
            archivWalked = true;
            // The re-index after the scan reads every item's folder: it finds
            // each one here, whatever its name.
            FileStructureManager::shared().rememberItemDirectories(state.foldersByUUID);
        }
        if (progress)
            progress(state.loaded);
        auto collections = scanCollections(state, root);
        if (!collections) {
            result.status = ScanResult::Status::failed;
            result.error = collections.error();
        } else if (archivWalked && resume) {
            // Only a whole walk tells which items have no folder any more. A
            // scan into an empty store made every row from its folder just now.
            rebuildItemCollections(root, **context, state.foldersByUUID);
        }
    } catch (const Cancelled &) {
        result.status = ScanResult::Status::cancelled;
    } catch (const SaveFailed &failure) {
        result.status = ScanResult::Status::failed;
        result.error = failure.error;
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
        // The line comes once the rebuild is over for searches too: whoever
        // reads it finds every item searchable and nothing said about indexing.
        std::optional<int> done;
        const auto finish = qScopeGuard([&] {
            status.finish(rebuild);
            // Every page of the library was read and flattened here.
            FreeMemory::release();
            if (done)
                Log::success(QStringLiteral("Re-indexed %1 items in the background (%2)").arg(*done).arg(reason));
        });
        auto context = container->makeContext();
        if (!context)
            return;
        auto items = (*context)->fetch(FetchDescriptor<Item>{});
        if (!items)
            return;
        const int total = int(items->size());
        status.advance(rebuild, 0, total);
        FileStructureManager &layout = FileStructureManager::shared();
        struct Pending {
            Corlith::IndexEntry entry;
            ItemFolderKey key;
        };
        std::vector<Pending> batch;
        int indexed = 0;
        int seen = 0;
        // Page text is read and flattened on every core; each batch goes into
        // the index in one transaction, so searches find it as soon as it is in.
        const auto flush = [&] {
            if (batch.empty())
                return;
            QList<SearchIndexSupport::BatchOp> operations(qsizetype(batch.size()));
            onEveryCore(batch.size(), [&](size_t i) {
                operations[qsizetype(i)] = SearchIndexSupport::indexOperation(std::move(batch[i].entry),
                                                                              batch[i].key, layout);
            });
            SearchIndexSupport::apply(operations);
            PausePoint::reach("search-index-batch-saved");
            indexed += int(batch.size());
            batch.clear();
            status.advance(rebuild, seen, total);
        };
        for (const auto &item : *items) {
            ++seen;
            if (item->isDeleted() || !item->context())
                continue;
            batch.push_back({SearchIndexSupport::makeIndexEntry(*item), ItemFolderKey::from(*item)});
            if (batch.size() >= size_t(reindexBatchSize))
                flush();
        }
        flush();
        status.advance(rebuild, seen, total);
        // Searches are complete from here on; a log shows how long that took.
        done = indexed;
    });
}
