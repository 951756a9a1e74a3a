// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The user's file manager. Nothing here waits for it: the desktop's
// file-manager service is asked and its answer taken on the event loop, so
// a service that is slow or hangs never holds up the window.
namespace FileManager {

// Opens the folder of `path` with `path` selected, through the desktop's
// file-manager service; where none answers, opens the folder alone.
void reveal(const QString &path);
// Opens a window on the folder's contents, nothing selected, through the same
// service; where none answers, through the desktop's handler for folders.
// `done`, when given, hears later whether one of them took it.
void openFolder(const QString &folder, std::function<void(bool opened)> done = {});

} // namespace FileManager
