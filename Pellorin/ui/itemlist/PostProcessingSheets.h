// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>

#include <memory>

class Item;
class ItemListView;
class QMessageBox;
class UndoRedoStack;

// The item list's confirmations of the image and Markdown operations on
// stored items, and the operations they start: "Remove Images?", "Convert to
// Markdown Only?" (each conversion undoable on `stack`), and the unconfirmed
// "Save Markdown Version". A failure becomes the list's post-processing error,
// which the window shows in its "Action Failed" alert.
namespace PostProcessingSheets {

using Items = QList<std::shared_ptr<Item>>;

void install(ItemListView *list, UndoRedoStack *stack);

QMessageBox *presentRemoveImages(ItemListView *list, const Items &candidates);
QMessageBox *presentConvertToMarkdownOnly(ItemListView *list, const Items &candidates, UndoRedoStack *stack);

} // namespace PostProcessingSheets
