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

} // namespace AppIcons
