// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"

#include <QCoreApplication>

// Gives a step its user-visible text by using the enum value as an index into a table, then
// translating the entry found.
QString CaptureStatus::displayName() const
{
    // The order must match Kind, from starting at 0 to failed at 11; a kind added there alone
    // would shift texts or index past the end.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("CaptureStatus", "Starting..."),
        QT_TRANSLATE_NOOP("CaptureStatus", "Checking for duplicates"),
        QT_TRANSLATE_NOOP("CaptureStatus", "Capturing content"),
        QT_TRANSLATE_NOOP("CaptureStatus", "Loading page..."),
        QT_TRANSLATE_NOOP("CaptureStatus", "Processing page..."),
        QT_TRANSLATE_NOOP("CaptureStatus", "Post-processing..."),
        QT_TRANSLATE_NOOP("CaptureStatus", "Compressing..."),
        QT_TRANSLATE_NOOP("CaptureStatus", "Saving files"),
        QT_TRANSLATE_NOOP("CaptureStatus", "Organizing"),
        QT_TRANSLATE_NOOP("CaptureStatus", "Indexing"),
        QT_TRANSLATE_NOOP("CaptureStatus", "Completed"),
        QT_TRANSLATE_NOOP("CaptureStatus", "Failed"),
    };
    return QCoreApplication::translate("CaptureStatus", texts[kind]);
}
