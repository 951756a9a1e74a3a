// SPDX-License-Identifier: AGPL-3.0-or-later
// Loading and preparing the page of a capture: waits, probes, scrolling
// passes, lazy-image resolution and responsive-image pinning.
#include "Pellorin/capture/pagesteps/PagePreparation.h"
#include "Pellorin/capture/pagesteps/PageQuiet.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/CaptureViewSession.h"
#include "Pellorin/capture/engine/SerializerRun.h"
#include "Pellorin/capture/pagesteps/CapturePageScripts.h"
#include "Pellorin/capture/pagesteps/RedditExpandScripts.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/web/OffscreenPage.h"

#include <QJsonObject>
#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>
#include <climits>

namespace {

using CaptureDiagnostics::print;

// How long a page must hold still to count as settled: after a scroll step a
// lazy loader starts its requests within a frame or two; after new image
// sources the first bytes arrive within this span or not at all.
constexpr int stepQuietMs = 50;
constexpr int settleQuietMs = 120;
// A page that its scripts still fill (a feed, a list loaded in pieces) adds
// to it a few times a second; half a second without any change means done.
constexpr int dynamicContentQuietMs = 500;

// A missing key, a string, a boolean or null all read as 0, so an answer of the wrong shape looks
// the same as a page where nothing was found. Fractions are cut off, so 3.9 becomes 3.
int intEntry(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? int(value.toDouble()) : 0;
}

// Two decimals are for the logs only, and decisions use the unrounded ratio. A ratio of 0.546 is
// printed as 0.55 and still counts as below the 0.55 limit in needsLegacyImagePreparation().
QString ratioText(double ratio)
{
    return QString::asprintf("%.2f", ratio);
}

QString countsDetail(const PagePreparation::ImageProbeCounts &counts)
{
    return QStringLiteral("placeholders=%1, lazy=%2, ratio=%3")
        .arg(counts.placeholderCount)
        .arg(counts.lazyAttrCount)
        .arg(ratioText(counts.completionRatio()));
}

// The one error for every step that finds its run replaced or ended. evaluateStep() also returns
// it when the page was closed under a script, so callers need not tell the two apart.
SingleFileRunError cancelled()
{
    return SingleFileRunError::cancelled();
}

// Applies only when the load was told to finish early and the document turned out to be empty. An
// early finish with some content goes on to the later steps instead.
SingleFileRunError nothingArrived()
{
    return SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed,
                                              QStringLiteral("nothing of the page had arrived when its loading was stopped")));
}

} // namespace

// currentRun is a callable that is asked again at every use, so what it returns can differ before
// and after a wait. The bridges are filled in here, and the load tests each for being set before
// calling it, so an empty bridge skips its step.
PagePreparation::PagePreparation(CaptureViewSession &session, SerializerRun &serializer, CurrentCaptureRun currentRun)
    : m_session(session), m_serializer(serializer), m_currentRun(std::move(currentRun))
{
    installDefaultBridges();
}

PagePreparation::~PagePreparation() = default;

// Connects the load to the helpers for comments, animation probing and revealing through
// replaceable callables. The load calls them only through m_bridges, so a different set changes
// those steps without touching loadAndPreparePage().
void PagePreparation::installDefaultBridges()
{
    m_bridges.expandRedditComments = [](OffscreenPage *view, qint64 waitBase, QString requestID) -> QCoro::Task<void> {
        return RedditCommentExpansion::expandRedditComments(view, int(waitBase), std::move(requestID));
    };
    // A probe that fails becomes an empty optional. The load logs that as probe_failed and carries
    // on without the reveal, so a failed probe does not end the capture.
    m_bridges.probeAnimationIndicators = [](OffscreenPage *view) -> QCoro::Task<std::optional<AnimationProbeResult>> {
        auto probing = DynamicContentReveal::probeAnimationIndicators(view);
        const auto probe = co_await std::move(probing);
        if (!probe)
            co_return std::nullopt;
        co_return *probe;
    };
    // The scroll routine built below is handed to other code and may be called after further
    // waits. It tests this weak pointer before it touches this, and reports false when the object
    // is gone.
    const std::weak_ptr<bool> alive = m_alive;
    m_bridges.revealDynamicContent = [this, alive](OffscreenPage *view, int invisibleContentCount, qint64 waitBase,
                                                   QString requestID) -> QCoro::Task<void> {
        // The reveal scrolls with the run's own scroll-through, so its pauses
        // end early when the run is cancelled.
        DynamicContentReveal::ScrollRoutine scroll = [this, alive](OffscreenPage *page, int stepMs,
                                                                   int settleMs) -> QCoro::Task<bool> {
            if (alive.expired())
                co_return false;
            auto scrolling = scrollThroughPage(page, stepMs, settleMs);
            const auto scrolled = co_await std::move(scrolling);
            // A cancelled run and a failed script both become false here, because the routine can
            // only answer yes or no. The load finds out about a cancellation from its own run
            // check after the reveal.
            co_return scrolled.has_value() && *scrolled;
        };
        // This lambda is not a coroutine itself: it hands back the task of the reveal, and the
        // scroll routine moves into that call.
        return DynamicContentReveal::revealDynamicContent(view, invisibleContentCount, int(waitBase), std::move(requestID),
                                                          std::move(scroll));
    };
}

// Reads the object that the probe script and the lazy-image script both answer with. A value that
// is not an object gives an empty one, and so all counts are 0.
PagePreparation::ImageProbeCounts PagePreparation::ImageProbeCounts::fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    // The values are matched by position, so this order must stay the same as the order of the
    // fields in ImageProbeCounts.
    return {intEntry(object, QStringLiteral("totalImages")),      intEntry(object, QStringLiteral("completeImages")),
            intEntry(object, QStringLiteral("placeholderCount")), intEntry(object, QStringLiteral("lazyAttrCount")),
            intEntry(object, QStringLiteral("nativeLazyCount")),  intEntry(object, QStringLiteral("visibleImageCount"))};
}

// Any one of the three signs is enough. The ratio counts only from 20 images on: 20 images at a
// ratio of 0.54 ask for the slower preparation, while 19 images at the same ratio do not, since a
// few unfinished images on a small page say little.
bool PagePreparation::needsLegacyImagePreparation(const ImageProbeCounts &counts)
{
    return counts.placeholderCount >= 24 || counts.lazyAttrCount >= 32
        || (counts.totalImages >= 20 && counts.completionRatio() < 0.55);
}

// The way every script of this class reaches the page. It checks the run before and after the
// call, and turns page errors into run errors. It does not look at finishingNow(), so probes and
// scripts still run when a capture is told to finish early. The script and world are taken by
// value because they must outlive the suspension.
QCoro::Task<Expected<QJsonValue, SingleFileRunError>> PagePreparation::evaluateStep(OffscreenPage *view, QString script,
                                                                                         quint64 token, QString world)
{
    // The guarded pointer is null for a null view as well as for a page that was destroyed before
    // this call, and both end as a cancellation.
    QPointer<OffscreenPage> guarded = view;
    if (!guarded || !runIsCurrent(token))
        co_return unexpected(cancelled());
    auto evaluating = guarded->evaluate(script, world);
    const auto value = co_await std::move(evaluating);
    // Checked before the value is looked at: an answer that arrives for an outdated run must not
    // be used, even when the script succeeded.
    if (!runIsCurrent(token))
        co_return unexpected(cancelled());
    if (!value) {
        // A page closed while the script ran is the end of the run, not a fault in the script, so
        // it must not be reported as a script failure.
        if (value.error().kind == WebError::Closed)
            co_return unexpected(cancelled());
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, value.error().message)));
    }
    co_return *value;
}

// The answer tells only whether the run is still current. An early finish skips a sleep that has
// not begun, but a sleep already under way runs its full length, so pauses should stay short.
QCoro::Task<bool> PagePreparation::pause(int ms, quint64 token)
{
    if (ms > 0 && !finishingNow()) {
        auto sleeping = QCoro::sleepFor(std::chrono::milliseconds(ms));
        co_await std::move(sleeping);
    }
    co_return runIsCurrent(token);
}

void PagePreparation::logTimedOut(const QString &waitName, double limitSeconds)
{
    PageQuiet::logTimedOut(waitName, limitSeconds);
}

// Waits until the page holds still or the limit passes. Empty means only that the run is no longer
// current; a timeout is still a value, and an optional holding 0 tests true, so callers can test
// the result for cancellation alone. The quiet span is at most half the limit: 120 ms within a
// limit of 100 ms becomes 50 ms, and it never drops below 1 ms.
QCoro::Task<std::optional<int>> PagePreparation::settle(OffscreenPage *view, int quietMs, int limitMs, quint64 token,
                                                        QString waitName)
{
    // With no time allowed, or when finishing early, the page counts as quiet without being
    // watched. The run is still checked, so a cancelled run is not mistaken for a quiet page.
    if (limitMs <= 0 || finishingNow())
        co_return runIsCurrent(token) ? std::optional<int>(int(PageQuiet::Outcome::quiet)) : std::nullopt;
    // A quiet span as long as the limit could never be seen to pass before it.
    auto waiting = PageQuiet::wait(view, std::chrono::milliseconds(std::max(1, std::min(quietMs, limitMs / 2))),
                                   std::chrono::milliseconds(limitMs),
                                   [this, token] { return runIsCurrent(token) && !finishingNow(); });
    const PageQuiet::Outcome outcome = co_await std::move(waiting);
    // The condition handed to the wait stops it for a cancelled run and for an early finish alike.
    // Only the first may end the load, so the run is asked again here.
    if (!runIsCurrent(token))
        co_return std::nullopt;
    // An empty name keeps the timeout out of the log. The scroll steps use this to count their
    // timeouts and log them in one line.
    if (outcome == PageQuiet::Outcome::timedOut && !waitName.isEmpty())
        logTimedOut(waitName, limitMs / 1000.0);
    co_return int(outcome);
}

// Asks the page the same question until it answers true. The result is true when the condition was
// met, when the deadline passed and when the run is finishing early; it is never false. Errors
// stand for a cancelled run or a script that failed, and the first failing script ends the
// polling.
QCoro::Task<Expected<bool, SingleFileRunError>> PagePreparation::pollUntilTrue(OffscreenPage *view, QString script,
                                                                                    QString world, int pollMs,
                                                                                    double limitSeconds, QString waitName)
{
    // Reaching the deadline ends the wait normally: the caller decides what
    // a condition that never came true means.
    const quint64 token = runToken();
    // The time is taken in UTC, so a change of time zone or daylight saving does not move the
    // deadline. A limit of 0 means the script is not run at all and the wait is logged as timed
    // out.
    const QDateTime deadline = QDateTime::currentDateTimeUtc().addMSecs(qint64(limitSeconds * 1000));
    // The deadline is tested only between rounds, so the wait can overrun it by one script call
    // and one pause. With a poll of 180 ms and a limit of 3.5 s, a round begun at 3.4 s ends at
    // about 3.6 s.
    while (QDateTime::currentDateTimeUtc() < deadline) {
        if (finishingNow())
            co_return true;
        auto evaluating = evaluateStep(view, script, token, world);
        const auto answer = co_await std::move(evaluating);
        if (!answer)
            co_return unexpected(answer.error());
        // Only a real JSON true ends the wait. A number such as 1 or a string counts as not yet.
        if (answer->isBool() && answer->toBool())
            co_return true;
        auto pausing = pause(pollMs, token);
        if (!co_await std::move(pausing))
            co_return unexpected(cancelled());
    }
    logTimedOut(waitName, limitSeconds);
    co_return true;
}

// A document that is still incomplete at the limit also gives true, so the load goes on with what
// is there and only the log tells of the timeout.
QCoro::Task<Expected<bool, SingleFileRunError>> PagePreparation::waitForDocumentComplete(OffscreenPage *view, int pollMs,
                                                                                              double limitSeconds)
{
    auto polling = pollUntilTrue(view, CapturePageScripts::documentComplete(), QString(), pollMs, limitSeconds,
                                 QStringLiteral("dom_ready_wait"));
    co_return co_await std::move(polling);
}

// The run token is read when the call starts, so the check inside covers this call only. The load
// compares its own, older token again after each probe.
QCoro::Task<Expected<PagePreparation::ImageProbeCounts, SingleFileRunError>>
PagePreparation::probeImageCompleteness(OffscreenPage *view)
{
    auto probing = evaluateStep(view, CapturePageScripts::imageProbe(), runToken());
    const auto answer = co_await std::move(probing);
    if (!answer)
        co_return unexpected(answer.error());
    co_return ImageProbeCounts::fromJson(*answer);
}

// A failed or cancelled check reads as no wall, so that a script error does not refuse a page. The
// caller must therefore check the run itself after a false answer.
QCoro::Task<bool> PagePreparation::detectConsentWall(OffscreenPage *view)
{
    auto wallCheck = evaluateStep(view, CapturePageScripts::consentWall(), runToken());
    const auto answer = co_await std::move(wallCheck);
    co_return answer && answer->isBool() && answer->toBool();
}

// Applies the lazy hints and counts the images in one script call, then gives the new sources time
// to load. The counts are taken before that wait, so images that finish loading during it show up
// only in the next pass or probe. A settleMs of 0 skips the wait, for callers that do their own.
QCoro::Task<Expected<PagePreparation::LazyImageResolution, SingleFileRunError>>
PagePreparation::resolveLazyImages(OffscreenPage *view, int settleMs, bool promoteOriginals, QString waitName)
{
    const quint64 token = runToken();
    auto resolving = evaluateStep(view, CapturePageScripts::resolveLazyImages(promoteOriginals), token);
    const auto answer = co_await std::move(resolving);
    if (!answer)
        co_return unexpected(answer.error());
    // The new sources load, or nothing happens: either way the wait ends once the page holds still.
    if (settleMs > 0) {
        auto settling = settle(view, settleQuietMs, settleMs, token, waitName);
        if (!co_await std::move(settling))
            co_return unexpected(cancelled());
    }
    co_return LazyImageResolution{intEntry(answer->toObject(), QStringLiteral("changed")), ImageProbeCounts::fromJson(*answer)};
}

// Walks down the page so that lazy loaders see each part of it, then returns to the top and waits
// for what was started. Cancellation and script failures are errors; steps that time out are not.
// An early finish cuts the walk short, but the return to the top still happens.
QCoro::Task<Expected<bool, SingleFileRunError>> PagePreparation::scrollThroughPage(OffscreenPage *view, int stepMs, int settleMs)
{
    const quint64 token = runToken();
    // Anything that is not a positive number becomes 0, so an odd answer from the page cannot make
    // the step or the height negative.
    const auto number = [](const QJsonValue &value) { return value.isDouble() && value.toDouble() > 0 ? qint64(value.toDouble()) : 0; };
    auto measuringHeight = evaluateStep(view, CapturePageScripts::pageHeight(), token);
    const auto height = co_await std::move(measuringHeight);
    if (!height)
        co_return unexpected(height.error());
    auto measuringViewport = evaluateStep(view, QStringLiteral("window.innerHeight || 0"), token);
    const auto viewport = co_await std::move(measuringViewport);
    if (!viewport)
        co_return unexpected(viewport.error());
    // The height is measured once, before the walk. A feed that grows while it is scrolled is not
    // followed further, which keeps the number of steps bounded.
    const qint64 pageHeight = number(*height);
    if (pageHeight == 0)
        co_return true;
    // Steps of 80 percent of the viewport let neighbouring stops overlap by a fifth, so nothing
    // between two stops is missed. A viewport of 1000 on a page of 3000 gives the stops 0, 800,
    // 1600 and 2400. The floor of 400 covers small viewports and one that reads as 0, where the
    // loop would otherwise never move on.
    const qint64 step = std::max<qint64>(400, qint64(0.8 * double(number(*viewport))));
    // Each step waits only while what it brought into view is still loading
    // or laying out; steps that ended on their limit are told once, together.
    int steps = 0;
    int stepsTimedOut = 0;
    for (qint64 position = 0; position < pageHeight && !finishingNow(); position += step) {
        // One trip to the page per step: scrolling and applying the lazy hints it reveals.
        auto scrollingTo = evaluateStep(view, CapturePageScripts::scrollTo(position) + QLatin1Char('\n')
                                                  + CapturePageScripts::resolveLazyImages(false), token);
        if (auto scrolled = co_await std::move(scrollingTo); !scrolled)
            co_return unexpected(scrolled.error());
        // The quiet span follows the step limit: a limit of 120 ms keeps the full 50 ms, while a
        // limit of 60 ms shortens it to 30 ms.
        auto settlingAtStep = settle(view, stepQuietMs, stepMs, token, QString());
        const std::optional<int> stepOutcome = co_await std::move(settlingAtStep);
        if (!stepOutcome)
            co_return unexpected(cancelled());
        ++steps;
        if (*stepOutcome == int(PageQuiet::Outcome::timedOut))
            ++stepsTimedOut;
    }
    if (stepsTimedOut > 0)
        PageQuiet::logTimedOut(QStringLiteral("lazy_scroll_step"), stepMs / 1000.0,
                               QStringLiteral("at %1 of %2 steps").arg(stepsTimedOut).arg(steps));
    // Later steps should find the page at its start, and this also runs after a walk that was cut
    // short.
    auto scrollingToTop = evaluateStep(view, CapturePageScripts::scrollTo(0), token);
    if (auto scrolled = co_await std::move(scrollingToTop); !scrolled)
        co_return unexpected(scrolled.error());
    // Hints revealed by the last stop or by the jump back are applied here. The wait is 0 because
    // the settle below covers these images together with those from the walk.
    auto resolvingAtTop = resolveLazyImages(view, 0, false);
    if (auto resolved = co_await std::move(resolvingAtTop); !resolved)
        co_return unexpected(resolved.error());
    // The images the scroll started may still be arriving: given more time
    // than the old fixed pause, ended as soon as they are in.
    auto settling = settle(view, settleQuietMs, 2 * settleMs, token, QStringLiteral("lazy_scroll_settle"));
    if (!co_await std::move(settling))
        co_return unexpected(cancelled());
    co_return true;
}

// Repeats the lazy-image step until nothing is left to do, nothing improves any more or the pass
// limit is reached. Reaching the limit with placeholders left is a normal result, and the caller
// can read it from the returned counts.
QCoro::Task<Expected<PagePreparation::ImageProbeCounts, SingleFileRunError>>
PagePreparation::normalizeImagesInPasses(OffscreenPage *view, int passLimit, int settleMs)
{
    // At least one pass runs, even for a limit of 0 or less, so there are always counts to return.
    const int limit = std::max(1, passLimit);
    // No real count reaches this start value, so the first pass cannot count as stalled. If pass 1
    // changes nothing and leaves 5 placeholders, pass 2 still runs; if that also changes nothing
    // and leaves 5, the passes end.
    int previousPlaceholders = INT_MAX;
    for (int pass = 1;; ++pass) {
        auto resolving = resolveLazyImages(view, settleMs, false, QStringLiteral("normalize_images_pass"));
        const auto resolved = co_await std::move(resolving);
        if (!resolved)
            co_return unexpected(resolved.error());
        const ImageProbeCounts &counts = resolved->counts;
        print(QStringLiteral("[DEBUG] Image normalize pass %1: changed=%2, placeholders=%3, lazyAttrs=%4, completeRatio=%5")
                  .arg(pass)
                  .arg(resolved->changed)
                  .arg(counts.placeholderCount)
                  .arg(counts.lazyAttrCount)
                  .arg(ratioText(counts.completionRatio())));
        // A pass that changed nothing and left no placeholder ends the passes:
        // the hints that remain have all been applied, and another pass would
        // only wait.
        if ((counts.placeholderCount == 0 && counts.lazyAttrCount == 0)
            || (resolved->changed == 0 && (counts.placeholderCount == 0 || counts.placeholderCount >= previousPlaceholders))
            || pass >= limit)
            co_return counts;
        // Only placeholders are compared between passes. While a pass still changes something, the
        // next one runs even if their number stays the same.
        previousPlaceholders = counts.placeholderCount;
    }
}

// Must follow the injection, since it only asks and does not load anything. An engine that is not
// ready within the limit is logged and the load still goes on; only a failed script or a
// cancellation is an error.
QCoro::Task<Expected<bool, SingleFileRunError>> PagePreparation::waitForArchiveEngineReady(OffscreenPage *view, int pollMs,
                                                                                                double limitSeconds)
{
    // The engine and its glue live in the capture's own script world.
    auto polling = pollUntilTrue(view, CapturePageScripts::archiveEngineReady(), OffscreenPage::messagingWorld(), pollMs,
                                 limitSeconds, QStringLiteral("archive_engine_ready"));
    co_return co_await std::move(polling);
}

// Pins responsive images as an extra that must not fail the capture: it returns nothing, and a
// script error only leaves the counts at 0. The caller has to check the run afterwards.
QCoro::Task<void> PagePreparation::normalizeImageVariants(OffscreenPage *view,
                                                                   std::function<void(const QString &)> progress)
{
    if (Settings::shared().boolValue(QStringLiteral("disableImageVariantNormalization")))
        co_return;
    if (progress)
        progress(QStringLiteral("Normalizing image variants..."));
    const quint64 token = runToken();
    const QDateTime started = QDateTime::currentDateTimeUtc();
    auto pinningVariants = evaluateStep(view, LazyLoadScripts::responsiveImagesScript(), token);
    const auto answer = co_await std::move(pinningVariants);
    const QJsonObject result = answer ? answer->toObject() : QJsonObject();
    const int normalized = intEntry(result, QStringLiteral("normalized"));
    const int sourcesRemoved = intEntry(result, QStringLiteral("sourcesRemoved"));
    // The phase log is reached through the current run, which may be another one by now. Without
    // this check the entry could land in the log of a different capture.
    if (!runIsCurrent(token))
        co_return;
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("normalize_variants"), started, m_currentRun().archiveRequestID,
                         QStringLiteral("normalized=%1, sourcesRemoved=%2").arg(normalized).arg(sourcesRemoved));
    // Only changed images can start new loads, so a page without any skips the wait. Its result is
    // dropped because nothing follows it here.
    if (normalized > 0) {
        auto settling = settle(view, settleQuietMs, 600, token, QStringLiteral("image_variants_settle"));
        co_await std::move(settling);
    }
}

// Takes a capture from an empty view to a page with the engine injected, in the numbered steps
// below. Each wait is followed by a check of the run, either here or in the method called. An
// early finish makes the waits end at once, yet probes, image scripts and the injection still run,
// so the result can be archived. The returned page is the one held by the session.
QCoro::Task<Expected<OffscreenPage *, SingleFileRunError>> PagePreparation::loadAndPreparePage(
    QString urlString, bool useBrowserCookies, std::function<void(const QString &)> progress, QString archiveRequestID,
    bool isCompatibilityRetry, bool preserveScripts, qint64 dynamicContentWaitTime, bool expandRedditComments)
{
    // Taken once for the whole load, so that every later check compares with the run that started
    // it and not with one that has since replaced it.
    const quint64 token = runToken();
    const std::optional<QString> id = archiveRequestID;
    const auto report = [&progress](const QString &text) {
        if (progress)
            progress(text);
    };
    const auto phaseStart = [&id](const QString &phase, const QString &detail) {
        CapturePhaseLog::logPhaseStart(phase, detail, id);
    };
    using Result = Expected<OffscreenPage *, SingleFileRunError>;

    // 1. setup
    report(QStringLiteral("Setting up web view..."));
    // Cleared for each load, so a probe that fails or never runs does not leave the finding of an
    // earlier load behind.
    m_currentRun().animationProbeFoundHiddenContent = false;
    // Revealing needs the page's scripts to be kept. The same value opens the session and decides
    // on the reveal in step 9, so the two cannot disagree.
    const bool revealEnabled = preserveScripts && !Settings::shared().boolValue(QStringLiteral("disableAnimationReveal"));
    m_session.open(useBrowserCookies, revealEnabled);
    // Loaded before the browser is waited for, so a missing engine script fails at once instead of
    // after the whole page has been prepared.
    if (const auto script = m_serializer.loadScript(); !script)
        co_return Result(unexpected(SingleFileRunError(script.error())));
    // Without a browser there is no capture view: the order fails now rather
    // than at the end of every wait that follows.
    QDateTime started = QDateTime::currentDateTimeUtc();
    auto startingBrowser = m_session.waitForBrowser();
    const auto unavailable = co_await std::move(startingBrowser);
    // The run is checked before the browser error is reported: a cancelled run should end as
    // cancelled, even if the browser failed to start as well.
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("open_capture_view"), started, id);
    if (unavailable) {
        Log::error(QStringLiteral("Capture: no browser page for the capture view: ") + unavailable->errorDescription());
        co_return Result(unexpected(SingleFileRunError(*unavailable)));
    }
    if (useBrowserCookies)
        report(QStringLiteral("Using saved browser state..."));
    report(QStringLiteral("Loading page..."));

    // 2. navigation
    started = QDateTime::currentDateTimeUtc();
    phaseStart(QStringLiteral("navigation"), QStringLiteral("url=") + urlString);
    auto navigating = m_session.navigate(urlString);
    if (auto navigated = co_await std::move(navigating); !navigated)
        co_return Result(unexpected(navigated.error()));
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("navigation"), started, id);

    // 3. DOM readiness
    OffscreenPage *view = m_session.webView();
    // The view is read only after navigation, and it may have been closed by then. The pointer is
    // used by all the steps that follow.
    if (!view)
        co_return Result(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, QStringLiteral("the capture view was closed")))));
    // A load stopped on the way may have left a document with nothing in it.
    if (finishingNow()) {
        auto looking = evaluateStep(view, CapturePageScripts::hasContent(), token);
        const auto content = co_await std::move(looking);
        if (!runIsCurrent(token))
            co_return Result(unexpected(cancelled()));
        // A check that fails counts as an empty document, since nothing shows that there is
        // content worth keeping.
        if (!content || !content->toBool())
            co_return Result(unexpected(nothingArrived()));
    }
    report(QStringLiteral("Waiting for complete DOM..."));
    // A compatibility retry gets longer limits here and for the render settle, 5.0 s against 3.5 s
    // and 4.0 s against 2.8 s, as the first attempt may have been too quick for the page.
    const double domLimit = isCompatibilityRetry ? 5.0 : 3.5;
    started = QDateTime::currentDateTimeUtc();
    phaseStart(QStringLiteral("dom_ready_wait"), QStringLiteral("timeout=%1s").arg(domLimit));
    // A load that ended before its load event (requests that hang) leaves a
    // document that will not become complete within this wait either.
    if (view->isDocumentLoaded() || !view->isDocumentParsed()) {
        auto waitingForDocument = waitForDocumentComplete(view, 180, domLimit);
        if (auto ready = co_await std::move(waitingForDocument); !ready)
            co_return Result(unexpected(ready.error()));
    }
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("dom_ready_wait"), started, id);
    if (m_currentRun().pageTitleSeen) {
        auto asking = evaluateStep(view, QStringLiteral("document.title"), token);
        const auto title = co_await std::move(asking);
        if (!runIsCurrent(token))
            co_return Result(unexpected(cancelled()));
        // The callback is looked up again because the run's state may have changed while the
        // script ran. A title that cannot be read is simply not reported.
        if (title && title->isString() && m_currentRun().pageTitleSeen)
            m_currentRun().pageTitleSeen(title->toString());
    }

    // 4. page content
    report(QStringLiteral("Waiting for page content..."));
    // This probe does not wait for content itself. Its only use is to choose the quiet span of the
    // next step, so a failure is not an error.
    auto contentProbing = probeImageCompleteness(view);
    const auto contentProbe = co_await std::move(contentProbing);
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));

    // 5. render settle: the layout, the images and the network hold still
    // for a moment, longer where lazy content may still be arriving; a page
    // that settles at once is not held to a fixed number of samples.
    const bool lazyContent = !contentProbe || contentProbe->lazyAttrCount > 0 || contentProbe->placeholderCount > 0;
    const int renderQuietMs = lazyContent ? 400 : 200;
    const double settleLimit = isCompatibilityRetry ? 4.0 : 2.8;
    started = QDateTime::currentDateTimeUtc();
    phaseStart(QStringLiteral("render_settle_wait"), QStringLiteral("quiet=%1ms, timeout=%2s").arg(renderQuietMs).arg(settleLimit));
    auto waitingForStableLayout = settle(view, renderQuietMs, int(settleLimit * 1000), token, QStringLiteral("render_settle_wait"));
    if (!co_await std::move(waitingForStableLayout))
        co_return Result(unexpected(cancelled()));
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("render_settle_wait"), started, id);

    // A stable layout for a moment is not a finished page: content its
    // scripts are still adding is waited for, as long as it keeps coming and
    // no longer than the capture's wait for dynamic content.
    started = QDateTime::currentDateTimeUtc();
    // The setting is in seconds and is held between 0 and 120 before it becomes milliseconds: 5
    // gives 5000, 300 gives 120000. A value of 0 or less makes settle() return at once, which
    // turns this wait off.
    const int dynamicLimitMs = int(std::clamp<qint64>(dynamicContentWaitTime, 0, 120) * 1000);
    auto waitingForContent = settle(view, dynamicContentQuietMs, dynamicLimitMs, token, QStringLiteral("dynamic_content_wait"));
    if (!co_await std::move(waitingForContent))
        co_return Result(unexpected(cancelled()));
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("dynamic_content_wait"), started, id);

    // 6. consent wall
    auto wallCheck = detectConsentWall(view);
    // Looked for after the waits, because a wall is often added by scripts, and before the costly
    // expansion and scrolling, which would be wasted on it.
    if (co_await std::move(wallCheck))
        co_return Result(unexpected(SingleFileRunError(SingleFileError(SingleFileError::consentWallDetected))));
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));

    // 7. comment expansion
    if (!finishingNow() && expandRedditComments && RedditExpandScripts::isDiscussionHost(QUrl(urlString).host()) && m_bridges.expandRedditComments) {
        started = QDateTime::currentDateTimeUtc();
        report(QStringLiteral("Expanding Reddit comments..."));
        auto expandingComments = m_bridges.expandRedditComments(view, dynamicContentWaitTime, archiveRequestID);
        co_await std::move(expandingComments);
        if (!runIsCurrent(token))
            co_return Result(unexpected(cancelled()));
        m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("reddit_expand"), started, id);
    }

    // 8. and 9. animation probe and dynamic reveal
    started = QDateTime::currentDateTimeUtc();
    std::optional<AnimationProbeResult> animation;
    // Without a bridge the optional stays empty, and the log shows probe_failed just as for a
    // probe that ran and failed.
    if (m_bridges.probeAnimationIndicators) {
        auto animationProbing = m_bridges.probeAnimationIndicators(view);
        animation = co_await std::move(animationProbing);
    }
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));
    if (!animation) {
        m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("probe_animation"), started, id, QStringLiteral("probe_failed"));
    } else {
        // This flag follows the invisible indicators, not the invisible content. A page with
        // hidden content but no hidden indicator leaves it false, even though the reveal may still
        // run.
        m_currentRun().animationProbeFoundHiddenContent = animation->invisibleIndicatorCount > 0;
        m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("probe_animation"), started, id,
                             QStringLiteral("indicators=%1, invisibleIndicators=%2, invisibleContent=%3, globals=%4, observers=%5")
                                 .arg(animation->indicatorCount)
                                 .arg(animation->invisibleIndicatorCount)
                                 .arg(animation->invisibleContentCount)
                                 .arg(animation->hasAnimationGlobals ? QStringLiteral("true") : QStringLiteral("false"))
                                 .arg(animation->observerCount));
        // One indicator or a known animation global is enough for the reveal. Invisible content
        // alone needs at least 3 elements, since one or two hidden elements are common on pages
        // without scroll animation.
        if (revealEnabled && !finishingNow() && m_bridges.revealDynamicContent
            && (animation->indicatorCount > 0 || animation->hasAnimationGlobals || animation->invisibleContentCount >= 3)) {
            started = QDateTime::currentDateTimeUtc();
            report(QStringLiteral("Revealing scroll-animated content..."));
            auto revealing = m_bridges.revealDynamicContent(view, animation->invisibleContentCount, dynamicContentWaitTime, archiveRequestID);
            co_await std::move(revealing);
            if (!runIsCurrent(token))
                co_return Result(unexpected(cancelled()));
            m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("dynamic_reveal"), started, id);
        }
    }

    // 10. initial image probe
    started = QDateTime::currentDateTimeUtc();
    // Probed after the expansion and the reveal, so the choice of mode also takes in the images
    // that those steps brought to the page.
    auto initialProbing = probeImageCompleteness(view);
    const auto initial = co_await std::move(initialProbing);
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));
    // A failed probe still needs counts to choose a mode, and the substitute provides them. The
    // run's own totals are set to 0 instead, so that made-up numbers are not recorded as seen on
    // the page.
    const ImageProbeCounts initialCounts = initial ? *initial : ImageProbeCounts::substitute();
    m_currentRun().initialImageProbeTotal = initial ? initial->totalImages : 0;
    m_currentRun().initialVisibleImages = initial ? initial->visibleImageCount : 0;
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("probe_images_initial"), started, id, countsDetail(initialCounts));

    // 11. to 13. mode choice and image preparation
    bool legacy = isCompatibilityRetry || needsLegacyImagePreparation(initialCounts);
    // The flag is captured by reference, so log lines written after a fallback name the legacy
    // mode without further changes.
    const auto modeName = [&legacy] { return legacy ? QStringLiteral("legacy") : QStringLiteral("balanced"); };
    // The slow path: up to 120 ms per scroll step, up to 800 ms after the walk, and up to 6 passes
    // of 450 ms each. The balanced path below starts with shorter waits and turns to longer ones
    // only if its result is poor.
    if (legacy) {
        started = QDateTime::currentDateTimeUtc();
        report(QStringLiteral("Preloading lazy content..."));
        phaseStart(QStringLiteral("preload_lazy"), QStringLiteral("mode=") + modeName());
        auto preloading = scrollThroughPage(view, 120, 400);
        if (auto scrolled = co_await std::move(preloading); !scrolled)
            co_return Result(unexpected(scrolled.error()));
        m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("preload_lazy"), started, id, QStringLiteral("mode=") + modeName());
        started = QDateTime::currentDateTimeUtc();
        report(QStringLiteral("Normalizing image sources..."));
        phaseStart(QStringLiteral("normalize_images"), QStringLiteral("mode=") + modeName());
        auto normalizing = normalizeImagesInPasses(view, 6, 450);
        if (auto passes = co_await std::move(normalizing); !passes)
            co_return Result(unexpected(passes.error()));
        m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("normalize_images"), started, id, QStringLiteral("mode=") + modeName());
    } else {
        // Images with native lazy loading are a reason to scroll here, although
        // needsLegacyImagePreparation() does not count them: the browser loads them itself once
        // they come near the viewport. A page with none of the three kinds skips the walk.
        if (initialCounts.lazyAttrCount > 0 || initialCounts.placeholderCount > 0 || initialCounts.nativeLazyCount > 0) {
            started = QDateTime::currentDateTimeUtc();
            report(QStringLiteral("Preloading lazy content..."));
            phaseStart(QStringLiteral("preload_lazy"), QStringLiteral("mode=balanced"));
            auto preloading = scrollThroughPage(view, 60, 150);
            if (auto scrolled = co_await std::move(preloading); !scrolled)
                co_return Result(unexpected(scrolled.error()));
            m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("preload_lazy"), started, id, QStringLiteral("mode=balanced"));
        }
        // Kept apart from started, which the fallback below overwrites. The normalize_images entry
        // at the end therefore covers the fallback too, on top of the fallback's own entries.
        const QDateTime normalizeStarted = QDateTime::currentDateTimeUtc();
        report(QStringLiteral("Normalizing image sources..."));
        phaseStart(QStringLiteral("normalize_images"), QStringLiteral("mode=balanced"));
        auto normalizing = normalizeImagesInPasses(view, 2, 120);
        if (auto passes = co_await std::move(normalizing); !passes)
            co_return Result(unexpected(passes.error()));
        // Probed anew because the counts from the passes were taken before their last wait, and
        // images may have finished loading since then.
        auto afterProbing = probeImageCompleteness(view);
        const auto after = co_await std::move(afterProbing);
        if (!runIsCurrent(token))
            co_return Result(unexpected(cancelled()));
        const ImageProbeCounts afterCounts = after ? *after : ImageProbeCounts::substitute();
        CaptureDiagnostics::debugTrace(id, std::nullopt,
                                       QStringLiteral("Balanced post-normalize probe: placeholders=%1, lazyAttrs=%2, ratio=%3")
                                           .arg(afterCounts.placeholderCount)
                                           .arg(afterCounts.lazyAttrCount)
                                           .arg(ratioText(afterCounts.completionRatio())));
        // The same test as for the first choice, now on the page after the quick passes. If it
        // still holds, the page is scrolled again with the longer waits and gets up to 4 more
        // passes.
        if (needsLegacyImagePreparation(afterCounts)) {
            report(QStringLiteral("Applying conservative image stabilization..."));
            started = QDateTime::currentDateTimeUtc();
            phaseStart(QStringLiteral("preload_lazy_fallback"), QStringLiteral("from=balanced"));
            auto fallbackPreloading = scrollThroughPage(view, 120, 400);
            if (auto scrolled = co_await std::move(fallbackPreloading); !scrolled)
                co_return Result(unexpected(scrolled.error()));
            m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("preload_lazy_fallback"), started, id, QStringLiteral("from=balanced"));
            started = QDateTime::currentDateTimeUtc();
            phaseStart(QStringLiteral("normalize_images_fallback"), QStringLiteral("from=balanced"));
            auto fallbackNormalizing = normalizeImagesInPasses(view, 4, 250);
            if (auto passes = co_await std::move(fallbackNormalizing); !passes)
                co_return Result(unexpected(passes.error()));
            m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("normalize_images_fallback"), started, id, QStringLiteral("from=balanced"));
            // From here on the page counts as legacy: the engine gets 2.5 s instead of 1.6 s, and
            // the final normalization gets 4 passes of 300 ms instead of 2 of 100 ms.
            legacy = true;
        }
        m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("normalize_images"), normalizeStarted, id, QStringLiteral("mode=balanced"));
    }

    // 14. engine injection
    report(QStringLiteral("Injecting archive libraries..."));
    started = QDateTime::currentDateTimeUtc();
    // The script was loaded in step 1, but many waits lie between, so its presence is confirmed
    // before the injection relies on it.
    if (!m_serializer.hasScript())
        co_return Result(unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptResourcesNotFound))));
    auto injecting = m_serializer.inject();
    if (auto injected = co_await std::move(injecting); !injected)
        co_return Result(unexpected(injected.error()));
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("inject_archive_engine"), started, id);

    // 15. engine readiness
    started = QDateTime::currentDateTimeUtc();
    phaseStart(QStringLiteral("archive_engine_ready"), QStringLiteral("mode=") + modeName());
    auto waitingForEngine = waitForArchiveEngineReady(view, 120, legacy ? 2.5 : 1.6);
    if (auto ready = co_await std::move(waitingForEngine); !ready)
        co_return Result(unexpected(ready.error()));
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("archive_engine_ready"), started, id, QStringLiteral("mode=") + modeName());

    // 16. and 17. final probe and normalisation
    started = QDateTime::currentDateTimeUtc();
    // The page has gone on running during the injection and the wait for the engine, so the
    // earlier counts may be out of date.
    auto finalProbing = probeImageCompleteness(view);
    const auto final = co_await std::move(finalProbing);
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));
    const ImageProbeCounts finalCounts = final ? *final : ImageProbeCounts::substitute();
    m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("probe_images_final"), started, id, countsDetail(finalCounts));
    // Stricter than the choice of mode: a single placeholder or lazy attribute left is enough for
    // another round, where the legacy test asks for 24 or 32. With the substitute counts of a
    // failed probe, those numbers decide.
    if (finalCounts.placeholderCount > 0 || finalCounts.lazyAttrCount > 0) {
        report(QStringLiteral("Final image normalization..."));
        started = QDateTime::currentDateTimeUtc();
        phaseStart(QStringLiteral("normalize_images_final"), QStringLiteral("mode=") + modeName());
        auto finalNormalizing = normalizeImagesInPasses(view, legacy ? 4 : 2, legacy ? 300 : 100);
        if (auto passes = co_await std::move(finalNormalizing); !passes)
            co_return Result(unexpected(passes.error()));
        m_currentRun().phaseLog.logPhaseEnd(QStringLiteral("normalize_images_final"), started, id, QStringLiteral("mode=") + modeName());
    } else {
        CaptureDiagnostics::debugTrace(id, std::nullopt,
                                       QStringLiteral("PHASE_SKIP normalize_images_final | mode=%1 | reason=no_remaining_placeholders")
                                           .arg(modeName()));
    }

    // 18. last-resort promotion of wrapped originals
    auto promoting = resolveLazyImages(view, 0, true);
    if (const auto promoted = co_await std::move(promoting); promoted && promoted->changed > 0) {
        CaptureDiagnostics::debugTrace(id, std::nullopt,
                                       QStringLiteral("Promoted a-img originals as last resort (changed=%1)").arg(promoted->changed));
        auto promotedSettling = settle(view, settleQuietMs, 1000, runToken(), QStringLiteral("promoted_images_settle"));
        co_await std::move(promotedSettling);
    }
    // Needed because a cancelled promotion looks like one that changed nothing, and the result of
    // the settle above is not read.
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));

    // 19. responsive-image variants
    auto normalizingVariants = normalizeImageVariants(view, progress);
    co_await std::move(normalizingVariants);
    if (!runIsCurrent(token))
        co_return Result(unexpected(cancelled()));
    co_return view;
}
