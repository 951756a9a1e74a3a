// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ListSearchPrompt.h"

#include <QCoreApplication>
#include <QFileInfo>

// Picks a single scope name and puts it into the translated prompt. An optional that is set wins
// even when its string is empty.
QString listSearchPrompt(SidebarFilter selectedFilter, const std::optional<QString> &selectedCollectionPath,
                         const std::optional<QString> &selectedSmartCollectionName,
                         const std::optional<QString> &selectedTag)
{
    QString scope;
    if (selectedTag)
        scope = *selectedTag;
    else if (selectedCollectionPath) {
        // A folder path may end in "/"; its name is still the last component.
        QString path = *selectedCollectionPath;
        // Stopping at one character keeps the root "/" intact. "/a/Notes//" is cut to "/a/Notes",
        // from which fileName() gives "Notes"; with the slash left on it would give an empty name.
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        scope = QFileInfo(path).fileName();
    }
    else if (selectedSmartCollectionName)
        scope = *selectedSmartCollectionName;
    else
        scope = title(selectedFilter);
    return QCoreApplication::translate("ContentView", "Search %1").arg(scope);
}
