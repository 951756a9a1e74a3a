// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SerializerRun.h"

#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/engine/CaptureViewSession.h"
#include "platform/web/OffscreenPage.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUuid>

namespace {

using CaptureDiagnostics::print;

// Tells the engine's glue that the page is saved as it stands (see engineGlue).
const QString finishNowScript = QStringLiteral("if (typeof globalThis.pelFinishNow === \"function\") globalThis.pelFinishNow();");
// Ends what an earlier run's finishing left behind (see engineGlue).
const QString fetchAgainScript = QStringLiteral("if (typeof globalThis.pelFetchAgain === \"function\") globalThis.pelFetchAgain();");

// The text abc is serialised as ["abc"], 7 bytes; taking 5 bytes from offset 1 drops the brackets
// and leaves "abc" with its quotes. Quotes and backslashes inside the value come out escaped, so a
// request ID or selector can be pasted into a script.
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
    // The default number format keeps six significant digits: a status of 404 prints as 404, while
    // 1234567 prints as 1.23457e+06. That is enough for trace lines, not for values to compute
    // with.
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
    // Undefined is what a lookup of a missing key gives, so "nil" in the log means the key was
    // absent and "Null" that it was there with a null.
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

// A missing key and a value that is not a string both give nullopt. An empty string is still a
// value, so callers that treat an ID as present get it even when it is empty.
std::optional<QString> textEntry(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace

SerializerRun::SerializerRun(CaptureViewSession &session, CurrentCaptureRun currentRun, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_currentRun(std::move(currentRun))
    , m_progress([this](const QString &line, const std::optional<QString> &engineID) { debug(line, engineID); })
{
}

SerializerRun::~SerializerRun()
{
    stopWatchdogs();
}

// The archive request ID is asked for at each call, so a line carries the ID of the capture
// current at that moment, not of the one current when this object was made.
void SerializerRun::debug(const QString &line, const std::optional<QString> &engineID) const
{
    CaptureDiagnostics::debugTrace(m_currentRun().archiveRequestID, engineID, line);
}

// Builds the engine's script texts from four resources and keeps them for later runs. Nothing is
// kept until all four were read, so a failed load is tried again at the next call.
Expected<SerializerRun::EngineScript, SingleFileError> SerializerRun::loadScript()
{
    if (m_engineScript)
        return *m_engineScript;
    const auto hooks = CaptureScripts::readResource(QStringLiteral("single-file-hooks-frames"), QStringLiteral("js"));
    const auto bootstrap = CaptureScripts::readResource(QStringLiteral("single-file-bootstrap"), QStringLiteral("js"));
    const auto library = CaptureScripts::readResource(QStringLiteral("single-file"), QStringLiteral("js"));
    const auto frames = CaptureScripts::readResource(QStringLiteral("single-file-frames"), QStringLiteral("js"));
    if (!hooks || !bootstrap || !library || !frames)
        return unexpected(SingleFileError(SingleFileError::javascriptResourcesNotFound));
    EngineScript script;
    // The function wrapper keeps the hooks' own declarations out of the page's global scope. The
    // line break before the closing brace matters: a resource ending in a line comment would
    // otherwise swallow it.
    script.pageWorld = QStringLiteral("(function () {\n// frame hooks of the serialisation library\n") + *hooks
        + QStringLiteral("\n})();");
    // Bootstrap, library and glue share one function scope, so a later part can use what an
    // earlier one declared. The text is a bare function expression because it is used twice:
    // called at once in isolatedWorld, and stored as a property's value in definition.
    const QString body = QStringLiteral("function () {\n// bootstrap of the serialisation library\n") + *bootstrap
        + QStringLiteral("\n\n// the serialisation library\n") + *library
        + QStringLiteral("\n\n// the application's glue\n") + CaptureScripts::engineGlue() + QStringLiteral("\n}");
    script.isolatedWorld = QStringLiteral("(") + body + QStringLiteral(")()");
    // Only defined, not run: the library starts after the page's load, as
    // before. Frames never serialise on their own: they get the library's
    // frame side, which answers the main page's request for their document,
    // the only way to reach a frame of another origin from the page.
    const QString name = QStringLiteral("pelSerializerEngine");
    script.definition = QStringLiteral("if (window === window.top) Object.defineProperty(globalThis, \"") + name
        + QStringLiteral("\", { value: ") + body + QStringLiteral(", configurable: true });\nelse (function () {\n") + *frames
        + QStringLiteral("\n})();");
    // The result is wrapped so that the two cases stay apart: { absent: true } means the function
    // is not defined in this document, while { value: ... } means it ran, even if it returned
    // nothing.
    script.callDefined = QStringLiteral("typeof globalThis.") + name + QStringLiteral(" === \"function\" ? { value: globalThis.")
        + name + QStringLiteral("() } : { absent: true }");
    m_engineScript = script;
    return script;
}

// Prepares the document in a fixed order: first the frame hooks in the page's own world, then the
// engine in the messaging world, where execute later calls it. The text the engine's start
// returned is the result. Failures come back as values: a missing view or resource, a script
// error, or a cancellation when the view goes away in between.
QCoro::Task<SerializerRun::TextResult> SerializerRun::inject()
{
    QPointer<OffscreenPage> view = m_session.webView();
    if (!view)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptResourcesNotFound)));
    const auto script = loadScript();
    if (!script)
        co_return unexpected(SingleFileRunError(script.error()));
    QElapsedTimer timer;
    timer.start();
    const auto hooked = co_await view->evaluate(script->pageWorld);
    debug(QStringLiteral("Injected the frame hooks in %1 ms").arg(timer.restart()));
    // The view can be destroyed while an evaluation is awaited, and the QPointer is then null.
    // This is checked before the evaluation's own error, so that a closed view counts as a
    // cancellation and not as a script failure.
    if (!view)
        co_return unexpected(SingleFileRunError::cancelled());
    if (!hooked)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, hooked.error().message)));
    // A document made before the definition was registered (or by the page's
    // own scripts replacing it) lacks it and gets the whole text.
    auto loaded = co_await view->evaluate(script->callDefined, OffscreenPage::messagingWorld());
    // Three outcomes follow. With { value: ... } the engine has run and its value is unpacked;
    // with { absent: true } the whole text is sent; after an evaluation error neither happens, and
    // the error is reported further down.
    bool predefined = loaded && !loaded->toObject().contains(QStringLiteral("absent"));
    if (predefined)
        loaded = loaded->toObject().value(QStringLiteral("value"));
    else if (view && loaded)
        loaded = co_await view->evaluate(script->isolatedWorld, OffscreenPage::messagingWorld());
    // The timer was restarted when the hooks were traced, so this figure covers the engine step
    // alone.
    debug(QStringLiteral("Injected the engine in %1 ms (%2)")
              .arg(timer.elapsed())
              .arg(predefined ? QStringLiteral("defined with the document") : QStringLiteral("sent whole")));
    if (!view)
        co_return unexpected(SingleFileRunError::cancelled());
    if (!loaded)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, loaded.error().message)));
    co_return loaded->toString();
}

// ----- engine run -----

QString SerializerRun::buildCallScript(const QString &requestID, bool full, bool preserveScripts,
                                                  bool removeHiddenElements) const
{
    // Writes a bool as the JavaScript word. Of the arguments, full is the opposite of
    // compatibility mode: execute passes it negated.
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The same ID goes into the options and into both callbacks, so whatever this run posts can be
    // told from the messages of an earlier run that is still alive in the page.
    const QString id = jsonLiteral(requestID);
    // Six options follow full: the removal of unused styles, unused fonts, alternative fonts and
    // alternative medias, and the compression of HTML and CSS. A compatibility run switches these
    // off and otherwise gets the same options. Scripts are blocked unless they are to be
    // preserved.
    const QString options = QStringLiteral("{\n")
        + QStringLiteral("  removeHiddenElements: ") + flag(removeHiddenElements) + QStringLiteral(",\n")
        + QStringLiteral("  removedElementsSelector: ") + jsonLiteral(m_removedElementsSelector) + QStringLiteral(",\n")
        + QStringLiteral("  removeUnusedStyles: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral("  removeUnusedFonts: ") + flag(full) + QStringLiteral(",\n")
        + QStringLiteral("  removeImports: true,\n  removeFrames: false,\n  removeNoScriptTags: false,\n")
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
    // The outcome comes back as a posted message, not as the value of the evaluation;
    // didReceiveScriptMessage passes it on to the waiting execute. The error callback turns an
    // empty, null or undefined error into "Unknown error", so the text it posts is not empty.
    return QStringLiteral("window.processPageWithCallback(") + options
        + QStringLiteral(",\nfunction (result) { window.webkit.messageHandlers.archiveSuccess.postMessage({ requestId: ") + id
        + QStringLiteral(", payload: result }); },\nfunction (error) { const text = error === undefined || error === null ? \"\" : String(error); "
                         "window.webkit.messageHandlers.archiveError.postMessage({ requestId: ")
        + id + QStringLiteral(", error: text || \"Unknown error\" }); });");
}

// Leaves the three pointers null, so a second call does nothing, and startFinishGrace, which tests
// its pointer, can arm a new timer for the next run.
void SerializerRun::stopWatchdogs()
{
    // A watchdog may be the caller: let its timer go once its signal returned.
    for (auto *task : {&m_processingTimeoutTask, &m_processingNoProgressTask, &m_finishGraceTask}) {
        if (*task) {
            (*task)->stop();
            task->release()->deleteLater();
        }
    }
}

void SerializerRun::finish(TextResult result)
{
    // The wait is taken out of the member before anything else, so the run can be resolved once at
    // most: a later message or timer finds no wait and has nothing to answer.
    auto wait = std::exchange(m_processingContinuation, std::nullopt);
    stopWatchdogs();
    m_progress.clear();
    // Resolved last, because the resumed caller may go on to start the next run; by then the old
    // timers and the old progress must be gone, or this call would wipe the new run's state.
    if (wait)
        wait->resolve(std::move(result));
}

// Starts one engine run and waits for its end. The answer can come from the page's success or
// error message, the timeout or no-progress timer, the document taken as it stands, a failed
// script call or cancelWait. Each of them goes through m_processingContinuation, and the first to
// take it decides the result.
QCoro::Task<SerializerRun::TextResult> SerializerRun::execute(
    double timeoutSeconds, bool compatibilityMode, std::optional<double> noProgressTimeoutSeconds, bool preserveScripts,
    bool removeHiddenElements, QString archiveRequestID)
{
    Q_UNUSED(archiveRequestID); // the capture's ID reaches the trace through the run's own state
    OffscreenPage *view = m_session.webView();
    if (!view)
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, QStringLiteral("WebView not initialized"))));
    // Each call gets a fresh ID. Messages and timers compare it with the one in m_progress, which
    // is how leftovers of an earlier run are recognised and ignored.
    const QString requestID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QDateTime startedAt = QDateTime::currentDateTimeUtc();
    QString callScript = buildCallScript(requestID, !compatibilityMode, preserveScripts, removeHiddenElements);
    // The prefix is part of the same script and runs before the engine call, so the glue is
    // already in the right mode when the engine starts: finish at once, or fetch normally again
    // after an earlier run was told to finish.
    callScript = (m_currentRun().finishNow ? finishNowScript : fetchAgainScript) + QLatin1Char('\n') + callScript;

    OneShot<TextResult> wait;
    // The run's state is set up before the script is sent, since messages may come as soon as it
    // runs. The member is a copy of the local wait: resolving it wakes the co_await at the end of
    // this method.
    stopWatchdogs();
    m_progress.begin(requestID, startedAt);
    m_processingContinuation = wait;
    m_preserveScripts = preserveScripts;
    m_takingDocument = false;
    // A request to finish that came while no run was waiting made finishNow return early, so the
    // grace period starts here instead. It has to follow begin, because startFinishGrace needs the
    // run's ID.
    if (m_currentRun().finishNow)
        startFinishGrace();

    // A limit of zero or less means the same as no limit: the no-progress watchdog is not created.
    const bool withNoProgress = noProgressTimeoutSeconds && *noProgressTimeoutSeconds > 0;
    debug(QStringLiteral("HtmlArchiveEngine processing started (compatibility=%1, timeout=%2s%3)")
              .arg(compatibilityMode ? QStringLiteral("true") : QStringLiteral("false"))
              .arg(qint64(timeoutSeconds))
              .arg(withNoProgress ? QStringLiteral(", noProgress=%1s").arg(qint64(*noProgressTimeoutSeconds)) : QString()),
          requestID);

    m_processingTimeoutTask = std::make_unique<QTimer>();
    m_processingTimeoutTask->setSingleShot(true);
    connect(m_processingTimeoutTask.get(), &QTimer::timeout, this, [this, requestID, timeoutSeconds] {
        // The timer speaks for the run it was made for. If another run has begun, or this one has
        // already been answered, it must not end anything.
        if (m_progress.requestID() != requestID || !m_processingContinuation)
            return;
        // A page to be saved as it stands is saved so, not failed.
        if (m_currentRun().finishNow) {
            takeDocumentAsItStands(requestID);
            return;
        }
        print(QStringLiteral("[ERROR] HtmlArchiveEngine processing timed out after %1s").arg(qint64(timeoutSeconds)));
        finish(unexpected(SingleFileRunError(SingleFileError(SingleFileError::timeout))));
    });
    // QTimer takes an int of milliseconds. 240 seconds become 240000; a huge limit is cut to
    // 2000000000, about 23 days, which stays below the int maximum of 2147483647.
    m_processingTimeoutTask->start(int(std::min(timeoutSeconds * 1000.0, 2.0e9)));

    if (withNoProgress) {
        const double limit = *noProgressTimeoutSeconds;
        // Forgets the processor time measured in an earlier run, so that the first measurement of
        // this one is a starting point and is not compared with an old figure.
        m_pageProcessorMs.reset();
        m_processingNoProgressTask = std::make_unique<QTimer>();
        connect(m_processingNoProgressTask.get(), &QTimer::timeout, this, [this, requestID, startedAt, limit] {
            if (m_progress.requestID() != requestID || !m_processingContinuation)
                return;
            // Asked before the elapsed time is read, because an ask still unanswered from the last
            // look counts as activity at once and can save the run in this very check. The answer
            // to a new ask comes later and helps a later check.
            notePageWork(requestID);
            const QDateTime reference = m_progress.lastProgressAt().value_or(startedAt);
            // With a limit of 30 seconds, a last progress 29.4 seconds ago lets the run go on, and
            // one 30 seconds ago or more ends it. Before the first report, begin's start time is
            // the reference.
            if (limit > double(reference.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0)
                return;
            if (m_currentRun().finishNow) {
                takeDocumentAsItStands(requestID);
                return;
            }
            print(QStringLiteral("[ERROR] HtmlArchiveEngine processing stalled: no progress for %1s").arg(qint64(limit)));
            // Traced before finish is called, since finish clears the last type and the event
            // count shown here.
            debug(QStringLiteral("HtmlArchiveEngine probe stalled (no progress) lastType=%1, events=%2")
                      .arg(m_progress.lastType().value_or(QStringLiteral("unknown")))
                      .arg(m_progress.eventCount()),
                  requestID);
            finish(unexpected(SingleFileRunError(SingleFileError::stalled(limit))));
        });
        // This timer repeats, looking about once a second, so a stall is noticed at the first look
        // after the limit has passed.
        m_processingNoProgressTask->start(1000);
    }

    // Kept apart from the ID in m_progress on purpose: finish clears that one, also after a
    // timeout, while the engine may still be working in the page. This one stays until the page
    // tells the end, the call fails or the page goes, and stopEarlierRun relies on it.
    m_runInPage = requestID;
    // Runs on its own, without being awaited, so the method can go on to wait for the message.
    // What it needs is passed as parameters, which are copied into the coroutine's frame; captures
    // would be lost with the lambda object after this statement. The QPointer tells whether this
    // object still exists after the evaluation.
    [](QPointer<SerializerRun> self, QPointer<OffscreenPage> view, QString script, QString requestID) -> QCoro::Task<> {
        const auto evaluated = co_await view->evaluate(script, OffscreenPage::messagingWorld());
        // A call that failed started nothing in the page.
        if (!evaluated && self && self->m_runInPage == requestID)
            self->noteRunEnded(requestID);
        // A renderer that died is the termination path's to report.
        if (evaluated || !self || self->m_progress.requestID() != requestID
            || evaluated.error().kind == WebError::ContentProcessTerminated)
            co_return;
        const bool pending = self->m_processingContinuation.has_value();
        if (pending)
            self->debug(QStringLiteral("HtmlArchiveEngine JavaScript call failed: ") + evaluated.error().message, requestID);
        self->finish(unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, evaluated.error().message))));
    }(this, view, callScript, requestID);

    co_return co_await wait;
}

// Called at each look of the no-progress timer. It compares the renderer's processor time with the
// previous answer and, if enough was used in between, moves the time of the last progress forward
// without counting a report.
void SerializerRun::notePageWork(const QString &requestID)
{
    // Progress is work done: the library reports nothing while it lays out
    // and measures a large page, which on a busy machine can outlast the
    // no-progress limit. The renderer of the capture's own page says how
    // much processor time it has used; another tab's or a crawl's renderer,
    // however busy, is not counted. That renderer answers from its main
    // thread: an ask still unanswered at the next look means the thread is
    // in one long task of this page, which is work on it too.
    QPointer<OffscreenPage> view = m_session.webView();
    if (!view)
        return;
    if (m_askingProcessorTime) {
        m_progress.noteActivity();
        return;
    }
    // Set until the answer arrives, so there is at most one ask under way, however often the timer
    // looks.
    m_askingProcessorTime = true;
    [](QPointer<SerializerRun> self, QPointer<OffscreenPage> view, QString requestID) -> QCoro::Task<> {
        const auto measured = co_await view->rendererProcessorSeconds();
        if (!self)
            co_return;
        // Cleared before the other checks, also when the measurement failed or another run has
        // begun. If it stayed set, each later look would take it for a long task, and a stalled
        // run would never be ended.
        self->m_askingProcessorTime = false;
        if (!measured || self->m_progress.requestID() != requestID)
            co_return;
        const qint64 used = qint64(*measured * 1000.0);
        // The new figure replaces the old one at each answer. With 12000 ms before and 12350 ms
        // now, 350 is compared with pageWorkPerCheckMs; the first answer has nothing to compare
        // with and only sets the starting point.
        const std::optional<qint64> before = std::exchange(self->m_pageProcessorMs, used);
        if (before && used - *before >= pageWorkPerCheckMs)
            self->m_progress.noteActivity();
    }(this, view, requestID);
}

// Sorts the page's messages by handler name; other names are ignored. A message to errorHandler is
// only printed and does not end the run, whereas archiveSuccess and archiveError can.
void SerializerRun::didReceiveScriptMessage(const QString &name, const QJsonValue &body)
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

void SerializerRun::onProgressMessage(const QJsonValue &body)
{
    if (body.isObject()) {
        const QJsonObject object = body.toObject();
        const QJsonValue source = object.value(QStringLiteral("source"));
        if (source == QJsonValue(QStringLiteral("singlefile"))) {
            // These are the engine's own reports and the only messages that go into the progress
            // record; record itself drops those with another run's ID.
            m_progress.record(textEntry(object, QStringLiteral("requestId")), textEntry(object, QStringLiteral("progressType")));
            return;
        }
        if (source == QJsonValue(QStringLiteral("pelFetch"))) {
            const QString event = textEntry(object, QStringLiteral("event")).value_or(QStringLiteral("?"));
            const QString url = textEntry(object, QStringLiteral("url")).value_or(QStringLiteral("?"));
            QStringList details;
            // Only keys that are present are listed, so a trace may read "status=404" alone. A key
            // sent with a null shows as "nativeError=null".
            for (const QString &key : {QStringLiteral("status"), QStringLiteral("pageError"), QStringLiteral("nativeError")}) {
                if (object.contains(key))
                    details.append(key + QLatin1Char('=') + textForm(object.value(key)));
            }
            debug(QStringLiteral("Resource fetch ") + event + QStringLiteral(": ") + url + QLatin1Char(' ') + details.join(QLatin1Char(' ')),
                  m_progress.requestID());
            // A failed fetch is also printed as a warning, but does not fail the run: the engine
            // goes on and reports its own end.
            if (event == QLatin1String("failed"))
                print(QStringLiteral("[WARN] Resource fetch failed: ") + url + QLatin1Char(' ') + details.join(QLatin1Char(' ')));
            return;
        }
    }
    // What is left is a progress text for the user interface, either as the message entry of an
    // object or as the bare body. Anything that is not a string is dropped, as is a text when the
    // current run has no progress callback.
    const QJsonValue message = body.isObject() ? body.toObject().value(QStringLiteral("message")) : body;
    if (message.isString() && m_currentRun().progress)
        m_currentRun().progress(message.toString());
}

void SerializerRun::onSuccessMessage(const QJsonValue &body)
{
    if (!body.isObject()) {
        print(QStringLiteral("[ERROR] Invalid success message format - not a dictionary"));
        if (m_processingContinuation)
            finish(unexpected(SingleFileRunError(SingleFileError(SingleFileError::noContentReturned))));
        return;
    }
    const QJsonObject object = body.toObject();
    // Noted before the ID is compared with the active run. A run that timed out earlier can still
    // report its end here; its content is ignored below, but stopEarlierRun may be waiting to hear
    // of it.
    noteRunEnded(textEntry(object, QStringLiteral("requestId")));
    if (const auto requestID = textEntry(object, QStringLiteral("requestId"))) {
        // With no run active there is no ID to match, so a late message that carries one is
        // dropped here as well.
        if (requestID != m_progress.requestID()) {
            print(QStringLiteral("[DEBUG] Ignoring stale archiveSuccess for request ") + *requestID + QStringLiteral(", active=")
                  + m_progress.requestID().value_or(QStringLiteral("nil")));
            return;
        }
    } else if (m_progress.requestID()) {
        return; // a message without an ID cannot be told from an older run's
    }
    const QJsonValue payload = object.value(QStringLiteral("payload"));
    // The result normally sits under payload; without an object there, the message itself is read
    // as the result.
    const QJsonObject result = payload.isObject() ? payload.toObject() : object;
    const QJsonValue content = result.value(QStringLiteral("content"));
    if (!content.isString()) {
        print(QStringLiteral("[ERROR] Content key exists but is not a String. Type: ") + typeName(content));
        // An answer without usable content ends a waiting run at once, so that it does not sit
        // until the timeout. With nobody waiting, the log line is all that happens.
        if (m_processingContinuation)
            finish(unexpected(SingleFileRunError(SingleFileError(SingleFileError::noContentReturned))));
        return;
    }
    const QString text = content.toString();
    print(QStringLiteral("[DEBUG] Archive processing succeeded, content length: ") + QString::number(text.size()));
    const QJsonValue stats = result.value(QStringLiteral("stats"));
    // Cut to 800 characters to keep a long statistics object from flooding the trace.
    if (stats.isObject() && !stats.toObject().isEmpty())
        debug(QStringLiteral("SingleFile stats: ") + textForm(stats).left(800), m_progress.requestID());
    if (m_processingContinuation) {
        debug(QStringLiteral("archiveSuccess accepted (contentLength=%1)").arg(text.size()), m_progress.requestID());
        // Comes after the trace lines, which still need the ID that finish clears.
        finish(text);
    }
}

void SerializerRun::onErrorMessage(const QJsonValue &body)
{
    const QJsonObject object = body.toObject();
    // The default stays when the body is neither a string nor an object with a text under error,
    // so the failure has a message in each case.
    QString errorText = QStringLiteral("Unknown error");
    if (body.isObject() && object.value(QStringLiteral("error")).isString())
        errorText = object.value(QStringLiteral("error")).toString();
    else if (body.isString())
        errorText = body.toString();
    const auto requestID = body.isObject() ? textEntry(object, QStringLiteral("requestId")) : std::nullopt;
    // As with a success, the end is noted before the stale check, because a failed run has left
    // the page too.
    noteRunEnded(requestID);
    if (requestID) {
        if (requestID != m_progress.requestID()) {
            print(QStringLiteral("[DEBUG] Ignoring stale archiveError for request ") + *requestID + QStringLiteral(", active=")
                  + m_progress.requestID().value_or(QStringLiteral("nil")));
            return;
        }
    } else if (m_progress.requestID()) {
        // A message without an ID, such as a bare text, cannot be assigned to a run and is dropped
        // while one is active.
        return;
    }
    print(QStringLiteral("[ERROR] HtmlArchiveEngine processing failed: ") + errorText);
    if (m_processingContinuation) {
        debug(QStringLiteral("archiveError accepted: ") + errorText, m_progress.requestID());
        finish(unexpected(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed, errorText))));
    }
}

// Asks the run in progress to end early with what it has. With no run waiting it does nothing; the
// next execute reads the finishNow flag of the current run and sends the same script itself.
void SerializerRun::finishNow()
{
    QPointer<OffscreenPage> view = m_session.webView();
    if (!view || !m_processingContinuation)
        return;
    [](QPointer<OffscreenPage> view) -> QCoro::Task<> {
        if (view)
            co_await view->evaluate(finishNowScript, OffscreenPage::messagingWorld());
    }(view);
    // The grace period starts without waiting for the script's answer, so a page too busy to run
    // it is still cut off in time.
    startFinishGrace();
}

void SerializerRun::startFinishGrace()
{
    // There is one grace timer per run: asking again does not extend the period. Without an active
    // run there is no ID to bind it to.
    if (m_finishGraceTask || !m_progress.requestID())
        return;
    const QString requestID = *m_progress.requestID();
    m_finishGraceTask = std::make_unique<QTimer>();
    m_finishGraceTask->setSingleShot(true);
    connect(m_finishGraceTask.get(), &QTimer::timeout, this, [this, requestID] { takeDocumentAsItStands(requestID); });
    m_finishGraceTask->start(m_limits.finishGraceMs);
}

namespace {

// The page's document as it stands: its stylesheets that can be read
// written into it, addresses made absolute (the saved copy is not at the
// page's address), scripts left out unless kept.
QString documentAsItStandsScript(bool preserveScripts)
{
    // Works on a clone, so the live page stays as it is. Cloned links have no loaded sheet, so the
    // rules are read from the live ones, paired by index since both lists are in document order.
    // Reading cssRules throws for a sheet of another origin; the catch keeps that link, which then
    // gets its full address. The href and src properties give the resolved address, so "a.png"
    // becomes absolute; the typeof test skips SVG elements, whose href is an object.
    return QStringLiteral(R"JS((() => {
  const root = document.documentElement;
  if (!root) return null;
  const copy = root.cloneNode(true);
  const liveSheets = Array.from(document.querySelectorAll("link[rel~='stylesheet' i]"));
  Array.from(copy.querySelectorAll("link[rel~='stylesheet' i]")).forEach((link, index) => {
    const sheet = liveSheets[index] && liveSheets[index].sheet;
    try {
      if (!sheet) return;
      const style = document.createElement("style");
      style.textContent = Array.from(sheet.cssRules, rule => rule.cssText).join(String.fromCharCode(10));
      link.replaceWith(style);
    } catch (e) {}
  });
  copy.querySelectorAll("[href]").forEach(e => { if (typeof e.href === "string" && e.href) e.setAttribute("href", e.href); });
  copy.querySelectorAll("[src]").forEach(e => { if (typeof e.src === "string" && e.src) e.setAttribute("src", e.src); });
  if (!%1) copy.querySelectorAll("script").forEach(e => e.remove());
  return "<!DOCTYPE html>" + copy.outerHTML;
})())JS")
        .arg(preserveScripts ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace

void SerializerRun::takeDocumentAsItStands(const QString &requestID)
{
    QPointer<OffscreenPage> view = m_session.webView();
    // Reached from the grace timer and from both watchdogs. The no-progress timer keeps looking
    // while the document is being taken, and m_takingDocument stops it from asking a second time;
    // execute clears the flag for the next run.
    if (!view || !m_processingContinuation || m_progress.requestID() != requestID || m_takingDocument)
        return;
    m_takingDocument = true;
    debug(QStringLiteral("HtmlArchiveEngine had not ended %1 ms after the page was to be saved as it stands: "
                         "the document as it stands is taken")
              .arg(m_limits.finishGraceMs),
          requestID);
    [](QPointer<SerializerRun> self, QPointer<OffscreenPage> view, QString script, QString requestID) -> QCoro::Task<> {
        const auto taken = co_await view->evaluate(script, OffscreenPage::messagingWorld());
        // The engine may have ended by itself during the evaluation. Its result was then already
        // delivered, and this copy is dropped.
        if (!self || !self->m_processingContinuation || self->m_progress.requestID() != requestID)
            co_return;
        // A page without a root element gives null, which is not a string. That, an empty text and
        // a failed evaluation all end the run with noContentReturned, as there is nothing further
        // to fall back on.
        if (!taken || !taken->isString() || taken->toString().isEmpty()) {
            print(QStringLiteral("[WARN] The document as it stands could not be taken: ")
                + (taken ? (taken->isString() ? QStringLiteral("no document") : QStringLiteral("not a text"))
                         : taken.error().message));
            self->finish(unexpected(SingleFileRunError(SingleFileError(SingleFileError::noContentReturned))));
            co_return;
        }
        print(QStringLiteral("[DEBUG] The document as it stands was taken, content length: ")
            + QString::number(taken->toString().size()));
        self->finish(taken->toString());
    }(this, view, documentAsItStandsScript(m_preserveScripts), requestID);
}

void SerializerRun::noteRunEnded(const std::optional<QString> &requestID)
{
    // Only the run known to be in the page counts. A message without an ID, or with the ID of a
    // run already replaced, leaves the state alone.
    if (!requestID || m_runInPage != requestID)
        return;
    m_runInPage.reset();
    // Resumed once the message that told the end has been handled in full.
    if (auto waiting = std::exchange(m_runInPageEnded, std::nullopt))
        QMetaObject::invokeMethod(this, [ended = *waiting]() mutable { ended.resolve(true); }, Qt::QueuedConnection);
}

// Makes sure that the previous run has left the page before another starts. True means the page is
// free, also when there was no run or no usable view; false means the run did not end in time or
// this object was destroyed meanwhile.
QCoro::Task<bool> SerializerRun::stopEarlierRun()
{
    QPointer<OffscreenPage> view = m_session.webView();
    if (!m_runInPage || !view || !view->isUsable()) {
        m_runInPage.reset();
        co_return true;
    }
    const QString requestID = *m_runInPage;
    debug(QStringLiteral("The earlier run is still in the page: it is told to finish before the next one starts"), requestID);
    OneShot<bool> ended;
    // Stored before the script is sent, so that noteRunEnded finds it even if the run ends
    // quickly.
    m_runInPageEnded = ended;
    // Its fetches end within a second of this; its own work ends with its
    // next step, and it reports the end like any run (its result unused).
    [](QPointer<OffscreenPage> view) -> QCoro::Task<> {
        if (view)
            co_await view->evaluate(finishNowScript, OffscreenPage::messagingWorld());
    }(view);
    QTimer limit;
    limit.setSingleShot(true);
    // The timer answers false if the limit passes first; true comes from noteRunEnded, or from
    // reset when the page goes.
    connect(&limit, &QTimer::timeout, this, [ended]() mutable { ended.resolve(false); });
    limit.start(m_limits.earlierRunStopMs);
    QPointer<SerializerRun> self = this;
    const bool stopped = co_await ended;
    // This object may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self)
        co_return false;
    // After a timeout the member still holds this wait and is emptied. The comparison leaves alone
    // a wait that another call may have stored meanwhile. m_runInPage stays set after a timeout,
    // so a later call asks that run to stop again.
    if (m_runInPageEnded && *m_runInPageEnded == ended)
        m_runInPageEnded.reset();
    debug(stopped ? QStringLiteral("The earlier run ended")
                  : QStringLiteral("The earlier run had not ended %1 ms after it was told to finish").arg(m_limits.earlierRunStopMs),
          requestID);
    co_return stopped;
}

// Answers the waiting caller and nothing more. Timers still running find no wait and return, and
// m_runInPage is kept because the engine may still be working in the page.
void SerializerRun::cancelWait()
{
    if (auto wait = std::exchange(m_processingContinuation, std::nullopt))
        wait->resolve(unexpected(SingleFileRunError::cancelled()));
}

void SerializerRun::reset()
{
    stopWatchdogs();
    m_progress.clear();
    // The wait is dropped here without an answer; cancelWait is the method that resolves it, and
    // has to come first if a caller must be told.
    m_processingContinuation.reset();
    // The page goes with the reset: a run in it goes too.
    m_runInPage.reset();
    // With the page gone the earlier run is over, so whoever waits in stopEarlierRun gets true.
    if (auto waiting = std::exchange(m_runInPageEnded, std::nullopt))
        waiting->resolve(true);
}

// Chooses the limits for the two kinds of run and leaves the rest to execute. The full run has a
// no-progress limit besides its overall one, so it can fail early; the compatibility run has the
// overall limit alone.
QCoro::Task<SerializerRun::TextResult> SerializerRun::run(bool compatibilityMode, bool useBrowserCookies, bool reddit,
                                                          bool preserveScripts, bool removeHiddenElements,
                                                          QString archiveRequestID)
{
    if (!compatibilityMode) {
        const double limit = useBrowserCookies ? m_limits.fullProbeTimeoutWithCookies : m_limits.fullProbeTimeoutWithoutCookies;
        auto probing = execute(limit, false, m_limits.fullProbeNoProgressTimeout, preserveScripts, removeHiddenElements,
                               archiveRequestID);
        co_return co_await std::move(probing);
    }
    // With m_limits.timeout at 300, reddit gets 300 seconds, a run with browser cookies 240 and
    // one without 180. A timeout of 120 is below these caps and applies to all three.
    const double limit = std::min(m_limits.timeout, reddit ? m_limits.timeout : (useBrowserCookies ? 240.0 : 180.0));
    auto serialising = execute(limit, true, std::nullopt, preserveScripts, removeHiddenElements, archiveRequestID);
    co_return co_await std::move(serialising);
}
