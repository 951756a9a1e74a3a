// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/postprocessing/MarkdownConversionRecord.h"

#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>

using namespace ItemPostProcessing;

// Takes a converted item back to its HTML and forward to Markdown only again. undo and redo look
// the item up afresh by uuid and pass it to revert or reapply, which move files between the item
// folder and the library trash, adjust snapshot rows and format flags, and end in
// commitItemChange. Each direction relies on the trash folder the other one recorded, so those two
// fields must follow every move. A failed fetch and an empty one both give null, which undo and
// redo treat as an item that is gone.
std::shared_ptr<Item> findItemByUUID(const QString &uuid, ModelContext &context)
{
    auto fetched = context.fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid});
    if (!fetched || fetched->empty())
        return nullptr;
    return fetched->front();
}

// The old rows of this type go first, so the item ends up with one row for it rather than two. The
// creation date is set separately because the constructor call does not carry it.
void restoreSnapshotRecord(const std::shared_ptr<Item> &item, const SnapshotMeta &meta)
{
    removeSnapshotRecords(*item, meta.type);
    auto snapshot = std::make_shared<Snapshot>(item->uuid(), meta.type, meta.relativePath, meta.contentHash, meta.byteSize);
    snapshot->setCreatedAt(meta.createdAt);
    attachSnapshotRecord(snapshot, item);
}

bool MarkdownConversionRecord::undo(ModelContext &context)
{
    const std::shared_ptr<Item> item = findItemByUUID(itemUUID, context);
    if (!item) {
        Log::warning(QStringLiteral("UndoRedoStack: item ") + itemUUID + QStringLiteral(" no longer exists, skipping markdown undo"));
        // A vanished item counts as done, not as a failure; false is kept for a step that was
        // tried and went wrong.
        return true;
    }
    if (auto reverted = revert(item); !reverted) {
        Log::error(QStringLiteral("UndoRedoStack: markdown conversion undo failed: ") + reverted.error().message());
        return false;
    }
    NotificationCenter::shared().post(QStringLiteral("RefreshItemList"));
    return true;
}

bool MarkdownConversionRecord::redo(ModelContext &context)
{
    const std::shared_ptr<Item> item = findItemByUUID(itemUUID, context);
    if (!item) {
        Log::warning(QStringLiteral("UndoRedoStack: item ") + itemUUID + QStringLiteral(" no longer exists, skipping markdown redo"));
        return true;
    }
    if (auto reapplied = reapply(item); !reapplied) {
        Log::error(QStringLiteral("UndoRedoStack: markdown conversion redo failed: ") + reapplied.error().message());
        return false;
    }
    NotificationCenter::shared().post(QStringLiteral("RefreshItemList"));
    return true;
}

Result<bool> MarkdownConversionRecord::revert(const std::shared_ptr<Item> &item)
{
    const std::optional<QString> folder = findItemDirectory(*item);
    if (!folder)
        return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});
    // Without the trashed HTML there is nothing to bring back, so the item keeps its Markdown, its
    // rows and its flags, and the undo still reports success.
    if (!htmlTrashFolder || !QFileInfo(*htmlTrashFolder).isDir()) {
        Log::warning(QStringLiteral("Markdown conversion undo: no trashed HTML for ") + item->uuid());
        return true;
    }
    // The HTML comes back before any Markdown is moved away, so a failed restore returns with the
    // Markdown still in place.
    if (auto restored = restoreTrashFolder(*htmlTrashFolder, *folder); !restored)
        return restored;
    // A restored trash folder no longer exists, so its path is dropped; the next reapply records a
    // new one.
    htmlTrashFolder.reset();

    // Markdown that existed before the conversion stays. Otherwise it goes to the trash and the
    // folder is remembered for reapply; names in the list that do not exist are passed over.
    if (!hadMarkdownBefore) {
        const QDir dir(*folder);
        auto trash = moveFilesToLibraryTrash({dir.filePath(QStringLiteral("snapshot.md")), dir.filePath(QStringLiteral("snapshot_files")),
                                              dir.filePath(QStringLiteral(".markdown_reader_temp.html"))},
                                             item->uuid(), QString::fromLatin1(markdownTrashKind));
        if (!trash)
            return unexpected(trash.error());
        markdownTrashFolder = *trash;
        removeSnapshotRecords(*item, SnapshotType::markdown);
        item->setHasMarkdownFormat(false);
    }
    if (htmlSnapshot)
        restoreSnapshotRecord(item, *htmlSnapshot);
    item->setHasHtmlFormat(true);
    if (auto committed = commitItemChange(*item, *folder, std::nullopt); !committed)
        return committed;
    // The commit above got no text, so indexing is started separately here, whereas reapply hands
    // over the Markdown it has just read.
    SearchIndexSupport::indexInBackground(*item);
    return true;
}

Result<bool> MarkdownConversionRecord::reapply(const std::shared_ptr<Item> &item)
{
    const std::optional<QString> folder = findItemDirectory(*item);
    if (!folder)
        return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});
    // The path is set only if an earlier revert trashed the Markdown. If that folder has since
    // disappeared, the path is still cleared, and the read below decides whether the item has
    // usable Markdown.
    if (markdownTrashFolder) {
        if (QFileInfo(*markdownTrashFolder).isDir()) {
            if (auto restored = restoreTrashFolder(*markdownTrashFolder, *folder); !restored)
                return restored;
        }
        markdownTrashFolder.reset();
    }
    // The Markdown is read in full before any HTML is moved, so an item whose snapshot.md is
    // missing or unreadable keeps its HTML.
    QFile file(QDir(*folder).filePath(QStringLiteral("snapshot.md")));
    if (!file.open(QIODevice::ReadOnly))
        return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});
    const QString markdown = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return unexpected(ItemPostProcessingError{ItemPostProcessingError::noSavedContent, {}});
    file.close();

    if (markdownSnapshot)
        restoreSnapshotRecord(item, *markdownSnapshot);
    item->setHasMarkdownFormat(true);
    auto trash = moveFilesToLibraryTrash(htmlFilesForTrash(*folder, markdown), item->uuid(), QString::fromLatin1(htmlTrashKind));
    if (!trash)
        return unexpected(trash.error());
    // Recorded at once, as the next revert can find the HTML only through this path.
    htmlTrashFolder = *trash;
    removeSnapshotRecords(*item, SnapshotType::html);
    item->setHasHtmlFormat(false);
    return commitItemChange(*item, *folder, markdown);
}
