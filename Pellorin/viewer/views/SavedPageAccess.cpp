// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEnginePage>

namespace SavedPageAccess {

namespace {

QString standardizedPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString readScope(const Item *item, const QString &itemFolder, bool narrow)
{
    const QString base = item && item->crawlSessionID() ? QFileInfo(standardizedPath(itemFolder)).path() : itemFolder;
    const std::optional<QString> root = FileStructureManager::shared().libraryRootURL();
    if (!narrow && root) {
        const QString archiv = standardizedPath(QDir(*root).filePath(QStringLiteral("Archiv")));
        if (standardizedPath(itemFolder).startsWith(archiv + QLatin1Char('/')))
            return archiv;
    }
    return base;
}

bool isClickedWebLink(const QUrl &url, int navigationType, bool isMainFrame)
{
    const QString scheme = url.scheme().toLower();
    return isMainFrame && navigationType == QWebEnginePage::NavigationTypeLinkClicked
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace SavedPageAccess
