// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pagesteps/RedditExpandScripts.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/pagesteps/PageQuiet.h"
#include "platform/core/Settings.h"
#include "platform/web/OffscreenPage.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>


#include <algorithm>
#include <chrono>

namespace RedditExpandScripts {

// Opens the folded parts of a discussion thread by running one in-page script again and again.
// Each pass opens folds, clicks a limited number of loaders and reports counts;
// expandRedditComments adds these up, waits through PageQuiet for the page to settle, and derives
// the next click limit from the total so far. The loop ends after two idle passes in a row, when
// the page is gone or when the time budget is spent, and a page that still exists then receives
// the marker attribute.
QString expansionScript(int maxClicks)
{
    // Each pass starts afresh, so click history lives in attributes on the elements themselves. A
    // loader clicked at 0 s and met again at 1.5 s is still cooling down and counts as remaining;
    // from 4 s on it may be clicked a second time, and after that it is passed over uncounted, so
    // a dead loader cannot keep the passes going. The scope check climbs from a shadow root to its
    // host, since parentNode ends there. Links with a real href are left out of the loader clicks
    // because following one would leave the page.
    return QStringLiteral(R"JS((() => {
const MAX_CLICKS = %1;
const MAX_CLICKS_PER_ELEMENT = 2;
const COOLDOWN_MS = 4000;
const MAX_SHADOW_DEPTH = 12;
const MAX_ANCESTOR_HOPS = 200;
const MAX_LOADER_TEXT = 60;
const now = Date.now();
const result = { expanded: 0, clicked: 0, remainingCollapsed: 0, remainingLoaders: 0 };
const LOADER = /^(?:(?:(?:view|show)\s+)?\d*\s*more\s+(?:comment|repl)|\d*\s*weitere\s+(?:kommentar|antwort)|mehr\s+(?:kommentare|antworten))/i;

function inCommentScope(el) {
  let node = el;
  for (let hops = 0; node && hops < MAX_ANCESTOR_HOPS; hops++) {
    if (node.nodeType === 1) {
      const tag = node.tagName.toLowerCase();
      if (tag === "shreddit-comment-tree" || tag === "shreddit-comment") return true;
      if (node.classList && node.classList.contains("commentarea")) return true;
    }
    node = node.parentNode || (node instanceof ShadowRoot ? node.host : null);
  }
  return false;
}
function isNavigatingLink(el) {
  if (!el || el.tagName !== "A") return false;
  const href = el.getAttribute("href");
  return !!href && href !== "#" && !href.startsWith("javascript:");
}

for (const el of document.querySelectorAll("shreddit-comment[collapsed]")) {
  try {
    el.removeAttribute("collapsed");
    if (el.collapsed === true) el.collapsed = false;
    result.expanded++;
  } catch (e) {}
}

const candidates = [];
const seen = new Set();
function addCandidate(el) {
  if (el && !seen.has(el)) { seen.add(el); candidates.push(el); }
}
function visit(root, depth) {
  if (depth > MAX_SHADOW_DEPTH) return;
  try {
    if (root instanceof ShadowRoot && inCommentScope(root.host)) {
      for (const details of root.querySelectorAll("details:not([open])")) { details.open = true; result.expanded++; }
    }
    for (const partial of root.querySelectorAll("faceplate-partial[loading=\"action\"]")) {
      if (!inCommentScope(partial)) continue;
      addCandidate(partial.querySelector("button") || (partial.shadowRoot && partial.shadowRoot.querySelector("button")) || partial);
    }
    for (const el of root.querySelectorAll("button, a")) {
      const text = (el.textContent || "").replace(/\s+/g, " ").trim();
      if (!text || text.length > MAX_LOADER_TEXT || !LOADER.test(text)) continue;
      if (isNavigatingLink(el) || !inCommentScope(el)) continue;
      addCandidate(el);
    }
    for (const el of root.querySelectorAll("*")) {
      if (el.shadowRoot) visit(el.shadowRoot, depth + 1);
    }
  } catch (e) {}
}
visit(document, 0);

const area = document.querySelector(".commentarea");
if (area) {
  for (const link of area.querySelectorAll(".morecomments a, .morechildren a")) {
    if (!isNavigatingLink(link)) addCandidate(link);
  }
  for (const link of area.querySelectorAll(".comment.collapsed > .entry a.expand")) {
    try { link.click(); result.expanded++; } catch (e) {}
  }
}

for (const el of candidates) {
  try {
    const clicks = parseInt(el.getAttribute("data-pel-clicks") || "0", 10) || 0;
    const last = parseInt(el.getAttribute("data-pel-clicked") || "0", 10) || 0;
    if (clicks >= MAX_CLICKS_PER_ELEMENT) continue;
    if (now - last < COOLDOWN_MS || result.clicked >= MAX_CLICKS) { result.remainingLoaders++; continue; }
    el.setAttribute("data-pel-clicks", String(clicks + 1));
    el.setAttribute("data-pel-clicked", String(now));
    if (result.clicked === 0) el.scrollIntoView({ block: "center" });
    el.click();
    result.clicked++;
  } catch (e) {}
}

result.remainingCollapsed = document.querySelectorAll("shreddit-comment[collapsed]").length;
try { window.scrollTo(0, document.body ? document.body.scrollHeight : 0); } catch (e) {}
return result;
})())JS")
        .arg(std::max(0, maxClicks));
}

QString discussionDomain()
{
    // A setting that is missing or holds only spaces falls back to the default domain.
    const QString configured = Settings::shared().value(QStringLiteral("redditDomain")).toString().trimmed().toLower();
    return configured.isEmpty() ? QStringLiteral("reddit.com") : configured;
}

bool isDiscussionHost(const QString &host)
{
    const QString lowered = host.trimmed().toLower();
    const QString domain = discussionDomain();
    // The dot before the domain restricts the suffix match to true subdomains: "old.reddit.com"
    // matches, "notreddit.com" does not.
    return !lowered.isEmpty() && (lowered == domain || lowered.endsWith(QLatin1Char('.') + domain));
}

} // namespace RedditExpandScripts

namespace RedditCommentExpansion {

int budgetSeconds(int waitBase)
{
    // A base of 5 gives 10 and is raised to 16, 12 gives 24, and 30 gives 60 and is lowered to 45.
    return std::clamp(2 * waitBase, 16, 45);
}

int nextClickLimit(int totalClicked)
{
    // After 40 clicks the limit is 25, after 110 it is 10, and from 120 on it is 0. With 0 the
    // script still opens folds but only counts the loaders.
    return std::min(firstPassClickLimit, std::max(0, totalClicked >= totalClickCap ? 0 : totalClickCap - totalClicked));
}

namespace {
QString markerFunction()
{
    return QStringLiteral("function (n) { document.documentElement.setAttribute('data-pel-reddit-expanded', String(n)); return true; }");
}

// A missing or non-numeric entry counts as 0, so a pass whose script failed looks like one that
// found nothing.
int count(const QJsonObject &result, const char *key)
{
    const QJsonValue value = result.value(QLatin1String(key));
    return value.isDouble() ? int(value.toDouble()) : 0;
}
} // namespace

QCoro::Task<> expandRedditComments(OffscreenPage *page, int waitBase, QString requestID)
{
    // The page may close during any of the awaits below; the guarded pointer then turns null and
    // is tested before each use.
    QPointer<OffscreenPage> view = page;
    const int budget = budgetSeconds(waitBase);
    const QDeadlineTimer deadline(qint64(budget) * 1000);
    int passes = 0;
    int totalExpanded = 0;
    int totalClicked = 0;
    if (!deadline.hasExpired()) {
        passes = 1;
        int limit = firstPassClickLimit;
        bool previousIdle = false;
        for (;;) {
            QJsonObject result;
            // Requests already open before the pass form the baseline, so a long-running one that
            // the clicks did not start does not hold up the settling.
            const int openBefore = view ? view->openRequestCount() : 0;
            if (view) {
                if (const auto value = co_await view->evaluate(RedditExpandScripts::expansionScript(limit)))
                    result = value->toObject();
            }
            const int expanded = count(result, "expanded");
            const int clicked = count(result, "clicked");
            const int remaining = count(result, "remainingCollapsed") + count(result, "remainingLoaders");
            totalExpanded += expanded;
            totalClicked += clicked;
            // Loaders still cooling down count as remaining and keep a pass from being idle, so
            // they get their second click. Once the click cap is reached, leftovers no longer
            // matter.
            const bool idle = expanded == 0 && clicked == 0 && (remaining <= 0 || totalClicked >= totalClickCap);
            // One idle pass is not enough: comments that arrive during the settling after it can
            // bring new folds or loaders, which the second pass would find.
            if (idle && previousIdle)
                break;
            // A click loads more comments, an opened fold lays out: the next
            // pass waits until the page holds still and the requests the
            // clicks started have been answered, for a click at most
            // clickSettleLimit, and never past the budget.
            const auto quiet = std::chrono::milliseconds(clicked > 0 ? clickQuietMs : passQuietMs);
            // With 3200 ms of budget left, a pass with clicks may settle for 3200 ms rather than
            // 5000. The floor of 1 keeps the limit positive when the budget has just run out.
            const auto settleLimit = std::chrono::milliseconds(std::min<qint64>(clicked > 0 ? clickSettleLimitMs : passSettleLimitMs,
                                                                          std::max<qint64>(1, deadline.remainingTime())));
            const QDeadlineTimer settleDeadline(settleLimit.count());
            PageQuiet::Outcome settled = PageQuiet::Outcome::timedOut;
            // A page can hold still while a clicked loader is waiting for its answer. With 2
            // requests open before the pass and 3 now, a quiet result is not accepted and the wait
            // starts again; with 2 or fewer it is.
            while (!settleDeadline.hasExpired()) {
                auto settling = PageQuiet::wait(view, quiet, std::chrono::milliseconds(std::max<qint64>(1, settleDeadline.remainingTime())));
                settled = co_await std::move(settling);
                if (settled != PageQuiet::Outcome::quiet || clicked == 0 || !view || view->openRequestCount() <= openBefore)
                    break;
                // Set back so that leaving the loop through its expired deadline reads as a
                // time-out and not as quiet.
                settled = PageQuiet::Outcome::timedOut;
            }
            if (settled == PageQuiet::Outcome::gone || deadline.hasExpired())
                break;
            // Only waits after clicks are logged; a pass without clicks that reaches its limit
            // goes on silently.
            if (settled == PageQuiet::Outcome::timedOut && clicked > 0)
                PageQuiet::logTimedOut(QStringLiteral("comment_expansion_click"), settleLimit.count() / 1000.0);
            previousIdle = idle;
            ++passes;
            limit = nextClickLimit(totalClicked);
        }
    }
    // Reached however the loop ended, so the marker is set even when nothing was opened. Its value
    // counts opened folds, not loader clicks.
    if (view) {
        // The count goes in as an argument, never as script text.
        QJsonArray arguments;
        arguments.append(totalExpanded);
        co_await view->callFunction(markerFunction(), arguments);
    }
    CaptureDiagnostics::debugTrace(requestID, std::nullopt,
                                   QStringLiteral("Reddit expansion: rounds=%1, expanded=%2, loadersClicked=%3%4, budget=%5s")
                                       .arg(passes)
                                       .arg(totalExpanded)
                                       .arg(totalClicked)
                                       .arg(totalClicked >= totalClickCap ? QStringLiteral(" (cap reached)") : QString())
                                       .arg(budget));
}

} // namespace RedditCommentExpansion
