// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class AppState;
class ContentView;
class ItemListView;
class QWidget;

// Places the item list in every main window's library screen and joins it to
// the window: File ▸ Export on its action targets, the back bar, the open
// crawl folder and the delete confirmation.
namespace LibraryColumn {

void install();
ItemListView *make(ContentView &contentView, AppState &appState, QWidget *parent);

} // namespace LibraryColumn
