// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"
#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/capture/pipeline/CaptureResult.h"
#include "platform/core/Expected.h"

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>

// How a capture engine's run ended when it gave no page.
struct CaptureEngineError {
    enum Kind { failed, consentWall, cancelled };
    Kind kind = failed;
    QString description; // the engine's user-facing text
    // The page could not be loaded over a secure connection; a crawl may try
    // the plain-http address instead.
    bool secureConnectionFailed = false;
};

// The browser capture engine as the capture pipeline uses it: one page at a
// time, on the main thread. The application wires the headless-browser
// engine in; tests give a scripted one.
class CaptureEngine {
public:
    using StatusCallback = std::function<void(CaptureStatus)>;
    virtual ~CaptureEngine() = default;
    // Captures `url`; reports the engine's own steps (loadingPage,
    // processingPage, postProcessing, compressing) through `onStatus`.
    virtual QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(
        QUrl url, CaptureOptions options, StatusCallback onStatus)
        = 0;
    // Ends the capture in progress with a cancellation; the next one is unaffected.
    virtual void cancelCapture() = 0;
    // Asks the capture in progress to save the page as it stands now: its
    // loading stopped, no further waits, only the resources already at
    // hand. It fails when nothing of the page has arrived. An engine that
    // cannot cut its run short goes on as it was.
    virtual void finishCaptureNow() { }
    // A capture is about to start: the engine may get ready for it (start
    // its browser) while the pipeline does its own checks first.
    virtual void prepareToCapture() { }
};
