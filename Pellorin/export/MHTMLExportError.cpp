// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/MHTMLExportError.h"

#include <QCoreApplication>

// Maps each failure kind to user-facing text: fixed translated sentences for three kinds and the
// carried detail for a file error, with the closing return covering a value that matches no case.
QString MHTMLExportError::message() const
{
    switch (m_kind) {
    case noSavedContent:
        return QCoreApplication::translate("ExportService",
                                           "No saved HTML content found. Please ensure the item has been captured.");
    case exportInProgress:
        return QCoreApplication::translate("ExportService", "Another export is already in progress. Please wait.");
    case encodingFailed:
        return QCoreApplication::translate("ExportService", "Failed to encode the MHTML document.");
    case fileError:
        return m_detail;
    }
    return m_detail;
}
