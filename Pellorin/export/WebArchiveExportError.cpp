// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/WebArchiveExportError.h"

#include <QCoreApplication>

// Picks the text shown to the user for a failure. A rendering failure wraps the stored detail in a
// translated sentence, a file error returns it as it is, and the two fixed messages ignore it.
QString WebArchiveExportError::message() const
{
    switch (m_kind) {
    case renderingFailed:
        return QCoreApplication::translate("ExportService", "Failed to render the web archive: %1").arg(m_detail);
    case noSavedContent:
        return QCoreApplication::translate("ExportService",
                                           "No saved HTML content found. Please ensure the item has been captured.");
    case exportInProgress:
        return QCoreApplication::translate("ExportService", "Another export is already in progress. Please wait.");
    case fileError:
        return m_detail;
    }
    return m_detail;
}
