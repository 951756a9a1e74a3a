// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SingleFileError.h"

#include <QCoreApplication>

#include <cmath>

QString SingleFileError::errorDescription() const
{
    switch (m_case) {
    case pageLoadFailed:
    case secureConnectionFailed:
        return tr("Failed to load page: %1").arg(m_text);
    case javascriptExecutionFailed:
        return tr("JavaScript execution failed: %1").arg(m_text);
    case processingStalled:
        return tr("Archive processing stalled (no progress for %1s)").arg(qint64(std::trunc(m_seconds)));
    case unsupportedResultType:
        return tr("Unsupported result type from JavaScript: %1").arg(m_text);
    case fileSystemError:
        return tr("File system error: %1").arg(m_text);
    case invalidURL:
        return tr("Invalid URL provided");
    case loaderHTMLNotFound:
        return tr("loader.html not found in the installation");
    case javascriptResourcesNotFound:
        return tr("JavaScript resources not found in the installation");
    case timeout:
        return tr("Operation timed out");
    case noContentReturned:
        return tr("No content returned from archive processing");
    case singleFileNotReady:
        return tr("Archive engine libraries not properly loaded");
    case consentWallDetected:
        return tr("Consent wall detected - accept cookies in the browser, then retry.");
    }
    return {};
}

QString SingleFileRunError::message() const
{
    return m_error ? m_error->errorDescription() : QCoreApplication::translate("SingleFileRunError", "The capture was cancelled.");
}
