// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The user's file manager.
namespace FileManager {

// Opens the folder of `path` with `path` selected, through the desktop's
// file-manager service; where none answers, opens the folder alone.
void reveal(const QString &path);
// Opens a window on the folder's contents, nothing selected, through the same
// service; where none answers, through the desktop's handler for folders.
void openFolder(const QString &folder);

} // namespace FileManager
