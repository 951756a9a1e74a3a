// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

struct CollectionMetadata;
class ModelContext;

// Where local library changes are handed to sync. The library cannot depend on
// the sync bridge above it, so it calls this interface and the application
// installs the real recorder; until then every call is a no-op. Every entry
// returns at once and never fails towards its caller: the recorder decides
// whether a change is recorded and hands it to the engine later.
class SyncChangeRecorder
{
public:
    virtual ~SyncChangeRecorder() = default;

    // The installed recorder, or one that records nothing.
    static SyncChangeRecorder &shared();
    // Installs `recorder` (not owned; nullptr restores the no-op one).
    static void install(SyncChangeRecorder *recorder);

    // An item was written: `meta` is the record just stored as its meta.json;
    // `folderPath` goes along as the payload when its files changed. `force`
    // records even a record equal to the last one of the item.
    virtual void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folderPath,
                                  bool force) = 0;
    // An item's files went to the trash.
    virtual void recordItemDeletion(const QString &uuid) = 0;

    // Collections, named by absolute folder path; the recorder turns them into
    // paths relative to the Collections folder. `force` on an upsert records
    // even a record equal to the last one (the offer of the whole library).
    // No-ops unless overridden.
    virtual void recordCollectionUpsert(const QString &path, const CollectionMetadata &metadata, bool force);
    virtual void recordCollectionDeletion(const QString &path);
    virtual void recordCollectionRename(const QString &oldPath, const QString &newPath, const QString &newName);
    virtual void recordMembership(const QString &uuid, const QString &collectionPath, bool member);
    // A crawl folder's crawl.json was written: `data` holds the bytes just
    // written (absent: read them from the folder). `forceTest`, given the
    // crawl's subject, answers whether to record even an unchanged manifest.
    // No-op unless overridden.
    virtual void recordCrawlManifest(const QString &crawlFolder, const std::optional<QByteArray> &data,
                                     const std::function<bool(const QString &)> &forceTest = {});

    // User folders under Archiv, named by absolute path, right after they were
    // made or moved on disk, and after they were removed. `force` records even
    // what looks like an echo of a peer's change; `crawlTest` answers the same
    // for the crawl manifest of a crawl folder, by its subject (default: `force`).
    // No-ops unless overridden.
    virtual void recordFolder(const QString &path, bool force = false,
                              const std::function<bool(const QString &)> &crawlTest = {});
    virtual void recordFolderDeletion(const QString &path);

    // Asks peers to send an item's folder again, or a crawl's manifest that
    // this device lacks. No-ops unless overridden.
    virtual void recordContentRequest(const QString &uuid);
    virtual void recordCrawlManifestRequest(const QString &sessionID);
    // Offers again, with its files, an item a peer asked for, read from
    // `context`; likewise a crawl's manifest, forced. No-ops unless overridden.
    virtual void reofferItem(const QString &uuid, ModelContext &context);
    virtual void reofferCrawlManifest(const QString &sessionID, ModelContext &context);
    // What the offer of the whole library to a new peer records besides
    // upserts: a known deletion with its own date, and a membership with the
    // collection already relative to Collections. No-ops unless overridden.
    virtual void seedItemDeletion(const QString &uuid, const QDateTime &deletedAt, bool force);
    virtual void seedMembership(const QString &uuid, const QString &collectionRelativePath,
                                const QDateTime &changedAt, bool force);
    // Brackets many records so the engine saves its state less often; they
    // take their turn among the queued records. No-ops unless overridden.
    virtual void beginBulk();
    virtual void endBulk();
    // Finishes once every record queued before the call has reached the
    // engine (at once when nothing is queued). Never wait on it blocking the
    // interface thread: await it.
    virtual QFuture<void> awaitQueuedRecords();

    // The date of a recorded, not yet superseded local deletion of `uuid`.
    virtual std::optional<QDateTime> pendingLocalDeleteDate(const QString &uuid);
    // True when sync is set up and a change offered now would be recorded.
    virtual bool isRecordingActive();

    // Work that must not produce sync records (the applier bringing in a
    // peer's change, a repair of what the library already holds) raises the
    // suppression depth of its own thread for the length of its writes. Only
    // changes offered on that thread are dropped: a capture, a crawl or a
    // post-processing step saving on another thread meanwhile is recorded.
    // Raise and lower on the same thread. The lock is held only for the
    // change itself, never while the caller works.
    void beginSuppression();
    void endSuppression(); // never below 0
    // The depth on the calling thread.
    int suppressionDepth() const;

    // Raises the depth for its lifetime. Keep the scope free of anything that
    // runs the event loop: other work on this thread would run with
    // recording suppressed.
    class Suppression
    {
    public:
        explicit Suppression(SyncChangeRecorder &recorder) : m_recorder(recorder) { m_recorder.beginSuppression(); }
        ~Suppression() { m_recorder.endSuppression(); }
        Suppression(const Suppression &) = delete;
        Suppression &operator=(const Suppression &) = delete;

    private:
        SyncChangeRecorder &m_recorder;
    };

    // Item records of a crawl held back while it runs: item uuid -> whether
    // its files were to go too. A crawl rewrites its pages' links at the end,
    // so recording each page as it is saved would send every page twice.
    using PostponedCrawlPages = QHash<QString, bool>;
    // Opens the session's entry unless it has one.
    void beginCrawlPostponement(const QString &sessionID);
    // Removes the session's entry and returns what it held (empty without one).
    PostponedCrawlPages takePostponedCrawlPages(const QString &sessionID);
    bool isCrawlPostponed(const QString &sessionID) const;
    // For a recorder's recordItemUpsert: when the item's crawl session has an
    // entry, notes the item there (its flag or-ed with `withFolder`) and
    // returns true; the upsert is then not to be recorded now.
    bool postponeCrawlPage(const ItemMeta &meta, bool withFolder);

protected:
    // The calling thread's depth; call with m_lock held.
    int suppressionDepthLocked() const;

    mutable QMutex m_lock; // guards m_suppressionDepths, m_postponedCrawlPages (and a real recorder's state)
    QHash<Qt::HANDLE, int> m_suppressionDepths; // by thread; a thread at 0 has no entry
    QHash<QString, PostponedCrawlPages> m_postponedCrawlPages;
};
