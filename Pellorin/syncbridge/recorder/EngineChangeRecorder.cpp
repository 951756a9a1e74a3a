// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"

#include "Pellorin/syncbridge/applier/FolderChangeApplier.h"

#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/syncbridge/recorder/CrawlManifestRequests.h"
#include "Pellorin/syncbridge/recorder/SeedWalkThreadMark.h"
#include "Pellorin/syncbridge/records/CollectionRenameSyncMeta.h"
#include "Pellorin/syncbridge/records/CollectionSyncMeta.h"
#include "Pellorin/syncbridge/records/ContentRequestSyncMeta.h"
#include "Pellorin/syncbridge/records/CrawlManifestSyncMeta.h"
#include "Pellorin/syncbridge/records/FolderSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemDeletionSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "Pellorin/syncbridge/records/MembershipSyncMeta.h"
#include "Pellorin/syncbridge/records/SyncSubjects.h"
#include "Tarvane/engine/SyncEngine.h"
#include "platform/core/Log.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace {

// Turns local library changes into engine records. The recording methods check admission, build a
// subject, a date and encoded metadata, and pass them to record(), which checks admission again
// under m_lock, drops echoes and queues the engine call on m_chain. runRecord() makes that call on
// the chain's thread and, when something was recorded, armSyncTrigger() asks for a cycle on the
// interface thread. m_lock guards the engine pointer, the last metadata of each subject, the
// pending deletions and the trigger flag; it is released before the engine is called.
QDateTime now()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace

EngineChangeRecorder::EngineChangeRecorder(LibraryServices services, SingleShotTimer::Factory timers)
    : m_services(services)
    , m_timers(std::move(timers))
{
    // Packing is compression: half the processors, the rest for the program.
    m_packThreads.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
    // A burst of changes (a folder of items moved, a crawl, many captures)
    // flushes the engine's record log to disk every few records rather than
    // after each one; a killed program keeps them all, a power cut may lose
    // the last few, which the next seed walk offers again.
    m_chain.setBacklogHooks(
        [this] {
            std::shared_ptr<SyncEngine> engine;
            {
                QMutexLocker locker(&m_lock);
                // Remembers which engine was put into bulk mode, so the end hook closes that same
                // one even if another was attached, or this one detached, during the burst.
                engine = m_backlogEngine = m_engine;
            }
            if (engine)
                engine->beginBulkRecording();
        },
        [this] {
            std::shared_ptr<SyncEngine> engine;
            {
                QMutexLocker locker(&m_lock);
                // Taken out as well as read, so the recorder does not keep a detached engine alive
                // once the burst is over.
                engine = std::exchange(m_backlogEngine, nullptr);
            }
            // No engine was attached when the burst began, so no bulk mode was opened.
            if (!engine)
                return;
            if (auto saved = engine->endBulkRecording(); !saved)
                Log::warning(QStringLiteral("SyncChangeRecorder: state save after a burst of records failed: ")
                             + saved.error().message());
        });
}

// Uninstalls only itself: a recorder installed in its place since then stays. Once this body ends,
// m_chain goes first and its thread still runs the queued steps, which use the other members.
EngineChangeRecorder::~EngineChangeRecorder()
{
    if (&SyncChangeRecorder::shared() == this)
        SyncChangeRecorder::install(nullptr);
}

// The engine is swapped and the last metadata forgotten under one lock, so record() cannot compare
// a change for the new engine with bytes sent to the old one. Pending deletions are kept.
void EngineChangeRecorder::attachEngine(std::shared_ptr<SyncEngine> engine)
{
    QMutexLocker locker(&m_lock);
    m_engine = std::move(engine);
    m_lastRecordedMeta.clear();
}

// New changes are refused from here on, but the engine may outlive the call: queued steps, packing
// tasks and an open burst hold shared pointers of their own.
void EngineChangeRecorder::detachEngine()
{
    QMutexLocker locker(&m_lock);
    m_engine.reset();
    m_lastRecordedMeta.clear();
}

bool EngineChangeRecorder::isAttached() const
{
    QMutexLocker locker(&m_lock);
    return m_engine != nullptr;
}

// The scheduler is looked up when a trigger runs, not when it is armed, so a trigger already
// waiting uses the one set here.
void EngineChangeRecorder::setCycleScheduler(CycleScheduler scheduler)
{
    QMutexLocker locker(&m_lock);
    m_scheduler = std::move(scheduler);
}

std::optional<QString> EngineChangeRecorder::libraryRoot() const
{
    return m_services.fileStructure().libraryRootURL();
}

// The caller must hold m_lock. At suppression depth 1 or more only the seed walk's thread gets
// through, and without an engine nobody does.
bool EngineChangeRecorder::admitsLocked() const
{
    return m_engine && (suppressionDepthLocked() == 0 || isOnSeedWalkThread());
}

// The answer may be out of date as soon as the lock is released. Callers use it to save the work
// of building a record; the check that decides is the one in record().
bool EngineChangeRecorder::admits() const
{
    QMutexLocker locker(&m_lock);
    return admitsLocked();
}

bool EngineChangeRecorder::isRecordingActive()
{
    return admits();
}

// Gives the time of a deletion made on this device until recordItemUpsert() admits the item with a
// later updatedAt. Detaching or attaching an engine does not clear it.
std::optional<QDateTime> EngineChangeRecorder::pendingLocalDeleteDate(const QString &uuid)
{
    QMutexLocker locker(&m_lock);
    const auto found = m_pendingLocalDeletes.constFind(uuid);
    if (found == m_pendingLocalDeletes.constEnd())
        return std::nullopt;
    return *found;
}

// The one place where changes are admitted. Admission, the echo check, remembering the bytes and
// queuing all happen under a single hold of m_lock, so two threads offering the same subject
// cannot interleave.
void EngineChangeRecorder::record(Change change)
{
    QMutexLocker locker(&m_lock);
    if (!admitsLocked())
        return;
    // Equal metadata says nothing about the files in a payload folder, so a change with a folder
    // is never taken for an echo here; nor is a forced one.
    const bool checksEcho = change.echoCheck && !change.payloadFolder && !change.force;
    if (checksEcho) {
        // Only the latest bytes of a subject count. With bytes A, A, B, A in turn, the second A is
        // dropped, while the last passes because B came between.
        const auto last = m_lastRecordedMeta.constFind(change.subjectID);
        if (last != m_lastRecordedMeta.constEnd() && *last == change.metaJSON)
            return;
    }
    // Done for forced and payload changes too, so that a later checked change is compared with
    // what was really sent last.
    m_lastRecordedMeta.insert(change.subjectID, change.metaJSON);
    std::shared_ptr<SyncEngine> engine = m_engine;
    // An item folder is packed now, beside the packing of the changes before
    // it, rather than when the chain reaches its record: a burst of captures
    // or a seed walk packs on several processors, and records keep their order.
    Packing packing;
    if (change.payloadFolder) {
        // A packaged_task can only be moved, while the pool's callable must be copyable, hence the
        // shared pointer.
        auto pack = std::make_shared<std::packaged_task<Expected<PackedPayload, SyncEngineFailure>()>>(
            [engine, folder = *change.payloadFolder] { return engine->packPayload(folder); });
        // Shared for the same reason: the chain stores its step in a std::function, which cannot
        // hold a plain future.
        packing = pack->get_future().share();
        m_packThreads.start([pack] { (*pack)(); });
    }
    // Queued under the lock, so the chain's order is the order of admission.
    m_chain.enqueue([this, engine = std::move(engine), change = std::move(change), packing] {
        runRecord(engine, change, packing);
    });
}

// Runs on the chain's thread, without m_lock.
void EngineChangeRecorder::runRecord(
    const std::shared_ptr<SyncEngine> &engine, const Change &change, const Packing &packing)
{
    Expected<RecordResult, SyncEngineFailure> result = RecordResult::skippedEcho();
    // An invalid future means the change had no payload folder. Otherwise get() blocks the chain
    // until this change is packed: if the second of two folders is packed first, its record still
    // waits behind the first.
    if (!packing.valid())
        result = engine->record(change.kind, change.subjectID, change.subjectUpdatedAt, change.metaJSON,
                                change.payloadFolder, change.force);
    else if (const auto &packed = packing.get(); !packed)
        result = unexpected(packed.error());
    else
        result = engine->record(change.kind, change.subjectID, change.subjectUpdatedAt, change.metaJSON, *packed,
                                change.force);
    // A failed record is logged and not tried again here; the steps behind it still run.
    if (!result) {
        Log::warning(QStringLiteral("SyncChangeRecorder: record failed (%1 %2): %3")
                         .arg(SyncOp::kindText(change.kind), change.subjectID, result.error().message()));
        return;
    }
    // A record the engine skipped as an echo leaves nothing new to sync, so it asks for no cycle.
    if (result->kind == RecordResult::Kind::recorded)
        armSyncTrigger();
}

// Called from the chain's thread. The work is posted to m_interfaceThread as its context object,
// so Qt drops a call still waiting when the recorder is destroyed.
void EngineChangeRecorder::armSyncTrigger()
{
    {
        QMutexLocker locker(&m_lock);
        // With the interface thread idle, records at 0, 200 and 900 ms make one request, and one
        // at 1100 ms makes another. Those inside the window lose nothing: the cycle is asked for
        // 3000 ms ahead, well after the 1000 ms window closes.
        if (m_syncTriggerArmed)
            return;
        m_syncTriggerArmed = true;
    }
    // Asked on the interface thread, where the sync manager lives; the window
    // after it keeps a burst of records to one request a second.
    QMetaObject::invokeMethod(
        &m_interfaceThread,
        [this] {
            // Copied out so that the scheduler runs without m_lock and may call back into the
            // recorder.
            CycleScheduler scheduler;
            {
                QMutexLocker locker(&m_lock);
                scheduler = m_scheduler;
            }
            // Without a scheduler the window still runs, otherwise the flag would stay set and
            // block requests after one is set.
            if (scheduler)
                scheduler(cycleDelay);
            // Made on first use, because here the code is sure to be on the interface thread.
            if (!m_triggerTimer)
                m_triggerTimer = m_timers();
            m_triggerTimer->start(triggerWindow, [this] {
                QMutexLocker locker(&m_lock);
                m_syncTriggerArmed = false;
            });
        },
        Qt::QueuedConnection);
}

// Bulk mode is switched by steps in the chain, not at once, so it encloses just the records
// admitted between the begin and the end. Queuing under m_lock keeps that order against record().
void EngineChangeRecorder::queueBulkStep(bool begin)
{
    QMutexLocker locker(&m_lock);
    if (!m_engine)
        return;
    m_chain.enqueue([engine = m_engine, begin] {
        if (begin) {
            engine->beginBulkRecording();
            return;
        }
        if (auto saved = engine->endBulkRecording(); !saved)
            Log::warning(QStringLiteral("SyncChangeRecorder: bulk-end state save failed: ") + saved.error().message());
    });
}

void EngineChangeRecorder::beginBulk()
{
    queueBulkStep(true);
}

void EngineChangeRecorder::endBulk()
{
    queueBulkStep(false);
}

// Covers what was queued before the call, including the packing those steps wait for; records
// admitted later are not waited for. With nothing outstanding the future is already finished.
QFuture<void> EngineChangeRecorder::awaitQueuedRecords()
{
    return m_chain.whenDone(m_chain.tail());
}

// --- Items ---

void EngineChangeRecorder::recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folderPath,
                                            bool force)
{
    // A crawl's page is held back whether or not sync records right now: the
    // crawl records what it held once it ends, when the engine may be there.
    // Only a page written by suppressed work is left out.
    if (suppressionDepth() > 0 && !isOnSeedWalkThread())
        return;
    if (postponeCrawlPage(meta, folderPath.has_value()))
        return;
    // The engine is needed only from here on; a postponed page has already left above.
    if (!admits())
        return;
    {
        QMutexLocker locker(&m_lock);
        const auto pending = m_pendingLocalDeletes.constFind(meta.uuid);
        // Only a later edit brings the item back. With a deletion at 10:00, an upsert stamped
        // 09:59 leaves the entry in place and one stamped 10:01 removes it.
        if (pending != m_pendingLocalDeletes.constEnd() && meta.updatedAt > *pending)
            m_pendingLocalDeletes.erase(pending);
    }
    const QByteArray bytes = ItemSyncRecord::encode(ItemSyncRecord::make(meta, libraryRoot()));
    // With a folder the change is packed and skips the echo check; without one, the metadata alone
    // decides whether it is a repeat.
    record({SyncOp::Kind::itemUpsert, SyncSubjects::item(meta.uuid), meta.updatedAt, bytes, folderPath, force});
}

void EngineChangeRecorder::recordItemDeletion(const QString &uuid)
{
    if (!admits())
        return;
    const QDateTime deletedAt = now();
    {
        QMutexLocker locker(&m_lock);
        // Noted before the record is queued, so pendingLocalDeleteDate() knows of the deletion
        // while its record still waits in the chain.
        m_pendingLocalDeletes.insert(uuid, deletedAt);
    }
    const ItemDeletionSyncMeta meta{uuid, true, deletedAt};
    record({SyncOp::Kind::itemDelete, SyncSubjects::item(uuid), deletedAt, meta.encode(), std::nullopt, false});
}

// Keeps the date it is given rather than taking the current time, and leaves the pending deletions
// alone.
void EngineChangeRecorder::seedItemDeletion(const QString &uuid, const QDateTime &deletedAt, bool force)
{
    if (!admits())
        return;
    const ItemDeletionSyncMeta meta{uuid, true, deletedAt};
    record({SyncOp::Kind::itemDelete, SyncSubjects::item(uuid), deletedAt, meta.encode(), std::nullopt, force});
}

void EngineChangeRecorder::recordContentRequest(const QString &uuid)
{
    if (!admits())
        return;
    const QDateTime requestedAt = now();
    const ContentRequestSyncMeta meta{uuid, requestedAt};
    // Skips the echo check and is forced. It shares the item's subject, so its bytes replace the
    // item's last metadata and the next upsert passes the echo check even if the item is
    // unchanged.
    record({SyncOp::Kind::contentRequest, SyncSubjects::item(uuid), requestedAt, meta.encode(), std::nullopt, true,
            false});
}

void EngineChangeRecorder::reofferItem(const QString &uuid, ModelContext &context)
{
    if (!admits())
        return;
    auto fetched = ItemStore::fetch(uuid, context);
    if (!fetched || !*fetched)
        return;
    const Item &item = **fetched;
    // A deleted item, or one whose content is still pending here, is not offered.
    if (!ItemStore::isLive(item) || item.contentPending())
        return;
    const auto folder = m_services.fileStructure().itemDirectory(item);
    if (!folder || !QFileInfo(*folder).isDir())
        return;
    // Not forced, but the folder alone takes it past the echo check, so a repeated offer still
    // reaches the engine.
    recordItemUpsert(ItemMeta::from(item), *folder, false);
}

// --- Collections ---

void EngineChangeRecorder::recordCollectionUpsert(const QString &path, const CollectionMetadata &metadata, bool force)
{
    if (!admits())
        return;
    // Records name collections by their path within the library, since the root differs between
    // devices. A path with no such form is not recorded.
    const auto relative = relativePathInCollections(path, libraryRoot());
    if (!relative)
        return;
    const CollectionSyncMeta meta = CollectionSyncMeta::from(*relative, metadata);
    record({SyncOp::Kind::collectionUpsert, SyncSubjects::collection(*relative), metadata.updatedAt, meta.encode(),
            std::nullopt, force});
}

void EngineChangeRecorder::recordCollectionDeletion(const QString &path)
{
    if (!admits())
        return;
    const auto relative = relativePathInCollections(path, libraryRoot());
    if (!relative)
        return;
    const QDateTime deletedAt = now();
    // The deletion metadata of items serves here too, with the relative path in place of the uuid.
    const ItemDeletionSyncMeta meta{*relative, true, deletedAt};
    record({SyncOp::Kind::collectionDelete, SyncSubjects::collection(*relative), deletedAt, meta.encode(),
            std::nullopt, false});
}

void EngineChangeRecorder::recordCollectionRename(const QString &oldPath, const QString &newPath,
                                                  const QString &newName)
{
    if (!admits())
        return;
    const auto root = libraryRoot();
    const auto oldRelative = relativePathInCollections(oldPath, root);
    const auto newRelative = relativePathInCollections(newPath, root);
    if (!oldRelative || !newRelative)
        return;
    const QDateTime renamedAt = now();
    const CollectionRenameSyncMeta meta{*oldRelative, *newRelative, newName, renamedAt};
    // Filed under the old path's subject; the last metadata remembered for the new path is
    // untouched.
    record({SyncOp::Kind::collectionRename, SyncSubjects::collection(*oldRelative), renamedAt, meta.encode(),
            std::nullopt, false});
}

void EngineChangeRecorder::recordMembership(const QString &uuid, const QString &collectionPath, bool member)
{
    if (!admits())
        return;
    const auto relative = relativePathInCollections(collectionPath, libraryRoot());
    if (!relative)
        return;
    const QDateTime changedAt = now();
    const MembershipSyncMeta meta{uuid, *relative, member, changedAt};
    // Adding and removing share one subject, so add, remove, add passes the echo check each time.
    record({member ? SyncOp::Kind::itemAddedToCollection : SyncOp::Kind::itemRemovedFromCollection,
            SyncSubjects::membership(*relative, uuid), changedAt, meta.encode(), std::nullopt, false});
}

// Takes a path already relative to the collections folder, and records only additions, with the
// caller's date.
void EngineChangeRecorder::seedMembership(const QString &uuid, const QString &collectionRelativePath,
                                          const QDateTime &changedAt, bool force)
{
    if (!admits())
        return;
    const MembershipSyncMeta meta{uuid, collectionRelativePath, true, changedAt};
    record({SyncOp::Kind::itemAddedToCollection, SyncSubjects::membership(collectionRelativePath, uuid), changedAt,
            meta.encode(), std::nullopt, force});
}

// --- Folders and crawls ---

void EngineChangeRecorder::recordFolder(const QString &path, bool force,
                                        const std::function<bool(const QString &)> &crawlTest)
{
    if (!admits())
        return;
    const auto relative = relativePathInArchiv(path, libraryRoot());
    if (!relative)
        return;
    // Only what a peer would make itself: an item's folder that lost its
    // record, or never got it (a pull cut short by a full drive), is the
    // applier's to finish, never a user folder to send.
    if (!FolderChangeApplier::isUserFolderPath(*relative)) {
        Log::info(QStringLiteral("Sync: not recording %1, which is no user folder").arg(*relative));
        return;
    }
    const FolderSyncMeta meta{*relative, std::nullopt};
    // The metadata is built from the path alone and leaves out the current time, so offering an
    // unchanged folder again is dropped as an echo.
    record({SyncOp::Kind::folderUpsert, SyncSubjects::folder(*relative), now(), meta.encode(), std::nullopt, force});
    // A crawl folder's manifest is offered even when the folder record was an
    // echo: the folder may be unchanged while its crawl.json is not.
    const QFileInfo manifest(QDir(path).filePath(QString::fromLatin1(CrawlManifest::fileName)));
    // isFile() follows links, so a linked crawl.json has to be ruled out separately.
    if (!manifest.isSymLink() && manifest.isFile()) {
        recordCrawlManifest(path, std::nullopt,
                            crawlTest ? crawlTest : std::function<bool(const QString &)>([force](const QString &) {
                                return force;
                            }));
    }
}

void EngineChangeRecorder::recordFolderDeletion(const QString &path)
{
    if (!admits())
        return;
    const auto relative = relativePathInArchiv(path, libraryRoot());
    if (!relative)
        return;
    const QDateTime deletedAt = now();
    const ItemDeletionSyncMeta meta{*relative, true, deletedAt};
    // Shares the subject of recordFolder(), so a folder made again at the same path is recorded
    // although its metadata equals that from before the deletion.
    record({SyncOp::Kind::folderDelete, SyncSubjects::folder(*relative), deletedAt, meta.encode(), std::nullopt,
            false});
}

void EngineChangeRecorder::recordCrawlManifest(const QString &crawlFolder, const std::optional<QByteArray> &data,
                                               const std::function<bool(const QString &)> &forceTest)
{
    if (!admits())
        return;
    const auto relative = relativePathInArchiv(crawlFolder, libraryRoot());
    if (!relative)
        return;
    const auto read = CrawlManifestSyncMeta::read(crawlFolder, *relative, data);
    if (!read)
        return;
    const auto &[meta, header] = *read;
    // A crawl still downloading here records its manifest itself at the end.
    if (isCrawlPostponed(header.sessionID))
        return;
    // Named by session, not by folder, so a crawl whose folder moved keeps its subject. The
    // subject is known only once the manifest is read, which is why forcing is a test and not a
    // flag.
    const QString subject = SyncSubjects::crawl(header.sessionID);
    const bool force = forceTest ? forceTest(subject) : false;
    record({SyncOp::Kind::crawlManifestUpsert, subject, CrawlManifestSyncMeta::stamp(header), meta.encode(),
            std::nullopt, force});
}

void EngineChangeRecorder::recordCrawlManifestRequest(const QString &sessionID)
{
    if (!admits())
        return;
    const QString subject = SyncSubjects::crawl(sessionID);
    const QDateTime requestedAt = now();
    const ContentRequestSyncMeta meta{subject, requestedAt};
    // Shares the subject of the crawl's manifest records: remembering the
    // request's bytes there lets the next manifest through the echo check.
    record({SyncOp::Kind::contentRequest, subject, requestedAt, meta.encode(), std::nullopt, true, false});
}

void EngineChangeRecorder::reofferCrawlManifest(const QString &sessionID, ModelContext &context)
{
    if (!admits())
        return;
    const auto root = libraryRoot();
    if (!root)
        return;
    const QString archiv = QDir(*root).filePath(QStringLiteral("Archiv"));
    QSet<QString> folders;
    // A failed fetch leaves the set empty, and then no crawl folder is found and nothing is
    // offered.
    if (auto items = context.fetch(FetchDescriptor<Item>{Item::Key::crawlSessionID == sessionID})) {
        for (const auto &item : *items) {
            // Pages of one crawl often share a folder; the set keeps each folder once.
            if (ItemStore::isLive(*item))
                folders.insert(item->physicalFolderPath());
        }
    }
    const auto folder = CrawlManifestRequests::locateCrawlFolder(sessionID, folders, archiv);
    if (!folder)
        return;
    // Forced, so the manifest goes out even when its bytes equal the last ones recorded.
    recordCrawlManifest(*folder, std::nullopt, [](const QString &) { return true; });
}
