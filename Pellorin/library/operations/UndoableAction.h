// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/operations/DeletedItemSnapshot.h"
#include "Pellorin/library/operations/ItemChanges.h"
#include "Pellorin/library/disk/ItemFolderMove.h"
#include "Pellorin/library/operations/MarkdownConversionUndoRecord.h"

#include <QList>
#include <QString>

#include <memory>

// One recorded change of the library that the undo stack can take back and
// apply again. Only the fields of its kind are filled.
struct UndoableAction {
    enum class Kind {
        deleteItem,         // snapshots: exactly one
        deleteItems,        // snapshots: in the order of the selection
        moveItems,          // moves: in the order they were made
        addToCollection,    // uuid, collectionPath
        updateItem,         // uuid, changes
        markdownConversion, // markdownRecord
    };

    Kind kind = Kind::moveItems;
    QList<DeletedItemSnapshot> snapshots;
    QList<ItemFolderMove> moves;
    QString uuid;
    QString collectionPath;
    ItemChanges changes;
    std::shared_ptr<MarkdownConversionUndoRecord> markdownRecord;

    static UndoableAction deleteItem(DeletedItemSnapshot snapshot);
    static UndoableAction deleteItems(QList<DeletedItemSnapshot> snapshots);
    static UndoableAction moveItems(QList<ItemFolderMove> moves);
    static UndoableAction addToCollection(QString uuid, QString collectionPath);
    static UndoableAction updateItem(QString uuid, ItemChanges changes);
    static UndoableAction markdownConversion(std::shared_ptr<MarkdownConversionUndoRecord> record);

    // The text after "Undo " and "Redo " in the menu ("Delete \"Report\"",
    // "Move 2 items to Clients", "Rename item", ...).
    QString name() const;
};
