// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/CaptureViewSession.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/CaptureResourceFetch.h"
#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"
#include "platform/core/Log.h"
#include "platform/web/cdp/CdpBrowser.h"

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

std::unique_ptr<OffscreenPage> CaptureViewSession::makePage() const
{
    // A live page: the capture's browser has the network, and the page's
    // own scripts build what is saved.
    OffscreenPage::Options options{windowSize(), desktopUserAgent(), true};
    options.pageScripts = true;
    options.network = true;
    auto page = std::make_unique<OffscreenPage>(options, nullptr, m_browser);
    if (!m_engineDefinition && m_engineDefinitionSource)
        m_engineDefinition = m_engineDefinitionSource();
    if (m_engineDefinition && !m_engineDefinition->isEmpty())
        page->addUserScript(*m_engineDefinition, OffscreenPage::messagingWorld());
    return page;
}

void CaptureViewSession::prepareSpare()
{
    if (m_spare && m_spare->isUsable())
        return;
    m_spare = makePage();
    if (!m_spareExpiry)
        m_spareExpiry = m_timerFactory();
    QPointer<CaptureViewSession> self = this;
    m_spareExpiry->start(spareLifetime, [self] {
        if (self)
            QTimer::singleShot(0, self, [self] { self->m_spare.reset(); });
    });
}

OffscreenPage *CaptureViewSession::open(bool useBrowserCookies, bool installObserverHook)
{
    std::unique_ptr<OffscreenPage> page = std::move(m_spare);
    if (m_spareExpiry)
        m_spareExpiry->stop();
    // A spare from a browser that has ended since is of no use.
    if (!page || !page->isUsable())
        page = makePage();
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
            auto fetching = responder(body);
            auto answer = co_await std::move(fetching);
            if (self && self->m_hooks.networkActivity)
                self->m_hooks.networkActivity();
            co_return answer;
        });
    OffscreenPage *view = page.get();
    connect(view, &OffscreenPage::loadFinished, this, [this] {
        if (m_hooks.pageLoaded)
            m_hooks.pageLoaded();
    });
    connect(view, &OffscreenPage::networkActivity, this, [this] {
        if (m_hooks.networkActivity)
            m_hooks.networkActivity();
    });
    // An error answer ends the load at once: its page is the server's
    // complaint, not the one asked for, and nothing of it is saved.
    connect(view, &OffscreenPage::documentResponseReceived, this, [this, view](const OffscreenPage::DocumentResponse &response) {
        if (view != m_webView || !m_navigationContinuation || response.status < 400)
            return;
        view->stopLoading();
        resumeNavigation(unexpected(SingleFileRunError(SingleFileError::serverAnswered(response.status, response.statusText))));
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

void CaptureViewSession::finishLoadingNow()
{
    if (!m_webView)
        return;
    if (!m_navigationContinuation) {
        m_webView->stopLoading();
        return;
    }
    // Stopped before the server's answer, the load would leave no document:
    // the navigation's own watch ends it once there is one.
    if (!m_webView->documentResponse()) {
        CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page: waiting for the server's answer, then no longer"));
        return;
    }
    endNavigationWithTheDocument();
}

void CaptureViewSession::endNavigationWithTheDocument()
{
    if (!m_webView || !m_navigationContinuation)
        return;
    m_webView->stopLoading();
    CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page: stopped with the document as far as it had come"));
    // From an event of its own: the navigation's wait ends outside this call.
    QPointer<CaptureViewSession> self = this;
    const OneShot<DoneResult> wait = *m_navigationContinuation;
    QTimer::singleShot(0, this, [self, wait] {
        if (self && self->m_navigationContinuation && *self->m_navigationContinuation == wait)
            self->resumeNavigation(true);
    });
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
        guardDocumentAddresses(url, wait);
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
    // What the load waits for goes to the debug log now and then, so a slow
    // page names its cause; and once the document is parsed and its requests
    // have stopped moving, the load event is no longer awaited: a request
    // that hangs would hold it back to the load's time limit.
    struct LoadWatch {
        std::unique_ptr<SingleShotTimer> quiet;
        std::unique_ptr<SingleShotTimer> report;
        QMetaObject::Connection activity;
        std::function<void()> reportTick;
        std::function<void()> quietTick;
        std::chrono::milliseconds waited{0};
        // How long nothing has moved while documents that have arrived were left to parse.
        std::chrono::milliseconds quietFor{0};
    };
    const auto watch = std::make_shared<LoadWatch>();
    QPointer<OffscreenPage> view = m_webView;
    if (view) {
        QPointer<CaptureViewSession> self = this;
        watch->quiet = m_timerFactory();
        watch->report = m_timerFactory();
        const auto pending = [self, wait] {
            return self && !wait.isResolved() && self->m_navigationContinuation && *self->m_navigationContinuation == wait;
        };
        LoadWatch *watching = watch.get(); // its timers and connection end with it
        const auto quietEnd = [watching, view, pending, self] {
            if (!view || !pending())
                return;
            // The documents that have arrived (the main one and its frames')
            // are parsed before the load event stops being awaited: a frame
            // cut off here would be saved empty. A document that arrived with
            // nothing open any more is not waited for: no request is left to
            // bring it further.
            const bool parsed = view->areArrivedDocumentsParsed();
            const bool nothingOpen = view->documentResponse() && view->openRequestCount() == 0;
            // Frames that have their document but stay unparsed while nothing
            // moves are waited for longer than the quiet span, not for ever:
            // a frame that never ends its document costs the page nothing.
            const bool quietLongEnough = watching->quietFor + loadQuietLimit >= frameDocumentQuietLimit;
            const bool framesGivenUp = view->isDocumentParsed() && quietLongEnough;
            // The same for the main document itself: its answer came, its
            // request is still open and nothing has come since; the body
            // may be all there with the response never ended.
            const bool documentGivenUp = view->documentResponse() && !view->isDocumentParsed() && quietLongEnough;
            if (!parsed && !nothingOpen && !framesGivenUp && !documentGivenUp) {
                if (view->documentResponse()) {
                    watching->quietFor += loadQuietLimit;
                    watching->quiet->start(loadQuietLimit, watching->quietTick);
                }
                return;
            }
            if (documentGivenUp && !nothingOpen) {
                CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page: stopped waiting for the rest of the document: "
                                                         "its answer came, %1 requests are still open and nothing moved for %2 s")
                                              .arg(view->openRequestCount()).arg(frameDocumentQuietLimit.count() / 1000));
                // Stopping ends the open requests, and the parser takes what has come.
                QTimer::singleShot(0, self, [self, pending] {
                    if (pending())
                        self->endNavigationWithTheDocument();
                });
                return;
            }
            if (!parsed && framesGivenUp)
                CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page: stopped waiting for the load event: document "
                                                         "parsed, %1 of %2 frame documents not parsed and nothing moved for %3 s")
                                              .arg(view->unparsedFrameCount()).arg(view->frameDocumentCount())
                                              .arg(frameDocumentQuietLimit.count() / 1000));
            else if (parsed)
                CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page: stopped waiting for the load event: document "
                                                         "parsed, %1 requests still open and none moved for %2 s")
                                              .arg(view->openRequestCount()).arg(loadQuietLimit.count() / 1000)
                                          + (view->frameDocumentCount() > 0
                                                 ? QStringLiteral(", its %1 frame documents parsed").arg(view->frameDocumentCount())
                                                 : QString()));
            else
                CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page: went on with the document as it stands: it "
                                                         "arrived, no request is open and nothing moved for %1 s")
                                              .arg(loadQuietLimit.count() / 1000));
            // From an event of its own: the load's wait ends, and its timers with it, outside this call.
            QTimer::singleShot(0, self, [self, pending] {
                if (pending())
                    self->resumeNavigation(true);
            });
        };
        watch->activity = connect(view, &OffscreenPage::networkActivity, this, [this, watching, view, pending] {
            // A page saved as it stands takes its document once it is parsed.
            if (m_hooks.finishingNow && m_hooks.finishingNow() && view && view->isDocumentParsed() && pending()) {
                endNavigationWithTheDocument();
                return;
            }
            watching->quietFor = std::chrono::milliseconds(0);
            watching->quiet->start(loadQuietLimit, watching->quietTick);
        });
        watching->quietTick = quietEnd;
        watching->quiet->start(loadQuietLimit, watching->quietTick);
        const auto reportNow = [watching, view, pending, self] {
            if (!view || !pending())
                return;
            watching->waited += loadReportInterval;
            QString waitingFor;
            if (!view->documentResponse())
                waitingFor = QStringLiteral("the server's answer");
            else if (!view->isDocumentParsed())
                waitingFor = QStringLiteral("the document, %1 requests open").arg(view->openRequestCount());
            else if (view->unparsedFrameCount() > 0)
                waitingFor = QStringLiteral("%1 of %2 frame documents, %3 requests open")
                                 .arg(view->unparsedFrameCount()).arg(view->frameDocumentCount()).arg(view->openRequestCount());
            else
                waitingFor = QStringLiteral("the load event: document parsed, %1 requests still open, network %2")
                                 .arg(view->openRequestCount())
                                 .arg(view->isNetworkIdle() ? QStringLiteral("idle") : QStringLiteral("busy"));
            CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page for %1 s: waiting for %2")
                                          .arg(watching->waited.count() / 1000).arg(waitingFor));
        };
        watching->reportTick = [watching, reportNow] {
            reportNow();
            watching->report->start(loadReportInterval, watching->reportTick);
        };
        watching->report->start(loadReportInterval, watching->reportTick);
    }
    DoneResult result = co_await wait;
    disconnect(watch->activity);
    if (watch->quiet)
        watch->quiet->stop();
    if (watch->report)
        watch->report->stop();
    co_return result;
}

void CaptureViewSession::guardDocumentAddresses(const QUrl &start, const OneShot<DoneResult> &wait)
{
    QPointer<CaptureViewSession> self = this;
    // One answer for the start, worked out at the first hop that needs it.
    const auto startIsLocal = std::make_shared<std::optional<bool>>(m_startIsLocal);
    const QUrl startAddress = start.adjusted(QUrl::RemoveFragment);
    m_webView->setDocumentCheck([self, wait, startIsLocal, startAddress](QUrl address) {
        return checkDocumentAddress(self, wait, startIsLocal, startAddress, std::move(address));
    });
}

QCoro::Task<bool> CaptureViewSession::checkDocumentAddress(QPointer<CaptureViewSession> self, OneShot<DoneResult> wait,
                                                           std::shared_ptr<std::optional<bool>> startIsLocal, QUrl start,
                                                           QUrl address)
{
    // The start is the address the user chose (and was asked about when it
    // is local); only web addresses reach a server.
    const QString scheme = address.scheme().toLower();
    if (address.adjusted(QUrl::RemoveFragment) == start || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        co_return true;
    // The same rule as the capture's own fetches: a name counts by every
    // address it resolves to, and local hops only for a page that is local itself.
    const CaptureResourceFetch::Resolver resolve = [](QString host) { return CaptureResourceFetch::resolveHost(std::move(host), 8000); };
    const auto refused = co_await CaptureResourceFetch::checkHop(address, start, resolve, startIsLocal);
    // A name that does not resolve fails in the browser just the same.
    if (!refused || refused->kind != CaptureResourceFetch::Failure::Refused)
        co_return true;
    const QString text = QStringLiteral("The page redirected to an address on this computer or the local network (%1); "
                                        "capture it from that address to be asked first.")
                             .arg(address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveFragment));
    CaptureDiagnostics::print(QStringLiteral("[DEBUG] Loading page: refused %1").arg(address.toDisplayString(QUrl::RemoveUserInfo)));
    if (self && self->m_navigationContinuation && *self->m_navigationContinuation == wait)
        self->resumeNavigation(unexpected(SingleFileRunError(SingleFileError(SingleFileError::pageLoadFailed, text))));
    co_return false;
}

void CaptureViewSession::close()
{
    const auto wait = std::exchange(m_browserWait, std::nullopt);
    tearDown(m_webView);
    m_webView = nullptr;
    // From an event of its own: the run that waited must not go on inside this call.
    if (wait) {
        QTimer::singleShot(0, [wait = *wait]() mutable {
            wait.resolve(SingleFileError(SingleFileError::pageLoadFailed, QStringLiteral("the capture view was closed")));
        });
    }
}

void CaptureViewSession::abandon()
{
    const QPointer<OffscreenPage> view = m_webView;
    close();
    // Parked as any other, but closed now: a parked page keeps its commands
    // waiting for a renderer that may stay busy for seconds. From an event
    // of its own, like the wait above.
    if (view) {
        QTimer::singleShot(0, view, [view] {
            if (view)
                view->close();
        });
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

QCoro::Task<std::optional<SingleFileError>> CaptureViewSession::waitForBrowser()
{
    QPointer<CaptureViewSession> self = this;
    QPointer<OffscreenPage> view = m_webView;
    if (!view)
        co_return SingleFileError(SingleFileError::pageLoadFailed, QStringLiteral("the capture view was closed"));
    OneShot<std::optional<SingleFileError>> outcome;
    m_browserWait = outcome;
    const QString program = CdpBrowser::chromiumPath();
    // Checked now and then: a browser that uses the processor is still on its
    // way; one that stays idle for browserIdleLimit, or is still starting at
    // the ceiling, will not start.
    struct Watch {
        std::unique_ptr<SingleShotTimer> timer;
        std::function<void()> check;
        qint64 processorTime = -1;
        std::chrono::milliseconds waited{0};
        std::chrono::milliseconds idle{0};
    };
    const auto watch = std::make_shared<Watch>();
    watch->timer = m_timerFactory();
    QPointer<CdpBrowser> browser = m_browser;
    Watch *watching = watch.get(); // the timer is the watch's own: it never outlives it
    watch->check = [watching, browser, outcome, program] {
        watching->waited += browserCheckInterval;
        const qint64 used = browser ? browser->processorTimeMs() : -1;
        if (used > watching->processorTime) {
            watching->processorTime = used;
            watching->idle = std::chrono::milliseconds(0);
        } else {
            watching->idle += browserCheckInterval;
        }
        if (watching->idle >= browserIdleLimit || watching->waited >= browserStartCeiling) {
            const double seconds = double(watching->waited.count()) / 1000.0;
            // Resolved from an event of its own: the wait ends, and the timer
            // with it, outside the timer's own call.
            QTimer::singleShot(0, [outcome, program, seconds]() mutable {
                outcome.resolve(SingleFileError::browserDidNotStart(program, seconds));
            });
            return;
        }
        watching->timer->start(browserCheckInterval, watching->check);
    };
    watch->timer->start(browserCheckInterval, watch->check);
    [](QPointer<OffscreenPage> view, OneShot<std::optional<SingleFileError>> outcome, QString program) -> QCoro::Task<> {
        const auto ready = co_await view->ready();
        if (ready) {
            outcome.resolve(std::nullopt);
            co_return;
        }
        // A closed view is the run's own doing; its caller sees the run was ended.
        if (ready.error().kind == WebError::Closed) {
            outcome.resolve(SingleFileError(SingleFileError::pageLoadFailed, ready.error().message));
            co_return;
        }
        QString reason = ready.error().message;
        if (!reason.contains(program))
            reason = QStringLiteral("%1: %2").arg(program, reason);
        outcome.resolve(SingleFileError(SingleFileError::browserUnavailable, reason));
    }(view, outcome, program);
    auto reason = co_await outcome;
    watch->timer->stop();
    if (self && self->m_browserWait && *self->m_browserWait == outcome)
        self->m_browserWait.reset();
    if (self && !reason && view && view == self->m_webView)
        self->prepareSpare();
    co_return reason;
}

void CaptureViewSession::releaseParkedWebViews()
{
    m_deferredCleanupWebViews.clear();
}
