// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/operations/ItemOperationService.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/operations/DeletedItemSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/Log.h"
#include "platform/objectstore/ModelContainer.h"

#include <algorithm>
#include <cmath>

// Carries out deletions, renames, folder moves and collection additions across the store, the item
// folders, the collection lists and sync. The order differs by edit: folder moves and deletions
// touch the disk before saving the store, while a rename saves before writing its metadata. Undo
// actions are pushed only after the main steps have succeeded. The services handle is passed to
// the undo stack as well, so both work on the same library.
ItemOperationService::ItemOperationService(LibraryServices services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_undoRedoStack(50, services)
{
}

// ---------------------------------------------------------------------------
// Deleting

namespace {

// Now, or one second past a deletion of `uuid` that sync still holds (compared
// in whole seconds, as peers compare), whichever is later.
QDateTime dateAfterPendingDeletion(SyncChangeRecorder &recorder, const QString &uuid)
{
    QDateTime updated = QDateTime::currentDateTimeUtc();
    if (const auto deleted = recorder.pendingLocalDeleteDate(uuid)) {
        // Rounding down and adding one second avoids a tie in whole seconds. With a deletion at
        // 12:00:05.700 and the clock at 12:00:05.900, the result is 12:00:06; once the clock is
        // past that, the current time wins.
        const qint64 wholeSeconds = static_cast<qint64>(std::floor(deleted->toMSecsSinceEpoch() / 1000.0));
        updated = std::max(updated, QDateTime::fromSecsSinceEpoch(wholeSeconds + 1, Qt::UTC));
    }
    return updated;
}

// What one item's trash move changed, so a later failure can take it back.
struct TrashedItem {
    // Points into the snapshots list of deleteItems, which must not change or go away while these
    // records are in use.
    const DeletedItemSnapshot *snapshot;
    bool folderMoved;
    QStringList memberships;
};

} // namespace

// Works in three passes: capture every item, move every folder to the trash, then remove the rows
// in one save. The rows are still untouched while folders move, so a failed move can be undone
// from the captured records.
void ItemOperationService::deleteItems(const std::vector<std::shared_ptr<Item>> &items, ModelContainer &container)
{
    ModelContext &context = container.mainContext();
    QList<DeletedItemSnapshot> snapshots;
    snapshots.reserve(qsizetype(items.size()));
    for (const auto &item : items)
        snapshots.append(DeletedItemSnapshot::from(*item, layout()));

    // All or nothing: a folder left in the trash while its row stays live
    // would be purged with the trash a week later.
    QList<TrashedItem> trashed;
    for (size_t i = 0; i < items.size(); ++i) {
        const DeletedItemSnapshot &snapshot = snapshots.at(qsizetype(i));
        TrashedItem record{&snapshot, false, {}};
        // Asked before the move, since afterwards the folder is gone from this path and the answer
        // would be lost.
        record.folderMoved = !snapshot.filePaths.isEmpty() && LibraryFileOps::exists(snapshot.filePaths.first());
        record.memberships = snapshot.item.collections;
        // The item's own record and the collection store may list different collections, so the
        // two are merged without duplicates to restore both.
        for (const QString &path : collections().collectionURLs(snapshot.item.uuid)) {
            if (!record.memberships.contains(path))
                record.memberships.append(path);
        }
        auto moved = layout().moveItemToTrash(*items[i]);
        if (!moved) {
            Log::error(QStringLiteral("Failed to delete items: ") + moved.error().message());
            // Each success added exactly one record, so trashed[k] belongs to items[k]. If the
            // third item fails, k runs 1, then 0; the failing item has no record and is not
            // handled here.
            for (qsizetype k = trashed.size() - 1; k >= 0; --k) {
                const TrashedItem *it = &trashed.at(k);
                Item &item = *items[size_t(k)];
                ItemMeta meta = it->snapshot->item;
                std::optional<QString> folder;
                if (it->folderMoved) {
                    folder = it->snapshot->filePaths.first();
                    // Two outcomes count as failure: an error, and a successful call that found no
                    // trash entry.
                    auto restored = layout().restoreFromTrash(meta.uuid, *folder);
                    if (!restored || !*restored) {
                        Log::error(QStringLiteral("Failed to take the folder of %1 back out of the trash: %2")
                                       .arg(meta.uuid, restored ? QStringLiteral("no trash entry")
                                                                : restored.error().message()));
                        // With no folder back in place, the metadata write below is skipped and
                        // sync is given no folder path.
                        folder.reset();
                    }
                }
                // Runs even when the folder could not be restored, because the row stays live and
                // still belongs to its collections.
                collections().replaceMemberships(meta.uuid, {}, it->memberships);
                // The deletion was already handed to sync: the item lives on,
                // and only a record dated after the deletion outweighs it on
                // peers and ends the deletion still pending here.
                meta.updatedAt = dateAfterPendingDeletion(recorder(), meta.uuid);
                item.setUpdatedAt(meta.updatedAt);
                (void)context.save(); // the row is unchanged otherwise; a later save carries the date
                if (folder)
                    (void)layout().writeMetadata(meta);
                recorder().recordItemUpsert(meta, folder, false);
            }
            return;
        }
        trashed.append(record);
    }

    for (const auto &item : items)
        context.remove(item);
    if (auto saved = context.save(); !saved) {
        Log::error(QStringLiteral("Failed to delete items: ") + saved.error().message());
        return;
    }

    QStringList uuids;
    for (const DeletedItemSnapshot &snapshot : std::as_const(snapshots))
        uuids.append(snapshot.item.uuid);
    // One item gets the single-item action; several share one action, so a single undo covers the
    // whole deletion.
    if (snapshots.size() == 1)
        m_undoRedoStack.push(UndoableAction::deleteItem(snapshots.first()));
    else
        m_undoRedoStack.push(UndoableAction::deleteItems(snapshots));
    ItemStore::postItemsDeletedLocally(uuids);
}

// ---------------------------------------------------------------------------
// Renaming

void ItemOperationService::renameItem(Item &item, const QString &newTitle, ModelContainer &container)
{
    if (!ItemStore::isLive(item))
        return;
    const QString title = newTitle.trimmed();
    const QString previous = item.title();
    // Compared after trimming, so adding only outer spaces causes no save and no undo entry.
    if (title.isEmpty() || ItemStore::sameText(title, previous))
        return;

    item.setTitle(title);
    item.setUpdatedAt(QDateTime::currentDateTimeUtc());
    QString failure;
    // The metadata is written only once the save has succeeded, and either failure ends in the
    // same branch below.
    if (auto saved = container.mainContext().save(); !saved)
        failure = saved.error().message();
    else if (auto written = layout().writeMetadata(item); !written)
        failure = written.error().message();
    if (!failure.isEmpty()) {
        item.setTitle(previous);
        Log::error(QStringLiteral("Failed to rename item %1: %2").arg(item.uuid(), failure));
        return;
    }

    // Reached only when both store and metadata hold the new title, so a failed rename is not
    // indexed here.
    SearchIndexSupport::indexInBackground(item, m_services.searchIndexManager(), layout());
    ItemChanges changes;
    // The key must stay "title", one of the two that ItemChanges understands; any other would be
    // ignored on undo and redo.
    changes.previousValues.insert(QStringLiteral("title"), previous);
    changes.currentValues.insert(QStringLiteral("title"), title);
    m_undoRedoStack.push(UndoableAction::updateItem(item.uuid(), changes));
    ItemStore::postRefreshItemList();
}

// ---------------------------------------------------------------------------
// Moving

Expected<bool, ItemOperationError> ItemOperationService::moveItems(const std::vector<std::shared_ptr<Item>> &items,
                                                                   const QString &destination,
                                                                   ModelContainer &container)
{
    // "/Archiv/" wins when both names occur, and a path with neither counts as a folder move. So
    // "/x/Collections/Reading" adds to a collection, while "/x/Archiv/Collections/Reading" and
    // "Work/Notes" move folders.
    const bool folderMove = destination.contains(QStringLiteral("/Archiv/"))
        || !destination.contains(QStringLiteral("/Collections/"));
    if (!folderMove) {
        // Each addition is its own undoable action, so one undo takes back only the last.
        for (const auto &item : items) {
            // A false result, for an item already listed or gone, is no error and the loop goes
            // on.
            auto added = addToCollection(*item, destination, container);
            if (!added)
                return unexpected(added.error());
        }
        return true;
    }

    QList<ItemFolderMove> moves;
    // Shared by the error and success exits. If the second of three items fails, the first is
    // still recorded and can be undone, and the third is not tried. With no moves there is neither
    // an undo entry nor a refresh.
    auto record = [&] {
        if (moves.isEmpty())
            return;
        m_undoRedoStack.push(UndoableAction::moveItems(moves));
        ItemStore::postRefreshItemList();
        ItemStore::postRefreshArchivFolders();
    };
    for (const auto &item : items) {
        auto moved = moveItemDirectory(*item, destination, container);
        if (!moved) {
            record();
            return unexpected(moved.error());
        }
        // The outer value says the call succeeded, the inner one whether anything changed;
        // unchanged items stay out of the undo action.
        if (*moved)
            moves.append(**moved);
    }
    record();
    return true;
}

// Moves the folder first, then saves the new path, so a failed save has a folder to put back. It
// pushes no undo action and refreshes no view; moveItems does both, and other callers must see to
// that themselves.
Expected<std::optional<ItemFolderMove>, ItemOperationError>
ItemOperationService::moveItemDirectory(Item &item, const QString &destination, ModelContainer &container)
{
    if (!ItemStore::isLive(item))
        return std::optional<ItemFolderMove>();
    const QString oldFolder = item.physicalFolderPath();
    const QString target = layout().archivRelativeFolder(destination);

    auto result = layout().moveItemDirectory(item, target);
    if (!result)
        return unexpected(ItemOperationError(result.error()));
    const bool moved = result->kind == ItemDirectoryMoveResult::Kind::moved;
    // Nothing moved on disk is not enough to stop: if the stored path differs from the target, the
    // record is still brought up to date.
    if (!moved && ItemStore::sameText(target, oldFolder))
        return std::optional<ItemFolderMove>();

    const QDateTime oldUpdatedAt = item.updatedAt();
    item.setPhysicalFolderPath(target);
    item.setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (auto saved = container.mainContext().save(); !saved) {
        item.setPhysicalFolderPath(oldFolder);
        item.setUpdatedAt(oldUpdatedAt);
        // The folder goes back only if this call moved it; the result is dropped because the save
        // error is what gets reported.
        if (moved)
            (void)layout().moveItemDirectory(item, oldFolder);
        Log::error(QStringLiteral("Failed to move item %1, rolled back: %2").arg(item.uuid(), saved.error().message()));
        return unexpected(ItemOperationError(saved.error()));
    }

    // When meta.json cannot be written, the change is handed to sync directly, without a folder
    // path. The move itself still counts as done.
    if (!layout().writeMetadata(item))
        recorder().recordItemUpsert(ItemMeta::from(item), std::nullopt, false);
    return std::optional<ItemFolderMove>(ItemFolderMove{item.uuid(), oldFolder, target});
}

// ---------------------------------------------------------------------------
// Collections

Expected<bool, ItemOperationError> ItemOperationService::addToCollection(Item &item, const QString &collectionPath,
                                                                         ModelContainer &container)
{
    if (!ItemStore::isLive(item) || ItemStore::containsText(item.collections(), collectionPath))
        return false;

    // Kept for rollBack, which puts this list back on the item if a later step fails.
    const QStringList previous = item.collections();
    item.setCollections(previous + QStringList{collectionPath});
    item.setUpdatedAt(QDateTime::currentDateTimeUtc());

    auto rollBack = [&](const ItemOperationError &error) {
        item.setCollections(previous);
        Log::error(QStringLiteral("Failed to add item to collection, rolled back database changes: ")
                   + error.message());
        return unexpected(error);
    };
    // Listing comes before the save, so a failed listing returns without this call having saved
    // the store.
    if (auto listed = collections().addItem(item.uuid(), collectionPath, true); !listed)
        return rollBack(ItemOperationError(listed.error()));
    if (auto saved = container.mainContext().save(); !saved)
        return rollBack(ItemOperationError(saved.error()));

    (void)layout().writeMetadata(item);
    // Pushed here for each item, which is why moveItems records nothing itself for collection
    // additions.
    m_undoRedoStack.push(UndoableAction::addToCollection(item.uuid(), collectionPath));
    ItemStore::postRefreshItemList();
    return true;
}
