// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureOutput.h"

#include <QCoreApplication>

#include "Pellorin/capture/pipeline/AssetExtractor.h"
#include "Pellorin/capture/pipeline/CaptureItemCreation.h"
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

using Written = Expected<bool, QString>;

// Writes a finished capture to disk, into a new item folder or over the page of an existing item.
// `writeCaptureOutput` saves assets, page, extracted images, statistics and screenshot in that
// order, adds a `Snapshot` row for the page and the screenshot, and writes the item's metadata
// last. `replaceItemContent` stages the new files in a hidden folder, exchanges them through
// `Swap`, updates the record and saves the store, undoing files and record together if that fails.
// Failures travel back as `Written` or `HashedWrite` values. The HTML page and the screenshot are
// written on the thread pool, so both coroutines may suspend there.
struct HashedWrite {
    QString error; // empty on success
    QString hash;
    qint64 size = 0;
};

// `relative` lies inside `root` (no links, no "..") or the write is refused.
Written writePlainFile(const QString &root, const QString &relative, const QByteArray &bytes)
{
    const auto path = SafePath::confine(root, relative);
    if (!path)
        return unexpected(path.error());
    QFile file(*path);
    // Fewer bytes taken than given counts as a failure, just like a file that does not open. The
    // parent folder must exist already, which is why callers run `makeFolderIn` first.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return unexpected(QStringLiteral("%1: %2").arg(*path, file.errorString()));
    return true;
}

Written makeFolderIn(const QString &root, const QString &relative)
{
    const auto path = SafePath::confine(root, relative);
    if (!path)
        return unexpected(path.error());
    return LibraryFileOps::makeFolder(*path);
}

// The page written off the main thread, with the hash and size of its bytes.
QCoro::Task<HashedWrite> writePageFile(QString path, QString text)
{
    // Every awaited task and future is named first: g++ 12 destroys
    // temporaries of a co_await expression twice.
    QFuture<HashedWrite> writing = QtConcurrent::run(QThreadPool::globalInstance(), [path, text] {
        // The text is encoded once, and the same bytes are written, hashed and measured, so the
        // row describes exactly what is in the file. Hash and size are filled in even when the
        // write fails, so callers must look at `error` first.
        const QByteArray bytes = text.toUtf8();
        HashedWrite out;
        if (auto written = writeFileAtomically(path, bytes); !written)
            out.error = written.error();
        out.hash = ContentHashGenerator::sha256Hex(bytes);
        out.size = bytes.size();
        return out;
    });
    co_return co_await writing;
}

// One safe file name for `wanted`, distinct from every name in `taken`.
QString uniqueSafeName(const QString &wanted, const QString &fallback, QSet<QString> &taken)
{
    // A backslash is refused on top of the component check because it separates folders on
    // Windows.
    QString name = SafePath::isSafeComponent(wanted) && !wanted.contains(QLatin1Char('\\')) ? wanted : fallback;
    if (taken.contains(name)) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The number goes before the last extension: a second "logo.png" becomes "logo-2.png" and
        // a third "logo-3.png". A dot in first place does not start an extension, so a second
        // ".png" becomes ".png-2".
        const QString stem = dot > 0 ? name.left(dot) : name;
        const QString extension = dot > 0 ? name.mid(dot) : QString();
        int n = 2;
        while (taken.contains(stem + QStringLiteral("-%1").arg(n) + extension))
            ++n;
        name = stem + QStringLiteral("-%1").arg(n) + extension;
    }
    // The set grows with every name given out, so all names meant for one folder have to go
    // through the same set.
    taken.insert(name);
    return name;
}

// The file names must already be distinct, as `makeAssetFiles` makes them, since a repeated name
// would overwrite the earlier file. Without assets no folder is made. After a failure `total`
// holds just the files written so far.
Written writeAssets(const QString &itemFolder, const QList<AssetFile> &assets, qint64 *total)
{
    if (assets.isEmpty())
        return true;
    if (auto made = makeFolderIn(itemFolder, QStringLiteral("assets")); !made)
        return made;
    for (const AssetFile &asset : assets) {
        if (auto written = writePlainFile(itemFolder, QStringLiteral("assets/") + asset.fileName, asset.data); !written)
            return written;
        *total += asset.data.size();
    }
    return true;
}

Written writeExtractedImages(const QString &itemFolder, const CaptureResult &result, qint64 *total)
{
    if (result.extractedImages.isEmpty() || !result.imagesFolderName)
        return true;
    const QString folder = *result.imagesFolderName;
    // The name becomes a folder directly inside the item folder, so it must be one single path
    // component.
    if (!SafePath::isSafeComponent(folder))
        return unexpected(QStringLiteral("images folder name refused: %1").arg(folder));
    if (auto made = makeFolderIn(itemFolder, folder); !made)
        return made;
    QSet<QString> taken;
    for (const ExtractedImage &image : result.extractedImages) {
        // An unsafe image name ends the whole write, whereas an unsafe asset name is replaced by a
        // fallback in `makeAssetFiles`.
        if (!SafePath::isSafeComponent(image.filename))
            return unexpected(QStringLiteral("image file name refused: %1").arg(image.filename));
        const QString name = uniqueSafeName(image.filename, QStringLiteral("image"), taken);
        if (auto written = writePlainFile(itemFolder, folder + QLatin1Char('/') + name, image.data); !written)
            return written;
        *total += image.data.size();
    }
    return true;
}

void linkSnapshot(const std::shared_ptr<Item> &item, const std::shared_ptr<Snapshot> &snapshot)
{
    snapshot->setItem(item);
    item->addSnapshot(snapshot);
}

} // namespace

// Both references are kept and used after the coroutines resume, so layout and items must outlive
// this object and every run still in progress.
CaptureOutput::CaptureOutput(FileStructureManager &layout, CaptureItemCreation &items)
    : m_layout(layout)
    , m_items(items)
{
}

// The map is walked in key order, so the same set of addresses gets the same names each time. Two
// addresses that both end in "logo.png" give "logo.png" and "logo-2.png".
QList<AssetFile> CaptureOutput::makeAssetFiles(const QMap<QUrl, QByteArray> &assets)
{
    QList<AssetFile> files;
    QSet<QString> taken;
    for (auto it = assets.cbegin(); it != assets.cend(); ++it) {
        // The decoded last component: "%2F" in it becomes a "/" and is refused.
        const QString last = it.key().path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
        const QString name = uniqueSafeName(last, QStringLiteral("asset"), taken);
        files.append({ it.key(), name, AssetFile::mimeTypeFor(it.key()), it.value() });
    }
    return files;
}

QCoro::Task<Expected<bool, QString>> CaptureOutput::writeCaptureOutput(std::shared_ptr<Item> item,
    CaptureResult result, QString folderName, CaptureOptions options, QString *createdFolder)
{
    auto folder = m_layout.createItemDirectory(*item, folderName);
    if (!folder)
        co_return unexpected(folder.error().message());
    const QString itemFolder = *folder;
    // The path is handed out as soon as the folder exists, so the caller knows it even when a
    // later step fails. Nothing in this method removes the folder after a failure.
    if (createdFolder)
        *createdFolder = itemFolder;
    PausePoint::reach("capture-folder-created");

    qint64 total = 0;
    if (result.fullHTML) {
        // The names are settled before the page is rewritten, because the rewritten references
        // must point to the files as they are called on disk.
        const QList<AssetFile> assets = makeAssetFiles(result.fullHTML->assets);
        qint64 assetBytes = 0;
        if (auto written = writeAssets(itemFolder, assets, &assetBytes); !written)
            co_return written;
        const QString page
            = AssetExtractor::rewriteAssetReferences(result.fullHTML->html, assets, result.fullHTML->baseURL);
        if (options.markdownOnly) {
            if (!m_markdownConverter)
                co_return unexpected(QCoreApplication::translate("CaptureOutput", "The Markdown conversion is not available"));
            // The converter gets the page with its references already rewritten and the item
            // folder in which those assets now lie.
            QCoro::Task<Expected<MarkdownConversion, QString>> conversion = m_markdownConverter(page, itemFolder);
            auto converted = co_await std::move(conversion);
            if (!converted)
                co_return unexpected(converted.error());
            const QByteArray markdown = converted->markdown.toUtf8();
            if (auto written = writeFileAtomically(QDir(itemFolder).filePath(QStringLiteral("snapshot.md")), markdown);
                !written)
                co_return written;
            qint64 resourceBytes = 0;
            if (!converted->resources.isEmpty()) {
                if (auto made = makeFolderIn(itemFolder, QStringLiteral("snapshot_files")); !made)
                    co_return made;
                for (const auto &[name, bytes] : converted->resources) {
                    if (auto written = writePlainFile(itemFolder, QStringLiteral("snapshot_files/") + name, bytes);
                        !written)
                        co_return written;
                    resourceBytes += bytes.size();
                }
            }
            // Nothing has been added to `total` yet, so a plain assignment is enough; extracted
            // images and the screenshot are added further down.
            total = resourceBytes + assetBytes + markdown.size();
            linkSnapshot(item,
                std::make_shared<Snapshot>(item->uuid(), SnapshotType::markdown, QStringLiteral("snapshot.md"),
                    ContentHashGenerator::sha256Hex(markdown), markdown.size()));
            // `makeItem` set the HTML flag because the capture held a page, but what lies in the
            // folder now is Markdown.
            item->setHasHtmlFormat(false);
            item->setHasMarkdownFormat(true);
        } else {
            QCoro::Task<HashedWrite> writing
                = writePageFile(QDir(itemFolder).filePath(QStringLiteral("snapshot.html")), page);
            const HashedWrite written = co_await std::move(writing);
            if (!written.error.isEmpty())
                co_return unexpected(written.error);
            linkSnapshot(item,
                std::make_shared<Snapshot>(
                    item->uuid(), SnapshotType::html, QStringLiteral("snapshot.html"), written.hash, written.size));
            total = written.size + assetBytes;
        }
    }

    if (auto written = writeExtractedImages(itemFolder, result, &total); !written)
        co_return written;

    if (result.imageStats) {
        CaptureImageStats stats = *result.imageStats;
        // The size is taken before the screenshot is added. With a page of 2000 bytes, assets of
        // 500, images of 300 and a screenshot of 900, `archiveBytes` is 2800 and the item's size
        // 3700. A failed write is just logged, since the page is complete without its statistics.
        stats.archiveBytes = total;
        if (auto written = stats.write(itemFolder); !written)
            Log::warning(QStringLiteral("Could not write capture.json: ") + written.error());
    }

    if (result.screenshot) {
        const QByteArray shot = *result.screenshot;
        const QString path = QDir(itemFolder).filePath(QStringLiteral("snapshot.webp"));
        QFuture<HashedWrite> writing = QtConcurrent::run(QThreadPool::globalInstance(), [path, shot] {
            HashedWrite out;
            if (auto done = writePlainFile(QFileInfo(path).path(), QFileInfo(path).fileName(), shot); !done)
                out.error = done.error();
            // The hash of the file's own bytes, like every other row's.
            out.hash = ContentHashGenerator::sha256Hex(shot);
            out.size = shot.size();
            return out;
        });
        const HashedWrite written = co_await writing;
        if (!written.error.isEmpty())
            co_return unexpected(written.error);
        linkSnapshot(item,
            std::make_shared<Snapshot>(
                item->uuid(), SnapshotType::screenshot, QStringLiteral("snapshot.webp"), written.hash, written.size));
        total += shot.size();
    }

    // Size and time are set before the metadata is written, so that the file carries the final
    // values along with the format flags changed above.
    item->setSizeBytes(total);
    item->setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (auto meta = m_layout.writeMetadata(*item); !meta)
        co_return unexpected(meta.error().message());
    co_return true;
}

namespace {

// The entries a re-capture replaces: put aside first, so that a failure can
// put the old page back whole.
struct Swap {
    QString itemFolder;
    QString backup; // hidden, so the size walk leaves it out
    QStringList movedAside; // names now in `backup`
    QStringList movedIn; // names now taken from the staging folder

    // An entry that does not exist counts as success but is not noted down, so `rollBack` will not
    // look for it. A name is noted only after its move succeeded, which keeps the list equal to
    // what lies in `backup`.
    Written putAside(const QString &name)
    {
        const QString from = QDir(itemFolder).filePath(name);
        if (!LibraryFileOps::exists(from))
            return true;
        auto moved = LibraryFileOps::moveWithoutReplacing(from, QDir(backup).filePath(name));
        if (moved)
            movedAside.append(name);
        return moved;
    }
    // The move does not replace anything, so an old entry of the same name must have been put
    // aside before.
    Written bringIn(const QString &staging, const QString &name)
    {
        auto moved
            = LibraryFileOps::moveWithoutReplacing(QDir(staging).filePath(name), QDir(itemFolder).filePath(name));
        if (moved)
            movedIn.append(name);
        return moved;
    }
    void rollBack()
    {
        // New entries go first, since they occupy the names the old ones need and the move back
        // does not replace. The lists are emptied afterwards, so a second call moves nothing.
        for (const QString &name : std::as_const(movedIn)) {
            const QString path = QDir(itemFolder).filePath(name);
            if (QFileInfo(path).isDir())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
        for (const QString &name : std::as_const(movedAside))
            LibraryFileOps::moveWithoutReplacing(QDir(backup).filePath(name), QDir(itemFolder).filePath(name));
        movedIn.clear();
        movedAside.clear();
        QDir(backup).removeRecursively();
    }
    // Gives up the old page for good; after this `rollBack` has nothing left to put back. It
    // belongs after the store has been saved.
    void commit() { QDir(backup).removeRecursively(); }
};

} // namespace

// The context is a `QPointer` because the store can be closed while the coroutine waits for the
// page to be written. It turns null then, so it is tested again after the wait and before it is
// used.
QCoro::Task<CaptureTask::Result> CaptureOutput::replaceItemContent(
    QString uuid, CaptureResult result, CaptureOptions options, QPointer<ModelContext> context)
{
    if (!context)
        co_return unexpected(CaptureRunError::failure(QCoreApplication::translate("CaptureOutput", "The library store is closed")));
    auto found = context->fetch(FetchDescriptor<Item> { Item::Key::uuid == uuid });
    if (!found)
        co_return unexpected(CaptureRunError::failure(found.error().message()));
    if (found->empty())
        co_return unexpected(CaptureRunError(CaptureError::replaceTargetMissing));
    const std::shared_ptr<Item> item = found->front();
    const auto folder = m_layout.itemDirectory(*item);
    // Everything below dereferences the folder and `fullHTML` without a further test and relies on
    // this check.
    if (!folder || !LibraryFileOps::isFolder(*folder) || !result.fullHTML)
        co_return unexpected(CaptureRunError(CaptureError::replaceTargetMissing));
    const QString itemFolder = *folder;

    // Stage the new files beside the old ones; nothing old is touched until all are written.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // Staging inside the item folder keeps old and new files on the same file system, so they can
    // be exchanged by moving. The leading dot hides the folder, and the random token, shared with
    // the backup folder, keeps the names of two runs apart.
    const QString staging = QDir(itemFolder).filePath(QStringLiteral(".recapture-new-") + token);
    // A file the library refuses (its drive turned read-only or full) is a
    // save failure, as for a new capture.
    const auto fail = [&staging](const QString &error) -> CaptureTask::Result {
        QDir(staging).removeRecursively();
        return unexpected(CaptureRunError::saveFailure(error));
    };
    if (auto made = LibraryFileOps::makeFolder(staging); !made)
        co_return fail(made.error());
    const QList<AssetFile> assets = makeAssetFiles(result.fullHTML->assets);
    // The sizes are not summed up here, because the whole folder is measured after the swap.
    qint64 ignored = 0;
    if (auto written = writeAssets(staging, assets, &ignored); !written)
        co_return fail(written.error());
    QString page = AssetExtractor::rewriteAssetReferences(result.fullHTML->html, assets, result.fullHTML->baseURL);
    // A re-captured item never holds a compressed page.
    if (auto inner = unpackCompressedSnapshot(page))
        page = *inner;
    if (auto written = writeExtractedImages(staging, result, &ignored); !written)
        co_return fail(written.error());
    QCoro::Task<HashedWrite> writing = writePageFile(QDir(staging).filePath(QStringLiteral("snapshot.html")), page);
    const HashedWrite pageWrite = co_await std::move(writing);
    if (!pageWrite.error.isEmpty())
        co_return fail(pageWrite.error);
    // No old file has been moved yet, so removing the staging folder is the whole cleanup. `fail`
    // is not used because a closed store is reported as a plain failure and not as a save failure.
    if (!context) {
        QDir(staging).removeRecursively();
        co_return unexpected(
            CaptureRunError::failure(QCoreApplication::translate("CaptureOutput", "The library store is closed")));
    }

    // Swap: the old page, its assets and its images folders go aside, the new ones come in.
    // "snapshot_files" stays while "snapshot.md" still refers to it.
    Swap swap { itemFolder, QDir(itemFolder).filePath(QStringLiteral(".recapture-old-") + token), {}, {} };
    QStringList replaced { QStringLiteral("assets"), QStringLiteral("snapshot.html") };
    const bool keepMarkdownFiles = QFileInfo::exists(QDir(itemFolder).filePath(QStringLiteral("snapshot.md")));
    if (const auto entries = LibraryFileOps::list(itemFolder, false)) {
        for (const auto &entry : *entries) {
            // Any folder ending in "_files" is taken for an images folder of an earlier capture,
            // whatever its first part, since the new capture may name its folder differently.
            if (!entry.isFolder || !entry.name.endsWith(QLatin1String("_files")))
                continue;
            if (entry.name == QLatin1String("snapshot_files") && keepMarkdownFiles)
                continue;
            replaced.append(entry.name);
        }
    }
    QStringList incoming;
    if (const auto staged = LibraryFileOps::list(staging, false))
        for (const auto &entry : *staged)
            incoming.append(entry.name);
    // Staged names not yet in the list are added, so that an old entry of the same name is out of
    // the way before `bringIn` runs.
    for (const QString &name : std::as_const(incoming))
        if (!replaced.contains(name))
            replaced.append(name);
    // The backup folder is made before the first move, so a failure here leaves nothing to roll
    // back.
    if (auto made = LibraryFileOps::makeFolder(swap.backup); !made)
        co_return fail(made.error());
    for (const QString &name : std::as_const(replaced)) {
        if (auto moved = swap.putAside(name); !moved) {
            // `rollBack` restores the item folder and `fail` then deletes what is left in staging.
            // Both are needed, as neither cleans up after the other.
            swap.rollBack();
            co_return fail(moved.error());
        }
    }
    for (const QString &name : std::as_const(incoming)) {
        if (auto moved = swap.bringIn(staging, name); !moved) {
            swap.rollBack();
            co_return fail(moved.error());
        }
    }
    QDir(staging).removeRecursively();

    // The item's record, with what it held before in case the rest fails.
    std::shared_ptr<Snapshot> htmlRow;
    // An existing HTML row is updated in place instead of being replaced, so the item does not
    // gather a second row for the same file.
    for (const auto &snapshot : item->snapshots()) {
        if (snapshot->type() == SnapshotType::html) {
            htmlRow = snapshot;
            break;
        }
    }
    const QString oldHash = htmlRow ? htmlRow->contentHash() : QString();
    const qint64 oldRowSize = htmlRow ? htmlRow->byteSize() : 0;
    const bool oldHasHtml = item->hasHtmlFormat();
    const bool oldHasScripts = item->hasScripts();
    const qint64 oldSize = item->sizeBytes();
    const QDateTime oldUpdatedAt = item->updatedAt();
    std::shared_ptr<Snapshot> addedRow;
    if (htmlRow) {
        htmlRow->setContentHash(pageWrite.hash);
        htmlRow->setByteSize(pageWrite.size);
    } else {
        // The new row is kept in its own variable so that `restore` can tell it from one that was
        // there before and take it out again.
        addedRow = std::make_shared<Snapshot>(
            item->uuid(), SnapshotType::html, QStringLiteral("snapshot.html"), pageWrite.hash, pageWrite.size);
        linkSnapshot(item, addedRow);
    }
    item->setHasHtmlFormat(true);
    item->setHasScripts(options.preserveScripts);
    // This has to follow the swap. The backup folder is still there, but it is hidden and
    // therefore not counted.
    item->setSizeBytes(CaptureItemCreation::itemFolderSize(itemFolder));
    item->setUpdatedAt(QDateTime::currentDateTimeUtc());
    // Undoes the swap first, then the record, and writes the metadata last, so that the file again
    // holds the old values. It captures by reference and is called only within this run, while
    // those locals exist.
    const auto restore = [&]() {
        swap.rollBack();
        if (htmlRow) {
            htmlRow->setContentHash(oldHash);
            htmlRow->setByteSize(oldRowSize);
        }
        if (addedRow) {
            item->removeSnapshot(addedRow);
            if (context)
                context->remove(addedRow);
        }
        item->setHasHtmlFormat(oldHasHtml);
        item->setHasScripts(oldHasScripts);
        item->setSizeBytes(oldSize);
        item->setUpdatedAt(oldUpdatedAt);
        m_layout.writeMetadata(*item);
    };

    // The metadata goes to disk before the store is saved, so from here on each failure must go
    // through `restore` to bring files, record and metadata back in step.
    if (auto meta = m_layout.writeMetadata(*item); !meta) {
        restore();
        co_return unexpected(CaptureRunError::saveFailure(meta.error().message()));
    }
    if (!context) {
        restore();
        co_return unexpected(CaptureRunError::failure(QCoreApplication::translate("CaptureOutput", "The library store is closed")));
    }
    // This save decides the outcome: up to here everything can be undone, and once it succeeds the
    // old files are dropped.
    if (auto saved = context->save(); !saved) {
        restore();
        co_return unexpected(CaptureRunError::saveFailure(saved.error().message()));
    }
    swap.commit();
    // Only a stored page is searchable: a failed save above keeps the old
    // page's words in the index, as it keeps the old page.
    QCoro::Task<void> indexing = m_items.indexCapturedItem(item, result);
    co_await std::move(indexing);
    // The change is recorded last, so a re-capture that failed and was rolled back is never noted
    // as an update of the item.
    SyncChangeRecorder::shared().recordItemUpsert(ItemMeta::from(*item), itemFolder, false);
    co_return item;
}
