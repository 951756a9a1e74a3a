// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureEngine.h"
#include "Pellorin/capture/pipeline/CaptureError.h"

#include <QString>

#include <optional>
#include <utility>

// Why a capture run stopped: the pipeline's own error, the engine's, a
// cancellation, or a store or file failure (by its description).
class CaptureRunError {
public:
    enum Kind { capture, engine, cancelled, other };
    CaptureRunError(CaptureError error)
        : m_kind(capture)
        , m_captureError(std::move(error))
    {
    }
    static CaptureRunError fromEngine(const CaptureEngineError &error);
    static CaptureRunError cancellation();
    static CaptureRunError failure(QString description);
    // The page was captured but could not be written into the library (a
    // drive turned read-only or full): the order is worth keeping.
    static CaptureRunError saveFailure(QString description);

    Kind kind() const { return m_kind; }
    const std::optional<CaptureError> &captureError() const { return m_captureError; }
    bool isConsentWall() const { return m_consentWall; }
    bool isSecureConnectionFailure() const { return m_secureConnectionFailed; }
    bool isSaveFailure() const { return m_saveFailed; }
    QString errorDescription() const;

private:
    CaptureRunError() = default;
    Kind m_kind = other;
    std::optional<CaptureError> m_captureError;
    bool m_consentWall = false;
    bool m_secureConnectionFailed = false;
    bool m_saveFailed = false;
    QString m_description;
};
