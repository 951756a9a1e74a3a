// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/ArchivFolderOperations.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/folders/ArchivFolderName.h"
#include "Pellorin/library/folders/FolderPathText.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/objectstore/ModelContainer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

using Kind = ArchivFolderError::Kind;

// Moves, renames and deletes user folders below Archiv and keeps items and Collection rows in step
// with the disk. Folder paths from callers are first resolved by placeBelowArchiv, which yields
// the cleaned absolute path and the path relative to Archiv; both are needed because stored texts
// may use either form. Renaming and moving into a folder make their own checks and hand over to
// moveArchivFolder, which changes the disk, then the store, and puts both back on failure.
// Deleting first empties the folder of items, then trashes it and drops the references to it.
const QString inboxName = QStringLiteral("Inbox");
const QString metaFileName = QStringLiteral("/meta.json");

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString parentOf(const QString &path)
{
    // For "/a" the slash is at 0 and left(0) would be empty, so the root is returned as "/"
    // instead.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// `text` moved along with a folder known by both its relative and absolute path.
std::optional<QString> movedText(const QString &text, const QString &oldRelative, const QString &newRelative,
                                 const QString &oldAbsolute, const QString &newAbsolute)
{
    // The two forms cannot be confused: an absolute path begins with a slash, a relative one does
    // not. Text that matches neither gives nullopt, which callers take as "leave it alone".
    if (auto absolute = FolderPathText::rewritten(text, oldAbsolute, newAbsolute))
        return absolute;
    return FolderPathText::rewritten(text, oldRelative, newRelative);
}

bool namesFolder(const QString &text, const QString &relative, const QString &absolute)
{
    return FolderPathText::isAtOrBelow(text, relative) || FolderPathText::isAtOrBelow(text, absolute);
}

} // namespace

ArchivFolderOperations::ArchivFolderOperations(ModelContainer &container, ItemOperationService &itemOperations,
                                               std::optional<QString> libraryRoot, LibraryServices services)
    : m_container(container)
    , m_itemOperations(itemOperations)
    , m_libraryRoot(std::move(libraryRoot))
    , m_services(services)
{
    // An empty root counts as no library; otherwise archivPath() would become "/Archiv" at the
    // root of the file system.
    if (m_libraryRoot && m_libraryRoot->isEmpty())
        m_libraryRoot.reset();
    // The prefix test in placeBelowArchiv compares plain text, so the root must be in the same
    // cleaned form as the paths tested against it.
    if (m_libraryRoot)
        m_libraryRoot = QDir::cleanPath(*m_libraryRoot);
}

// ---------------------------------------------------------------------------
// Which paths may be operated on

std::optional<QString> ArchivFolderOperations::archivPath() const
{
    if (!m_libraryRoot)
        return std::nullopt;
    return *m_libraryRoot + QStringLiteral("/Archiv");
}

// Resolves a path without requiring that its last component exists, so it serves both existing
// folders and places about to be created. Archiv itself is accepted and marked by an empty
// relative path; callers decide whether they allow it.
ArchivFolderOperations::Result<ArchivFolderOperations::Folder>
ArchivFolderOperations::placeBelowArchiv(const QString &path) const
{
    const auto archiv = archivPath();
    if (!archiv)
        return unexpected(ArchivFolderOperationError::noLibrary());
    // Cleaning resolves ".." in the text before the prefix test, so "/L/Archiv/../x" becomes
    // "/L/x" and is refused.
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned == *archiv)
        return Folder{cleaned, QString()};
    // The added slash keeps out siblings whose name merely begins alike, such as "/L/Archiv2".
    if (!cleaned.startsWith(*archiv + QLatin1Char('/')))
        return unexpected(ArchivFolderOperationError::notAUserFolder(path));
    // With archiv "/L/Archiv" (9 characters) and cleaned "/L/Archiv/A/B", mid(10) gives "A/B".
    const QString relative = cleaned.mid(archiv->size() + 1);

    // No link on the way down: the canonical parent must be the parent as written,
    // so the relative path stored in the items names this very folder.
    const QString canonicalArchiv = QFileInfo(*archiv).canonicalFilePath();
    // For "A/B" the slash is at 1 and the parent is "A"; for "A" there is none, so the parent is
    // Archiv itself.
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString relativeParent = slash < 0 ? QString() : relative.left(slash);
    const QString parent = relativeParent.isEmpty() ? *archiv : *archiv + QLatin1Char('/') + relativeParent;
    // Built on the canonical Archiv, so links above or at Archiv are accepted; only a link between
    // Archiv and the parent makes the comparison fail.
    const QString expected = relativeParent.isEmpty() ? canonicalArchiv
                                                      : canonicalArchiv + QLatin1Char('/') + relativeParent;
    // canonicalFilePath() is empty for a path that does not exist. Testing the Archiv side first
    // keeps two empty results from passing as equal when Archiv itself is missing.
    if (canonicalArchiv.isEmpty() || QFileInfo(parent).canonicalFilePath() != expected
        || !LibraryFileOps::isFolder(parent))
        return unexpected(ArchivFolderOperationError::notAUserFolder(path));
    return Folder{cleaned, relative};
}

// Adds to placeBelowArchiv that the folder is there now. `allowArchiv` is set only where Archiv
// may be the target of a move; as the folder to move, rename or delete it is refused.
ArchivFolderOperations::Result<ArchivFolderOperations::Folder>
ArchivFolderOperations::existingFolder(const QString &path, bool allowArchiv) const
{
    auto place = placeBelowArchiv(path);
    if (!place)
        return place;
    if (place->relative.isEmpty() && !allowArchiv)
        return unexpected(ArchivFolderOperationError::notAUserFolder(path));
    if (!LibraryFileOps::isFolder(place->path))
        return unexpected(ArchivFolderOperationError::notAUserFolder(path));
    return place;
}

// For a destination: the parent must exist, the last component need not. Whether something already
// stands there is left to the callers' checks and to the move, which does not replace.
ArchivFolderOperations::Result<ArchivFolderOperations::Folder>
ArchivFolderOperations::newPlace(const QString &path) const
{
    auto place = placeBelowArchiv(path);
    if (place && place->relative.isEmpty())
        return unexpected(ArchivFolderOperationError::notAUserFolder(path));
    return place;
}

// Archiv itself gives nullopt just like a path outside it, so an empty relative path never reaches
// the prefix comparisons of the callers.
std::optional<QString> ArchivFolderOperations::relativeArchivPath(const QString &folder) const
{
    auto place = placeBelowArchiv(folder);
    if (!place || place->relative.isEmpty())
        return std::nullopt;
    return place->relative;
}

// ---------------------------------------------------------------------------
// Reading

ArchivFolderOperations::Items ArchivFolderOperations::itemsInArchivFolder(const QString &folder)
{
    // Because relativeArchivPath refuses Archiv, asking for Archiv itself returns no items rather
    // than the whole library.
    const auto relative = relativeArchivPath(folder);
    if (!relative)
        return {};
    auto items = m_container.mainContext().fetch(FetchDescriptor<Item>{});
    if (!items)
        return {};
    Items inside;
    for (const auto &item : *items) {
        // Compares where the item lies on disk; an item that only names the folder in its
        // collections is not included.
        if (FolderPathText::isAtOrBelow(item->physicalFolderPath(), *relative))
            inside.push_back(item);
    }
    return inside;
}

// Wider than itemsInArchivFolder: it also finds items lying elsewhere whose collections name the
// folder or something below it. A failed fetch is an error here, since moving on without the list
// would leave old paths in the store.
ArchivFolderOperations::Result<ArchivFolderOperations::Items>
ArchivFolderOperations::itemsAffectedByFolderMove(const QString &relativePath, const QString &absolutePath)
{
    auto items = m_container.mainContext().fetch(FetchDescriptor<Item>{});
    if (!items)
        return unexpected(ArchivFolderOperationError::store(items.error()));
    Items affected;
    for (const auto &item : *items) {
        const QStringList collections = item->collections();
        const bool named = std::any_of(collections.begin(), collections.end(), [&](const QString &entry) {
            return namesFolder(entry, relativePath, absolutePath);
        });
        if (named || FolderPathText::isAtOrBelow(item->physicalFolderPath(), relativePath))
            affected.push_back(item);
    }
    return affected;
}

// Records the folder before its sub-folders, so a parent is known ahead of its children. A folder
// that cannot be listed is still recorded itself, and only its branch ends there.
void ArchivFolderOperations::recordFolderTree(const QString &folder, int depth)
{
    // The start folder has depth 0, so maxRecordedDepth levels below it are still recorded.
    if (depth > maxRecordedDepth)
        return;
    m_services.syncRecorder().recordFolder(folder);
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const auto &entry : *entries) {
        // A folder with a meta.json is an item folder and not part of the user's folder tree, so
        // it is neither recorded nor entered.
        if (entry.typeKnown && entry.isFolder && !LibraryFileOps::exists(entry.path + metaFileName))
            recordFolderTree(entry.path, depth + 1);
    }
}

// ---------------------------------------------------------------------------
// Moving

ArchivFolderOperations::Result<QString>
ArchivFolderOperations::moveArchivFolder(const QString &from, const QString &to, QSet<QString> *expandedFolders)
{
    // The one place where a folder really changes its path. It checks both ends, notes the old
    // values, moves on disk, rewrites items and rows, saves, and only then records the change, so
    // a move that was rolled back leaves no sync record.
    const auto source = existingFolder(from, false);
    if (!source)
        return unexpected(source.error());
    // Only the Inbox directly under Archiv matches here, as the whole relative path is compared.
    if (source->relative == inboxName)
        return unexpected(ArchivFolderOperationError(Kind::cannotRenameInbox));
    const auto destination = newPlace(to);
    if (!destination)
        return unexpected(destination.error());
    const QString &oldPath = source->path;
    const QString &newPath = destination->path;
    const QString &oldRelative = source->relative;
    const QString &newRelative = destination->relative;
    ModelContext &context = m_container.mainContext();

    // Collected before the disk changes, so a store that cannot be read stops the move while there
    // is nothing to undo.
    auto affected = itemsAffectedByFolderMove(oldRelative, oldPath);
    if (!affected)
        return unexpected(affected.error());

    // The state before the move serves twice: the new values are computed from it, and the
    // rollback restores it. updatedAt is part of it so that a failed move does not leave items
    // looking freshly edited.
    struct ItemBefore {
        std::shared_ptr<Item> item;
        QStringList collections;
        QString physicalFolderPath;
        QDateTime updatedAt;
    };
    struct RowBefore {
        std::shared_ptr<Collection> row;
        QString path;
    };
    QList<ItemBefore> itemsBefore;
    for (const auto &item : *affected)
        itemsBefore.append({item, item->collections(), item->physicalFolderPath(), item->updatedAt()});
    // Still empty when rollBack captures it by reference; it gets only the rows that are actually
    // changed, so a rollback at any step restores exactly those.
    QList<RowBefore> rowsBefore;

    // Everything the store was told goes back before the rollback's save, so
    // nothing stored can point at a place the folder no longer is.
    const auto rollBack = [&](ArchivFolderOperationError error) -> Result<QString> {
        // The folder goes back only when the old place is free and the new one is taken. If the
        // first move failed with the source still in place, the disk is left alone. The lookups
        // are turned back only if the reverse move succeeded.
        if (!LibraryFileOps::exists(oldPath) && LibraryFileOps::exists(newPath)
            && LibraryFileOps::moveWithoutReplacing(newPath, oldPath))
            FileStructureManager::shared().noteFolderMoved(newPath, oldPath);
        for (const ItemBefore &before : std::as_const(itemsBefore)) {
            before.item->setCollections(before.collections);
            before.item->setPhysicalFolderPath(before.physicalFolderPath);
            before.item->setUpdatedAt(before.updatedAt);
        }
        for (const RowBefore &before : std::as_const(rowsBefore))
            before.row->setPath(before.path);
        (void)context.save();
        return unexpected(std::move(error));
    };

    // The disk goes first because it is the step most open to outside causes, such as a name
    // already taken. moveWithoutReplacing refuses that case even if the name appeared after the
    // caller's own check.
    if (auto moved = LibraryFileOps::moveWithoutReplacing(oldPath, newPath); !moved)
        return rollBack(ArchivFolderOperationError::fileSystem(moved.error()));
    // Item folders inside moved with it: their lookups go to the new place.
    FileStructureManager::shared().noteFolderMoved(oldPath, newPath);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Moving "A/B" to "C/B" turns a collection entry "A/B/x" into "C/B/x"; an entry for another
    // folder is kept as it is, and so are the order and number of entries.
    for (const ItemBefore &before : std::as_const(itemsBefore)) {
        QStringList collections;
        collections.reserve(before.collections.size());
        for (const QString &entry : before.collections)
            collections.append(movedText(entry, oldRelative, newRelative, oldPath, newPath).value_or(entry));
        before.item->setCollections(collections);
        // An item that only names the folder in its collections lies elsewhere, so its own
        // location stays unchanged.
        if (auto folder = FolderPathText::rewritten(before.physicalFolderPath, oldRelative, newRelative))
            before.item->setPhysicalFolderPath(*folder);
        before.item->setUpdatedAt(now);
    }

    // Rows are read after the items were changed but before any save, so items and rows are stored
    // together by the one save below.
    auto rows = context.fetch(FetchDescriptor<Collection>{});
    if (!rows)
        return rollBack(ArchivFolderOperationError::store(rows.error()));
    for (const auto &row : *rows) {
        const QString path = row->path();
        if (auto moved = movedText(path, oldRelative, newRelative, oldPath, newPath)) {
            rowsBefore.append({row, path});
            row->setPath(*moved);
        }
    }

    if (auto saved = context.save(); !saved)
        return rollBack(ArchivFolderOperationError::store(saved.error()));

    // The store now holds the new paths and there is no rollback from here on. The new tree is
    // recorded before the old folder's deletion, and metadata is written from the items' new
    // values.
    recordFolderTree(newPath, 0);
    for (const ItemBefore &before : std::as_const(itemsBefore))
        (void)m_services.fileStructure().writeMetadata(*before.item);
    m_services.syncRecorder().recordFolderDeletion(oldPath);

    if (expandedFolders) {
        // New paths are gathered apart and added after the loop, because inserting into a QSet
        // while walking it can invalidate the iterator. The caller's set is changed only once the
        // move has succeeded.
        QSet<QString> replaced;
        for (auto it = expandedFolders->begin(); it != expandedFolders->end();) {
            if (auto moved = movedText(*it, oldRelative, newRelative, oldPath, newPath)) {
                replaced.insert(*moved);
                it = expandedFolders->erase(it);
            } else {
                ++it;
            }
        }
        expandedFolders->unite(replaced);
    }

    postRefreshes(true);
    return newPath;
}

// Keeps the folder's name and changes only its parent. The checks give the user a specific
// refusal; moveArchivFolder then resolves both paths again.
ArchivFolderOperations::Result<QString> ArchivFolderOperations::moveArchivFolderInto(const QString &source,
                                                                                     const QString &target,
                                                                                     QSet<QString> *expandedFolders)
{
    const auto folder = existingFolder(source, false);
    if (!folder)
        return unexpected(folder.error());
    const auto into = existingFolder(target, true);
    if (!into)
        return unexpected(into.error());

    const QString name = lastComponent(folder->path);
    const QString destination = into->path + QLatin1Char('/') + name;
    // Compares the name alone, so a folder called Inbox is refused at any depth, which is stricter
    // than the test in moveArchivFolder.
    if (name == inboxName)
        return unexpected(ArchivFolderOperationError(Kind::cannotRenameInbox));
    // Must come before the parent test and the move: a folder cannot go into itself or into its
    // own sub-folder, as "A" into "A/B".
    if (FolderPathText::isAtOrBelow(into->path, folder->path))
        return unexpected(ArchivFolderOperationError(Kind::cannotMoveIntoItself));
    // Tested before the existence check, which would otherwise find the folder itself at the
    // destination and report the name as taken.
    if (ItemStore::sameText(parentOf(folder->path), into->path))
        return unexpected(ArchivFolderOperationError(Kind::alreadyInTargetFolder));
    if (LibraryFileOps::exists(destination))
        return unexpected(ArchivFolderOperationError(Kind::folderAlreadyExists));
    return moveArchivFolder(folder->path, destination, expandedFolders);
}

// A rename is a move within the same parent: "/L/Archiv/A/B" renamed to "C" goes to
// "/L/Archiv/A/C".
ArchivFolderOperations::Result<QString> ArchivFolderOperations::renameArchivFolder(const QString &folder,
                                                                                   const QString &newName,
                                                                                   QSet<QString> *expandedFolders)
{
    const auto existing = existingFolder(folder, false);
    if (!existing)
        return unexpected(existing.error());

    const QString current = lastComponent(existing->path);
    const auto name = ArchivFolderName::validated(newName);
    if (!name)
        return unexpected(ArchivFolderOperationError(name.error()));
    // Compared after trimming, so adding only blanks around the current name counts as no change.
    // Tested before the existence check, which would find the folder itself.
    if (ItemStore::sameText(*name, current))
        return unexpected(ArchivFolderOperationError(Kind::sameNameProvided));
    if (current == inboxName)
        return unexpected(ArchivFolderOperationError(Kind::cannotRenameInbox));
    const QString destination = parentOf(existing->path) + QLatin1Char('/') + *name;
    if (LibraryFileOps::exists(destination))
        return unexpected(ArchivFolderOperationError(Kind::folderAlreadyExists));
    return moveArchivFolder(existing->path, destination, expandedFolders);
}

// ---------------------------------------------------------------------------
// Deleting

ArchivFolderOperations::Result<bool> ArchivFolderOperations::deleteArchivFolder(const QString &folderPath,
                                                                                const std::optional<QString> &contentsTarget)
{
    // Without `contentsTarget` the items inside are deleted too; with it, sub-folders and items
    // are moved there first. In both cases what remains in the folder goes to the trash, not
    // straight off the disk.
    const auto folder = existingFolder(folderPath, false);
    if (!folder)
        return unexpected(folder.error());
    const QString &path = folder->path;
    const QString &relative = folder->relative;
    if (relative == inboxName)
        return unexpected(ArchivFolderOperationError(Kind::cannotDeleteInbox));

    if (!contentsTarget) {
        const Items items = itemsInArchivFolder(path);
        if (!items.empty()) {
            m_itemOperations.deleteItems(items, m_container);
            // The item deletion is all or nothing and only logs its failure;
            // trashing the folder under items still stored would lose them.
            const bool kept = std::any_of(items.begin(), items.end(),
                                          [](const auto &item) { return ItemStore::isLive(*item); });
            if (kept)
                return unexpected(ArchivFolderOperationError::itemOperation(
                    QCoreApplication::translate("ArchivFolderError",
                                                "The items in %1 could not be deleted; the folder was kept")
                        .arg(path)));
        }
    } else {
        const QString target = QDir::cleanPath(*contentsTarget);
        // The contents cannot be moved into the folder that is about to be trashed, nor anywhere
        // below it.
        if (FolderPathText::isAtOrBelow(target, path))
            return unexpected(ArchivFolderOperationError(Kind::cannotMoveIntoItself));
        // Archiv itself is not accepted as the target, unlike in moveArchivFolderInto.
        const auto into = existingFolder(target, false);
        if (!into)
            return unexpected(into.error());

        // Gathered before the sub-folders move: items directly in the folder are moved one by one,
        // while those deeper down travel with their sub-folder. For folder "A" an item at "A" is
        // direct, one at "A/B" is not.
        Items direct;
        for (const auto &item : itemsInArchivFolder(path)) {
            if (ItemStore::sameText(item->physicalFolderPath(), relative))
                direct.push_back(item);
        }
        auto entries = LibraryFileOps::list(path, true).value_or(QList<LibraryFileOps::Entry>{});
        // Sorting by name makes the order of the moves independent of the order in which the file
        // system lists entries.
        std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
            return FolderPathText::codePointLess(a.name, b.name);
        });
        for (const auto &entry : std::as_const(entries)) {
            // Item folders are passed over here because moveItems takes those the store knows;
            // loose files stay for the trash.
            if (!entry.typeKnown || !entry.isFolder || LibraryFileOps::exists(entry.path + metaFileName))
                continue;
            // A sub-folder whose name is already taken in the target ends the deletion here,
            // before anything is trashed.
            if (auto moved = moveArchivFolderInto(entry.path, into->path, nullptr); !moved)
                return unexpected(moved.error());
        }
        // Items follow after the sub-folders, so a refused sub-folder move leaves them where they
        // are.
        if (!direct.empty()) {
            if (auto moved = m_itemOperations.moveItems(direct, into->path, m_container); !moved)
                return unexpected(ArchivFolderOperationError::itemOperation(moved.error()));
        }
    }

    // Loose files and item folders the store does not know stay recoverable.
    if (auto trashed = m_services.fileStructure().moveToTrash(path, lastComponent(path)); !trashed)
        return unexpected(ArchivFolderOperationError::fileSystem(trashed.error().message()));
    m_services.syncRecorder().recordFolderDeletion(path);

    ModelContext &context = m_container.mainContext();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Items anywhere in the library may name the deleted folder in their collections, so all are
    // looked at. Entries of sub-folders moved to the target were already rewritten and no longer
    // match.
    for (const auto &item : context.fetch(FetchDescriptor<Item>{}).value_or(std::vector<std::shared_ptr<Item>>{})) {
        const QStringList collections = item->collections();
        QStringList kept;
        for (const QString &entry : collections) {
            if (!namesFolder(entry, relative, path))
                kept.append(entry);
        }
        // Entries are only ever dropped, so an equal count means nothing changed, and the item
        // keeps its updatedAt and its metadata file. Deleting "A" turns "A", "B" into "B".
        if (kept.size() == collections.size())
            continue;
        item->setCollections(kept);
        item->setUpdatedAt(now);
        (void)m_services.fileStructure().writeMetadata(*item);
    }
    // Removes the rows of the folder and of everything below it, whichever path form they hold;
    // the save below stores this together with the changed items.
    for (const auto &row : context.fetch(FetchDescriptor<Collection>{}).value_or(std::vector<std::shared_ptr<Collection>>{})) {
        if (namesFolder(row->path(), relative, path))
            context.remove(row);
    }
    if (auto saved = context.save(); !saved)
        return unexpected(ArchivFolderOperationError::store(saved.error()));

    postRefreshes(false);
    return true;
}

// Asks for the folder tree and the item list to be reloaded. Moves ask for a second tree refresh
// after 100 ms, deletions do not.
void ArchivFolderOperations::postRefreshes(bool followUp) const
{
    ItemStore::postRefreshArchivFolders();
    ItemStore::postRefreshItemList();
    // The sidebar may still be scanning the old tree when the first one arrives.
    if (followUp)
        QTimer::singleShot(100, QCoreApplication::instance(), [] { ItemStore::postRefreshArchivFolders(); });
}
