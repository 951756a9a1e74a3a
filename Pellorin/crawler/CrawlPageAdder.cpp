// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlPageAdder.h"

#include "Pellorin/capture/pipeline/CaptureError.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/crawler/CrawlCapture.h"
#include "Pellorin/crawler/CrawlError.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace CrawlPageAdder {

namespace {

// Recaptures or adds single pages in a finished crawl and brings crawl.json, the links between
// pages, the stored rows, the search index and sync into line. A change first finds the crawl
// folder and its manifest, captures the page, then reads crawl.json again, edits it and writes it.
// Next the relinker rewrites the pages' links, and what it reports flows through
// refreshStoredRecords into rows and index, then through touchRelinkedItems into meta.json and
// sync. That order matters, since each step builds on what the one before has stored. At the end
// of a crawl run, recordCrawlForSync passes the held pages to sync.
QString crawlErrorText(CrawlError::Code code)
{
    return CrawlError::of(code).errorDescription();
}

// crawl.json is written on the restore's own thread: it cannot wait for a
// restore, so it is refused while one moves the folders, and for good once a
// replace has taken the crawl's folder away.
std::optional<QString> refusedByRestore(quint64 libraryGeneration)
{
    const LibrarySwapGate &gate = LibrarySwapGate::shared();
    // The caller takes the count before its first wait. A replace that began and ended during a
    // capture leaves the gate open again, but the count has moved, say from 3 to 4, and the write
    // is still refused.
    if (gate.isClosed() || gate.replacements() != libraryGeneration)
        return crawlErrorText(CrawlError::Code::libraryRestored);
    return std::nullopt;
}

// Null, the default argument of recapture and addPage, stands for the program's shared controller.
const CrawlSessionController &controllerOr(const CrawlSessionController *controller)
{
    return controller ? *controller : CrawlSessionController::shared();
}

// The crawl folder of an item: its folder path below Archiv, which may have
// come by sync, confined to Archiv.
std::optional<QString> crawlFolderOf(const Item &item, FileStructureManager &layout)
{
    // Without a library root there is no Archiv to confine the path to, so the item counts as
    // having no crawl.
    const auto root = layout.libraryRootURL();
    if (!root)
        return std::nullopt;
    auto folder = SafePath::confine(*root + QStringLiteral("/Archiv"), item.physicalFolderPath());
    if (!folder) {
        Log::warning(QStringLiteral("CrawlPageAdder: the crawl folder \"%1\" is not allowed: %2")
                         .arg(item.physicalFolderPath(), folder.error()));
        return std::nullopt;
    }
    return *folder;
}

std::optional<Context> contextFrom(const Item &item, const QString &crawlFolder, const std::optional<CrawlManifest> &manifest)
{
    // An item without a session id compares unequal to any manifest's, so the id taken from the
    // item below has a value. A folder holding another crawl's manifest is turned away here too.
    if (!manifest || manifest->sessionID != item.crawlSessionID())
        return std::nullopt;
    // The values follow the order of Context's fields. Both folder paths are strings, so swapping
    // them would still compile.
    return Context { *item.crawlSessionID(), crawlFolder, item.physicalFolderPath(), manifest->configuration, *manifest };
}

// Whether the page in `dirName` of the crawl folder still has its saved
// page. A name that could leave the folder has none.
bool hasSnapshot(const QString &crawlFolder, const QString &dirName)
{
    auto folder = SafePath::confine(crawlFolder, dirName);
    if (!folder)
        return false;
    // Only a regular file counts, not a directory of that name. The content is not looked at, so
    // an empty file counts as a saved page.
    return QFileInfo(*folder + QStringLiteral("/snapshot.html")).isFile();
}

// Several records may name one folder; the first in the manifest decides which item the folder
// stands for.
QHash<QString, QString> uuidsByDirName(const CrawlManifest &manifest)
{
    QHash<QString, QString> map;
    for (const CrawlPageRecord &page : manifest.pages) {
        if (!map.contains(page.itemDirName))
            map.insert(page.itemDirName, page.itemUUID);
    }
    return map;
}

} // namespace

// The reason for a failure is dropped here. Callers see only that there is no manifest and report
// their own error.
std::optional<CrawlManifest> readManifest(const QString &crawlFolder)
{
    auto manifest = CrawlManifest::read(crawlFolder);
    if (!manifest)
        return std::nullopt;
    return *manifest;
}

// Reads the file before returning, so no wait falls between looking at the item and having its
// manifest; `context` is the variant that leaves the calling thread free.
std::optional<Context> loadContext(const Item &item, const CrawlServices &services)
{
    if (!item.crawlSessionID())
        return std::nullopt;
    const auto folder = crawlFolderOf(item, services.library.fileStructure());
    if (!folder)
        return std::nullopt;
    return contextFrom(item, *folder, readManifest(*folder));
}

QCoro::Task<std::optional<Context>> context(std::shared_ptr<Item> item, CrawlServices services)
{
    if (!item || !item->crawlSessionID())
        co_return std::nullopt;
    const auto folder = crawlFolderOf(*item, services.library.fileStructure());
    if (!folder)
        co_return std::nullopt;
    // The job holds its own copy of the folder path and touches neither the item nor the services,
    // which stay with the coroutine.
    QFuture<std::optional<CrawlManifest>> reading
        = QtConcurrent::run(QThreadPool::globalInstance(), [folder = *folder] { return readManifest(folder); });
    const std::optional<CrawlManifest> manifest = co_await reading;
    // The session id is compared after the wait, with the value the item has by then.
    co_return contextFrom(*item, *folder, manifest);
}

// Captures under the item's existing uuid, marks its record as made by the browser, then relinks
// the crawl. A failed capture returns before crawl.json is touched.
QCoro::Task<Expected<bool, QString>> recapture(std::shared_ptr<Item> item, QPointer<ModelContext> modelContext,
    CrawlServices services, const CrawlSessionController *controller)
{
    // A running crawl writes its own crawl.json again and again as pages are added, so a second
    // writer is kept out.
    if (controllerOr(controller).isBusy())
        co_return unexpected(crawlErrorText(CrawlError::Code::alreadyRunning));
    // Taken before the first wait, so that refusedByRestore can tell whether the library was
    // replaced during the capture.
    const quint64 libraryGeneration = LibrarySwapGate::shared().replacements();
    // A null item gives no context and leaves at the next test, so the code below may use the item
    // freely.
    const std::optional<Context> context = item ? loadContext(*item, services) : std::nullopt;
    if (!context)
        co_return unexpected(crawlErrorText(CrawlError::Code::manifestUnavailable));
    // The plain address is used only when no canonical one is set. A canonical address that is set
    // but empty is not replaced by it and ends as an invalid address.
    const QUrl address(item->canonicalUrl().value_or(item->url()));
    if (address.isEmpty() || !address.isValid())
        co_return unexpected(CaptureError(CaptureError::invalidURL).errorDescription());

    // The item's uuid goes along, which addPage leaves out, and no collections or tags are passed,
    // where addPage hands over those of the crawl's settings.
    const CaptureRequest request = CrawlCapture::request(address, CrawlCapture::options(context->configuration, false),
        {}, {}, context->crawlFolderRelativePath, context->sessionID, item->uuid());
    QCoro::Task<Expected<CrawlCapture::CapturedPage, CrawlCapture::Failure>> capturing
        = CrawlCapture::captureItem(services.capturePipeline(), request, modelContext);
    const auto captured = co_await std::move(capturing);
    if (!captured)
        co_return unexpected(captured.error().message);

    // Read again, because the file may have changed while the capture ran; writing the copy in
    // `context` would undo such a change.
    std::optional<CrawlManifest> manifest = readManifest(context->crawlFolderURL);
    if (!manifest)
        co_return unexpected(crawlErrorText(CrawlError::Code::manifestUnavailable));
    std::optional<QString> recapturedDir;
    // When no record carries the uuid, the manifest stays as read, the write finds nothing to
    // change and no folder is noted as recaptured.
    for (CrawlPageRecord &page : manifest->pages) {
        if (page.itemUUID == item->uuid()) {
            page.browserHint.reset();
            page.engine = QStringLiteral("browser");
            recapturedDir = page.itemDirName;
            break;
        }
    }
    // Nothing is awaited between this test and the write. A restore runs on this same thread, so
    // it cannot start in between.
    if (auto refused = refusedByRestore(libraryGeneration))
        co_return unexpected(*refused);
    if (auto written = manifest->write(context->crawlFolderURL, services.library.syncRecorder()); !written)
        co_return unexpected(written.error());

    QCoro::Task<CrawlLinkRewriter::Relinked> relinking
        = CrawlLinkRewriter::relink(*manifest, context->crawlFolderURL, {});
    const CrawlLinkRewriter::Relinked relinked = co_await std::move(relinking);
    QStringList dirNames = relinked.written;
    // The recaptured page has new content even when the relinker had no link to change in it, so
    // it is added to the touched pages, once.
    if (recapturedDir && !dirNames.contains(*recapturedDir))
        dirNames.append(*recapturedDir);
    // The model context may have gone during the waits. The files are done by then, and only the
    // stored rows, index and sync are left out.
    if (modelContext) {
        // The rows take the new hash and sizes first, because touchRelinkedItems builds meta.json
        // from the items. The other way round, the older values would be written out.
        SearchIndexSupport::apply(refreshStoredRecords(relinked.records, *modelContext),
            services.library.searchIndexManager());
        touchRelinkedItems(dirNames, *manifest, *modelContext, services.library);
    }
    co_return true;
}

// Drops records of this address whose saved page is gone, captures the page, appends its record
// and relinks. An address that still has its snapshot.html in the crawl is refused.
QCoro::Task<Expected<bool, QString>> addPage(QUrl url, Context context, std::optional<QString> parentItemDirName,
    QPointer<ModelContext> modelContext, CrawlServices services, const CrawlSessionController *controller)
{
    if (controllerOr(controller).isBusy())
        co_return unexpected(crawlErrorText(CrawlError::Code::alreadyRunning));
    const quint64 libraryGeneration = LibrarySwapGate::shared().replacements();
    std::optional<CrawlManifest> manifest = readManifest(context.crawlFolderURL);
    if (!manifest)
        co_return unexpected(crawlErrorText(CrawlError::Code::manifestUnavailable));
    SyncChangeRecorder &recorder = services.library.syncRecorder();

    const QString pageKey = crawlURLKey(url);
    QStringList replaced;
    // The index is rebuilt after each removal, since another record may carry the same address. If
    // folder A has no snapshot and is found first, it is dropped; if the next pass finds B with
    // one, the page is refused, and the file still holds both, as nothing has been written yet.
    for (;;) {
        const CrawlLinkRewriter::URLIndex index = CrawlLinkRewriter::urlIndex(*manifest);
        const auto found = index.constFind(pageKey);
        if (found == index.constEnd())
            break;
        const QString stale = *found;
        if (hasSnapshot(context.crawlFolderURL, stale))
            co_return unexpected(crawlErrorText(CrawlError::Code::pageAlreadyInCrawl));
        // Matches by folder, not by address, so every record naming the stale folder goes and
        // `removed` may be more than one.
        const qsizetype removed
            = manifest->pages.removeIf([&](const CrawlPageRecord &page) { return page.itemDirName == stale; });
        // The counter may be lower than the number of records: with 1 downloaded and 2 removed it
        // becomes 0, not -1.
        manifest->stats.downloaded = qMax<qint64>(0, manifest->stats.downloaded - removed);
        if (!replaced.contains(stale))
            replaced.append(stale);
    }
    // The removal must reach the disk before the capture, because the manifest is read from there
    // again afterwards and the stale records would come back. It also stays when the capture
    // fails.
    if (!replaced.isEmpty()) {
        if (auto refused = refusedByRestore(libraryGeneration))
            co_return unexpected(*refused);
        if (auto written = manifest->write(context.crawlFolderURL, recorder); !written)
            co_return unexpected(written.error());
    }

    const CaptureRequest request = CrawlCapture::request(url, CrawlCapture::options(context.configuration, false),
        CrawlCapture::collectionPaths(context.configuration, services.library.collectionManager()),
        context.configuration.tags, context.crawlFolderRelativePath, context.sessionID);
    QCoro::Task<Expected<CrawlCapture::CapturedPage, CrawlCapture::Failure>> capturing
        = CrawlCapture::captureItem(services.capturePipeline(), request, modelContext);
    const auto captured = co_await std::move(capturing);
    if (!captured)
        co_return unexpected(captured.error().message);
    const std::shared_ptr<Item> item = captured->item;

    const std::optional<QString> folder = services.library.fileStructure().itemDirectory(*item);
    if (!folder)
        co_return unexpected(crawlErrorText(CrawlError::Code::libraryUnavailable));
    // Replaces the copy from before the capture, so changes made to the file meanwhile are kept.
    manifest = readManifest(context.crawlFolderURL);
    if (!manifest)
        co_return unexpected(crawlErrorText(CrawlError::Code::manifestUnavailable));

    // A page below a parent of depth 2 gets depth 3. Without a parent, or with one the manifest
    // does not name, it stays at 1.
    qint64 depth = 1;
    if (parentItemDirName) {
        for (const CrawlPageRecord &page : std::as_const(manifest->pages)) {
            if (page.itemDirName == *parentItemDirName) {
                depth = page.depth + 1;
                break;
            }
        }
    }
    const QString newDirName = QFileInfo(*folder).fileName();
    CrawlPageRecord record;
    // The same key the search above looks for.
    record.url = pageKey;
    const QString fetched = item->canonicalUrl().value_or(item->url());
    const QUrl fetchedURL(fetched);
    // The address the item ended up with, in key form. Text that is empty or no valid address is
    // kept as it is.
    record.finalURL = fetchedURL.isValid() && !fetched.isEmpty() ? crawlURLKey(fetchedURL) : fetched;
    record.itemUUID = item->uuid();
    record.itemDirName = newDirName;
    record.depth = depth;
    record.engine = QStringLiteral("browser");
    manifest->pages.append(record);
    // Balances the removal above: replacing one stale record takes a count of 10 to 9 and back to
    // 10.
    ++manifest->stats.downloaded;
    // Tested again, since the capture was a long wait after the first test.
    if (auto refused = refusedByRestore(libraryGeneration))
        co_return unexpected(*refused);
    if (auto written = manifest->write(context.crawlFolderURL, recorder); !written)
        co_return unexpected(written.error());

    // Each dropped folder is mapped to the new one, so that links to the old copy can be led to
    // the new page.
    CrawlLinkRewriter::FolderRenames renames;
    for (const QString &stale : std::as_const(replaced))
        renames.insert(stale, newDirName);
    QCoro::Task<CrawlLinkRewriter::Relinked> relinking
        = CrawlLinkRewriter::relink(*manifest, context.crawlFolderURL, renames);
    const CrawlLinkRewriter::Relinked relinked = co_await std::move(relinking);
    if (modelContext) {
        SearchIndexSupport::apply(refreshStoredRecords(relinked.records, *modelContext),
            services.library.searchIndexManager());
        // Unlike in recapture, the captured page is not added by hand; it is among these only if
        // the relinker wrote it.
        touchRelinkedItems(relinked.written, *manifest, *modelContext, services.library);
    }
    co_return true;
}

QList<SearchIndexSupport::BatchOp> refreshStoredRecords(
    const QList<CrawlLinkRewriter::PageRecord> &records, ModelContext &modelContext)
{
    if (records.isEmpty())
        return {};
    // Points into the caller's list, which must outlive the call. Of two records with one uuid,
    // the later wins.
    QHash<QString, const CrawlLinkRewriter::PageRecord *> byUUID;
    for (const CrawlLinkRewriter::PageRecord &record : records)
        byUUID.insert(record.itemUUID, &record);
    const QStringList uuids = byUUID.keys();
    auto items = modelContext.fetch(FetchDescriptor<Item> { Item::Key::uuid.in(uuids) });
    if (!items) {
        Log::warning(QStringLiteral("CrawlPageAdder: the relinked pages' rows could not be read: ")
                         + items.error().message());
        return {};
    }
    // The snapshots of all these items in one look-up, rather than one per
    // item (a crawl's thousands); only when everything is saved, since
    // unsaved ones are not found so.
    std::optional<QHash<QString, std::vector<std::shared_ptr<Snapshot>>>> snapshotsByItem;
    if (!modelContext.hasChanges()) {
        if (auto snapshots = modelContext.fetch(FetchDescriptor<Snapshot> { Snapshot::Key::itemUuid.in(uuids) })) {
            snapshotsByItem.emplace();
            for (const auto &snapshot : *snapshots)
                (*snapshotsByItem)[snapshot->itemUuid()].push_back(snapshot);
        }
    }
    QList<SearchIndexSupport::BatchOp> reindexed;
    for (const auto &item : *items) {
        // A fetched item may be deleted or no longer belong to a context; neither is written to.
        if (item->isDeleted() || !item->context())
            continue;
        const CrawlLinkRewriter::PageRecord *record = byUUID.value(item->uuid());
        if (!record)
            continue;
        bool changed = item->sizeBytes() != record->sizeBytes;
        // With the batch at hand, an item missing from it simply has no snapshots; otherwise each
        // item is asked for its own.
        const std::vector<std::shared_ptr<Snapshot>> snapshots
            = snapshotsByItem ? snapshotsByItem->value(item->uuid()) : item->snapshots();
        // Relinking describes snapshot.html alone, so snapshots of another type or path keep their
        // hash and size.
        for (const auto &snapshot : snapshots) {
            if (snapshot->isDeleted() || snapshot->type() != SnapshotType::html
                || snapshot->relativePath() != u"snapshot.html")
                continue;
            if (snapshot->contentHash() != record->contentHash || snapshot->byteSize() != record->byteSize) {
                snapshot->setContentHash(record->contentHash);
                snapshot->setByteSize(record->byteSize);
                changed = true;
            }
        }
        // A row that already agrees keeps its date and causes neither a save nor an index update.
        if (!changed)
            continue;
        item->setSizeBytes(record->sizeBytes);
        // A record without a valid date leaves the item's date alone.
        if (record->updatedAt.isValid())
            item->setUpdatedAt(record->updatedAt);
        // Only links changed: the text the index holds stays; its size goes.
        reindexed.append(SearchIndexSupport::BatchOp::metadata(
            SearchIndexSupport::makeIndexEntry(*item), [folder = record->itemFolder] {
                // This may run later and on another thread, so it holds only the folder path and
                // never the item.
                return Corlith::SearchContent {
                    SearchIndexSupport::plainText(SearchIndexSupport::readIndexableText(folder)), std::nullopt };
            }));
    }
    if (reindexed.isEmpty())
        return {};
    // When the save fails no updates are returned, so the index does not run ahead of the store.
    if (auto saved = modelContext.save(); !saved) {
        Log::warning(QStringLiteral("CrawlPageAdder: saving the relinked pages' sizes failed: ") + saved.error().message());
        return {};
    }
    return reindexed;
}

// Rows are read and saved on the calling thread; only the finished index updates move to the pool.
void refreshStoredRecordsAndIndex(const QList<CrawlLinkRewriter::PageRecord> &records, ModelContext &modelContext)
{
    QList<SearchIndexSupport::BatchOp> operations = refreshStoredRecords(records, modelContext);
    if (operations.isEmpty())
        return;
    QThreadPool::globalInstance()->start(
        [operations = std::move(operations)] { SearchIndexSupport::apply(operations); });
}

// Turns folder names into items by way of the manifest, gives them a new date and passes that on
// to meta.json, sync and the store. Names the manifest does not hold are skipped.
void touchRelinkedItems(
    const QStringList &dirNames, const CrawlManifest &manifest, ModelContext &modelContext, const LibraryServices &services)
{
    if (dirNames.isEmpty())
        return;
    const QHash<QString, QString> byDir = uuidsByDirName(manifest);
    QStringList uuids;
    for (const QString &dirName : dirNames) {
        const auto found = byDir.constFind(dirName);
        if (found != byDir.constEnd() && !uuids.contains(*found))
            uuids.append(*found);
    }
    if (uuids.isEmpty())
        return;
    auto items = modelContext.fetch(FetchDescriptor<Item> { Item::Key::uuid.in(uuids) });
    if (!items)
        return;
    FileStructureManager &layout = services.fileStructure();
    SyncChangeRecorder &recorder = services.syncRecorder();
    // One time for the whole batch, so pages changed together carry the same date.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<ItemMeta> metas;
    for (const auto &item : *items) {
        item->setUpdatedAt(now);
        // Built after the date is set, so meta.json and sync carry it too. The list runs parallel
        // to `items`, and the loop below relies on equal positions.
        metas.append(ItemMeta::from(*item));
    }
    // A failed sidecar write leaves the older meta.json; the page itself changed.
    (void)layout.writeMetadata(metas);
    for (qsizetype i = 0; i < items->size(); ++i) {
        // An item whose folder cannot be worked out is not recorded for sync, though its row still
        // gets the new date.
        if (const auto folder = layout.itemDirectory(*items->at(i)))
            recorder.recordItemUpsert(metas.at(i), *folder, false);
    }
    if (auto saved = modelContext.save(); !saved)
        Log::warning(QStringLiteral("CrawlPageAdder: saving the relinked pages failed: ") + saved.error().message());
}

// Splits the rewritten pages into those saved in this run and older ones. The older are touched as
// changed; each held item is then recorded once, rewritten or not.
void recordCrawlForSync(const QStringList &dirNames, const CrawlManifest &manifest, const QString &crawlFolderURL,
    ModelContext &modelContext, const LibraryServices &services)
{
    SyncChangeRecorder &recorder = services.syncRecorder();
    // Keyed by item uuid; a true value means that the item's files go to sync along with its
    // record.
    const SyncChangeRecorder::PostponedCrawlPages held = recorder.takePostponedCrawlPages(manifest.sessionID);
    recorder.recordCrawlManifest(crawlFolderURL, std::nullopt);

    // A page saved in this run wrote its meta.json as it was saved, and sync
    // has not seen it yet: it goes once below, its files with it. Only pages
    // of earlier runs whose links changed are marked as changed.
    const QHash<QString, QString> byDir = uuidsByDirName(manifest);
    QSet<QString> relinkedNew;
    QStringList relinkedOld;
    for (const QString &dirName : dirNames) {
        // With folder a held, b not held and c unknown to the manifest, a's uuid goes to
        // relinkedNew while b and c go to relinkedOld, where touchRelinkedItems drops c for want
        // of a uuid.
        const auto found = byDir.constFind(dirName);
        if (found != byDir.constEnd() && held.contains(*found))
            relinkedNew.insert(*found);
        else
            relinkedOld.append(dirName);
    }
    touchRelinkedItems(relinkedOld, manifest, modelContext, services);

    const QStringList rest = held.keys();
    if (rest.isEmpty())
        return;
    auto items = modelContext.fetch(FetchDescriptor<Item> { Item::Key::uuid.in(rest) });
    if (!items) {
        Log::warning(QStringLiteral("CrawlPageAdder: fetching the crawl's held items failed (%1); %2 item record(s) "
                                    "left unrecorded")
                         .arg(items.error().message())
                         .arg(rest.size()));
        return;
    }
    // The snapshots of all these items in one look-up, rather than one per
    // item; only when everything is saved, since unsaved ones are not found so.
    std::optional<QHash<QString, std::vector<std::shared_ptr<Snapshot>>>> snapshotsByItem;
    if (!modelContext.hasChanges()) {
        if (auto snapshots = modelContext.fetch(FetchDescriptor<Snapshot> { Snapshot::Key::itemUuid.in(rest) })) {
            snapshotsByItem.emplace();
            for (const auto &snapshot : *snapshots) {
                if (!snapshot->isDeleted())
                    (*snapshotsByItem)[snapshot->itemUuid()].push_back(snapshot);
            }
        }
    }
    FileStructureManager &layout = services.fileStructure();
    for (const auto &item : *items) {
        if (item->isDeleted() || !item->context())
            continue;
        std::optional<QString> folder;
        // The folder is named only if files are due, for a held page marked so or one whose links
        // changed since. Otherwise, or when the folder is not on disk, the record goes alone.
        if (held.value(item->uuid()) || relinkedNew.contains(item->uuid())) {
            const auto directory = layout.itemDirectory(*item);
            if (directory && QFileInfo::exists(*directory))
                folder = *directory;
        }
        // Without the batch, the item's meta is built from the item alone.
        if (!snapshotsByItem) {
            recorder.recordItemUpsert(ItemMeta::from(*item), folder, false);
            continue;
        }
        // Those of the item itself: a snapshot names its item twice.
        std::vector<std::shared_ptr<Snapshot>> own;
        for (const auto &snapshot : snapshotsByItem->value(item->uuid())) {
            if (snapshot->item() == item)
                own.push_back(snapshot);
        }
        recorder.recordItemUpsert(ItemMeta::from(*item, own), folder, false);
    }
}

} // namespace CrawlPageAdder
