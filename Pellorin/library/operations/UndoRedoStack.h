// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/LibraryServices.h"
#include "Pellorin/library/operations/UndoableAction.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class Item;
class ModelContext;

// The library's undo history: a bounded undo stack and a redo stack of
// recorded actions, held in memory for one run. Every operation runs on the
// main thread with the main context of the store. Undo and redo report only
// whether they succeeded; what failed is logged.
class UndoRedoStack : public QObject
{
    Q_OBJECT
public:
    explicit UndoRedoStack(int maxStackSize = 50, LibraryServices services = {}, QObject *parent = nullptr);

    const QList<UndoableAction> &undoStack() const { return m_undoStack; }
    const QList<UndoableAction> &redoStack() const { return m_redoStack; }
    int maxStackSize() const { return m_maxStackSize; }

    // The name of the newest action on each stack; nothing when it is empty.
    std::optional<QString> undoActionName() const;
    std::optional<QString> redoActionName() const;

    // Records a new action: the redo history is dropped, and the oldest
    // action falls off when the undo stack grows past its bound.
    void push(UndoableAction action);

    // Take back (apply again) the newest action. On success it moves to the
    // other stack; on failure it goes back where it was. False for an empty stack.
    bool undo(ModelContext &context);
    bool redo(ModelContext &context);

    bool performUndo(const UndoableAction &action, ModelContext &context);
    bool performRedo(const UndoableAction &action, ModelContext &context);

    bool restoreDeletedItem(const DeletedItemSnapshot &snapshot, ModelContext &context);
    // Tries every snapshot; true only when all were restored.
    bool restoreDeletedItems(const QList<DeletedItemSnapshot> &snapshots, ModelContext &context);
    // Where a restored item's folder goes: the folder it had when its name
    // still carries the uuid, else a fresh name in its Archiv folder.
    std::optional<QString> itemFolderPath(const DeletedItemSnapshot &snapshot) const;
    bool deleteRestoredItem(const QString &uuid, ModelContext &context);
    bool applyItemChanges(const QString &uuid, const QVariantMap &values, ModelContext &context);
    bool revertItemChanges(const QString &uuid, const QVariantMap &values, ModelContext &context);
    // Undo sends the items back to `fromFolder` in reverse order, redo to
    // `toFolder` in recorded order. A failed move is logged and skipped.
    bool undoOrRedoMove(const QList<ItemFolderMove> &moves, bool undo, ModelContext &context);
    bool undoOrRedoMembership(const QString &uuid, const QString &collectionPath, bool add, ModelContext &context);
    // The item with this uuid when it is stored and not deleted.
    std::shared_ptr<Item> liveItem(const QString &uuid, ModelContext &context) const;

signals:
    void stacksChanged();

private:
    // Takes the newest action off `from`, runs it, and puts it on `to` when it
    // succeeded, back on `from` when it did not.
    bool runNewest(QList<UndoableAction> &from, QList<UndoableAction> &to, ModelContext &context, bool undoing);
    bool changeItem(const QString &uuid, const QVariantMap &values, ModelContext &context, const QString &failureLine);

    FileStructureManager &layout() const { return m_services.fileStructure(); }
    CollectionManager &collections() const { return m_services.collectionManager(); }
    SyncChangeRecorder &recorder() const { return m_services.syncRecorder(); }
    Corlith::SearchIndexManager &searchIndex() const { return m_services.searchIndexManager(); }

    QList<UndoableAction> m_undoStack;
    QList<UndoableAction> m_redoStack;
    int m_maxStackSize;
    LibraryServices m_services;
};
