// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SingleFileCaptureService.h"

#include "Pellorin/capture/engine/ImageExtractor.h"
#include "Pellorin/capture/pagesteps/CapturePageScripts.h"
#include "Pellorin/capture/pagesteps/ConsentWallRemoval.h"
#include "Pellorin/capture/pagesteps/LazyImageHydrator.h"
#include "Pellorin/capture/pagesteps/RedditExpandScripts.h"
#include "Pellorin/capture/pipeline/PageTitle.h"
#include "Pellorin/capture/postprocess/SnapshotPostProcessor.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/web/cdp/CdpBrowser.h"

#include <QJsonDocument>
#include <QPointer>
#include <QUuid>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Only "http" and "https" exactly as written, with a host: the URL type
// lower-cases schemes, so the text itself is checked.
bool isCapturableAddress(const QString &text, const QUrl &url)
{
    const QString scheme = text.section(QLatin1Char(':'), 0, 0);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // The host check catches what the scheme check lets through: "http:page.html" has the right
    // scheme but no host, and the bare word "http" parses as a path.
    return url.isValid() && !url.host().isEmpty();
}

} // namespace

// The parts get a function that looks up `*m_run` on each call, not a reference to the state,
// because capturePageContent puts a new state object there for each run. The member order in the
// header matters: m_run is built before the parts, and m_session before m_serializer.
// sessionHooks() may run that early because it only builds closures over `this` and touches no
// later member.
SingleFileCaptureService::SingleFileCaptureService(QObject *parent, CdpBrowser *browser)
    : QObject(parent)
    , m_session(browser ? browser : &CdpBrowser::sharedWithNetwork(), sessionHooks())
    , m_serializer(m_session, [this]() -> CaptureRunState & { return *m_run; })
    , m_preparation(m_session, m_serializer, [this]() -> CaptureRunState & { return *m_run; })
{
    // capture() compares this count before and after a run to tell a browser that ended under it
    // from an ordinary failure.
    connect(m_session.browser(), &CdpBrowser::browserDied, this, [this] { ++m_browserDeaths; });
    // The definition is asked for through a callback, and a script that fails to load yields an
    // empty string here, not an error.
    m_session.setEngineDefinition([this] {
        const auto script = m_serializer.loadScript();
        return script ? script->definition : QString();
    });
}

SingleFileCaptureService::~SingleFileCaptureService() = default;

// Wires the session back to the service. The closures read m_run and m_serializer when they are
// called, so one set of hooks, handed over at construction, serves each later run.
CaptureViewSession::Hooks SingleFileCaptureService::sessionHooks()
{
    CaptureViewSession::Hooks hooks;
    hooks.scriptMessage = [this](const QString &name, const QJsonValue &body) { didReceiveScriptMessage(name, body); };
    // Nothing more is fetched for a page saved as it stands.
    hooks.mayFetch = [this] { return m_serializer.isProcessing() && !m_run->finishNow; };
    hooks.pageLoaded = [this] { m_run->report(QStringLiteral("Page loaded successfully")); };
    hooks.rendererTerminated = [this] { webContentProcessDidTerminate(); };
    // A serialiser whose page is still fetching is slow, not stalled.
    hooks.networkActivity = [this] { m_serializer.progress().noteActivity(); };
    hooks.trace = [this](const QString &line) { debug(line); };
    hooks.unreachableHosts = [this] { return m_run->unreachableHosts; };
    hooks.finishingNow = [this] { return m_run->finishNow; };
    return hooks;
}

// Tags the line with the request ID of the current state. Once resetCaptureState() has cleared
// that ID the line carries none, which is why capturePageContent traces through a closure with its
// own copy.
void SingleFileCaptureService::debug(const QString &line) const
{
    CaptureDiagnostics::debugTrace(m_run->archiveRequestID, std::nullopt, line);
}

// ----- the capture view and the serialiser -----

void SingleFileCaptureService::prepareToCapture()
{
    // A browser started cold takes seconds, the longer the busier the
    // machine: it comes up while the pipeline looks the address up.
    if (CdpBrowser *browser = m_session.browser())
        browser->startInBackground();
}

OffscreenPage *SingleFileCaptureService::createCaptureWebView(bool useBrowserCookies, bool installObserverHook)
{
    return m_session.open(useBrowserCookies, installObserverHook);
}

QCoro::Task<Expected<bool, SingleFileRunError>> SingleFileCaptureService::navigateToTargetPage(QString address)
{
    auto navigating = m_session.navigate(std::move(address));
    co_return co_await std::move(navigating);
}

QCoro::Task<Expected<QString, SingleFileRunError>> SingleFileCaptureService::injectEngine()
{
    auto injecting = m_serializer.inject();
    co_return co_await std::move(injecting);
}

QCoro::Task<Expected<QString, SingleFileRunError>> SingleFileCaptureService::executePageProcessing(
    double timeoutSeconds, bool compatibilityMode, std::optional<double> noProgressTimeoutSeconds, bool preserveScripts,
    bool removeHiddenElements, QString archiveRequestID)
{
    auto serialising = m_serializer.execute(timeoutSeconds, compatibilityMode, noProgressTimeoutSeconds, preserveScripts,
                                            removeHiddenElements, std::move(archiveRequestID));
    co_return co_await std::move(serialising);
}

void SingleFileCaptureService::didReceiveScriptMessage(const QString &name, const QJsonValue &body)
{
    m_serializer.didReceiveScriptMessage(name, body);
}

void SingleFileCaptureService::logArchiveProgress(const std::optional<QString> &requestID,
                                                  const std::optional<QString> &eventType)
{
    m_serializer.progress().record(requestID, eventType);
}

// A renderer that is gone answers nothing more, so both places where a run may be waiting on the
// page, the navigation and the serialiser, are ended with the same pageLoadFailed error. The
// waiting run then handles it as any other failure; after a full probe that can still mean loading
// the page again.
void SingleFileCaptureService::webContentProcessDidTerminate()
{
    const QString text = QStringLiteral("Web content process terminated unexpectedly");
    CaptureDiagnostics::print(QStringLiteral("[ERROR] ") + text);
    m_session.resumeNavigation(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, text))));
    m_serializer.finish(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, text))));
}

void SingleFileCaptureService::setBrowserCookieSource(std::function<QList<QNetworkCookie>()> source)
{
    m_session.setBrowserCookieSource(std::move(source));
}

void SingleFileCaptureService::setNativeFetchResponder(OffscreenPage::ReplyHandler responder)
{
    m_session.setNativeFetchResponder(std::move(responder));
}

// ----- cancellation and disposal -----

void SingleFileCaptureService::cancelCapture()
{
    // The run's token goes first, so that every step still waiting ends
    // with the cancellation and nothing of this run touches the next one.
    m_run->token = 0;
    // A run can be waiting in the compression, the navigation or the serialiser, and each is ended
    // in turn. The coroutine that wakes finds its token no longer current and returns a
    // cancellation through `fail`, which then leaves the service's state alone.
    m_compression.cancel();
    m_session.resumeNavigation(unexpected(SingleFileRunError::cancelled()));
    m_serializer.cancelWait();
    m_session.abandon();
    resetCaptureState();
}

void SingleFileCaptureService::finishCaptureNow()
{
    // Without a run there is nothing to finish, and a second request during the same run changes
    // nothing.
    if (m_run->token == 0 || m_run->finishNow)
        return;
    // Set before the session and the serialiser are told, because the mayFetch and finishingNow
    // hooks read this flag and must already answer for a page saved as it stands.
    m_run->finishNow = true;
    debug(QStringLiteral("Finishing now: loading stopped, the page is saved as it stands"));
    m_session.finishLoadingNow();
    m_serializer.finishNow();
}

// Clears what belongs to a page and its callbacks, but not the token: callers that end a run set
// that to 0 themselves. The state object stays in place, so the phase log and the probe findings
// of the last run can still be read.
void SingleFileCaptureService::resetCaptureState()
{
    m_serializer.reset();
    m_session.close();
    m_session.dropNavigation();
    m_run->archiveRequestID.reset();
    m_run->progress = nullptr;
}

// Drops the page in the middle of a run. Unlike resetCaptureState() it keeps the request ID and
// the progress callback, because the same run goes on to load the page again. `persistentStore`
// only chooses the word in the log line.
void SingleFileCaptureService::discardWebViewAfterTimeout(bool persistentStore)
{
    m_serializer.reset();
    m_session.dropNavigation();
    m_session.close();
    CaptureDiagnostics::print(QStringLiteral("[DEBUG] Discarded capture page context (%1 store) after timeout")
                                  .arg(persistentStore ? QStringLiteral("persistent") : QStringLiteral("isolated")));
}

// ----- the capture run -----

QString SingleFileCaptureService::removeConsentWallAndScrollLock(const QString &html)
{
    return ConsentWallRemoval::removeConsentWallAndScrollLock(html);
}

void SingleFileCaptureService::registerSettingDefaults()
{
    registerSettingDefaults(Settings::shared());
}

void SingleFileCaptureService::registerSettingDefaults(Settings &settings)
{
    // Of these, the capture run reads the first four from the settings. The wait for dynamic
    // content reaches it through CaptureOptions instead, so changing the default here does not
    // change a run whose options were filled elsewhere.
    settings.registerDefaults({
        {QStringLiteral("useSeparateFiles"), true},
        {QStringLiteral("useFflateCompression"), true},
        {QStringLiteral("removeHiddenElements"), true},
        {QStringLiteral("collapseEmptyAdSlots"), true},
        {QStringLiteral("dynamicContentWaitTime"), 8},
    });
}

QString SingleFileCaptureService::redditDomain()
{
    return RedditExpandScripts::discussionDomain();
}

// Only the host decides; path and query play no part.
bool SingleFileCaptureService::isRedditHost(const QUrl &url)
{
    return RedditExpandScripts::isDiscussionHost(url.host());
}

std::optional<QString> SingleFileCaptureService::pageTitle(const QString &html)
{
    const qsizetype open = html.indexOf(QLatin1String("<title>"));
    if (open < 0)
        return std::nullopt;
    // 7 is the length of "<title>". For "<title>Home</title>" at position 0, start is 7 and close
    // is 11, so the 4 characters "Home" are decoded.
    const qsizetype start = open + 7;
    const qsizetype close = html.indexOf(QLatin1String("</title>"), start);
    if (close < 0)
        return std::nullopt;
    const QString title = PageTitle::decoded(html.mid(start, close - start));
    // "Loading..." is treated as a placeholder, not a title. Like an empty title it gives no
    // value, and capture() then leaves the metadata unset.
    if (title.isEmpty() || title == QLatin1String("Loading..."))
        return std::nullopt;
    return title;
}

// Turns the pipeline's options and the stored settings into RunOptions, lets capturePageContent do
// the work, and translates its result or error back. No progress function is passed on, so a
// capture started here tells its caller about phases through `onStatus` and sends no progress
// texts.
QCoro::Task<Expected<CaptureResult, CaptureEngineError>> SingleFileCaptureService::capture(QUrl url, CaptureOptions options,
                                                                                         StatusCallback onStatus)
{
    // Must come before the two reads below, so that they find the defaults registered.
    registerSettingDefaults();
    const bool separate = Settings::shared().boolValue(QStringLiteral("useSeparateFiles"));
    const bool fflate = Settings::shared().boolValue(QStringLiteral("useFflateCompression"));
    RunOptions run;
    run.urlString = url.toString(QUrl::FullyEncoded);
    // Compression needs the setting and a capture that wants more than Markdown; either one alone
    // leaves the HTML as it is.
    run.compressArchive = fflate && !options.markdownOnly;
    run.useBrowserCookies = options.useBrowserCookies;
    run.imageMode = separate ? CaptureImageMode::separate : CaptureImageMode::inline_;
    run.preserveScripts = options.preserveScripts;
    run.removeImages = options.removeImages;
    run.removeImagesMinSizeKB = options.removeImagesMinSizeKB;
    run.dynamicContentWaitTime = options.dynamicContentWaitTime;
    run.expandRedditComments = options.expandRedditComments.value_or(false);

    QPointer<SingleFileCaptureService> self = this;
    // With a count of 2 here and 3 after the wait, the browser ended during this run and the page
    // is tried again. A failure with the count unchanged is returned at once.
    const int deathsBefore = m_browserDeaths;
    // `onStatus` is copied here and moved only in the second attempt, which still needs it.
    auto capturing = capturePageContent(run, nullptr, onStatus);
    auto outcome = co_await std::move(capturing);
    // The browser ended under this capture (a loaded machine, a crash): the
    // next command starts it afresh, and the page deserves that second try.
    if (self && !outcome && !outcome.error().isCancelled() && m_browserDeaths > deathsBefore) {
        Log::warning(QStringLiteral("The browser ended during the capture of %1 (%2); trying once more")
                         .arg(Log::redactedURL(url), outcome.error().message()));
        // Not a loop: if the browser ends during this attempt too, its error is the one returned.
        // The new attempt gets its own token, request ID and phase log.
        auto again = capturePageContent(run, nullptr, std::move(onStatus));
        outcome = co_await std::move(again);
    }
    if (!outcome) {
        const SingleFileRunError &error = outcome.error();
        if (error.isCancelled())
            co_return unexpected(CaptureEngineError{CaptureEngineError::cancelled, error.message()});
        // A consent wall gets its own kind of failure and a failed secure connection its own flag,
        // so the pipeline can tell them from the rest, which are plain failures with a message.
        const bool wall = error.error().kind() == SingleFileError::consentWallDetected;
        CaptureEngineError failure{wall ? CaptureEngineError::consentWall : CaptureEngineError::failed, error.message()};
        failure.secureConnectionFailed = error.error().kind() == SingleFileError::secureConnectionFailed;
        co_return unexpected(std::move(failure));
    }
    CaptureResult result(url);
    result.fullHTML = FullHTMLCapture{outcome->html, {}, url};
    result.extractedImages = outcome->images;
    result.imagesFolderName = outcome->imagesFolderName;
    result.indexableHTML = outcome->indexableHTML;
    result.imageStats = m_lastCaptureImageStats;
    // Read from the final HTML, which is the compressor's output when compression ran.
    if (const auto title = pageTitle(outcome->html)) {
        PageMetadata metadata;
        metadata.title = *title;
        result.metadata = metadata;
    }
    co_return result;
}

QCoro::Task<Expected<SingleFileCaptureService::RunResult, SingleFileRunError>> SingleFileCaptureService::capturePageContent(
    RunOptions options, std::function<void(const QString &)> progress, StatusCallback onPhaseChange)
{
    using Result = Expected<RunResult, SingleFileRunError>;
    // Retires a run that may still be waiting before the new one is checked. This happens even
    // when the address then proves invalid, so a refused address also ends the earlier run.
    resetCaptureState();
    m_run->token = 0;
    m_run->progress = progress;
    // Capturing by reference holds across the waits because `progress` is a parameter of this
    // coroutine and lives in its frame; the same goes for `phase`.
    const auto report = [&progress](const QString &text) {
        if (progress)
            progress(text);
    };
    const auto phase = [&onPhaseChange](CaptureStatus::Kind kind) {
        if (onPhaseChange)
            onPhaseChange(CaptureStatus(kind));
    };

    // Strict parsing makes a malformed address invalid, where the tolerant mode would try to
    // repair it.
    const QUrl url(options.urlString, QUrl::StrictMode);
    if (!isCapturableAddress(options.urlString, url))
        co_return Result(unexpected(SingleFileRunError(SingleFileError(SingleFileError::invalidURL))));

    // Counts up from 1 and is not reset, so no two runs of this service share a token and 0 stays
    // free to mean that no run is in progress.
    const quint64 token = ++m_lastRunToken;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Held here too: a cancelled run's last lines still go to its own log.
    const auto run = std::make_shared<CaptureRunState>();
    run->token = token;
    run->archiveRequestID = id;
    run->progress = progress;
    // The loaded page's title comes with the loading phase, which is told once.
    const auto loadingTold = std::make_shared<bool>(false);
    if (onPhaseChange) {
        // Both captures are copies, since the state holding this callback is shared and can
        // outlive the coroutine. Blank titles are passed over without using up the single
        // announcement, so a later real title can still be told.
        run->pageTitleSeen = [onPhaseChange, loadingTold](const QString &title) {
            if (*loadingTold || title.trimmed().isEmpty())
                return;
            *loadingTold = true;
            CaptureStatus loading(CaptureStatus::loadingPage);
            loading.pageTitle = title;
            onPhaseChange(loading);
        };
    }
    m_run = run;
    // A reference into `run`, not `m_run`: the local shared pointer keeps it valid even after
    // another run has replaced the service's state.
    CapturePhaseLog &phaseLog = run->phaseLog;
    const QDateTime runStarted = QDateTime::currentDateTimeUtc();
    // Holds a copy of the ID, so lines written after resetCaptureState() has cleared the state's
    // ID still name this run.
    const auto trace = [id](const QString &line) { CaptureDiagnostics::debugTrace(id, std::nullopt, line); };
    trace(QStringLiteral("Capture started: url=%1, compress=%2, cookies=%3, imageMode=%4")
              .arg(options.urlString, flag(options.compressArchive), flag(options.useBrowserCookies),
                   options.imageMode == CaptureImageMode::separate ? QStringLiteral("Separate files")
                                                                   : QStringLiteral("Base64 (inline)")));
    // A failure ends the run; a cancelled run leaves the service to whatever runs now.
    const auto fail = [this, token, &trace](const SingleFileRunError &error) {
        // Only the run that still owns the service may reset it. Without this check a cancelled
        // run waking late would close the page of its successor.
        if (m_run->isCurrent(token)) {
            trace(QStringLiteral("Capture failed: ") + error.message());
            resetCaptureState();
            m_run->token = 0;
        }
        // The branch above has already cleared the token, so it is mostly the kind of error that
        // decides here: a real failure is returned as it is, a cancellation as a plain
        // cancelled().
        return Result(unexpected(m_run->isCurrent(token) || !error.isCancelled() ? error : SingleFileRunError::cancelled()));
    };
    // Asked after each wait in this function, because cancelCapture() or a new run can come in
    // while the coroutine is suspended. It looks at m_run, the service's present state, since
    // `run` would not show that another run has taken over.
    const auto stillCurrent = [this, token] { return m_run->isCurrent(token); };

    // preparation
    QDateTime started = QDateTime::currentDateTimeUtc();
    // Shared by the first load and the retry, so that both prepare the page with the same options
    // and differ only in the flag.
    const auto prepare = [&](bool isCompatibilityRetry) {
        return m_preparation.loadAndPreparePage(options.urlString, options.useBrowserCookies, progress, id,
                                                isCompatibilityRetry, options.preserveScripts,
                                                options.dynamicContentWaitTime, options.expandRedditComments);
    };
    auto preparing = prepare(false);
    auto prepared = co_await std::move(preparing);
    // Currency is tested first: cancelling a wait also produces an error, and that must come out
    // as a cancellation, not as a failed load. `prepared.error()` is read only when the run is
    // current, and then the load did fail.
    if (!stillCurrent() || !prepared)
        co_return fail(stillCurrent() ? prepared.error() : SingleFileRunError::cancelled());
    phaseLog.logPhaseEnd(QStringLiteral("prepare_capture"), started, id);
    // If a title has already announced the loading phase, the exchange returns true and nothing is
    // sent. Otherwise the phase is told now without a title, and the mark keeps a title seen
    // later, or during a retry, from announcing it again.
    if (!std::exchange(*loadingTold, true))
        phase(CaptureStatus::loadingPage);

    // tracker filter
    if (options.preserveScripts) {
        // Runs only for pages that keep their scripts. A failed filter is traced and the capture
        // goes on; only a lost token stops it here.
        auto filtering = m_preparation.evaluateStep(*prepared, TrackerFilterScripts::removalScript(), token);
        const auto filtered = co_await std::move(filtering);
        if (!stillCurrent())
            co_return fail(SingleFileRunError::cancelled());
        if (filtered)
            trace(QStringLiteral("Tracker filter removed: ")
                  + (filtered->isNull() || filtered->isUndefined()
                         ? QStringLiteral("n/a")
                         : QString::fromUtf8(QJsonDocument(filtered->toObject()).toJson(QJsonDocument::Compact))));
        else
            trace(QStringLiteral("Tracker filter failed (continuing): ") + filtered.error().message());
    }

    // strategy
    started = QDateTime::currentDateTimeUtc();
    // May be empty. The strategy is still chosen then, but no probe result is recorded below.
    const std::optional<QString> host = HostCaptureMemory::hostKey(url);
    const bool reddit = options.expandRedditComments && isRedditHost(url);
    CapturePhaseLog::logPhaseStart(QStringLiteral("strategy_select"),
                                   QStringLiteral("host=") + host.value_or(QStringLiteral("unknown")), id);
    // The full probe asks the style of every element and its pseudo-elements
    // before it reports anything: on a document of tens of thousands of
    // elements that alone outlasts its no-progress limit, and the retry
    // loads the page once more. Such a document goes to compatibility mode.
    std::optional<qint64> elements;
    if (OffscreenPage *view = m_session.webView()) {
        auto counting = m_preparation.evaluateStep(view, QStringLiteral("document.getElementsByTagName('*').length"), token);
        const auto counted = co_await std::move(counting);
        if (!stillCurrent())
            co_return fail(SingleFileRunError::cancelled());
        // A failed count or an answer that is not a number leaves `elements` empty. The page then
        // does not count as large, and the other conditions decide.
        if (counted && counted->isDouble())
            elements = qint64(counted->toDouble());
    }
    // The limit itself counts as large: 20000 elements skip the full probe, 19999 do not.
    const bool largeDocument = elements && *elements >= largeDocumentElements;
    // The host memory stands first in the chain, so it is consulted on each run, even where Reddit
    // or the page's size then decides for compatibility mode.
    const bool fullProbeFirst = m_hostMemory.selectCaptureStrategy(host, id) && !reddit && !largeDocument;
    const QString strategy = fullProbeFirst ? QStringLiteral("fullProbeThenCompat") : QStringLiteral("compatOnly");
    phaseLog.logPhaseEnd(QStringLiteral("strategy_select"), started, id,
                         QStringLiteral("strategy=") + strategy
                             + (elements ? QStringLiteral(", elements=%1").arg(*elements) : QString()));

    // serialiser
    const bool removeHidden = Settings::shared().boolValue(QStringLiteral("removeHiddenElements")) && !options.preserveScripts && !reddit;
    // Hidden elements are left in for pages that keep their scripts and for Reddit pages being
    // expanded, whatever the setting says. The value is fixed here so that a retry and the
    // post-processing use the same one.
    CapturePhaseLog::logPhaseStart(QStringLiteral("archive_engine"), QStringLiteral("removeHidden=") + flag(removeHidden), id);
    const QDateTime engineStarted = QDateTime::currentDateTimeUtc();
    QString engine;
    Expected<QString, SingleFileRunError> serialised = QString();
    if (fullProbeFirst) {
        report(QStringLiteral("Processing page with HtmlArchiveEngine (full probe)..."));
        phase(CaptureStatus::processingPage);
        // The first argument is the compatibility mode: false for the full probe here, true in the
        // two calls below.
        auto probing = m_serializer.run(false, options.useBrowserCookies, reddit, options.preserveScripts, removeHidden, id);
        serialised = co_await std::move(probing);
        // A cancelled run stops here: no retry and nothing recorded for the host.
        if (!stillCurrent())
            co_return fail(SingleFileRunError::cancelled());
        if (serialised) {
            if (host)
                m_hostMemory.recordProbeSuccess(*host, id);
            engine = QStringLiteral("full");
        } else {
            const SingleFileProbeAbortReason reason = HostCaptureMemory::probeAbortReason(serialised.error());
            // Only slowness counts against the host. Other errors, such as a lost renderer, say
            // nothing about how the probe copes with its pages and leave the memory untouched.
            if (host && (reason == SingleFileProbeAbortReason::timeout || reason == SingleFileProbeAbortReason::noProgress))
                m_hostMemory.recordProbeFailure(*host, reason, id);
            // A slow or stalled probe leaves its page as loaded and prepared:
            // the compatibility engine takes it as it is. Loading it again
            // would repeat the slowest part of the capture and save another
            // version of the page. Only a page that is gone is loaded again;
            // a page saved as it stands cannot be, and fails then.
            const bool slowOnly = reason == SingleFileProbeAbortReason::timeout || reason == SingleFileProbeAbortReason::noProgress
                || serialised.error().error().kind() == SingleFileError::javascriptExecutionFailed;
            OffscreenPage *view = m_session.webView();
            const bool usable = view && view->isUsable();
            if (run->finishNow && !usable)
                co_return fail(serialised.error());
            // A timeout with a usable page gives true and the page is kept; a pageLoadFailed error
            // gives false and it is loaded again, unless the run is finishing now. A page that is
            // not usable is not kept, whatever the reason.
            bool asLoaded = (slowOnly || run->finishNow) && usable;
            // The probe's serialiser may still be at work in the page: it
            // ends before the compatibility engine starts there, or the page
            // goes and is loaded afresh, so that one run alone writes it.
            if (asLoaded) {
                auto stopping = m_serializer.stopEarlierRun();
                const bool stopped = co_await std::move(stopping);
                if (!stillCurrent())
                    co_return fail(SingleFileRunError::cancelled());
                // Finishing now rules out a fresh load, and the page cannot be shared with a
                // serialiser still at work, so the probe's error is what remains to return.
                if (!stopped && run->finishNow)
                    co_return fail(serialised.error());
                asLoaded = stopped;
            }
            if (asLoaded) {
                trace(QStringLiteral("Full probe ended (%1): the compatibility engine takes the page as loaded")
                          .arg(serialised.error().message()));
            } else {
                report(QStringLiteral("Resetting capture context..."));
                // The old page has to go before `prepare(true)` opens another; the token stays the
                // same, so this is still one run.
                discardWebViewAfterTimeout(options.useBrowserCookies);
                auto retrying = prepare(true);
                auto retried = co_await std::move(retrying);
                if (!stillCurrent() || !retried)
                    co_return fail(stillCurrent() ? retried.error() : SingleFileRunError::cancelled());
            }
            report(QStringLiteral("Retrying capture in compatibility mode..."));
            auto serialisingAgain = m_serializer.run(true, options.useBrowserCookies, reddit, options.preserveScripts, removeHidden, id);
            serialised = co_await std::move(serialisingAgain);
            engine = QStringLiteral("compat");
        }
    } else {
        report(QStringLiteral("Processing page with HtmlArchiveEngine (compatibility mode)..."));
        phase(CaptureStatus::processingPage);
        auto serialising = m_serializer.run(true, options.useBrowserCookies, reddit, options.preserveScripts, removeHidden, id);
        serialised = co_await std::move(serialising);
        engine = QStringLiteral("compat");
    }
    if (!stillCurrent())
        co_return fail(SingleFileRunError::cancelled());
    // Whichever branch ran last, no further attempt follows here.
    if (!serialised)
        co_return fail(serialised.error());
    // Measures the UTF-8 size, not the number of characters: a single "é" counts as 2.
    phaseLog.logPhaseEnd(QStringLiteral("archive_engine"), engineStarted, id,
                         QStringLiteral("engine=%1, bytes=%2").arg(engine).arg(serialised->toUtf8().size()));

    // post-processing
    SnapshotPostProcessor::Input input;
    input.html = *serialised;
    input.urlString = options.urlString;
    input.imageMode = options.imageMode;
    input.removeImages = options.removeImages;
    input.removeImagesMinSizeKB = int(options.removeImagesMinSizeKB);
    input.compressArchive = options.compressArchive;
    // `strategy` is the plan and `engine` what produced the page. A probe that gave way to the
    // retry is recorded as "fullProbeThenCompat" with "compat".
    input.strategy = strategy;
    input.engine = engine;
    input.removeHiddenElements = removeHidden;
    input.collapseEmptyAdSlots = Settings::shared().boolValue(QStringLiteral("collapseEmptyAdSlots"));
    input.animationProbeFoundHiddenContent = run->animationProbeFoundHiddenContent;
    input.pageImages = run->initialImageProbeTotal;
    input.visibleImages = run->initialVisibleImages;
    SnapshotPostProcessor::Steps steps;
    // Adapts the extractor to the post-processor's types. The unnamed third argument is not needed
    // by the extractor, while the first file number is passed through.
    steps.extractImages = [](const QString &html, const QString &folderName, int, int firstFileNumber) {
        const ImageExtractor::ExtractionResult extracted = ImageExtractor::extractImages(html, folderName, firstFileNumber);
        SnapshotPostProcessor::ImageExtraction out{extracted.html, {}};
        for (const auto &image : extracted.images)
            out.images.append({image.filename, image.data});
        return out;
    };
    steps.removeImages = m_imageRemoval;
    steps.removeConsentWallAndScrollLock = &ConsentWallRemoval::removeConsentWallAndScrollLock;
    // Not a coroutine itself: it returns a task made by another function, so its captures are read
    // while it is being called. The guarded pointer covers a service destroyed in the meantime,
    // and the shared `run` keeps the flag and the host list readable.
    steps.hydrateLazyImages = [self = QPointer<SingleFileCaptureService>(this), run](QString html, QString pageURL) -> QCoro::Task<QString> {
        // Its images are fetched anew: not for a page saved as it stands.
        if (run->finishNow)
            return [](QString unchanged) -> QCoro::Task<QString> { co_return unchanged; }(std::move(html));
        // With the service gone, the hydrator gets a null page and an empty progress function.
        OffscreenPage *view = self ? self->m_session.webView() : nullptr;
        auto report = self ? self->m_run->progress : std::function<void(const QString &)>{};
        LazyImageHydrator::Options options;
        options.unreachableHosts = run->unreachableHosts;
        return LazyImageHydrator::hydrateLazyImages(std::move(html), std::move(pageURL), view, std::move(report), options);
    };
    steps.progress = progress;
    steps.postProcessingStarted = [&phase] { phase(CaptureStatus::postProcessing); };
    steps.trace = trace;
    // Lets the post-processor notice a cancellation between its own steps; the token is checked
    // once more after it returns.
    steps.cancelled = [stillCurrent] { return !stillCurrent(); };
    auto postProcessing = SnapshotPostProcessor::run(input, steps);
    const SnapshotPostProcessor::Output processed = co_await std::move(postProcessing);
    if (!stillCurrent() || processed.cancelled)
        co_return fail(SingleFileRunError::cancelled());
    // Adds the post-processor's own timings to this run's log, so that the summary at the end
    // includes them.
    for (const auto &[name, seconds] : processed.phaseTimings)
        phaseLog.appendPhase(name, seconds);
    // Stored on the service because RunResult has no field for it; capture() picks it up from
    // there once the run has ended.
    m_lastCaptureImageStats = processed.stats;

    RunResult result;
    result.html = processed.html;
    for (const SnapshotResourceFile &file : processed.files)
        result.images.append({file.filename, file.data});
    result.imagesFolderName = processed.folderName;
    result.indexableHTML = processed.indexableHTML;

    // compression
    if (options.compressArchive) {
        phase(CaptureStatus::compressing);
        report(QStringLiteral("Compressing with fflate..."));
        started = QDateTime::currentDateTimeUtc();
        auto compressing = m_compression.compress(result.html, options.imageMode == CaptureImageMode::separate);
        const auto compressed = co_await std::move(compressing);
        if (!stillCurrent())
            co_return fail(SingleFileRunError::cancelled());
        phaseLog.logPhaseEnd(QStringLiteral("compress_fflate"), started, id);
        // There is no falling back to the uncompressed HTML: a failed compression fails the
        // capture.
        if (!compressed)
            co_return fail(compressed.error());
        // Only the HTML to be saved is replaced. `indexableHTML` keeps the text from
        // post-processing, so it is not affected by compression.
        result.html = *compressed;
    }

    phaseLog.logTimingSummary(id, runStarted);
    // No wait lies between the last currency check and this point, so the state being reset is
    // still this run's own. Clearing the token afterwards marks the service idle, and
    // finishCaptureNow() then does nothing.
    resetCaptureState();
    m_run->token = 0;
    co_return result;
}
