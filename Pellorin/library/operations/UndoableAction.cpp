// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/operations/UndoableAction.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Builds the records that the undo stack keeps and the text that names them. Each factory sets the
// kind and the fields that belong to it, leaving the others at their defaults; `name()` and the
// stack's perform methods later switch on the kind and read those same fields. Paths are shortened
// to their last part for display. Trailing slashes are cut first because QFileInfo gives an empty
// file name for a path ending in one: `News/2024/` becomes `2024`.
QString lastComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return QFileInfo(trimmed).fileName();
}

} // namespace

UndoableAction UndoableAction::deleteItem(DeletedItemSnapshot snapshot)
{
    UndoableAction action;
    action.kind = Kind::deleteItem;
    action.snapshots.append(std::move(snapshot));
    return action;
}

UndoableAction UndoableAction::deleteItems(QList<DeletedItemSnapshot> snapshots)
{
    UndoableAction action;
    action.kind = Kind::deleteItems;
    action.snapshots = std::move(snapshots);
    return action;
}

UndoableAction UndoableAction::moveItems(QList<ItemFolderMove> moves)
{
    UndoableAction action;
    action.kind = Kind::moveItems;
    action.moves = std::move(moves);
    return action;
}

UndoableAction UndoableAction::addToCollection(QString uuid, QString collectionPath)
{
    UndoableAction action;
    action.kind = Kind::addToCollection;
    action.uuid = std::move(uuid);
    action.collectionPath = std::move(collectionPath);
    return action;
}

UndoableAction UndoableAction::updateItem(QString uuid, ItemChanges changes)
{
    UndoableAction action;
    action.kind = Kind::updateItem;
    action.uuid = std::move(uuid);
    // Holds both sides of the edit: undo applies `previousValues`, redo applies `currentValues`.
    action.changes = std::move(changes);
    return action;
}

UndoableAction UndoableAction::markdownConversion(std::shared_ptr<MarkdownConversionUndoRecord> record)
{
    UndoableAction action;
    action.kind = Kind::markdownConversion;
    // A null record is tolerated: the name then has an empty title, and undo and redo return
    // false.
    action.markdownRecord = std::move(record);
    return action;
}

QString UndoableAction::name() const
{
    switch (kind) {
    case Kind::deleteItem:
        return QCoreApplication::translate("UndoableAction", "Delete \"%1\"")
            .arg(snapshots.isEmpty() ? QString() : snapshots.first().item.title);
    case Kind::deleteItems:
        // Qt replaces `%Ln` with the localized count and uses the same number to choose the plural
        // form in a translation.
        return QCoreApplication::translate("UndoableAction", "Delete %Ln items", nullptr, int(snapshots.size()));
    case Kind::moveItems:
        if (moves.isEmpty())
            return QCoreApplication::translate("UndoableAction", "Move");
        if (moves.size() == 1)
            return QCoreApplication::translate("UndoableAction", "Move from %1 to %2")
                .arg(lastComponent(moves.first().fromFolder), lastComponent(moves.first().toFolder));
        // `translate` fills in the count and leaves `%1` for `arg`. Only the first move's target
        // is named, even if later moves go elsewhere.
        return QCoreApplication::translate("UndoableAction", "Move %Ln items to %1", nullptr, int(moves.size()))
            .arg(lastComponent(moves.first().toFolder));
    case Kind::addToCollection:
        return QCoreApplication::translate("UndoableAction", "Add to %1").arg(lastComponent(collectionPath));
    case Kind::updateItem:
        // A title string among the new values makes it a rename, even when collections changed as
        // well. It is the same type test that `changeItem` uses.
        return changes.currentValues.value(QStringLiteral("title")).typeId() == QMetaType::QString
            ? QCoreApplication::translate("UndoableAction", "Rename item")
            : QCoreApplication::translate("UndoableAction", "Edit item");
    case Kind::markdownConversion:
        return QCoreApplication::translate("UndoableAction", "Convert \"%1\" to Markdown")
            .arg(markdownRecord ? markdownRecord->title() : QString());
    }
    return {};
}
