// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"

#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/operations/UndoRedoStack.h"
#include "Pellorin/library/operations/UndoableAction.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Pellorin/viewer/ImageStripping.h"
#include "Pellorin/viewer/markdown/MarkdownConversionService.h"
#include "Pellorin/viewer/postprocessing/MarkdownConversionRecord.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/objectstore/ModelContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <qcoro/qcorosignal.h>

namespace ItemPostProcessing {

namespace {

// The leading dot matters: folderByteSize skips hidden entries, so these caches never add to an
// item's size. The first two go to the trash with the HTML; the Markdown reader's cache is deleted
// whenever a new Markdown version is written.
const QString previewCache = QStringLiteral(".preview_temp.html");
const QString readerCache = QStringLiteral(".reader_temp.html");
const QString markdownReaderCache = QStringLiteral(".markdown_reader_temp.html");
// 512 MiB, that is 536,870,912 bytes. readText hands this limit to readWholeFile for HTML pages
// and Markdown files alike.
constexpr qint64 maxPageBytes = 512LL * 1024 * 1024;

// Held while a removal of images changes a folder's page files, and while a
// launch deals with what an interrupted one left: the two never meet.
QMutex pageRewriteLock;

// ".<file>.stripped-<token>" (the new page, not yet in place) and
// ".<file>.unstripped-<token>" (the old page under a second name).
const QRegularExpression &rewriteLeftover()
{
    // For ".snapshot.html.stripped-0123456789ab" the captures are "snapshot.html", "stripped" and
    // "0123456789ab". The pattern must stay in step with the names that stripImagesFromItem
    // builds; if the two drift apart, leftovers of an interrupted removal are no longer
    // recognised.
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.(stripped|unstripped)-([0-9a-f]{12})$"));
    return pattern;
}

// Texts of this file, under one translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ItemPostProcessing)
};

// A link is removed as a link; a real folder with everything in it, links
// inside removed as links (removeRecursively never descends into them).
void removeEntry(const QString &path)
{
    // isDir() follows links, so a link to a folder also answers true. Testing isSymLink() first is
    // what keeps the link's target from being emptied.
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

bool isRealDirectory(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

Result<QString> readText(const QString &path)
{
    // The bytes are decoded as UTF-8, and invalid sequences become replacement characters. Text
    // written back through writeText may therefore differ from the original bytes, which is why
    // hashes and sizes are taken again from the new text.
    auto bytes = readWholeFile(path, maxPageBytes);
    if (!bytes)
        return unexpected(ItemPostProcessingError::because(bytes.error()));
    return QString::fromUtf8(*bytes);
}

Result<bool> writeText(const QString &path, const QString &text)
{
    // The atomic write would replace the target of a link; the link goes first.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    auto written = writeFileAtomically(path, text.toUtf8());
    if (!written)
        return unexpected(ItemPostProcessingError::because(written.error()));
    return true;
}

Result<bool> saveContext(Item &item)
{
    // An item without a context has nothing to save, and that counts as success.
    if (ModelContext *context = item.context()) {
        if (auto saved = context->save(); !saved)
            return unexpected(ItemPostProcessingError::because(saved.error().message()));
    }
    return true;
}

std::optional<SnapshotMeta> firstSnapshotMeta(const Item &item, SnapshotType type)
{
    // A copy of the row's values, not the row itself, so it stays usable after
    // removeSnapshotRecords has taken the row away. With several rows of one type the first in the
    // item's list is taken.
    for (const auto &snapshot : item.snapshots())
        if (snapshot->type() == type)
            return SnapshotMeta::from(*snapshot);
    return std::nullopt;
}

ItemPostProcessingError restoringError()
{
    return ItemPostProcessingError::because(
        Texts::tr("The library is being restored from a backup. Try again once the restore has finished."));
}

// Main thread, where the restore runs too: it cannot be waited for here.
Result<LibrarySwapGate::Pass> tryEnterLibrary()
{
    // Fails at once with restoringError() when the gate is closed. The caller keeps the returned
    // Pass in a local variable for as long as it works on the library's folders.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    if (!gate.tryEnter())
        return unexpected(restoringError());
    return LibrarySwapGate::Pass(&gate);
}

// Waits (queued) while a restore moves the library's folders; the item is
// worked on only when it is still the library's own afterwards.
QCoro::Task<Result<LibrarySwapGate::Pass>> enterLibrary(std::shared_ptr<Item> item)
{
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    // Remembered before any waiting. A different count afterwards means the library was replaced
    // in the meantime, and the item in hand may belong to the old one.
    const quint64 generation = gate.replacements();
    // The signal only says that another attempt is worth making. The gate may have closed again by
    // the time this coroutine resumes, so tryEnter() decides each time.
    while (!gate.tryEnter()) {
        auto reopened = qCoro(&gate, &LibrarySwapGate::reopened);
        co_await std::move(reopened);
    }
    LibrarySwapGate::Pass pass(&gate);
    // The check also runs when there was no wait at all, so an item that is deleted or has no
    // context is refused here for both Markdown operations.
    if (gate.replacements() != generation || !isLive(*item))
        co_return unexpected(ItemPostProcessingError::because(
            Texts::tr("“%1” is no longer in the library: it was replaced from a backup.").arg(item->title())));
    co_return std::move(pass);
}

} // namespace

} // namespace ItemPostProcessing

QString ItemPostProcessingError::message() const
{
    // Only `failed` carries its text in `detail`; the other two kinds have a fixed sentence, and
    // whatever `detail` holds is ignored for them.
    switch (kind) {
    case noSavedContent:
        return QCoreApplication::translate("ItemPostProcessingError", "No saved content found for this item.");
    case unreadableSnapshot:
        return QCoreApplication::translate("ItemPostProcessingError", "The compressed snapshot could not be unpacked.");
    case failed:
        break;
    }
    return detail;
}

namespace ItemPostProcessing {

bool isLive(const Item &item)
{
    // The batch functions skip items that fail this test without reporting an error, and the
    // confirmation texts leave them out of their counts.
    return !item.isDeleted() && item.context() != nullptr;
}

// Returns the page's HTML whether the file holds it plainly or as a compressed snapshot, so
// callers need not know which it is. The file itself is left as it was.
Result<QString> readSavedHTML(const QString &file)
{
    auto text = readText(file);
    if (!text)
        return text;
    if (std::optional<QString> page = unpackCompressedSnapshot(*text))
        return *page;
    // Unpacking gives nothing both for a plain page and for a compressed one that is damaged. The
    // call to the unpacking library in the text tells them apart: with it the read fails, since
    // the loader script must not be taken for the page's content.
    if (text->contains(QLatin1String("fflate.gunzipSync")))
        return unexpected(ItemPostProcessingError{ItemPostProcessingError::unreadableSnapshot, {}});
    return text;
}

// Brings the first row of the given type in line with text just written, then sums the item's size
// from its rows: rows of 4000 and 1500 bytes give 5500. Without such a row nothing changes, not
// even the date. The caller saves.
void refreshSnapshotRecord(Item &item, SnapshotType type, const QString &text)
{
    const auto snapshots = item.snapshots();
    const auto found = std::find_if(snapshots.begin(), snapshots.end(), [type](const auto &s) { return s->type() == type; });
    if (found == snapshots.end())
        return;
    // Size and hash are those of the UTF-8 bytes that writeText puts on disk, not of the QString:
    // "é" is one character but two bytes. recoverInterruptedImageRemoval compares this hash with
    // the file, so both must use the same encoding.
    const QByteArray bytes = text.toUtf8();
    (*found)->setContentHash(ContentHashGenerator::sha256Hex(bytes));
    (*found)->setByteSize(bytes.size());
    qint64 total = 0;
    for (const auto &snapshot : snapshots)
        total += snapshot->byteSize();
    item.setSizeBytes(total);
    item.setUpdatedAt(QDateTime::currentDateTimeUtc());
}

// Removes folders, and links, directly in the item's folder whose names end in "_files"; an
// ordinary file with such a name stays. A link goes as a link, and its target is untouched.
void removeImageFolders(const QString &itemFolder)
{
    const QFileInfoList entries = QDir(itemFolder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        if (entry.fileName().endsWith(QLatin1String("_files")) && (entry.isDir() || entry.isSymLink()))
            removeEntry(entry.filePath());
}

// Converts the page, replaces snapshot.md and its images, and swaps the item's Markdown row and
// flag. It neither enters the library gate nor saves: the caller holds a Pass across the whole
// call and then runs commitItemChange.
QCoro::Task<Result<QString>> writeMarkdownVersion(std::shared_ptr<Item> item, QString itemFolder, QString htmlFile)
{
    auto page = readSavedHTML(htmlFile);
    if (!page)
        co_return unexpected(page.error());
    // Nothing on disk or in the item changes before the conversion has succeeded, so a page that
    // cannot be read or converted leaves an earlier Markdown version as it was.
    QCoro::Task<Expected<SavedPageMarkdown, MarkdownConversionError>> converting =
        markdownFromSavedHTML(*page, QUrl::fromLocalFile(itemFolder));
    const Expected<SavedPageMarkdown, MarkdownConversionError> converted = co_await std::move(converting);
    if (!converted)
        co_return unexpected(ItemPostProcessingError::because(converted.error().message()));

    const QDir folder(itemFolder);
    // Images of an earlier conversion go first; otherwise files that the new Markdown no longer
    // refers to would stay in the folder and count towards the item's size.
    removeEntry(folder.filePath(QStringLiteral("snapshot_files")));
    QFile::remove(folder.filePath(markdownReaderCache));
    if (auto written = writeText(folder.filePath(QStringLiteral("snapshot.md")), converted->markdown); !written)
        co_return unexpected(written.error());
    if (!converted->images.isEmpty()) {
        if (!folder.mkpath(QStringLiteral("snapshot_files")))
            co_return unexpected(ItemPostProcessingError::because(
                Texts::tr("Could not create the folder %1").arg(folder.filePath(QStringLiteral("snapshot_files")))));
        for (const ImageExtractor::DownloadedImage &image : converted->images) {
            // The extractor names its files itself; a name with a path in it is no name of its.
            if (image.filename.contains(QLatin1Char('/')) || image.filename.startsWith(QLatin1Char('.')))
                continue;
            QFile file(folder.filePath(QStringLiteral("snapshot_files/") + image.filename));
            // A write that returns fewer bytes than the image holds, or -1, counts as a failure
            // just like a file that cannot be opened.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image.data) != image.data.size())
                co_return unexpected(ItemPostProcessingError::because(
                    Texts::tr("Could not write %1: %2").arg(file.fileName(), file.errorString())));
        }
    }

    // Rows of an earlier conversion are dropped before the new one is attached, so the item ends
    // up with exactly one Markdown row however often it is converted.
    removeSnapshotRecords(*item, SnapshotType::markdown);
    const QByteArray bytes = converted->markdown.toUtf8();
    attachSnapshotRecord(std::make_shared<Snapshot>(item->uuid(), SnapshotType::markdown, QStringLiteral("snapshot.md"),
                                                    ContentHashGenerator::sha256Hex(bytes), bytes.size()),
                         item);
    item->setHasMarkdownFormat(true);
    co_return converted->markdown;
}

// Lists what belongs to the HTML version: the page, two caches and its resource folders. The
// caches are listed whether or not they exist, since moveFilesToLibraryTrash passes over missing
// paths.
QStringList htmlFilesForTrash(const QString &itemFolder, const QString &markdown)
{
    QStringList files;
    const QDir folder(itemFolder);
    if (const std::optional<QString> html = findHTMLFile(itemFolder))
        files << *html;
    files << folder.filePath(previewCache) << folder.filePath(readerCache);
    if (!folder.exists())
        return files;
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // Loose files are left alone, and so is "snapshot_files", where writeMarkdownVersion has
        // just put the images of the new Markdown.
        if (!(entry.isDir() || entry.isSymLink()) || name == QLatin1String("snapshot_files"))
            continue;
        if (name != QLatin1String("assets") && !name.endsWith(QLatin1String("_files")))
            continue;
        // A folder the Markdown still refers to must stay, or its images would break: text with
        // "assets/logo.png" keeps "assets". This is a plain substring test, so "my_assets/" keeps
        // "assets" too; in doubt a folder stays.
        if (markdown.contains(name + QLatin1Char('/')))
            continue;
        files << entry.filePath();
    }
    return files;
}

// Builds "<kind>-<uuid>_<seconds>-<random>", with a tail such as "_1700000000-1A2B3C4D". The eight
// random hex digits keep apart two folders made for the same item within one second.
Result<QString> trashFolderName(const QString &kind, const QString &uuid, const QDateTime &now)
{
    // The uuid becomes part of a path: only the canonical form is accepted.
    if (!ItemUuid::isCanonical(uuid))
        return unexpected(ItemPostProcessingError::because(Texts::tr("Not an item identifier: %1").arg(uuid)));
    const QString random = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8);
    return kind + QLatin1Char('-') + uuid + QLatin1Char('_') + QString::number(now.toSecsSinceEpoch()) + QLatin1Char('-') + random;
}

// Moves the files into one new folder under .trash and returns its path, either all of them or
// none. They are stored side by side by their last name only, so two paths with the same file name
// collide: the second rename fails and the whole move is taken back.
Result<QString> moveFilesToLibraryTrash(const QStringList &files, const QString &uuid, const QString &kind)
{
    const std::optional<QString> root = FileStructureManager::shared().libraryRootURL();
    if (!root)
        return unexpected(ItemPostProcessingError::because(FileStructureError::libraryNotInitialized().message()));
    auto name = trashFolderName(kind, uuid, QDateTime::currentDateTimeUtc());
    if (!name)
        return unexpected(name.error());
    const QString trash = QDir(*root).filePath(QStringLiteral(".trash/") + *name);
    if (!QDir().mkpath(trash))
        return unexpected(ItemPostProcessingError::because(Texts::tr("Could not create the trash folder %1").arg(trash)));
    QList<QPair<QString, QString>> moved;
    for (const QString &file : files) {
        const QFileInfo info(file);
        // exists() follows links and is false for one whose target is gone. The second test makes
        // sure that such a link is still moved along with the rest.
        if (!info.exists() && !info.isSymLink())
            continue;
        const QString target = QDir(trash).filePath(info.fileName());
        if (!QDir().rename(file, target)) {
            // Half a page in a trash folder nobody records would be purged
            // with it: what was moved goes back, and the failure is told.
            for (const auto &[from, to] : moved)
                QDir().rename(to, from);
            // rmdir removes only an empty folder. If a file could not be moved back, the folder
            // stays and the file in it is not lost.
            QDir().rmdir(trash);
            return unexpected(ItemPostProcessingError::because(Texts::tr("Could not move %1 to the trash").arg(file)));
        }
        moved.append({file, target});
    }
    return trash;
}

// The reverse of moveFilesToLibraryTrash: each entry goes back to `destination` under its own
// name. On a failure the entries already moved stay in place and the others stay in the trash
// folder, so a second call carries on with what is left.
Result<bool> restoreTrashFolder(const QString &trashFolder, const QString &destination)
{
    const QDir trash(trashFolder);
    if (!trash.exists())
        return unexpected(ItemPostProcessingError::because(Texts::tr("The trash folder %1 cannot be listed").arg(trashFolder)));
    const QFileInfoList entries = trash.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = QDir(destination).filePath(entry.fileName());
        const QFileInfo existing(target);
        // QDir::rename does not replace an existing file, so the place has to be cleared first. A
        // newer snapshot.html goes to the trash under a name such as "snapshot.html-1a2b3c4d",
        // where the suffix keeps it from meeting an earlier one.
        if (existing.exists() || existing.isSymLink()) {
            // What took the place since (a page captured again, say) is kept, in the trash.
            const auto moved = FileStructureManager::shared().moveToTrash(
                target, entry.fileName() + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
            if (!moved)
                return unexpected(ItemPostProcessingError::because(moved.error().message()));
        }
        if (!QDir().rename(entry.filePath(), target))
            return unexpected(ItemPostProcessingError::because(Texts::tr("Could not move %1 back").arg(entry.filePath())));
    }
    // Reached only after every listed entry has been moved out; any earlier failure returns with
    // the folder still there.
    removeEntry(trashFolder);
    return true;
}

// Takes the rows of one type off the item and out of its context, if it has one. Nothing is saved
// here, and the files and the item's format flags are the caller's concern.
void removeSnapshotRecords(Item &item, SnapshotType type)
{
    std::vector<std::shared_ptr<Snapshot>> kept;
    std::vector<std::shared_ptr<Snapshot>> removed;
    for (const auto &snapshot : item.snapshots())
        (snapshot->type() == type ? removed : kept).push_back(snapshot);
    if (removed.empty())
        return;
    item.setSnapshots(kept);
    if (ModelContext *context = item.context())
        for (const auto &snapshot : removed)
            context->remove(snapshot);
}

void attachSnapshotRecord(const std::shared_ptr<Snapshot> &snapshot, const std::shared_ptr<Item> &item)
{
    snapshot->setItem(item);
    item->addSnapshot(snapshot);
    // A snapshot that already has a context is not inserted a second time; for an item outside a
    // store only the two objects are linked.
    if (ModelContext *context = item->context(); context && !snapshot->context())
        context->insert(snapshot);
}

qint64 folderByteSize(const QString &folder)
{
    qint64 total = 0;
    // Hidden entries (the viewers' caches) are not the item's size; links are not followed.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || info.isDir())
            continue;
        // Only the part below `folder` is examined, so a hidden directory higher up does not
        // matter: with the folder "/home/u/.lib/x", "/a.html" counts and "/.cache/b" does not.
        if (info.filePath().mid(folder.size()).contains(QLatin1String("/.")))
            continue;
        total += info.size();
    }
    return total;
}

Result<bool> commitItemChange(Item &item, const QString &itemFolder, const std::optional<QString> &text)
{
    item.setSizeBytes(folderByteSize(itemFolder));
    item.setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (auto written = FileStructureManager::shared().writeMetadata(item); !written)
        return unexpected(ItemPostProcessingError::because(written.error().message()));
    if (auto saved = saveContext(item); !saved)
        return saved;
    // Without a text the index is left as it is. saveMarkdownVersion passes none, while
    // convertToMarkdownOnly passes the Markdown that takes the place of the HTML.
    if (text)
        SearchIndexSupport::index(item, *text);
    SyncChangeRecorder::shared().recordItemUpsert(ItemMeta::from(item), itemFolder, false);
    return true;
}

// Works in stages: compute all new texts, write them beside the pages, swap them in, update rows,
// meta.json and store, and only then delete the old pages and image folders. Up to that last stage
// each failure puts the former state back. It never suspends, so a running restore makes it fail
// instead of wait.
Result<bool> stripImagesFromItem(const std::shared_ptr<Item> &item)
{
    const auto pass = tryEnterLibrary();
    if (!pass)
        return unexpected(pass.error());
    const std::optional<QString> folder = findItemDirectory(*item);
    if (!folder)
        return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});
    const QMutexLocker rewriting(&pageRewriteLock);

    struct Rewrite {
        QString file;
        SnapshotType type;
        QString text;
    };
    QList<Rewrite> rewrites;
    if (item->hasHtmlFormat()) {
        if (const std::optional<QString> html = findHTMLFile(*folder)) {
            // The text comes back unpacked, so a compressed snapshot is a plain HTML file after
            // its images have been removed.
            auto page = readSavedHTML(*html);
            if (!page)
                return unexpected(page.error());
            rewrites.append({*html, SnapshotType::html, ImageStripping::removeAllImages(*page)});
        }
    }
    const QString markdownFile = QDir(*folder).filePath(QStringLiteral("snapshot.md"));
    if (item->hasMarkdownFormat() && QFileInfo::exists(markdownFile)) {
        auto markdown = readText(markdownFile);
        if (!markdown)
            return unexpected(markdown.error());
        // "![logo](snapshot_files/a.png)" disappears whole, while an ordinary link "[text](page)"
        // has no exclamation mark and stays. The second pattern catches img tags that stand as
        // HTML within the Markdown, in upper or lower case.
        static const QRegularExpression markdownImage(QStringLiteral("!\\[[^\\]]*\\]\\([^)]*\\)"));
        static const QRegularExpression htmlImage(QStringLiteral("<img\\b[^>]*/?>"), QRegularExpression::CaseInsensitiveOption);
        QString text = *markdown;
        text.remove(markdownImage);
        text.remove(htmlImage);
        rewrites.append({markdownFile, SnapshotType::markdown, text});
    }
    if (rewrites.isEmpty())
        return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});

    // The new files are written whole beside the old ones, which stay under a
    // second name until meta.json and the store agree with the new ones: a
    // failure, or a crash, leaves each file old or new, never cut.
    const QString token = QUuid::createUuid().toString(QUuid::Id128).left(12);
    // Gives, for example, ".snapshot.html.stripped-0123456789ab" in the page's own folder. Staying
    // in that folder keeps link() and rename() on one file system, and the shared token lets
    // recovery pair the two names of one run.
    const auto aside = [&](const QString &file, const char *kind) {
        const QFileInfo info(file);
        return info.dir().filePath(QStringLiteral(".%1.%2-%3").arg(info.fileName(), QLatin1String(kind), token));
    };
    QStringList staged;
    QStringList kept; // old files, by the index of their rewrite
    const auto dropAll = [](const QStringList &files) {
        for (const QString &file : files)
            QFile::remove(file);
    };
    // All new files are written before the first page is touched, so a full disk shows up here,
    // where deleting the staged files is enough to undo everything.
    for (const Rewrite &rewrite : std::as_const(rewrites)) {
        const QString path = aside(rewrite.file, "stripped");
        if (auto written = writeText(path, rewrite.text); !written) {
            dropAll(staged);
            return written;
        }
        staged.append(path);
    }
    // kept[i] belongs to rewrites[i] because the swap loop appends in order and stops at the first
    // failure. POSIX rename replaces the new page in one step, which QFile::rename would refuse.
    // Staged files already swapped in no longer exist under their staged names, so dropAll passes
    // over them.
    const auto putBack = [&] {
        for (qsizetype i = 0; i < kept.size(); ++i)
            ::rename(QFile::encodeName(kept.at(i)).constData(), QFile::encodeName(rewrites.at(i).file).constData());
        dropAll(staged);
    };
    for (qsizetype i = 0; i < rewrites.size(); ++i) {
        const QString file = rewrites.at(i).file;
        const QString old = aside(file, "unstripped");
        // A second name for the old file, then the new one renamed over it:
        // the page's own name never stands empty.
        if (::link(QFile::encodeName(file).constData(), QFile::encodeName(old).constData()) != 0
            || ::rename(QFile::encodeName(staged.at(i)).constData(), QFile::encodeName(file).constData()) != 0) {
            // The reason is read before the clean-up below, whose own system calls may overwrite
            // errno.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            // For the page that failed, the second name is only an extra link, so removing it is
            // enough. The pages swapped before it are in `kept` and go back through putBack().
            QFile::remove(old);
            putBack();
            return unexpected(ItemPostProcessingError::because(Texts::tr("Could not write %1: %2").arg(file, reason)));
        }
        kept.append(old);
    }

    struct RowState {
        std::shared_ptr<Snapshot> row;
        QString hash;
        qint64 size;
    };
    // Every row is remembered, along with the item's size and date, because refreshSnapshotRecord
    // changes the live objects in memory and a failed save does not turn them back.
    QList<RowState> rowsBefore;
    for (const auto &snapshot : item->snapshots())
        rowsBefore.append({snapshot, snapshot->contentHash(), snapshot->byteSize()});
    const qint64 sizeBefore = item->sizeBytes();
    const QDateTime updatedBefore = item->updatedAt();
    for (const Rewrite &rewrite : std::as_const(rewrites))
        refreshSnapshotRecord(*item, rewrite.type, rewrite.text);
    // The order counts: rows, size and date are restored before writeMetadata, which writes what
    // the item holds at that moment. If this second write fails it is only logged, and the caller
    // still gets the error that started the undo.
    const auto undo = [&](const ItemPostProcessingError &error) -> Result<bool> {
        putBack();
        for (const RowState &state : std::as_const(rowsBefore)) {
            state.row->setContentHash(state.hash);
            state.row->setByteSize(state.size);
        }
        item->setSizeBytes(sizeBefore);
        item->setUpdatedAt(updatedBefore);
        if (auto rewritten = FileStructureManager::shared().writeMetadata(*item); !rewritten)
            Log::warning(QStringLiteral("Removing images: meta.json of %1 not put back: %2")
                             .arg(item->uuid(), rewritten.error().message()));
        return unexpected(error);
    };
    if (auto written = FileStructureManager::shared().writeMetadata(*item); !written)
        return undo(ItemPostProcessingError::because(written.error().message()));
    // Our store has no automatic save: the refreshed rows are written now.
    if (auto saved = saveContext(*item); !saved)
        return undo(saved.error());

    // From here on there is no way back: the second names were the last copies of the old pages.
    // The image folders are deleted this late because putBack() could not restore them.
    dropAll(kept);
    removeImageFolders(*folder);
    QFile::remove(QDir(*folder).filePath(previewCache));
    QFile::remove(QDir(*folder).filePath(readerCache));
    SyncChangeRecorder::shared().recordItemUpsert(ItemMeta::from(*item), *folder, false);
    return true;
}

// Settles what an interrupted stripImagesFromItem left in this one folder; subfolders are not
// searched. Returns how many leftover files were removed or renamed back, and 0 when there were
// none.
int recoverInterruptedImageRemoval(const QString &folder)
{
    struct Leftover {
        QString stripped;
        QString unstripped;
    };
    QMap<QString, Leftover> found; // by page file and token
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = rewriteLeftover().match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink())
            continue;
        // The key is, say, "snapshot.html/0123456789ab". A slash cannot occur in a file name, so
        // the page's name can be split off again below, and leftovers of two separate runs on one
        // page stay apart.
        Leftover &leftover = found[match.captured(1) + QLatin1Char('/') + match.captured(3)];
        (match.captured(2) == QLatin1String("stripped") ? leftover.stripped : leftover.unstripped) =
            entry.absoluteFilePath();
    }
    if (found.isEmpty())
        return 0;

    const QMutexLocker rewriting(&pageRewriteLock);
    // meta.json is written before the store: while it does not describe the
    // new page, neither does the store, and the old page goes back.
    std::optional<ItemMeta> meta;
    QString metaFolder = folder;
    // Looks in the folder itself, its parent and its grandparent. The nearest meta.json ends the
    // search even if it cannot be decoded; then no page counts as described, and the old pages go
    // back.
    for (int up = 0; up < 3 && !meta; ++up) {
        if (QFileInfo::exists(metaFolder + QStringLiteral("/meta.json"))) {
            QFile file(metaFolder + QStringLiteral("/meta.json"));
            if (file.open(QIODevice::ReadOnly)) {
                if (auto decoded = ItemMeta::decode(file.readAll()))
                    meta = std::move(*decoded);
            }
            break;
        }
        metaFolder = QFileInfo(metaFolder).absolutePath();
    }
    // True when a row in meta.json has both the page's path and the hash of its present bytes.
    // Paths are relative to the folder of meta.json: with that in "/lib/x", the page
    // "/lib/x/sub/p.html" is looked up as "sub/p.html".
    const auto describedByMeta = [&](const QString &page) {
        if (!meta)
            return false;
        QFile file(page);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString relative = QDir(metaFolder).relativeFilePath(page);
        const QString hash = ContentHashGenerator::sha256Hex(file.readAll());
        return std::any_of(meta->snapshots.cbegin(), meta->snapshots.cend(), [&](const SnapshotMeta &snapshot) {
            return snapshot.relativePath == relative && snapshot.contentHash == hash;
        });
    };

    int dealt = 0;
    for (auto leftover = found.cbegin(); leftover != found.cend(); ++leftover) {
        const QString page = folder + QLatin1Char('/') + leftover.key().section(QLatin1Char('/'), 0, -2);
        // A staged file never took the page's place, so it can go whatever meta.json says.
        if (!leftover->stripped.isEmpty() && QFile::remove(leftover->stripped))
            ++dealt;
        if (leftover->unstripped.isEmpty())
            continue;
        const bool pagePresent = QFileInfo(page).isFile();
        // Two interruptions end here: before the swap, when the page is still the old one that
        // meta.json describes, and after meta.json was written, when it describes the new one.
        // Either way the page in place is the right one.
        if (pagePresent && describedByMeta(page)) {
            // The removal reached meta.json: the second name is all that is left of the old page.
            if (QFile::remove(leftover->unstripped))
                ++dealt;
            continue;
        }
        // Here the page is missing or does not match meta.json, so the old file takes its name
        // back, replacing the new page if that is already there.
        if (::rename(QFile::encodeName(leftover->unstripped).constData(), QFile::encodeName(page).constData()) == 0) {
            Log::cleanup(QStringLiteral("Removing images: %1 was put back as it was before an interrupted removal")
                             .arg(page));
            ++dealt;
        } else {
            Log::warning(QStringLiteral("Removing images: %1 could not be put back: %2")
                             .arg(page, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    return dealt;
}

// Adds a Markdown version beside the HTML, which stays with its row and flag. The Pass lives in
// this coroutine until it ends, and so covers the conversion as well as the commit.
QCoro::Task<Result<bool>> saveMarkdownVersion(std::shared_ptr<Item> item)
{
    QCoro::Task<Result<LibrarySwapGate::Pass>> entering = enterLibrary(item);
    const Result<LibrarySwapGate::Pass> pass = co_await std::move(entering);
    if (!pass)
        co_return unexpected(pass.error());
    const std::optional<QString> folder = findItemDirectory(*item);
    const std::optional<QString> html = folder ? findHTMLFile(*folder) : std::nullopt;
    if (!html)
        co_return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});
    QCoro::Task<Result<QString>> writing = writeMarkdownVersion(item, *folder, *html);
    const Result<QString> markdown = co_await std::move(writing);
    if (!markdown)
        co_return unexpected(markdown.error());
    co_return commitItemChange(*item, *folder, std::nullopt);
}

// Leaves Markdown as the item's only version. The HTML is not touched until the Markdown is on
// disk, and then goes to the trash rather than being deleted. The returned record holds what an
// undo needs: the former flag, both rows and the trash folder.
QCoro::Task<Result<std::shared_ptr<MarkdownConversionRecord>>> convertToMarkdownOnly(std::shared_ptr<Item> item)
{
    QCoro::Task<Result<LibrarySwapGate::Pass>> entering = enterLibrary(item);
    const Result<LibrarySwapGate::Pass> pass = co_await std::move(entering);
    if (!pass)
        co_return unexpected(pass.error());
    const std::optional<QString> folder = findItemDirectory(*item);
    const std::optional<QString> html = folder ? findHTMLFile(*folder) : std::nullopt;
    if (!html)
        co_return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});

    auto record = std::make_shared<MarkdownConversionRecord>();
    record->itemUUID = item->uuid();
    record->itemTitle = item->title();
    // Has to be read before writeMarkdownVersion, which sets this flag to true; read later, it
    // would claim a Markdown version for every item.
    record->hadMarkdownBefore = item->hasMarkdownFormat();
    record->htmlSnapshot = firstSnapshotMeta(*item, SnapshotType::html);

    QCoro::Task<Result<QString>> writing = writeMarkdownVersion(item, *folder, *html);
    const Result<QString> markdown = co_await std::move(writing);
    if (!markdown)
        co_return unexpected(markdown.error());
    record->markdownSnapshot = firstSnapshotMeta(*item, SnapshotType::markdown);

    // The Markdown text is passed along because it decides which resource folders must stay.
    auto trash = moveFilesToLibraryTrash(htmlFilesForTrash(*folder, *markdown), item->uuid(), QString::fromLatin1(htmlTrashKind));
    if (!trash)
        co_return unexpected(trash.error());
    record->htmlTrashFolder = *trash;
    removeSnapshotRecords(*item, SnapshotType::html);
    item->setHasHtmlFormat(false);

    if (auto committed = commitItemChange(*item, *folder, *markdown); !committed) {
        // No undo entry will exist for this conversion, and the trash is purged:
        // the page goes back where it was, with its row and flag, before the failure is told.
        if (auto restored = restoreTrashFolder(*trash, *folder); !restored)
            Log::error(QStringLiteral("Markdown conversion: the saved HTML of %1 stays in %2: %3")
                           .arg(item->uuid(), *trash, restored.error().message()));
        // removeSnapshotRecords has already taken the HTML row off the item, so it is rebuilt from
        // the copy made before the conversion. An item that had no such row gets none.
        if (record->htmlSnapshot)
            restoreSnapshotRecord(item, *record->htmlSnapshot);
        item->setHasHtmlFormat(true);
        co_return unexpected(committed.error());
    }
    co_return record;
}

// Stops at the first failure and returns its message; items already done stay without their
// images. No value means that nothing failed, also when every item was skipped.
std::optional<QString> removeImagesFromItems(const Items &items)
{
    for (const auto &item : items) {
        if (!item || !isLive(*item))
            continue;
        if (auto done = stripImagesFromItem(item); !done)
            return done.error().message();
    }
    return std::nullopt;
}

// The list is taken by value, since the coroutine outlives the call that starts it. Progress
// counts skipped items too: of three items with one deleted, the callback still gets 1, 2 and 3. A
// failure ends the batch before its item is counted.
QCoro::Task<std::optional<QString>> saveMarkdownVersionForItems(Items items, BatchProgress onItemDone)
{
    int done = 0;
    for (const auto &item : items) {
        if (item && isLive(*item)) {
            QCoro::Task<Result<bool>> saving = saveMarkdownVersion(item);
            const Result<bool> saved = co_await std::move(saving);
            if (!saved)
                co_return saved.error().message();
        }
        if (onItemDone)
            onItemDone(++done);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> convertItemsToMarkdownOnly(Items items, UndoRedoStack *stack,
                                                                BatchProgress onItemDone)
{
    int done = 0;
    for (const auto &item : items) {
        if (item && isLive(*item)) {
            QCoro::Task<Result<std::shared_ptr<MarkdownConversionRecord>>> converting = convertToMarkdownOnly(item);
            const Result<std::shared_ptr<MarkdownConversionRecord>> record = co_await std::move(converting);
            if (!record)
                co_return record.error().message();
            // Each item gets its own undo entry as soon as it is converted. If the third of five
            // fails, the first two can still be undone one by one.
            if (stack)
                stack->push(UndoableAction::markdownConversion(*record));
        }
        if (onItemDone)
            onItemDone(++done);
    }
    co_return std::nullopt;
}

QString markdownConversionConfirmation(const Items &items)
{
    Items live;
    for (const auto &item : items)
        if (item && isLive(*item))
            live << item;
    QStringList sentences;
    // Only live items are counted, as only those will be converted: three selected with two
    // deleted gives the sentence with the title of the one left.
    if (live.size() == 1)
        sentences << Texts::tr("Convert “%1” to Markdown and delete its saved HTML?").arg(live.first()->title());
    else
        sentences << Texts::tr("Convert %Ln items to Markdown and delete their saved HTML?", nullptr, int(live.size()));
    sentences << Texts::tr("Only the article text and its images are kept.");
    // One page from a crawl among the live items is enough for this warning.
    if (std::any_of(live.begin(), live.end(), [](const auto &item) { return item->crawlSessionID().has_value(); }))
        sentences << Texts::tr("Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, "
                        "and images outside the article text are removed.");
    sentences << Texts::tr("The saved HTML is moved to the library trash and can be restored with Undo.");
    return sentences.join(QLatin1Char(' '));
}

QString removeImagesConfirmation(const Items &items)
{
    const auto live = std::count_if(items.begin(), items.end(), [](const auto &item) { return item && isLive(*item); });
    // The singular wording also serves when no live item is left; from two on, the count is named.
    if (live < 2)
        return Texts::tr("This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.");
    return Texts::tr("Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted "
                     "image files. This action cannot be undone.",
                     nullptr, int(live));
}

} // namespace ItemPostProcessing
