// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CaptureRunState.h"
#include "Pellorin/capture/engine/CaptureViewSession.h"
#include "Pellorin/capture/engine/HostCaptureMemory.h"
#include "Pellorin/capture/engine/PageCompression.h"
#include "Pellorin/capture/engine/SerializerRun.h"
#include "Pellorin/capture/engine/SingleFileError.h"
#include "Pellorin/capture/pagesteps/PagePreparation.h"
#include "Pellorin/capture/pipeline/CaptureEngine.h"
#include "Pellorin/capture/pipeline/CaptureImageMode.h"
#include "Pellorin/capture/pipeline/CaptureImageStats.h"
#include "platform/core/Expected.h"
#include "platform/web/OffscreenPage.h"

#include <QJsonValue>
#include <QList>
#include <QNetworkCookie>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The browser capture of one page at a time, the engine of the capture
// pipeline. It runs the sequence (preparation, strategy, serialiser with at
// most one compatibility retry, post-processing, compression) over its parts:
// the capture view's session, the page preparation, the serialiser run and
// the compression. Everything runs on the main thread; each wait is a
// one-shot resumed exactly once, by whichever of its endings comes first.
class Settings;

class SingleFileCaptureService : public QObject, public CaptureEngine
{
    Q_OBJECT
public:
    // The desktop browser identity that captures present.
    static QString desktopUserAgent() { return CaptureViewSession::desktopUserAgent(); }
    // What the capture view renders as: a visible window of this size.
    static QSize captureWindowSize() { return CaptureViewSession::windowSize(); }

    using EngineScript = SerializerRun::EngineScript;
    using ImageProbeCounts = PagePreparation::ImageProbeCounts;

    // `browser` must have the network; the shared one that has it by default.
    explicit SingleFileCaptureService(QObject *parent = nullptr, CdpBrowser *browser = nullptr);
    ~SingleFileCaptureService() override;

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
    static QString removeConsentWallAndScrollLock(const QString &html);
    static bool needsLegacyImagePreparation(const ImageProbeCounts &counts)
    {
        return PagePreparation::needsLegacyImagePreparation(counts);
    }

    // ----- the capture view and the serialiser, one step at a time -----
    OffscreenPage *createCaptureWebView(bool useBrowserCookies, bool installObserverHook);
    QCoro::Task<Expected<bool, SingleFileRunError>> navigateToTargetPage(QString address);
    Expected<EngineScript, SingleFileError> loadSingleFileScript() { return m_serializer.loadScript(); }
    QCoro::Task<Expected<QString, SingleFileRunError>> injectEngine();
    QCoro::Task<Expected<QString, SingleFileRunError>> executePageProcessing(double timeoutSeconds, bool compatibilityMode,
                                                                       std::optional<double> noProgressTimeoutSeconds,
                                                                       bool preserveScripts, bool removeHiddenElements,
                                                                       QString archiveRequestID);
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body);
    void logArchiveProgress(const std::optional<QString> &requestID, const std::optional<QString> &eventType);
    void webContentProcessDidTerminate();

    // ----- cancellation and disposal -----
    // Ends the run in progress: no retry, no host record, nothing saved.
    void cancelCapture() override;
    // Saves the page of the run in progress as it stands (CaptureEngine).
    void finishCaptureNow() override;
    // Starts the capture browser in the background when it is not up.
    void prepareToCapture() override;
    // From this many elements on a page is serialised in compatibility mode at once.
    static constexpr qint64 largeDocumentElements = 20000;
    void resetCaptureState();
    void discardWebViewAfterTimeout(bool persistentStore);

    // ----- configuration -----
    const SerializerRun::Limits &serializerLimits() const { return m_serializer.limits(); }
    void setSerializerLimits(const SerializerRun::Limits &limits) { m_serializer.setLimits(limits); }
    // Cookies of the user's browser profile, snapshotted for captures that use them.
    void setBrowserCookieSource(std::function<QList<QNetworkCookie>()> source);
    // The native resource fetch behind "nativeFetch"; when empty each capture
    // view gets a SingleFileNativeFetchHandler of its own.
    const OffscreenPage::ReplyHandler &nativeFetchResponder() const { return m_session.nativeFetchResponder(); }
    void setNativeFetchResponder(OffscreenPage::ReplyHandler responder);
    void setRemovedElementsSelector(const QString &selector) { m_serializer.setRemovedElementsSelector(selector); }
    void setNavigationTimeout(std::chrono::milliseconds timeout) { m_session.setNavigationTimeout(timeout); }
    void setStartIsLocal(std::optional<bool> local) { m_session.setStartIsLocal(local); }
    // Strips the images out of a saved page (html, minimum size in KB). The
    // program hands in the viewer's image stripping; without it a capture
    // asked to remove images keeps them and says so in its statistics.
    using ImageRemoval = std::function<QString(const QString &html, int minimumSizeKB)>;
    void setImageRemoval(ImageRemoval removal) { m_imageRemoval = std::move(removal); }
    // Where the progress texts of the page go outside a run.
    void setProgressCallback(std::function<void(const QString &)> callback) { m_run->progress = std::move(callback); }

    // ----- state -----
    // The token of the run in progress (0 when none); every wait of a run
    // checks that its token is still current.
    quint64 runToken() const { return m_run->token; }
    const std::optional<QString> &currentArchiveRequestID() const { return m_run->archiveRequestID; }
    void setCurrentArchiveRequestID(std::optional<QString> id) { m_run->archiveRequestID = std::move(id); }
    // Of the last run, kept after it ended.
    const CapturePhaseLog &phaseLog() const { return m_run->phaseLog; }
    bool animationProbeFoundHiddenContent() const { return m_run->animationProbeFoundHiddenContent; }
    // Of the last run that saved a page.
    const std::optional<CaptureImageStats> &lastCaptureImageStats() const { return m_lastCaptureImageStats; }
    HostCaptureMemory &hostMemory() { return m_hostMemory; }
    // The serialiser run's progress reports; a run begun by hand lets the
    // page fetch through the application as an engine run would.
    SerializerProgress &processingProgress() { return m_serializer.progress(); }
    const std::optional<QString> &currentProcessingRequestID() const { return m_serializer.progress().requestID(); }

    OffscreenPage *webView() const { return m_session.webView(); }
    bool hasPendingNavigation() const { return m_session.hasPendingNavigation(); }
    bool hasPendingProcessing() const { return m_serializer.hasPendingProcessing(); }
    bool hasWatchdogs() const { return m_serializer.hasWatchdogs(); }
    int parkedWebViewCount() const { return m_session.parkedWebViewCount(); }
    // The blank page the next capture starts from, while one is kept.
    OffscreenPage *sparePage() const { return m_session.sparePage(); }
    // The timers of the capture view (the browser's start limit, the parking grace).
    void setTimerFactory(SingleShotTimer::Factory factory) { m_session.setTimerFactory(std::move(factory)); }

private:
    CaptureViewSession::Hooks sessionHooks();
    QCoro::Task<QString> hydrateLazyImages(QString html, QString pageURL);
    void endRun();
    void debug(const QString &line) const;

    quint64 m_lastRunToken = 0;
    // Times the browser ended by itself: a capture it took down is tried once more.
    int m_browserDeaths = 0;
    // Never null: between runs it is the last run's (or an idle one).
    std::shared_ptr<CaptureRunState> m_run = std::make_shared<CaptureRunState>();
    HostCaptureMemory m_hostMemory;
    std::optional<CaptureImageStats> m_lastCaptureImageStats;
    ImageRemoval m_imageRemoval;
    CaptureViewSession m_session;
    SerializerRun m_serializer;
    PagePreparation m_preparation;
    PageCompression m_compression;
};
