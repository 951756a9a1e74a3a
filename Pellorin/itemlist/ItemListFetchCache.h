// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/ItemListPipelineActor.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/itemlist/ItemListRequest.h"
#include "Pellorin/itemlist/ItemListRow.h"
#include "Pellorin/itemlist/ListSnapshotFile.h"
#include "platform/core/SingleShotTimer.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ModelContainer;

namespace Corlith {
class SearchIndexManager;
}

// The item list's rows per query, answered at once: cached rows (even
// stale), a first page read on the main thread, or nothing, while the full
// query runs on the pipeline actor. Changes to the library mark the rows
// stale (an epoch moves on) rather than dropping them, so the list keeps
// showing something until fresh rows arrive; `dataVersion` tells the view to
// ask again. The rows of the last queries go to Database/list-snapshots.json
// and come back at the next launch.
//
// Main thread only.
class ItemListFetchCache : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 dataVersion READ dataVersion NOTIFY dataVersionChanged)
public:
    struct RowsEntry {
        ItemListRows rows;
        qint64 epoch = 0;            // the generation the rows belong to
        bool isFirstPageOnly = false;
        bool partial = false;        // ItemListQueryCore::Result::partial
        // A search read a page at a time: the items asked for (0: all of
        // them), whether more match, and how many match in all.
        qint64 readLimit = 0;
        bool hasMore = false;
        qint64 matchedCount = 0;
    };
    using SnapshotFile = ListSnapshotFile;

    struct Options {
        // The delayed invalidation and snapshot write; tests move their own clock.
        SingleShotTimer::Factory timers;
        // Milliseconds on a clock that never goes back (not the wall clock).
        std::function<qint64()> nowMs;
        // True while sync applies a backlog of remote changes: saves then come
        // in bursts, and the rows are refreshed less often.
        std::function<bool()> isCatchingUp = [] { return false; };
        // The open library's folder; none while no library is open.
        std::function<std::optional<QString>()> libraryRoot;
        Corlith::SearchIndexManager *searchIndex = nullptr;
        ItemListQueryCore::ReadMode readMode = ItemListQueryCore::ReadMode::automatic;
    };

    static constexpr qint64 firstPageLimit = 60;
    // The items of a search read at a time: the list's window
    // (ItemListModel::pageSize), so each page read fills what the list adds.
    static constexpr qint64 searchPageSize = 250;
    static constexpr qint64 invalidationIntervalMs = 2000;
    static constexpr qint64 catchingUpIntervalMs = 10000;
    static constexpr qint64 persistDelayMs = 2000;
    static constexpr int snapshotKeyLimit = 20;
    static constexpr int snapshotRowLimit = 100;
    // Far above what 20 lists of 100 rows take; a larger file is not ours.
    static constexpr qint64 snapshotFileByteLimit = 64LL * 1024 * 1024;

    // Registers for the store's saves (of the bound container), "AppStateInitialized",
    // "SyncApplied" and "RefreshItemList". Defaults: the shared folder layout's
    // root and Corlith's shared index.
    explicit ItemListFetchCache(Options options, QObject *parent = nullptr);
    ItemListFetchCache();
    // Waits for a running query and a pending file write.
    ~ItemListFetchCache() override;

    // The process's cache; created on first use, never destroyed.
    static ItemListFetchCache &shared();

    qint64 dataVersion() const { return m_dataVersion; }

    // The rows to show now for `key`; never waits for the background query.
    // A search read by page (ItemListRequest::readsByPage) shows nothing
    // until its first page is read, then that page; asking for it cancels
    // the pages other searches still wait for.
    ItemListRows rows(const QString &key, const ItemListRequest &request,
                      const std::shared_ptr<ModelContainer> &container);
    // Reads the next page of a search read by page when more items match;
    // false when nothing more is there or a page is already on its way.
    bool fetchMore(const QString &key, const ItemListRequest &request,
                   const std::shared_ptr<ModelContainer> &container);
    // Items matching `key`'s search that its rows do not hold yet.
    qint64 unreadCount(const QString &key) const;
    // The first `limit` rows, the same list for the same key and limit until new rows arrive.
    ItemListRows windowedRows(const QString &key, qint64 limit, const ItemListRows &rows);
    // The page-text snippets of rows a list shows beyond those its rows came
    // with (ItemListQueryCore::snippetRowLimit), read on the query thread;
    // `done` runs on the main thread, and not at all when the library changed.
    void pageSnippets(const QString &searchText, const QStringList &itemUuids,
                      const std::shared_ptr<ModelContainer> &container,
                      std::function<void(QHash<QString, QString>)> done);
    // Binds the container and opens its pages on the actor's context and the
    // main context, before the list first asks.
    void prewarm(const std::shared_ptr<ModelContainer> &container);

    // Once sync exists it says here whether it is catching up.
    void setCatchingUpProvider(std::function<bool()> provider);

    // What the observers do: a coalesced invalidation (at once after a quiet
    // period, else once at the end of the interval), and a reset of everything.
    void scheduleInvalidation();
    void reset(bool bumpVersion);

    // Whether the rows `rows` last gave for `key` came from a page-text search
    // of an incomplete index.
    bool isPartial(const QString &key) const;

    // For the view's tests and diagnostics.
    std::optional<RowsEntry> entry(const QString &key) const;
    bool isInflight(const QString &key) const { return m_inflight.contains(key); }
    qint64 epoch() const { return m_epoch; }
    const QStringList &snapshotKeyOrder() const { return m_snapshotKeyOrder; }
    ItemListPipelineActor *pipeline() const { return m_pipeline.get(); }
    // Full queries handed to an actor, this container's or a former one's, not yet back.
    int pendingQueryCount() const;
    // <library>/Database/list-snapshots.json, or none without a library.
    std::optional<QString> snapshotFileURL() const;

signals:
    void dataVersionChanged(qint64 dataVersion);
    // After each write of the snapshot file (also a failed one), on the main thread.
    void snapshotsPersisted();

private:
    void bindContainer(const std::shared_ptr<ModelContainer> &container);
    void loadSnapshotsIfNeeded();
    void scheduleFetch(const QString &key, const ItemListRequest &request,
                       const std::shared_ptr<ModelContainer> &container);
    // Pages other keys wait for are not read: only one search is shown at a time.
    void cancelOtherPages(const QString &key);
    ItemListPipelineActor &pipelineActor(const std::shared_ptr<ModelContainer> &container);
    void invalidate();
    void recordKeyUse(const QString &key);
    void persistSnapshots();
    void bumpDataVersion();
    void releaseIdlePipelines();
    std::optional<QString> archivRootPath() const;
    // Observers only start the action on the main thread.
    void later(std::function<void()> action);

    Options m_options;
    qint64 m_dataVersion = 0;
    QHash<QString, RowsEntry> m_rowsCache;
    qint64 m_epoch = 0;
    QSet<QString> m_inflight;
    // The query each key waits for; a result of another one is not shown.
    QHash<QString, quint64> m_inflightTickets;
    // Keys waiting for a page of a search.
    QSet<QString> m_inflightPages;
    std::unique_ptr<ItemListPipelineActor> m_pipeline;
    // Actors of a former container or generation whose queries still run.
    std::vector<std::unique_ptr<ItemListPipelineActor>> m_retiredPipelines;
    std::weak_ptr<ModelContainer> m_pipelineContainer;
    bool m_hasPipelineContainer = false;
    QMetaObject::Connection m_didSaveConnection;
    std::optional<qint64> m_lastInvalidationMs; // none: the distant past
    std::unique_ptr<SingleShotTimer> m_pendingInvalidation;
    bool m_snapshotsLoaded = false;
    QStringList m_snapshotKeyOrder;
    std::unique_ptr<SingleShotTimer> m_persistTask;
    QHash<QString, ItemListRows> m_sliceCache;
    // One writer, so an older file never lands after a newer one.
    QThreadPool m_writer;
};
