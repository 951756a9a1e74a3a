// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"

#include "Pellorin/library/model/Item.h"
#include "platform/web/ItemURL.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEnginePage>

namespace SavedPageAccess {

namespace {

QString standardizedPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

QString readScope(const Item *item, const QString &itemFolder, bool)
{
    return item && item->crawlSessionID() ? QFileInfo(standardizedPath(itemFolder)).path() : standardizedPath(itemFolder);
}

bool isClickedWebLink(const QUrl &url, int navigationType, bool isMainFrame)
{
    return isMainFrame && navigationType == QWebEnginePage::NavigationTypeLinkClicked && isWeb(url);
}

Navigation decide(const QUrl &url, int navigationType, bool isMainFrame, const QString &itemID, const QUrl &shown,
                  bool scriptsRun)
{
    if (!isMainFrame)
        return Navigation::allow;
    switch (navigationType) {
    case QWebEnginePage::NavigationTypeTyped:
    case QWebEnginePage::NavigationTypeBackForward:
    case QWebEnginePage::NavigationTypeReload:
        return Navigation::allow;
    default:
        break;
    }
    if (ItemURL::isItemURL(url) && !itemID.isEmpty() && url.host().toLower() == ItemURL::host(itemID))
        return Navigation::allow;
    if (!shown.isEmpty() && !ItemURL::isSavedContent(shown))
        return Navigation::allow;
    if (isClickedWebLink(url, navigationType, isMainFrame) && !scriptsRun)
        return Navigation::openAsOwnLoad;
    return Navigation::refuse;
}

} // namespace SavedPageAccess
