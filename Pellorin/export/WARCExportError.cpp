// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/WARCExportError.h"

#include <QCoreApplication>

// Picks the text shown to the user for a failure. Only fileError uses the stored detail, returned
// untranslated. The return after the switch answers a value outside the enumerators, which a cast
// could produce.
QString WARCExportError::message() const
{
    switch (m_kind) {
    case noSavedContent:
        return QCoreApplication::translate("ExportService",
                                           "No saved HTML content found. Please ensure the item has been captured.");
    case invalidItemURL:
        return QCoreApplication::translate("ExportService", "The item's URL is invalid.");
    case exportInProgress:
        return QCoreApplication::translate("ExportService", "Another export is already in progress. Please wait.");
    case fileError:
        return m_detail;
    }
    return m_detail;
}
