// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/MarkdownExportError.h"

#include <QCoreApplication>

// Gives the user-facing text of a failure: fixed translated sentences for missing content and a
// busy exporter, and the carried detail, unchanged, for file and conversion errors.
QString MarkdownExportError::message() const
{
    switch (m_kind) {
    case noSavedContent:
        return QCoreApplication::translate("ExportService",
                                           "No saved content found to export. Please ensure the item has been captured.");
    case exportInProgress:
        return QCoreApplication::translate("ExportService", "Another export is already in progress. Please wait.");
    case fileError:
    case conversionFailed:
        return m_detail;
    }
    return m_detail;
}
