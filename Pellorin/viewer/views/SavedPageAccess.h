// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class Item;

namespace SavedPageAccess {

// The folder a saved page's web view may read: the library's Archiv when the
// item lies inside it (crawl pages link to their neighbours), else the item's
// own folder, or the crawl folder above it for a crawl page. `narrow` keeps to
// the latter even inside Archiv.
QString readScope(const Item *item, const QString &itemFolder, bool narrow = false);

// A link the user clicked to a web page in the main frame: the viewers open
// it as their own navigation instead of letting the page load it.
bool isClickedWebLink(const QUrl &url, int navigationType, bool isMainFrame);

} // namespace SavedPageAccess
