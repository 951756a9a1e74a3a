// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/crawler/CrawlConfiguration.h"
#include "platform/core/SingleShotTimer.h"
#include "platform/objectstore/ModelContext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

class CapturePipeline;
class CollectionManager;
class Item;
class ModelContext;

// How a crawl has its pages captured in the browser: the options and
// requests it hands the capture pipeline, and what it reads back from a
// captured page. Shared by the browser page run, the reload and the page adder.
namespace CrawlCapture {

// Seconds to wait for a page's scripts, from the "dynamicContentWaitTime"
// setting: 0 (or unset) is 8, below 4 is 3, 120 at most. A crawl waits on
// every page, so a long wait set for single captures must not stall it.
qint64 waitTime(qint64 setting);
// The same from the user's settings, read afresh.
qint64 waitTime();

CaptureOptions options(const CrawlConfiguration &config, bool markdownOnly);

// The crawl's collection folder as the pipeline takes it: one absolute path,
// or none when the configuration names none or it does not resolve.
QStringList collectionPaths(const CrawlConfiguration &config, CollectionManager &collections);

// The order of one crawl page. `crawlSessionID` tags the new item;
// `replaceItemUUID` re-captures that item in place.
CaptureRequest request(const QUrl &url, const CaptureOptions &options, const QStringList &collections,
    const QStringList &tags, const QString &crawlFolderRelativePath, const QString &crawlSessionID,
    const std::optional<QString> &replaceItemUUID = std::nullopt);

// The plain-http address of an https page (port 443 dropped, any other
// kept); nothing for other schemes.
std::optional<QUrl> httpFallbackURL(const QUrl &url);

// The links of a captured page that the crawl may follow, in document order
// (duplicates kept: the frontier drops them). Nothing when the page does not parse.
QList<QUrl> browserPageLinksNow(const QString &html, const QUrl &baseURL, const CrawlConfiguration &config);
// The same on the thread pool.
QCoro::Task<QList<QUrl>> browserPageLinks(QString html, QUrl baseURL, CrawlConfiguration config);

// Why a crawl capture gave no item: the error's text, and whether the page
// could not be loaded over a secure connection.
struct Failure {
    QString message;
    bool secureConnectionFailed = false;
    // The page was captured but the library refused its files or record.
    bool writeFailed = false;
};
// How long a crawl gives one page, from the moment the pipeline takes it
// up: a page that hangs (a document that never arrives or never ends, a
// resource the capture keeps waiting for) must not hold the whole crawl.
// At `finishAfter` the capture is asked to save the page as far as it has
// loaded; a page with nothing loaded fails then, and a capture still going
// at `limit` is stopped and fails. Under 25 s in all, so that stopping the
// capture and recording the page fit too.
inline constexpr std::chrono::milliseconds pageFinishDeadline { 18000 };
inline constexpr std::chrono::milliseconds pageDeadline { 24000 };

struct PageDeadline {
    std::chrono::milliseconds finishAfter = pageFinishDeadline;
    std::chrono::milliseconds limit = pageDeadline;
    SingleShotTimer::Factory timers; // empty: timers on the event loop
};

// A page the crawl has saved. `savedAsLoaded`: its time ran out while it
// was still loading, and it was saved as far as it had come.
struct CapturedPage {
    std::shared_ptr<Item> item;
    bool savedAsLoaded = false;
};

// Hands `request` to the pipeline and waits for its item; a refusal of the
// queue fails like the capture itself. With a deadline the capture is cut
// short as PageDeadline says; a page that fails then fails with a message
// that says so.
QCoro::Task<Expected<CapturedPage, Failure>> captureItem(CapturePipeline &pipeline, CaptureRequest request,
    QPointer<ModelContext> context, std::optional<PageDeadline> deadline = std::nullopt);

} // namespace CrawlCapture
