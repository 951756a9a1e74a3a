// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// The symbols of the folder sheets ("folder", "search", "close",
// "clear-text"). The program hands in its own icon set at start-up; until
// then (and in a sheet shown on its own) the style's standard icons stand in.
namespace FolderSheetIcons {

using Provider = std::function<QIcon(const QString &role)>;

void install(Provider provider);
QIcon icon(const QString &role);

} // namespace FolderSheetIcons
