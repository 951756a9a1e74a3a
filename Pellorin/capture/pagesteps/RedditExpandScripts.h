// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class OffscreenPage;

// Opens a discussion thread before it is saved: collapsed comments, folded
// replies and "more replies" loaders, in passes until nothing more opens, a
// click cap is reached or the time budget ends.
namespace RedditExpandScripts {

// One pass of the in-page expansion with `maxClicks` loader clicks at most;
// returns {expanded, clicked, remainingCollapsed, remainingLoaders}.
QString expansionScript(int maxClicks);

// The discussion site's domain: the setting "redditDomain", else "reddit.com".
QString discussionDomain();
// Whether a page on `host` gets its comments expanded (the site or a subdomain).
bool isDiscussionHost(const QString &host);

} // namespace RedditExpandScripts

namespace RedditCommentExpansion {

inline constexpr int firstPassClickLimit = 25;
inline constexpr int totalClickCap = 120;
// After a pass: how long the page must hold still, and how long it may keep
// changing, after loader clicks and after a pass without clicks.
inline constexpr int clickQuietMs = 300;
inline constexpr int clickSettleLimitMs = 5000;
inline constexpr int passQuietMs = 150;
inline constexpr int passSettleLimitMs = 1000;

// Seconds: twice waitBase, kept within 16 to 45.
int budgetSeconds(int waitBase);
// The click limit of a pass after the first.
int nextClickLimit(int totalClicked);

// The step of page preparation; never fails. Sets "data-pel-reddit-expanded"
// and hands "Reddit expansion: ..." to the debug trace.
QCoro::Task<> expandRedditComments(OffscreenPage *page, int waitBase, QString requestID);

} // namespace RedditCommentExpansion
