// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureRunError.h"

#include <QCoreApplication>

// Builds the error values a capture run ends with, each factory setting a kind and a description.
// An engine cancellation goes through cancellation(), so both give the same text and the engine's
// own flags are dropped. These factories leave m_captureError empty, which makes
// errorDescription() fall back to m_description.
CaptureRunError CaptureRunError::fromEngine(const CaptureEngineError &error)
{
    if (error.kind == CaptureEngineError::cancelled)
        return cancellation();
    CaptureRunError e;
    e.m_kind = engine;
    e.m_consentWall = error.kind == CaptureEngineError::consentWall;
    e.m_secureConnectionFailed = error.secureConnectionFailed;
    e.m_description = error.description;
    return e;
}

CaptureRunError CaptureRunError::cancellation()
{
    CaptureRunError e;
    e.m_kind = cancelled;
    e.m_description = QCoreApplication::translate("CaptureRunError", "Capture cancelled");
    return e;
}

CaptureRunError CaptureRunError::failure(QString description)
{
    CaptureRunError e;
    e.m_kind = other;
    e.m_description = std::move(description);
    return e;
}

CaptureRunError CaptureRunError::saveFailure(QString description)
{
    // The kind stays `other`; only the flag tells a save failure from a plain one.
    CaptureRunError e = failure(std::move(description));
    e.m_saveFailed = true;
    return e;
}

QString CaptureRunError::errorDescription() const
{
    return m_captureError ? m_captureError->errorDescription() : m_description;
}
