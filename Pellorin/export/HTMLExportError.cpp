// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/HTMLExportError.h"

#include <QCoreApplication>

// Turns the reason of a failed HTML export into a text for the user, translated when it is asked
// for. Only a file error uses the stored detail; the other kinds have fixed texts.
QString HTMLExportError::message() const
{
    switch (m_kind) {
    case noSavedContent:
        return QCoreApplication::translate("ExportService",
                                           "No saved HTML content found. Please ensure the item has been captured.");
    case markdownOnly:
        return QCoreApplication::translate("ExportService",
                                           "This item is saved as Markdown only and has no HTML version to export.");
    case unreadableSnapshot:
        return QCoreApplication::translate(
            "ExportService", "The saved page is stored in a compressed format that cannot be unpacked for export.");
    case exportInProgress:
        return QCoreApplication::translate("ExportService", "Another export is already in progress. Please wait.");
    // The failed read or write has already worded this text, so it passes through unchanged.
    case fileError:
        return m_detail;
    }
    return m_detail;
}
