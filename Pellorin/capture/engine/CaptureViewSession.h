// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/SingleFileError.h"
#include "platform/core/Expected.h"
#include "platform/core/SingleShotTimer.h"
#include "platform/web/OffscreenPage.h"
#include "platform/web/cdp/OneShot.h"

#include <QJsonValue>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UnreachableHosts;
class CdpBrowser;

// The capture web view of one run: its creation with the capture's message
// handlers and cookies, the navigation to the page, and its tear-down. A
// torn-down view is parked for a grace period, since the page may still be
// finishing work the capture started.
class CaptureViewSession : public QObject
{
    Q_OBJECT
public:
    using DoneResult = Expected<bool, SingleFileRunError>;

    // What the view hands back to the service that owns it.
    struct Hooks {
        std::function<void(const QString &name, const QJsonValue &body)> scriptMessage;
        // The native fetch answers only while this holds (an engine run is going).
        std::function<bool()> mayFetch;
        std::function<void()> pageLoaded;
        std::function<void()> rendererTerminated;
        // A request of the page started or ended, or a native fetch came back.
        std::function<void()> networkActivity;
        std::function<void(const QString &line)> trace;
        // The running capture's memory of failed hosts, shared by its fetches.
        std::function<std::shared_ptr<UnreachableHosts>()> unreachableHosts;
        // The run saves its page as it stands (see finishLoadingNow).
        std::function<bool()> finishingNow;
    };

    static QString desktopUserAgent();
    // The "Accept-Language" of the page request, from the user's preferred
    // languages in order (tags as "de-DE" or "de_DE"): each one, a regional
    // one followed by its language when the list lacks it, English last when
    // none is English, weighted 1, 0.9, 0.8 ... as a browser sends them
    // ("de-DE,de;q=0.9,en;q=0.8"). Only "en" for a list without a language.
    static QByteArray acceptLanguage(const QStringList &preferredLanguages);
    static QSize windowSize() { return {2560, 1440}; }
    static QStringList captureHandlerNames();

    explicit CaptureViewSession(CdpBrowser *browser, Hooks hooks, QObject *parent = nullptr);
    ~CaptureViewSession() override;

    // A new capture web view, configured and with its message handlers. With
    // `useBrowserCookies` the cookies of the cookie source go into its store
    // before the first navigation. The spare page, when one is ready, becomes
    // the view: a new browser page (its own context and renderer) takes
    // seconds on a loaded machine.
    OffscreenPage *open(bool useBrowserCookies, bool installObserverHook);
    // Once a capture's view is set up, the next capture's blank page is made
    // beside it; unused for spareLifetime, it goes.
    static constexpr std::chrono::milliseconds spareLifetime{30000};
    OffscreenPage *sparePage() const { return m_spare.get(); }
    // Waits until the current view's browser page is set up: nothing then,
    // else why it is not (the browser could not start, or ended, or showed no
    // progress for browserIdleLimit, or was still starting after browserStartCeiling).
    // A loaded machine may take tens of seconds to start the browser: the wait
    // goes on as long as the browser process keeps using the processor.
    QCoro::Task<std::optional<SingleFileError>> waitForBrowser();
    static constexpr std::chrono::milliseconds browserCheckInterval{2000};
    static constexpr std::chrono::milliseconds browserIdleLimit{40000};
    static constexpr std::chrono::milliseconds browserStartCeiling{180000};
    // Loads the page. The wait ends at the load event, or earlier once the
    // documents that have arrived (the main one and its frames') are parsed
    // and no request has started or ended for loadQuietLimit.
    QCoro::Task<DoneResult> navigate(QString address);
    static constexpr std::chrono::milliseconds loadQuietLimit{3000};
    // Frames whose document has arrived are waited for until parsed, or
    // until nothing has moved for this long; so is the main document whose
    // answer has come and whose body stops coming with its request still
    // open (a server that never ends the response): it is then taken as far
    // as it came.
    static constexpr std::chrono::milliseconds frameDocumentQuietLimit{15000};
    static constexpr std::chrono::milliseconds loadReportInterval{2000};
    void resumeNavigation(DoneResult result);
    // Stops the page's loading where it is. A navigation still waiting ends
    // as loaded when the server's answer has come; before that it goes on
    // until its document is parsed, and then ends at once.
    void finishLoadingNow();
    void dropNavigation() { m_navigationContinuation.reset(); }
    // Tears down the current view (parked, not destroyed).
    void close();
    // Tears down the current view of a run that was cancelled: its commands
    // still waiting end at once and their late answers are dropped, and its
    // browser context goes without waiting for the busy renderer to answer.
    void abandon();
    void tearDown(OffscreenPage *view);
    void removeCaptureMessageHandlers(OffscreenPage *view);

    OffscreenPage *webView() const { return m_webView; }
    CdpBrowser *browser() const { return m_browser; }
    bool hasPendingNavigation() const { return m_navigationContinuation.has_value(); }
    int parkedWebViewCount() const { return int(m_deferredCleanupWebViews.size()); }

    void setBrowserCookieSource(std::function<QList<QNetworkCookie>()> source) { m_browserCookieSource = std::move(source); }
    const OffscreenPage::ReplyHandler &nativeFetchResponder() const { return m_nativeFetchResponder; }
    void setNativeFetchResponder(OffscreenPage::ReplyHandler responder) { m_nativeFetchResponder = std::move(responder); }
    // A script every capture page runs at the start of each document, in the
    // messaging world, from the spare page on. Made when the first page is:
    // it is large, and a program that captures nothing never needs it.
    void setEngineDefinition(std::function<QString()> script)
    {
        m_engineDefinitionSource = std::move(script);
        m_engineDefinition.reset();
    }
    // Whether the capture's start counts as on this computer or the local
    // network, which lets its document move to such addresses; nothing: told
    // from the start's address as the next navigation begins. Tests treat a
    // page of their loopback server as a public one.
    void setStartIsLocal(std::optional<bool> local) { m_startIsLocal = local; }
    // How long a page may take to load before the capture fails (a minute).
    void setNavigationTimeout(std::chrono::milliseconds timeout) { m_navigationTimeout = timeout; }
    // Where the session's timers come from (the browser's start limit, the
    // parking grace); tests hand in timers they move by hand.
    void setTimerFactory(SingleShotTimer::Factory factory) { m_timerFactory = std::move(factory); }

private:
    void releaseParkedWebViews();
    // Stops the load and ends the navigation's wait as loaded.
    void endNavigationWithTheDocument();
    std::unique_ptr<OffscreenPage> makePage() const;
    // From `start` on, the page's document goes to an address on this
    // computer or the local network only when the start is on one as well.
    void guardDocumentAddresses(const QUrl &start, const OneShot<DoneResult> &wait);
    static QCoro::Task<bool> checkDocumentAddress(QPointer<CaptureViewSession> self, OneShot<DoneResult> wait,
                                                  std::shared_ptr<std::optional<bool>> startIsLocal, QUrl start,
                                                  QUrl address);
    void prepareSpare();

    CdpBrowser *m_browser;
    Hooks m_hooks;
    std::function<QList<QNetworkCookie>()> m_browserCookieSource;
    mutable std::function<QString()> m_engineDefinitionSource;
    mutable std::optional<QString> m_engineDefinition;
    // When empty each capture view gets a SingleFileNativeFetchHandler of its own.
    OffscreenPage::ReplyHandler m_nativeFetchResponder;
    OffscreenPage *m_webView = nullptr;
    std::unique_ptr<OffscreenPage> m_webViewOwned;
    QList<QNetworkCookie> m_pendingCookies;
    std::optional<OneShot<DoneResult>> m_navigationContinuation;
    std::optional<OneShot<std::optional<SingleFileError>>> m_browserWait;
    std::vector<std::unique_ptr<OffscreenPage>> m_deferredCleanupWebViews;
    SingleShotTimer::Factory m_timerFactory = &SingleShotTimer::make;
    std::unique_ptr<SingleShotTimer> m_deferredCleanupTask;
    std::unique_ptr<OffscreenPage> m_spare;
    std::unique_ptr<SingleShotTimer> m_spareExpiry;
    std::chrono::milliseconds m_navigationTimeout{60000};
    std::optional<bool> m_startIsLocal;
};
