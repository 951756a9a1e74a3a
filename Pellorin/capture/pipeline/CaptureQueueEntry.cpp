// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"

#include <QCoreApplication>

QString CaptureStatus::displayName() const
{
    static const char *const texts[] = {
        "Starting...",
        "Checking for duplicates",
        "Capturing content",
        "Loading page...",
        "Processing page...",
        "Post-processing...",
        "Compressing...",
        "Saving files",
        "Organizing",
        "Indexing",
        "Completed",
        "Failed",
    };
    return QCoreApplication::translate("CaptureStatus", texts[kind]);
}
