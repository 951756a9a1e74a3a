// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The application's own in-page scripts of page preparation. Each is evaluated
// in the page's own script world and answers with a plain value or object.
namespace CapturePageScripts {

// true once the document is complete and its load event has ended.
QString documentComplete();
// Whether the document holds anything at all: an element or some text in its body.
QString hasContent();
// The six image counts: totalImages, completeImages, placeholderCount,
// lazyAttrCount, nativeLazyCount, visibleImageCount.
QString imageProbe();
// "scrollHeight|scrollWidth|images|complete|lazyHinted".
// true when a consent wall stands in front of the page.
QString consentWall();
// Copies lazy-loading hints into real sources; answers `changed` and the six counts.
QString resolveLazyImages(bool promoteOriginals);
// The larger of the scrolling element's and the body's scroll height.
QString pageHeight();
QString scrollTo(qint64 position);
// true once the serialisation engine and its glue are in the page.
QString archiveEngineReady();

} // namespace CapturePageScripts

namespace LazyLoadScripts {
// Pins every image to its 1x candidate and keeps the dropped list in
// "data-pel-srcset-backup"; answers totalImages, normalized, srcsetRemoved, sourcesRemoved.
QString responsiveImagesScript();
} // namespace LazyLoadScripts

namespace TrackerFilterScripts {
// Registered domains of advertising, analytics, tag-management and consent services.
const QStringList &blockedHostPatterns();
// Removes scripts, frames and resource hints that point at those hosts;
// answers scriptsRemoved, iframesRemoved, linksRemoved.
QString removalScript();
} // namespace TrackerFilterScripts
