// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlCapture.h"

#include <QCoreApplication>

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/crawler/StaticCrawlEngine.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

namespace CrawlCapture {

// Hands web pages to the capture pipeline for a crawl and reports how each capture ended. The
// results of options() and collectionPaths() are arguments of request(), whose order captureItem()
// enqueues and then awaits, if wanted under two clocks that first ask for an early finish and then
// cancel. browserPageLinks() reads the in-scope links out of a page's HTML on the thread pool
// through browserPageLinksNow(). The functions keep no state between calls; what a running capture
// needs lives in the coroutine of captureItem().
qint64 waitTime(qint64 setting)
{
    if (setting == 0)
        return 8;
    // Zero has to be tested before this, or it would give 3 and not 8. Negative settings end here
    // too, so the result stays within 3 to 120: 2 gives 3, 30 stays 30 and 300 gives 120.
    if (setting < 4)
        return 3;
    return qMin<qint64>(setting, 120);
}

qint64 waitTime()
{
    return waitTime(Settings::shared().intValue(QStringLiteral("dynamicContentWaitTime")));
}

CaptureOptions options(const CrawlConfiguration &config, bool markdownOnly)
{
    CaptureOptions options;
    options.extractArticle = false;
    options.captureFullHTML = true;
    options.captureScreenshot = false;
    options.timeout = 20;
    options.singleFileCapture = true;
    options.userAgent = std::nullopt;
    options.handleCookieConsent = true;
    options.minifyHTML = true;
    options.useBrowserCookies = config.browserUseSavedCookies;
    // Read on each call, so a changed setting reaches the next options built but not those already
    // made.
    options.dynamicContentWaitTime = waitTime();
    options.preserveScripts = config.browserSaveJavaScript;
    options.removeImages = config.browserRemoveImages;
    options.removeImagesMinSizeKB = config.browserRemoveImagesMinSizeKB;
    options.markdownOnly = markdownOnly;
    options.expandRedditComments = std::nullopt;
    return options;
}

QStringList collectionPaths(const CrawlConfiguration &config, CollectionManager &collections)
{
    if (const auto path = CrawlItemWriter::collectionPathFor(config, collections))
        return { *path };
    return {};
}

CaptureRequest request(const QUrl &url, const CaptureOptions &options, const QStringList &collections,
    const QStringList &tags, const QString &crawlFolderRelativePath, const QString &crawlSessionID,
    const std::optional<QString> &replaceItemUUID)
{
    CaptureRequest request;
    request.url = url;
    request.options = options;
    request.collections = collections;
    request.tags = tags;
    request.allowDuplicate = true;
    // An address without a host leaves the request's own default title in place.
    if (!url.host().isEmpty())
        request.displayTitle = url.host();
    request.physicalFolderOverride = crawlFolderRelativePath;
    request.crawlSessionID = crawlSessionID;
    request.replaceItemUUID = replaceItemUUID;
    return request;
}

std::optional<QUrl> httpFallbackURL(const QUrl &url)
{
    if (!url.isValid() || url.scheme().toLower() != u"https")
        return std::nullopt;
    QUrl fallback = url;
    fallback.setScheme(QStringLiteral("http"));
    // An explicit 443 would send plain http to the port of the secure service. -1 removes the
    // port, so http's default of 80 applies, while 8443 stays 8443.
    if (url.port() == 443)
        fallback.setPort(-1);
    if (!fallback.isValid())
        return std::nullopt;
    return fallback;
}

QList<QUrl> browserPageLinksNow(const QString &html, const QUrl &baseURL, const CrawlConfiguration &config)
{
    auto parsed = HTMLLinkExtractor::parse(html, baseURL);
    if (!parsed)
        return {};
    QList<QUrl> links;
    for (const QUrl &link : std::as_const((*parsed)->links)) {
        if (StaticCrawlEngine::isInScope(link, config))
            links.append(link);
    }
    return links;
}

// The parameters are taken by value because the coroutine is suspended while the pool works, and
// references to a caller's strings could be gone by then.
QCoro::Task<QList<QUrl>> browserPageLinks(QString html, QUrl baseURL, CrawlConfiguration config)
{
    QFuture<QList<QUrl>> reading = QtConcurrent::run(QThreadPool::globalInstance(),
        [html = std::move(html), baseURL, config] { return browserPageLinksNow(html, baseURL, config); });
    co_return co_await reading;
}

// The pipeline is held by reference and used again after the wait, so it must outlive this
// coroutine. Failures come back as the unexpected value, and both clocks are optional.
QCoro::Task<Expected<CapturedPage, Failure>> captureItem(CapturePipeline &pipeline, CaptureRequest request,
    QPointer<ModelContext> context, std::optional<PageDeadline> deadline)
{
    if (!context)
        co_return unexpected(Failure { QCoreApplication::translate("CrawlCapture", "The library's store is closed."), false });
    auto enqueued = pipeline.enqueue(request, *context);
    if (!enqueued)
        co_return unexpected(Failure { enqueued.error().errorDescription(), false });
    // Held across the wait so that the task and its result can still be read even if the pipeline
    // lets go of it.
    const std::shared_ptr<CaptureTask> task = enqueued->task;
    const QString id = enqueued->id;

    // The clocks run from the moment the pipeline takes the page up: orders
    // of the user's own queued before it are not the page's time.
    // When the page's time ran out: at the finish, then perhaps at the stop.
    const auto ranOut = std::make_shared<std::chrono::milliseconds>(0);
    std::unique_ptr<SingleShotTimer> finishTimer;
    std::unique_ptr<SingleShotTimer> stopTimer;
    // Ends the watch for the page's turn with this wait, however it ends.
    QObject turnWatch;
    // A task that is already finished when enqueue() returns needs no clocks.
    if (deadline && !task->isFinished()) {
        finishTimer = deadline->timers ? deadline->timers() : SingleShotTimer::make();
        stopTimer = deadline->timers ? deadline->timers() : SingleShotTimer::make();
        QPointer<CapturePipeline> guarded(&pipeline);
        SingleShotTimer *finishClock = finishTimer.get();
        SingleShotTimer *stopClock = stopTimer.get();
        const PageDeadline limits = *deadline;
        // Each from an event of its own: the pipeline may finish the capture,
        // and with it this wait and its timers, at once.
        const std::weak_ptr<CaptureTask> weakTask = task;
        const auto startClocks = [guarded, weakTask, finishClock, stopClock, id, limits, ranOut] {
            // Both clocks start together, so with the defaults they fire at 18 s and 24 s, not 24
            // s after the finish. ranOut holds the later limit that has passed, first 18000 and
            // then 24000, and the messages below take their seconds from it.
            finishClock->start(limits.finishAfter, [guarded, weakTask, ranOut, limits] {
                *ranOut = limits.finishAfter;
                QTimer::singleShot(0, guarded, [weakTask] {
                    if (const std::shared_ptr<CaptureTask> running = weakTask.lock())
                        running->finishNow();
                });
            });
            stopClock->start(limits.limit, [guarded, id, ranOut, limits] {
                *ranOut = limits.limit;
                QTimer::singleShot(0, guarded, [guarded, id] {
                    if (guarded)
                        guarded->cancel(id);
                });
            });
        };
        // A page that is active already would perhaps cause no further signal, so its clocks start
        // here; a queued one waits for its turn.
        if (pipeline.activeCaptures().contains(id)) {
            startClocks();
        } else {
            QObject::connect(&pipeline, &CapturePipeline::activeCapturesChanged, &turnWatch,
                [guarded, stopClock, id, startClocks] {
                    // The signal also tells of other captures. Without the isActive() test, a
                    // change while this page is running would start the clocks again and push both
                    // limits back.
                    if (guarded && !stopClock->isActive() && guarded->activeCaptures().contains(id))
                        startClocks();
                });
        }
    }
    // The signal is not repeated, so waiting for it on a finished task would never end.
    if (!task->isFinished())
        co_await qCoro(task.get(), &CaptureTask::finished);
    // Disconnected before the timers are stopped, so that a later change of the active captures
    // cannot start them again.
    QObject::disconnect(&pipeline, nullptr, &turnWatch, nullptr);
    if (finishTimer)
        finishTimer->stop();
    if (stopTimer)
        stopTimer->stop();
    if (!task->result())
        co_return unexpected(Failure { QCoreApplication::translate("CrawlCapture", "The capture ended without a result."), false });
    const CaptureTask::Result &result = *task->result();
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(*ranOut).count();
    // True once either clock has fired, whatever the capture did next: an item that arrives after
    // the 18 s mark is returned with savedAsLoaded set.
    const bool timeRanOut = ranOut->count() > 0;
    // The capture's own error goes to the log only; the caller gets the message about the time,
    // with 18 or 24 seconds under the default limits.
    if (!result && timeRanOut) {
        Log::warning(QStringLiteral("Crawl: %1 had not loaded after %2 s and nothing of it could be saved (%3)")
                         .arg(Log::redactedURL(request.url))
                         .arg(seconds)
                         .arg(result.error().errorDescription()));
        co_return unexpected(Failure { QCoreApplication::translate("CrawlCapture",
                                           "The page did not finish loading within %n seconds, so it was not saved.",
                                           nullptr, int(seconds)),
            false });
    }
    // Without a time-out the pipeline's error is passed on with both its flags, which tell a
    // failed secure connection and a failed save from other errors.
    if (!result)
        co_return unexpected(Failure { result.error().errorDescription(), result.error().isSecureConnectionFailure(),
            result.error().isSaveFailure() });
    if (timeRanOut) {
        Log::warning(QStringLiteral("Crawl: %1 was still loading after %2 s; saved as loaded when its time ran out")
                         .arg(Log::redactedURL(request.url))
                         .arg(seconds));
    }
    co_return CapturedPage { *result, timeRanOut };
}

} // namespace CrawlCapture
