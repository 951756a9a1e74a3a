// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/quick/QuickCaptureError.h"

#include "Pellorin/capture/pipeline/CaptureRunError.h"

#include <QCoreApplication>

// Keeps one error as either a CaptureError, a LocalCaptureError or a plain description, and the
// queries look at which one is held. Converting a CaptureRunError prefers the typed error over its
// text, because a duplicate can only be recognised by its kind.
QuickCaptureError::QuickCaptureError(const CaptureRunError &error)
{
    if (error.captureError())
        m_error = *error.captureError();
    else
        m_error = error.errorDescription();
}

QuickCaptureError QuickCaptureError::failure(QString description)
{
    QuickCaptureError error;
    error.m_error = std::move(description);
    return error;
}

std::optional<CaptureError> QuickCaptureError::captureError() const
{
    if (const auto *error = std::get_if<CaptureError>(&m_error))
        return *error;
    return std::nullopt;
}

std::optional<LocalCaptureError> QuickCaptureError::localError() const
{
    if (const auto *error = std::get_if<LocalCaptureError>(&m_error))
        return *error;
    return std::nullopt;
}

bool QuickCaptureError::isDuplicate() const
{
    const auto error = captureError();
    // Local errors and plain descriptions have no kind, so they never count as duplicates,
    // whatever their text says.
    return error && error->kind() == CaptureError::duplicateURL;
}

QString QuickCaptureError::errorDescription() const
{
    if (const auto *error = std::get_if<CaptureError>(&m_error))
        return error->errorDescription();
    if (std::holds_alternative<LocalCaptureError>(m_error))
        return QCoreApplication::translate("QuickCaptureError", "The page has no address to capture.");
    // Reached only when neither typed error is held; std::get would throw if the variant held
    // something other than the text.
    return std::get<QString>(m_error);
}
