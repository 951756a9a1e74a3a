// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryRestoreApplier.h"

#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Brings a backup's items and crawl manifests into the open library, one per call. For an item,
// the incoming version is weighed against the local one, then the files are put in place, and only
// then is the store changed; a manifest goes through a similar choice but touches a single file.
// Store changes and the folders to index gather in members shared between calls until
// flushPendingChanges saves the store and queues the indexing. A run of applyItem calls therefore
// has to end with a flush.
const QString metaFileName = QStringLiteral("meta.json");

// Copies a folder tree; links are left behind, since a restored folder that
// held one could lead a later walk out of the library.
Expected<bool, QString> copyTree(const QString &from, const QString &to)
{
    std::error_code error;
    fs::create_directories(LibraryFileOps::toPath(to), error);
    if (error)
        return unexpected(QStringLiteral("cannot create %1: %2").arg(to, QString::fromStdString(error.message())));
    const auto entries = LibraryFileOps::list(from, false);
    if (!entries)
        return unexpected(QStringLiteral("cannot list %1").arg(from));
    for (const LibraryFileOps::Entry &entry : *entries) {
        const QString target = to + QLatin1Char('/') + entry.name;
        if (entry.isSymLink)
            continue;
        if (entry.isFolder) {
            // The first failure ends the whole copy and leaves what was copied so far;
            // installFolder removes that remainder.
            auto copied = copyTree(entry.path, target);
            if (!copied)
                return copied;
            continue;
        }
        // This overload reports through `error` instead of throwing and clears it on success, so
        // one variable serves the whole loop. A file already at the target is overwritten.
        fs::copy_file(LibraryFileOps::toPath(entry.path), LibraryFileOps::toPath(target),
                      fs::copy_options::overwrite_existing, error);
        if (error)
            return unexpected(
                QStringLiteral("cannot copy %1: %2").arg(entry.path, QString::fromStdString(error.message())));
    }
    return true;
}

// A path that does not exist is no error, so callers use this to clear leftovers without looking
// first. A link is removed itself, not what it points to. Failures are not reported.
void removeTree(const QString &path)
{
    std::error_code error;
    fs::remove_all(LibraryFileOps::toPath(path), error);
}

// Puts the staged files in place of the item's folder: the copy is made
// beside the target under a hidden name first, so a failed copy leaves the
// local folder as it was.
Expected<QString, QString> installFolder(const QString &staged, bool takeStaged, const QString &parent,
                                         const QString &name, const std::optional<QString> &previous,
                                         const QString &uuid, const QByteArray &metaBytes)
{
    auto made = LibraryFileOps::makeFolder(parent);
    if (!made)
        return unexpected(made.error());
    // The uuid in the name keeps installs of different items into one parent apart. What an
    // interrupted attempt for the same item left behind is cleared before the new copy starts.
    const QString copy = parent + QStringLiteral("/.restore-") + uuid;
    removeTree(copy);
    // The staged folder is the restore's own copy, on the library's volume:
    // taking it is a rename, where copying would write every page again.
    Expected<bool, QString> copied = true;
    // When the rename fails, the code falls back to copying. After a successful rename nothing is
    // left at `staged`; after a copy it is still there.
    if (!takeStaged || !LibraryFileOps::moveWithoutReplacing(staged, copy))
        copied = copyTree(staged, copy);
    // Written after the files, over any meta.json that came with them: the caller has changed the
    // metadata to fit this library, and the sidecar has to match what goes into the store.
    if (copied)
        copied = writeFileAtomically(copy + QLatin1Char('/') + metaFileName, metaBytes);
    if (!copied) {
        removeTree(copy);
        return unexpected(copied.error());
    }
    const QString target = parent + QLatin1Char('/') + name;
    QString aside;
    // `aside` is captured by reference, so this sees the value set further down. It stays empty
    // when there was no earlier folder, and then there is nothing to put back.
    const auto putBack = [&] {
        if (!aside.isEmpty())
            LibraryFileOps::moveWithoutReplacing(aside, *previous);
    };
    // The old folder is renamed, not deleted, until the new one is in place. This also frees the
    // name when both are the same path: the old folder becomes ".replaced-" plus the uuid, the
    // copy takes the name, and only then is the old one removed.
    if (previous && LibraryFileOps::exists(*previous)) {
        aside = QFileInfo(*previous).absolutePath() + QStringLiteral("/.replaced-") + uuid;
        removeTree(aside);
        auto moved = LibraryFileOps::moveWithoutReplacing(*previous, aside);
        if (!moved) {
            removeTree(copy);
            return unexpected(moved.error());
        }
    }
    auto placed = LibraryFileOps::moveWithoutReplacing(copy, target);
    if (!placed) {
        // The copy is dropped first and the old folder returned second, so a failed install ends
        // with the item where it was.
        removeTree(copy);
        putBack();
        return unexpected(placed.error());
    }
    if (!aside.isEmpty())
        removeTree(aside);
    return target;
}

// Overwrites each field listed here, with empty values too, so nothing of the local version is
// merged in. `meta` must already have been adapted to this library by applyItem, because its
// collections and folder path are taken over as they are.
void fillFromMeta(Item &item, const ItemMeta &meta, ModelContext &context)
{
    item.setUrl(meta.url);
    item.setCanonicalUrl(meta.canonicalUrl);
    item.setTitle(meta.title);
    item.setAuthors(meta.authors);
    item.setDomain(meta.domain);
    item.setCapturedAt(meta.capturedAt);
    item.setTags(meta.tags);
    item.setUpdatedAt(meta.updatedAt);
    item.setSizeBytes(meta.sizeBytes);
    item.setIsFavorite(meta.flags.favorite);
    item.setIsPinned(meta.flags.pin);
    item.setIsRead(meta.flags.read);
    item.setOcrDone(meta.flags.ocrDone);
    item.setHasScripts(meta.flags.hasScripts);
    item.setScriptsEnabledInViewer(meta.flags.scriptsEnabledInViewer);
    item.setHasArticleFormat(meta.formats.article);
    item.setHasHtmlFormat(meta.formats.html);
    item.setHasPdfFormat(meta.formats.pdf);
    item.setHasScreenshotFormat(meta.formats.screenshot);
    item.setHasMhtmlFormat(meta.formats.mhtml);
    item.setHasWebarchiveFormat(meta.formats.webarchive);
    item.setHasMarkdownFormat(meta.formats.markdown);
    item.setCrawlSessionID(meta.crawlSessionID);
    item.setIsCrawlLandingPage(meta.isCrawlLandingPage.value_or(false));
    item.setCollections(meta.collections);
    item.setPhysicalFolderPath(meta.physicalFolderPath);
    item.setContentPending(false);
    // Snapshots are not matched one by one: the old ones are removed from the store and the list
    // is built again from the metadata.
    for (const auto &snapshot : item.snapshots())
        context.remove(snapshot);
    for (const SnapshotMeta &entry : meta.snapshots) {
        // An entry whose path fails the check is left out on its own; the item and its other
        // snapshots are still taken.
        if (!Item::isSafeSnapshotPath(entry.relativePath))
            continue;
        auto snapshot = std::make_shared<Snapshot>(meta.uuid, entry.type, entry.relativePath, entry.contentHash,
                                                   entry.byteSize);
        snapshot->setCreatedAt(entry.createdAt);
        item.addSnapshot(snapshot);
        context.insert(snapshot);
    }
}

// Takes the update time, else the finishing time, else the creation time. A crawl created at 10:00
// and finished at 10:05 with no update counts as 10:05. The result is in whole seconds, so two
// changes within one second tie, and an invalid date gives nothing, so that it is not compared as
// a number.
std::optional<qint64> latestStamp(const CrawlManifest::SyncHeader &header)
{
    const QDateTime latest = header.updatedAt.value_or(header.finishedAt.value_or(header.createdAt));
    if (!latest.isValid())
        return std::nullopt;
    return latest.toSecsSinceEpoch();
}

} // namespace

// A null collaborator stands for the process's shared one.
LibraryRestoreApplier::LibraryRestoreApplier(std::shared_ptr<ModelContainer> container, FileStructureManager *layout,
                                             SyncChangeRecorder *recorder, Corlith::SearchIndexManager *searchIndex,
                                             bool takesStagedFolders)
    : m_container(std::move(container))
    , m_layout(layout ? *layout : FileStructureManager::shared())
    , m_recorder(recorder ? *recorder : SyncChangeRecorder::shared())
    , m_searchIndex(searchIndex ? *searchIndex : Corlith::SearchIndexManager::shared())
    , m_takesStagedFolders(takesStagedFolders)
{
}

// Appliers made here take over staged folders by renaming them where they can, so the staged tree
// empties as items are applied. One made with `takesStagedFolders` false copies them and leaves
// the tree alone.
BackupItemApplierFactory LibraryRestoreApplier::factory()
{
    return [](const std::shared_ptr<ModelContainer> &container) -> std::unique_ptr<BackupItemApplier> {
        return std::make_unique<LibraryRestoreApplier>(container, nullptr, nullptr, nullptr, true);
    };
}

// Turns a collection path relative to Collections into a full local one: "Work//AI" becomes
// "Collections/Work/AI" below the root, while "", "/Work" and "Work/../AI" give nothing. The test
// for ".." has to come before cleanPath, which would resolve it and could lead out of the folder.
std::optional<QString> LibraryRestoreApplier::localCollectionPath(const QString &libraryRoot, const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return std::nullopt;
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.isEmpty() || pieces.contains(QStringLiteral("..")))
        return std::nullopt;
    return QDir::cleanPath(libraryRoot + QStringLiteral("/Collections/") + pieces.join(QLatin1Char('/')));
}

// Stricter than localCollectionPath: the split keeps empty pieces, so "a//b" and "a/" are refused
// as well as "a/./b" and "a/../b". It looks at the text only; both callers also pass the path
// through SafePath::confine before using it on disk.
bool LibraryRestoreApplier::isSafeFolderPath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return false;
    for (const QString &piece : path.split(QLatin1Char('/'))) {
        if (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String(".."))
            return false;
    }
    return true;
}

// The results `skippedLocalNewer` and `unchanged` are returned before anything is written. After
// that, files come before the store, so a failed file step leaves the item's row as it was.
QCoro::Task<Expected<SyncApplyResult, QString>> LibraryRestoreApplier::applyItem(ItemMeta meta,
                                                                                 std::optional<QString> itemFolder)
{
    const std::optional<QString> root = m_layout.libraryRootURL();
    if (!root)
        co_return unexpected(QStringLiteral("no library is open"));
    if (!ItemUuid::isCanonical(meta.uuid))
        co_return unexpected(QStringLiteral("\"%1\" is no item identifier").arg(meta.uuid));

    QStringList collections;
    // Paths that cannot be used are dropped without failing the item. Duplicates are looked for
    // after the conversion, so "A/B" and "A//B" end up as one entry, in the order of first
    // appearance.
    for (const QString &path : std::as_const(meta.collections)) {
        if (const auto local = localCollectionPath(*root, path); local && !collections.contains(*local))
            collections.append(*local);
    }
    // The adapted values go back into `meta`, so the comparison, the sidecar and the store below
    // all work on the same data. Without this, the byte comparison would set the backup's relative
    // paths against local full ones.
    meta.collections = collections;
    if (meta.physicalFolderPath.isEmpty()) {
        meta.physicalFolderPath = QStringLiteral("Inbox");
    } else if (!isSafeFolderPath(meta.physicalFolderPath)) {
        Log::warning(QStringLiteral("Sync: item %1 carries an unsafe folder path — placing it in Inbox").arg(meta.uuid));
        meta.physicalFolderPath = QStringLiteral("Inbox");
    }

    const qint64 incomingSeconds = meta.updatedAt.toSecsSinceEpoch();
    // A local deletion wins a tie: deleted at second 100, an incoming version from second 100 is
    // skipped and one from 101 goes on.
    if (const auto deleted = m_recorder.pendingLocalDeleteDate(meta.uuid);
        deleted && deleted->toSecsSinceEpoch() >= incomingSeconds)
        co_return SyncApplyResult::skippedLocalNewer;

    ModelContext &context = m_container->mainContext();
    auto fetched = ItemStore::fetch(meta.uuid, context);
    if (!fetched)
        co_return unexpected(fetched.error().message());
    std::shared_ptr<Item> local = *fetched;
    std::optional<QString> previousFolder;
    if (local) {
        const ItemMeta localMeta = ItemMeta::from(*local);
        const qint64 localSeconds = localMeta.updatedAt.toSecsSinceEpoch();
        if (localSeconds > incomingSeconds)
            co_return SyncApplyResult::skippedLocalNewer;
        // Times are compared in whole seconds, so different edits can tie. Equal encodings mean
        // that there is nothing to do; otherwise the tiebreak chooses by content, and when it
        // gives no answer the local version stays.
        if (localSeconds == incomingSeconds) {
            const QByteArray incoming = meta.encode();
            const QByteArray present = localMeta.encode();
            if (incoming == present)
                co_return SyncApplyResult::unchanged;
            if (!CanonicalTiebreak::prefers(incoming, present).value_or(false))
                co_return SyncApplyResult::skippedLocalNewer;
        }
        // The search uses the local metadata, since the incoming version may name another folder.
        // It tries the folder the store knows first and all of Archiv after that. If neither has
        // it, the item is installed as if it had no earlier folder.
        previousFolder = m_layout.findItemDirectoryInFolder(ItemFolderKey::from(localMeta),
                                                            *root + QStringLiteral("/Archiv/")
                                                                + localMeta.physicalFolderPath);
        if (!previousFolder)
            previousFolder = m_layout.searchArchiv(ItemFolderKey::from(localMeta));
    }

    LibraryFileOps::makeFolder(*root + QStringLiteral("/Archiv"));
    const auto parent = SafePath::confine(*root + QStringLiteral("/Archiv"), meta.physicalFolderPath);
    if (!parent)
        co_return unexpected(parent.error());
    QString name = itemFolder ? QFileInfo(*itemFolder).fileName() : QString();
    // The staged folder's name is kept only when it is a single plain component, is not hidden and
    // contains the uuid; otherwise a name is built from the metadata. Without a staged folder the
    // name is empty, and an empty name cannot contain the uuid, so it is built then too.
    if (!SafePath::isSafeComponent(name) || name.startsWith(QLatin1Char('.')) || !name.contains(meta.uuid, Qt::CaseInsensitive))
        name = FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));

    const QByteArray metaBytes = meta.encode();
    QString placed;
    if (itemFolder) {
        const QString staged = *itemFolder;
        const QString parentPath = *parent;
        const QString uuid = meta.uuid;
        const auto previous = previousFolder;
        const bool take = m_takesStagedFolders;
        // The lambda captures copies, among them the member flag read just above, so the worker
        // thread does not reach into the applier.
        auto installing = QtConcurrent::run([staged, take, parentPath, name, previous, uuid, metaBytes] {
            return installFolder(staged, take, parentPath, name, previous, uuid, metaBytes);
        });
        const Expected<QString, QString> installed = co_await installing;
        if (!installed)
            co_return unexpected(installed.error());
        placed = *installed;
    } else {
        // With no staged folder only metadata arrives. The sidecar is written into the item's
        // existing folder, whose other files stay, or into a new folder when there is none.
        placed = previousFolder.value_or(*parent + QLatin1Char('/') + name);
        auto made = LibraryFileOps::makeFolder(placed);
        if (made)
            made = writeFileAtomically(placed + QLatin1Char('/') + metaFileName, metaBytes);
        if (!made)
            co_return unexpected(made.error());
    }

    // The store is read again: the item may have gone while the files were copied.
    {
        // Keeps the recorder from noting the restore's own write as a local change. The enclosing
        // braces end the suppression right after the store is updated.
        SyncChangeRecorder::Suppression quiet(m_recorder);
        auto again = ItemStore::fetch(meta.uuid, context);
        std::shared_ptr<Item> item = again ? *again : nullptr;
        if (item)
            fillFromMeta(*item, meta, context);
        else
            Item::fromMeta(meta, context);
    }
    m_storeChanged = true;
    // The list keeps the order of first appearance and the hash the latest folder, so an item
    // applied twice before a flush is indexed once, from where it lies now.
    if (!m_pendingIndex.contains(meta.uuid))
        m_pendingOrder.append(meta.uuid);
    m_pendingIndex.insert(meta.uuid, placed);
    co_return SyncApplyResult::applied;
}

// Input that cannot be used answers `unchanged`: no open library, a refused path, data that does
// not decode or that names another session. An error is returned only when the folder or the file
// cannot be written.
QCoro::Task<Expected<SyncApplyResult, QString>> LibraryRestoreApplier::applyCrawlManifest(QString relativePath,
                                                                                          QString sessionID,
                                                                                          QByteArray data)
{
    const std::optional<QString> root = m_layout.libraryRootURL();
    if (!root || !isSafeFolderPath(relativePath))
        co_return SyncApplyResult::unchanged;
    const auto folder = SafePath::confine(*root + QStringLiteral("/Archiv"), relativePath);
    if (!folder)
        co_return SyncApplyResult::unchanged;
    const auto incoming = CrawlManifest::SyncHeader::decode(data);
    if (!incoming || incoming->sessionID != sessionID)
        co_return SyncApplyResult::unchanged;

    const QString file = *folder + QStringLiteral("/crawl.json");
    if (LibraryFileOps::existsNotLink(file)) {
        const auto present = readWholeFile(file);
        if (present && *present == data)
            co_return SyncApplyResult::unchanged;
        // The local file can hold back the incoming one only if it can be read and decoded and
        // both sides have a valid time. In any other case the incoming manifest is written.
        if (present) {
            if (const auto local = CrawlManifest::SyncHeader::decode(*present)) {
                const auto localStamp = latestStamp(*local);
                const auto incomingStamp = latestStamp(*incoming);
                if (localStamp && incomingStamp) {
                    if (*localStamp > *incomingStamp)
                        co_return SyncApplyResult::skippedLocalNewer;
                    // Here the tiebreak is asked about the local data first, so when it gives no
                    // answer the incoming manifest is written. In applyItem the same lack of an
                    // answer keeps the local version.
                    if (*localStamp == *incomingStamp && CanonicalTiebreak::prefers(*present, data).value_or(false))
                        co_return SyncApplyResult::skippedLocalNewer;
                }
            }
        }
    }
    auto written = LibraryFileOps::makeFolder(*folder);
    if (written)
        written = writeFileAtomically(file, data);
    if (!written)
        co_return unexpected(written.error());
    co_return SyncApplyResult::applied;
}

// The result tells only whether the store was saved, and is true when there was nothing to save.
// Indexing is queued and not waited for, so the new text may become findable some time after this
// returns.
QCoro::Task<bool> LibraryRestoreApplier::flushPendingChanges()
{
    ModelContext &context = m_container->mainContext();
    bool durable = true;
    if (m_storeChanged && context.hasChanges()) {
        SyncChangeRecorder::Suppression quiet(m_recorder);
        if (auto saved = context.save(); !saved) {
            Log::warning(QStringLiteral("Backup import: saving the store failed: ") + saved.error().message());
            durable = false;
        }
    }
    m_storeChanged = false;

    QList<std::pair<Corlith::IndexEntry, QString>> work;
    // Index entries are built here, from the main context's items, so the pool job needs no access
    // to the store. An item that has left the store since it was applied is passed over.
    for (const QString &uuid : std::as_const(m_pendingOrder)) {
        auto item = ItemStore::fetch(uuid, context);
        if (item && *item)
            work.append({SearchIndexSupport::makeIndexEntry(**item), m_pendingIndex.value(uuid)});
    }
    m_pendingOrder.clear();
    m_pendingIndex.clear();
    if (work.isEmpty())
        co_return durable;
    Corlith::SearchIndexManager *index = &m_searchIndex;
    // The job owns its work list and a plain pointer to the index, not the applier, which may be
    // gone before the job runs. Reading the text from the item folders is left to the pool thread
    // because it goes to disk.
    QThreadPool::globalInstance()->start([work = std::move(work), index] {
        QList<SearchIndexSupport::BatchOp> operations;
        operations.reserve(work.size());
        for (const auto &[entry, folder] : work) {
            const QString body = SearchIndexSupport::plainText(SearchIndexSupport::readIndexableText(folder));
            // At most 500,000 characters of an item's text reach the index; what lies beyond that
            // is not searchable.
            operations.append(SearchIndexSupport::BatchOp::index(
                entry, Corlith::SearchContent{SearchIndexSupport::truncatedToCharacters(body, 500'000), std::nullopt}));
        }
        // Runs after all texts have been read, so the whole flush goes to the index as one batch.
        SearchIndexSupport::apply(operations, *index);
    });
    co_return durable;
}
