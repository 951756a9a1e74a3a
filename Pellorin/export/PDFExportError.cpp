// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/PDFExportError.h"

#include <QCoreApplication>

// Pairs each failure kind with two texts: message says what went wrong, recoverySuggestion what
// the user can do next. Rendering failures put the renderer's description into a translated
// sentence, while file errors return their detail alone. Neither switch has a default, so a
// compiler that checks enum switches can point out a kind added later.
QString PDFExportError::message() const
{
    switch (m_kind) {
    case renderingFailed:
        return QCoreApplication::translate("ExportService", "Failed to render PDF: %1").arg(m_detail);
    case noSavedContent:
        return QCoreApplication::translate(
            "ExportService", "No saved HTML content found. Please ensure the item has been captured with HTML format.");
    case libraryNotInitialized:
        return QCoreApplication::translate("ExportService",
                                           "Library location not initialized. Please check your storage settings.");
    case exportInProgress:
        return QCoreApplication::translate("ExportService",
                                           "Another export is already in progress. Please wait for it to complete.");
    case fileError:
        return m_detail;
    }
    return m_detail;
}

// An empty string means that there is no advice to show; file errors end that way, since their
// cause is known only from their own text.
QString PDFExportError::recoverySuggestion() const
{
    switch (m_kind) {
    case renderingFailed:
        return QCoreApplication::translate("PDFExportError", "Check that the saved HTML content is valid and not corrupted.");
    case noSavedContent:
        return QCoreApplication::translate("PDFExportError", "Try recapturing the item with HTML format enabled.");
    case libraryNotInitialized:
        return QCoreApplication::translate("PDFExportError", "Go to Settings > Storage and verify your library location.");
    case exportInProgress:
        return QCoreApplication::translate("PDFExportError", "Wait a moment and try again.");
    case fileError:
        break;
    }
    return {};
}
