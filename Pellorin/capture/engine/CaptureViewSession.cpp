// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/CaptureViewSession.h"

#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"
#include "platform/core/Log.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString terminatedText = QStringLiteral("Web content process terminated unexpectedly");

} // namespace

QString CaptureViewSession::desktopUserAgent()
{
    return QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15");
}

QStringList CaptureViewSession::captureHandlerNames()
{
    return {QStringLiteral("progressHandler"), QStringLiteral("errorHandler"), QStringLiteral("archiveSuccess"),
            QStringLiteral("archiveError")};
}

CaptureViewSession::CaptureViewSession(CdpBrowser *browser, Hooks hooks, QObject *parent)
    : QObject(parent), m_browser(browser), m_hooks(std::move(hooks))
{
}

CaptureViewSession::~CaptureViewSession()
{
    if (m_webViewOwned)
        disconnect(m_webViewOwned.get(), nullptr, this, nullptr);
}

OffscreenPage *CaptureViewSession::open(bool useBrowserCookies, bool installObserverHook)
{
    auto page = std::make_unique<OffscreenPage>(OffscreenPage::Options{windowSize(), desktopUserAgent()}, nullptr, m_browser);
    if (installObserverHook)
        page->addUserScript(CaptureScripts::intersectionObserverHook());
    // Without the user's cookies the page's context is a fresh ephemeral store;
    // with them it starts from a snapshot of the user's browser profile.
    m_pendingCookies = useBrowserCookies && m_browserCookieSource ? m_browserCookieSource() : QList<QNetworkCookie>{};
    QPointer<CaptureViewSession> self = this;
    for (const QString &name : captureHandlerNames()) {
        page->addMessageHandler(name, [self, name](const QJsonValue &body) {
            if (self && self->m_hooks.scriptMessage)
                self->m_hooks.scriptMessage(name, body);
        });
    }
    // Each capture view gets its own native fetch, with the view's identity
    // and cookies, unless one was handed in.
    OffscreenPage::ReplyHandler responder = m_nativeFetchResponder;
    if (!responder) {
        auto *handler = new SingleFileNativeFetchHandler(page.get());
        handler->webView = page.get();
        handler->userAgent = desktopUserAgent();
        handler->onEvent = [self](const QString &line) {
            if (self && self->m_hooks.trace)
                self->m_hooks.trace(line);
        };
        handler->unreachableHosts = [self]() -> std::shared_ptr<UnreachableHosts> {
            return self && self->m_hooks.unreachableHosts ? self->m_hooks.unreachableHosts() : nullptr;
        };
        responder = handler->responder();
    }
    page->addReplyHandler(QStringLiteral("nativeFetch"),
        [self, responder](QJsonValue body) -> QCoro::Task<Expected<QJsonValue, QString>> {
            // Only an engine run may fetch through the application.
            if (!self || !self->m_hooks.mayFetch || !self->m_hooks.mayFetch())
                co_return unexpected(QStringLiteral("native fetch unavailable"));
            co_return co_await responder(body);
        });
    OffscreenPage *view = page.get();
    connect(view, &OffscreenPage::loadFinished, this, [this] {
        if (m_hooks.pageLoaded)
            m_hooks.pageLoaded();
    });
    connect(view, &OffscreenPage::renderProcessTerminated, this, [this, view] {
        if (view == m_webView && m_hooks.rendererTerminated)
            m_hooks.rendererTerminated();
    });
    m_webViewOwned = std::move(page);
    m_webView = view;
    return view;
}

void CaptureViewSession::resumeNavigation(DoneResult result)
{
    if (auto wait = std::exchange(m_navigationContinuation, std::nullopt))
        wait->resolve(std::move(result));
}

QByteArray CaptureViewSession::acceptLanguage(const QStringList &preferredLanguages)
{
    // Language, optional script (dropped: browsers send none), optional region.
    static const QRegularExpression tag(QStringLiteral("^([a-z]{2,3})(?:-[a-z]{4})?(?:-([a-z]{2}|[0-9]{3}))?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList languages;
    for (const QString &preferred : preferredLanguages) {
        const auto match = tag.match(QString(preferred).replace(QLatin1Char('_'), QLatin1Char('-')));
        if (!match.hasMatch())
            continue;
        const QString language = match.captured(1).toLower();
        const QString region = match.captured(2).toUpper();
        languages.append(region.isEmpty() ? language : language + QLatin1Char('-') + region);
    }
    QStringList expanded;
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QString &language = languages.at(i);
        if (!expanded.contains(language))
            expanded.append(language);
        const QString base = language.section(QLatin1Char('-'), 0, 0);
        if (base != language && !languages.contains(base) && !expanded.contains(base))
            expanded.append(base);
    }
    if (!std::any_of(expanded.cbegin(), expanded.cend(), [](const QString &l) { return l.section(QLatin1Char('-'), 0, 0) == QLatin1String("en"); }))
        expanded.append(QStringLiteral("en"));
    expanded = expanded.mid(0, 10);
    QStringList weighted;
    for (qsizetype i = 0; i < expanded.size(); ++i)
        weighted.append(i == 0 ? expanded.at(i) : QStringLiteral("%1;q=0.%2").arg(expanded.at(i)).arg(10 - i));
    return weighted.join(QLatin1Char(',')).toLatin1();
}

QCoro::Task<CaptureViewSession::DoneResult> CaptureViewSession::navigate(QString address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.isRelative()
        || std::any_of(address.cbegin(), address.cend(), [](QChar c) { return c.isSpace(); }))
        co_return unexpected(SingleFileRunError(SingleFileError(SingleFileError::invalidURL)));

    OneShot<DoneResult> wait;
    m_navigationContinuation = wait;
    if (m_webView) {
        OffscreenPage::Headers headers{
            {"Accept-Language", acceptLanguage(QLocale::system().uiLanguages())},
            {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
            {"Upgrade-Insecure-Requests", "1"},
            {"Sec-Fetch-Site", "same-origin"},
            {"Sec-Fetch-Mode", "navigate"},
            {"Sec-Fetch-Dest", "document"},
            {"Sec-Fetch-User", "?1"},
        };
        [](QPointer<CaptureViewSession> self, QPointer<OffscreenPage> view, OneShot<DoneResult> wait,
           QList<QNetworkCookie> cookies, QUrl url, OffscreenPage::Headers headers, int timeoutMs) -> QCoro::Task<> {
            if (!cookies.isEmpty()) {
                const auto stored = co_await view->setCookies(cookies);
                if (!stored && view)
                    Log::warning(QStringLiteral("Capture: browser cookies not applied: ") + stored.error().message);
            }
            if (!view || wait.isResolved())
                co_return;
            const auto loaded = co_await view->navigate(url, headers, timeoutMs);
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
        }(this, m_webView, wait, std::exchange(m_pendingCookies, {}), url, headers, int(m_navigationTimeout.count()));
    }
    co_return co_await wait;
}

void CaptureViewSession::close()
{
    const auto wait = std::exchange(m_browserWait, std::nullopt);
    tearDown(m_webView);
    m_webView = nullptr;
    // From an event of its own: the run that waited must not go on inside this call.
    if (wait) {
        QTimer::singleShot(0, [wait = *wait]() mutable { wait.resolve(QStringLiteral("the capture view was closed")); });
    }
}

void CaptureViewSession::removeCaptureMessageHandlers(OffscreenPage *view)
{
    if (!view)
        return;
    for (const QString &name : captureHandlerNames())
        view->removeMessageHandler(name);
    view->removeMessageHandler(QStringLiteral("nativeFetch"));
}

void CaptureViewSession::tearDown(OffscreenPage *view)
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
    if (m_deferredCleanupTask && m_deferredCleanupTask->isActive()) {
        m_deferredCleanupTask->stop();
        QTimer::singleShot(0, this, &CaptureViewSession::releaseParkedWebViews);
    }
    if (!m_deferredCleanupTask)
        m_deferredCleanupTask = m_timerFactory();
    QPointer<CaptureViewSession> self = this;
    m_deferredCleanupTask->start(std::chrono::seconds(3), [self] {
        if (self)
            self->releaseParkedWebViews();
    });
}

QCoro::Task<std::optional<QString>> CaptureViewSession::waitForBrowser()
{
    QPointer<CaptureViewSession> self = this;
    QPointer<OffscreenPage> view = m_webView;
    if (!view)
        co_return QStringLiteral("no capture view");
    OneShot<std::optional<QString>> outcome;
    m_browserWait = outcome;
    const std::shared_ptr<SingleShotTimer> limit = m_timerFactory();
    // Resolved from an event of its own: the wait ends, and the timer with it,
    // outside the timer's own call.
    limit->start(browserStartLimit, [outcome] {
        QTimer::singleShot(0, [outcome]() mutable {
            outcome.resolve(QStringLiteral("the browser did not answer within %1 s").arg(browserStartLimit.count() / 1000));
        });
    });
    [](QPointer<OffscreenPage> view, OneShot<std::optional<QString>> outcome) -> QCoro::Task<> {
        const auto ready = co_await view->ready();
        outcome.resolve(ready ? std::nullopt : std::optional(ready.error().message));
    }(view, outcome);
    auto reason = co_await outcome;
    limit->stop();
    if (self && self->m_browserWait && *self->m_browserWait == outcome)
        self->m_browserWait.reset();
    co_return reason;
}

void CaptureViewSession::releaseParkedWebViews()
{
    m_deferredCleanupWebViews.clear();
}
