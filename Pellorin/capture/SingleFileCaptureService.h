// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/CapturePhaseLog.h"
#include "Pellorin/capture/SingleFileError.h"
#include "platform/core/Expected.h"
#include "platform/web/OffscreenPage.h"
#include "platform/web/cdp/OneShot.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The browser capture of one page at a time: its capture web view, the
// page-serialisation engine run inside it, and the waits, watchdogs and
// clean-up around them. Everything runs on the main thread; each wait is a
// one-shot resumed exactly once, by whichever of its endings comes first.
class SingleFileCaptureService : public QObject
{
    Q_OBJECT
public:
    // The desktop browser identity that captures present.
    static QString desktopUserAgent();
    // What the capture view renders as: a visible window of this size.
    static QSize captureWindowSize() { return {2560, 1440}; }

    // The engine script of a capture, in two parts: the frame hooks must see the
    // page's own globals; the library and the glue run in the isolated world
    // that holds the capture's message handlers.
    struct EngineScript {
        QString pageWorld;
        QString isolatedWorld;
    };

    explicit SingleFileCaptureService(QObject *parent = nullptr, CdpBrowser *browser = nullptr);
    ~SingleFileCaptureService() override;

    // ----- capture web view and engine script -----
    // A new capture web view: configured, message handlers registered; it
    // becomes `webView`. With `useBrowserCookies` the cookies of
    // `browserCookieSource` go into its store before the first navigation.
    OffscreenPage *createCaptureWebView(bool useBrowserCookies, bool installObserverHook);
    Expected<EngineScript, SingleFileError> loadSingleFileScript();
    // Puts the engine into the loaded page (both parts); fails with
    // `javascriptResourcesNotFound` or `javascriptExecutionFailed`.
    QCoro::Task<Expected<QString, CaptureError>> injectEngine();
    QCoro::Task<Expected<bool, CaptureError>> navigateToTargetPage(QString address);

    // ----- engine run -----
    QCoro::Task<Expected<QString, CaptureError>> executePageProcessing(double timeoutSeconds, bool compatibilityMode,
                                                                       std::optional<double> noProgressTimeoutSeconds,
                                                                       bool preserveScripts, bool removeHiddenElements,
                                                                       QString archiveRequestID);
    // The page's script messages by handler name.
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body);
    void webContentProcessDidTerminate();
    void logArchiveProgress(const std::optional<QString> &requestID, const std::optional<QString> &eventType);

    // ----- cancellation and disposal -----
    void cancelCapture();
    void resetCaptureState();
    void discardWebViewAfterTimeout(bool persistentStore);
    void tearDownWebView(OffscreenPage *view);
    void removeCaptureMessageHandlers(OffscreenPage *view);

    // ----- state (read by the capture run and by tests) -----
    OffscreenPage *webView() const { return m_webView; }
    std::optional<QString> currentProcessingRequestID;
    std::optional<QDateTime> processingLastProgressAt;
    qint64 processingProgressEventCount = 0;
    std::optional<QString> processingLastProgressType;
    std::optional<QString> currentArchiveRequestID;
    std::function<void(const QString &)> progressCallback;
    std::optional<QString> singleFileJS; // cache marker of the engine script
    CapturePhaseLog phaseLog;

    // The ad-slot selectors handed to the engine as `removedElementsSelector` (plain text).
    QString removedElementsSelector;
    // Cookies of the user's browser profile, snapshotted for captures that use them.
    std::function<QList<QNetworkCookie>()> browserCookieSource;
    // The native resource fetch behind "nativeFetch"; without it the page's
    // fallback reports "native fetch unavailable".
    OffscreenPage::ReplyHandler nativeFetchResponder;
    // An in-page compression still waiting (ended with a cancellation on reset).
    std::function<void(const CaptureError &)> compressionCompletion;
    QVariant compressionContext;
    bool compressionInFlight = false;

    bool hasPendingNavigation() const { return m_navigationContinuation.has_value(); }
    bool hasPendingProcessing() const { return m_processingContinuation.has_value(); }
    bool hasWatchdogs() const { return m_processingTimeoutTask || m_processingNoProgressTask; }
    int parkedWebViewCount() const { return int(m_deferredCleanupWebViews.size()); }

private:
    using TextResult = Expected<QString, CaptureError>;
    using DoneResult = Expected<bool, CaptureError>;

    void endRun();
    void stopWatchdogs();
    void clearProgress();
    void resumeProcessing(TextResult result);
    void onSuccessMessage(const QJsonValue &body);
    void onErrorMessage(const QJsonValue &body);
    void onProgressMessage(const QJsonValue &body);
    QString buildCallScript(const QString &requestID, bool full, bool preserveScripts, bool removeHiddenElements) const;
    void debug(const QString &line, const std::optional<QString> &engineID = std::nullopt) const;

    CdpBrowser *m_browser;
    OffscreenPage *m_webView = nullptr;
    std::unique_ptr<OffscreenPage> m_webViewOwned;
    std::optional<EngineScript> m_engineScript;
    void resumeNavigation(DoneResult result);
    void releaseParkedWebViews();
    void releaseCompression();
    QList<QNetworkCookie> m_pendingCookies;
    std::optional<OneShot<DoneResult>> m_navigationContinuation;
    std::optional<OneShot<TextResult>> m_processingContinuation;
    std::unique_ptr<QTimer> m_processingTimeoutTask;
    std::unique_ptr<QTimer> m_processingNoProgressTask;
    std::vector<std::unique_ptr<OffscreenPage>> m_deferredCleanupWebViews;
    std::unique_ptr<QTimer> m_deferredCleanupTask;
};
