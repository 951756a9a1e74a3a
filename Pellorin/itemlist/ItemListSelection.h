// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// How the item list reads the path the sidebar selected: an Archiv folder
// (absolute) or a collection (the form the items' collection lists hold).
namespace ItemListSelection {

// A folder path unless it names a collection. Below the library root the
// first component decides ("Archiv" a folder, "Collections" a collection), so
// a library kept under a folder named "Archiv", or a collection named so,
// still reads right. Outside the root (or with none), a path is a folder when
// it contains "/Archiv/" or does not contain "/Collections/".
bool isFolderPath(const QString &selected, const std::optional<QString> &libraryRoot);

// The library root that holds this Archiv folder: its parent.
std::optional<QString> libraryRootOf(const std::optional<QString> &archivRootPath);

// The last component with path semantics: trailing "/" ignored, a path
// without "/" is its own last component, "/" stays "/".
QString lastPathComponent(const QString &path);
// The path without its last component ("" when it has only one).
QString parentPath(const QString &path);

} // namespace ItemListSelection
