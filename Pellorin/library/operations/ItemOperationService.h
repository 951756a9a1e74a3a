// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemFolderMove.h"
#include "Pellorin/library/operations/ItemOperationError.h"
#include "Pellorin/library/operations/UndoRedoStack.h"

#include "platform/core/Expected.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Item;
class ModelContainer;

// The user's structural edits of saved items: delete, rename, move to another
// Archiv folder, add to a collection. Each changes the store, the item's
// folder and its meta.json in a fixed order, takes its own store change back
// when a later step fails, records one undoable action when it succeeds, and
// tells the views what to refresh. Main thread only, on the container's main
// context. The application makes one, with its undo stack of 50 actions.
class ItemOperationService : public QObject
{
    Q_OBJECT
public:
    explicit ItemOperationService(LibraryServices services = {}, QObject *parent = nullptr);

    UndoRedoStack &undoRedoStack() { return m_undoRedoStack; }

    // Moves the items' folders to the trash and deletes them from the store,
    // all or nothing: when one folder cannot be trashed, the folders already
    // trashed go back and nothing else changes. Failures are logged.
    void deleteItems(const std::vector<std::shared_ptr<Item>> &items, ModelContainer &container);

    // Retitles the item (trimmed); blank or unchanged titles change nothing.
    void renameItem(Item &item, const QString &newTitle, ModelContainer &container);

    // A destination naming an Archiv folder (absolute, or relative to Archiv)
    // moves the items' folders there; one naming a folder under Collections
    // adds the items to that collection. Stops at the first error, keeping
    // (and recording) what was done before it.
    Expected<bool, ItemOperationError> moveItems(const std::vector<std::shared_ptr<Item>> &items,
                                                 const QString &destination, ModelContainer &container);

    // Lists the item in the collection (store, collection.json, meta.json).
    // False when there was nothing to do (item gone, or already listed).
    Expected<bool, ItemOperationError> addToCollection(Item &item, const QString &collectionPath,
                                                       ModelContainer &container);

    // Moves one item's folder and updates its record; nothing when nothing
    // had to change.
    Expected<std::optional<ItemFolderMove>, ItemOperationError> moveItemDirectory(Item &item,
                                                                                  const QString &destination,
                                                                                  ModelContainer &container);

private:
    FileStructureManager &layout() const { return m_services.fileStructure(); }
    CollectionManager &collections() const { return m_services.collectionManager(); }
    SyncChangeRecorder &recorder() const { return m_services.syncRecorder(); }

    LibraryServices m_services;
    UndoRedoStack m_undoRedoStack;
};
