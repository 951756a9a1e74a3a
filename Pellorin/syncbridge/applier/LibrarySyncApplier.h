// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/LibraryServices.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/syncbridge/applier/CollectionChangeApplier.h"
#include "Pellorin/syncbridge/applier/CrawlFolderIndex.h"
#include "Pellorin/syncbridge/applier/CrawlManifestApplier.h"
#include "Pellorin/syncbridge/applier/FolderChangeApplier.h"
#include "Pellorin/syncbridge/applier/IndexWorkQueue.h"
#include "Pellorin/syncbridge/applier/ItemFolderLocator.h"
#include "Pellorin/syncbridge/applier/Succession.h"
#include "Tarvane/journal/HLC.h"
#include "Tarvane/journal/SyncApplier.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class CollectionAliasStore;
class Item;
class ModelContainer;
class ModelContext;

// Brings the operations of other devices into this library: items with their
// folders, collections, memberships, user folders and crawl manifests, with
// fixed rules for which side wins so every device ends with the same state.
//
// The engine calls it from its own thread. Store, collection and index
// bookkeeping hop to the interface thread (the thread of the store's main
// context) by a blocking queued call, with the recorder's suppression raised
// there so nothing applied is recorded again; file work stays on the calling
// thread. The interface thread must therefore never wait for the engine.
// Store changes are saved once per flush, and index work goes to the index in
// one batch per flush, off the interface thread.
class LibrarySyncApplier final : public SyncApplier
{
public:
    // Empty services mean the process-wide ones; `aliases` defaults likewise.
    LibrarySyncApplier(std::shared_ptr<ModelContainer> container, LibraryServices services = {},
                       CollectionAliasStore *aliases = nullptr);
    ~LibrarySyncApplier() override;

    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &op,
                                                    const std::optional<QString> &payloadFolder) override;
    bool isUpToDate(const SyncOp &op) override;
    Expected<bool, QString> flush() override;

    // Also for restores, which hand in items and crawl manifests directly.
    Expected<SyncApplyResult, QString> applyItem(ItemMeta incoming, std::optional<QString> payloadFolder);
    Expected<SyncApplyResult, QString> applyCrawlManifest(const QString &relativePath, const QString &sessionID,
                                                          const QByteArray &bytes);

    // A restore's batch of items, each applied by the rules of `applyItem`
    // but without a call to the interface thread per item: the stored rows
    // are read and written through a context of the calling thread's own,
    // the folders placed side by side and flushed, and only then the rows
    // saved in one transaction; new items' collection records are written in
    // one call on the interface thread. Results in the order of `items`. Not
    // on the interface thread.
    struct Incoming {
        ItemMeta meta;
        std::optional<QString> payloadFolder;
    };
    struct AppliedBatch {
        QList<Expected<SyncApplyResult, QString>> results;
        bool saved = true; // false: the files or the rows could not be made durable
    };
    AppliedBatch applyItems(const QList<Incoming> &items);

    // The record written into the folder of an item this library does not
    // hold yet, for `incoming`: collections below this library's Collections
    // (others dropped), its folder path in its normal form, snapshots outside
    // its folder dropped. Any thread.
    ItemMeta recordOfNewItem(ItemMeta incoming) const;

    // A restore's applier: an item the user deleted after the restored copy
    // was made comes back, since the restore is what they asked for.
    void setRestoring(bool restoring) { m_restoring = restoring; }

    // Interface thread: the items whose files should now be asked of other
    // devices, each at most once per applier. The first call also takes the
    // stored items still waiting for their files, which a restart would
    // otherwise never ask for again.
    QStringList drainContentRequests();

    // Waits until every index batch started so far has reached the index.
    void waitForIndexing();

    struct LocalItemState {
        bool exists = false;
        QDateTime updatedAt;
        bool contentPending = false;
        std::optional<ItemMeta> localMeta;
    };

    // The parts, for tests and restores.
    ItemFolderLocator &folderLocator() { return m_locator; }
    CrawlManifestApplier &crawlManifests() { return m_crawl; }

private:
    template<typename Work>
    auto onInterfaceThread(Work &&work);
    // On the interface thread with the recorder's suppression raised.
    template<typename Work>
    auto suppressedOnInterfaceThread(Work &&work);

    Expected<SyncApplyResult, QString> applyOperation(const SyncOp &op, const std::optional<QString> &payloadFolder);
    Expected<SyncApplyResult, QString> applyItem(ItemMeta incoming, std::optional<QString> payloadFolder,
                                                 const Succession &succession);

    // An incoming record checked and made this library's (any thread).
    struct PreparedItem {
        QString uuid;
        ItemMeta working;
        std::optional<QByteArray> incomingForm;
        qint64 incomingSecond = 0;
        std::optional<QString> payload;
    };
    // `withForm`: with the normal form, which only a comparison with a local
    // copy or a succession needs.
    Expected<PreparedItem, QString> prepareItem(ItemMeta incoming, std::optional<QString> payloadFolder,
                                                bool withForm = true);
    // What an applied item leaves for the store.
    struct StoreStep {
        enum class Kind { none, fill, upsert };
        Kind kind = Kind::none;
        QString uuid;
        QString folder;
        ItemMeta working;                  // upsert
        bool reconcileCollections = false; // a new item: its collections list it
        bool pending = false;              // its files are still to come
        bool contentChanged = true;
    };
    struct PlacedItem {
        Expected<SyncApplyResult, QString> result = SyncApplyResult::unchanged;
        StoreStep step;
        bool take = false; // the incoming form is now the library's
    };
    // The decision against the local state and the item's file work.
    PlacedItem placeItem(const PreparedItem &prepared, const LocalItemState &state, const Succession &succession);
    // On the thread of `context`; the index work it leaves, if any.
    // `stored`: the item's live row in `context` as already read (null: none),
    // read here when not given.
    Expected<std::optional<IndexWorkQueue::Work>, QString> runStoreStep(
        const StoreStep &step, ModelContext &context, std::optional<std::shared_ptr<Item>> stored = std::nullopt);
    // Interface thread only.
    void noteContentPending(const StoreStep &step);
    // `applyItems`' steps, in order: the stored rows read, the records
    // checked and the files placed side by side, the interface thread's
    // bookkeeping in one call, the rows written and saved (giving the index
    // work they leave).
    struct ItemBatch;
    Expected<bool, QString> readBatchRows(ItemBatch &batch, ModelContext &context);
    void placeBatchFiles(ItemBatch &batch);
    void noteBatchOnInterfaceThread(const ItemBatch &batch);
    Expected<QList<IndexWorkQueue::Work>, QString> storeBatchRows(ItemBatch &batch, ModelContext &context);
    // Ties between two records of one device: see Succession.
    Succession successionOf(const SyncOp &op);
    Expected<SyncApplyResult, QString> applyItemDelete(const SyncOp &op);
    void reofferContent(const SyncOp &op);
    Expected<LocalItemState, QString> localItemState(const QString &uuid);
    bool hasLocalContent(const ItemMeta &meta);
    std::optional<QString> archivFolder() const;

    bool isKnownItem(const QString &uuid);
    void rememberKnownItem(const QString &uuid);
    void forgetKnownItem(const QString &uuid);

    // Replaces an item's meta.json in one step. Not synced to disk one by one:
    // flush syncs them all at once before the store is saved, and until a
    // flush succeeds the engine applies the same operations again anyway.
    Expected<bool, QString> writeItemMeta(const QString &itemFolder, const ItemMeta &meta);
    // An incoming folder moved into place: its files are flushed with the rest.
    void notePlacedFolder(const QString &itemFolder);
    // Flushes what was written since the last flush, and only that: the
    // file system's other writes are not waited for.
    // What was written and not yet flushed: the applier's own, or a batch's.
    struct WrittenFiles {
        QMutex lock; // guards the three below
        QSet<QString> files;
        QSet<QString> folders; // whose entries changed
        QSet<QString> placed;  // flushed whole, files and folders below them
    };
    // Where the calling thread notes what it writes: its batch's, else the applier's.
    WrittenFiles &writtenFiles();
    Expected<bool, QString> syncWrittenFiles(WrittenFiles &written);
    static thread_local WrittenFiles *t_batchWritten;

    // Interface thread only.
    void queueIndexWork(IndexWorkQueue::Work work);
    void markStoreChanged() { m_pendingDBChanges = true; }

    std::shared_ptr<ModelContainer> m_container;
    LibraryServices m_services;
    CollectionAliasStore &m_aliases;

    CrawlFolderIndex m_crawlIndex;
    ItemFolderLocator m_locator;
    CrawlManifestApplier m_crawl;
    FolderChangeApplier m_folders;
    CollectionChangeApplier m_collectionChanges;

    // Interface thread only.
    bool m_pendingDBChanges = false;
    QList<IndexWorkQueue::Work> m_pendingIndexWork;
    QSet<QString> m_pendingContentUUIDs;
    QSet<QString> m_contentRequestedUUIDs;
    bool m_drainedStoredPending = false;

    WrittenFiles m_written;
    bool m_restoring = false;

    struct AppliedVersion {
        QString deviceID;
        HLC stamp;
        QByteArray formDigest;
    };
    QMutex m_versionsLock; // guards m_appliedVersions
    QHash<QString, AppliedVersion> m_appliedVersions; // by subject

    QMutex m_knownLock; // guards m_knownItemUUIDs
    std::optional<QSet<QString>> m_knownItemUUIDs;

    // One thread: batches reach the index one after another, in flush order.
    QThreadPool m_indexThread;
};
