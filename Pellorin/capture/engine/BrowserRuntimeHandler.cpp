// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/BrowserRuntimeHandler.h"

#include "platform/core/Log.h"
#include "platform/web/OffscreenPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUuid>

namespace {

// Answers requests that a page's script sends to native code: one-shot timers and resource
// fetches. A script put into the page turns each request into a promise kept under a request id;
// the message passes through onMessage and handleMethod, and sendResponse carries the reply back
// with that id to settle the promise. A timer is answered at once with its id, and its expiry
// reaches the page later as a document event. Page and handler may vanish during a wait, so both
// are held by QPointer and tested again afterwards.
const QString handlerName = QStringLiteral("browserRuntime");

QJsonObject errorReply(const QString &text)
{
    return QJsonObject{{QStringLiteral("error"), text}};
}

// The page side, in the messaging world: keeps the pending promises and posts requests.
QString shimScript()
{
    // The promise is stored before the message is posted, so a reply finds its entry. The
    // generated requestId is merged last and therefore replaces one the caller put into the body.
    return QStringLiteral(R"JS((() => {
if (window.pelBrowserRuntime) return;
window.__browserRuntimeCallbacks = window.__browserRuntimeCallbacks || {};
let next = 0;
window.pelBrowserRuntime = {
  sendMessage(body) {
    const requestId = "rt-" + (++next) + "-" + Math.random().toString(36).slice(2);
    return new Promise((resolve, reject) => {
      window.__browserRuntimeCallbacks[requestId] = { resolve, reject };
      const message = Object.assign({}, body, { requestId });
      try { window.webkit.messageHandlers.browserRuntime.postMessage(message); }
      catch (e) { delete window.__browserRuntimeCallbacks[requestId]; reject(e); }
    });
  }
};
})();)JS");
}

// Resolves the page's pending promise; id and reply arrive as arguments.
QString responseFunction()
{
    // Deleting the entry makes each id good for one reply; a second one finds nothing, logs a
    // warning and returns false.
    return QStringLiteral(R"JS(function (requestId, reply) {
  const callbacks = window.__browserRuntimeCallbacks;
  const entry = callbacks && Object.prototype.hasOwnProperty.call(callbacks, requestId) ? callbacks[requestId] : null;
  if (!entry) { console.warn("⚠️ No callback found for requestId:", requestId); return false; }
  try { entry.resolve(reply); }
  catch (e) { console.log("⚠️ Error in response callback:", e); entry.reject(e); }
  delete callbacks[requestId];
  return true;
})JS");
}

QString timeoutEventFunction()
{
    return QStringLiteral(R"JS(function (type, timerId) {
  console.log("⏰ [LazyTimeout] Dispatching timeout event for type:", type);
  document.dispatchEvent(new CustomEvent("__archive_timeout__", { detail: { method: "singlefile.lazyTimeout.onTimeout", type, timerId } }));
  console.log("✅ [LazyTimeout] Event dispatched in .page world");
  return { dispatched: true };
})JS");
}

// The body travels as base64 because JSON cannot hold raw bytes. The success flag says only that a
// response arrived: its status is passed on unjudged. Should a header name repeat, the last value
// wins.
QJsonObject fetchReply(const CaptureResourceFetch::Response &response)
{
    QJsonObject headers;
    for (const auto &[name, value] : response.headers)
        headers.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return QJsonObject{{QStringLiteral("success"), true},
                       {QStringLiteral("status"), response.status},
                       {QStringLiteral("headers"), headers},
                       {QStringLiteral("data"), QString::fromLatin1(response.body.toBase64())}};
}

} // namespace

BrowserRuntimeHandler::BrowserRuntimeHandler(QObject *parent)
    : QObject(parent)
{
}

BrowserRuntimeHandler::~BrowserRuntimeHandler() = default;

// Needs a live page. The activity test is held once per handler, so installing on another page
// replaces it for both.
void BrowserRuntimeHandler::install(OffscreenPage *page, std::function<bool()> active)
{
    m_active = std::move(active);
    QPointer<BrowserRuntimeHandler> self = this;
    QPointer<OffscreenPage> view = page;
    page->addUserScript(shimScript(), OffscreenPage::messagingWorld());
    page->addMessageHandler(handlerName, [self, view](const QJsonValue &body) {
        if (self)
            self->onMessage(body, view);
    });
}

void BrowserRuntimeHandler::onMessage(const QJsonValue &body, QPointer<OffscreenPage> page)
{
    const QJsonObject object = body.toObject();
    if (!body.isObject() || !object.value(QStringLiteral("method")).isString() || !object.value(QStringLiteral("requestId")).isString()) {
        Log::warning(QStringLiteral("Invalid browserRuntime message: ") + QString::fromUtf8(QJsonDocument::fromVariant(body.toVariant()).toJson(QJsonDocument::Compact)));
        return;
    }
    // While the test says inactive, a request is dropped without a reply and its promise stays
    // pending.
    if (m_active && !m_active())
        return;
    QPointer<BrowserRuntimeHandler> self = this;
    // State goes in as parameters, not captures: a coroutine copies its parameters into its frame,
    // while the lambda object is gone when this statement ends, possibly before a fetch has
    // finished.
    [](QPointer<BrowserRuntimeHandler> self, QJsonObject object, QPointer<OffscreenPage> page) -> QCoro::Task<> {
        const QString requestId = object.value(QStringLiteral("requestId")).toString();
        const QString method = object.value(QStringLiteral("method")).toString();
        const QJsonObject reply = co_await self->handleMethod(method, object, page);
        if (self)
            co_await self->sendResponse(page, requestId, reply);
    }(self, object, page);
}

QCoro::Task<QJsonObject> BrowserRuntimeHandler::handleMethod(QString method, QJsonObject body, QPointer<OffscreenPage> page)
{
    if (method == QLatin1String("singlefile.lazyTimeout.setTimeout"))
        co_return setLazyTimeout(body, page);
    if (method == QLatin1String("singlefile.lazyTimeout.clearTimeout"))
        co_return clearLazyTimeout(body);
    if (method == QLatin1String("singlefile.fetch") || method == QLatin1String("singlefile.fetchFrame"))
        co_return co_await fetch(body, page);
    Log::warning(QStringLiteral("Unknown browser.runtime method: ") + method);
    co_return errorReply(QStringLiteral("Unknown method: ") + method);
}

QJsonObject BrowserRuntimeHandler::setLazyTimeout(const QJsonObject &body, QPointer<OffscreenPage> page)
{
    const QJsonValue type = body.value(QStringLiteral("type"));
    const QJsonValue delay = body.value(QStringLiteral("delay"));
    // The delay must be a whole number: 250 passes, but 250.5 differs from its truncated 250 and
    // is refused. A negative delay passes here and is raised to 0 when the timer starts.
    if (!type.isString() || !delay.isDouble() || delay.toDouble() != double(qint64(delay.toDouble())))
        return errorReply(QStringLiteral("Missing type or delay"));
    const QString typeText = type.toString();
    const QString timerId = typeText + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (QTimer *previous = m_timeoutTimers.take(timerId))
        previous->deleteLater();
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    QPointer<BrowserRuntimeHandler> self = this;
    connect(timer, &QTimer::timeout, this, [self, page, typeText, timerId] {
        if (!self || !page)
            return;
        // Type and id go in as arguments: the page chose them.
        auto call = page->callFunction(timeoutEventFunction(), QJsonArray{typeText, timerId});
        // Taking the timer out of the map makes a later clear report it as not found. Deletion is
        // deferred because this code still runs inside that timer's own signal.
        if (QTimer *fired = self->m_timeoutTimers.take(timerId))
            fired->deleteLater();
        // Nothing waits for the dispatch; this task exists to log its failure, and owns the call
        // because it is moved in as an argument.
        [](QCoro::Task<OffscreenPage::Value> call) -> QCoro::Task<> {
            const auto result = co_await call;
            if (!result)
                Log::warning(QStringLiteral("Timeout event dispatch error: ") + result.error().message);
        }(std::move(call));
    });
    timer->start(std::max<qint64>(0, qint64(delay.toDouble())));
    // Inserting after the start is in time even for a delay of 0, since the timer fires only from
    // the event loop.
    m_timeoutTimers.insert(timerId, timer);
    return QJsonObject{{QStringLiteral("timerId"), timerId}, {QStringLiteral("success"), true}};
}

// Succeeds only while the timer is pending; an id that has fired or was already cleared gets an
// error reply. Stopping comes before the deferred deletion so that the timer cannot fire in
// between.
QJsonObject BrowserRuntimeHandler::clearLazyTimeout(const QJsonObject &body)
{
    const QJsonValue timerId = body.value(QStringLiteral("timerId"));
    if (!timerId.isString())
        return errorReply(QStringLiteral("Missing timerId"));
    QTimer *timer = m_timeoutTimers.take(timerId.toString());
    if (!timer)
        return errorReply(QStringLiteral("Timer not found: ") + timerId.toString());
    timer->stop();
    timer->deleteLater();
    return QJsonObject{{QStringLiteral("success"), true}};
}

QCoro::Task<QJsonObject> BrowserRuntimeHandler::fetch(QJsonObject body, QPointer<OffscreenPage> page)
{
    const QJsonValue urlValue = body.value(QStringLiteral("url"));
    const QUrl url(urlValue.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only absolute http and https addresses with a host go out; a data: or file: URL gets the
    // error reply.
    if (!urlValue.isString() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        co_return errorReply(QStringLiteral("Invalid URL"));
    // Created on the first fetch and reused by later ones. With a null jar the manager neither
    // stores cookies nor adds stored ones to requests.
    if (!m_session) {
        m_session = std::make_unique<QNetworkAccessManager>();
        m_session->setCookieJar(nullptr);
    }
    CaptureResourceFetch::Request request;
    request.url = url;
    // A page that is already gone leaves this URL empty; the fetch still runs.
    request.pageURL = page ? page->url() : QUrl();
    request.maxBytes = maxBodyBytes;
    request.deadline = deadline;
    const auto response = co_await CaptureResourceFetch::get(m_session.get(), request);
    if (!response)
        co_return errorReply(response.error().message);
    co_return fetchReply(*response);
}

QCoro::Task<> BrowserRuntimeHandler::sendResponse(QPointer<OffscreenPage> page, QString requestId, QJsonObject reply)
{
    if (!page) {
        Log::warning(QStringLiteral("Cannot send response: webView is nil"));
        co_return;
    }
    QJsonArray arguments;
    arguments.append(requestId);
    arguments.append(reply);
    // Must run in the world where the shim was installed, because the table of pending promises
    // hangs on that world's window object.
    const auto result = co_await page->callFunction(responseFunction(),
                                                    arguments, OffscreenPage::messagingWorld());
    if (!result)
        Log::warning(QStringLiteral("Response callback error: ") + result.error().message);
}
