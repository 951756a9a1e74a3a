// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureError.h"

#include <QCoreApplication>

// Builds the translated message for an error, putting in the title kept by `duplicate` or the
// description kept by `wrapping`; the cases that carry neither have a fixed text.
QString CaptureError::errorDescription() const
{
    switch (m_case) {
    case duplicateURL:
        return tr("URL already archived: %1").arg(m_title);
    case networkError:
        return tr("Network error: %1").arg(m_underlying);
    case fileSystemError:
        return tr("File system error: %1").arg(m_underlying);
    case indexingError:
        return tr("Indexing error: %1").arg(m_underlying);
    case captureTimeout:
        return tr("Capture timed out");
    case invalidURL:
        return tr("Invalid URL");
    case queueFull:
        return tr("Queue is full - please wait until a capture finishes.");
    case replaceTargetMissing:
        return tr("The page to replace no longer exists in the library.");
    }
    // Reached when the value matches no enumerator. The switch has no default label, so a compiler
    // can warn when a new case lacks its message.
    return {};
}
