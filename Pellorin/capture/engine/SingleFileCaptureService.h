// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureEngine.h"
#include "Pellorin/capture/pipeline/CaptureImageMode.h"
#include "Pellorin/capture/pipeline/CaptureImageStats.h"
#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/pagesteps/DynamicContentReveal.h"
#include "Pellorin/capture/engine/HostCaptureMemory.h"
#include "Pellorin/capture/engine/SingleFileError.h"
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
class Settings;

class SingleFileCaptureService : public QObject, public CaptureEngine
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
    QCoro::Task<Expected<QString, SingleFileRunError>> injectEngine();
    QCoro::Task<Expected<bool, SingleFileRunError>> navigateToTargetPage(QString address);

    // ----- engine run -----
    QCoro::Task<Expected<QString, SingleFileRunError>> executePageProcessing(double timeoutSeconds, bool compatibilityMode,
                                                                       std::optional<double> noProgressTimeoutSeconds,
                                                                       bool preserveScripts, bool removeHiddenElements,
                                                                       QString archiveRequestID);
    // The page's script messages by handler name.
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body);
    void webContentProcessDidTerminate();
    void logArchiveProgress(const std::optional<QString> &requestID, const std::optional<QString> &eventType);

    // ----- the capture run -----
    // The engine entry of the capture pipeline: settings, run, result.
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(QUrl url, CaptureOptions options,
                                                                     StatusCallback onStatus) override;
    struct RunResult {
        QString html;
        QList<ExtractedImage> images;
        std::optional<QString> imagesFolderName;
        QString indexableHTML;
    };
    struct RunOptions {
        QString urlString;
        bool compressArchive = false;
        bool useBrowserCookies = false;
        CaptureImageMode imageMode = CaptureImageMode::separate;
        bool preserveScripts = false;
        bool removeImages = false;
        qint64 removeImagesMinSizeKB = 0;
        qint64 dynamicContentWaitTime = 8;
        bool expandRedditComments = false;
    };
    QCoro::Task<Expected<RunResult, SingleFileRunError>> capturePageContent(RunOptions options,
                                                                          std::function<void(const QString &)> progress,
                                                                          StatusCallback onPhaseChange);
    // Registers the defaults of the capture's settings (in the shared store by default).
    static void registerSettingDefaults();
    static void registerSettingDefaults(Settings &settings);
    // The host of the Reddit site (the name itself or any subdomain counts).
    static QString redditDomain();
    static bool isRedditHost(const QUrl &url);
    // The page title of a saved page: the text of its first "<title>" element.
    static std::optional<QString> pageTitle(const QString &html);
    // The saved page without scroll locks and consent-message containers, with
    // the scroll-fix style element in its head.
    static QString removeConsentWallAndScrollLock(const QString &html);

    // Limits of the serialiser runs, in seconds (changeable for tests).
    double timeout = 300;
    double fullProbeTimeoutWithoutCookies = 25;
    double fullProbeTimeoutWithCookies = 35;
    double fullProbeNoProgressTimeout = 10;
    HostCaptureMemory hostMemory;
    std::optional<CaptureImageStats> lastCaptureImageStats;

    // ----- page preparation -----
    struct ImageProbeCounts {
        int totalImages = 0;
        int completeImages = 0;
        int placeholderCount = 0;
        int lazyAttrCount = 0;
        int nativeLazyCount = 0;
        int visibleImageCount = 0;
        double completionRatio() const { return totalImages < 1 ? 1.0 : double(completeImages) / totalImages; }
        // What a failed probe stands for: the heavier branch of every decision.
        static ImageProbeCounts substitute() { return {0, 0, 64, 64, 0, 0}; }
        static ImageProbeCounts fromJson(const QJsonValue &value);
    };
    struct LazyImageResolution {
        int changed = 0;
        ImageProbeCounts counts;
    };
    // The reveal step's own probe result, so its entry point plugs in as it is.
    using AnimationProbeResult = ::AnimationProbeResult;
    // True when these counts ask for the legacy (heavier) image preparation.
    static bool needsLegacyImagePreparation(const ImageProbeCounts &counts);

    QCoro::Task<Expected<OffscreenPage *, SingleFileRunError>> loadAndPreparePage(
        QString urlString, bool useBrowserCookies, std::function<void(const QString &)> progress, QString archiveRequestID,
        bool isCompatibilityRetry, bool preserveScripts, qint64 dynamicContentWaitTime, bool expandRedditComments);
    QCoro::Task<Expected<bool, SingleFileRunError>> waitForDocumentComplete(OffscreenPage *view, int pollMs, double limitSeconds);
    QCoro::Task<Expected<ImageProbeCounts, SingleFileRunError>> probeImageCompleteness(OffscreenPage *view);
    QCoro::Task<Expected<bool, SingleFileRunError>> waitForRenderStability(OffscreenPage *view, int requiredRepeats, int pollMs,
                                                                         double limitSeconds);
    QCoro::Task<bool> detectConsentWall(OffscreenPage *view);
    QCoro::Task<Expected<LazyImageResolution, SingleFileRunError>> resolveLazyImages(OffscreenPage *view, int settleMs,
                                                                                   bool promoteOriginals);
    QCoro::Task<Expected<bool, SingleFileRunError>> scrollThroughPage(OffscreenPage *view, int stepMs, int settleMs);
    QCoro::Task<Expected<ImageProbeCounts, SingleFileRunError>> normalizeImagesInPasses(OffscreenPage *view, int passLimit,
                                                                                      int settleMs);
    QCoro::Task<Expected<bool, SingleFileRunError>> waitForArchiveEngineReady(OffscreenPage *view, int pollMs, double limitSeconds);
    QCoro::Task<void> normalizeImageVariants(OffscreenPage *view, std::function<void(const QString &)> progress);

    bool animationProbeFoundHiddenContent = false;
    int lastInitialImageProbeTotal = 0;
    int lastInitialVisibleImages = 0;

    // Entry points of the capture bridges (comment expansion, reveal, lazy-image
    // hydration); the service starts with the real ones, tests may replace
    // them, and a step whose entry point is empty is skipped.
    std::function<QCoro::Task<void>(OffscreenPage *view, qint64 dynamicContentWaitTime, QString archiveRequestID)>
        expandRedditCommentsStep;
    std::function<QCoro::Task<std::optional<AnimationProbeResult>>(OffscreenPage *view)> probeAnimationIndicators;
    std::function<QCoro::Task<void>(OffscreenPage *view, int invisibleContentCount, qint64 dynamicContentWaitTime,
                                    QString archiveRequestID)>
        revealDynamicContent;
    std::function<QCoro::Task<QString>(QString html, QString pageURL)> hydrateLazyImages;

    // ----- cancellation and disposal -----
    // Ends the run in progress: no retry, no host record, nothing saved.
    void cancelCapture() override;
    // The token of the run in progress (0 when none); every wait of a run
    // checks that its token is still current.
    quint64 runToken() const { return m_runToken; }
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
    // The native resource fetch behind "nativeFetch"; when empty each capture
    // view gets a SingleFileNativeFetchHandler of its own.
    OffscreenPage::ReplyHandler nativeFetchResponder;
    // An in-page compression still waiting (ended with a cancellation on reset).
    std::function<void(const SingleFileRunError &)> compressionCompletion;
    QVariant compressionContext;
    bool compressionInFlight = false;

    bool hasPendingNavigation() const { return m_navigationContinuation.has_value(); }
    bool hasPendingProcessing() const { return m_processingContinuation.has_value(); }
    bool hasWatchdogs() const { return m_processingTimeoutTask || m_processingNoProgressTask; }
    int parkedWebViewCount() const { return int(m_deferredCleanupWebViews.size()); }

private:
    void installDefaultBridges();
    bool runIsCurrent(quint64 token) const { return token != 0 && token == m_runToken; }
    QCoro::Task<Expected<QJsonValue, SingleFileRunError>> evaluateStep(OffscreenPage *view, QString script, quint64 token,
                                                                      QString world = {});
    QCoro::Task<bool> pause(int ms, quint64 token);
    QCoro::Task<Expected<bool, SingleFileRunError>> pollUntilTrue(OffscreenPage *view, QString script, QString world, int pollMs,
                                                                double limitSeconds);
    QCoro::Task<Expected<QString, SingleFileRunError>> runSerializer(bool compatibilityMode, bool useBrowserCookies,
                                                                   bool reddit, bool preserveScripts,
                                                                   bool removeHiddenElements, QString archiveRequestID);
    quint64 m_runToken = 0;
    quint64 m_lastRunToken = 0;
    std::unique_ptr<class SnapshotCompressor> m_compressor;

    using TextResult = Expected<QString, SingleFileRunError>;
    using DoneResult = Expected<bool, SingleFileRunError>;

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
