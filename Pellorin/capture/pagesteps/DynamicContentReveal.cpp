// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pagesteps/DynamicContentReveal.h"
#include "Pellorin/capture/pagesteps/PageQuiet.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "platform/web/OffscreenPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// Shared by every script: the one invisibility test and the content-candidate test.
QString helpers()
{
    // A JSON document cannot hold a bare string, so the selector is wrapped in an array and the
    // two brackets are cut off, which leaves a quoted and escaped JavaScript string. A candidate
    // must start below the visible area at the current scroll position, so the answer depends on
    // where the page is scrolled. It also needs 1600 square pixels (40 by 40 passes, 39 by 40 does
    // not) and 40 characters of text or some media. Only the element's own opacity is tested: a
    // child of a transparent parent does not count as invisible.
    return QStringLiteral(R"JS(
const PEL_INDICATORS = %1;
const PEL_CANDIDATES = "div,section,article,figure,li,p,h1,h2,h3,img";
function pelInvisible(el) {
  const cs = getComputedStyle(el);
  return parseFloat(cs.opacity) < 0.05 || cs.visibility === "hidden";
}
function pelContentCandidate(el) {
  const vh = window.innerHeight || 0;
  const r = el.getBoundingClientRect();
  if (r.top < vh || r.width * r.height < 1600) return false;
  return (el.textContent || "").trim().length >= 40 || !!el.querySelector("img,svg,canvas,video") || el.tagName === "IMG";
}
)JS")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray{DynamicContentReveal::indicatorSelector()}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
}

// Each part has its own try block, so a part that fails leaves its fields at 0 or false and the
// others still report. The caps bound the style reads on large pages: 800 indicators, 2500
// candidates, and a stop at 8 invisible candidates, so invisibleContentCount never exceeds 8.
QString probeScript()
{
    return QStringLiteral("(() => {") + helpers() + QStringLiteral(R"JS(
const r = { indicatorCount: 0, invisibleIndicatorCount: 0, invisibleContentCount: 0, hasAnimationGlobals: false, observerCount: 0 };
try {
  const els = document.querySelectorAll(PEL_INDICATORS);
  r.indicatorCount = els.length;
  let n = 0;
  for (let i = 0; i < els.length && i < 800; i++) if (pelInvisible(els[i])) n++;
  r.invisibleIndicatorCount = n;
} catch (e) {}
try {
  r.hasAnimationGlobals = !!((window.gsap && window.ScrollTrigger) || window.AOS || window.WOW || window.SR7
    || (window.customElements && window.customElements.get("sr7-module")));
} catch (e) {}
try { const reg = window.__pelIOObservers; r.observerCount = reg ? reg.size : 0; } catch (e) {}
try {
  const els = document.querySelectorAll(PEL_CANDIDATES);
  let n = 0;
  for (let i = 0; i < els.length && i < 2500 && n < 8; i++) if (pelContentCandidate(els[i]) && pelInvisible(els[i])) n++;
  r.invisibleContentCount = n;
} catch (e) {}
return r;
})())JS");
}

// Calls each registered observer callback with made-up entries that say its targets are fully in
// view, so content that waits for scrolling starts to appear. It needs window.__pelIOObservers, a
// map from observer to its callback and targets, and answers 0 without it. Targets with neither
// width nor height are left out. The records are complete before the callback runs, so a callback
// that stops observing cannot disturb the loop. If a callback throws, its records are not counted
// and the next observer still gets its turn.
QString replayScript()
{
    return QStringLiteral(R"JS((() => {
const reg = window.__pelIOObservers;
if (!reg) return 0;
const w = window.innerWidth, h = window.innerHeight;
const rootBounds = { x: 0, y: 0, top: 0, left: 0, width: w, right: w, height: h, bottom: h };
let total = 0;
for (const [observer, entry] of reg) {
  const records = [];
  for (const target of (entry && entry.targets) || []) {
    if (!target || typeof target.getBoundingClientRect !== "function") continue;
    let box;
    try { box = target.getBoundingClientRect(); } catch (e) { continue; }
    if (box.width === 0 && box.height === 0) continue;
    records.push({ target, isIntersecting: true, intersectionRatio: 1, boundingClientRect: box,
                   intersectionRect: box, rootBounds, time: performance.now() });
  }
  if (!records.length) continue;
  try { entry.callback(records, observer); total += records.length; } catch (e) {}
}
return total;
})())JS");
}

// A hyphen in the tag name marks a custom element. One counts as a placeholder when its inline
// height exceeds 1.25 viewport heights and it is really drawn at 90 percent of that or more: at a
// viewport of 1000, an inline height of 1300 counts from a drawn height of 1170. Without an inline
// height the comparison is with NaN and fails. At most 200 custom elements are looked at, and a
// canvas counts once however many custom elements enclose it.
QString widgetProbeScript()
{
    return QStringLiteral(R"JS((() => {
const vh = window.innerHeight || 1080;
let placeholders = 0, seen = 0;
for (const el of document.getElementsByTagName("*")) {
  if (!el.localName.includes("-")) continue;
  if (seen++ >= 200) break;
  const inline = parseFloat(el.style.height);
  if (inline > 1.25 * vh && el.getBoundingClientRect().height >= 0.9 * inline) placeholders++;
}
let canvases = 0;
for (const canvas of document.querySelectorAll("canvas")) {
  for (let p = canvas.parentElement; p; p = p.parentElement) {
    if (p.localName.includes("-")) { canvases++; break; }
  }
}
return { placeholders, canvases, hasSR7: !!window.SR7 };
})())JS");
}

// Videos are muted first because browsers commonly refuse to start one with sound unless the user
// has acted. A refused play() rejects its promise, which is caught so that it does not surface as
// an unhandled error.
QString nudgeScript()
{
    return QStringLiteral(R"JS((() => {
window.dispatchEvent(new Event("resize"));
try { if (window.SR7 && window.SR7.F && typeof window.SR7.F.init === "function") window.SR7.F.init(); } catch (e) {}
for (const video of document.querySelectorAll("video")) {
  try {
    video.muted = true;
    if (video.paused) { const p = video.play(); if (p && p.catch) p.catch(() => {}); }
  } catch (e) {}
}
return true;
})())JS");
}

// Counts the invisible indicators with the same test and the same cap of 800 as the probe.
QString settleCountScript()
{
    return QStringLiteral("(() => {") + helpers() + QStringLiteral(R"JS(
const els = document.querySelectorAll(PEL_INDICATORS);
let n = 0;
for (let i = 0; i < els.length && i < 800; i++) if (pelInvisible(els[i])) n++;
return n;
})())JS");
}

// Forces elements visible with inline !important styles, the indicators first and then, if asked,
// the generic candidates. The data-pel-revealed mark keeps an element found by both from being
// counted twice. An element is refused if it or one of its next five ancestors has a deny word
// anywhere in its id or class, is aria-hidden, or is a dialog; undisplayed, fixed and sticky
// elements are left alone too. The transform is cleared only when the box lies wholly outside the
// document's width: at 1200 wide, a box starting at 1300 is brought back, one from -50 to 400 is
// not.
QString revealScript(bool includeGeneric)
{
    const QString deny =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(DynamicContentReveal::denyList())).toJson(QJsonDocument::Compact));
    return QStringLiteral("(() => {\nconst PEL_INCLUDE_GENERIC = ") + (includeGeneric ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral(";\nconst PEL_DENY = ") + deny + QStringLiteral(";\n") + helpers() + QStringLiteral(R"JS(
const de = document.documentElement, body = document.body;
const docWidth = Math.max(de ? de.scrollWidth : 0, body ? body.scrollWidth : 0);
function marker(el) {
  const cls = typeof el.className === "string" ? el.className : (el.className && el.className.baseVal) || "";
  return ((el.id || "") + " " + cls).toLowerCase();
}
function denied(el) {
  for (let n = el, level = 0; n && n.nodeType === 1 && level < 6; n = n.parentNode, level++) {
    const m = marker(n);
    if (PEL_DENY.some((d) => m.includes(d))) return true;
    if (n.getAttribute("aria-hidden") === "true" || n.getAttribute("role") === "dialog" || n.hasAttribute("aria-modal")) return true;
  }
  return false;
}
let revealed = 0, transformsCleared = 0;
function reveal(el) {
  if (el.getAttribute("data-pel-revealed")) return;
  const cs = getComputedStyle(el);
  if (cs.display === "none" || cs.position === "fixed" || cs.position === "sticky") return;
  if (!pelInvisible(el) || denied(el)) return;
  const wasHidden = cs.visibility === "hidden";
  el.style.setProperty("opacity", "1", "important");
  if (wasHidden) el.style.setProperty("visibility", "visible", "important");
  const box = el.getBoundingClientRect();
  if (box.right <= 0 || box.left >= docWidth) {
    el.style.setProperty("transform", "none", "important");
    transformsCleared++;
  }
  el.setAttribute("data-pel-revealed", "1");
  revealed++;
}
try {
  const els = document.querySelectorAll(PEL_INDICATORS);
  for (let i = 0; i < els.length && i < 1500; i++) reveal(els[i]);
} catch (e) {}
if (PEL_INCLUDE_GENERIC) {
  try {
    const els = document.querySelectorAll(PEL_CANDIDATES);
    for (let i = 0; i < els.length && i < 2500; i++) if (pelContentCandidate(els[i])) reveal(els[i]);
  } catch (e) {}
}
return { revealed, transformsCleared };
})())JS");
}

// Writes the computed display, and any position other than static, inline on up to 200 rendered
// custom elements, so their layout no longer hangs on rules from elsewhere. An oversized
// placeholder is cut to one viewport height: at 1000, an inline height of 1300 drawn in full
// becomes 1000 with the overflow hidden. Absolutely positioned children give their parent no size,
// so a parent with such a child gets its measured width pinned, and its height if that is at most
// 1.25 viewports.
QString stabilizeScript()
{
    return QStringLiteral(R"JS((() => {
const vh = window.innerHeight || 1080;
let count = 0;
for (const el of document.getElementsByTagName("*")) {
  if (count >= 200) break;
  if (!el.localName.includes("-")) continue;
  if (!(el.offsetWidth || el.offsetHeight || el.getClientRects().length)) continue;
  count++;
  const cs = getComputedStyle(el);
  el.style.setProperty("display", cs.display, "important");
  if (cs.position !== "static") el.style.setProperty("position", cs.position, "important");
  let box = null;
  const inline = parseFloat(el.style.height);
  if (inline > 1.25 * vh) {
    box = el.getBoundingClientRect();
    if (box.height >= 0.9 * inline) {
      el.style.setProperty("height", vh + "px", "important");
      el.style.setProperty("overflow", "hidden", "important");
    }
  }
  let absoluteChild = false;
  for (const child of el.children) if (getComputedStyle(child).position === "absolute") { absoluteChild = true; break; }
  if (absoluteChild) {
    const b = box || el.getBoundingClientRect();
    if (b.height > 0 && b.height <= 1.25 * vh) el.style.setProperty("height", b.height + "px", "important");
    if (b.width > 0) el.style.setProperty("width", b.width + "px", "important");
  }
}
return count;
})())JS");
}

QString pageHeightScript()
{
    return QStringLiteral("Math.max((document.scrollingElement || document.documentElement || {}).scrollHeight || 0, "
                          "(document.body || {}).scrollHeight || 0)");
}

// A function rather than a finished script, so that the position is handed over as an argument of
// callFunction.
QString scrollToFunction()
{
    return QStringLiteral("function (y) { window.scrollTo(0, y); window.dispatchEvent(new Event('scroll')); return true; }");
}

QString dynamicRevealLine(int replaysA, int replaysB, int revealed, int transformsCleared, int customElements,
                          std::pair<int, int> widget)
{
    return QStringLiteral("Dynamic reveal: replays=%1+%2, revealed=%3, transformsCleared=%4, customElements=%5, widgetInit=%6it/%7canvas")
        .arg(replaysA)
        .arg(replaysB)
        .arg(revealed)
        .arg(transformsCleared)
        .arg(customElements)
        .arg(widget.first)
        .arg(widget.second);
}

// For steps whose failure must not end the capture: a page that is gone or a script that fails
// gives a null value, which readInt turns into 0 and readBool into false. Both parameters are
// taken by value because the coroutine can outlive the caller's temporaries while it is suspended.
QCoro::Task<QJsonValue> evaluateLeniently(QPointer<OffscreenPage> page, QString script)
{
    if (!page)
        co_return QJsonValue();
    const auto value = co_await page->evaluate(std::move(script));
    co_return value ? *value : QJsonValue();
}

// In place of a fixed pause: over as soon as the page holds still, at most
// `limitMs`, named in the log when it ends on that limit (`waitName` given).
// True when the page stayed quiet the whole time: nothing came of what the
// step before did.
QCoro::Task<bool> settle(QPointer<OffscreenPage> page, int quietMs, int limitMs, QString waitName = {})
{
    // The quiet span is held to half the limit, so that it can be reached before the time runs
    // out: 120 with a limit of 800 stays 120, while 50 with a limit of 60 becomes 30.
    auto waiting = PageQuiet::wait(page, std::chrono::milliseconds(std::max(1, std::min(quietMs, limitMs / 2))),
                                   std::chrono::milliseconds(limitMs));
    const PageQuiet::Outcome outcome = co_await std::move(waiting);
    if (outcome == PageQuiet::Outcome::timedOut && !waitName.isEmpty())
        PageQuiet::logTimedOut(waitName, limitMs / 1000.0);
    co_return outcome == PageQuiet::Outcome::quiet;
}

constexpr int quietMs = 120;

} // namespace

QString DynamicContentReveal::indicatorSelector()
{
    return QStringLiteral(".brz-animated,.brz-wrapper__scrollmotion,.brz-motion--effects,[data-aos],.aos-init,.et_animated,"
                          ".et-waypoint,.wow,.animate__animated,[data-sal],[data-scroll]");
}

QStringList DynamicContentReveal::denyList()
{
    return {QStringLiteral("cookie"),   QStringLiteral("consent"),  QStringLiteral("gdpr"),     QStringLiteral("privacy"),
            QStringLiteral("sp_message"), QStringLiteral("modal"),  QStringLiteral("popup"),    QStringLiteral("offcanvas"),
            QStringLiteral("drawer"),   QStringLiteral("dropdown"), QStringLiteral("tooltip"),  QStringLiteral("lightbox"),
            QStringLiteral("swiper"),   QStringLiteral("slick"),    QStringLiteral("carousel"), QStringLiteral("splide"),
            QStringLiteral("glide"),    QStringLiteral("owl-")};
}

// An empty key reads the value itself, for scripts that answer with a bare number. Anything that
// is not a number gives 0, and fractions are cut off.
int DynamicContentReveal::readInt(const QJsonValue &object, const QString &key)
{
    const QJsonValue value = key.isEmpty() ? object : object.toObject().value(key);
    return value.isDouble() ? int(value.toDouble()) : 0;
}

bool DynamicContentReveal::readBool(const QJsonValue &object, const QString &key)
{
    const QJsonValue value = object.toObject().value(key);
    if (value.isBool())
        return value.toBool();
    return value.isDouble() && value.toDouble() != 0;
}

// Decoding outside the coroutines: brace lists of string literals in a co_return trip GCC 12.
static AnimationProbeResult decodeProbe(const QJsonValue &value)
{
    // The fields are filled by position, so this order must follow the struct; two swapped counts
    // would still compile.
    return AnimationProbeResult{DynamicContentReveal::readInt(value, QStringLiteral("indicatorCount")),
                                DynamicContentReveal::readInt(value, QStringLiteral("invisibleIndicatorCount")),
                                DynamicContentReveal::readInt(value, QStringLiteral("invisibleContentCount")),
                                DynamicContentReveal::readBool(value, QStringLiteral("hasAnimationGlobals")),
                                DynamicContentReveal::readInt(value, QStringLiteral("observerCount"))};
}

static WidgetProbeResult decodeWidget(const QJsonValue &value)
{
    return WidgetProbeResult{DynamicContentReveal::readInt(value, QStringLiteral("placeholders")),
                             DynamicContentReveal::readInt(value, QStringLiteral("canvases")),
                             DynamicContentReveal::readBool(value, QStringLiteral("hasSR7"))};
}

static std::pair<int, int> decodeReveal(const QJsonValue &value)
{
    return {DynamicContentReveal::readInt(value, QStringLiteral("revealed")), DynamicContentReveal::readInt(value, QStringLiteral("transformsCleared"))};
}

// Unlike the other steps, this one hands a failed evaluation to the caller as an error. `page`
// must not be null here.
QCoro::Task<Expected<AnimationProbeResult, WebError>> DynamicContentReveal::probeAnimationIndicators(OffscreenPage *page)
{
    const auto value = co_await page->evaluate(probeScript());
    if (!value)
        co_return unexpected(value.error());
    co_return decodeProbe(*value);
}

QCoro::Task<int> DynamicContentReveal::replayIntersectionObservers(OffscreenPage *page)
{
    co_return readInt(co_await evaluateLeniently(page, replayScript()), {});
}

QCoro::Task<WidgetProbeResult> DynamicContentReveal::probeWidgetState(OffscreenPage *page)
{
    const QJsonValue value = co_await evaluateLeniently(page, widgetProbeScript());
    co_return decodeWidget(value);
}

// Works only when there is a placeholder or SR7 and no canvas yet; otherwise it answers {0, 0} at
// once. The result is the number of passes and the canvases gained since the start. Each pass
// nudges the page, replays the observers, waits for quiet and probes again.
QCoro::Task<std::pair<int, int>> DynamicContentReveal::waitForWidgetInitialization(OffscreenPage *page, QDeadlineTimer deadline)
{
    QPointer<OffscreenPage> view = page;
    const WidgetProbeResult start = co_await probeWidgetState(view);
    if (!((start.placeholders > 0 || start.hasSR7) && start.canvases <= 0))
        co_return std::pair{0, 0};
    QDeadlineTimer limit(6000);
    // The wait gets 6 seconds or what is left of the caller's deadline, whichever ends first.
    if (deadline.deadline() < limit.deadline())
        limit = deadline;
    if (limit.hasExpired())
        co_return std::pair{0, 0};
    int passes = 1;
    for (;;) {
        co_await evaluateLeniently(view, nudgeScript());
        co_await replayIntersectionObservers(view);
        const bool nothingCame = co_await settle(view, quietMs, 800);
        const WidgetProbeResult probe = co_await probeWidgetState(view);
        // Also ends the loop when the page has been deleted, since a failed probe reads as all
        // zeros.
        if (probe.placeholders == 0)
            co_return std::pair{passes, probe.canvases - start.canvases};
        // A first canvas may be followed by others, so the page gets one more quiet wait and the
        // gain is taken from a fresh probe.
        if (probe.canvases > 0) {
            co_await settle(view, quietMs, 800, QStringLiteral("widget_canvas_settle"));
            const WidgetProbeResult again = co_await probeWidgetState(view);
            co_return std::pair{passes, again.canvases - start.canvases};
        }
        // A nudge the page did not answer at all will not be answered by the next one either.
        if (nothingCame && probe.placeholders == start.placeholders && probe.canvases == start.canvases)
            co_return std::pair{passes, probe.canvases - start.canvases};
        // Tested after the pass, so one pass always runs to its end and can overrun the limit by
        // its own waits.
        if (limit.hasExpired()) {
            PageQuiet::logTimedOut(QStringLiteral("widget_initialization"), 6.0);
            co_return std::pair{passes, probe.canvases - start.canvases};
        }
        ++passes;
    }
}

// Polls the count of invisible indicators and stops at 0 or when two readings in a row agree: 5,
// 3, 3 ends at the third reading. The start value of -1 cannot equal a count, so at least two
// readings are needed unless the first is 0. A deleted page or a failed script ends the wait
// without a log line; only running out of time is logged.
QCoro::Task<> DynamicContentReveal::waitForAnimationsToSettle(OffscreenPage *page, int pollIntervalMs, int timeoutMs)
{
    QPointer<OffscreenPage> view = page;
    QDeadlineTimer end(timeoutMs);
    int previous = -1;
    while (!end.hasExpired()) {
        if (!view)
            co_return;
        const auto value = co_await view->evaluate(settleCountScript());
        if (!value || !value->isDouble())
            co_return;
        const int count = int(value->toDouble());
        if (count == 0 || count == previous)
            co_return;
        previous = count;
        co_await QCoro::sleepFor(std::chrono::milliseconds(pollIntervalMs));
    }
    CaptureDiagnostics::print(QStringLiteral("⏱ Capture wait animation_settle ended on its time-out (%1 s)").arg(timeoutMs / 1000.0));
}

QCoro::Task<std::pair<int, int>> DynamicContentReveal::revealHiddenAnimatedElements(OffscreenPage *page, bool includeGeneric)
{
    const QJsonValue value = co_await evaluateLeniently(page, revealScript(includeGeneric));
    co_return decodeReveal(value);
}

QCoro::Task<int> DynamicContentReveal::stabilizeCustomElements(OffscreenPage *page)
{
    co_return readInt(co_await evaluateLeniently(page, stabilizeScript()), {});
}

// Answers false when the page is gone or a scroll call fails, and true for a living page even if
// its height reads as 0. The height is read once, so content added during the walk does not
// lengthen it.
QCoro::Task<bool> DynamicContentReveal::plainScrollThroughPage(OffscreenPage *page, int stepPauseMs, int settlePauseMs)
{
    QPointer<OffscreenPage> view = page;
    const QJsonValue height = co_await evaluateLeniently(view, pageHeightScript());
    const QString viewportScript = QStringLiteral("window.innerHeight || 0");
    const QJsonValue viewport = co_await evaluateLeniently(view, viewportScript);
    const int total = std::max(0, readInt(height, {}));
    if (total == 0 || !view)
        co_return bool(view);
    // Steps of 80 percent let neighbouring views overlap: a viewport of 1000 gives 800, so a page
    // of 2000 is visited at 0, 800 and 1600. The minimum of 400 keeps the loop moving when the
    // viewport reads as 0.
    const int step = std::max(400, int(0.8 * std::max(0, readInt(viewport, {}))));
    for (int position = 0; position < total; position += step) {
        if (!view)
            co_return false;
        // An initializer list inside a co_await expression trips GCC 12: build the arguments first.
        QJsonArray arguments;
        arguments.append(position);
        const auto scrolled = co_await view->callFunction(scrollToFunction(), arguments);
        if (!scrolled)
            co_return false;
        co_await settle(view, 50, stepPauseMs);
    }
    const QString backToTop = QStringLiteral("window.scrollTo(0, 0); window.dispatchEvent(new Event('scroll')); true;");
    co_await evaluateLeniently(view, backToTop);
    co_await settle(view, quietMs, 2 * settlePauseMs, QStringLiteral("reveal_scroll_settle"));
    co_return bool(view);
}

// The page first gets the chance to show its content by itself, through replayed observers,
// scrolling, a resize and widget start-up; only what is still invisible after that is forced. The
// steps share one deadline. Once it has passed, the remaining waits are skipped, but the reveal
// and the stabilising still run, so the page is never left without them while it exists.
QCoro::Task<> DynamicContentReveal::revealDynamicContent(OffscreenPage *page, int invisibleContentCount, int waitBase,
                                                         QString requestID, ScrollRoutine scrollThroughPage)
{
    QPointer<OffscreenPage> view = page;
    const QDeadlineTimer deadline(qint64(deadlineSeconds(waitBase)) * 1000);
    const int replaysA = co_await replayIntersectionObservers(view);
    if (!deadline.hasExpired() && view) {
        if (scrollThroughPage)
            co_await scrollThroughPage(view, 60, 150);
        else
            co_await plainScrollThroughPage(view, 60, 150);
    }
    std::pair<int, int> widget{0, 0};
    if (!deadline.hasExpired()) {
        const QString resize = QStringLiteral("window.dispatchEvent(new Event('resize')); true;");
        co_await evaluateLeniently(view, resize);
        co_await settle(view, quietMs, 400, QStringLiteral("reveal_resize_settle"));
        widget = co_await waitForWidgetInitialization(view, deadline);
    }
    // Scrolling and widget start-up can register new observers or targets, which the first replay
    // could not reach.
    int replaysB = 0;
    if (!deadline.hasExpired())
        replaysB = co_await replayIntersectionObservers(view);
    // At most 1200 ms, and less if the deadline is near. A remainder of 100 ms or less is not
    // worth a wait, as one poll interval alone is 150 ms.
    const qint64 settleMs = std::min<qint64>(deadline.remainingTime(), 1200);
    if (settleMs > 100)
        co_await waitForAnimationsToSettle(view, 150, int(settleMs));
    // Generic content is included from three invisible candidates upward; with two, only the known
    // animation indicators are touched. Stabilising comes afterwards so that it measures the
    // custom elements with the revealed content in place.
    const auto [revealed, transformsCleared] = co_await revealHiddenAnimatedElements(view, invisibleContentCount >= 3);
    const int customElements = co_await stabilizeCustomElements(view);
    CaptureDiagnostics::debugTrace(requestID, std::nullopt,
                                   dynamicRevealLine(replaysA, replaysB, revealed, transformsCleared, customElements, widget));
}
