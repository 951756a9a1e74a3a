// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OffscreenPage.h"
#include "NoPeerConnections.h"

#include "platform/core/Log.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace {

// The bridge installed in each messaging world; it lists exactly the handlers
// registered for that world. The binding under it is looked up when a message
// is posted: the browser may install it in a new world only after the
// document-start scripts ran.
const char messagingShim[] = R"JS(function (names) {
  const key = Symbol.for("pellorin.messaging");
  let state = globalThis[key];
  if (!state) {
    state = { post: text => globalThis.__pellorinPost(text), pending: new Map(), next: 1 };
    Object.defineProperty(globalThis, key, { value: state });
    Object.defineProperty(globalThis, "__pellorinReply", { value: (id, ok, value) => {
      const entry = state.pending.get(id);
      if (!entry) return;
      state.pending.delete(id);
      if (ok) entry.resolve(value); else entry.reject(new Error(String(value)));
    }});
    if (typeof globalThis.webkit !== "object" || globalThis.webkit === null) globalThis.webkit = {};
    globalThis.webkit.messageHandlers = {};
  }
  const handlers = globalThis.webkit.messageHandlers;
  for (const name of Object.keys(handlers)) if (!(name in names)) delete handlers[name];
  for (const [name, withReply] of Object.entries(names)) {
    handlers[name] = { postMessage(body) {
      const message = { n: name, b: body === undefined ? null : body };
      if (!withReply) { state.post(JSON.stringify(message)); return undefined; }
      return new Promise((resolve, reject) => {
        message.i = state.next++;
        state.pending.set(message.i, { resolve, reject });
        try { state.post(JSON.stringify(message)); } catch (e) { state.pending.delete(message.i); reject(e); }
      });
    }};
  }
  return true;
})JS";

// Replaces the blank page's document with a text. The text travels as an
// argument, never as script source.
const char writeDocument[] =
    "function (html) { document.open(); document.write(html); document.close(); return true; }";

// Settles a promise that messagingShim keeps under the call id: a true flag resolves it with the
// value, false rejects it with the value as the error's text. The reply function is looked up when
// this runs, so the shim must have run in that context first.
const char replyFunction[] = "function (id, ok, value) { globalThis.__pellorinReply(id, ok, value); }";
// This name has to match the one messagingShim calls on globalThis; onBindingCalled drops calls
// that carry any other name.
const QString bindingName = QStringLiteral("__pellorinPost");

// Network errors that a user would put down to the connection, not the page:
// certificates and TLS, hosts refusing or out of reach, and time-outs.
bool isSecureConnectionFailure(const QString &errorText)
{
    // Matched as whole strings; the certificate and TLS families are matched by prefix below.
    // "net::ERR_CERT_DATE_INVALID" counts through its prefix, while "net::ERR_NAME_NOT_RESOLVED"
    // matches nothing and is reported by navigate() as a plain load failure.
    static const QStringList exact{
        QStringLiteral("net::ERR_CONNECTION_REFUSED"), QStringLiteral("net::ERR_CONNECTION_TIMED_OUT"),
        QStringLiteral("net::ERR_TIMED_OUT"), QStringLiteral("net::ERR_ADDRESS_UNREACHABLE"),
        QStringLiteral("net::ERR_CONNECTION_FAILED"), QStringLiteral("net::ERR_BAD_SSL_CLIENT_AUTH_CERT"),
        QStringLiteral("net::ERR_SSL_CLIENT_AUTH_CERT_NEEDED"), QStringLiteral("net::ERR_INSECURE_RESPONSE"),
    };
    return exact.contains(errorText) || errorText.startsWith(QLatin1String("net::ERR_CERT_"))
        || errorText.startsWith(QLatin1String("net::ERR_SSL_"));
}

// Builds the form that Storage.setCookies takes. A property the cookie does not have is left out
// rather than sent with a filler value, because an absent key lets the browser apply its own
// default.
QJsonObject cookieToJson(const QNetworkCookie &cookie)
{
    QJsonObject json{
        {QStringLiteral("name"), QString::fromUtf8(cookie.name())},
        {QStringLiteral("value"), QString::fromUtf8(cookie.value())},
        {QStringLiteral("domain"), cookie.domain()},
        {QStringLiteral("path"), cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path()},
        {QStringLiteral("secure"), cookie.isSecure()},
        {QStringLiteral("httpOnly"), cookie.isHttpOnly()},
    };
    // Without "expires" the browser keeps a session cookie. The date travels as whole seconds
    // since 1970.
    if (!cookie.isSessionCookie())
        json.insert(QStringLiteral("expires"), double(cookie.expirationDate().toSecsSinceEpoch()));
    // The default policy falls through to no "sameSite" key, which leaves the choice to the
    // browser.
    switch (cookie.sameSitePolicy()) {
    case QNetworkCookie::SameSite::Strict: json.insert(QStringLiteral("sameSite"), QStringLiteral("Strict")); break;
    case QNetworkCookie::SameSite::Lax: json.insert(QStringLiteral("sameSite"), QStringLiteral("Lax")); break;
    case QNetworkCookie::SameSite::None: json.insert(QStringLiteral("sameSite"), QStringLiteral("None")); break;
    default: break;
    }
    return json;
}

// The way back from Storage.getCookies. Missing keys read as empty strings or false, so an
// incomplete object still gives a cookie and never an error.
QNetworkCookie cookieFromJson(const QJsonObject &json)
{
    QNetworkCookie cookie(json.value(QStringLiteral("name")).toString().toUtf8(),
                          json.value(QStringLiteral("value")).toString().toUtf8());
    cookie.setDomain(json.value(QStringLiteral("domain")).toString());
    cookie.setPath(json.value(QStringLiteral("path")).toString());
    cookie.setSecure(json.value(QStringLiteral("secure")).toBool());
    cookie.setHttpOnly(json.value(QStringLiteral("httpOnly")).toBool());
    // A QNetworkCookie without an expiration date is a session cookie, so the date is set only for
    // a cookie that is not marked as one and has a positive time. Fractions are cut off:
    // 1700000000.75 becomes 1700000000.
    if (!json.value(QStringLiteral("session")).toBool() && json.value(QStringLiteral("expires")).toDouble() > 0)
        cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(qint64(json.value(QStringLiteral("expires")).toDouble())));
    // An absent or unknown value leaves the policy of a newly made QNetworkCookie.
    const QString sameSite = json.value(QStringLiteral("sameSite")).toString();
    if (sameSite == QLatin1String("Strict"))
        cookie.setSameSitePolicy(QNetworkCookie::SameSite::Strict);
    else if (sameSite == QLatin1String("Lax"))
        cookie.setSameSitePolicy(QNetworkCookie::SameSite::Lax);
    else if (sameSite == QLatin1String("None"))
        cookie.setSameSitePolicy(QNetworkCookie::SameSite::None);
    return cookie;
}

// Picks the most telling text of a script exception: first the thrown value itself, then the first
// line of the error's description, and last the general text of the details.
QString exceptionMessage(const QJsonObject &details)
{
    const QJsonObject exception = details.value(QStringLiteral("exception")).toObject();
    if (exception.contains(QStringLiteral("value"))) {
        const QJsonValue value = exception.value(QStringLiteral("value"));
        // QJsonDocument holds only arrays and objects, so another value is wrapped in an array and
        // the brackets are cut off again: throw 42 gives "[42]" and then "42". A thrown string is
        // used as it is, without quotes.
        return value.isString() ? value.toString() : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
    const QString description = exception.value(QStringLiteral("description")).toString();
    // The description of an Error object carries its stack trace on the lines after the first:
    // "TypeError: x is not a function" is kept and the "at ..." lines are dropped.
    if (!description.isEmpty())
        return description.section(QLatin1Char('\n'), 0, 0);
    return details.value(QStringLiteral("text")).toString();
}

} // namespace

// A browser passed in wins over the two shared ones. The choice reads `options` before it is moved
// from, so m_browser has to stay declared ahead of m_options: members are initialised in the order
// of their declaration.
OffscreenPage::OffscreenPage(Options options, QObject *parent, CdpBrowser *browser)
    : QObject(parent)
    , m_browser(browser                 ? browser
                : options.network       ? &CdpBrowser::sharedWithNetwork()
                                        : &CdpBrowser::shared())
    , m_options(std::move(options))
{
    // One timer serves whichever navigation is current: navigate() starts it and
    // finishNavigation() stops it.
    m_navigationTimer.setSingleShot(true);
    connect(&m_navigationTimer, &QTimer::timeout, this, [this] {
        if (!m_sessionId.isEmpty())
            m_browser->post(QStringLiteral("Page.stopLoading"), {}, m_sessionId);
        // Ends the waiting navigate() at once, without waiting for the browser to confirm the
        // stop. A time-out is reported as the same kind of error as the browser's own connection
        // time-outs.
        finishNavigation(unexpected(WebError{WebError::SecureConnection, QStringLiteral("The request timed out.")}));
    });
    connect(m_browser, &CdpBrowser::browserDied, this, [this] {
        if (m_closed || m_sessionId.isEmpty())
            return;
        // A slot connected to the signal may delete the page, so no member may be touched after
        // the emit until this pointer has been tested.
        QPointer<OffscreenPage> self = this;
        emit renderProcessTerminated();
        if (!self)
            return;
        // Cleared before failWaits(), which then ends the navigation and the set-up wait but sends
        // nothing on to the dead session.
        m_sessionId.clear();
        m_closed = true;
        failWaits(WebError{WebError::ContentProcessTerminated, QStringLiteral("Browser process ended unexpectedly")});
    });
    // There is no session yet, so configure() puts this in the queue that setUp() sends later.
    if (!m_options.userAgent.isEmpty())
        setUserAgent(m_options.userAgent);
    // Queued before anything loads: the first document already obeys it.
    if (!m_options.pageScripts)
        setPageScripts(false);
    // The task is not kept: it runs up to its first wait and goes on from the event loop. Its
    // outcome reaches callers through m_ready, which ready() waits for.
    setUp();
}

// Ends the waits still open and gives the browser context back; after an earlier close() this does
// nothing.
OffscreenPage::~OffscreenPage()
{
    close();
}

// The protocol gives no separate kind for a lost context, so it is told by the message text.
// runScript() tries again on these errors and on no others; if the browser words them differently,
// that retry no longer happens.
bool OffscreenPage::isContextGone(const CdpError &error)
{
    return error.kind == CdpError::Protocol
        && (error.message.contains(QLatin1String("Cannot find context with specified id"))
            || error.message.contains(QLatin1String("Execution context was destroyed"))
            || error.message.contains(QLatin1String("Cannot find default execution context")));
}

// Turns browser errors into page errors and keeps the message. An unavailable browser and a
// refused command share one kind, so a caller can tell those two apart by the message alone.
WebError OffscreenPage::errorFrom(const CdpError &error)
{
    switch (error.kind) {
    case CdpError::BrowserDied:
        return WebError{WebError::ContentProcessTerminated, error.message};
    case CdpError::SessionClosed:
        return WebError{WebError::Closed, error.message};
    case CdpError::BrowserUnavailable:
    case CdpError::Protocol:
        break;
    }
    return WebError{WebError::BrowserUnavailable, error.message};
}

// Opens the page in steps that each need the id from the one before: browser context, target,
// attached session, main frame. Settings made meanwhile are queued and sent near the end, and
// m_ready is resolved last, so whoever waits for ready() finds them already posted.
QCoro::Task<> OffscreenPage::setUp()
{
    // After each wait the page may be gone: only `self` and `browser` are safe then.
    QPointer<OffscreenPage> self = this;
    // Once the page is gone m_browser can no longer be read, yet a context that has just been
    // created still has to be disposed of.
    QPointer<CdpBrowser> browser = m_browser;
    auto fail = [&](const CdpError &error) {
        if (self) {
            // Set before m_ready is resolved, so that code resumed by it already finds isUsable()
            // false.
            m_setUpFailed = true;
            m_ready.resolve(unexpected(errorFrom(error)));
        }
    };
    // The browser drops the context by itself when the connection that created it ends, so a lost
    // connection leaves none behind.
    const QJsonObject contextParams{{QStringLiteral("disposeOnDetach"), true}};
    const CdpReply context = co_await m_browser->send(QStringLiteral("Target.createBrowserContext"), contextParams);
    if (!context) {
        fail(context.error());
        co_return;
    }
    const QString contextId = context->value(QStringLiteral("browserContextId")).toString();
    // The page was deleted or closed while the context was being made. close() had no context id
    // to dispose of then, so it is done here.
    if (!self || m_closed) {
        if (browser)
            browser->post(QStringLiteral("Target.disposeBrowserContext"), {{QStringLiteral("browserContextId"), contextId}});
        co_return;
    }
    m_contextId = contextId;
    // Context ids mean nothing to a restarted browser. isUsable() and close() compare this number
    // to learn whether the context can still exist.
    m_browserGeneration = m_browser->generation();
    // The target starts on about:blank so that the settings, scripts and interception sent below
    // are in place before real content loads.
    const QJsonObject targetParams{
        {QStringLiteral("url"), QStringLiteral("about:blank")},
        {QStringLiteral("browserContextId"), m_contextId},
        {QStringLiteral("width"), m_options.windowSize.width()},
        {QStringLiteral("height"), m_options.windowSize.height()},
    };
    const CdpReply target = co_await m_browser->send(QStringLiteral("Target.createTarget"), targetParams);
    if (!target) {
        fail(target.error());
        co_return;
    }
    if (!self)
        co_return;
    m_targetId = target->value(QStringLiteral("targetId")).toString();
    // In flat mode the session shares the browser's one connection and its messages are marked
    // with the session id, which is why later commands simply pass m_sessionId along.
    const QJsonObject attachParams{{QStringLiteral("targetId"), m_targetId}, {QStringLiteral("flatten"), true}};
    const CdpReply attached = co_await m_browser->send(QStringLiteral("Target.attachToTarget"), attachParams);
    if (!attached) {
        fail(attached.error());
        co_return;
    }
    if (!self)
        co_return;
    m_sessionId = attached->value(QStringLiteral("sessionId")).toString();
    // An off-screen page never saves files a site hands out as downloads.
    m_browser->post(QStringLiteral("Browser.setDownloadBehavior"),
                    {{QStringLiteral("behavior"), QStringLiteral("deny")}, {QStringLiteral("browserContextId"), m_contextId}});
    // Installed before the domains are enabled, because enabling them already produces events:
    // Runtime.enable reports the contexts that exist. The handler holds a guarded pointer instead
    // of `this`, so an event that arrives after the page is deleted is ignored.
    m_browser->setSessionHandler(m_sessionId, [self](const QString &method, const QJsonObject &params) {
        if (self)
            self->onEvent(method, params);
    });
    const QStringList domains{QStringLiteral("Page.enable"), QStringLiteral("Runtime.enable"), QStringLiteral("Inspector.enable")};
    for (const QString &domain : domains)
        m_browser->post(domain, {}, m_sessionId);
    // No bodies are kept for later asking: the page's own copies are enough.
    if (m_options.watchNetwork)
        m_browser->post(QStringLiteral("Network.enable"),
                        {{QStringLiteral("maxTotalBufferSize"), 0}, {QStringLiteral("maxResourceBufferSize"), 0}}, m_sessionId);
    // Whatever a page's scripts do, no peer connection: request rules never
    // see WebRTC, and the browser's own UDP policy is not enforced headless.
    m_browser->post(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"),
                    {{QStringLiteral("source"), NoPeerConnections::script()}}, m_sessionId);
    // The "load" events that end a navigation arrive as lifecycle events. Without this, navigate()
    // to a new document would wait until its time-out.
    m_browser->post(QStringLiteral("Page.setLifecycleEventsEnabled"), {{QStringLiteral("enabled"), true}}, m_sessionId);
    // The page renders as a visible window: without focus emulation some pages
    // hold back timers and animations.
    m_browser->post(QStringLiteral("Emulation.setFocusEmulationEnabled"), {{QStringLiteral("enabled"), true}}, m_sessionId);
    // The main frame's id is what separates the page from its frames in the handling of events,
    // requests and contexts, so the set-up is not complete without it.
    const CdpReply tree = co_await m_browser->send(QStringLiteral("Page.getFrameTree"), {}, m_sessionId);
    if (!self)
        co_return;
    if (!tree) {
        fail(tree.error());
        co_return;
    }
    m_mainFrameId = tree->value(QStringLiteral("frameTree")).toObject().value(QStringLiteral("frame")).toObject()
                        .value(QStringLiteral("id")).toString();
    // Taken out of the member before sending and posted in the order the settings were made, so of
    // two user agents set early the later one wins.
    const auto queued = std::exchange(m_queued, {});
    for (const auto &[method, params] : queued)
        m_browser->post(method, params, m_sessionId);
    // A world is noted once however many handlers it got, so three handlers registered before the
    // session existed lead to one shim that lists all three.
    const auto dirtyWorlds = std::exchange(m_dirtyWorlds, {});
    for (const QString &world : dirtyWorlds)
        updateMessagingShim(world);
    // Earlier calls to this returned without effect for lack of a session; rules, filter and check
    // set since then take hold here.
    updateInterception();
    m_ready.resolve(true);
}

// Tells without waiting whether the page can still be worked with. During set-up a generation of 0
// means that no context has been recorded yet, which counts as usable; afterwards the browser must
// be running and be the same one that made the context.
bool OffscreenPage::isUsable() const
{
    if (m_closed || m_setUpFailed)
        return false;
    if (!m_ready.isResolved())
        return m_browserGeneration == 0 || m_browserGeneration == m_browser->generation();
    return m_browserGeneration == m_browser->generation() && m_browser->isRunning();
}

QCoro::Task<OffscreenPage::Done> OffscreenPage::ready()
{
    // Tested ahead of m_ready, which stays resolved with success when a page is closed after its
    // set-up.
    if (m_closed)
        co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
    co_return co_await m_ready;
}

// Sends a setting now, or keeps it until setUp() has a session. The reply is not looked at, so a
// setting the browser refuses goes unnoticed here.
void OffscreenPage::configure(const QString &method, const QJsonObject &params)
{
    if (m_closed)
        return;
    if (m_sessionId.isEmpty())
        m_queued.append({method, params});
    else
        m_browser->post(method, params, m_sessionId);
}

// Can be called at any time; the value is also kept in the options.
void OffscreenPage::setUserAgent(const QString &userAgent)
{
    m_options.userAgent = userAgent;
    configure(QStringLiteral("Emulation.setUserAgentOverride"), {{QStringLiteral("userAgent"), userAgent}});
}

void OffscreenPage::setPageScripts(bool enabled)
{
    m_options.pageScripts = enabled;
    // The protocol's flag says "disabled", so it is the opposite of `enabled`: allowing scripts
    // sends false.
    configure(QStringLiteral("Emulation.setScriptExecutionDisabled"), {{QStringLiteral("value"), !enabled}});
}

// The script runs in documents created after this call, not in the one already loaded. Without a
// world name it runs in the page's own world, where it shares globals with the page's scripts.
void OffscreenPage::addUserScript(const QString &source, const QString &worldName)
{
    QJsonObject params{{QStringLiteral("source"), source}};
    if (!worldName.isEmpty())
        params.insert(QStringLiteral("worldName"), worldName);
    configure(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"), params);
}

// A name has one handler at a time, and adding it again replaces the earlier one. The empty third
// field marks a handler that gives no reply; updateMessagingShim() passes that on, and postMessage
// then returns undefined instead of a promise.
void OffscreenPage::addMessageHandler(const QString &name, MessageHandler handler, const QString &worldName)
{
    m_handlers.insert(name, Handler{worldName.isEmpty() ? messagingWorld() : worldName, std::move(handler), {}});
    updateMessagingShim(m_handlers.value(name).world);
}

// Like addMessageHandler(), but with the reply field filled: in the page postMessage returns a
// promise, which answer() settles.
void OffscreenPage::addReplyHandler(const QString &name, ReplyHandler handler, const QString &worldName)
{
    m_handlers.insert(name, Handler{worldName.isEmpty() ? messagingWorld() : worldName, {}, std::move(handler)});
    updateMessagingShim(m_handlers.value(name).world);
}

void OffscreenPage::removeMessageHandler(const QString &name)
{
    const auto found = m_handlers.constFind(name);
    if (found == m_handlers.constEnd())
        return;
    // Copied because erasing invalidates `found`, and the world's shim can be rebuilt only after
    // the handler has left the table.
    const QString world = found->world;
    m_handlers.erase(found);
    updateMessagingShim(world);
}

// Brings one world in line with m_handlers. It always sends the complete list, in two ways: as a
// script for documents still to come and as a direct call for those already loaded.
void OffscreenPage::updateMessagingShim(const QString &world)
{
    if (m_closed)
        return;
    if (m_sessionId.isEmpty()) {
        m_dirtyWorlds.insert(world);
        return;
    }
    // Maps each name to whether it replies, for example {"log":false,"read":true}. The shim
    // deletes names that are missing from the list, so an empty object clears the world's
    // handlers.
    QJsonObject names;
    for (auto it = m_handlers.cbegin(); it != m_handlers.cend(); ++it) {
        if (it->world == world)
            names.insert(it.key(), bool(it->reply));
    }
    // The binding exists only in contexts of this world; the page's own world never sees it.
    if (!m_shimScriptIds.contains(world))
        m_browser->post(QStringLiteral("Runtime.addBinding"),
                        {{QStringLiteral("name"), bindingName}, {QStringLiteral("executionContextName"), world}}, m_sessionId);
    // Scripts with an older list must go, or new documents would run them as well. There can be
    // more than one identifier, because each is added only when the reply to its own request
    // arrives.
    for (const QString &identifier : m_shimScriptIds.value(world))
        m_browser->post(QStringLiteral("Page.removeScriptToEvaluateOnNewDocument"),
                        {{QStringLiteral("identifier"), identifier}}, m_sessionId);
    // This also creates the entry for a world seen for the first time, and that entry is what
    // keeps the binding from being added a second time.
    m_shimScriptIds[world].clear();
    // The list is written into the source as a literal argument, giving (function (names)
    // {...})({"read":true}); since JSON is valid script as it stands.
    const QString source = QStringLiteral("(") + QString::fromLatin1(messagingShim) + QStringLiteral(")(")
        + QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
    QPointer<OffscreenPage> self = this;
    // The lambda captures nothing and takes all it needs as parameters: those are copied into the
    // coroutine and live through the wait, while captures would vanish with the temporary lambda
    // at the end of this statement.
    [](QPointer<OffscreenPage> self, QString world, QString source) -> QCoro::Task<> {
        const QJsonObject scriptParams{{QStringLiteral("source"), source}, {QStringLiteral("worldName"), world}};
        const CdpReply added = co_await self->m_browser->send(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"), scriptParams, self->m_sessionId);
        if (self && added)
            self->m_shimScriptIds[world].append(added->value(QStringLiteral("identifier")).toString());
    }(self, world, source);
    // Documents already loaded get the same update now.
    for (auto it = m_contexts.cbegin(); it != m_contexts.cend(); ++it) {
        if (it->worldName == world)
            m_browser->post(QStringLiteral("Runtime.callFunctionOn"),
                            {{QStringLiteral("functionDeclaration"), QString::fromLatin1(messagingShim)},
                             {QStringLiteral("executionContextId"), it.key()},
                             {QStringLiteral("arguments"), QJsonArray{QJsonObject{{QStringLiteral("value"), names}}}}},
                            m_sessionId);
    }
}

// Replaces the whole list. Requests that pause from now on are judged by the new rules; those
// already let through are not looked at again.
void OffscreenPage::setContentRules(ContentRuleList rules)
{
    m_rules = std::move(rules);
    updateInterception();
}

// The filter is asked about each paused request and refuses it by returning false. While one is
// set all requests are intercepted, not just documents.
void OffscreenPage::setRequestFilter(RequestFilter filter)
{
    m_requestFilter = std::move(filter);
    updateInterception();
}

// The check is asynchronous and concerns the main document only, so on its own it needs no more
// than documents to be intercepted.
void OffscreenPage::setDocumentCheck(DocumentCheck check)
{
    m_documentCheck = std::move(check);
    updateInterception();
}

// Waits for the document check while the browser holds the request. A refusal fails the request;
// an approval hands the same event back to onRequestPaused(), where filter and rules still apply.
QCoro::Task<> OffscreenPage::checkDocumentRequest(QJsonObject params)
{
    QPointer<OffscreenPage> self = this;
    // Request ids belong to a session. If it has ended or changed by the time the check answers,
    // nobody is left to take the answer.
    const QString session = m_sessionId;
    const QString requestId = params.value(QStringLiteral("requestId")).toString();
    // Its own copy: the check may be replaced while this one is waited for.
    const DocumentCheck check = m_documentCheck;
    QCoro::Task<bool> checking = check(QUrl(params.value(QStringLiteral("request")).toObject().value(QStringLiteral("url")).toString()));
    const bool allowed = co_await std::move(checking);
    if (!self || self->m_closed || self->m_sessionId != session)
        co_return;
    if (!allowed) {
        self->m_browser->post(QStringLiteral("Fetch.failRequest"),
                              {{QStringLiteral("requestId"), requestId}, {QStringLiteral("errorReason"), QStringLiteral("BlockedByClient")}},
                              self->m_sessionId);
        co_return;
    }
    // Noted before the second pass, which takes the id out again. Without it the request would be
    // sent to the check over and over.
    self->m_checkedDocumentRequests.insert(requestId);
    self->onRequestPaused(params);
}

QCoro::Task<OffscreenPage::Done> OffscreenPage::setOffline(bool offline)
{
    // Web sockets pass by the request interception; the emulated network
    // conditions stop them too. Both answers are awaited, so what loads next
    // is already offline.
    const QJsonObject conditions{{QStringLiteral("offline"), offline}, {QStringLiteral("latency"), 0},
                                 {QStringLiteral("downloadThroughput"), -1}, {QStringLiteral("uploadThroughput"), -1}};
    // Emulated conditions belong to the Network domain, so it is enabled before they are set and
    // disabled only after they are lifted. A throughput of -1 means no limit.
    QStringList methods = offline ? QStringList{QStringLiteral("Network.enable"), QStringLiteral("Network.emulateNetworkConditions")}
                                  : QStringList{QStringLiteral("Network.emulateNetworkConditions"), QStringLiteral("Network.disable")};
    // A page that watches the network keeps its network events.
    if (m_options.watchNetwork)
        methods.removeAll(offline ? QStringLiteral("Network.enable") : QStringLiteral("Network.disable"));
    // The first command that fails ends the change, and those after it are not sent.
    for (const QString &method : methods) {
        // Named first: g++ 12 destroys temporaries of a co_await expression twice.
        const QJsonObject params = method == QLatin1String("Network.emulateNetworkConditions") ? conditions : QJsonObject();
        QCoro::Task<CdpReply> sending = command(method, params);
        const CdpReply reply = co_await std::move(sending);
        if (!reply)
            co_return unexpected(errorFrom(reply.error()));
    }
    co_return true;
}

// Works out from the current settings how much has to be intercepted and tells the browser only
// when that changes. Whatever alters the rules, filter, check, headers or served document calls
// this afterwards.
void OffscreenPage::updateInterception()
{
    if (m_sessionId.isEmpty())
        return;
    // Every request passes through here only while rules apply; navigation
    // headers need the documents alone.
    const Interception wanted = !m_rules.isEmpty() || m_requestFilter             ? Interception::All
        : !m_navigationHeaders.isEmpty() || m_servedDocument || m_documentCheck ? Interception::Documents
                                                             : Interception::None;
    // Swapping one rule list for another needs no message, because onRequestPaused() reads the
    // members afresh for each request.
    if (wanted == m_interception)
        return;
    m_interception = wanted;
    if (wanted == Interception::None) {
        m_browser->post(QStringLiteral("Fetch.disable"), {}, m_sessionId);
        return;
    }
    // Requests pause before they are sent, the stage at which they can still be refused, answered
    // locally or given other headers.
    QJsonObject pattern{{QStringLiteral("urlPattern"), QStringLiteral("*")}, {QStringLiteral("requestStage"), QStringLiteral("Request")}};
    if (wanted == Interception::Documents)
        pattern.insert(QStringLiteral("resourceType"), QStringLiteral("Document"));
    m_browser->post(QStringLiteral("Fetch.enable"), {{QStringLiteral("patterns"), QJsonArray{pattern}}}, m_sessionId);
}

// Decides on one held request. The order matters: a served text comes first and skips check and
// rules, then come the document check, the filter and the rules, and last the release. Each path
// has to answer the request or hand it to the check, since the browser holds it until then.
void OffscreenPage::onRequestPaused(const QJsonObject &params)
{
    const QString requestId = params.value(QStringLiteral("requestId")).toString();
    const QJsonObject request = params.value(QStringLiteral("request")).toObject();
    const QUrl url(request.value(QStringLiteral("url")).toString());
    const QString type = params.value(QStringLiteral("resourceType")).toString();
    // Documents of frames have the type "Document" too; the frame id tells them apart.
    const bool mainDocument = type == QLatin1String("Document") && params.value(QStringLiteral("frameId")).toString() == m_mainFrameId;
    // While a new main document is requested m_url still names the old page, so rules that depend
    // on the document are given the requested address instead.
    const QUrl documentUrl = mainDocument ? url : m_url;
    if (mainDocument && m_servedDocument && url.adjusted(QUrl::RemoveFragment) == m_servedDocument->url) {
        // Taken out of the member, so the text answers one request and a later one for the same
        // address does not get it again.
        const ServedDocument served = *std::exchange(m_servedDocument, std::nullopt);
        const QJsonArray headers{QJsonObject{{QStringLiteral("name"), QStringLiteral("Content-Type")},
                                             {QStringLiteral("value"), QStringLiteral("text/html; charset=utf-8")}}};
        m_browser->post(QStringLiteral("Fetch.fulfillRequest"),
                        {{QStringLiteral("requestId"), requestId}, {QStringLiteral("responseCode"), 200},
                         {QStringLiteral("responseHeaders"), headers},
                         {QStringLiteral("body"), QString::fromLatin1(served.body.toBase64())}},
                        m_sessionId);
        return;
    }
    // Held until the check answers; it comes back here once allowed.
    if (mainDocument && m_documentCheck && !m_checkedDocumentRequests.remove(requestId)) {
        checkDocumentRequest(params);
        return;
    }
    if (m_requestFilter && !m_requestFilter(url) && type == QLatin1String("Document") && !mainDocument) {
        // A refused frame stays empty rather than showing the browser's error page.
        m_browser->post(QStringLiteral("Fetch.fulfillRequest"),
                        {{QStringLiteral("requestId"), requestId}, {QStringLiteral("responseCode"), 204}}, m_sessionId);
        return;
    }
    // A refused main document fails with the browser's "blocked by client" error, which navigate()
    // reports as LoadFailed.
    if ((m_requestFilter && !m_requestFilter(url)) || m_rules.blocks(url, ContentRuleList::resourceTypeFor(type), documentUrl)) {
        m_browser->post(QStringLiteral("Fetch.failRequest"),
                        {{QStringLiteral("requestId"), requestId}, {QStringLiteral("errorReason"), QStringLiteral("BlockedByClient")}},
                        m_sessionId);
        return;
    }
    QJsonObject next{{QStringLiteral("requestId"), requestId}};
    if (mainDocument && !m_navigationHeaders.isEmpty()) {
        QJsonArray headers;
        // A header list given to Fetch.continueRequest stands for the whole set, so the request's
        // own headers have to be copied along with the added ones.
        const QJsonObject current = request.value(QStringLiteral("headers")).toObject();
        // Header names ignore case: a navigation header "Referer" also displaces the request's
        // "referer", and the name is not sent twice.
        QSet<QString> replaced;
        for (const auto &[name, value] : m_navigationHeaders)
            replaced.insert(QString::fromLatin1(name).toLower());
        for (auto it = current.begin(); it != current.end(); ++it) {
            if (!replaced.contains(it.key().toLower()))
                headers.append(QJsonObject{{QStringLiteral("name"), it.key()}, {QStringLiteral("value"), it.value().toString()}});
        }
        for (const auto &[name, value] : m_navigationHeaders)
            headers.append(QJsonObject{{QStringLiteral("name"), QString::fromLatin1(name)}, {QStringLiteral("value"), QString::fromLatin1(value)}});
        next.insert(QStringLiteral("headers"), headers);
    }
    m_browser->post(QStringLiteral("Fetch.continueRequest"), next, m_sessionId);
}

// Receives all events of the session and keeps the page's picture of the browser up to date:
// contexts, frames, loading state and network use. Waiting coroutines are resumed from here,
// through finishNavigation(), failWaits() or the signals. Events not named here are ignored.
void OffscreenPage::onEvent(const QString &method, const QJsonObject &params)
{
    if (method == QLatin1String("Runtime.executionContextCreated")) {
        const QJsonObject context = params.value(QStringLiteral("context")).toObject();
        const QJsonObject aux = context.value(QStringLiteral("auxData")).toObject();
        const bool isolated = aux.value(QStringLiteral("type")).toString() == QLatin1String("isolated");
        // The world name is kept for isolated worlds alone. An empty one marks other contexts,
        // such as the page's own, and onBindingCalled() accepts no message from those.
        const Context created{aux.value(QStringLiteral("frameId")).toString(),
                              isolated ? context.value(QStringLiteral("name")).toString() : QString(),
                              aux.value(QStringLiteral("isDefault")).toBool()};
        m_contexts.insert(context.value(QStringLiteral("id")).toInt(), created);
        // Tells runScript() that the main frame has a document to run in again. Contexts of frames
        // and isolated worlds do not count.
        if (created.isDefault && created.frameId == m_mainFrameId)
            emit documentContextCreated();
    } else if (method == QLatin1String("Runtime.executionContextDestroyed")) {
        // Ids that are gone must leave the table, or contextFor() would offer them to the next
        // script.
        m_contexts.remove(params.value(QStringLiteral("executionContextId")).toInt());
    } else if (method == QLatin1String("Runtime.executionContextsCleared")) {
        m_contexts.clear();
    } else if (method == QLatin1String("Runtime.bindingCalled")) {
        onBindingCalled(params);
    } else if (method == QLatin1String("Page.javascriptDialogOpening")) {
        // Nobody is there to answer: dismiss, as a view without a dialog
        // handler does (alert returns, confirm gives false, prompt null), but
        // let a page that asks before unloading go.
        const bool leaving = params.value(QStringLiteral("type")).toString() == QLatin1String("beforeunload");
        m_browser->post(QStringLiteral("Page.handleJavaScriptDialog"), {{QStringLiteral("accept"), leaving}}, m_sessionId);
    } else if (method == QLatin1String("Fetch.requestPaused")) {
        onRequestPaused(params);
    } else if (method.startsWith(QLatin1String("Network."))) {
        onNetworkEvent(method, params);
    } else if (method == QLatin1String("Page.frameNavigated")) {
        const QJsonObject frame = params.value(QStringLiteral("frame")).toObject();
        // A frame without a parent is the main frame. Its id is taken anew here as it can change
        // with a navigation, and its address becomes the document address for content rules.
        if (!frame.contains(QStringLiteral("parentId"))) {
            m_mainFrameId = frame.value(QStringLiteral("id")).toString();
            m_url = QUrl(frame.value(QStringLiteral("url")).toString());
            // A client redirect replaced the navigation being waited for: wait for the new document.
            if (m_navigation && m_navigationCommitted)
                m_navigationLoaderId = frame.value(QStringLiteral("loaderId")).toString();
        }
    } else if (method == QLatin1String("Page.frameDetached")) {
        // One frame fewer to wait for can complete a load for an observer, so this counts as
        // activity, but only if the frame was being followed.
        if (m_frameDocuments.remove(params.value(QStringLiteral("frameId")).toString()) && m_options.watchNetwork)
            emit networkActivity();
    } else if (method == QLatin1String("Page.lifecycleEvent")) {
        const QString frameId = params.value(QStringLiteral("frameId")).toString();
        const QString name = params.value(QStringLiteral("name")).toString();
        if (frameId != m_mainFrameId) {
            // Only frames whose document came from the network are followed.
            const auto frame = m_frameDocuments.find(frameId);
            if (frame == m_frameDocuments.end())
                return;
            // The stored flag says whether the frame's current document is parsed; a new document
            // starts at false again.
            if (name == QLatin1String("init")) {
                *frame = false;
            } else if (name == QLatin1String("DOMContentLoaded") && !*frame) {
                *frame = true;
                if (m_options.watchNetwork)
                    emit networkActivity();
            }
            return;
        }
        // "init" marks a new main document. What was known of the old one no longer holds, and its
        // frames went with it.
        if (name == QLatin1String("init")) {
            m_networkIdle = false;
            m_documentParsed = false;
            m_documentLoaded = false;
            m_frameDocuments.clear();
        } else if (name == QLatin1String("networkIdle") || name == QLatin1String("DOMContentLoaded")) {
            (name == QLatin1String("networkIdle") ? m_networkIdle : m_documentParsed) = true;
            if (m_options.watchNetwork)
                emit networkActivity();
        }
        if (name != QLatin1String("load"))
            return;
        m_documentLoaded = true;
        // The browser may report the load before it answers Page.navigate, when the loader id is
        // not yet known to navigate(). The last eight ids are kept so that navigate() can find
        // such a load afterwards.
        const QString loaderId = params.value(QStringLiteral("loaderId")).toString();
        m_loadedLoaders.append(loaderId);
        if (m_loadedLoaders.size() > 8)
            m_loadedLoaders.removeFirst();
        // The ids must match, otherwise a late load of the previous document would end the new
        // navigation too early.
        if (m_navigation && m_navigationCommitted && loaderId == m_navigationLoaderId)
            finishNavigation(true);
        // Sent for each load of the main document, including reloads and redirects that no
        // navigate() is waiting for.
        emit loadFinished();
    } else if (method == QLatin1String("Inspector.targetCrashed")) {
        // Observers first: they end their own waits with their own errors
        // before the page's pending calls fail.
        QPointer<OffscreenPage> self = this;
        emit renderProcessTerminated();
        if (self)
            failWaits(WebError{WebError::ContentProcessTerminated, QStringLiteral("Web content process terminated unexpectedly")});
    } else if (method == QLatin1String("Inspector.detached")) {
        // The browser ended the session by itself. With the id cleared and m_closed set, later
        // calls get a Closed error instead of being sent to a session that no longer exists.
        if (!m_closed) {
            const QString session = std::exchange(m_sessionId, {});
            m_closed = true;
            m_browser->removeSessionHandler(session);
            failWaits(WebError{WebError::Closed, QStringLiteral("The page was closed")});
        }
    }
}

// Keeps the counters by which observers judge whether a page is still loading. A branch that
// returns early is not counted as progress; requests that start or end and data that arrives reach
// the common end, which counts the event and signals it.
void OffscreenPage::onNetworkEvent(const QString &method, const QJsonObject &params)
{
    if (!m_options.watchNetwork)
        return;
    const QString requestId = params.value(QStringLiteral("requestId")).toString();
    if (method == QLatin1String("Network.requestWillBeSent")) {
        // A redirect goes on under the same id.
        m_openRequests.insert(requestId);
    } else if (method == QLatin1String("Network.loadingFinished") || method == QLatin1String("Network.loadingFailed")) {
        // The end of a request whose start was not seen, such as one from before the domain was
        // enabled, changes nothing and is not counted.
        if (!m_openRequests.remove(requestId))
            return;
    } else if (method == QLatin1String("Network.dataReceived")) {
        // Progress is what arrives, not only requests that start or end.
        const qint64 length = std::max<qint64>(qint64(params.value(QStringLiteral("dataLength")).toDouble()),
                                               qint64(params.value(QStringLiteral("encodedDataLength")).toDouble()));
        // The larger of the two lengths is used, since either may be zero: 4096 decoded bytes with
        // 0 encoded ones count as 4096. With both at zero nothing has arrived.
        if (length <= 0)
            return;
        m_receivedBytes += length;
    } else if (method == QLatin1String("Network.responseReceived")) {
        if (params.value(QStringLiteral("type")).toString() != QLatin1String("Document"))
            return;
        const QJsonObject response = params.value(QStringLiteral("response")).toObject();
        const QString frameId = params.value(QStringLiteral("frameId")).toString();
        if (frameId != m_mainFrameId) {
            // A frame's document has arrived: from now on it is waited for
            // until parsed. An empty answer (204, 205) makes no document.
            const int status = response.value(QStringLiteral("status")).toInt();
            if (!frameId.isEmpty() && status != 204 && status != 205)
                m_frameDocuments.insert(frameId, false);
            return;
        }
        m_documentResponse = DocumentResponse{QUrl(response.value(QStringLiteral("url")).toString()),
                                              response.value(QStringLiteral("status")).toInt(),
                                              response.value(QStringLiteral("statusText")).toString()};
        // Slots get a copy, because one of them may lead to a navigation that resets
        // m_documentResponse while others still read it.
        const DocumentResponse answer = *m_documentResponse;
        emit documentResponseReceived(answer);
        return;
    } else {
        return;
    }
    ++m_networkEvents;
    emit networkActivity();
}

// Handles a message posted through the shim, for example {"n":"read","b":{"x":1},"i":3}: the
// handler's name, the body and, if a reply is wanted, the call id.
void OffscreenPage::onBindingCalled(const QJsonObject &params)
{
    if (params.value(QStringLiteral("name")).toString() != bindingName)
        return;
    const int contextId = params.value(QStringLiteral("executionContextId")).toInt();
    const Context context = m_contexts.value(contextId);
    const QJsonObject message = QJsonDocument::fromJson(params.value(QStringLiteral("payload")).toString().toUtf8()).object();
    const QString name = message.value(QStringLiteral("n")).toString();
    // The shim counts from 1, so the 0 read from a missing id stands for a message without a
    // reply.
    const int callId = message.value(QStringLiteral("i")).toInt();
    const auto found = m_handlers.constFind(name);
    // A handler answers only in the world it was registered for.
    if (found == m_handlers.constEnd() || context.worldName.isEmpty() || found->world != context.worldName) {
        // The page holds a promise for this id. Without the refusal it would stay pending for
        // good.
        if (callId > 0)
            m_browser->post(QStringLiteral("Runtime.callFunctionOn"),
                            {{QStringLiteral("functionDeclaration"), QString::fromLatin1(replyFunction)},
                             {QStringLiteral("executionContextId"), contextId},
                             {QStringLiteral("arguments"), QJsonArray{QJsonObject{{QStringLiteral("value"), callId}},
                                                                    QJsonObject{{QStringLiteral("value"), false}},
                                                                    QJsonObject{{QStringLiteral("value"), QStringLiteral("No handler")}}}}},
                            m_sessionId);
        return;
    }
    const QJsonValue body = message.value(QStringLiteral("b"));
    if (found->reply) {
        // The handler is passed by value, so it lives on in the coroutine even if it is removed
        // while it works on the reply.
        answer(contextId, callId, *found, body);
    } else if (found->plain) {
        const MessageHandler handler = found->plain; // the handler may remove itself
        handler(body);
    }
}

QCoro::Task<> OffscreenPage::answer(int contextId, int callId, Handler handler, QJsonValue body)
{
    QPointer<OffscreenPage> self = this;
    const Expected<QJsonValue, QString> result = co_await handler.reply(body);
    // The document that asked may be gone by now, and its promise with it, so the late answer is
    // dropped.
    if (!self || m_sessionId.isEmpty() || !m_contexts.contains(contextId))
        co_return;
    const bool ok = result.has_value();
    // An error goes out as its text with the flag false, and the shim makes an Error of it in the
    // page.
    const QJsonValue value = ok ? result.value() : QJsonValue(result.error());
    m_browser->post(QStringLiteral("Runtime.callFunctionOn"),
                    {{QStringLiteral("functionDeclaration"), QString::fromLatin1(replyFunction)},
                     {QStringLiteral("executionContextId"), contextId},
                     {QStringLiteral("arguments"), QJsonArray{QJsonObject{{QStringLiteral("value"), callId}},
                                                            QJsonObject{{QStringLiteral("value"), ok}},
                                                            QJsonObject{{QStringLiteral("value"), value}}}}},
                    m_sessionId);
}

// Loads an address and returns when its main document has loaded. Several parties can end the
// wait: the load event, an error in the reply, the timer, close() or a newer navigation. All of
// them go through finishNavigation().
QCoro::Task<OffscreenPage::Done> OffscreenPage::navigate(QUrl url, Headers headers, int timeoutMs)
{
    QPointer<OffscreenPage> self = this;
    const Done isReady = co_await ready();
    if (!isReady)
        co_return isReady;
    if (!self || m_closed)
        co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
    // One navigation at a time: the earlier caller gets its answer before the state below is
    // overwritten for this one.
    if (m_navigation)
        finishNavigation(unexpected(WebError{WebError::LoadFailed, QStringLiteral("Navigation replaced by another")}));

    // Set before Page.navigate is sent, so that interception is already on when the first request
    // goes out.
    m_navigationHeaders = headers;
    updateInterception();
    OneShot<Done> wait;
    // The copy in the member is the one finishNavigation() resolves, while this call waits on its
    // own copy; both stand for the same result.
    m_navigation = wait;
    // Until the reply has named the new loader, load events cannot end this navigation, as they
    // may still belong to the previous document.
    m_navigationCommitted = false;
    m_navigationLoaderId.clear();
    m_documentResponse.reset();
    m_networkIdle = false;
    m_documentParsed = false;
    m_documentLoaded = false;
    m_frameDocuments.clear();
    // The time covers the browser's reply as well as the load, but not the wait for the set-up
    // above.
    m_navigationTimer.start(timeoutMs);

    const QJsonObject navigateParams{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}};
    const CdpReply reply = co_await m_browser->send(QStringLiteral("Page.navigate"), navigateParams, m_sessionId);
    // The navigation may have ended during the wait, by time-out for instance, and m_navigation
    // may already belong to a newer call. Testing this call's own wait keeps an old reply from
    // ending the newer navigation.
    if (self && m_navigation && !wait.isResolved()) {
        if (!reply) {
            finishNavigation(unexpected(errorFrom(reply.error())));
        } else if (const QString errorText = reply->value(QStringLiteral("errorText")).toString(); !errorText.isEmpty()) {
            finishNavigation(unexpected(WebError{isSecureConnectionFailure(errorText) ? WebError::SecureConnection : WebError::LoadFailed, errorText}));
        } else if (!reply->contains(QStringLiteral("loaderId"))) {
            finishNavigation(true); // same-document navigation: nothing more will load
        } else {
            m_navigationCommitted = true;
            m_navigationLoaderId = reply->value(QStringLiteral("loaderId")).toString();
            // The load event overtook the reply, and no second one will come for this loader.
            if (m_loadedLoaders.contains(m_navigationLoaderId))
                finishNavigation(true);
        }
    }
    Done result = co_await wait;
    if (self) {
        // Headers serve a single navigation. Without them interception shrinks to what rules,
        // filter, check and served document still need.
        m_navigationHeaders.clear();
        updateInterception();
    }
    co_return result;
}

// Shows a text as a page in one of two ways. With an http or https base the document gets that
// address and its origin, though the address itself is not fetched; with any other base the text
// is written into about:blank and keeps that address.
QCoro::Task<OffscreenPage::Done> OffscreenPage::loadHTML(QString html, QUrl baseURL, int timeoutMs)
{
    QPointer<OffscreenPage> self = this;
    const QString scheme = baseURL.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // The browser asks for the address and gets the text as its answer.
        m_servedDocument = ServedDocument{baseURL.adjusted(QUrl::RemoveFragment), html.toUtf8()};
        updateInterception();
        // The fragment stays in the address navigated to, while the served document is stored
        // without it: for "/page#part" the request matches "/page" and the page can still scroll
        // to its part.
        const Done served = co_await navigate(baseURL, {}, timeoutMs);
        if (self) {
            // If the navigation failed before asking for the document, the text is still there and
            // would answer a later visit to the same address.
            m_servedDocument.reset();
            updateInterception();
        }
        co_return served;
    }

    const QUrl blankPage(QStringLiteral("about:blank"));
    const Done blank = co_await navigate(blankPage, {}, timeoutMs);
    if (!blank)
        co_return blank;
    if (!self || m_closed)
        co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
    const QJsonArray arguments{html};
    const QString function = QString::fromLatin1(writeDocument);
    // navigate() has returned, so the blank document is loaded and cannot replace the written text
    // afterwards.
    const Value written = co_await callFunction(function, arguments);
    if (!written)
        co_return unexpected(written.error());
    co_return true;
}

// The one place where a navigation ends. The member is emptied before the wait is resolved, so
// resumed code finds no navigation under way and a second call does nothing.
void OffscreenPage::finishNavigation(Done result)
{
    m_navigationTimer.stop();
    if (auto wait = std::exchange(m_navigation, std::nullopt))
        wait->resolve(std::move(result));
}

// Ends what callers may be waiting for: the navigation, the set-up and the session's unanswered
// commands. Callers that have cleared m_sessionId beforehand leave the commands out.
void OffscreenPage::failWaits(const WebError &error)
{
    finishNavigation(unexpected(error));
    if (!m_ready.isResolved()) {
        m_setUpFailed = true;
        m_ready.resolve(unexpected(error));
    }
    // errorFrom() turns these kinds back, so a waiting caller sees Closed again for Closed and
    // ContentProcessTerminated for the rest.
    if (!m_sessionId.isEmpty())
        m_browser->failSession(m_sessionId, CdpError{error.kind == WebError::Closed ? CdpError::SessionClosed : CdpError::BrowserDied, error.message});
}

// Asks the browser to stop but does not end a waiting navigate(); that one still returns through a
// load event, an error or its time-out.
void OffscreenPage::stopLoading()
{
    if (!m_sessionId.isEmpty())
        m_browser->post(QStringLiteral("Page.stopLoading"), {}, m_sessionId);
}

// Finds the context id of a world in the main frame, where an empty name means the page's own
// world. A missing isolated world is created; the page's own cannot be, as it comes with the
// document, so nothing is returned for it.
QCoro::Task<std::optional<int>> OffscreenPage::contextFor(QString worldName)
{
    for (auto it = m_contexts.cbegin(); it != m_contexts.cend(); ++it) {
        if (it->frameId != m_mainFrameId)
            continue;
        if (worldName.isEmpty() ? it->isDefault : it->worldName == worldName)
            co_return it.key();
    }
    if (worldName.isEmpty())
        co_return std::nullopt;
    QPointer<OffscreenPage> self = this;
    const QJsonObject worldParams{{QStringLiteral("frameId"), m_mainFrameId}, {QStringLiteral("worldName"), worldName}};
    const CdpReply created = co_await m_browser->send(QStringLiteral("Page.createIsolatedWorld"), worldParams, m_sessionId);
    if (!self || !created)
        co_return std::nullopt;
    const int id = created->value(QStringLiteral("executionContextId")).toInt();
    // Entered here without waiting for the browser's event, which would use the same id and so add
    // no second entry. It has to be in the table before the shim is updated, because that update
    // goes through m_contexts.
    m_contexts.insert(id, Context{m_mainFrameId, worldName, false});
    bool hasHandlers = false;
    for (const Handler &handler : std::as_const(m_handlers))
        hasHandlers = hasHandlers || handler.world == worldName;
    // Scripts for new documents do not reach a world made in a document already loaded, so it gets
    // its handlers now.
    if (hasHandlers)
        updateMessagingShim(worldName);
    co_return id;
}

// Sends a command once the page is set up. A failed set-up is reported as SessionClosed with the
// set-up's own message, whatever its cause was.
QCoro::Task<CdpReply> OffscreenPage::command(QString method, QJsonObject params)
{
    const Done isReady = co_await ready();
    if (!isReady)
        co_return unexpected(CdpError{CdpError::SessionClosed, isReady.error().message});
    if (m_sessionId.isEmpty())
        co_return unexpected(CdpError{CdpError::SessionClosed, QStringLiteral("The page was closed")});
    co_return co_await m_browser->send(method, params, m_sessionId);
}

// Runs an expression and returns its value as JSON. If it yields a promise, the answer comes when
// that settles, and a rejection is reported like a thrown exception.
QCoro::Task<OffscreenPage::Value> OffscreenPage::evaluate(QString script, QString worldName)
{
    const QJsonObject params{{QStringLiteral("expression"), script},
                             {QStringLiteral("awaitPromise"), true},
                             {QStringLiteral("returnByValue"), true}};
    co_return co_await runScript(QStringLiteral("Runtime.evaluate"), params, worldName);
}

QCoro::Task<OffscreenPage::Value> OffscreenPage::callFunction(QString functionDeclaration, QJsonArray arguments, QString worldName)
{
    // Each argument is wrapped as the protocol wants it: [1,"a"] becomes
    // [{"value":1},{"value":"a"}]. The values travel as data, so texts need no quoting.
    QJsonArray callArguments;
    for (const QJsonValue &argument : arguments)
        callArguments.append(QJsonObject{{QStringLiteral("value"), argument}});
    const QJsonObject params{{QStringLiteral("functionDeclaration"), functionDeclaration},
                             {QStringLiteral("arguments"), callArguments},
                             {QStringLiteral("awaitPromise"), true},
                             {QStringLiteral("returnByValue"), true}};
    co_return co_await runScript(QStringLiteral("Runtime.callFunctionOn"), params, worldName);
}

// The common path of evaluate() and callFunction(): find the context, send, and send again if the
// document was replaced meanwhile. The page's state is tested after each wait, because it can be
// closed or deleted during any of them.
QCoro::Task<OffscreenPage::Value> OffscreenPage::runScript(QString method, QJsonObject params, QString worldName)
{
    QPointer<OffscreenPage> self = this;
    const Done isReady = co_await ready();
    if (!isReady)
        co_return unexpected(isReady.error());
    if (!self || m_closed)
        co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
    // The two methods name the context differently: "executionContextId" for a call, "contextId"
    // for an expression.
    const bool isCall = method == QLatin1String("Runtime.callFunctionOn");
    // A page that replaces its document (a refresh, a script that changes
    // its address) takes the context the script was sent to with it: the
    // script runs again in the new document, a few times at most.
    CdpReply reply = unexpected(CdpError{CdpError::Protocol, QString()});
    for (int attempt = 0; attempt < contextAttempts; ++attempt) {
        const std::optional<int> context = co_await contextFor(worldName);
        if (!self || m_sessionId.isEmpty())
            co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
        if (context)
            params.insert(isCall ? QStringLiteral("executionContextId") : QStringLiteral("contextId"), *context);
        else if (isCall || !worldName.isEmpty())
            // Without a context an expression runs in the main frame's own world; nothing else can.
            co_return unexpected(WebError{WebError::ScriptException, QStringLiteral("The page has no document to run scripts in")});
        else
            params.remove(QStringLiteral("contextId"));
        reply = co_await m_browser->send(method, params, m_sessionId);
        if (!self || m_sessionId.isEmpty())
            co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
        // A context can also be lost after the script has begun, so a script may run partly in the
        // old document and again in the new one. Callers should pass scripts that bear this.
        if (reply || !isContextGone(reply.error()))
            break;
        // The browser's own notice may not have arrived yet; left in the table, the dead id would
        // be picked again by the next attempt.
        if (context)
            m_contexts.remove(*context);
        // The new document's context, unless it is already there.
        bool hasDocument = false;
        for (auto it = m_contexts.cbegin(); it != m_contexts.cend(); ++it)
            hasDocument = hasDocument || (it->frameId == m_mainFrameId && it->isDefault);
        // The wait is limited by newDocumentWait. If no document appears in that time, the next
        // attempt is made all the same and decides the outcome.
        if (!hasDocument)
            co_await qCoro(this, &OffscreenPage::documentContextCreated, newDocumentWait);
        if (!self || m_closed)
            co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
    }
    if (!reply)
        co_return unexpected(errorFrom(reply.error()));
    // A script that throws still gives a successful reply, with the exception inside it, so this
    // test is needed besides the one for errors.
    if (reply->contains(QStringLiteral("exceptionDetails")))
        co_return unexpected(WebError{WebError::ScriptException, exceptionMessage(reply->value(QStringLiteral("exceptionDetails")).toObject())});
    const QJsonObject result = reply->value(QStringLiteral("result")).toObject();
    // A result without a value, as for undefined, comes back as Undefined; a script that returns
    // null does have a value and gives Null.
    co_return result.contains(QStringLiteral("value")) ? result.value(QStringLiteral("value")) : QJsonValue(QJsonValue::Undefined);
}

QCoro::Task<Expected<QList<QNetworkCookie>, WebError>> OffscreenPage::cookies()
{
    const Done isReady = co_await ready();
    if (!isReady)
        co_return unexpected(isReady.error());
    // Cookies belong to the browser context rather than to the session, so the command goes to the
    // browser with the context's id and no session id.
    const QJsonObject cookieQuery{{QStringLiteral("browserContextId"), m_contextId}};
    const CdpReply reply = co_await m_browser->send(QStringLiteral("Storage.getCookies"), cookieQuery);
    if (!reply)
        co_return unexpected(errorFrom(reply.error()));
    QList<QNetworkCookie> out;
    for (const QJsonValue &cookie : reply->value(QStringLiteral("cookies")).toArray())
        out.append(cookieFromJson(cookie.toObject()));
    co_return out;
}

// Adds the cookies to this page's browser context in one command. It waits for the browser's
// answer, so a navigation started afterwards already sends them.
QCoro::Task<OffscreenPage::Done> OffscreenPage::setCookies(QList<QNetworkCookie> cookies)
{
    const Done isReady = co_await ready();
    if (!isReady)
        co_return isReady;
    QJsonArray list;
    for (const QNetworkCookie &cookie : cookies)
        list.append(cookieToJson(cookie));
    const QJsonObject cookieParams{{QStringLiteral("cookies"), list}, {QStringLiteral("browserContextId"), m_contextId}};
    const CdpReply reply = co_await m_browser->send(QStringLiteral("Storage.setCookies"), cookieParams);
    if (!reply)
        co_return unexpected(errorFrom(reply.error()));
    co_return true;
}

// Captures the whole document, not just the window: it asks for the content's size first and uses
// it as the clip.
QCoro::Task<OffscreenPage::Bytes> OffscreenPage::screenshot(ImageFormat format, int quality)
{
    QPointer<OffscreenPage> self = this;
    const CdpReply metrics = co_await command(QStringLiteral("Page.getLayoutMetrics"));
    if (!metrics)
        co_return unexpected(errorFrom(metrics.error()));
    if (!self)
        co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
    // Sizes are in CSS pixels. Each side is at least 1, so a document of 800 by 0 is captured as
    // 800 by 1 instead of with an empty clip.
    const QJsonObject size = metrics->value(QStringLiteral("cssContentSize")).toObject();
    QJsonObject params{{QStringLiteral("format"), format == ImageFormat::Webp ? QStringLiteral("webp") : QStringLiteral("png")},
                       {QStringLiteral("captureBeyondViewport"), true},
                       {QStringLiteral("clip"), QJsonObject{{QStringLiteral("x"), 0}, {QStringLiteral("y"), 0},
                                                            {QStringLiteral("width"), qMax(1.0, size.value(QStringLiteral("width")).toDouble())},
                                                            {QStringLiteral("height"), qMax(1.0, size.value(QStringLiteral("height")).toDouble())},
                                                            {QStringLiteral("scale"), 1}}}};
    // PNG is lossless and has no quality setting.
    if (format == ImageFormat::Webp)
        params.insert(QStringLiteral("quality"), quality);
    const CdpReply reply = co_await command(QStringLiteral("Page.captureScreenshot"), params);
    if (!reply)
        co_return unexpected(errorFrom(reply.error()));
    co_return QByteArray::fromBase64(reply->value(QStringLiteral("data")).toString().toLatin1());
}

// Sets the paper size and leaves the other options at their defaults.
QCoro::Task<OffscreenPage::Bytes> OffscreenPage::printToPdf(QSizeF paperSizeInches)
{
    QCoro::Task<Bytes> printing = printToPdf(PdfOptions{paperSizeInches});
    co_return co_await std::move(printing);
}

QCoro::Task<OffscreenPage::Bytes> OffscreenPage::printToPdf(PdfOptions options)
{
    // Printing normally applies the page's print styles; emulating the screen medium beforehand
    // makes the PDF follow the screen styles instead.
    if (options.screenMedia) {
        const QJsonObject mediaParams{{QStringLiteral("media"), QStringLiteral("screen")}};
        const CdpReply media = co_await command(QStringLiteral("Emulation.setEmulatedMedia"), mediaParams);
        if (!media)
            co_return unexpected(errorFrom(media.error()));
    }
    // Paper sizes are in inches. With all margins at zero the content may use the full sheet, and
    // backgrounds have to be asked for because printing leaves them out by default.
    const QJsonObject pdfParams{
        {QStringLiteral("paperWidth"), options.paperSizeInches.width()},
        {QStringLiteral("paperHeight"), options.paperSizeInches.height()},
        {QStringLiteral("scale"), options.scale},
        {QStringLiteral("printBackground"), true},
        {QStringLiteral("marginTop"), 0}, {QStringLiteral("marginBottom"), 0},
        {QStringLiteral("marginLeft"), 0}, {QStringLiteral("marginRight"), 0},
        {QStringLiteral("generateTaggedPDF"), options.tagged},
    };
    const CdpReply reply = co_await command(QStringLiteral("Page.printToPDF"), pdfParams);
    if (!reply)
        co_return unexpected(errorFrom(reply.error()));
    co_return QByteArray::fromBase64(reply->value(QStringLiteral("data")).toString().toLatin1());
}

// The same measure that screenshot() uses, but without its minimum of 1, so an empty document can
// give a height of 0.
QCoro::Task<Expected<QSizeF, WebError>> OffscreenPage::contentSize()
{
    const CdpReply metrics = co_await command(QStringLiteral("Page.getLayoutMetrics"));
    if (!metrics)
        co_return unexpected(errorFrom(metrics.error()));
    const QJsonObject size = metrics->value(QStringLiteral("cssContentSize")).toObject();
    co_return QSizeF(size.value(QStringLiteral("width")).toDouble(), size.value(QStringLiteral("height")).toDouble());
}

QCoro::Task<OffscreenPage::Bytes> OffscreenPage::mhtml()
{
    const QJsonObject snapshotParams{{QStringLiteral("format"), QStringLiteral("mhtml")}};
    const CdpReply reply = co_await command(QStringLiteral("Page.captureSnapshot"), snapshotParams);
    if (!reply)
        co_return unexpected(errorFrom(reply.error()));
    // The snapshot arrives as plain text, unlike images and PDFs, which come in base64.
    co_return reply->value(QStringLiteral("data")).toString().toUtf8();
}

// Reads the processor time from the browser's performance metrics, which are collected only after
// the domain has been enabled; that is done on the first call.
QCoro::Task<Expected<double, WebError>> OffscreenPage::rendererProcessorSeconds()
{
    QPointer<OffscreenPage> self = this;
    if (!m_performanceEnabled) {
        const CdpReply enabled = co_await command(QStringLiteral("Performance.enable"));
        if (!self)
            co_return unexpected(WebError{WebError::Closed, QStringLiteral("The page was closed")});
        if (!enabled)
            co_return unexpected(errorFrom(enabled.error()));
        // Set only after success, so the next call tries again if enabling failed.
        m_performanceEnabled = true;
    }
    const CdpReply reply = co_await command(QStringLiteral("Performance.getMetrics"));
    if (!reply)
        co_return unexpected(errorFrom(reply.error()));
    // Metrics come as a list of names and values, not as an object, so the entry has to be
    // searched for. If it is missing the caller gets an error and not a misleading zero.
    for (const QJsonValue &metric : reply->value(QStringLiteral("metrics")).toArray()) {
        const QJsonObject entry = metric.toObject();
        if (entry.value(QStringLiteral("name")).toString() == QLatin1String("ProcessTime"))
            co_return entry.value(QStringLiteral("value")).toDouble();
    }
    co_return unexpected(WebError{WebError::BrowserUnavailable, QStringLiteral("The renderer reports no processor time")});
}

// Nothing is returned, since the effect shows up as an event: onEvent() handles the crash report,
// signals it and fails the open waits.
void OffscreenPage::crashRenderer()
{
    if (!m_sessionId.isEmpty())
        m_browser->post(QStringLiteral("Page.crash"), {}, m_sessionId);
}

// Ends the page for good; further calls return at once. The waits are failed first, then the
// session's commands, and last the browser context is disposed of, which closes the target with
// it.
void OffscreenPage::close()
{
    if (m_closed)
        return;
    // Set before any wait is failed, so that coroutines resumed by it find the page closed and
    // start nothing new.
    m_closed = true;
    const QString session = std::exchange(m_sessionId, {});
    failWaits(WebError{WebError::Closed, QStringLiteral("The page was closed")});
    if (!session.isEmpty()) {
        // The handler goes first, so no event of the closing session reaches the page any more.
        // The id was already taken out of the member, so failing the commands is done here and not
        // in failWaits().
        m_browser->removeSessionHandler(session);
        m_browser->failSession(session, CdpError{CdpError::SessionClosed, QStringLiteral("The page was closed")});
    }
    // A context of a browser that has since been restarted is gone already.
    if (!m_contextId.isEmpty() && m_browserGeneration == m_browser->generation() && m_browser->isRunning())
        m_browser->post(QStringLiteral("Target.disposeBrowserContext"), {{QStringLiteral("browserContextId"), m_contextId}});
}
