// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"

#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Pellorin/syncbridge/applier/MainThreadCall.h"
#include "Pellorin/syncbridge/applier/StoredItemRefresh.h"
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "Pellorin/syncbridge/records/SyncSubjects.h"
#include "Tarvane/journal/JournalJson.h"
#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/StoredRow.h"

#include <QCryptographicHash>
#include <QtConcurrent/QtConcurrentMap>
#include <QFile>
#include <QScopeGuard>
#include <QUuid>

#include <cerrno>
#include <numeric>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drops the milliseconds, rounding towards the past on both sides of 1970: 1999 ms gives 1, -1 ms
// gives -1 and -1001 ms gives -2. Plain division would round negative values towards zero, so
// times just before and just after the epoch would share second 0. Every date comparison in the
// applier goes through this, so two times within one second count as equal.
qint64 wholeSeconds(const QDateTime &date)
{
    const qint64 ms = date.toMSecsSinceEpoch();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

// The record as every device compares it: journal bytes without the
// collections, which each library keeps under its own root.
std::optional<QByteArray> normalForm(ItemMeta meta)
{
    // The record is a copy, so clearing the list leaves the caller's collections alone. An
    // encoding that fails gives nullopt, and each caller has to choose what that means for its
    // comparison.
    meta.collections.clear();
    return JournalJson::encode(meta.toJson());
}

// A file, folder or store write that found the library's drive full says so
// in the system's words; the engine then waits for room instead of putting
// the operation off.
SyncApplyError applyError(const QString &description, const std::optional<QString> &archiv)
{
    // Without a library root there is no drive to ask about, so the out-of-room flag stays false.
    return SyncApplyError{description, false, archiv && DiskSpace::ranOutOfRoom(description, *archiv)};
}

} // namespace

LibrarySyncApplier::LibrarySyncApplier(std::shared_ptr<ModelContainer> container, LibraryServices services,
                                       CollectionAliasStore *aliases)
    : m_container(std::move(container))
    , m_services(services)
    , m_aliases(aliases ? *aliases : CollectionAliasStore::shared())
    , m_locator(m_services.fileStructure(), m_crawlIndex)
    , m_crawl(m_services.fileStructure(), m_locator, m_crawlIndex)
    , m_folders(m_services.fileStructure())
    , m_collectionChanges(m_services.fileStructure(), m_services.collectionManager(), m_aliases,
                          m_container->mainContext(), [this] { markStoreChanged(); })
{
    // With one thread the index jobs run one after another in the order they were started, so a
    // later entry for an item is not overtaken by an earlier one.
    m_indexThread.setMaxThreadCount(1);
}

// Index jobs hold a reference to the search index manager taken from the services, so the applier
// does not go away while one is still running.
LibrarySyncApplier::~LibrarySyncApplier()
{
    m_indexThread.waitForDone();
}

// Runs the work on the thread the container lives on and hands back its result. Callers pass
// lambdas that capture their locals by reference, so the work has to be finished when this
// returns. The main context is used through here, apart from the methods that are themselves
// called on that thread.
template<typename Work>
auto LibrarySyncApplier::onInterfaceThread(Work &&work)
{
    return callOnThreadOf(m_container.get(), std::forward<Work>(work));
}

// The suppression is created on the interface thread, right around the work, and ends with it. The
// work's result is returned through it, so a failure inside lifts the suppression as well.
template<typename Work>
auto LibrarySyncApplier::suppressedOnInterfaceThread(Work &&work)
{
    return onInterfaceThread([&] {
        SyncChangeRecorder::Suppression suppression(m_services.syncRecorder());
        return work();
    });
}

// Gives nullopt while no library root is set; callers then treat an item as having no files on
// disk.
std::optional<QString> LibrarySyncApplier::archivFolder() const
{
    const auto root = m_services.fileStructure().libraryRootURL();
    if (!root)
        return std::nullopt;
    return *root + QStringLiteral("/Archiv");
}

// --- The engine's three calls ---

Expected<SyncApplyResult, SyncApplyError> LibrarySyncApplier::apply(const SyncOp &op,
                                                                   const std::optional<QString> &payloadFolder)
{
    // A restore moving the library's folders: this waits until it is done.
    const LibrarySwapGate::Pass pass = LibrarySwapGate::shared().enterBlocking();
    // The pass lives until this function returns, so it covers the file work and the store work of
    // the operation together. Errors travel as plain text up to here and only then get the
    // out-of-room mark, which needs the library's folder.
    auto result = applyOperation(op, payloadFolder);
    if (!result)
        return unexpected(applyError(result.error(), archivFolder()));
    return *result;
}

// Chooses the thread for each kind of operation. Collection changes run wholly on the interface
// thread. Item and folder changes do their disk work on the calling thread and hop over only for
// the rows, so that slow file work does not hold up the windows.
Expected<SyncApplyResult, QString> LibrarySyncApplier::applyOperation(const SyncOp &op,
                                                                      const std::optional<QString> &payloadFolder)
{
    using Kind = SyncOp::Kind;
    switch (op.kind) {
    case Kind::itemUpsert: {
        auto meta = ItemSyncRecord::decode(op.metaJSON);
        if (!meta)
            return unexpected(meta.error());
        // The subject decides what the engine orders and echo-checks; a record
        // naming another item under it would overwrite that item.
        if (!ItemUuid::isCanonical(meta->uuid) || meta->uuid != op.subjectID)
            return unexpected(QStringLiteral("item record names \"%1\" under the subject %2").arg(meta->uuid, op.subjectID));
        // The succession is built from the operation, because the device and stamp it compares are
        // not part of the record itself.
        return applyItem(std::move(*meta), payloadFolder, successionOf(op));
    }
    case Kind::itemDelete:
        return applyItemDelete(op);
    case Kind::itemAddedToCollection:
    case Kind::itemRemovedFromCollection:
        return suppressedOnInterfaceThread([&] { return m_collectionChanges.applyMembership(op.metaJSON, op.subjectID); });
    case Kind::collectionUpsert:
        return suppressedOnInterfaceThread(
            [&] { return m_collectionChanges.applyCollectionUpsert(op.metaJSON, successionOf(op)); });
    case Kind::collectionDelete:
        return suppressedOnInterfaceThread([&] { return m_collectionChanges.applyCollectionDelete(op.metaJSON); });
    case Kind::collectionRename:
        return suppressedOnInterfaceThread([&] { return m_collectionChanges.applyCollectionRename(op.metaJSON); });
    case Kind::folderUpsert:
        return m_folders.applyFolderUpsert(op.metaJSON);
    case Kind::folderDelete: {
        // The folder goes from disk first. Only when one was really removed are its rows taken out
        // of the store, and the store is marked changed only if rows were removed, so a repeated
        // delete leaves nothing to save.
        auto deletion = m_folders.applyFolderDelete(op.metaJSON);
        if (!deletion)
            return unexpected(deletion.error());
        if (deletion->removedFolder) {
            onInterfaceThread([&] {
                if (FolderChangeApplier::removeFolderRows(m_container->mainContext(), deletion->removedFolder->first,
                                                          deletion->removedFolder->second))
                    markStoreChanged();
            });
        }
        return deletion->result;
    }
    case Kind::contentRequest:
        // Answered as applied whatever the library holds: a request changes no record here, it
        // only makes the recorder offer the subject again.
        onInterfaceThread([&] { reofferContent(op); });
        return SyncApplyResult::applied;
    case Kind::crawlManifestUpsert:
        return m_crawl.applyOperation(op.metaJSON, successionOf(op));
    }
    // Reached only by a kind that no case handles; it counts as applied.
    return SyncApplyResult::applied;
}

// Gives an upsert two callbacks around the table of versions last applied per subject.
// `supersedes` asks whether the local record is still the one this device sent earlier; `taken`
// records the new version once it is in place. Both copy the operation, so they do not depend on
// the caller's object, and both lock the table, which is shared by all subjects.
Succession LibrarySyncApplier::successionOf(const SyncOp &op)
{
    const auto digest = [](const QByteArray &form) { return QCryptographicHash::hash(form, QCryptographicHash::Sha256); };
    Succession succession;
    succession.supersedes = [this, op, digest](const QByteArray &localForm) {
        QMutexLocker locker(&m_versionsLock);
        // For example, a device sends stamp 1, then stamp 2 for the same subject. If the library
        // still holds the form of stamp 1, stamp 2 follows from it and may replace it. If the
        // record was edited here in between, the digest differs and the answer is false. The same
        // holds for another device or a stamp that is not larger.
        const auto last = m_appliedVersions.constFind(op.subjectID);
        // Only while the library still holds exactly what that device sent.
        return last != m_appliedVersions.cend() && last->deviceID == op.deviceID && last->stamp < op.hlc
            && last->formDigest == digest(localForm);
    };
    succession.taken = [this, op, digest](const QByteArray &form) {
        QMutexLocker locker(&m_versionsLock);
        // Only a digest of the form is kept, so the table stays small however large the records
        // are. A newer version replaces the entry of its subject.
        m_appliedVersions.insert(op.subjectID, AppliedVersion{op.deviceID, op.hlc, digest(form)});
    };
    return succession;
}

// Tells whether applying the operation would change nothing. Each doubt answers false: an unknown
// item, an unreadable record, content still pending, another second, a different form or missing
// files. A false answer only costs a full apply, while a wrong true would lose a change. The tests
// run from cheap to dear, with the set of known uuids first and the look at the disk last.
bool LibrarySyncApplier::isUpToDate(const SyncOp &op)
{
    if (op.kind != SyncOp::Kind::itemUpsert || !isKnownItem(op.subjectID))
        return false;
    auto incoming = ItemSyncRecord::decode(op.metaJSON);
    if (!incoming)
        return false;
    // If the record cannot be put in normal form, its raw bytes stand in; they compare as equal
    // only if they match the local form exactly.
    const QByteArray incomingForm = normalForm(*incoming).value_or(op.metaJSON);
    const qint64 incomingSecond = wholeSeconds(incoming->updatedAt);

    struct Local {
        QDateTime updatedAt;
        bool contentPending = false;
        ItemMeta meta;
    };
    // Only copied values leave the interface thread; the stored row stays with the context it
    // belongs to. A failed read and a missing row both come back as nullopt.
    const std::optional<Local> local = onInterfaceThread([&]() -> std::optional<Local> {
        auto item = StoredItemRefresh::fetchItem(op.subjectID, m_container->mainContext());
        if (!item || !*item)
            return std::nullopt;
        return Local{(*item)->updatedAt(), (*item)->contentPending(), ItemMeta::from(**item)};
    });
    if (!local || local->contentPending || wholeSeconds(local->updatedAt) != incomingSecond)
        return false;
    const auto localForm = normalForm(local->meta);
    // No preference means that the two forms are the same bytes; any preference, for either side,
    // means that there is something to apply.
    if (!localForm || CanonicalTiebreak::prefers(*localForm, incomingForm).has_value())
        return false;
    return hasLocalContent(local->meta);
}

namespace {

// Whether `path` is a plain file (not a link) holding exactly `content`.
bool holdsExactly(const QString &path, const QByteArray &content)
{
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting for a writer
    // when the path is a named pipe. Such a pipe is then turned away by the regular-file test
    // below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    // The size is compared before anything is read, so a file of another length costs no read. It
    // also sets the buffer to the length of `content`.
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == content.size();
    if (same) {
        QByteArray held(content.size(), Qt::Uninitialized);
        qsizetype got = 0;
        // A read may return fewer bytes than asked for or be interrupted by a signal, so the loop
        // goes on until the buffer is full. An end of file or an error leaves `got` short, and the
        // file then counts as different. Empty content needs no read at all.
        while (got < held.size()) {
            const ssize_t read = ::read(fd, held.data() + got, size_t(held.size() - got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                break;
            got += read;
        }
        same = got == held.size() && held == content;
    }
    ::close(fd);
    return same;
}

} // namespace

// Leaves meta.json with exactly the bytes of `meta` and notes what has to be flushed, but does not
// flush it itself. If the write fails, nothing is noted. Called after a payload was placed, it
// also replaces a payload's meta.json that differs from the record this library keeps.
Expected<bool, QString> LibrarySyncApplier::writeItemMeta(const QString &itemFolder, const ItemMeta &meta)
{
    const QString path = itemFolder + QStringLiteral("/meta.json");
    const QByteArray encoded = meta.encode();
    // A payload mostly arrives with the very meta.json the record describes:
    // replacing it by an equal copy would cost a new file and a rename.
    if (!holdsExactly(path, encoded)) {
        // The temporary file lies in the item folder, so the rename stays on one file system and
        // replaces meta.json in one step. The random part keeps two writers from sharing a
        // temporary file.
        const QString temporary = itemFolder + QStringLiteral("/.meta.json.")
            + QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The rename replaces a meta.json that is a link by a file, never its target.
        if (auto written = writeThenRename(path, temporary, encoded, 0644, false); !written)
            return written;
    }
    // Flushed with the next batch even when it stayed as it was: the folder
    // may have been placed just now.
    WrittenFiles &written = writtenFiles();
    QMutexLocker locker(&written.lock);
    written.files.insert(path);
    // A rename changes the folder's entries, so the folder needs a flush as well as the file. For
    // /a/b/item the set receives /a/b/item here and /a/b below.
    written.folders.insert(itemFolder);
    // The item folder itself may be new or moved there.
    written.folders.insert(itemFolder.left(itemFolder.lastIndexOf(QLatin1Char('/'))));
    return true;
}

// Unlike `writeItemMeta`, which notes single paths, this notes a whole tree. It is walked only at
// flush time, when it shows what the folder then holds.
void LibrarySyncApplier::notePlacedFolder(const QString &itemFolder)
{
    WrittenFiles &written = writtenFiles();
    QMutexLocker locker(&written.lock);
    written.placed.insert(itemFolder);
}

namespace {

// Everything below a placed folder: its files' contents and its folders'
// entries. Links are not followed.
void collectFlushTargets(const QString &folder, int depth, QList<FlushTarget> &targets)
{
    constexpr int maxDepth = 32;
    // The folder itself is listed before the depth is checked, so one at depth 32 is still flushed
    // while its contents are not walked. The placed folder counts as depth 0. A folder that cannot
    // be read is likewise listed without its contents.
    targets.append({folder, true});
    if (depth >= maxDepth)
        return;
    const auto entries = LibraryFileOps::list(folder, false);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        // An entry of unknown type is passed over like a link, since it can be treated neither as
        // a folder to walk nor as a file to flush.
        if (!entry.typeKnown || entry.isSymLink)
            continue;
        if (entry.isFolder)
            collectFlushTargets(entry.path, depth + 1, targets);
        else
            targets.append({entry.path, false});
    }
}

} // namespace

// Set on a worker thread only while it places one item of a batch. Everything `placeItem` notes in
// that time goes to the batch's own sets; null sends it to the applier's shared ones.
thread_local LibrarySyncApplier::WrittenFiles *LibrarySyncApplier::t_batchWritten = nullptr;

LibrarySyncApplier::WrittenFiles &LibrarySyncApplier::writtenFiles()
{
    return t_batchWritten ? *t_batchWritten : m_written;
}

// Flushes everything noted in `written` and empties it. The sets are swapped out under the lock
// and the slow flush runs without it, so other threads can go on noting files, which then belong
// to the next flush.
Expected<bool, QString> LibrarySyncApplier::syncWrittenFiles(WrittenFiles &written)
{
    QSet<QString> files;
    QSet<QString> folders;
    QSet<QString> placed;
    {
        QMutexLocker locker(&written.lock);
        files.swap(written.files);
        folders.swap(written.folders);
        placed.swap(written.placed);
    }
    if (files.isEmpty() && folders.isEmpty() && placed.isEmpty())
        return true;
    QList<FlushTarget> targets;
    for (const QString &folder : std::as_const(placed))
        collectFlushTargets(folder, 0, targets);
    // A placed tree already contains its own meta.json and folder, so those are not flushed twice.
    // With /a/item placed, its file /a/item/meta.json and the folder /a/item are skipped below,
    // while the parent /a is added.
    QSet<QString> listed;
    for (const FlushTarget &target : std::as_const(targets))
        listed.insert(target.path);
    for (const QString &file : std::as_const(files)) {
        if (!listed.contains(file))
            targets.append({file, false});
    }
    for (const QString &folder : std::as_const(folders)) {
        if (!listed.contains(folder))
            targets.append({folder, true});
    }
    const QStringList errors = flushEach(targets);
    // The errors stand in the order of the targets, so one index serves both lists; an empty
    // string means that the target was flushed.
    for (qsizetype i = 0; i < errors.size(); ++i) {
        // What was removed or moved on since needs no flush where it was.
        if (errors.at(i).isEmpty() || !LibraryFileOps::exists(targets.at(i).path))
            continue;
        // Left for the next flush, which the engine's retry brings.
        QMutexLocker locker(&written.lock);
        // The sets are put back whole, including what was flushed already, because flushing again
        // does no harm. They are united rather than assigned, since other threads may have noted
        // new paths in the meantime.
        written.files.unite(files);
        written.folders.unite(folders);
        written.placed.unite(placed);
        return unexpected(QStringLiteral("cannot sync the library's files: %1").arg(errors.at(i)));
    }
    return true;
}

// Makes applied operations lasting in a fixed order: files first, then the rows that describe
// them, then the search index. A failure at one stage stops the later ones and keeps their work
// pending, so the next call starts again with it.
Expected<bool, QString> LibrarySyncApplier::flush()
{
    // Off the interface thread: a sync of the file system may take a while.
    if (auto synced = syncWrittenFiles(m_written); !synced)
        return unexpected(synced.error());
    return onInterfaceThread([&]() -> Expected<bool, QString> {
        if (m_pendingDBChanges) {
            auto saved = m_container->mainContext().save();
            if (!saved)
                return unexpected(saved.error().message());
            // Cleared only after the save succeeded. After a failed save the flag and the queued
            // index work both stay for the next flush.
            m_pendingDBChanges = false;
        }
        if (m_pendingIndexWork.isEmpty())
            return true;
        // Compacted and cleared on the interface thread, where the queue is filled. The job owns
        // the compacted list, so new work can be queued while it runs.
        IndexWorkQueue::Compacted compacted = IndexWorkQueue::compact(m_pendingIndexWork);
        m_pendingIndexWork.clear();
        Corlith::SearchIndexManager &index = m_services.searchIndexManager();
        // Page text is read here, off the interface thread: a large page must
        // not hold up the windows.
        m_indexThread.start([compacted = std::move(compacted), &index] {
            SearchIndexSupport::apply(IndexWorkQueue::batch(compacted), index);
        });
        return true;
    });
}

// Waits for jobs already started. Work still in the queue is not included; `flush` has to start it
// first.
void LibrarySyncApplier::waitForIndexing()
{
    m_indexThread.waitForDone();
}

// The queue has no lock: `applyItem` and `applyItemDelete` fill it on the interface thread, and
// `flush` empties it there.
void LibrarySyncApplier::queueIndexWork(IndexWorkQueue::Work work)
{
    m_pendingIndexWork.append(std::move(work));
}

// --- Known items ---

bool LibrarySyncApplier::isKnownItem(const QString &uuid)
{
    {
        QMutexLocker locker(&m_knownLock);
        if (m_knownItemUUIDs)
            return m_knownItemUUIDs->contains(uuid);
    }
    // The lock is not held across this hop. Work on the interface thread takes the same lock in
    // `rememberKnownItem` and `forgetKnownItem`, and the two threads would wait for each other.
    QSet<QString> loaded = onInterfaceThread([&] {
        QSet<QString> uuids;
        const auto read = m_container->mainContext().readValues(FetchDescriptor<Item>{}.request(),
                                                                {QStringLiteral("uuid")},
                                                                [&](const StoredRow &row) {
                                                                    uuids.insert(row.value(0).toString());
                                                                });
        // A failed read keeps no partial list. Items then count as unknown, and `isUpToDate` sends
        // their operations through the full apply.
        if (!read)
            uuids.clear();
        return uuids;
    });
    QMutexLocker locker(&m_knownLock);
    // Another thread may have loaded the set while the lock was free. The one already in place is
    // kept, because it may have been updated since.
    if (!m_knownItemUUIDs)
        m_knownItemUUIDs = std::move(loaded);
    return m_knownItemUUIDs->contains(uuid);
}

// Before the first load there is no set to update; the load reads the uuids from the store itself.
void LibrarySyncApplier::rememberKnownItem(const QString &uuid)
{
    QMutexLocker locker(&m_knownLock);
    if (m_knownItemUUIDs)
        m_knownItemUUIDs->insert(uuid);
}

void LibrarySyncApplier::forgetKnownItem(const QString &uuid)
{
    QMutexLocker locker(&m_knownLock);
    if (m_knownItemUUIDs)
        m_knownItemUUIDs->remove(uuid);
}

// --- Content requests ---

void LibrarySyncApplier::reofferContent(const SyncOp &op)
{
    ModelContext &context = m_container->mainContext();
    // The subject of a request is either a crawl session or an item. Whatever does not yield a
    // session id with some text in it is offered as an item under the whole subject.
    if (const auto session = SyncSubjects::crawlSessionID(op.subjectID); session && !session->isEmpty())
        m_services.syncRecorder().reofferCrawlManifest(*session, context);
    else
        m_services.syncRecorder().reofferItem(op.subjectID, context);
}

// Hands out the uuids of items whose files still have to be asked for. It uses the main context
// and sets without a lock, so it belongs on the interface thread. The pending set is emptied by
// each call, and a uuid once handed out is remembered and left out of later answers.
QStringList LibrarySyncApplier::drainContentRequests()
{
    ModelContext &context = m_container->mainContext();
    QSet<QString> candidates = m_pendingContentUUIDs;
    m_pendingContentUUIDs.clear();
    // The set in memory knows only what this applier stored. Items already marked as pending in
    // the store are added once, on the first call.
    if (!m_drainedStoredPending) {
        m_drainedStoredPending = true;
        (void)context.readValues(FetchDescriptor<Item>{Item::Key::contentPending == true}.request(),
                                 {QStringLiteral("uuid")},
                                 [&](const StoredRow &row) { candidates.insert(row.value(0).toString()); });
    }
    candidates.subtract(m_contentRequestedUUIDs);
    QStringList requests;
    for (const QString &uuid : std::as_const(candidates)) {
        auto item = StoredItemRefresh::fetchItem(uuid, context);
        // The content may have arrived or the item may have been deleted since it was noted, so
        // the row is asked again before a request goes out.
        if (item && *item && (*item)->contentPending())
            requests.append(uuid);
    }
    for (const QString &uuid : std::as_const(requests))
        m_contentRequestedUUIDs.insert(uuid);
    return requests;
}

// --- Items ---

Expected<LibrarySyncApplier::LocalItemState, QString> LibrarySyncApplier::localItemState(const QString &uuid)
{
    auto item = StoredItemRefresh::fetchItem(uuid, m_container->mainContext());
    if (!item)
        return unexpected(item.error().message());
    // An item the library does not hold is an ordinary answer, not an error: `exists` is false and
    // there is no local record.
    if (!*item)
        return LocalItemState{};
    return LocalItemState{true, (*item)->updatedAt(), (*item)->contentPending(), ItemMeta::from(**item)};
}

// Looks at the disk rather than the store: the item's folder must be found and hold the snapshot
// files the record lists. Without a library root the answer is false.
bool LibrarySyncApplier::hasLocalContent(const ItemMeta &meta)
{
    const auto archiv = archivFolder();
    if (!archiv)
        return false;
    const auto folder = m_locator.findItemFolder(meta.uuid, *archiv, false);
    return folder && ItemFolderLocator::hasSnapshotFiles(meta, *folder);
}

Expected<SyncApplyResult, QString> LibrarySyncApplier::applyItem(ItemMeta incoming,
                                                                 std::optional<QString> payloadFolder)
{
    // No operation stands behind this call, so there is no device or stamp from which a succession
    // could be built.
    return applyItem(std::move(incoming), std::move(payloadFolder), Succession{});
}

namespace {

// Drops the snapshots whose path leaves the item folder: they are never probed or stored.
void dropUnsafeSnapshots(ItemMeta &meta, bool report)
{
    // Runs from the end so that a removal does not shift the entries still to be looked at:
    // removing index 2 leaves 0 and 1 where they were.
    for (qsizetype i = meta.snapshots.size() - 1; i >= 0; --i) {
        const QString path = meta.snapshots.at(i).relativePath;
        if (Item::isSafeSnapshotPath(path))
            continue;
        if (report)
            Log::warning(QStringLiteral("Sync: item %1 lists a snapshot outside its folder (%2) — dropped").arg(meta.uuid, path));
        meta.snapshots.removeAt(i);
    }
}

// Made canonical once for a whole batch; none outside a batch.
struct CanonicalRoots {
    // Stays nullopt when the library has no root or the folder could not be made canonical. Users
    // of the roots then resolve the path for each item, as they do outside a batch.
    std::optional<QString> archiv;
    std::optional<QString> collections;
};
// Points to a local of `placeBatchFiles`, so each worker has to reset it before that function
// returns.
thread_local const CanonicalRoots *t_batchRoots = nullptr;

// `incoming` as this library stores it: see `recordOfNewItem`.
ItemMeta localRecord(ItemMeta working, const std::optional<QString> &root, bool report)
{
    const std::optional<QString> canonicalCollections = t_batchRoots ? t_batchRoots->collections : std::nullopt;
    dropUnsafeSnapshots(working, report);
    // The list is taken out and built up again from the entries that pass. An entry must be a
    // clean relative path, have an absolute form under the library root and stay inside the
    // collections folder; any other is left out. Without a library root the item ends up in no
    // collection.
    const QStringList listed = std::exchange(working.collections, {});
    for (const QString &entry : listed) {
        const auto normalized = normalizedRelativePath(entry);
        const auto absolute = absolutePathInCollections(entry, root);
        if (!root || !normalized || !absolute)
            continue;
        const auto confined = canonicalCollections
            ? SafePath::confineBelow(*canonicalCollections, *normalized)
            : SafePath::confine(*root + QStringLiteral("/Collections"), *normalized);
        if (!confined)
            continue;
        // Collections are kept as absolute paths, while the item's own folder below stays relative
        // to the library.
        working.collections.append(*absolute);
    }
    // An empty folder path is kept as it is; only one that is present but cannot be normalized
    // becomes Inbox.
    if (!working.physicalFolderPath.isEmpty()) {
        if (const auto normalized = normalizedRelativePath(working.physicalFolderPath)) {
            working.physicalFolderPath = *normalized;
        } else {
            if (report)
                Log::warning(QStringLiteral("Sync: item %1 carries an unsafe folder path — placing it in Inbox")
                                 .arg(working.uuid));
            working.physicalFolderPath = QStringLiteral("Inbox");
        }
    }
    return working;
}

} // namespace

ItemMeta LibrarySyncApplier::recordOfNewItem(ItemMeta incoming) const
{
    // The same rewriting as in `prepareItem`, but without log lines, since asking for the record
    // applies nothing.
    return localRecord(std::move(incoming), m_services.fileStructure().libraryRootURL(), false);
}

// Checks a record and works out all that `placeItem` needs without touching the store, so it can
// run on a worker thread. Only a uuid that is not canonical makes it fail; a bad snapshot,
// collection or folder path is dropped or replaced instead.
Expected<LibrarySyncApplier::PreparedItem, QString> LibrarySyncApplier::prepareItem(ItemMeta incoming,
                                                                                    std::optional<QString> payloadFolder,
                                                                                    bool withForm)
{
    if (!ItemUuid::isCanonical(incoming.uuid))
        return unexpected(QStringLiteral("item record has no valid uuid: \"%1\"").arg(incoming.uuid));
    // Dropped and reported here, before the form is taken, so that the form does not contain them.
    // `localRecord` drops them too, but finds none left and therefore does not warn twice.
    dropUnsafeSnapshots(incoming, true);
    PreparedItem prepared;
    prepared.uuid = incoming.uuid;
    prepared.incomingSecond = wholeSeconds(incoming.updatedAt);
    // Taken before `localRecord` rewrites the folder path, so the comparison uses the path as it
    // was sent. It also has to come before the record is moved away below.
    if (withForm)
        prepared.incomingForm = normalForm(incoming);
    prepared.working = localRecord(std::move(incoming), m_services.fileStructure().libraryRootURL(), true);
    const ItemMeta &working = prepared.working;
    // A payload without the listed snapshot files is handled as if none had come. Were it kept,
    // the item would be marked as complete although its files are missing.
    if (payloadFolder && !ItemFolderLocator::hasSnapshotFiles(working, *payloadFolder)) {
        Log::warning(QStringLiteral("Sync: payload for %1 carries no snapshot files — applying metadata only").arg(working.uuid));
        payloadFolder.reset();
    }
    prepared.payload = std::move(payloadFolder);
    return prepared;
}

// Applies one record in four stages: checks here, the local state read on the interface thread,
// files placed here, and the row written on the interface thread. The row is only marked as
// changed; `flush` saves it after the files are on disk.
Expected<SyncApplyResult, QString> LibrarySyncApplier::applyItem(ItemMeta incoming,
                                                                 std::optional<QString> payloadFolder,
                                                                 const Succession &succession)
{
    auto prepared = prepareItem(std::move(incoming), std::move(payloadFolder));
    if (!prepared)
        return unexpected(prepared.error());
    auto stateResult = onInterfaceThread([&] { return localItemState(prepared->uuid); });
    if (!stateResult)
        return unexpected(stateResult.error());
    PlacedItem placed = placeItem(*prepared, *stateResult, succession);
    // A skipped or unchanged item leaves no step, which spares the hop and keeps the store from
    // being marked as changed.
    if (placed.step.kind != StoreStep::Kind::none) {
        auto stored = suppressedOnInterfaceThread([&]() -> Expected<bool, QString> {
            if (placed.step.reconcileCollections)
                m_collectionChanges.reconcileItemCollections(placed.step.uuid, placed.step.working.collections,
                                                             placed.step.working.updatedAt);
            auto work = runStoreStep(placed.step, m_container->mainContext());
            if (!work)
                return unexpected(work.error());
            // No work means that the row to fill was gone by the time the step ran, so nothing was
            // changed that would need saving or indexing.
            if (*work) {
                markStoreChanged();
                noteContentPending(placed.step);
                queueIndexWork(std::move(**work));
            }
            return true;
        });
        if (!stored)
            return unexpected(stored.error());
    }
    // Noted only after the store step succeeded. Otherwise a later record could be taken as
    // following a version the library never held.
    if (placed.take && prepared->incomingForm)
        succession.take(*prepared->incomingForm);
    return placed.result;
}

void LibrarySyncApplier::noteContentPending(const StoreStep &step)
{
    // A fill step leaves the set as it is; only a record that was really taken over changes what
    // is still to be requested.
    if (step.kind != StoreStep::Kind::upsert)
        return;
    if (step.pending)
        m_pendingContentUUIDs.insert(step.uuid);
    else
        m_pendingContentUUIDs.remove(step.uuid);
}

// Decides between the local and the incoming record and does the file work for the result. The
// store is not written here: the change is returned as a step, so that a single item and a batch
// can each run it in their own context. `take` in the result says whether the incoming version now
// counts as held.
LibrarySyncApplier::PlacedItem LibrarySyncApplier::placeItem(const PreparedItem &prepared, const LocalItemState &state,
                                                             const Succession &succession)
{
    const QString &uuid = prepared.uuid;
    ItemMeta working = prepared.working;
    const std::optional<QString> &payloadFolder = prepared.payload;
    const auto failed = [](const QString &error) { return PlacedItem{unexpected(error), {}, false}; };

    // The collections of a stored item change through their own operations, so the incoming list
    // is ignored. It counts only for an item that is new here.
    if (state.exists && state.localMeta)
        working.collections = state.localMeta->collections;

    // The item was deleted here and the deletion is still pending, so an older record must not
    // bring it back. Equal seconds go to the deletion: a record from 12:00:05.900 is skipped for a
    // deletion at 12:00:05.100. A restore ignores pending deletions.
    if (!state.exists && !m_restoring) {
        if (const auto deletedAt = m_services.syncRecorder().pendingLocalDeleteDate(uuid);
            deletedAt && prepared.incomingSecond <= wholeSeconds(*deletedAt))
            return {SyncApplyResult::skippedLocalNewer, {}, false};
    }

    enum class Decision { incomingWins, localWins, identical };
    // This stands for an item without a local record, for a later incoming second, and for a local
    // record that has no normal form.
    Decision decision = Decision::incomingWins;
    if (state.localMeta) {
        const qint64 localSecond = wholeSeconds(state.updatedAt);
        if (localSecond > prepared.incomingSecond) {
            decision = Decision::localWins;
        } else if (localSecond == prepared.incomingSecond) {
            // Within one second the bytes decide, so that devices holding the same two records
            // pick the same one. The succession can overrule a preference for the local record: if
            // a device changes an item twice in one second, its second version replaces the first
            // even where the tiebreak would favour the first.
            if (const auto localForm = normalForm(*state.localMeta)) {
                const auto preferred = CanonicalTiebreak::prefers(*localForm, prepared.incomingForm.value_or(QByteArray()));
                decision = !preferred                                   ? Decision::identical
                    : (*preferred && !succession.wins(*localForm)) ? Decision::localWins
                                                                   : Decision::incomingWins;
            }
        }
    }

    if (state.exists && decision == Decision::localWins) {
        if (!payloadFolder || !state.localMeta)
            return {SyncApplyResult::skippedLocalNewer, {}, false};
        auto folder = m_locator.targetItemFolder(*state.localMeta, false, t_batchRoots ? t_batchRoots->archiv : std::nullopt);
        if (!folder)
            return failed(folder.error().message());
        // The payload is needed only if files are missing or the item still waits for them;
        // complete local content is not replaced by that of a losing record.
        if (!state.contentPending && ItemFolderLocator::hasSnapshotFiles(*state.localMeta, *folder))
            return {SyncApplyResult::skippedLocalNewer, {}, false};
        // The local record wins, but its files are missing: the payload fills them.
        auto placed = ItemFolderLocator::placeIncomingFolder(*folder, *payloadFolder);
        if (!placed)
            return failed(placed.error());
        notePlacedFolder(*folder);
        // The placed folder may carry the meta.json of the losing record, so the local one is
        // written over it.
        auto written = writeItemMeta(*folder, *state.localMeta);
        if (!written)
            return failed(written.error());
        StoreStep step;
        step.kind = StoreStep::Kind::fill;
        step.uuid = uuid;
        step.folder = *folder;
        // The local record may list snapshots that the payload did not bring; the item then goes
        // on waiting for content.
        step.pending = !ItemFolderLocator::hasSnapshotFiles(*state.localMeta, *folder);
        // `take` is false because the library keeps its own record and not the version that was
        // sent.
        return {SyncApplyResult::appliedPayloadOnly, std::move(step), false};
    }

    // Nothing is written, but the version is still taken, so a later record from the same device
    // can be recognised as its successor. An identical record whose files are missing or pending
    // goes on below, where a payload can supply them.
    if (state.exists && decision == Decision::identical && !state.contentPending && state.localMeta
        && hasLocalContent(*state.localMeta))
        return {SyncApplyResult::unchanged, {}, true};

    auto folder = m_locator.targetItemFolder(working, !state.exists, t_batchRoots ? t_batchRoots->archiv : std::nullopt);
    if (!folder)
        return failed(folder.error().message());
    // With a payload the whole folder is put in place. Without one the folder only has to exist so
    // that meta.json can be written into it, and files already there stay.
    if (payloadFolder) {
        auto placed = ItemFolderLocator::placeIncomingFolder(*folder, *payloadFolder);
        if (!placed)
            return failed(placed.error());
        notePlacedFolder(*folder);
    } else {
        auto made = LibraryFileOps::makeFolder(*folder);
        if (!made)
            return failed(made.error());
    }
    auto written = writeItemMeta(*folder, working);
    if (!written)
        return failed(written.error());
    // At this point the files are in place while the store does not know of them yet.
    PausePoint::reach("sync-item-files-placed");

    const bool present = ItemFolderLocator::hasSnapshotFiles(working, *folder);
    const bool metadataOnly = !payloadFolder;
    bool snapshotsUnchanged = true;
    // Only a bare record for a complete item needs this comparison. If its snapshots have other
    // content signatures than the local ones, the files on disk belong to the old version. Sets
    // are compared, so the order of the snapshots does not matter.
    if (state.exists && present && metadataOnly && !state.contentPending && state.localMeta) {
        QSet<QString> local;
        for (const SnapshotMeta &entry : state.localMeta->snapshots)
            local.insert(StoredItemRefresh::contentSignature(entry));
        QSet<QString> arriving;
        for (const SnapshotMeta &entry : working.snapshots)
            arriving.insert(StoredItemRefresh::contentSignature(entry));
        snapshotsUnchanged = local == arriving;
    }

    StoreStep step;
    step.kind = StoreStep::Kind::upsert;
    step.uuid = uuid;
    step.folder = *folder;
    // Later changes to the collections of a stored item come as operations of their own.
    step.reconcileCollections = !state.exists;
    // A payload ends the waiting. Without one, files that are present and unchanged keep the
    // item's former state, so an item that was already waiting goes on waiting. Missing files or
    // new signatures mark it as pending, and its content is then asked for.
    step.pending = payloadFolder ? false : (present && snapshotsUnchanged ? state.contentPending : true);
    // False in one case only: a bare record for an item that is already stored.
    step.contentChanged = !(metadataOnly && state.exists);
    // The record is moved here, so everything that reads it has to come before this line.
    step.working = std::move(working);
    return {SyncApplyResult::applied, std::move(step), true};
}

// Carries out a step in the given context without saving. `stored` has two kinds of empty: nullopt
// means that nobody has looked yet and the row is fetched here, while a null pointer inside it
// means that the caller looked and found none, so a new row is made without another read.
Expected<std::optional<IndexWorkQueue::Work>, QString> LibrarySyncApplier::runStoreStep(
    const StoreStep &step, ModelContext &context, std::optional<std::shared_ptr<Item>> stored)
{
    if (!stored) {
        auto fetched = StoredItemRefresh::fetchItem(step.uuid, context);
        if (!fetched)
            return unexpected(fetched.error().message());
        stored = *fetched;
    }
    std::shared_ptr<Item> item = *stored;
    if (step.kind == StoreStep::Kind::fill) {
        // The item was deleted between placing the files and this step. A fill never creates a
        // row, so there is nothing to do or index.
        if (!item)
            return std::optional<IndexWorkQueue::Work>();
        item->setContentPending(step.pending);
        return std::optional(IndexWorkQueue::Work::index(SearchIndexSupport::makeIndexEntry(*item), step.folder, true));
    }
    if (item) {
        StoredItemRefresh::updateItem(item, step.working, context);
    } else {
        item = Item::fromMeta(step.working, context);
        // The folder and the collections are set from the local form of the record, with its
        // checked paths, after the row is created.
        item->setPhysicalFolderPath(step.working.physicalFolderPath);
        item->setCollections(step.working.collections);
    }
    rememberKnownItem(step.uuid);
    item->setContentPending(step.pending);
    return std::optional(
        IndexWorkQueue::Work::index(SearchIndexSupport::makeIndexEntry(*item), step.folder, step.contentChanged));
}

// One `applyItems` run: what each of its steps leaves for the next.
struct LibrarySyncApplier::ItemBatch {
    explicit ItemBatch(const QList<Incoming> &incoming)
        : items(incoming)
    {
        // One result for each item, at the item's own index. The list has its full length before
        // the workers start, so each writes only its own place.
        applied.results.fill(Expected<SyncApplyResult, QString>(unexpected(QString())), items.size());
    }

    // A reference to the caller's list, which has to outlive the batch.
    const QList<Incoming> &items;
    AppliedBatch applied;
    // The stored rows of the batch's items, by uuid.
    QHash<QString, std::shared_ptr<Item>> stored;
    // By index like the items; one that is not in the store keeps the default state, with `exists`
    // false.
    QList<LocalItemState> states;
    // Nullopt where the record was turned away; its error is then already in the results.
    QList<std::optional<PreparedItem>> prepared;
    QList<PlacedItem> placed;
    // The batch flushes what it wrote itself, and only that: another batch
    // under way beside it saves its rows when its own files are on disk.
    WrittenFiles written;
    // The items placed that leave a step for the store, in order.
    QList<qsizetype> stepped;

    void failEach(const QString &error)
    {
        for (qsizetype i = 0; i < items.size(); ++i)
            applied.results[i] = unexpected(error);
    }
    // Items that were skipped, unchanged or turned away keep their results, since they did not
    // depend on the store. Only those with a step fail.
    void failStepped(const QString &error)
    {
        for (qsizetype i : std::as_const(stepped))
            applied.results[i] = unexpected(error);
        applied.saved = false;
    }
};

// Applies many items with one read, one flush and one save. The order matters: the stored rows are
// read before files are placed, because the decisions need them, and the rows are written only
// after the files were flushed. Failures of single items stay in their results; only a shared
// stage that fails affects several.
LibrarySyncApplier::AppliedBatch LibrarySyncApplier::applyItems(const QList<Incoming> &items)
{
    // A context of this thread's own: the rows are read and written here,
    // and the interface thread only hears of the save. The batch, which
    // holds rows of it, goes first.
    auto opened = m_container->makeContext();
    ItemBatch batch(items);
    if (!opened) {
        batch.failEach(opened.error().message());
        return std::move(batch.applied);
    }
    ModelContext &context = **opened;
    if (auto read = readBatchRows(batch, context); !read) {
        batch.failEach(read.error());
        return std::move(batch.applied);
    }
    placeBatchFiles(batch);
    // Without a step no row changes, so there is nothing to save or index.
    if (batch.stepped.isEmpty())
        return std::move(batch.applied);
    // The rows are saved only once the files they describe are on disk.
    if (auto synced = syncWrittenFiles(batch.written); !synced) {
        batch.failStepped(synced.error());
        return std::move(batch.applied);
    }
    noteBatchOnInterfaceThread(batch);
    auto work = storeBatchRows(batch, context);
    if (!work) {
        batch.failStepped(work.error());
        return std::move(batch.applied);
    }
    // Reached only after the save, so the index does not receive entries for rows that were not
    // stored.
    if (!work->isEmpty()) {
        Corlith::SearchIndexManager &index = m_services.searchIndexManager();
        m_indexThread.start([compacted = IndexWorkQueue::compact(*work), &index] {
            SearchIndexSupport::apply(IndexWorkQueue::batch(compacted), index);
        });
    }
    return std::move(batch.applied);
}

Expected<bool, QString> LibrarySyncApplier::readBatchRows(ItemBatch &batch, ModelContext &context)
{
    // The batch's stored rows in one read; each is written through the same
    // object below. A batch never holds two copies of one item.
    QStringList uuids;
    for (const Incoming &item : batch.items) {
        // An invalid uuid is left out of the query; its item keeps the default state and
        // `prepareItem` turns it away with a message.
        if (ItemUuid::isCanonical(item.meta.uuid))
            uuids.append(item.meta.uuid);
    }
    auto stored = ItemStore::fetchByUuid(uuids, context);
    if (!stored)
        return unexpected(stored.error().message());
    batch.stored = std::move(*stored);
    batch.states.resize(batch.items.size());
    for (qsizetype i = 0; i < batch.items.size(); ++i) {
        if (const std::shared_ptr<Item> item = batch.stored.value(batch.items.at(i).meta.uuid))
            batch.states[i] = LocalItemState{true, item->updatedAt(), item->contentPending(), ItemMeta::from(*item)};
    }
    return true;
}

void LibrarySyncApplier::placeBatchFiles(ItemBatch &batch)
{
    const QList<Incoming> &items = batch.items;
    // The records checked and the files placed for different items side by
    // side; each item's own steps in order. An item the library does not
    // hold needs no normal form: nothing is compared with it.
    batch.prepared.resize(items.size());
    batch.placed.resize(items.size());
    QList<qsizetype> indices(items.size());
    std::iota(indices.begin(), indices.end(), qsizetype(0));
    // Each item's paths are still checked below them, component by component.
    CanonicalRoots roots;
    if (const auto root = m_services.fileStructure().libraryRootURL()) {
        for (auto [folder, name] : {std::pair(&roots.archiv, "/Archiv"), std::pair(&roots.collections, "/Collections")}) {
            // An empty path means that the folder could not be resolved; the root then stays
            // unset.
            if (QString canonical = SafePath::canonicalRoot(*root + QLatin1String(name)); !canonical.isEmpty())
                *folder = std::move(canonical);
        }
    }
    // Returns only when every item is done, so the workers can use the roots and the batch by
    // reference. The threads come from a pool and are used again, which is why both thread-local
    // pointers are cleared after each item.
    QtConcurrent::blockingMap(indices, [&](qsizetype i) {
        t_batchRoots = &roots;
        const auto leave = qScopeGuard([] { t_batchRoots = nullptr; });
        auto made = prepareItem(items.at(i).meta, items.at(i).payloadFolder, batch.states.at(i).localMeta.has_value());
        if (!made) {
            batch.applied.results[i] = unexpected(made.error());
            return;
        }
        batch.prepared[i] = std::move(*made);
        t_batchWritten = &batch.written;
        batch.placed[i] = placeItem(*batch.prepared.at(i), batch.states.at(i), Succession{});
        t_batchWritten = nullptr;
    });

    // Collected on the calling thread once the workers are done, so the steps stand in the order
    // of the items whichever finished first.
    for (qsizetype i : std::as_const(indices)) {
        if (!batch.prepared.at(i))
            continue;
        batch.applied.results[i] = batch.placed.at(i).result;
        if (batch.placed.at(i).result && batch.placed.at(i).step.kind != StoreStep::Kind::none)
            batch.stepped.append(i);
    }
}

void LibrarySyncApplier::noteBatchOnInterfaceThread(const ItemBatch &batch)
{
    // One call: the collection records of new items, and the items whose
    // files are still to be asked of other devices.
    onInterfaceThread([&] {
        SyncChangeRecorder::Suppression suppression(m_services.syncRecorder());
        for (qsizetype i : std::as_const(batch.stepped)) {
            const StoreStep &step = batch.placed.at(i).step;
            if (step.reconcileCollections)
                m_collectionChanges.reconcileItemCollections(step.uuid, step.working.collections, step.working.updatedAt);
            noteContentPending(step);
        }
    });
}

Expected<QList<IndexWorkQueue::Work>, QString> LibrarySyncApplier::storeBatchRows(ItemBatch &batch,
                                                                                  ModelContext &context)
{
    QList<IndexWorkQueue::Work> work;
    SyncChangeRecorder::Suppression suppression(m_services.syncRecorder());
    for (qsizetype i : std::as_const(batch.stepped)) {
        const StoreStep &step = batch.placed.at(i).step;
        // A uuid without a stored row gives a null pointer here, which tells `runStoreStep` to
        // create the item without another read.
        auto done = runStoreStep(step, context, batch.stored.value(step.uuid));
        if (!done) {
            batch.applied.results[i] = unexpected(done.error());
            // One step that fails does not hold up the others; its item keeps the error and the
            // remaining rows are still saved.
            continue;
        }
        if (*done)
            work.append(std::move(**done));
    }
    if (auto saved = context.save(); !saved)
        return unexpected(saved.error().message());
    return work;
}

Expected<SyncApplyResult, QString> LibrarySyncApplier::applyItemDelete(const SyncOp &op)
{
    // Located before the hop: finding a folder may walk Archiv.
    const auto archiv = archivFolder();
    // A subject that is not a canonical uuid is not searched for on disk; the deletion then
    // depends on the store alone.
    const std::optional<QString> folder = archiv && ItemUuid::isCanonical(op.subjectID)
        ? m_locator.findItemFolder(op.subjectID, *archiv, false)
        : std::nullopt;
    return suppressedOnInterfaceThread([&]() -> Expected<SyncApplyResult, QString> {
        ModelContext &context = m_container->mainContext();
        auto fetched = StoredItemRefresh::fetchItem(op.subjectID, context);
        if (!fetched)
            return unexpected(fetched.error().message());
        const std::shared_ptr<Item> item = *fetched;
        // An item that is already gone counts as applied, so the same deletion can arrive twice.
        if (!item)
            return SyncApplyResult::applied;
        // Only a later second saves the item. Updated at 10:00:07.900 and deleted at 10:00:07.100,
        // both fall in second 7 and the deletion goes through, the same way `placeItem` settles a
        // tie.
        if (wholeSeconds(item->updatedAt()) > wholeSeconds(op.subjectUpdatedAt))
            return SyncApplyResult::skippedLocalNewer;

        FileStructureManager &layout = m_services.fileStructure();
        // The folder found on disk comes first, as it may lie elsewhere than the row says. If none
        // was found or it has gone since, the layout works from the item itself.
        if (folder && LibraryFileOps::isFolder(*folder))
            (void)layout.moveToTrash(*folder, op.subjectID);
        else
            (void)layout.moveItemToTrash(*item);
        // The locator and the set of known uuids must not go on naming the item, or later lookups
        // would answer from a state that is gone.
        m_locator.forget(op.subjectID);
        forgetKnownItem(op.subjectID);
        CollectionManager &collections = m_services.collectionManager();
        for (const QString &path : collections.collectionURLs(op.subjectID))
            (void)collections.removeItem(op.subjectID, path, true);

        queueIndexWork(IndexWorkQueue::Work::remove(op.subjectID));
        m_pendingContentUUIDs.remove(op.subjectID);
        // Removed last, because the steps above may still read the row. The removal and the index
        // work both wait for the next `flush`.
        context.remove(item);
        markStoreChanged();
        return SyncApplyResult::applied;
    });
}

Expected<SyncApplyResult, QString> LibrarySyncApplier::applyCrawlManifest(const QString &relativePath,
                                                                          const QString &sessionID,
                                                                          const QByteArray &bytes)
{
    // Takes the manifest directly, with no operation behind it and so without a succession, unlike
    // the crawl case in `applyOperation`.
    return m_crawl.apply(relativePath, sessionID, bytes);
}
