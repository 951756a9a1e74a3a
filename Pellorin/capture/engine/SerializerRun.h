// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CaptureRunState.h"
#include "Pellorin/capture/engine/SerializerProgress.h"
#include "Pellorin/capture/engine/SingleFileError.h"
#include "platform/core/Expected.h"
#include "platform/web/cdp/OneShot.h"

#include <QJsonValue>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CaptureViewSession;

// The page-serialisation engine inside the capture view: its script, the
// call that serialises the page, and the wait for the page's answer, ended
// by the first of success, error, timeout, stall or a dead renderer.
class SerializerRun : public QObject
{
    Q_OBJECT
public:
    using TextResult = Expected<QString, SingleFileRunError>;

    // The engine script in two parts: the frame hooks must see the page's own
    // globals; the library and the glue run in the isolated world that holds
    // the capture's message handlers.
    struct EngineScript {
        QString pageWorld;
        QString isolatedWorld;
        // The isolated part as a function each new main-frame document of a
        // capture page defines at its start, sent and parsed while the page
        // loads; `callDefined` runs it later, just as `isolatedWorld` would.
        QString definition;
        QString callDefined;
    };
    // Limits of the runs, in seconds.
    struct Limits {
        double timeout = 300;
        double fullProbeTimeoutWithoutCookies = 25;
        double fullProbeTimeoutWithCookies = 35;
        double fullProbeNoProgressTimeout = 10;
        // How long a run saving its page as it stands is given to end on
        // its own before the document as it stands is taken instead.
        int finishGraceMs = 2500;
        // How long an earlier run of the page, told to finish, is given to
        // end before another run may start there; the page is loaded again
        // when it has not.
        int earlierRunStopMs = 5000;
    };

    SerializerRun(CaptureViewSession &session, CurrentCaptureRun currentRun, QObject *parent = nullptr);
    ~SerializerRun() override;

    Expected<EngineScript, SingleFileError> loadScript();
    bool hasScript() const { return m_engineScript.has_value(); }
    // Puts the engine into the loaded page (both parts); fails with
    // `javascriptResourcesNotFound` or `javascriptExecutionFailed`.
    QCoro::Task<TextResult> inject();

    // A full probe (limited, watched for stalls) or a compatibility run.
    QCoro::Task<TextResult> run(bool compatibilityMode, bool useBrowserCookies, bool reddit, bool preserveScripts,
                                bool removeHiddenElements, QString archiveRequestID);
    QCoro::Task<TextResult> execute(double timeoutSeconds, bool compatibilityMode,
                                    std::optional<double> noProgressTimeoutSeconds, bool preserveScripts,
                                    bool removeHiddenElements, QString archiveRequestID);

    // The page's script messages by handler name.
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body);
    // Ends the wait, if any, with `result`.
    void finish(TextResult result);
    // Ends the wait with a cancellation and leaves the rest to `reset`.
    void cancelWait();
    // The run's page is saved as it stands: the engine's fetches still
    // open, and those it starts from now on, get a moment to answer from
    // what the page has, then fail. A run that has not ended by the grace
    // (a wait of the engine's own that no fetch ends) ends with the page's
    // document as it stands, its links absolute and its scripts left out.
    void finishNow();
    // An earlier run whose wait has ended (stalled, timed out) may still be
    // serialising in the page: it is told to finish, and this resumes once
    // it ended (true) or after `earlierRunStopMs` (false). True at once when
    // no run is left in the page. Two runs never work on one page at once.
    QCoro::Task<bool> stopEarlierRun();
    bool hasRunInPage() const { return m_runInPage.has_value(); }
    void reset();

    const Limits &limits() const { return m_limits; }
    void setLimits(const Limits &limits) { m_limits = limits; }
    // The ad-slot selectors handed to the engine as `removedElementsSelector` (plain text).
    void setRemovedElementsSelector(const QString &selector) { m_removedElementsSelector = selector; }
    SerializerProgress &progress() { return m_progress; }
    const SerializerProgress &progress() const { return m_progress; }
    bool isProcessing() const { return m_progress.requestID().has_value(); }
    bool hasPendingProcessing() const { return m_processingContinuation.has_value(); }
    bool hasWatchdogs() const { return m_processingTimeoutTask || m_processingNoProgressTask; }

private:
    void stopWatchdogs();
    // Arms the grace of a run saving its page as it stands.
    void startFinishGrace();
    // Ends the run with the document as it stands, when it is still the one waiting.
    void takeDocumentAsItStands(const QString &requestID);
    void notePageWork(const QString &requestID);
    // Processor time between two looks (a second apart) that counts as work
    // on the page: a tenth of a core.
    static constexpr qint64 pageWorkPerCheckMs = 100;
    // The run `requestID` reported its end in the page.
    void noteRunEnded(const std::optional<QString> &requestID);
    void onSuccessMessage(const QJsonValue &body);
    void onErrorMessage(const QJsonValue &body);
    void onProgressMessage(const QJsonValue &body);
    QString buildCallScript(const QString &requestID, bool full, bool preserveScripts, bool removeHiddenElements) const;
    void debug(const QString &line, const std::optional<QString> &engineID = std::nullopt) const;

    CaptureViewSession &m_session;
    CurrentCaptureRun m_currentRun;
    Limits m_limits;
    QString m_removedElementsSelector;
    std::optional<EngineScript> m_engineScript;
    SerializerProgress m_progress;
    std::optional<OneShot<TextResult>> m_processingContinuation;
    std::unique_ptr<QTimer> m_processingTimeoutTask;
    std::unique_ptr<QTimer> m_processingNoProgressTask;
    std::unique_ptr<QTimer> m_finishGraceTask;
    bool m_preserveScripts = false;
    bool m_takingDocument = false; // of the run now waiting
    // The run started in the page that has not reported its end yet, and
    // whoever waits for that end.
    std::optional<QString> m_runInPage;
    std::optional<OneShot<bool>> m_runInPageEnded;
    // Processor time the renderer of the capture's page had used at the last
    // look (milliseconds; none before the first): a serialiser that reports
    // nothing while its page computes is slow, not stalled.
    std::optional<qint64> m_pageProcessorMs;
    bool m_askingProcessorTime = false;
};
