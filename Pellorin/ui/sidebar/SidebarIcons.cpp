// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarIcons.h"

#include "Pellorin/app/AppIcons.h"

namespace SidebarIcons {

QString role(const QString &symbolName)
{
    // A name this program does not draw (a collection made elsewhere) shows as a folder.
    const QString mapped = AppIcons::roleForSymbol(symbolName);
    return mapped.isEmpty() || !AppIcons::has(mapped) ? QStringLiteral("folder") : mapped;
}

QIcon icon(const QString &symbolName)
{
    return AppIcons::icon(role(symbolName));
}

} // namespace SidebarIcons
