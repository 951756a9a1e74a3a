// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemFolderKey.h"

#include <QString>

#include <optional>

class FileStructureManager;
class Item;

// The library-wide lookups every reader of a saved page uses. Neither follows a
// symbolic link, and both answer nothing (with a printed line) on failure.

// The item's folder: by the folder layout's lookup chain when that folder
// exists, else by a search of Archiv for a folder whose name holds the uuid
// and which has a meta.json, else for one whose meta.json records the item's
// address. Searches go at most 10 levels below Archiv.
std::optional<QString> findItemDirectory(const ItemFolderKey &item, FileStructureManager &layout);
std::optional<QString> findItemDirectory(const ItemFolderKey &item);
std::optional<QString> findItemDirectory(const Item &item); // read in the item's store context

// The page file to show in a saved folder: the first of "snapshot.html",
// "snapshot.html.html", "index.html", "page.html", "content.html", else the
// first non-hidden entry whose extension is "html" in any letter case.
std::optional<QString> findHTMLFile(const QString &folder);

// The two searches, depth first in listing order from `depth` (0 at Archiv).
std::optional<QString> searchDirectoryForUUID(const QString &folder, const QString &uuid, int depth);
std::optional<QString> searchDirectoryForURL(const QString &folder, const QString &address, int depth);
