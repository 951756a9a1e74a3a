// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/operations/UndoRedoStack.h"

#include "Pellorin/library/collections/CollectionError.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContext.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the undo and redo history and carries out each recorded action in either direction. `undo`
// and `redo` both go through `runNewest`, which hands the action to `performUndo` or
// `performRedo`; these pick the work by the action's kind. The workers look the item up again by
// uuid, change it together with its collections or folder, save the context and then write the
// metadata. Their boolean result decides which stack the action lands on, so returning true means
// the action counts as done.
const QString inboxName = QStringLiteral("Inbox");

// A folder path from a sidecar is joined below Archiv only when it stays there.
bool isSafeArchivFolder(const QString &root, const QString &folder)
{
    return SafePath::confine(root, QStringLiteral("Archiv/") + folder).has_value();
}

} // namespace

UndoRedoStack::UndoRedoStack(int maxStackSize, LibraryServices services, QObject *parent)
    : QObject(parent)
    , m_maxStackSize(maxStackSize)
    , m_services(services)
{
}

std::optional<QString> UndoRedoStack::undoActionName() const
{
    if (m_undoStack.isEmpty())
        return std::nullopt;
    return m_undoStack.last().name();
}

std::optional<QString> UndoRedoStack::redoActionName() const
{
    if (m_redoStack.isEmpty())
        return std::nullopt;
    return m_redoStack.last().name();
}

void UndoRedoStack::push(UndoableAction action)
{
    // Redo entries describe steps from a state that the new action has just changed, so they no
    // longer apply.
    m_redoStack.clear();
    m_undoStack.append(std::move(action));
    // One removal is enough because one action was added. With a bound of 50, the 51st action
    // pushes out the first; with a bound of 0 the new action itself is dropped at once.
    if (m_undoStack.size() > m_maxStackSize)
        m_undoStack.removeFirst();
    emit stacksChanged();
}

bool UndoRedoStack::undo(ModelContext &context)
{
    return runNewest(m_undoStack, m_redoStack, context, true);
}

bool UndoRedoStack::redo(ModelContext &context)
{
    return runNewest(m_redoStack, m_undoStack, context, false);
}

bool UndoRedoStack::runNewest(QList<UndoableAction> &from, QList<UndoableAction> &to, ModelContext &context,
                              bool undoing)
{
    if (from.isEmpty())
        return false;
    // Off both stacks while it runs, so a push during the work cannot reorder it.
    UndoableAction action = from.takeLast();
    // While this runs the action is on neither stack, so `undoActionName` or `redoActionName`
    // called from inside the work names the next older entry. The signal below is emitted after a
    // failure too, once the action is back in place.
    const bool done = undoing ? performUndo(action, context) : performRedo(action, context);
    (done ? to : from).append(std::move(action));
    emit stacksChanged();
    return done;
}

bool UndoRedoStack::performUndo(const UndoableAction &action, ModelContext &context)
{
    using Kind = UndoableAction::Kind;
    switch (action.kind) {
    case Kind::deleteItem:
        // Without a snapshot there is nothing to restore, which counts as failure. The list form
        // below differs: an empty list succeeds, because its result starts as true.
        return !action.snapshots.isEmpty() && restoreDeletedItem(action.snapshots.first(), context);
    case Kind::deleteItems:
        return restoreDeletedItems(action.snapshots, context);
    case Kind::moveItems:
        return undoOrRedoMove(action.moves, true, context);
    case Kind::addToCollection:
        // The recorded action is an addition, so undo asks for a removal (`add` is false) and redo
        // asks for the addition again.
        return undoOrRedoMembership(action.uuid, action.collectionPath, false, context);
    case Kind::updateItem:
        return revertItemChanges(action.uuid, action.changes.previousValues, context);
    case Kind::markdownConversion:
        return action.markdownRecord && action.markdownRecord->undo(context);
    }
    return false;
}

bool UndoRedoStack::performRedo(const UndoableAction &action, ModelContext &context)
{
    using Kind = UndoableAction::Kind;
    switch (action.kind) {
    case Kind::deleteItem:
        return !action.snapshots.isEmpty() && deleteRestoredItem(action.snapshots.first().item.uuid, context);
    case Kind::deleteItems: {
        bool all = true;
        // The call stands left of `&&` so that it runs even after an earlier failure. If the first
        // of three deletions fails, the other two are still tried and the result is false.
        for (const DeletedItemSnapshot &snapshot : action.snapshots)
            all = deleteRestoredItem(snapshot.item.uuid, context) && all;
        return all;
    }
    case Kind::moveItems:
        return undoOrRedoMove(action.moves, false, context);
    case Kind::addToCollection:
        return undoOrRedoMembership(action.uuid, action.collectionPath, true, context);
    case Kind::updateItem:
        return applyItemChanges(action.uuid, action.changes.currentValues, context);
    case Kind::markdownConversion:
        return action.markdownRecord && action.markdownRecord->redo(context);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Deletions

bool UndoRedoStack::restoreDeletedItem(const DeletedItemSnapshot &snapshot, ModelContext &context)
{
    const ItemMeta &meta = snapshot.item;
    auto existing = ItemStore::fetch(meta.uuid, context);
    if (!existing) {
        Log::error(QStringLiteral("Failed to restore item: ") + existing.error().message());
        return false;
    }
    // The fetch has three outcomes: an error, a null pointer for an unknown uuid, or an item. Only
    // null lets the restore go on, which keeps a second record with the same uuid from being made.
    if (*existing) {
        Log::warning(QStringLiteral("Item already exists, cannot restore: ") + meta.uuid);
        return false;
    }

    std::shared_ptr<Item> item = Item::fromMeta(meta, context);
    // The item starts without memberships because `replaceMemberships` below is told that the old
    // list is empty. The recorded paths are only applied after the first save.
    item->setCollections({});
    // An empty folder path is left as it is, since `itemFolderPath` treats it as the Inbox. An
    // unsafe one is replaced here by the same fallback that `itemFolderPath` uses, so the stored
    // folder and the place of the files agree.
    if (const auto root = layout().libraryRootURL();
        root && !meta.physicalFolderPath.isEmpty() && !isSafeArchivFolder(*root, meta.physicalFolderPath)) {
        Log::warning(QStringLiteral("Restored item %1 had a folder path outside Archiv; it goes to the Inbox")
                         .arg(meta.uuid));
        item->setPhysicalFolderPath(inboxName);
    }
    // This save comes before collections and trash are touched, so a failure here leaves both as
    // they were.
    if (auto saved = context.save(); !saved) {
        Log::error(QStringLiteral("Failed to restore item: ") + saved.error().message());
        return false;
    }

    const std::optional<QString> collectionsRoot = collections().collectionsFolder();
    QStringList rebased;
    // Recorded paths are mapped onto the present collections root. One that yields no value is
    // left out, so an item can come back with fewer collections than it had.
    for (const QString &path : meta.collections) {
        if (auto current = CollectionManager::rebaseCollectionPath(path, collectionsRoot))
            rebased.append(*current);
    }
    // The item takes the list that `replaceMemberships` returns, not the requested one, so the
    // manager has the last word on its memberships.
    item->setCollections(collections().replaceMemberships(meta.uuid, {}, rebased));
    if (auto saved = context.save(); !saved) {
        Log::error(QStringLiteral("Failed to restore item: ") + saved.error().message());
        return false;
    }

    // The record is already saved at this point, so trouble with the files is only logged and the
    // restore still counts as done. Without a destination the trash is not asked at all.
    if (const auto destination = itemFolderPath(snapshot)) {
        auto restored = layout().restoreFromTrash(meta.uuid, *destination);
        if (!restored)
            Log::warning(QStringLiteral("Error restoring files from trash: ") + restored.error().message());
        else if (!*restored)
            Log::warning(QStringLiteral("Could not restore files from trash for item: ") + meta.uuid);
    }

    // Sync may still hold this item's deletion: the restored item must be newer.
    QDateTime updated = QDateTime::currentDateTimeUtc();
    if (const auto deleted = recorder().pendingLocalDeleteDate(meta.uuid)) {
        // Rounds the deletion down to a whole second and adds one, which is later than the
        // deletion even when times are compared in whole seconds. A deletion at 10400 ms gives 10,
        // then 11 s. The maximum keeps the current time unless the clock is behind that.
        const qint64 wholeSeconds = static_cast<qint64>(std::floor(deleted->toMSecsSinceEpoch() / 1000.0));
        updated = std::max(updated, QDateTime::fromSecsSinceEpoch(wholeSeconds + 1, Qt::UTC));
    }
    item->setUpdatedAt(updated);
    (void)context.save(); // the item is back; a later save carries the time

    (void)layout().writeMetadata(*item);
    // The upsert is recorded after the new time is set, so the metadata handed to sync carries it.
    // Without a folder on disk nothing is recorded here.
    if (const auto folder = layout().itemDirectory(*item); folder && QFileInfo::exists(*folder))
        recorder().recordItemUpsert(ItemMeta::from(*item), *folder, false);
    return true;
}

bool UndoRedoStack::restoreDeletedItems(const QList<DeletedItemSnapshot> &snapshots, ModelContext &context)
{
    bool all = true;
    // As in `performRedo`, the call comes first so that one failure does not stop the remaining
    // snapshots.
    for (const DeletedItemSnapshot &snapshot : snapshots)
        all = restoreDeletedItem(snapshot, context) && all;
    return all;
}

std::optional<QString> UndoRedoStack::itemFolderPath(const DeletedItemSnapshot &snapshot) const
{
    const auto root = layout().libraryRootURL();
    if (!root)
        return std::nullopt;
    const ItemMeta &meta = snapshot.item;
    QString folder = meta.physicalFolderPath.isEmpty() ? inboxName : meta.physicalFolderPath;
    // Falls back to the Inbox for an unsafe folder; the path is then confined once more, because
    // its result is the parent directory used below. If even that fails, the caller gets nothing
    // and skips the files.
    if (!isSafeArchivFolder(*root, folder))
        folder = inboxName;
    auto parent = SafePath::confine(*root, QStringLiteral("Archiv/") + folder);
    if (!parent) {
        Log::warning(QStringLiteral("No place to restore the folder of item %1: %2").arg(meta.uuid, parent.error()));
        return std::nullopt;
    }

    QString name = FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
    // Only the last part of the former path is reused; the parent always comes from the metadata.
    // For uuid U1, folder `News` and a former path ending in `Old/Page-U1`, the result ends in
    // `Archiv/News/Page-U1`. A former name that lacks the uuid or is no safe single component
    // gives way to the generated name.
    if (!snapshot.filePaths.isEmpty()) {
        const QString former = QFileInfo(snapshot.filePaths.first()).fileName();
        if (former.contains(meta.uuid) && SafePath::isSafeComponent(former))
            name = former;
    }
    return *parent + QLatin1Char('/') + name;
}

bool UndoRedoStack::deleteRestoredItem(const QString &uuid, ModelContext &context)
{
    const QString failure = QStringLiteral("Failed to delete restored item: ");
    auto item = ItemStore::fetch(uuid, context);
    if (!item) {
        Log::error(failure + item.error().message());
        return false;
    }
    // An item that is already gone counts as failure, so a redo of its deletion stays on the redo
    // stack.
    if (!*item)
        return false;
    // The files go to the trash before the record is removed. If the move fails, the record is
    // still there and nothing has been deleted from the store.
    if (auto trashed = layout().moveItemToTrash(**item); !trashed) {
        Log::error(failure + trashed.error().message());
        return false;
    }
    context.remove(*item);
    if (auto saved = context.save(); !saved) {
        Log::error(failure + saved.error().message());
        return false;
    }
    // Posted only after the save succeeded, so listeners are not told of a deletion that did not
    // reach the store.
    ItemStore::postItemsDeletedLocally({uuid});
    return true;
}

// ---------------------------------------------------------------------------
// Edits

bool UndoRedoStack::applyItemChanges(const QString &uuid, const QVariantMap &values, ModelContext &context)
{
    return changeItem(uuid, values, context, QStringLiteral("UndoRedoStack: Failed to apply item changes: "));
}

bool UndoRedoStack::revertItemChanges(const QString &uuid, const QVariantMap &values, ModelContext &context)
{
    return changeItem(uuid, values, context, QStringLiteral("UndoRedoStack: Failed to revert item changes: "));
}

bool UndoRedoStack::changeItem(const QString &uuid, const QVariantMap &values, ModelContext &context,
                               const QString &failureLine)
{
    auto fetched = ItemStore::fetch(uuid, context);
    if (!fetched) {
        Log::error(failureLine + fetched.error().message());
        return false;
    }
    const std::shared_ptr<Item> item = *fetched;
    if (!item) {
        Log::error(QStringLiteral("UndoRedoStack: Item not found for UUID: ") + uuid);
        return false;
    }

    // A missing key gives an invalid QVariant, whose type does not match, so that field stays
    // unchanged. An empty string list does match and is passed on as the new set of memberships.
    // The title below follows the same rule.
    const QVariant collectionsValue = values.value(QStringLiteral("collections"));
    if (collectionsValue.typeId() == QMetaType::QStringList)
        item->setCollections(collections().replaceMemberships(uuid, item->collections(), collectionsValue.toStringList()));
    const QVariant titleValue = values.value(QStringLiteral("title"));
    const bool retitled = titleValue.typeId() == QMetaType::QString;
    if (retitled)
        item->setTitle(titleValue.toString());
    // Reverting is itself a new edit: the item gets the current time, not the time it had before
    // the change.
    item->setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (auto saved = context.save(); !saved) {
        Log::error(failureLine + saved.error().message());
        return false;
    }

    (void)layout().writeMetadata(*item);
    // Of the two fields handled here, only a new title triggers reindexing, and only once the save
    // has succeeded.
    if (retitled)
        SearchIndexSupport::indexInBackground(*item, searchIndex(), layout());
    return true;
}

// ---------------------------------------------------------------------------
// Folder moves and memberships

bool UndoRedoStack::undoOrRedoMove(const QList<ItemFolderMove> &moves, bool undo, ModelContext &context)
{
    // Works on a copy because the recorded list must keep its order for the next run. If one
    // action moved an item from A to B and then from B to C, the reversed undo goes to B and then
    // A; in recorded order it would end in B.
    QList<ItemFolderMove> ordered = moves;
    if (undo)
        std::reverse(ordered.begin(), ordered.end());

    bool moveFailed = false;
    std::vector<std::shared_ptr<Item>> changed;
    for (const ItemFolderMove &move : std::as_const(ordered)) {
        const QString target = undo ? move.fromFolder : move.toFolder;
        // Items that are gone or deleted are skipped without counting as a failure. If that holds
        // for all of them, the action still succeeds.
        const std::shared_ptr<Item> item = liveItem(move.uuid, context);
        if (!item)
            continue;
        auto result = layout().moveItemDirectory(*item, target);
        if (!result) {
            Log::error(QStringLiteral("UndoRedoStack: Failed to move item %1 to %2: %3")
                           .arg(move.uuid, target, result.error().message()));
            moveFailed = true;
            continue;
        }
        // The stored folder is also corrected when nothing moved on disk but its text differs from
        // the target. An item that meets neither condition keeps its time and is not saved again.
        if (result->kind == ItemDirectoryMoveResult::Kind::moved
            || !ItemStore::sameText(item->physicalFolderPath(), target)) {
            item->setPhysicalFolderPath(target);
            item->setUpdatedAt(QDateTime::currentDateTimeUtc());
            changed.push_back(item);
        }
    }
    // With no item changed there is nothing to save or refresh, and only failed moves decide the
    // result.
    if (changed.empty())
        return !moveFailed;

    if (auto saved = context.save(); !saved) {
        Log::error(QStringLiteral("UndoRedoStack: Failed to save moved items: ") + saved.error().message());
        return false;
    }
    for (const auto &item : changed) {
        // If writing the metadata does not succeed, the change is still handed to the sync
        // recorder, without a folder.
        if (!layout().writeMetadata(*item))
            recorder().recordItemUpsert(ItemMeta::from(*item), std::nullopt, false);
    }
    ItemStore::postRefreshItemList();
    ItemStore::postRefreshArchivFolders();
    // A partial failure returns false although the other items were moved and saved. The action
    // then stays on its stack, and a retry goes through the whole list again.
    return !moveFailed;
}

bool UndoRedoStack::undoOrRedoMembership(const QString &uuid, const QString &collectionPath, bool add,
                                         ModelContext &context)
{
    const std::shared_ptr<Item> item = liveItem(uuid, context);
    if (!item)
        return false;

    auto changedRecord = add ? collections().addItem(uuid, collectionPath, true)
                             : collections().removeItem(uuid, collectionPath, true);
    if (!changedRecord) {
        using Kind = CollectionError::Kind;
        const Kind kind = changedRecord.error().kind();
        // These errors mean that the wanted state already holds, so the item's own list is still
        // brought in line below. A missing collection is fine when removing, but an addition to it
        // fails.
        const bool accepted = kind == Kind::itemAlreadyInCollection || kind == Kind::itemNotInCollection
            || (!add && kind == Kind::collectionNotFound);
        if (!accepted) {
            Log::error(QStringLiteral("UndoRedoStack: Failed to change membership of %1 in %2: %3")
                           .arg(uuid, collectionPath, changedRecord.error().message()));
            return false;
        }
    }

    QStringList paths = item->collections();
    // Covers both directions: adding a path that is listed, or removing one that is not, leaves
    // the item as it is and needs no save.
    if (ItemStore::containsText(paths, collectionPath) == add)
        return true;
    if (add) {
        paths.append(collectionPath);
    } else {
        // Uses the same comparison as the check above, so each entry that check can match is also
        // removed.
        paths.removeIf([&](const QString &path) { return ItemStore::sameText(path, collectionPath); });
    }
    item->setCollections(paths);
    item->setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (auto saved = context.save(); !saved) {
        Log::error(QStringLiteral("UndoRedoStack: Failed to save membership change: ") + saved.error().message());
        return false;
    }
    (void)layout().writeMetadata(*item);
    ItemStore::postRefreshItemList();
    return true;
}

std::shared_ptr<Item> UndoRedoStack::liveItem(const QString &uuid, ModelContext &context) const
{
    auto item = ItemStore::fetch(uuid, context);
    // A failed fetch, an unknown uuid and a deleted item all become a null pointer, and the fetch
    // error is not logged here. Callers cannot tell the three apart.
    if (!item || !*item || !ItemStore::isLive(**item))
        return nullptr;
    return *item;
}
