// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// Symbol names as the sidebar and collection.json store them ("tray",
// "folder.badge.gearshape") drawn with the program's icon set. The stored
// names stay as they are; a name without a drawing of its own shows as a folder.
namespace SidebarIcons {

// The icon role a symbol name is drawn with ("folder" for an unknown name).
QString role(const QString &symbolName);
QIcon icon(const QString &symbolName);

} // namespace SidebarIcons
