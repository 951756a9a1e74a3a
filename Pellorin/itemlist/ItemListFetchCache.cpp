// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListFetchCache.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexStatus.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QPointer>

#include <chrono>

namespace {

// Answers list queries from memory at once and refreshes them in the background. rows() hands back
// the entry it holds for a key and, when that is stale, lets scheduleFetch() ask the pipeline
// actor; the callback stores the new rows and raises the data version, on which the view asks
// again. Staleness is a comparison of epochs: invalidate() moves the epoch on and keeps the
// entries, while reset() empties the cache and lets go of the container. Landed results also start
// the timer that writes the latest lists to the snapshot file, which the first rows() after a
// reset reads back.
bool sameOwner(const std::weak_ptr<ModelContainer> &a, const std::shared_ptr<ModelContainer> &b)
{
    // By control block: a container freed and another made at its address still differ.
    return !a.owner_before(b) && !b.owner_before(a);
}

// A long list takes a while to free (a hundred thousand rows, each a few
// texts): not on the main thread. A list the view still holds only loses a reference.
void dropElsewhere(ItemListRows rows)
{
    if (rows.size() < 1000)
        return;
    // The reference moves into the task, so if it is the last one the rows are freed on the pool's
    // thread.
    QThreadPool::globalInstance()->start([rows = std::move(rows)]() mutable { rows = ItemListRows(); });
}

} // namespace

ItemListFetchCache::ItemListFetchCache(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    // The gaps in the options are filled before anything else, because the two timers below are
    // made with the factory and later code calls these functions without checking them.
    if (!m_options.timers)
        m_options.timers = [] { return SingleShotTimer::make(); };
    if (!m_options.nowMs)
        m_options.nowMs = [] {
            using namespace std::chrono;
            return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
        };
    if (!m_options.isCatchingUp)
        m_options.isCatchingUp = [] { return false; };
    if (!m_options.libraryRoot)
        m_options.libraryRoot = [] { return FileStructureManager::shared().libraryRootURL(); };
    if (!m_options.searchIndex)
        m_options.searchIndex = &Corlith::SearchIndexManager::shared();
    m_pendingInvalidation = m_options.timers();
    m_persistTask = m_options.timers();
    m_writer.setMaxThreadCount(1);
    m_writer.setThreadPriority(QThread::LowPriority);

    // Each observer goes through later(), so the work starts from the event loop after the code
    // that posted the notification has returned.
    auto &center = NotificationCenter::shared();
    center.observe(QStringLiteral("AppStateInitialized"), this,
                   [this](const QVariantMap &) { later([this] { reset(true); }); });
    center.observe(QStringLiteral("SyncApplied"), this,
                   [this](const QVariantMap &) { later([this] { scheduleInvalidation(); }); });
    center.observe(QStringLiteral("RefreshItemList"), this,
                   [this](const QVariantMap &) { later([this] { scheduleInvalidation(); }); });
}

ItemListFetchCache::ItemListFetchCache()
    : ItemListFetchCache(Options())
{
}

ItemListFetchCache::~ItemListFetchCache()
{
    // The timers stop first so that no further write is queued; then the writer is waited for,
    // because its task uses this object; the actors go last.
    m_pendingInvalidation->stop();
    m_persistTask->stop();
    m_writer.waitForDone();
    m_pipeline.reset();
    m_retiredPipelines.clear();
}

ItemListFetchCache &ItemListFetchCache::shared()
{
    // Lives as long as the process: rows and the snapshot file's state stay across windows.
    static ItemListFetchCache *const instance = new ItemListFetchCache();
    return *instance;
}

void ItemListFetchCache::setCatchingUpProvider(std::function<bool()> provider)
{
    // An empty provider is replaced by one that says false, as scheduleInvalidation() calls it
    // unchecked.
    m_options.isCatchingUp = provider ? std::move(provider) : [] { return false; };
}

void ItemListFetchCache::later(std::function<void()> action)
{
    // Queued even when called on this object's own thread, and dropped by Qt if the object is
    // destroyed before its turn.
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

void ItemListFetchCache::bumpDataVersion()
{
    ++m_dataVersion;
    emit dataVersionChanged(m_dataVersion);
}

std::optional<ItemListFetchCache::RowsEntry> ItemListFetchCache::entry(const QString &key) const
{
    const auto it = m_rowsCache.constFind(key);
    if (it == m_rowsCache.constEnd())
        return std::nullopt;
    return *it;
}

void ItemListFetchCache::bindContainer(const std::shared_ptr<ModelContainer> &container)
{
    if (m_hasPipelineContainer && sameOwner(m_pipelineContainer, container))
        return;
    // Another library's rows must not be shown under the same keys, so everything goes, including
    // the old container's save connection. The version is not raised here.
    if (m_hasPipelineContainer)
        reset(false);
    m_pipelineContainer = container;
    m_hasPipelineContainer = true;
    m_didSaveConnection = connect(container.get(), &ModelContainer::didSave, this,
                                  [this] { later([this] { scheduleInvalidation(); }); });
}

ItemListRows ItemListFetchCache::rows(const QString &key, const ItemListRequest &request,
                                      const std::shared_ptr<ModelContainer> &container)
{
    if (!container)
        return {};
    // Binding comes before loading: a change of container resets the cache, and the snapshots must
    // go into the emptied one.
    bindContainer(container);
    loadSnapshotsIfNeeded();

    // Only one list is shown: pages of the searches typed before are not read.
    cancelOtherPages(key);
    if (const auto it = m_rowsCache.constFind(key); it != m_rowsCache.constEnd()) {
        const ItemListRows cached = it->rows;
        // Rows found while the index was incomplete are asked again once it is whole.
        if (it->epoch != m_epoch || it->isFirstPageOnly || (it->partial && !SearchIndexStatus::shared().isRebuilding())) {
            // After two pages the entry's readLimit is 500 and the refresh asks for 500 items; an
            // entry from the snapshot file has readLimit 0 and asks for 250.
            ItemListRequest again = request;
            // As many items as were read before, so the list keeps its length.
            if (request.readsByPage())
                again.firstPageLimit = std::max(it->readLimit, searchPageSize);
            scheduleFetch(key, again, container);
        }
        return cached;
    }
    // Nothing is cached for the key from here on. A search read by page returns an empty list now,
    // and its rows come with the next data version.
    if (request.readsByPage()) {
        ItemListRequest firstPage = request;
        firstPage.firstPageLimit = searchPageSize;
        scheduleFetch(key, firstPage, container);
        return {};
    }
    if (!request.supportsFirstPageFetch()) {
        scheduleFetch(key, request, container);
        return {};
    }
    // The first 60 are read here on the main context, so this call does wait for that short query.
    // The entry is marked as a first page only: it stays out of the snapshot file, and rows()
    // keeps asking until the full result has replaced it.
    ItemListRequest firstPage = request;
    firstPage.firstPageLimit = firstPageLimit;
    const ItemListQueryCore::Result result = ItemListQueryCore::computeRows(
        container->mainContext(), firstPage, std::nullopt, *m_options.searchIndex, m_options.readMode);
    m_rowsCache.insert(key, RowsEntry{result.rows, m_epoch, true, result.partial});
    scheduleFetch(key, request, container);
    return result.rows;
}

bool ItemListFetchCache::fetchMore(const QString &key, const ItemListRequest &request,
                                   const std::shared_ptr<ModelContainer> &container)
{
    // A key with a query under way is refused here, since scheduleFetch() would ignore the request
    // and the caller would be told a page is coming.
    if (!container || !request.readsByPage() || m_inflight.contains(key))
        return false;
    const auto it = m_rowsCache.constFind(key);
    if (it == m_rowsCache.constEnd() || !it->hasMore)
        return false;
    bindContainer(container);
    cancelOtherPages(key);
    // With 250 items read the request asks for 500, after that for 750.
    ItemListRequest next = request;
    // Read again from the top with the larger limit: a crawl's row on an
    // earlier page already holds its pages further down, and the rows read
    // before come back as the same first rows.
    next.firstPageLimit = std::max(it->readLimit, searchPageSize) + searchPageSize;
    scheduleFetch(key, next, container);
    return true;
}

// Takes what the rows hold from the number of matches, a crawl's row counting as all its pages:
// with 400 matches, 200 single items and one crawl of 50 pages leave 150 unread. Without an entry,
// or with nothing more to read, it is 0.
qint64 ItemListFetchCache::unreadCount(const QString &key) const
{
    const auto it = m_rowsCache.constFind(key);
    if (it == m_rowsCache.constEnd() || !it->hasMore)
        return 0;
    qint64 held = 0;
    for (const ItemListRow &row : it->rows)
        held += row.isItem() ? 1 : row.crawlGroup().pageCount;
    return std::max<qint64>(0, it->matchedCount - held);
}

void ItemListFetchCache::cancelOtherPages(const QString &key)
{
    // Only keys waiting for a page are touched; full queries of other lists run on.
    for (auto it = m_inflightPages.begin(); it != m_inflightPages.end();) {
        if (*it == key) {
            ++it;
            continue;
        }
        if (m_pipeline)
            m_pipeline->cancel(m_inflightTickets.value(*it));
        // A key left in here would make scheduleFetch() ignore it when its search is shown again.
        m_inflight.remove(*it);
        m_inflightTickets.remove(*it);
        it = m_inflightPages.erase(it);
    }
}

bool ItemListFetchCache::isPartial(const QString &key) const
{
    const auto it = m_rowsCache.constFind(key);
    return it != m_rowsCache.constEnd() && it->partial;
}

ItemListRows ItemListFetchCache::windowedRows(const QString &key, qint64 limit, const ItemListRows &rows)
{
    // A negative limit gives an empty window, and one that covers the whole list returns the list
    // itself without caching it.
    limit = std::max<qint64>(limit, 0);
    if (limit >= rows.size())
        return rows;
    // Key "a" with limit 250 is kept under "a|win|250". The slices carry no epoch; they are
    // cleared whenever a result lands or the rows are invalidated.
    const QString sliceKey = key + QStringLiteral("|win|") + QString::number(limit);
    if (const auto it = m_sliceCache.constFind(sliceKey); it != m_sliceCache.constEnd())
        return *it;
    const ItemListRows slice = rows.first(limit);
    m_sliceCache.insert(sliceKey, slice);
    return slice;
}

void ItemListFetchCache::prewarm(const std::shared_ptr<ModelContainer> &container)
{
    if (!container)
        return;
    bindContainer(container);
    pipelineActor(container).warm();
    // Reading a single item is enough to make the main context use the store; the result is not
    // needed.
    FetchDescriptor<Item> one;
    one.limit = 1;
    (void)container->mainContext().fetch(one);
}

ItemListPipelineActor &ItemListFetchCache::pipelineActor(const std::shared_ptr<ModelContainer> &container)
{
    // An existing actor is returned whichever container is passed, so a change of container has to
    // go through bindContainer() first.
    if (!m_pipeline)
        m_pipeline = std::make_unique<ItemListPipelineActor>(container, *m_options.searchIndex, m_options.readMode);
    return *m_pipeline;
}

void ItemListFetchCache::scheduleFetch(const QString &key, const ItemListRequest &request,
                                       const std::shared_ptr<ModelContainer> &container)
{
    // One query per key at a time: a second request is dropped, even if it differs from the first.
    if (m_inflight.contains(key))
        return;
    m_inflight.insert(key);
    if (request.firstPageLimit && request.readsByPage())
        m_inflightPages.insert(key);
    // Taken when the query starts, not when it lands: started in epoch 5 and invalidated to 6
    // meanwhile, the rows are stored under 5 and the next rows() asks again.
    const qint64 queryEpoch = m_epoch;
    const qint64 readLimit = request.readsByPage() ? request.firstPageLimit.value_or(0) : 0;
    QPointer<ItemListFetchCache> self(this);
    const std::weak_ptr<ModelContainer> queried = container;
    const quint64 ticket = pipelineActor(container).rows(
        request, [self, key, queryEpoch, queried, readLimit](ItemListQueryCore::Result result) {
            if (!self)
                return;
            // Rows of a library the cache has since left are not this library's, not even stale.
            if (self->m_hasPipelineContainer && !sameOwner(queried, self->m_pipelineContainer.lock())) {
                // Put off because this callback comes from an actor that the release may destroy.
                self->later([self] {
                    if (self)
                        self->releaseIdlePipelines();
                });
                return;
            }
            // Stored under the generation it started in: invalidated meanwhile, it is stale at once.
            self->m_inflight.remove(key);
            self->m_inflightTickets.remove(key);
            self->m_inflightPages.remove(key);
            if (const auto old = self->m_rowsCache.find(key); old != self->m_rowsCache.end())
                dropElsewhere(std::move(old->rows));
            // A partial answer that lands after the rebuild ended is asked again.
            const bool outdated = result.partial && !SearchIndexStatus::shared().isRebuilding();
            // One epoch lower never equals the current one, which is what makes rows() ask again.
            RowsEntry entry{std::move(result.rows), outdated ? queryEpoch - 1 : queryEpoch, false, result.partial};
            entry.readLimit = readLimit;
            entry.hasMore = result.hasMore;
            entry.matchedCount = result.matchedCount;
            self->m_rowsCache.insert(key, std::move(entry));
            // The slices were cut from the rows just replaced.
            self->m_sliceCache.clear();
            // Raised only once the entry is in place, as a slot may call rows() straight away.
            self->bumpDataVersion();
            self->recordKeyUse(key);
            if (!self->m_retiredPipelines.empty())
                self->later([self] {
                    if (self)
                        self->releaseIdlePipelines();
                });
        });
    m_inflightTickets.insert(key, ticket);
}

void ItemListFetchCache::pageSnippets(const QString &searchText, const QStringList &itemUuids,
                                      const std::shared_ptr<ModelContainer> &container,
                                      std::function<void(QHash<QString, QString>)> done)
{
    // In these cases `done` is never called, so a caller must not count on an answer.
    if (!container || itemUuids.isEmpty()
        || (m_hasPipelineContainer && !sameOwner(container, m_pipelineContainer.lock())))
        return;
    QPointer<ItemListFetchCache> self(this);
    const std::weak_ptr<ModelContainer> asked = container;
    pipelineActor(container).snippets(searchText, itemUuids,
                                      [self, asked, done = std::move(done)](QHash<QString, QString> found) {
                                          // Checked again on arrival, because the container can
                                          // have been replaced or freed while the query ran.
                                          if (!self || asked.expired()
                                              || (self->m_hasPipelineContainer
                                                  && !sameOwner(asked, self->m_pipelineContainer.lock())))
                                              return;
                                          done(std::move(found));
                                      });
}

int ItemListFetchCache::pendingQueryCount() const
{
    int count = m_pipeline ? m_pipeline->pendingCount() : 0;
    for (const auto &actor : m_retiredPipelines)
        count += actor->pendingCount();
    return count;
}

void ItemListFetchCache::releaseIdlePipelines()
{
    // An actor with queries left stays until a later call finds it idle.
    std::erase_if(m_retiredPipelines, [](const auto &actor) { return actor->pendingCount() == 0; });
}

void ItemListFetchCache::scheduleInvalidation()
{
    const qint64 threshold = m_options.isCatchingUp() ? catchingUpIntervalMs : invalidationIntervalMs;
    const qint64 now = m_options.nowMs();
    // With an interval of 2000 ms, a last invalidation at 10000 and a request at 10500, the timer
    // below gets 1500 ms. The first request ever has no last time and acts at once.
    if (!m_lastInvalidationMs || now - *m_lastInvalidationMs >= threshold) {
        invalidate();
        return;
    }
    // The running timer covers this request too, and keeps its length even if the catching-up
    // state has changed since.
    if (m_pendingInvalidation->isActive())
        return;
    const qint64 remaining = threshold - (now - *m_lastInvalidationMs);
    m_pendingInvalidation->start(std::chrono::milliseconds(remaining), [this] { invalidate(); });
}

void ItemListFetchCache::invalidate()
{
    // This invalidation also serves the requests that were waiting for the timer.
    m_pendingInvalidation->stop();
    // The entries stay and merely stop matching the epoch, so rows() can still show them while it
    // fetches.
    ++m_epoch;
    m_sliceCache.clear();
    bumpDataVersion();
    m_lastInvalidationMs = m_options.nowMs();
}

void ItemListFetchCache::reset(bool bumpVersion)
{
    m_pendingInvalidation->stop();
    m_persistTask->stop();
    for (RowsEntry &entry : m_rowsCache)
        dropElsewhere(std::move(entry.rows));
    m_rowsCache.clear();
    m_sliceCache.clear();
    m_inflight.clear();
    m_inflightTickets.clear();
    m_inflightPages.clear();
    // A query still running finishes and delivers its rows, stale by then.
    if (m_pipeline && m_pipeline->pendingCount() > 0)
        m_retiredPipelines.push_back(std::move(m_pipeline));
    // Destroys an idle actor; one with queries pending was moved to the retired list just above,
    // which leaves nothing here to destroy.
    m_pipeline.reset();
    disconnect(m_didSaveConnection);
    m_pipelineContainer.reset();
    m_hasPipelineContainer = false;
    // Lets the next rows() read the snapshot file of whichever library is open then.
    m_snapshotsLoaded = false;
    m_snapshotKeyOrder.clear();
    ++m_epoch;
    if (bumpVersion)
        bumpDataVersion();
    // A reset counts as an invalidation, so a save right after it waits for the interval.
    m_lastInvalidationMs = m_options.nowMs();
}

void ItemListFetchCache::recordKeyUse(const QString &key)
{
    // Keeps each key once with the latest at the end, which is the end persistSnapshots() keeps. A
    // key is recorded when its result lands, not each time it is shown.
    m_snapshotKeyOrder.removeAll(key);
    m_snapshotKeyOrder.append(key);
    // Started again, it waits the whole delay anew: one write after a burst.
    m_persistTask->start(std::chrono::milliseconds(persistDelayMs), [this] { persistSnapshots(); });
}

std::optional<QString> ItemListFetchCache::snapshotFileURL() const
{
    // Asked anew on each call, so the path follows the library that is open now.
    const std::optional<QString> root = m_options.libraryRoot();
    if (!root || root->isEmpty())
        return std::nullopt;
    return *root + QStringLiteral("/Database/list-snapshots.json");
}

std::optional<QString> ItemListFetchCache::archivRootPath() const
{
    const std::optional<QString> root = m_options.libraryRoot();
    if (!root || root->isEmpty())
        return std::nullopt;
    return *root + QStringLiteral("/Archiv");
}

void ItemListFetchCache::persistSnapshots()
{
    const std::optional<QString> path = snapshotFileURL();
    if (!path)
        return;
    SnapshotFile file;
    // With 25 keys this is 5, so the 20 latest are written; with 20 or fewer it is 0.
    const qsizetype first = std::max<qsizetype>(0, m_snapshotKeyOrder.size() - snapshotKeyLimit);
    for (qsizetype i = first; i < m_snapshotKeyOrder.size(); ++i) {
        const QString &key = m_snapshotKeyOrder[i];
        const auto it = m_rowsCache.constFind(key);
        // A key can be in the order without full rows in the cache; it is then left out of the
        // file.
        if (it == m_rowsCache.constEnd() || it->isFirstPageOnly)
            continue;
        file.entries.insert(key, it->rows.size() > snapshotRowLimit ? it->rows.first(snapshotRowLimit) : it->rows);
        file.order.append(key);
    }
    // Encoded and written off the main thread; a failure only costs the quick start.
    // The destructor waits for the writer, so the cache is there to be told.
    m_writer.start([this, file = std::move(file), path = *path] {
        (void)writeFileAtomically(path, file.encode());
        QMetaObject::invokeMethod(this, [this] { emit snapshotsPersisted(); }, Qt::QueuedConnection);
    });
}

void ItemListFetchCache::loadSnapshotsIfNeeded()
{
    if (m_snapshotsLoaded)
        return;
    // Once per reset, also when the file turns out bad.
    m_snapshotsLoaded = true;
    const std::optional<QString> path = snapshotFileURL();
    if (!path)
        return;
    const auto data = readWholeFile(*path, snapshotFileByteLimit);
    if (!data)
        return;
    // A missing or unreadable file just leaves the cache empty, and the lists are then queried as
    // usual.
    const auto file = SnapshotFile::decode(*data, archivRootPath());
    if (!file)
        return;
    for (auto it = file->entries.cbegin(); it != file->entries.cend(); ++it) {
        // Snapshot rows go in one epoch behind, so they show at once and the first rows() for the
        // key fetches fresh ones. An entry already there is not overwritten.
        if (!m_rowsCache.contains(it.key()))
            m_rowsCache.insert(it.key(), RowsEntry{it.value(), m_epoch - 1, false});
    }
    // Continuing the stored order keeps lists that are not opened this time in the next file,
    // until newer keys push them out.
    m_snapshotKeyOrder = file->order;
}
