// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AckWriter.h"

#include "StagingFiles.h"

#include "Tarvane/journal/AckFile.h"

#include <algorithm>

// Intersects the listed names with the applied ones, sorts them and uploads them as this device's
// record, unless they equal the last uploaded set.
AckWriter::Status AckWriter::writeAckIfChanged(Held &held, const QSet<QString> &listingNames)
{
    EngineContext &c = m_context;
    QSet<QString> acknowledged = listingNames;
    acknowledged.intersect(c.state.appliedOpNames);
    if (c.lastWrittenAckNames && *c.lastWrittenAckNames == acknowledged)
        return true;

    AckFile ack;
    ack.version = 1;
    ack.deviceID = c.deviceID;
    ack.appliedOpNames = QStringList(acknowledged.begin(), acknowledged.end());
    std::sort(ack.appliedOpNames.begin(), ack.appliedOpNames.end());
    if (auto uploaded = c.uploadOwnRecord(held, StagingFiles::ackName(), ack.encoded(), c.acksPath); !uploaded)
        return uploaded;
    // Remembered after the upload has succeeded, so a failed one is tried again on the next call.
    c.lastWrittenAckNames = std::move(acknowledged);
    return true;
}
