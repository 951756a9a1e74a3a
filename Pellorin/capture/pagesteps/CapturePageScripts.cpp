// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pagesteps/CapturePageScripts.h"

#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The image counting shared by the probe and the lazy-image resolution.
const char *imageCountingFunction = R"JS(
function __pelCountImages() {
  const norm = (v) => (v === null || v === undefined) ? '' : String(v).trim().toLowerCase();
  const isEmptyMarker = (v) => { const t = norm(v); return t === '' || t === 'data:,' || t === 'about:blank' || t === 'data:;base64,'; };
  const isPlaceholder = (v) => {
    const t = norm(v);
    if (isEmptyMarker(t)) return true;
    if (t.startsWith('data:image/')) return t.length < 400;
    return t.startsWith('data:') || t.startsWith('blob:');
  };
  const imgHints = ['data-lazy-src', 'data-src', 'data-original', 'data-url', 'data-src-large', 'data-srcset', 'data-lazy-srcset'];
  const sourceHints = ['data-lazy-srcset', 'data-srcset'];
  const counts = { totalImages: document.images.length, completeImages: 0, placeholderCount: 0,
                   lazyAttrCount: 0, nativeLazyCount: 0, visibleImageCount: 0 };
  for (const img of Array.from(document.images)) if (img.complete) counts.completeImages++;
  for (const img of Array.from(document.querySelectorAll('img'))) {
    try {
      const style = getComputedStyle(img);
      if (img.getClientRects().length > 0 && style.display !== 'none' && style.visibility !== 'hidden') counts.visibleImageCount++;
    } catch (e) {}
    const hinted = imgHints.some((a) => img.hasAttribute(a));
    if (hinted) counts.lazyAttrCount++;
    const hasSrc = img.hasAttribute('src'), hasSrcset = img.hasAttribute('srcset');
    const src = img.getAttribute('src'), srcset = img.getAttribute('srcset');
    if ((!hasSrc && !hasSrcset && hinted) || (hasSrc && isEmptyMarker(src)) || (hasSrc && hinted && isPlaceholder(src))
        || (hinted && hasSrcset && isPlaceholder(srcset))) counts.placeholderCount++;
    if (img.getAttribute('loading') === 'lazy' && !img.complete) counts.nativeLazyCount++;
  }
  for (const source of Array.from(document.querySelectorAll('source'))) {
    const hinted = sourceHints.some((a) => source.hasAttribute(a));
    if (hinted) counts.lazyAttrCount++;
    const srcset = source.getAttribute('srcset');
    if ((source.hasAttribute('srcset') && isEmptyMarker(srcset)) || (hinted && source.hasAttribute('srcset') && isPlaceholder(srcset)))
      counts.placeholderCount++;
  }
  return counts;
}
)JS";

// The passes build on each other: direct hints such as data-src go into src, then srcset hints,
// a-img wrappers, noscript copies and picture sources. Here a missing or empty value, about:blank
// and any data: URL count as placeholders, whatever their length. With PROMOTE on, an a-img takes
// the widest candidate up to 2048w, or the narrowest if all are wider: 640w, 1280w, 4096w gives
// 1280w, while 4096w, 3000w gives 3000w. `changed` counts src and srcset writes, so one image can
// add several. The counts are read at once, without waiting for the new downloads.
const char *resolveLazyBody = R"JS(
(function () {
  const PROMOTE = __PROMOTE__;
  const base = document.baseURI || location.href;
  const abs = (u) => { if (!u) return ''; try { return new URL(u, base).href; } catch (e) { return u; } };
  const absSrcset = (s) => String(s).split(',').map((c) => c.trim()).filter((c) => c).map((c) => {
    const parts = c.split(/\s+/); parts[0] = abs(parts[0]); return parts.join(' ');
  }).join(', ');
  const isPlaceholder = (v) => {
    if (v === null || v === undefined || v === '') return true;
    const t = String(v).trim().toLowerCase();
    return t === 'about:blank' || t.startsWith('data:');
  };
  const pick = (el, attrs) => { for (const a of attrs) { const v = el.getAttribute(a); if (v !== null && !isPlaceholder(v)) return abs(v); } return null; };
  const pickRaw = (el, attrs) => { for (const a of attrs) { const v = el.getAttribute(a); if (v !== null && !isPlaceholder(v)) return v; } return null; };
  let changed = 0;
  for (const img of Array.from(document.querySelectorAll('img[loading="lazy"]'))) img.setAttribute('loading', 'eager');
  for (const img of Array.from(document.querySelectorAll('img'))) {
    const url = pick(img, ['data-src', 'data-lazy-src', 'data-original', 'data-url', 'data-src-large']);
    if (!url) continue;
    const src = img.getAttribute('src');
    if (isPlaceholder(src) || src !== url) {
      img.setAttribute('src', url); img.setAttribute('data-single-file-lazy-loaded-src', url); changed++;
    }
    if (isPlaceholder(img.getAttribute('srcset'))) { img.setAttribute('srcset', url); changed++; }
    img.setAttribute('data-pel-lazy-source', url);
  }
  for (const el of Array.from(document.querySelectorAll('img, source'))) {
    const raw = pickRaw(el, ['data-srcset', 'data-lazy-srcset', 'data-original-srcset']);
    if (raw) { const a = absSrcset(raw); if (a !== el.getAttribute('srcset')) { el.setAttribute('srcset', a); changed++; } }
  }
  for (const wrapper of Array.from(document.querySelectorAll('a-img[src]'))) {
    const full = abs(wrapper.getAttribute('src'));
    wrapper.setAttribute('src', full);
    const img = wrapper.querySelector('img');
    if (!img) continue;
    if (PROMOTE && isPlaceholder(img.getAttribute('src'))) {
      const list = img.getAttribute('data-pel-srcset-backup') || img.getAttribute('srcset') || img.getAttribute('data-srcset') || '';
      let choice = null;
      for (const part of list.split(',')) {
        const tokens = part.trim().split(/\s+/);
        const url = tokens[0];
        if (!url || url.toLowerCase().startsWith('data:')) continue;
        const m = tokens[1] ? /^(\d+(?:\.\d+)?)w$/.exec(tokens[1]) : null;
        const cand = { url, width: m ? parseFloat(m[1]) : 0 };
        if (!choice) { choice = cand; continue; }
        if ((cand.width <= 2048 && (choice.width > 2048 || choice.width < cand.width))
            || (choice.width > 2048 && cand.width < choice.width)) choice = cand;
      }
      const target = choice ? abs(choice.url) : full;
      img.setAttribute('src', target); img.setAttribute('data-single-file-lazy-loaded-src', target); changed++;
    }
    img.setAttribute('loading', 'eager'); img.setAttribute('decoding', 'sync');
  }
  for (const ns of Array.from(document.querySelectorAll('noscript'))) {
    const text = ns.textContent || '';
    if (!text.includes('<img')) continue;
    const parsed = new DOMParser().parseFromString(text, 'text/html').querySelector('img[src]');
    if (!parsed) continue;
    const prev = ns.previousElementSibling;
    const target = prev && prev.tagName === 'IMG' ? prev : (ns.parentElement ? ns.parentElement.querySelector('img') : null);
    if (!target || target.closest('noscript')) continue;
    const src = abs(parsed.getAttribute('src'));
    if (!isPlaceholder(src) && isPlaceholder(target.getAttribute('src'))) {
      target.setAttribute('src', src); target.setAttribute('data-single-file-lazy-loaded-src', src);
      target.setAttribute('data-pel-lazy-source', src); changed++;
    }
    if (parsed.getAttribute('srcset') && isPlaceholder(target.getAttribute('srcset'))) {
      target.setAttribute('srcset', absSrcset(parsed.getAttribute('srcset'))); changed++;
    }
  }
  for (const picture of Array.from(document.querySelectorAll('picture'))) {
    const img = picture.querySelector('img');
    if (!img) continue;
    const fallback = pick(img, ['data-lazy-src', 'data-src', 'data-original', 'data-url', 'src']);
    if (!fallback) continue;
    if (isPlaceholder(img.getAttribute('src'))) { img.setAttribute('src', fallback); img.setAttribute('data-single-file-lazy-loaded-src', fallback); changed++; }
    if (isPlaceholder(img.getAttribute('srcset'))) { img.setAttribute('srcset', fallback); changed++; }
    // A source keeps its own image: only a lazy hint or a placeholder is
    // replaced. A source the page chose by its media query must not become
    // the fallback the page never showed at that width.
    for (const source of Array.from(picture.querySelectorAll('source'))) {
      const raw = pickRaw(source, ['data-lazy-srcset', 'data-srcset', 'data-original-srcset']);
      const current = source.getAttribute('srcset');
      const wanted = raw ? absSrcset(raw) : (isPlaceholder(current) ? fallback : current);
      if (current !== wanted) { source.setAttribute('srcset', wanted); changed++; }
    }
  }
  window.dispatchEvent(new Event('scroll'));
  window.dispatchEvent(new Event('resize'));
  const counts = __pelCountImages();
  counts.changed = changed;
  return counts;
})()
)JS";

// The choice for an image, those in reachable shadow roots included, is an http(s) currentSrc
// inside a picture, else the list of a matching source or of the image itself, else a currentSrc
// that is no data: URL. Among widths the smallest that reaches the laid-out width wins, or else
// the largest: with 320w, 640w, 1280w a 500 px image takes 640w and a 2000 px one 1280w. Among
// densities a missing one counts as 1, and the lowest from 1 upward wins. The screen's pixel ratio
// is not asked. An image without a choice keeps its attributes and sources.
const char *responsiveBody = R"JS(
(function () {
  console.log('Normalizing responsive images (deterministic 1x candidate, drop srcset/sizes/sources)...');
  const RESPONSIVE_ATTRIBUTES = ['srcset', 'sizes', 'data-srcset', 'data-lazy-srcset'];
  const result = { totalImages: 0, normalized: 0, srcsetRemoved: 0, sourcesRemoved: 0 };
  const parse = (text) => {
    const list = [];
    if (!text) return list;
    for (const piece of String(text).split(',')) {
      const part = piece.trim();
      if (!part) continue;
      const tokens = part.split(/\s+/);
      const url = tokens[0];
      if (!url || url.toLowerCase().startsWith('data:')) continue;
      const cand = { url, width: undefined, density: undefined };
      for (const token of tokens.slice(1)) {
        const m = /^([0-9.]+)([wx])$/i.exec(token);
        if (!m) continue;
        if (m[2].toLowerCase() === 'w') cand.width = parseFloat(m[1]); else cand.density = parseFloat(m[1]);
      }
      list.push(cand);
    }
    return list;
  };
  const images = [];
  const visit = (root) => {
    for (const img of Array.from(root.querySelectorAll('img'))) images.push(img);
    for (const el of Array.from(root.querySelectorAll('*'))) {
      const shadow = el.openOrClosedShadowRoot || el.shadowRoot;
      if (shadow) visit(shadow);
    }
  };
  visit(document);
  const base = document.baseURI || location.href;
  for (const img of images) {
    result.totalImages++;
    const parent = img.parentElement;
    const inPicture = parent && parent.tagName === 'PICTURE';
    // In a picture the image shown is the page's choice among its sources
    // (media, type, then the image's own): that one is kept, whatever the
    // width the saved page is opened at.
    const shown = img.currentSrc || '';
    if (inPicture && /^https?:/i.test(shown)) {
      if (img.getAttribute('src') !== shown) { img.setAttribute('src', shown); result.normalized++; }
      for (const a of ['srcset', 'data-srcset', 'data-lazy-srcset']) {
        const v = img.getAttribute(a);
        if (v) { if (!v.toLowerCase().startsWith('data:')) img.setAttribute('data-pel-srcset-backup', v); break; }
      }
      for (const a of RESPONSIVE_ATTRIBUTES) if (img.hasAttribute(a)) { img.removeAttribute(a); result.srcsetRemoved++; }
      for (const source of Array.from(parent.querySelectorAll('source'))) { source.remove(); result.sourcesRemoved++; }
      continue;
    }
    let list = parse(img.getAttribute('srcset'));
    if (inPicture) {
      // Sources come before the image's own candidates, as in the browser.
      for (const source of Array.from(parent.querySelectorAll('source'))) {
        const media = source.getAttribute('media');
        let matches = true;
        if (media) { try { matches = window.matchMedia(media).matches; } catch (e) { matches = true; } }
        if (!matches || !source.hasAttribute('srcset')) continue;
        const parsed = parse(source.getAttribute('srcset'));
        if (parsed.length) { list = parsed; break; }
      }
    }
    let choice = null;
    if (list.length) {
      let target = 0;
      try { target = img.getBoundingClientRect().width || 0; } catch (e) { target = 0; }
      if (!target) { const w = parseFloat(img.getAttribute('width')); target = isNaN(w) ? 0 : w; }
      target = Math.max(target, 1);
      const widths = list.filter((c) => c.width !== undefined);
      if (widths.length) {
        widths.sort((a, b) => a.width - b.width);
        choice = (widths.find((c) => c.width >= target) || widths[widths.length - 1]).url;
      } else {
        const sorted = list.slice().sort((a, b) => (a.density === undefined ? 1 : a.density) - (b.density === undefined ? 1 : b.density));
        choice = (sorted.find((c) => (c.density === undefined ? 1 : c.density) >= 1) || sorted[sorted.length - 1]).url;
      }
    } else {
      const current = img.currentSrc || '';
      if (!current || current.toLowerCase().startsWith('data:')) continue;
      choice = current;
    }
    let resolved = choice;
    try { resolved = new URL(choice, base).href; } catch (e) {}
    if (img.getAttribute('src') !== resolved) { img.setAttribute('src', resolved); result.normalized++; }
    for (const a of ['srcset', 'data-srcset', 'data-lazy-srcset']) {
      const v = img.getAttribute(a);
      if (v) { if (!v.toLowerCase().startsWith('data:')) img.setAttribute('data-pel-srcset-backup', v); break; }
    }
    for (const a of RESPONSIVE_ATTRIBUTES) if (img.hasAttribute(a)) { img.removeAttribute(a); result.srcsetRemoved++; }
    if (inPicture) for (const source of Array.from(parent.querySelectorAll('source'))) { source.remove(); result.sourcesRemoved++; }
  }
  console.log('Responsive images normalized: ' + JSON.stringify(result));
  return result;
})()
)JS";

// Ends right after the `=` so that removalScript can put the host array behind it; trackerTail
// brings the closing semicolon. The pieces are valid JavaScript only together and in that order.
// The function around them keeps the constant out of the global scope.
const char *trackerHead = "(function () {\nconsole.log('Removing tracker/ad resources before capture...');\nconst BLOCKED_HOST_PATTERNS = ";

// A host matches when it equals a pattern or ends in a dot plus the pattern: for the pattern
// `b.test`, `a.b.test` is blocked and `ab.test` is not. The host is lowercased and loses one
// trailing dot first, and an element whose URL cannot be parsed is kept. Inline scripts have no
// host, so their text decides. Taking out a script element does not undo what the script has
// already done in the page.
const char *trackerTail = R"JS(;
  const result = { scriptsRemoved: 0, iframesRemoved: 0, linksRemoved: 0 };
  const blocked = (value) => {
    if (!value) return false;
    let host;
    try { host = new URL(value, location.href).hostname.toLowerCase(); } catch (e) { return false; }
    if (host.endsWith('.')) host = host.slice(0, -1);
    return BLOCKED_HOST_PATTERNS.some((p) => host === p || host.endsWith('.' + p));
  };
  for (const s of Array.from(document.querySelectorAll('script[src]'))) if (blocked(s.getAttribute('src'))) { s.remove(); result.scriptsRemoved++; }
  for (const s of Array.from(document.querySelectorAll('script:not([src])'))) if ((s.textContent || '').includes('googletagmanager.com/gtm.js')) { s.remove(); result.scriptsRemoved++; }
  for (const f of Array.from(document.querySelectorAll('iframe[src]'))) if (blocked(f.getAttribute('src'))) { f.remove(); result.iframesRemoved++; }
  for (const l of Array.from(document.querySelectorAll('link[rel]'))) {
    const rel = l.getAttribute('rel');
    if (['preload', 'prefetch', 'preconnect', 'dns-prefetch'].includes(rel) && blocked(l.getAttribute('href'))) { l.remove(); result.linksRemoved++; }
  }
  console.log('Tracker filter done: ' + JSON.stringify(result));
  return result;
})()
)JS";

} // namespace

namespace CapturePageScripts {

// readyState turns to complete just before the load event fires, so loadEventEnd is asked as well:
// it stays 0 until the load handlers have returned. Where the timing object is missing, readyState
// alone decides.
QString documentComplete()
{
    return QStringLiteral("(function () { if (document.readyState !== 'complete') return false;"
                          " const t = window.performance && window.performance.timing;"
                          " return t ? t.loadEventEnd !== 0 : true; })()");
}

// Falls back to the root element for a document without a body, and answers false when neither
// exists. Text made only of white space counts as nothing, since the pattern needs one other
// character.
QString hasContent()
{
    // Cheap on a document of millions of nodes: an element child settles it
    // before any text is gathered.
    return QStringLiteral("(function () { const root = document.body || document.documentElement;"
                          " return !!root && (root.firstElementChild !== null || /\\S/.test(root.textContent)); })()");
}

// The call stands last because the value of the last expression is the answer. The script only
// reads the page, so it can be asked repeatedly; resolveLazyImages returns the same six counts
// after its changes.
QString imageProbe()
{
    return QString::fromUtf8(imageCountingFunction) + QStringLiteral("\n__pelCountImages();");
}

// The address and the canonical link are compared in lower case and decide first. The marker
// classes come next and count even if their element is not displayed. A message container or frame
// counts only while its own style shows it, because a hidden one can stay in the document; of
// several, the first in document order is examined.
QString consentWall()
{
    return QStringLiteral(
        "(function () { const href = String(location.href).toLowerCase();"
        " const canon = document.querySelector('link[rel=\"canonical\"]');"
        " const c = canon ? String(canon.getAttribute('href') || '').toLowerCase() : '';"
        " if (href.includes('/consent/tcf') || c.includes('/consent/tcf')) return true;"
        " if (document.querySelector('.tcf-notloaded, .privacywall-overview, .privacywall-story')) return true;"
        " const m = document.querySelector('[id^=\"sp_message_container_\"], [id^=\"sp_message_iframe_\"]');"
        " if (!m) return false; const s = getComputedStyle(m);"
        " return s.display !== 'none' && s.visibility !== 'hidden'; })()");
}

// With `promoteOriginals`, an a-img image that still has a placeholder src takes a candidate from
// its srcset list, preferring the backup that responsiveImagesScript leaves, and the wrapper's own
// src if the list offers none. Without it, that pass leaves the image's src alone.
QString resolveLazyImages(bool promoteOriginals)
{
    QString body = QString::fromUtf8(resolveLazyBody);
    // The flag goes in as a bare JavaScript literal. With the marker left in place the script
    // would stop on an undefined name.
    body.replace(QStringLiteral("__PROMOTE__"), promoteOriginals ? QStringLiteral("true") : QStringLiteral("false"));
    // The counting function must be in the same script, since the body calls it at its end. The
    // body's opening parenthesis does not call it: a function declaration is a statement of its
    // own, so no separator is needed.
    return QString::fromUtf8(imageCountingFunction) + body;
}

// Which element reports the full height depends on how the page sets up its scrolling, so both are
// read and a missing one counts as 0. For 900 and 4200 the answer is 4200.
QString pageHeight()
{
    return QStringLiteral("(function () { const el = document.scrollingElement || document.documentElement;"
                          " const a = el ? el.scrollHeight || 0 : 0; const b = document.body ? document.body.scrollHeight || 0 : 0;"
                          " return Math.max(a, b); })()");
}

// The scroll event is dispatched by hand so that listeners also run when the position does not
// change, as when a page at the top is sent to 0. The closing `true` gives the evaluation a plain
// value.
QString scrollTo(qint64 position)
{
    return QStringLiteral("window.scrollTo(0, %1); window.dispatchEvent(new Event('scroll')); true;").arg(position);
}

// Each test guards the next, so an engine that is only partly there gives false instead of an
// error, and `!!` turns an undefined result into a real boolean.
QString archiveEngineReady()
{
    // The engine and its glue live in the capture's own script world.
    return QStringLiteral("!!(window.singleFileReady && window.singlefile && typeof window.singlefile.getPageData === 'function'"
                          " && typeof window.processPageWithCallback === 'function')");
}

} // namespace CapturePageScripts

// Removes data-srcset and data-lazy-srcset, so a later resolveLazyImages run no longer finds those
// hints; with promotion it reads the backup attribute instead. The backup holds the first
// non-empty list among srcset, data-srcset and data-lazy-srcset, and is not written if that list
// starts with `data:`. The srcset and the picture sources have to go because a browser would
// choose from them rather than show the pinned src.
QString LazyLoadScripts::responsiveImagesScript()
{
    return QString::fromUtf8(responsiveBody);
}

// Entries have to be bare host names in lower case without a leading dot: the removal script
// lowercases only the page's host and adds the dot itself. One entry also covers its subdomains.
const QStringList &TrackerFilterScripts::blockedHostPatterns()
{
    // One list for the page's own removal and the application's fetch filter,
    // so a host refused in one place is refused in the other.
    return SingleFileNativeFetchHandler::trackerHosts();
}

QString TrackerFilterScripts::removalScript()
{
    // A compact JSON array of strings is also a JavaScript array literal with its quotes and
    // backslashes escaped, so the list can be pasted in unchanged.
    const QByteArray list = QJsonDocument(QJsonArray::fromStringList(blockedHostPatterns())).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(trackerHead) + QString::fromUtf8(list) + QString::fromUtf8(trackerTail);
}
