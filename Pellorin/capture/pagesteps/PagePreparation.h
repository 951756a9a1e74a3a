// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CaptureRunState.h"
#include "Pellorin/capture/engine/SingleFileError.h"
#include "Pellorin/capture/pagesteps/DynamicContentReveal.h"
#include "platform/core/Expected.h"

#include <QJsonValue>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class CaptureViewSession;
class OffscreenPage;
class SerializerRun;

// Loading the page of a capture and readying it for the serialiser: waits
// for the document and for a stable layout, the consent-wall check, comment
// expansion, revealing scroll-animated content, scrolling passes that make
// lazy images load, and the engine's injection.
class PagePreparation
{
public:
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
    // True when these counts ask for the legacy (heavier) image preparation.
    static bool needsLegacyImagePreparation(const ImageProbeCounts &counts);

    // Entry points of the capture bridges (comment expansion, reveal); they
    // start as the real ones, and a step whose entry point is empty is skipped.
    struct Bridges {
        std::function<QCoro::Task<void>(OffscreenPage *view, qint64 dynamicContentWaitTime, QString archiveRequestID)>
            expandRedditComments;
        std::function<QCoro::Task<std::optional<AnimationProbeResult>>(OffscreenPage *view)> probeAnimationIndicators;
        std::function<QCoro::Task<void>(OffscreenPage *view, int invisibleContentCount, qint64 dynamicContentWaitTime,
                                        QString archiveRequestID)>
            revealDynamicContent;
    };

    PagePreparation(CaptureViewSession &session, SerializerRun &serializer, CurrentCaptureRun currentRun);
    ~PagePreparation();
    PagePreparation(const PagePreparation &) = delete;
    PagePreparation &operator=(const PagePreparation &) = delete;

    void setBridges(Bridges bridges) { m_bridges = std::move(bridges); }

    QCoro::Task<Expected<OffscreenPage *, SingleFileRunError>> loadAndPreparePage(
        QString urlString, bool useBrowserCookies, std::function<void(const QString &)> progress, QString archiveRequestID,
        bool isCompatibilityRetry, bool preserveScripts, qint64 dynamicContentWaitTime, bool expandRedditComments);
    // Runs the script as a step of the run holding `token`; a cancelled run
    // or a closed view ends it with the cancellation.
    QCoro::Task<Expected<QJsonValue, SingleFileRunError>> evaluateStep(OffscreenPage *view, QString script, quint64 token,
                                                                      QString world = {});

private:
    using Counted = Expected<ImageProbeCounts, SingleFileRunError>;
    using Done = Expected<bool, SingleFileRunError>;

    bool runIsCurrent(quint64 token) const { return m_currentRun().isCurrent(token); }
    quint64 runToken() const { return m_currentRun().token; }
    // The page is saved as it stands: every wait still to come ends at once.
    bool finishingNow() const { return m_currentRun().finishNow; }
    QCoro::Task<bool> pause(int ms, quint64 token);
    // Waits until the page stops changing (PageQuiet), at most `limitMs`; a
    // wait that reaches its limit is named in the log unless `waitName` is
    // empty. Gives the outcome, or nothing when the run was cancelled.
    QCoro::Task<std::optional<int>> settle(OffscreenPage *view, int quietMs, int limitMs, quint64 token, QString waitName);
    // A wait that reaches its limit says so, with its name, in the log.
    QCoro::Task<Done> pollUntilTrue(OffscreenPage *view, QString script, QString world, int pollMs, double limitSeconds,
                                    QString waitName);
    static void logTimedOut(const QString &waitName, double limitSeconds);
    QCoro::Task<Done> waitForDocumentComplete(OffscreenPage *view, int pollMs, double limitSeconds);
    QCoro::Task<Counted> probeImageCompleteness(OffscreenPage *view);
    QCoro::Task<bool> detectConsentWall(OffscreenPage *view);
    QCoro::Task<Expected<LazyImageResolution, SingleFileRunError>> resolveLazyImages(OffscreenPage *view, int settleMs,
                                                                                   bool promoteOriginals,
                                                                                   QString waitName = {});
    QCoro::Task<Done> scrollThroughPage(OffscreenPage *view, int stepMs, int settleMs);
    QCoro::Task<Counted> normalizeImagesInPasses(OffscreenPage *view, int passLimit, int settleMs);
    QCoro::Task<Done> waitForArchiveEngineReady(OffscreenPage *view, int pollMs, double limitSeconds);
    QCoro::Task<void> normalizeImageVariants(OffscreenPage *view, std::function<void(const QString &)> progress);
    void installDefaultBridges();

    CaptureViewSession &m_session;
    SerializerRun &m_serializer;
    CurrentCaptureRun m_currentRun;
    Bridges m_bridges;
    // Expires with this object: tells the reveal's scroll routine it is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
