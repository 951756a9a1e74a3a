// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureError.h"

#include <QString>

#include <optional>
#include <variant>

class CaptureRunError;

// The failures a quick capture finds before it reaches the queue.
enum class LocalCaptureError {
    invalidURL, // the shown page has no address
};

// Why a quick capture failed, whoever found out: the queue, the capture run,
// the coordinator itself, or the store (by its description).
class QuickCaptureError {
public:
    QuickCaptureError(CaptureError error)
        : m_error(std::move(error))
    {
    }
    QuickCaptureError(LocalCaptureError error)
        : m_error(error)
    {
    }
    // The run's own queue error when it has one, else its description.
    QuickCaptureError(const CaptureRunError &error);
    static QuickCaptureError failure(QString description);

    std::optional<CaptureError> captureError() const;
    std::optional<LocalCaptureError> localError() const;
    bool isDuplicate() const;
    QString errorDescription() const;

    bool operator==(const QuickCaptureError &) const = default;

private:
    QuickCaptureError() = default;
    std::variant<CaptureError, LocalCaptureError, QString> m_error { QString() };
};
