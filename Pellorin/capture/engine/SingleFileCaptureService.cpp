// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SingleFileCaptureService.h"

#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/pagesteps/LazyImageHydrator.h"
#include "Pellorin/capture/pagesteps/RedditExpandScripts.h"
#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "platform/core/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cmath>

namespace {

using CaptureDiagnostics::print;

const QString terminatedText = QStringLiteral("Web content process terminated unexpectedly");

QStringList captureHandlerNames()
{
    return {QStringLiteral("progressHandler"), QStringLiteral("errorHandler"), QStringLiteral("archiveSuccess"),
            QStringLiteral("archiveError")};
}

QString jsonLiteral(const QJsonValue &value)
{
    // A JSON text is a valid script literal; wrapping in an array lets a bare value through.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

QString textForm(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: return QString::number(value.toDouble());
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Undefined: return QStringLiteral("nil");
    case QJsonValue::Array:
    case QJsonValue::Object: return jsonLiteral(value);
    }
    return {};
}

QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return QStringLiteral("String");
    case QJsonValue::Double: return QStringLiteral("Number");
    case QJsonValue::Bool: return QStringLiteral("Bool");
    case QJsonValue::Null: return QStringLiteral("Null");
    case QJsonValue::Undefined: return QStringLiteral("nil");
    case QJsonValue::Array: return QStringLiteral("Array");
    case QJsonValue::Object: return QStringLiteral("Dictionary");
    }
    return {};
}

std::optional<QString> textEntry(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace

QString SingleFileCaptureService::desktopUserAgent()
{
    return QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15");
}

SingleFileCaptureService::SingleFileCaptureService(QObject *parent, CdpBrowser *browser)
    : QObject(parent), m_browser(browser ? browser : &CdpBrowser::shared())
{
    installDefaultBridges();
}

void SingleFileCaptureService::installDefaultBridges()
{
    expandRedditCommentsStep = [](OffscreenPage *view, qint64 waitBase, QString requestID) -> QCoro::Task<void> {
        return RedditCommentExpansion::expandRedditComments(view, int(waitBase), std::move(requestID));
    };
    probeAnimationIndicators = [](OffscreenPage *view) -> QCoro::Task<std::optional<AnimationProbeResult>> {
        auto probing = DynamicContentReveal::probeAnimationIndicators(view);
        const auto probe = co_await std::move(probing);
        if (!probe)
            co_return std::nullopt;
        co_return *probe;
    };
    QPointer<SingleFileCaptureService> self = this;
    revealDynamicContent = [self](OffscreenPage *view, int invisibleContentCount, qint64 waitBase,
                                  QString requestID) -> QCoro::Task<void> {
        // The reveal scrolls with the run's own scroll-through, so its pauses
        // end early when the run is cancelled.
        DynamicContentReveal::ScrollRoutine scroll = [self](OffscreenPage *page, int stepMs,
                                                            int settleMs) -> QCoro::Task<bool> {
            if (!self)
                co_return false;
            auto scrolling = self->scrollThroughPage(page, stepMs, settleMs);
            const auto scrolled = co_await std::move(scrolling);
            co_return scrolled.has_value() && *scrolled;
        };
        return DynamicContentReveal::revealDynamicContent(view, invisibleContentCount, int(waitBase), std::move(requestID),
                                                          std::move(scroll));
    };
    hydrateLazyImages = [self](QString html, QString pageURL) -> QCoro::Task<QString> {
        OffscreenPage *view = self ? self->m_webView : nullptr;
        auto progress = self ? self->progressCallback : std::function<void(const QString &)>{};
        return LazyImageHydrator::hydrateLazyImages(std::move(html), std::move(pageURL), view, std::move(progress));
    };
}

SingleFileCaptureService::~SingleFileCaptureService()
{
    stopWatchdogs();
    if (m_webViewOwned)
        disconnect(m_webViewOwned.get(), nullptr, this, nullptr);
}

void SingleFileCaptureService::debug(const QString &line, const std::optional<QString> &engineID) const
{
    CaptureDiagnostics::debugTrace(currentArchiveRequestID, engineID, line);
}

// ----- capture web view -----

OffscreenPage *SingleFileCaptureService::createCaptureWebView(bool useBrowserCookies, bool installObserverHook)
{
    auto page = std::make_unique<OffscreenPage>(OffscreenPage::Options{captureWindowSize(), desktopUserAgent()}, nullptr, m_browser);
    if (installObserverHook)
        page->addUserScript(CaptureScripts::intersectionObserverHook());
    // Without the user's cookies the page's context is a fresh ephemeral store;
    // with them it starts from a snapshot of the user's browser profile.
    m_pendingCookies = useBrowserCookies && browserCookieSource ? browserCookieSource() : QList<QNetworkCookie>{};
    QPointer<SingleFileCaptureService> self = this;
    for (const QString &name : captureHandlerNames()) {
        page->addMessageHandler(name, [self, name](const QJsonValue &body) {
            if (self)
                self->didReceiveScriptMessage(name, body);
        });
    }
    // Each capture view gets its own native fetch, with the view's identity
    // and cookies, unless one was handed in.
    OffscreenPage::ReplyHandler responder = nativeFetchResponder;
    if (!responder) {
        auto *handler = new SingleFileNativeFetchHandler(page.get());
        handler->webView = page.get();
        handler->userAgent = desktopUserAgent();
        handler->onEvent = [self](const QString &line) {
            if (self)
                self->debug(line);
        };
        responder = handler->responder();
    }
    page->addReplyHandler(QStringLiteral("nativeFetch"),
        [self, responder](QJsonValue body) -> QCoro::Task<Expected<QJsonValue, QString>> {
            // Only an engine run may fetch through the application.
            if (!self || !self->currentProcessingRequestID)
                co_return unexpected(QStringLiteral("native fetch unavailable"));
            co_return co_await responder(body);
        });
    OffscreenPage *view = page.get();
    connect(view, &OffscreenPage::loadFinished, this, [this] {
        if (progressCallback)
            progressCallback(QStringLiteral("Page loaded successfully"));
    });
    connect(view, &OffscreenPage::renderProcessTerminated, this, [this, view] {
        if (view == m_webView)
            webContentProcessDidTerminate();
    });
    m_webViewOwned = std::move(page);
    m_webView = view;
    return view;
}

Expected<SingleFileCaptureService::EngineScript, SingleFileError> SingleFileCaptureService::loadSingleFileScript()
{
    if (m_engineScript)
        return *m_engineScript;
    const auto hooks = CaptureScripts::readResource(QStringLiteral("single-file-hooks-frames"), QStringLiteral("js"));
    const auto bootstrap = CaptureScripts::readResource(QStringLiteral("single-file-bootstrap"), QStringLiteral("js"));
    const auto library = CaptureScripts::readResource(QStringLiteral("single-file"), QStringLiteral("js"));
    if (!hooks || !bootstrap || !library)
        return unexpected(SingleFileError(SingleFileError::javascriptResourcesNotFound));
    EngineScript script;
    script.pageWorld = QStringLiteral("(function () {\n// frame hooks of the serialisation library\n") + *hooks
        + QStringLiteral("\n})();");
    script.isolatedWorld = QStringLiteral("(function () {\n// bootstrap of the serialisation library\n") + *bootstrap
        + QStringLiteral("\n\n// the serialisation library\n") + *library
        + QStringLiteral("\n\n// the application's glue\n") + CaptureScripts::engineGlue() + QStringLiteral("\n})()");
    m_engineScript = script;
    singleFileJS = script.isolatedWorld;
    return script;
}

QCoro::Task<Expected<QString, SingleFileRunError>> SingleFileCaptureService::injectEngine()
{
    QPointer<OffscreenPage> view = m_webView;
    if (!view)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptResourcesNotFound)));
    const auto script = loadSingleFileScript();
    if (!script)
        co_return unexpected(SingleFileRunError(script.error()));
    const auto hooked = co_await view->evaluate(script->pageWorld);
    if (!view)
        co_return unexpected(SingleFileRunError::cancelled());
    if (!hooked)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, hooked.error().message)));
    const auto loaded = co_await view->evaluate(script->isolatedWorld, OffscreenPage::messagingWorld());
    if (!view)
        co_return unexpected(SingleFileRunError::cancelled());
    if (!loaded)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, loaded.error().message)));
    co_return loaded->toString();
}

void SingleFileCaptureService::resumeNavigation(DoneResult result)
{
    if (auto wait = std::exchange(m_navigationContinuation, std::nullopt))
        wait->resolve(std::move(result));
}

QCoro::Task<Expected<bool, SingleFileRunError>> SingleFileCaptureService::navigateToTargetPage(QString address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.isRelative()
        || std::any_of(address.cbegin(), address.cend(), [](QChar c) { return c.isSpace(); }))
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::invalidURL)));

    OneShot<DoneResult> wait;
    m_navigationContinuation = wait;
    if (m_webView) {
        OffscreenPage::Headers headers{
            {"Accept-Language", "de-DE,de;q=0.9,en;q=0.8"},
            {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
            {"Upgrade-Insecure-Requests", "1"},
            {"Sec-Fetch-Site", "same-origin"},
            {"Sec-Fetch-Mode", "navigate"},
            {"Sec-Fetch-Dest", "document"},
            {"Sec-Fetch-User", "?1"},
        };
        [](QPointer<SingleFileCaptureService> self, QPointer<OffscreenPage> view, OneShot<DoneResult> wait,
           QList<QNetworkCookie> cookies, QUrl url, OffscreenPage::Headers headers) -> QCoro::Task<> {
            if (!cookies.isEmpty()) {
                const auto stored = co_await view->setCookies(cookies);
                if (!stored && view)
                    Log::warning(QStringLiteral("Capture: browser cookies not applied: ") + stored.error().message);
            }
            if (!view || wait.isResolved())
                co_return;
            const auto loaded = co_await view->navigate(url, headers, 60000);
            if (!self || wait.isResolved() || !self->m_navigationContinuation || !(*self->m_navigationContinuation == wait))
                co_return;
            if (loaded) {
                self->resumeNavigation(true);
                co_return;
            }
            const WebError &error = loaded.error();
            switch (error.kind) {
            case WebError::SecureConnection:
                self->resumeNavigation(unexpected(SingleFileRunError(SingleFileError(SingleFileError::secureConnectionFailed, error.message))));
                break;
            case WebError::ContentProcessTerminated:
                self->resumeNavigation(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, terminatedText))));
                break;
            case WebError::Closed:
                self->resumeNavigation(unexpected(SingleFileRunError::cancelled()));
                break;
            default:
                self->resumeNavigation(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, error.message))));
                break;
            }
        }(this, m_webView, wait, std::exchange(m_pendingCookies, {}), url, headers);
    }
    co_return co_await wait;
}

// ----- engine run -----

QString SingleFileCaptureService::buildCallScript(const QString &requestID, bool full, bool preserveScripts,
                                                  bool removeHiddenElements) const
{
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    const QString id = jsonLiteral(requestID);
    const QString options = QStringLiteral("{\n")
        + QStringLiteral("  removeHiddenElements: ") + flag(removeHiddenElements) + QStringLiteral(",\n")
        + QStringLiteral("  removedElementsSelector: ") + jsonLiteral(removedElementsSelector) + QStringLiteral(",\n")
        + QStringLiteral("  removeUnusedStyles: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral("  removeUnusedFonts: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral("  removeImports: true,\n  removeFrames: true,\n  removeNoScriptTags: false,\n")
        + QStringLiteral("  removeAlternativeFonts: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral("  removeAlternativeMedias: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral("  removeAlternativeImages: true,\n")
        + QStringLiteral("  compressHTML: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral("  compressCSS: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral(
              "  moveStylesInHead: true,\n  loadDeferredImages: false,\n  loadDeferredImagesMaxIdleTime: 12000,\n"
              "  loadDeferredImagesNativeTimeout: true,\n  loadDeferredImagesBlockCookies: false,\n"
              "  loadDeferredImagesBlockStorage: false,\n  loadDeferredImagesKeepZoomLevel: false,\n"
              "  loadDeferredImagesDispatchScrollEvent: true,\n  groupDuplicateImages: true,\n  blockImages: false,\n"
              "  maxResourceSizeEnabled: false,\n  maxResourceSize: 10,\n  networkTimeout: 20000,\n"
              "  acceptHeaders: {\n"
              "    document: \"text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\",\n"
              "    stylesheet: \"text/css,*/*;q=0.1\",\n"
              "    script: \"*/*\",\n"
              "    font: \"*/*\",\n"
              "    image: \"image/avif,image/webp,image/apng,image/svg+xml,image/*,*/*;q=0.8\",\n"
              "    video: \"video/webm,video/ogg,video/*;q=0.9,application/ogg;q=0.7,audio/*;q=0.6,*/*;q=0.5\",\n"
              "    audio: \"audio/webm,audio/ogg,audio/wav,audio/*;q=0.9,application/ogg;q=0.7,video/*;q=0.6,*/*;q=0.5\"\n"
              "  },\n"
              "  compressContent: false,\n  selfExtractingArchive: false,\n  extractDataFromPage: false,\n"
              "  preventAppendedData: false,\n  blockStylesheets: false,\n  blockFonts: false,\n")
        + QStringLiteral("  blockScripts: ") + flag(!preserveScripts) + QStringLiteral(",\n")
        + QStringLiteral("  blockVideos: true,\n  blockAudios: true,\n  shadowEnabled: true,\n  insertMetaCSP: true,\n"
                         "  resolveLinks: true,\n")
        + QStringLiteral("  __requestId: ") + id + QStringLiteral("\n}");
    return QStringLiteral("window.processPageWithCallback(") + options
        + QStringLiteral(",\nfunction (result) { window.webkit.messageHandlers.archiveSuccess.postMessage({ requestId: ") + id
        + QStringLiteral(", payload: result }); },\nfunction (error) { const text = error === undefined || error === null ? \"\" : String(error); "
                         "window.webkit.messageHandlers.archiveError.postMessage({ requestId: ")
        + id + QStringLiteral(", error: text || \"Unknown error\" }); });");
}

void SingleFileCaptureService::stopWatchdogs()
{
    // A watchdog may be the caller: let its timer go once its signal returned.
    for (auto *task : {&m_processingTimeoutTask, &m_processingNoProgressTask}) {
        if (*task) {
            (*task)->stop();
            task->release()->deleteLater();
        }
    }
}

void SingleFileCaptureService::clearProgress()
{
    processingLastProgressAt.reset();
    processingProgressEventCount = 0;
    processingLastProgressType.reset();
    currentProcessingRequestID.reset();
}

void SingleFileCaptureService::resumeProcessing(TextResult result)
{
    auto wait = std::exchange(m_processingContinuation, std::nullopt);
    stopWatchdogs();
    clearProgress();
    if (wait)
        wait->resolve(std::move(result));
}

QCoro::Task<Expected<QString, SingleFileRunError>> SingleFileCaptureService::executePageProcessing(
    double timeoutSeconds, bool compatibilityMode, std::optional<double> noProgressTimeoutSeconds, bool preserveScripts,
    bool removeHiddenElements, QString archiveRequestID)
{
    Q_UNUSED(archiveRequestID); // the capture's ID reaches the trace through currentArchiveRequestID
    if (!m_webView)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, QStringLiteral("WebView not initialized"))));
    const QString requestID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QDateTime startedAt = QDateTime::currentDateTimeUtc();
    const QString callScript = buildCallScript(requestID, !compatibilityMode, preserveScripts, removeHiddenElements);

    OneShot<TextResult> wait;
    stopWatchdogs();
    clearProgress();
    processingLastProgressAt = startedAt;
    currentProcessingRequestID = requestID;
    m_processingContinuation = wait;

    const bool withNoProgress = noProgressTimeoutSeconds && *noProgressTimeoutSeconds > 0;
    debug(QStringLiteral("HtmlArchiveEngine processing started (compatibility=%1, timeout=%2s%3)")
              .arg(compatibilityMode ? QStringLiteral("true") : QStringLiteral("false"))
              .arg(qint64(timeoutSeconds))
              .arg(withNoProgress ? QStringLiteral(", noProgress=%1s").arg(qint64(*noProgressTimeoutSeconds)) : QString()),
          requestID);

    m_processingTimeoutTask = std::make_unique<QTimer>();
    m_processingTimeoutTask->setSingleShot(true);
    connect(m_processingTimeoutTask.get(), &QTimer::timeout, this, [this, requestID, timeoutSeconds] {
        if (currentProcessingRequestID != requestID || !m_processingContinuation)
            return;
        print(QStringLiteral("[ERROR] HtmlArchiveEngine processing timed out after %1s").arg(qint64(timeoutSeconds)));
        resumeProcessing(unexpected(SingleFileRunError(SingleFileError(SingleFileError::timeout))));
    });
    m_processingTimeoutTask->start(int(std::min(timeoutSeconds * 1000.0, 2.0e9)));

    if (withNoProgress) {
        const double limit = *noProgressTimeoutSeconds;
        m_processingNoProgressTask = std::make_unique<QTimer>();
        connect(m_processingNoProgressTask.get(), &QTimer::timeout, this, [this, requestID, startedAt, limit] {
            if (currentProcessingRequestID != requestID || !m_processingContinuation)
                return;
            const QDateTime reference = processingLastProgressAt.value_or(startedAt);
            if (limit > double(reference.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0)
                return;
            print(QStringLiteral("[ERROR] HtmlArchiveEngine processing stalled: no progress for %1s").arg(qint64(limit)));
            debug(QStringLiteral("HtmlArchiveEngine probe stalled (no progress) lastType=%1, events=%2")
                      .arg(processingLastProgressType.value_or(QStringLiteral("unknown")))
                      .arg(processingProgressEventCount),
                  requestID);
            resumeProcessing(unexpected(SingleFileRunError(SingleFileError::stalled(limit))));
        });
        m_processingNoProgressTask->start(1000);
    }

    [](QPointer<SingleFileCaptureService> self, QPointer<OffscreenPage> view, QString script, QString requestID) -> QCoro::Task<> {
        const auto evaluated = co_await view->evaluate(script, OffscreenPage::messagingWorld());
        // A renderer that died is the termination path's to report.
        if (evaluated || !self || self->currentProcessingRequestID != requestID
            || evaluated.error().kind == WebError::ContentProcessTerminated)
            co_return;
        const bool pending = self->m_processingContinuation.has_value();
        if (pending)
            self->debug(QStringLiteral("HtmlArchiveEngine JavaScript call failed: ") + evaluated.error().message, requestID);
        self->resumeProcessing(unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, evaluated.error().message))));
    }(this, m_webView, callScript, requestID);

    co_return co_await wait;
}

void SingleFileCaptureService::logArchiveProgress(const std::optional<QString> &requestID, const std::optional<QString> &eventType)
{
    if (!currentProcessingRequestID)
        return;
    if (requestID && *requestID != *currentProcessingRequestID)
        return;
    processingLastProgressAt = QDateTime::currentDateTimeUtc();
    ++processingProgressEventCount;
    const QString type = eventType ? eventType->trimmed().toLower() : QString();
    if (!type.isEmpty() && type != processingLastProgressType) {
        processingLastProgressType = type;
        debug(QStringLiteral("HtmlArchiveEngine progress event: %1 (#%2)").arg(type).arg(processingProgressEventCount),
              currentProcessingRequestID);
    } else if (processingProgressEventCount % 100 == 0) {
        debug(QStringLiteral("HtmlArchiveEngine progress: %1 events, last=%2")
                  .arg(processingProgressEventCount)
                  .arg(eventType ? type : QStringLiteral("?")),
              currentProcessingRequestID);
    }
}

void SingleFileCaptureService::didReceiveScriptMessage(const QString &name, const QJsonValue &body)
{
    if (name == QLatin1String("progressHandler"))
        onProgressMessage(body);
    else if (name == QLatin1String("errorHandler")) {
        if (const auto error = textEntry(body.toObject(), QStringLiteral("error")); error && body.isObject())
            print(QStringLiteral("JavaScript Error: ") + *error);
    } else if (name == QLatin1String("archiveSuccess"))
        onSuccessMessage(body);
    else if (name == QLatin1String("archiveError"))
        onErrorMessage(body);
}

void SingleFileCaptureService::onProgressMessage(const QJsonValue &body)
{
    if (body.isObject()) {
        const QJsonObject object = body.toObject();
        const QJsonValue source = object.value(QStringLiteral("source"));
        if (source == QJsonValue(QStringLiteral("singlefile"))) {
            logArchiveProgress(textEntry(object, QStringLiteral("requestId")), textEntry(object, QStringLiteral("progressType")));
            return;
        }
        if (source == QJsonValue(QStringLiteral("pelFetch"))) {
            const QString event = textEntry(object, QStringLiteral("event")).value_or(QStringLiteral("?"));
            const QString url = textEntry(object, QStringLiteral("url")).value_or(QStringLiteral("?"));
            QStringList details;
            for (const QString &key : {QStringLiteral("status"), QStringLiteral("pageError"), QStringLiteral("nativeError")}) {
                if (object.contains(key))
                    details.append(key + QLatin1Char('=') + textForm(object.value(key)));
            }
            debug(QStringLiteral("Resource fetch ") + event + QStringLiteral(": ") + url + QLatin1Char(' ') + details.join(QLatin1Char(' ')),
                  currentProcessingRequestID);
            if (event == QLatin1String("failed"))
                print(QStringLiteral("[WARN] Resource fetch failed: ") + url + QLatin1Char(' ') + details.join(QLatin1Char(' ')));
            return;
        }
    }
    const QJsonValue message = body.isObject() ? body.toObject().value(QStringLiteral("message")) : body;
    if (message.isString() && progressCallback)
        progressCallback(message.toString());
}

void SingleFileCaptureService::onSuccessMessage(const QJsonValue &body)
{
    if (!body.isObject()) {
        print(QStringLiteral("[ERROR] Invalid success message format - not a dictionary"));
        if (m_processingContinuation)
            resumeProcessing(unexpected(SingleFileRunError(SingleFileError(SingleFileError::noContentReturned))));
        return;
    }
    const QJsonObject object = body.toObject();
    if (const auto requestID = textEntry(object, QStringLiteral("requestId"))) {
        if (requestID != currentProcessingRequestID) {
            print(QStringLiteral("[DEBUG] Ignoring stale archiveSuccess for request ") + *requestID + QStringLiteral(", active=")
                  + currentProcessingRequestID.value_or(QStringLiteral("nil")));
            return;
        }
    } else if (currentProcessingRequestID) {
        return; // a message without an ID cannot be told from an older run's
    }
    const QJsonValue payload = object.value(QStringLiteral("payload"));
    const QJsonObject result = payload.isObject() ? payload.toObject() : object;
    const QJsonValue content = result.value(QStringLiteral("content"));
    if (!content.isString()) {
        print(QStringLiteral("[ERROR] Content key exists but is not a String. Type: ") + typeName(content));
        if (m_processingContinuation)
            resumeProcessing(unexpected(SingleFileRunError(SingleFileError(SingleFileError::noContentReturned))));
        return;
    }
    const QString text = content.toString();
    print(QStringLiteral("[DEBUG] Archive processing succeeded, content length: ") + QString::number(text.size()));
    const QJsonValue stats = result.value(QStringLiteral("stats"));
    if (stats.isObject() && !stats.toObject().isEmpty())
        debug(QStringLiteral("SingleFile stats: ") + textForm(stats).left(800), currentProcessingRequestID);
    if (m_processingContinuation) {
        debug(QStringLiteral("archiveSuccess accepted (contentLength=%1)").arg(text.size()), currentProcessingRequestID);
        resumeProcessing(text);
    }
}

void SingleFileCaptureService::onErrorMessage(const QJsonValue &body)
{
    const QJsonObject object = body.toObject();
    QString errorText = QStringLiteral("Unknown error");
    if (body.isObject() && object.value(QStringLiteral("error")).isString())
        errorText = object.value(QStringLiteral("error")).toString();
    else if (body.isString())
        errorText = body.toString();
    const auto requestID = body.isObject() ? textEntry(object, QStringLiteral("requestId")) : std::nullopt;
    if (requestID) {
        if (requestID != currentProcessingRequestID) {
            print(QStringLiteral("[DEBUG] Ignoring stale archiveError for request ") + *requestID + QStringLiteral(", active=")
                  + currentProcessingRequestID.value_or(QStringLiteral("nil")));
            return;
        }
    } else if (currentProcessingRequestID) {
        return;
    }
    print(QStringLiteral("[ERROR] HtmlArchiveEngine processing failed: ") + errorText);
    if (m_processingContinuation) {
        debug(QStringLiteral("archiveError accepted: ") + errorText, currentProcessingRequestID);
        resumeProcessing(unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, errorText))));
    }
}

void SingleFileCaptureService::webContentProcessDidTerminate()
{
    print(QStringLiteral("[ERROR] Web content process terminated unexpectedly"));
    resumeNavigation(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, terminatedText))));
    resumeProcessing(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, terminatedText))));
}

// ----- cancellation and disposal -----

void SingleFileCaptureService::cancelCapture()
{
    // The run's token goes first, so that every step still waiting ends
    // with the cancellation and nothing of this run touches the next one.
    m_runToken = 0;
    if (m_compressor)
        m_compressor->cancel();
    resumeNavigation(unexpected(SingleFileRunError::cancelled()));
    if (auto wait = std::exchange(m_processingContinuation, std::nullopt))
        wait->resolve(unexpected(SingleFileRunError::cancelled()));
    resetCaptureState();
}

void SingleFileCaptureService::resetCaptureState()
{
    stopWatchdogs();
    clearProgress();
    releaseCompression();
    tearDownWebView(m_webView);
    m_webView = nullptr;
    m_navigationContinuation.reset();
    m_processingContinuation.reset();
    currentArchiveRequestID.reset();
    progressCallback = nullptr;
}

void SingleFileCaptureService::discardWebViewAfterTimeout(bool persistentStore)
{
    stopWatchdogs();
    clearProgress();
    m_navigationContinuation.reset();
    m_processingContinuation.reset();
    releaseCompression();
    tearDownWebView(m_webView);
    m_webView = nullptr;
    print(QStringLiteral("[DEBUG] Discarded WKWebView context (%1 store) after timeout")
              .arg(persistentStore ? QStringLiteral("persistent") : QStringLiteral("isolated")));
}

void SingleFileCaptureService::releaseCompression()
{
    // A capture waiting for its compressed page is released before the state goes.
    if (auto completion = std::exchange(compressionCompletion, nullptr))
        completion(SingleFileRunError::cancelled());
    compressionContext = QVariant();
    compressionInFlight = false;
}

void SingleFileCaptureService::removeCaptureMessageHandlers(OffscreenPage *view)
{
    if (!view)
        return;
    for (const QString &name : captureHandlerNames())
        view->removeMessageHandler(name);
    view->removeMessageHandler(QStringLiteral("nativeFetch"));
}

void SingleFileCaptureService::tearDownWebView(OffscreenPage *view)
{
    if (!view)
        return;
    view->stopLoading();
    disconnect(view, nullptr, this, nullptr);
    removeCaptureMessageHandlers(view);
    if (view == m_webViewOwned.get())
        m_deferredCleanupWebViews.push_back(std::move(m_webViewOwned));
    if (view == m_webView)
        m_webView = nullptr;

    // The parked views go 3 seconds after the last teardown; a teardown that
    // comes in the meantime lets the earlier clean-up release everything now.
    if (m_deferredCleanupTask) {
        m_deferredCleanupTask->stop();
        m_deferredCleanupTask.release()->deleteLater();
        QTimer::singleShot(0, this, &SingleFileCaptureService::releaseParkedWebViews);
    }
    m_deferredCleanupTask = std::make_unique<QTimer>();
    m_deferredCleanupTask->setSingleShot(true);
    connect(m_deferredCleanupTask.get(), &QTimer::timeout, this, &SingleFileCaptureService::releaseParkedWebViews);
    m_deferredCleanupTask->start(3000);
}

void SingleFileCaptureService::releaseParkedWebViews()
{
    m_deferredCleanupWebViews.clear();
}
