// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"

#include "Pellorin/library/collections/CrawlMembershipRepair.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"
#include "platform/web/ItemURL.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEnginePage>

#include <algorithm>

namespace SavedPageAccess {

namespace {

// Settles how far a saved page reaches: which folder its addresses are served from, and what
// becomes of each navigation request. readScope starts from the item's own folder and widens to
// the folder above only if crawlRecordLists confirms it. The two decide functions keep no state
// and load nothing; they return a verdict for the viewer to carry out. Their tests run in order
// and the first match wins, so moving one changes the outcome.
QString standardizedPath(const QString &path)
{
    // Works on the text alone and does not resolve symbolic links: "/a/b/../c/" becomes "/a/c".
    // readScope relies on the trailing slash being gone, as the parent of "/a/c/" would come out
    // as "/a/c".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The crawl's own record in `crawlFolder` names the item as one of its pages,
// under the session the item claims. The item's meta.json alone could claim
// any folder it lies in.
bool crawlRecordLists(const QString &crawlFolder, const QString &itemID, const QString &sessionID)
{
    const QString recordFile = crawlFolder + QStringLiteral("/crawl.json");
    const QFileInfo info(recordFile);
    // isFile() follows links, so a link to a regular file has to be turned away separately.
    if (!info.isFile() || info.isSymLink())
        return false;
    const auto bytes = readWholeFile(recordFile);
    if (!bytes)
        return false;
    const auto record = CrawlMembershipRepair::CrawlManifest::decode(*bytes);
    if (!record || record->sessionID.isEmpty() || record->sessionID != sessionID)
        return false;
    return std::any_of(record->pages.cbegin(), record->pages.cend(), [&](const auto &page) {
        return page.itemUUID.compare(itemID, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString readScope(const Item *item, const QString &itemFolder, bool)
{
    const QString folder = standardizedPath(itemFolder);
    if (!item || !item->crawlSessionID() || item->crawlSessionID()->isEmpty() || item->uuid().isEmpty())
        return folder;
    // A crawl's pages lie directly in its folder.
    const QString crawl = QFileInfo(folder).path();
    // The file system root is its own parent and has no crawl folder above it.
    if (crawl == folder || !crawlRecordLists(crawl, item->uuid(), *item->crawlSessionID()))
        return folder;
    return crawl;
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
    // An empty `shown` does not count as a web page, so it falls through to the stricter tests
    // below.
    if (!shown.isEmpty() && !ItemURL::isSavedContent(shown))
        return Navigation::allow;
    if (isClickedWebLink(url, navigationType, isMainFrame) && !scriptsRun)
        return Navigation::openAsOwnLoad;
    return Navigation::refuse;
}

Navigation decideForGeneratedDocument(const QUrl &url, int navigationType, bool isMainFrame, const QUrl &document,
                                      bool userClicked)
{
    // Frames are refused here, whereas decide() lets them through.
    if (!isMainFrame)
        return Navigation::refuse;
    // The same document at any fragment (its own table of contents, the engine's own spelling of the path).
    const bool sameDocument = !document.isEmpty() && url.scheme().compare(document.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(document.host(), Qt::CaseInsensitive) == 0
        && url.path(QUrl::FullyDecoded) == document.path(QUrl::FullyDecoded) && url.query() == document.query();
    // Typed loads get no exception, so `document` must be set before the viewer loads it. A
    // different fragment still matches; a different query does not.
    if (sameDocument)
        return Navigation::allow;
    if (userClicked && isClickedWebLink(url, navigationType, isMainFrame))
        return Navigation::openInBrowser;
    return Navigation::refuse;
}

} // namespace SavedPageAccess
