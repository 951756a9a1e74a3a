// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class AppState;
class QAction;
class QMenu;

// Undo and redo for the Edit menu and the Ctrl+Z keys. A text field being
// edited takes its own undo first; otherwise the library's undo history.
namespace UndoRedoCommands {

// Undoes (redoes) the focused text field's last edit when it has one, else
// starts the library's undo (redo) on the next turn of the event loop.
// False when there was nothing to do anywhere.
bool perform(bool isRedo, AppState &appState);

// Adds "Undo …" and "Redo …" to `editMenu`, titled after the newest library
// action and disabled while there is none.
void addTo(QMenu *editMenu, AppState &appState);

} // namespace UndoRedoCommands
