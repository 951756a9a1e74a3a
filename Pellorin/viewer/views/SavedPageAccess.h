// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class Item;

namespace SavedPageAccess {

// The folder a saved item's addresses are served from: the item's own
// folder, or the crawl folder holding it for a crawl page (crawl pages link
// to their neighbours) when that crawl's own record (its crawl.json) lists
// the item under the item's session. Never wider; `narrow` is kept for
// callers that ask after a failed load and gets the same answer.
QString readScope(const Item *item, const QString &itemFolder, bool narrow = false);

// A link the user clicked to a web page in the main frame: the viewers open
// it as their own navigation instead of letting the page load it.
bool isClickedWebLink(const QUrl &url, int navigationType, bool isMainFrame);

enum class Navigation {
    allow,
    refuse,
    // Refused as the page's, and loaded by the view itself (a clicked web link).
    openAsOwnLoad,
    // Refused in the view, and handed to the user's browser (a web link the user clicked).
    openInBrowser,
};

// What a viewer of saved content does with a navigation request. While it
// shows the item (`shown` is saved content), its top frame stays on the
// item: a refresh, a script or a form that leads elsewhere is refused and the
// page stays shown; a web link the user clicked opens as the view's own load,
// unless the page's scripts run (a script can click). The application's own
// loads, history moves and reloads go ahead, frames are left to the request
// rules, and a web page the view opened browses on as in a browser.
Navigation decide(const QUrl &url, int navigationType, bool isMainFrame, const QString &itemID, const QUrl &shown,
                  bool scriptsRun);

// What a viewer showing a document it generated itself (the reader and
// Markdown pages) does with a navigation request. Its top frame shows that
// document alone (`document`), at any fragment: a refresh, a script, a form
// or a link leading anywhere else, another file of the item included, is
// refused. A web link goes to the user's browser, and only when the user
// clicked it (`userClicked`: real input, not a script's click, which the
// engine reports the same way). The document holds no frames.
Navigation decideForGeneratedDocument(const QUrl &url, int navigationType, bool isMainFrame, const QUrl &document,
                                      bool userClicked);

} // namespace SavedPageAccess
