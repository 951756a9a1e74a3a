// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolderOperationError.h"
#include "Pellorin/library/LibraryServices.h"

#include "platform/core/Expected.h"

#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Item;
class ItemOperationService;
class ModelContainer;

// Moving, renaming and deleting a user folder under Archiv as a whole: the
// directory, the items' folder paths and collection lists, the folder rows,
// the meta.json sidecars, the sync journal and the caller's expanded-folder
// set change together. Main thread, on the container's main context.
//
// Folder paths arrive from the sidebar, drags, the item list and sync peers,
// so an operated folder must be a real folder (no link, none on the way)
// strictly below <root>/Archiv; the Archiv folder itself and the top-level
// Inbox are never moved, renamed or deleted. Without a library root nothing
// is done. Item paths are relative to Archiv: the exact prefix
// "<root>/Archiv/" is taken off an absolute path.
//
// Item deletions and moves go through the item operations, so they can be undone.
class ArchivFolderOperations
{
public:
    template<typename T>
    using Result = Expected<T, ArchivFolderOperationError>;
    using Items = std::vector<std::shared_ptr<Item>>;

    ArchivFolderOperations(ModelContainer &container, ItemOperationService &itemOperations,
                           std::optional<QString> libraryRoot, LibraryServices services = {});

    // Moves the folder `from` to the exact new place `to` (which must not
    // exist) and rewrites everything that names it. Makes no name or target
    // checks; the callers below do. When the store cannot take the change, the
    // folder goes back and every value rewritten in the store is restored.
    // Returns the new path.
    Result<QString> moveArchivFolder(const QString &from, const QString &to, QSet<QString> *expandedFolders = nullptr);
    // Moves `source` into `target` (the Archiv folder itself for the top level), keeping its name.
    Result<QString> moveArchivFolderInto(const QString &source, const QString &target,
                                         QSet<QString> *expandedFolders = nullptr);
    // Gives the folder a new name (checked by ArchivFolderName) in the same parent.
    Result<QString> renameArchivFolder(const QString &folder, const QString &newName,
                                       QSet<QString> *expandedFolders = nullptr);
    // Deletes the folder: its items go to the trash with undo, or, with a
    // contents target, its sub-folders and items move there first (the first
    // failure stops the deletion and keeps the folder). What the folder still
    // holds then goes to the library's trash, never removed for good.
    Result<bool> deleteArchivFolder(const QString &folder, const std::optional<QString> &contentsTarget = std::nullopt);

    // The items whose folder path is the folder's or below it; none on any failure.
    Items itemsInArchivFolder(const QString &folder);
    // The folder's path relative to Archiv; nothing without a library or for a path not below Archiv.
    std::optional<QString> relativeArchivPath(const QString &folder) const;
    // Items whose folder path or one of whose collection entries names the
    // folder (relative or absolute form) or something below it.
    Result<Items> itemsAffectedByFolderMove(const QString &relativePath, const QString &absolutePath);
    // Records the folder and its sub-folders for sync, down to nine levels
    // below it; item folders are neither recorded nor entered.
    void recordFolderTree(const QString &folder, int depth = 0);

    static constexpr int maxRecordedDepth = 9;

private:
    struct Folder {
        QString path;     // absolute, cleaned
        QString relative; // below Archiv; empty for Archiv itself
    };

    std::optional<QString> archivPath() const;
    // An existing real folder strictly below Archiv (or Archiv itself when allowed).
    Result<Folder> existingFolder(const QString &path, bool allowArchiv) const;
    // A place for a folder that may not exist yet: its parent must qualify.
    Result<Folder> newPlace(const QString &path) const;
    Result<Folder> placeBelowArchiv(const QString &path) const;

    void postRefreshes(bool followUp) const;

    ModelContainer &m_container;
    ItemOperationService &m_itemOperations;
    std::optional<QString> m_libraryRoot;
    LibraryServices m_services;
};
