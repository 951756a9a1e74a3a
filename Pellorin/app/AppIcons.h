// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The program's icons, one per role ("delete", "export-pdf"), drawn from the
// bundled SVGs in the palette's text colour of the moment, so they follow a
// light or dark theme and grey out with a disabled action.
namespace AppIcons {

// An empty icon (and one log line) for a role without an SVG.
QIcon icon(const QString &role);
bool has(const QString &role);

// The program's own icon, in its colours: windows, the welcome sheet.
QIcon applicationIcon();

// The role that draws a symbol name as windows and stored collections name
// their icons ("folder.badge.gearshape", "tray"); empty for a name none draws.
QString roleForSymbol(const QString &symbol);
// The icon of a symbol name; an empty icon (noted in `missing`) for a name
// no role draws.
QIcon symbolIcon(const QString &symbol);
// Every role and symbol name asked for since the start that had nothing to
// draw, so a check that opens the windows can tell a blank icon.
QStringList missing();

} // namespace AppIcons
