// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/SingleShotTimer.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CollectionManager;
class Item;
struct ItemMeta;
class ModelContainer;
class ModelContext;
class Settings;

// Loads the library folder into the object store. The store is a cache of
// the item folders' meta.json files: a store that holds items is used as it
// is (the fast path), an empty one is rebuilt by scanning Archiv and
// Collections. A scan marks the library in "libraryScanIncomplete" until all
// its rows are saved; it saves them in batches as it goes, so a scan that is
// interrupted (killed, or stopped by the watchdog when it makes no progress
// for the load timeout) keeps what it read, and the next launch completes it.
//
// The scan runs on a worker thread with a store context of its own and
// saves there; the main context sees the rows through the container's merge.
class DataLoadingService : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        fastPath,  // the store was used without a scan
        scanned,   // a scan ran and its rows were saved
        cancelled, // the watchdog stopped a scan that made no progress; partial rows saved, marker kept
        failed,    // counting, the scan or the save failed; marker kept
    };

    // Items in the search index; nothing when the index is not available.
    using IndexStatsProvider = std::function<std::optional<qint64>()>;
    using Reindexer = std::function<void(const std::shared_ptr<ModelContainer> &container, const QString &reason)>;

    // `settings` and `collections` default to the process-wide ones.
    explicit DataLoadingService(Settings *settings = nullptr, CollectionManager *collections = nullptr,
                                QObject *parent = nullptr);
    ~DataLoadingService() override;

    static DataLoadingService &shared();

    // How long a scan may go without progress before the watchdog stops it.
    static constexpr std::chrono::milliseconds defaultLoadTimeout{15000};
    void setLoadTimeout(std::chrono::milliseconds timeout) { m_loadTimeout = timeout; }
    // The watchdog's timer; tests hand in one that fires when their clock moves.
    void setWatchdogTimer(std::unique_ptr<SingleShotTimer> timer) { m_watchdog = std::move(timer); }
    void setIndexStatsProvider(IndexStatsProvider provider) { m_indexStats = std::move(provider); }
    void setReindexer(Reindexer reindexer) { m_reindexer = std::move(reindexer); }

    // Call on the main thread; `done` runs there when the load has ended.
    void loadLibrary(const QString &library, const std::shared_ptr<ModelContainer> &container,
                     std::function<void(Outcome)> done = {});
    bool isLoading() const { return m_scanRunning; }
    // The items the store held when the last load took the fast path: counted
    // once, for the decision, and not again by whoever reports the load.
    qint64 fastPathItemCount() const { return m_fastPathItems; }

    // Recomputes every item's folder path from where its folder lies; saves
    // when something changed. Returns the number of items changed. Changes
    // nothing when Archiv could not be walked whole: an item missed by a
    // failed walk is not an item whose folder is gone.
    static int rebuildItemCollections(const QString &library, ModelContext &context);
    static int rebuildItemCollections(const QString &library, ModelContext &context,
                                      const QHash<QString, QString> &foldersByUUID);

    // Adds or removes the library in "libraryScanIncomplete".
    void setScanIncomplete(bool incomplete, const QString &library);
    bool isScanIncomplete(const QString &library) const;
    static QString markerKey() { return QStringLiteral("libraryScanIncomplete"); }
    static QString standardizedPath(const QString &folder);

    static QSet<QString> existingItemUUIDs(ModelContext &context);
    // Indexes every stored item on the thread pool with a context of its own.
    static void reindexAllInBackground(const std::shared_ptr<ModelContainer> &container, const QString &reason);
    // uuid → item folder for every item folder below `archiv`; a sidecar that
    // does not read gives the uuid written in the folder's name. `complete` is
    // cleared when a folder on the way could not be listed.
    static QHash<QString, QString> itemFoldersByUUID(const QString &archiv, bool *complete = nullptr);
    // The folder path below Archiv that holds `itemFolder` ("Inbox" directly in Archiv).
    static QString physicalFolderPath(const QString &archiv, const QString &itemFolder);
    // The row the sidecar `meta` of `itemFolder` makes (its uuid checked by
    // the caller), not yet in any store: content pending when none of its
    // snapshot files is there, collections rebased onto `collectionsRoot`,
    // the folder path below `archiv`.
    static std::shared_ptr<Item> itemFromSidecar(const ItemMeta &meta, const QString &itemFolder, const QString &archiv,
                                                 const std::optional<QString> &collectionsRoot);

signals:
    void libraryLoaded(DataLoadingService::Outcome outcome);
    // Items read so far by a running scan: 0 as it starts, then every few
    // hundred items, then the total as it ends.
    void scanProgress(int itemsLoaded);
    // A fast-path load looked for item folders without a row after it was
    // done, and stored `adopted` of them.
    void orphansAdopted(int adopted);

private:
    struct ScanResult;
    static ScanResult scanLibrary(const QString &library, const std::shared_ptr<ModelContainer> &container,
                                  bool resume, const std::optional<QString> &collectionsRoot,
                                  const std::shared_ptr<std::atomic<bool>> &cancel,
                                  const std::function<void(int)> &progress = {});
    void startReindex(const std::shared_ptr<ModelContainer> &container, const QString &reason);
    void checkIndexAndAdoptOrphansInBackground(const QString &library, const std::shared_ptr<ModelContainer> &container,
                                               qint64 storedItems, int checking);
    void startWatchdog();
    void noteScanProgress(int itemsLoaded);
    void finishScan(const QString &library, const std::shared_ptr<ModelContainer> &container,
                    const ScanResult &result, const std::function<void(Outcome)> &done);

    Settings *m_settings;
    CollectionManager *m_collections;
    std::chrono::milliseconds m_loadTimeout = defaultLoadTimeout;
    IndexStatsProvider m_indexStats;
    Reindexer m_reindexer;
    std::unique_ptr<SingleShotTimer> m_watchdog = SingleShotTimer::make();
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_scanRunning = false;
    // When the current load began: what a crawl stopped half way left is older.
    QDateTime m_loadStartedAt;
    qint64 m_fastPathItems = 0;
};
