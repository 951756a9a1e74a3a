// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MirrorMaintainer.h"

#include <QLocale>

#include "MirrorThreads.h"

#include "Pellorin/backup/RestoreCounters.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionError.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionNode.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Tarvane/journal/JournalJson.h"
#include "Tarvane/packaging/ItemPackager.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <future>

// --- The library snapshot ------------------------------------------------

Expected<MirrorMaintainer::LibrarySnapshot, MirrorMaintainer::SnapshotFailure> MirrorMaintainer::librarySnapshot()
{
    // The flag in the failure tells a pause, which passes when the restore ends, from a real error
    // such as a missing store or a failed fetch.
    if (RestoreCounters::restoreDepth() > 0)
        return unexpected(SnapshotFailure { true, QStringLiteral("the mirror is paused while a restore runs") });
    if (!m_env.container)
        return unexpected(SnapshotFailure { false, QStringLiteral("no library store") });
    auto fetched = m_env.container->mainContext().fetch(FetchDescriptor<Item> {});
    if (!fetched)
        return unexpected(SnapshotFailure { false, fetched.error().message() });

    FileStructureManager &layout = m_env.library.fileStructure();
    CollectionManager &collections = m_env.library.collectionManager();
    const std::optional<QString> root = layout.libraryRootURL();
    LibrarySnapshot snapshot;
    for (const std::shared_ptr<Item> &item : *fetched) {
        // Recorded before the checks below, so an item whose content is pending or whose folder is
        // missing still counts as present, though it gets no entry in `items`.
        snapshot.presentUUIDs.insert(item->uuid());
        if (item->contentPending())
            continue;
        const auto folder = layout.itemDirectory(*item);
        if (!folder || !QFileInfo::exists(*folder))
            continue;
        ItemMeta meta = ItemMeta::from(*item);
        // Collection paths are stored relative to Collections, so the record does not depend on
        // where this library lies. A path that has no relative form is dropped, and without a
        // library root the list ends up empty.
        QStringList relative;
        if (root) {
            for (const QString &path : std::as_const(meta.collections)) {
                if (auto kept = collections.relativePathInCollections(path))
                    relative.append(*kept);
            }
        }
        meta.collections = relative;
        // Encoded after the collections were made relative, so the hash covers the record as it is
        // mirrored and does not change when the library merely moves.
        const QByteArray encoded = JournalJson::encode(meta.toJson());
        snapshot.items.append({ item->uuid(), meta, sha256Hex(encoded), *folder });
    }
    // Without a root the snapshot still succeeds, but its collections and folders stay empty.
    if (root) {
        collectMirrorCollections(collections.collections(), collections, snapshot.collectionRecords);
        const QString archiv = *root + QStringLiteral("/Archiv");
        collectArchivFolders(archiv, archiv, snapshot.folders, 0);
    }
    return snapshot;
}

// Walks the tree depth first, so a collection comes before those nested in it. A node without a
// relative path is left out itself, but its children are still visited.
void MirrorMaintainer::collectMirrorCollections(const QList<CollectionNode> &nodes, const CollectionManager &manager,
                                                QList<MirrorCollection> &into)
{
    for (const CollectionNode &node : nodes) {
        if (auto relative = manager.relativePathInCollections(node.path))
            into.append({ *relative, node.metadata });
        collectMirrorCollections(node.children, manager, into);
    }
}

// Lists the plain folders below Archiv, parents before children, as paths relative to `archiv`.
// `archiv` must be absolute and without a trailing slash, as the paths are cut by its length.
void MirrorMaintainer::collectArchivFolders(const QString &folder, const QString &archiv, QStringList &into, int depth)
{
    // Depth 0 lists the folders directly in Archiv, so the last call that still lists anything, at
    // depth 11, yields folders twelve levels down.
    if (depth > 11)
        return;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir() || entry.isSymLink())
            continue;
        const QString path = entry.absoluteFilePath();
        // A folder with a meta.json belongs to an item: it is neither listed nor entered.
        if (QFileInfo::exists(path + QStringLiteral("/meta.json")))
            continue;
        // With `archiv` "/lib/Archiv", 11 characters long, "/lib/Archiv/A/B" is cut at 12 and
        // leaves "A/B".
        into.append(path.mid(archiv.size() + 1));
        collectArchivFolders(path, archiv, into, depth + 1);
    }
}

// Tells runRestore whether an item can be passed over. It reads the main context, so runRestore
// calls it through m_main. A missing store, a failed fetch and an unknown uuid all answer false,
// which lets the restore go on with the item.
bool MirrorMaintainer::hasCurrentLocalCopy(const QString &uuid, const QDateTime &date)
{
    if (!m_env.container)
        return false;
    const auto fetched = ItemStore::fetch(uuid, m_env.container->mainContext());
    if (!fetched || !*fetched)
        return false;
    const std::shared_ptr<Item> &item = *fetched;
    // Compared in whole seconds, so a difference in milliseconds does not make the local copy look
    // old: 10:00:05.200 here against 10:00:05.900 in the backup counts as current.
    if (item->updatedAt().toMSecsSinceEpoch() / 1000 < date.toSecsSinceEpoch())
        return false;
    // A record whose content has not arrived is not a full copy, however new it is.
    return !item->contentPending();
}

// --- Restore -------------------------------------------------------------

namespace {

// Items unpacked before they are handed to the applier together.
constexpr qsizetype restoreBatchSize = 64;

} // namespace

// Runs a coroutine of the applier on the main thread and hands its result back to the calling
// thread. What `call` captures should be held by value or shared, as the applier is.
Expected<SyncApplyResult, QString> MirrorMaintainer::applyOnMain(
    std::function<QCoro::Task<Expected<SyncApplyResult, QString>>()> call)
{
    return m_main->await(std::move(call));
}

// Brings the backup back in a fixed order: crawl manifests, items in batches, then folders and
// collections, and at the end the notice to the rest of the program. Downloads and unpacking
// happen on the calling thread, while all work on the store and the applier goes through m_main.
// One item's failure is logged and counted, and the loop goes on.
MirrorMaintainer::RestoreCounts MirrorMaintainer::runRestore(const Progress &progress)
{
    RestoreCounts counts;
    const auto newName = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); };

    // Deletion times by item uuid. If the file cannot be fetched or decoded the map stays empty,
    // and no item is held back for having been deleted.
    QMap<QString, QDateTime> tombstones;
    {
        const QString staging = stagingFile(QStringLiteral("restore-tombstones.json"));
        auto remote = backupPath().appending(QStringLiteral("tombstones.json"));
        if (m_env.transport->download(*remote, staging)) {
            if (auto bytes = readWholeFile(staging)) {
                if (auto decoded = MirrorRecords::decodeTombstones(*bytes))
                    tombstones = *decoded;
            }
        }
        removeItemIgnoringErrors(staging);
    }

    QStringList names;
    if (auto entries = m_env.transport->list(itemsPath())) {
        for (const RemoteEntry &entry : *entries) {
            if (entry.name.endsWith(QStringLiteral(".meta.json")))
                names.append(entry.name);
        }
    }
    // All sidecars are announced to the transport before the loop below downloads them one after
    // another.
    for (const QString &name : std::as_const(names)) {
        if (auto remote = itemsPath().appending(name))
            m_env.transport->prefetch(*remote);
    }

    // Only the program's applier decides what a restore brings in.
    if (!m_env.applierFactory) {
        log(QStringLiteral("⚠️ Restore: no item applier is installed; nothing was restored"));
        // Every item found counts as failed, so the result does not look like an empty backup.
        counts.failed = int(names.size());
        return counts;
    }
    // Shared with the calls on the main thread that use it, which keep it
    // while they run also when the maintainer ends meanwhile; let go of on
    // the main thread, where it was made.
    std::shared_ptr<BackupItemApplier> applier
        = m_main->call([this] { return std::shared_ptr<BackupItemApplier>(m_env.applierFactory(m_env.container)); });
    // Covers the ways out before the reset near the end; after that reset `applier` is null and
    // nothing is posted. The queued lambda owns the last reference, so it is dropped when the main
    // thread's event loop gets to it.
    const auto releaseOnMain = qScopeGuard([&] {
        if (applier && !MirrorThreads::onMainThread())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [last = std::move(applier)] {}, Qt::QueuedConnection);
    });
    // Crawl folders are confined below Archiv, which a library that has
    // never held an item does not have yet.
    m_main->call([this] {
        if (const auto root = libraryRoot())
            QDir().mkpath(*root + QStringLiteral("/Archiv"));
    });
    restoreCrawlManifests(applier);

    // Unpacked items go to the applier a batch at a time: their folders are
    // placed side by side, flushed and stored together.
    struct Unpacked {
        QString name;
        ItemMeta meta;
        // `folder` lies inside `unpackFolder` and carries the item's own name. The outer one is
        // what gets removed after the batch, whether or not the applier moved the inner one away.
        QString folder;
        QString unpackFolder;
    };
    QList<Unpacked> batch;
    const auto applyBatch = [&] {
        if (batch.isEmpty())
            return;
        QList<BackupItemApplier::BatchItem> items;
        for (const Unpacked &item : std::as_const(batch))
            items.append({item.meta, item.folder});
        // The lambda copies both the applier and the items, so it does not depend on `batch`,
        // which is cleared below.
        const BackupItemApplier::BatchResult applied = m_main->await<BackupItemApplier::BatchResult>(
            [applier, items]() { return applier->applyBatch(items); });
        if (!applied.durable)
            log(QStringLiteral("⚠️ Restore: a batch of items could not be made durable"));
        // Results are matched to items by position. If the applier returns fewer results than it
        // got items, the rest count as failed: 64 items with 60 results leave four "not applied".
        for (qsizetype k = 0; k < batch.size(); ++k) {
            const Expected<SyncApplyResult, QString> result = k < applied.results.size()
                ? applied.results.at(k)
                : Expected<SyncApplyResult, QString>(unexpected(QStringLiteral("not applied")));
            if (!result) {
                log(QStringLiteral("⚠️ Restore: %1 failed: %2").arg(batch.at(k).name, result.error()));
                ++counts.failed;
            } else if (*result == SyncApplyResult::applied || *result == SyncApplyResult::appliedPayloadOnly) {
                ++counts.restored;
            } else {
                ++counts.skipped;
            }
            removeItemIgnoringErrors(batch.at(k).unpackFolder);
        }
        batch.clear();
    };

    // Makes the order of the restore, and with it the numbers in the progress text, independent of
    // how the transport lists the folder.
    std::sort(names.begin(), names.end());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (progress)
            progress(QCoreApplication::translate("MirrorMaintainer", "Restoring %1 of %2…")
                         .arg(QLocale().toString(i + 1), QLocale().toString(names.size())));
        // Named at random because the item's uuid is known only after this file has been decoded
        // and checked.
        const QString sidecarFile = stagingFile(QStringLiteral("restore-") + newName() + QStringLiteral(".json"));
        QString archiveFile;
        QString unpackFolder;
        // An unpacked folder handed to the batch is removed once it is applied.
        bool handedOver = false;
        // Runs at the end of each turn, also on every `continue`. The archive and its unpacking
        // folder are touched only once they have been named, which happens together further down.
        const auto cleanup = qScopeGuard([&] {
            if (!archiveFile.isEmpty()) {
                removeItemIgnoringErrors(archiveFile);
                if (!handedOver)
                    removeItemIgnoringErrors(unpackFolder);
            }
            removeItemIgnoringErrors(sidecarFile);
        });
        const auto fail = [&](const QString &message) {
            log(QStringLiteral("⚠️ Restore: %1 failed: %2").arg(name, message));
            ++counts.failed;
        };

        auto remote = itemsPath().appending(name);
        if (!remote) {
            fail(remote.error().message());
            continue;
        }
        if (auto downloaded = m_env.transport->download(*remote, sidecarFile); !downloaded) {
            fail(downloaded.error().message());
            continue;
        }
        auto bytes = readWholeFile(sidecarFile);
        if (!bytes) {
            fail(bytes.error());
            continue;
        }
        auto sidecar = Sidecar::decode(*bytes);
        if (!sidecar) {
            fail(sidecar.error());
            continue;
        }
        const QString uuid = sidecar->meta.uuid;
        // The id names staging files and folders: only a plain UUID may.
        if (!ItemUuid::isCanonical(uuid)) {
            fail(QStringLiteral("the sidecar names no valid item id"));
            continue;
        }
        // Two copies of one item never go side by side in a batch, nor share
        // its unpacking folder: the earlier one is applied first.
        if (std::any_of(batch.cbegin(), batch.cend(), [&](const Unpacked &item) { return item.meta.uuid == uuid; }))
            applyBatch();
        // A deletion wins only over an older record. Deleted at 12:00, an item last updated at
        // 11:00 is skipped, while one updated at 13:00, or at the very same moment, is restored.
        if (tombstones.contains(uuid) && tombstones.value(uuid) > sidecar->meta.updatedAt) {
            ++counts.skipped;
            continue;
        }
        const QDateTime updatedAt = sidecar->meta.updatedAt;
        // Asked before the archive is downloaded, so an item the library already holds costs only
        // its sidecar.
        if (m_main->call([&] { return hasCurrentLocalCopy(uuid, updatedAt); })) {
            ++counts.skipped;
            continue;
        }
        const QString archiveName = MirrorPolicy::resolveBackupFileName(sidecar->archiveName, uuid);
        auto archiveRemote = itemsPath().appending(archiveName);
        if (!archiveRemote) {
            fail(archiveRemote.error().message());
            continue;
        }
        // These names repeat for a second sidecar with the same uuid, which is why the batch
        // holding the first is applied before this point.
        archiveFile = stagingFile(QStringLiteral("restore-") + uuid + QStringLiteral(".aar"));
        unpackFolder = stagingFile(QStringLiteral("restore-") + uuid);
        if (auto downloaded = m_env.transport->download(*archiveRemote, archiveFile); !downloaded) {
            fail(downloaded.error().message());
            continue;
        }
        // The applier keeps the name of the folder it is handed: the item's
        // own folder name, not the staging one.
        const QString folder = unpackFolder + QLatin1Char('/')
            + FileStructureManager::itemDirectoryName(ItemFolderKey::from(sidecar->meta));
        // The hash from the sidecar goes along, so the unpacking can hold the archive against what
        // the sidecar describes.
        if (auto unpacked = ItemPackager::unpack(archiveFile, folder, sidecar->contentHash); !unpacked) {
            fail(unpacked.error().message());
            continue;
        }
        batch.append({name, sidecar->meta, folder, unpackFolder});
        // From here applyBatch removes the folder. If the guard did so at the end of this turn,
        // the batch would point at nothing.
        handedOver = true;
        if (batch.size() >= restoreBatchSize)
            applyBatch();
    }
    // Applies the remainder: with 150 items the loop has applied two batches of 64, and 22 are
    // left for this call if none were skipped or applied early.
    applyBatch();

    (void)applyOnMain([applier]() -> QCoro::Task<Expected<SyncApplyResult, QString>> {
        co_await applier->flushPendingChanges();
        co_return SyncApplyResult::applied;
    });
    // Must follow the last batch, because memberships are given only to items the store can
    // already find.
    restoreFoldersAndCollections();
    m_main->call([this] { announceRestore(); });
    // Drops this thread's reference on the main thread, where the applier was made.
    m_main->call([&] { applier.reset(); });
    if (progress)
        progress(QString());
    return counts;
}

// Hands each crawl record in the backup to the applier. A record that cannot be fetched, read or
// decoded is passed by without a word; one the applier turns down is logged, and neither stops the
// rest.
void MirrorMaintainer::restoreCrawlManifests(const std::shared_ptr<BackupItemApplier> &applier)
{
    const auto entries = m_env.transport->list(crawlsPath());
    if (!entries)
        return;
    for (const RemoteEntry &entry : *entries) {
        if (entry.isFolder || !entry.name.endsWith(QStringLiteral(".json")))
            continue;
        const QString staging = stagingFile(QStringLiteral("restore-crawl-")
                                            + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                            + QStringLiteral(".json"));
        const auto cleanup = qScopeGuard([&] { removeItemIgnoringErrors(staging); });
        auto remote = crawlsPath().appending(entry.name);
        if (!remote || !m_env.transport->download(*remote, staging))
            continue;
        const auto bytes = readWholeFile(staging);
        if (!bytes)
            continue;
        const auto object = JournalJson::decodeObject(*bytes);
        if (!object)
            continue;
        const QJsonValue session = object->value(QStringLiteral("sessionID"));
        const QJsonValue path = object->value(QStringLiteral("relativePath"));
        const QJsonValue manifest = object->value(QStringLiteral("manifestJSON"));
        // All three must be strings. manifestJSON is JSON text held inside a JSON string, so its
        // characters are passed on as bytes without being parsed here.
        if (!session.isString() || !path.isString() || !manifest.isString())
            continue;
        const QString relativePath = path.toString();
        const QString sessionID = session.toString();
        const QByteArray data = manifest.toString().toUtf8();
        auto applied = applyOnMain([applier, relativePath, sessionID, data] {
            return applier->applyCrawlManifest(relativePath, sessionID, data);
        });
        if (!applied)
            log(QStringLiteral("⚠️ Restore: crawl manifest %1 failed: %2").arg(entry.name, applied.error()));
    }
}

// Recreates the plain folders first, then the collections with their members. A missing folder
// list only leaves `folders` empty, and the collections are restored all the same.
void MirrorMaintainer::restoreFoldersAndCollections()
{
    QStringList folders;
    {
        const QString staging = stagingFile(QStringLiteral("restore-folders.json"));
        auto remote = backupPath().appending(QStringLiteral("folders.json"));
        if (m_env.transport->download(*remote, staging)) {
            if (auto bytes = readWholeFile(staging)) {
                if (auto decoded = MirrorRecords::decodeTextList(*bytes))
                    folders = *decoded;
            }
        }
        removeItemIgnoringErrors(staging);
    }
    // The folders are made in a single call on the main thread, since the list is already
    // complete; without a library root none are made.
    m_main->call([&] {
        const auto root = libraryRoot();
        if (!root)
            return;
        const QString archiv = *root + QStringLiteral("/Archiv");
        for (const QString &path : std::as_const(folders)) {
            if (path.isEmpty() || path.contains(QStringLiteral("..")))
                continue;
            // A path from the shared folder must stay below Archiv: an
            // absolute one or one through a link is passed over.
            if (auto confined = SafePath::confine(archiv, path))
                QDir().mkpath(*confined);
        }
    });

    const auto entries = m_env.transport->list(collectionsPath());
    if (!entries)
        return;
    for (const RemoteEntry &entry : *entries) {
        if (!entry.name.endsWith(QStringLiteral(".json")))
            continue;
        const QString staging = stagingFile(QStringLiteral("restore-col-")
                                            + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                            + QStringLiteral(".json"));
        const auto cleanup = qScopeGuard([&] { removeItemIgnoringErrors(staging); });
        auto remote = collectionsPath().appending(entry.name);
        if (!remote || !m_env.transport->download(*remote, staging))
            continue;
        const auto bytes = readWholeFile(staging);
        if (!bytes)
            continue;
        const auto record = MirrorCollection::decode(*bytes);
        // An empty path would mean the Collections folder itself, which is no collection to
        // restore.
        if (!record || record->relativePath.isEmpty() || record->relativePath.contains(QStringLiteral("..")))
            continue;
        // Filled on the main thread, where the items can be read, and written out afterwards on
        // this one.
        QList<std::pair<QString, QByteArray>> sidecars;
        m_main->call([&] { sidecars = applyMirroredCollection(*record); });
        // The members' meta.json files are written here, off the main thread.
        for (const auto &[path, bytes] : std::as_const(sidecars)) {
            // Removing a link takes away the link and not its target, so the write that follows
            // cannot go through it to a file elsewhere.
            if (QFileInfo(path).isSymLink())
                QFile::remove(path);
            if (auto written = writeFileAtomically(path, bytes); !written)
                log(QStringLiteral("Mirror restore: ") + written.error());
        }
    }
}

// Creates the collection if it is missing and adds those of its members the store holds. Returns
// the path and new bytes of each meta.json to be written, leaving the writing to the caller; the
// list is empty when nothing changed or a step failed. Runs on the main thread, as it uses the
// main context.
QList<std::pair<QString, QByteArray>> MirrorMaintainer::applyMirroredCollection(const MirrorCollection &record)
{
    // Held until the method returns, so it spans the membership changes and the save as well.
    SyncChangeRecorder::Suppression quiet(m_env.library.syncRecorder());
    const auto root = libraryRoot();
    if (!root || !m_env.container)
        return {};
    const QString collectionsFolder = *root + QStringLiteral("/Collections");
    const auto confined = SafePath::confine(collectionsFolder, record.relativePath);
    if (!confined)
        return {};
    const QString folder = QDir::cleanPath(*confined);
    const QString file = folder + QLatin1Char('/') + CollectionMetadata::fileName();
    // A collection that exists keeps its own record. A new one starts without members, and
    // addMembers then enters only those found: if the backup lists three and the store has two,
    // two are recorded.
    if (!QFileInfo::exists(file)) {
        CollectionMetadata fresh = record.metadata;
        fresh.items.clear();
        QDir().mkpath(folder);
        (void)fresh.write(folder);
    }
    CollectionManager &collections = m_env.library.collectionManager();
    ModelContext &context = m_env.container->mainContext();
    const auto fetched = ItemStore::fetchAll(record.metadata.items, context);
    // The folder and its record stay even when none of the members are here.
    if (!fetched || fetched->isEmpty())
        return {};
    const QList<std::shared_ptr<Item>> &members = *fetched;
    QStringList uuids;
    for (const std::shared_ptr<Item> &item : members)
        uuids.append(item->uuid());
    // The collection's record once for all its members, the store once.
    if (auto added = collections.addMembers(uuids, folder, true); !added) {
        log(QStringLiteral("Mirror restore: memberships of %1 failed: %2").arg(record.relativePath, added.error().message()));
        return {};
    }
    QList<std::pair<QString, QByteArray>> sidecars;
    for (const std::shared_ptr<Item> &item : std::as_const(members)) {
        QStringList paths = item->collections();
        // The item lists this collection already, so its meta.json needs no rewriting. The
        // comparison is by exact text, which is why `folder` was cleaned above.
        if (paths.contains(folder))
            continue;
        paths.append(folder);
        item->setCollections(paths);
        if (const auto itemFolder = m_env.library.fileStructure().itemDirectory(*item))
            sidecars.append({*itemFolder + QStringLiteral("/meta.json"), ItemMeta::from(*item).encode()});
    }
    if (!sidecars.isEmpty())
        (void)context.save();
    return sidecars;
}

// Called once everything is in place, so whoever reloads on these notices finds items, folders and
// memberships together. The collections are set up again before the first notice goes out.
void MirrorMaintainer::announceRestore()
{
    m_env.library.collectionManager().initializeCollectionsDirectory();
    ItemStore::postRefreshItemList();
    ItemStore::postRefreshArchivFolders();
    NotificationCenter::shared().post(QStringLiteral("LibraryImported"));
}
