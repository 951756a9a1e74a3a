// SPDX-License-Identifier: AGPL-3.0-or-later
// The single-page capture run: preparation, strategy, serialiser run with at
// most one compatibility retry, post-processing, compression and the result.
#include "Pellorin/capture/engine/SingleFileCaptureService.h"


#include "Pellorin/capture/pagesteps/CapturePageScripts.h"
#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/engine/ImageExtractor.h"
#include "Pellorin/capture/pagesteps/RedditExpandScripts.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/capture/postprocess/SnapshotPostProcessor.h"
#include "Pellorin/viewer/ImageStripping.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QJsonDocument>
#include <QUuid>

namespace {

// Drives one page capture from address to finished result. capture() turns settings and caller
// options into run options, hands them to capturePageContent(), and maps its outcome to a result
// or an engine error. That coroutine loads the page, chooses a strategy from the host's record,
// gets the serialised page through runSerializer(), then post-processes and optionally compresses
// it. The steps share the service's members, so each run holds a token: after a wait, a run that
// has lost its token ends as cancelled instead of touching state a newer run may own.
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
    return url.isValid() && !url.host().isEmpty();
}

} // namespace

void SingleFileCaptureService::registerSettingDefaults()
{
    registerSettingDefaults(Settings::shared());
}

void SingleFileCaptureService::registerSettingDefaults(Settings &settings)
{
    // Defaults for the snapshot settings. capture() reads the first two, while
    // capturePageContent() reads removeHiddenElements and collapseEmptyAdSlots later in the run.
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

bool SingleFileCaptureService::isRedditHost(const QUrl &url)
{
    return RedditExpandScripts::isDiscussionHost(url.host());
}

// Plain text search for the first title element, without parsing the HTML. The match is exact and
// case-sensitive, so a title tag with attributes or in capitals gives no title.
std::optional<QString> SingleFileCaptureService::pageTitle(const QString &html)
{
    const qsizetype open = html.indexOf(QLatin1String("<title>"));
    if (open < 0)
        return std::nullopt;
    // 7 is the length of the opening tag. In "<title>Hi</title>" the tag is at 0, the text starts
    // at 7, the closing tag is found at 9, and mid(7, 2) returns "Hi".
    const qsizetype start = open + 7;
    const qsizetype close = html.indexOf(QLatin1String("</title>"), start);
    if (close < 0)
        return std::nullopt;
    const QString title = html.mid(start, close - start).trimmed();
    // A blank title or the placeholder of a page that had not finished loading counts as no title,
    // so it doesn't end up in the metadata.
    if (title.isEmpty() || title == QLatin1String("Loading..."))
        return std::nullopt;
    return title;
}

QCoro::Task<Expected<CaptureResult, CaptureEngineError>> SingleFileCaptureService::capture(QUrl url, CaptureOptions options,
                                                                                         StatusCallback onStatus)
{
    // Defaults have to be in place before the settings are read, here and again in
    // capturePageContent(), which does not register them itself.
    registerSettingDefaults();
    const bool separate = Settings::shared().boolValue(QStringLiteral("useSeparateFiles"));
    const bool fflate = Settings::shared().boolValue(QStringLiteral("useFflateCompression"));
    RunOptions run;
    // Full encoding keeps the text acceptable to the strict parse in capturePageContent(): a space
    // in the path travels as %20 instead of making the URL invalid.
    run.urlString = url.toString(QUrl::FullyEncoded);
    // A capture that only wants Markdown skips compression even when the setting is on.
    run.compressArchive = fflate && !options.markdownOnly;
    run.useBrowserCookies = options.useBrowserCookies;
    run.imageMode = separate ? CaptureImageMode::separate : CaptureImageMode::inline_;
    run.preserveScripts = options.preserveScripts;
    run.removeImages = options.removeImages;
    run.removeImagesMinSizeKB = options.removeImagesMinSizeKB;
    run.dynamicContentWaitTime = options.dynamicContentWaitTime;
    // An option the caller left unset means no comment expansion, which also keeps the run off the
    // Reddit path below.
    run.expandRedditComments = options.expandRedditComments.value_or(false);

    auto pending1 = capturePageContent(run, nullptr, std::move(onStatus));
    auto outcome = co_await std::move(pending1);
    if (!outcome) {
        const SingleFileRunError &error = outcome.error();
        // Cancellation is tested before the kind of error, so a cancelled run is reported as such
        // and not as a failed capture.
        if (error.isCancelled())
            co_return unexpected(CaptureEngineError{CaptureEngineError::cancelled, error.message()});
        // A consent wall keeps its own error code for the caller; the remaining kinds become a
        // general failure that carries the original message.
        const bool wall = error.error().kind() == SingleFileError::consentWallDetected;
        co_return unexpected(CaptureEngineError{wall ? CaptureEngineError::consentWall : CaptureEngineError::failed,
                                                error.message()});
    }
    CaptureResult result(url);
    result.fullHTML = FullHTMLCapture{outcome->html, {}, url};
    result.extractedImages = outcome->images;
    result.imagesFolderName = outcome->imagesFolderName;
    result.indexableHTML = outcome->indexableHTML;
    result.imageStats = lastCaptureImageStats;
    // The title is taken from the final HTML, which after compression is the loader page. When
    // none is found, the metadata stays unset.
    if (const auto title = pageTitle(outcome->html)) {
        PageMetadata metadata;
        metadata.title = *title;
        result.metadata = metadata;
    }
    co_return result;
}

QCoro::Task<Expected<QString, SingleFileRunError>> SingleFileCaptureService::runSerializer(bool compatibilityMode, bool useBrowserCookies,
                                                                                        bool reddit, bool preserveScripts,
                                                                                        bool removeHiddenElements,
                                                                                        QString archiveRequestID)
{
    // The full probe gets a short limit, longer with browser cookies, and a no-progress limit as
    // well, so a page that stalls gives way early to the compatibility attempt.
    if (!compatibilityMode) {
        const double limit = useBrowserCookies ? fullProbeTimeoutWithCookies : fullProbeTimeoutWithoutCookies;
        auto probe = executePageProcessing(limit, false, fullProbeNoProgressTimeout, preserveScripts, removeHiddenElements,
                                           archiveRequestID);
        co_return co_await std::move(probe);
    }
    // Reddit pages may use the whole general timeout, others are capped. With a timeout of 300,
    // Reddit gets 300 seconds, a run with cookies 240 and one without 180; with a timeout of 100,
    // all three get 100.
    const double limit = std::min(timeout, reddit ? timeout : (useBrowserCookies ? 240.0 : 180.0));
    // Passing no value for the no-progress limit leaves the overall limit as the one time bound
    // handed over here, so a slow but quiet page isn't ended for silence.
    auto compat = executePageProcessing(limit, true, std::nullopt, preserveScripts, removeHiddenElements, archiveRequestID);
    co_return co_await std::move(compat);
}

QCoro::Task<Expected<SingleFileCaptureService::RunResult, SingleFileRunError>> SingleFileCaptureService::capturePageContent(
    RunOptions options, std::function<void(const QString &)> progress, StatusCallback onPhaseChange)
{
    using Result = Expected<RunResult, SingleFileRunError>;
    // State is cleared and the token dropped before the address is checked. Starting a capture
    // therefore takes the token from an earlier run still waiting, even when the new address turns
    // out to be invalid.
    resetCaptureState();
    m_runToken = 0;
    progressCallback = progress;
    // Callers may pass empty callbacks, and calling an empty std::function throws, so progress and
    // phase reports go through these guarded wrappers.
    const auto report = [&progress](const QString &text) {
        if (progress)
            progress(text);
    };
    const auto phase = [&onPhaseChange](CaptureStatus::Kind kind) {
        if (onPhaseChange)
            onPhaseChange(CaptureStatus(kind));
    };

    const QUrl url(options.urlString, QUrl::StrictMode);
    if (!isCapturableAddress(options.urlString, url))
        co_return Result(unexpected(SingleFileRunError(SingleFileError(SingleFileError::invalidURL))));

    // The counter is incremented before use, so the first run gets 1 and 0 is left to mean that no
    // run is active. A later run gets a different number, which is how a resumed run can tell it
    // has been replaced.
    const quint64 token = ++m_lastRunToken;
    m_runToken = token;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    currentArchiveRequestID = id;
    phaseLog.reset();
    const QDateTime runStarted = QDateTime::currentDateTimeUtc();
    // The id is captured by value because this lambda is also copied into the post-processing
    // steps.
    const auto trace = [id](const QString &line) { CaptureDiagnostics::debugTrace(id, std::nullopt, line); };
    trace(QStringLiteral("Capture started: url=%1, compress=%2, cookies=%3, imageMode=%4")
              .arg(options.urlString, flag(options.compressArchive), flag(options.useBrowserCookies),
                   options.imageMode == CaptureImageMode::separate ? QStringLiteral("Separate files")
                                                                   : QStringLiteral("Base64 (inline)")));
    // A failure ends the run; a cancelled run leaves the service to whatever runs now.
    const auto fail = [this, token, &trace](const SingleFileRunError &error) {
        // Only the run holding the token may reset the service. A replaced run that reset it would
        // wipe the state and token of its successor.
        if (runIsCurrent(token)) {
            trace(QStringLiteral("Capture failed: ") + error.message());
            resetCaptureState();
            m_runToken = 0;
        }
        // A cancellation is returned in its plain form, while other errors pass through unchanged.
        // The callers below test stillCurrent() first, so a replaced run reports a cancellation
        // rather than whatever error the replacement caused.
        return Result(unexpected(runIsCurrent(token) || !error.isCancelled() ? error : SingleFileRunError::cancelled()));
    };
    // To be asked after each co_await and before members are read or written: while this coroutine
    // is suspended, another capture can start and take the service over.
    const auto stillCurrent = [this, token] { return runIsCurrent(token); };

    // preparation
    QDateTime started = QDateTime::currentDateTimeUtc();
    auto preparing = loadAndPreparePage(options.urlString, options.useBrowserCookies, progress, id, false,
                                                options.preserveScripts, options.dynamicContentWaitTime,
                                                options.expandRedditComments);
    auto prepared = co_await std::move(preparing);
    if (!stillCurrent())
        co_return fail(SingleFileRunError::cancelled());
    if (!prepared)
        co_return fail(prepared.error());
    phaseLog.logPhaseEnd(QStringLiteral("prepare_capture"), started, id);
    phase(CaptureStatus::loadingPage);

    // tracker filter
    if (options.preserveScripts) {
        // Done only when scripts are kept, and before serialising, so that the removals are
        // reflected in the saved page. A failure is traced and the run goes on, since the page can
        // be captured without this step.
        auto pending2 = evaluateStep(*prepared, TrackerFilterScripts::removalScript(), token);
        const auto filtered = co_await std::move(pending2);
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
    // May be empty. The run then still works, but the outcome of its probe is not recorded.
    const std::optional<QString> host = HostCaptureMemory::hostKey(url);
    // Both conditions are needed: a Reddit page captured without comment expansion is treated like
    // any other site.
    const bool reddit = options.expandRedditComments && isRedditHost(url);
    CapturePhaseLog::logPhaseStart(QStringLiteral("strategy_select"),
                                   QStringLiteral("host=") + host.value_or(QStringLiteral("unknown")), id);
    // The host's record is consulted first, then overruled for Reddit, which goes straight to
    // compatibility mode with its longer limit.
    const bool fullProbeFirst = hostMemory.selectCaptureStrategy(host, id) && !reddit;
    const QString strategy = fullProbeFirst ? QStringLiteral("fullProbeThenCompat") : QStringLiteral("compatOnly");
    phaseLog.logPhaseEnd(QStringLiteral("strategy_select"), started, id, QStringLiteral("strategy=") + strategy);

    // serialiser
    const bool removeHidden = Settings::shared().boolValue(QStringLiteral("removeHiddenElements")) && !options.preserveScripts && !reddit;
    CapturePhaseLog::logPhaseStart(QStringLiteral("archive_engine"), QStringLiteral("removeHidden=") + flag(removeHidden), id);
    const QDateTime engineStarted = QDateTime::currentDateTimeUtc();
    QString engine;
    Expected<QString, SingleFileRunError> serialised = QString();
    if (fullProbeFirst) {
        report(QStringLiteral("Processing page with HtmlArchiveEngine (full probe)..."));
        phase(CaptureStatus::processingPage);
        auto pending3 = runSerializer(false, options.useBrowserCookies, reddit, options.preserveScripts, removeHidden, id);
        serialised = co_await std::move(pending3);
        // A cancelled run stops here: no retry and nothing recorded for the host.
        if (!stillCurrent())
            co_return fail(SingleFileRunError::cancelled());
        if (serialised) {
            // A success is recorded too, so the host's record follows the latest outcome and not
            // just the failures.
            if (host)
                hostMemory.recordProbeSuccess(*host, id);
            engine = QStringLiteral("full");
        } else {
            const SingleFileProbeAbortReason reason = HostCaptureMemory::probeAbortReason(serialised.error());
            // Only a timeout or a stall counts against the host. Other probe errors still lead to
            // the retry below but leave the record alone.
            if (host && (reason == SingleFileProbeAbortReason::timeout || reason == SingleFileProbeAbortReason::noProgress))
                hostMemory.recordProbeFailure(*host, reason, id);
            report(QStringLiteral("Resetting capture context..."));
            // The failed probe may still be working in the old page, so the retry starts from a
            // discarded view and a page loaded and prepared again, not from the one the probe has
            // touched.
            discardWebViewAfterTimeout(options.useBrowserCookies);
            auto retrying = loadAndPreparePage(options.urlString, options.useBrowserCookies, progress, id, true,
                                                       options.preserveScripts, options.dynamicContentWaitTime,
                                                       options.expandRedditComments);
            auto retried = co_await std::move(retrying);
            if (!stillCurrent())
                co_return fail(SingleFileRunError::cancelled());
            if (!retried)
                co_return fail(retried.error());
            report(QStringLiteral("Retrying capture in compatibility mode..."));
            auto pending4 = runSerializer(true, options.useBrowserCookies, reddit, options.preserveScripts, removeHidden, id);
            // There is no further fallback: if this attempt fails too, its error, not the probe's,
            // ends the run below.
            serialised = co_await std::move(pending4);
            engine = QStringLiteral("compat");
        }
    } else {
        report(QStringLiteral("Processing page with HtmlArchiveEngine (compatibility mode)..."));
        phase(CaptureStatus::processingPage);
        auto pending5 = runSerializer(true, options.useBrowserCookies, reddit, options.preserveScripts, removeHidden, id);
        serialised = co_await std::move(pending5);
        engine = QStringLiteral("compat");
    }
    if (!stillCurrent())
        co_return fail(SingleFileRunError::cancelled());
    if (!serialised)
        co_return fail(serialised.error());
    // The size is counted in UTF-8 bytes, not characters, so "é" adds 2.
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
    // Strategy and engine can differ: after a failed probe the strategy is still
    // "fullProbeThenCompat" while the engine is "compat".
    input.strategy = strategy;
    input.engine = engine;
    input.removeHiddenElements = removeHidden;
    input.collapseEmptyAdSlots = Settings::shared().boolValue(QStringLiteral("collapseEmptyAdSlots"));
    input.animationProbeFoundHiddenContent = animationProbeFoundHiddenContent;
    input.pageImages = lastInitialImageProbeTotal;
    input.visibleImages = lastInitialVisibleImages;
    SnapshotPostProcessor::Steps steps;
    // Adapts the extractor's result to the type the post-processor expects, pairing each image's
    // file name with its data.
    steps.extractImages = [](const QString &html, const QString &folderName, int, int firstFileNumber) {
        const ImageExtractor::ExtractionResult extracted = ImageExtractor::extractImages(html, folderName, firstFileNumber);
        SnapshotPostProcessor::ImageExtraction out{extracted.html, {}};
        for (const auto &image : extracted.images)
            out.images.append({image.filename, image.data});
        return out;
    };
    steps.removeImages = &ImageStripping::removeImages;
    steps.removeConsentWallAndScrollLock = &SingleFileCaptureService::removeConsentWallAndScrollLock;
    steps.hydrateLazyImages = hydrateLazyImages;
    steps.progress = progress;
    // Captures phase by reference. That holds because the lambda lives in this coroutine's frame,
    // which stays alive while the run is awaited below.
    steps.postProcessingStarted = [&phase] { phase(CaptureStatus::postProcessing); };
    steps.trace = trace;
    // Lets the post-processor notice between its own steps that the run has been replaced, so it
    // can stop early and set the cancelled flag tested below.
    steps.cancelled = [stillCurrent] { return !stillCurrent(); };
    auto pending6 = SnapshotPostProcessor::run(input, steps);
    const SnapshotPostProcessor::Output processed = co_await std::move(pending6);
    if (!stillCurrent() || processed.cancelled)
        co_return fail(SingleFileRunError::cancelled());
    // The processor's timings are merged only after the check above, otherwise a replaced run
    // would add its phases to the log of the newer one.
    for (const auto &[name, seconds] : processed.phaseTimings)
        phaseLog.appendPhase(name, seconds);
    // capture() reads these figures after this coroutine has returned, and so after the
    // resetCaptureState() at its end; a reset must leave them in place.
    lastCaptureImageStats = processed.stats;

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
        // Created on the first compressed capture and kept for later ones.
        if (!m_compressor)
            m_compressor = std::make_unique<SnapshotCompressor>(
                QDir(CaptureScripts::resourcesDirectory()).filePath(QStringLiteral("fflate.min.js")));
        // The flag tells the compressor whether the images are separate files rather than inlined
        // in the HTML.
        auto pending7 = m_compressor->compress(result.html, options.imageMode == CaptureImageMode::separate);
        const SnapshotCompressionResult compressed = co_await std::move(pending7);
        if (!stillCurrent())
            co_return fail(SingleFileRunError::cancelled());
        phaseLog.logPhaseEnd(QStringLiteral("compress_fflate"), started, id);
        if (!compressed.loaderHTML) {
            const SnapshotCompressionError &error = compressed.loaderHTML.error();
            // Cancellation is handled apart so that it isn't reported as a script failure. File
            // system errors and timeouts keep their kind, and the rest become a JavaScript
            // execution failure with the compressor's message.
            if (error.kind == SnapshotCompressionError::Kind::cancelled)
                co_return fail(SingleFileRunError::cancelled());
            const SingleFileError::Case kind = error.kind == SnapshotCompressionError::Kind::fileSystemError
                ? SingleFileError::fileSystemError
                : error.kind == SnapshotCompressionError::Kind::timedOut ? SingleFileError::timeout
                                                                         : SingleFileError::javascriptExecutionFailed;
            co_return fail(SingleFileRunError(SingleFileError(kind, error.message())));
        }
        // Only the HTML is replaced by the loader page. The indexable HTML set earlier remains the
        // post-processor's version, so indexing doesn't depend on unpacking.
        result.html = *compressed.loaderHTML;
    }

    phaseLog.logTimingSummary(id, runStarted);
    // Success releases the service just as a failure does: state cleared, token back to 0. The
    // summary is logged first, while the run's phases are still at hand.
    resetCaptureState();
    m_runToken = 0;
    co_return result;
}
