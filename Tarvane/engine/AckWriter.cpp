// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AckWriter.h"

#include "StagingFiles.h"

#include "Tarvane/journal/AckFile.h"

#include <algorithm>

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
    const QString staging = c.stagingPath(StagingFiles::ackName());
    if (auto written = StagingFiles::write(staging, ack.encoded()); !written)
        return unexpected(SyncEngineFailure::file(written.error()));
    auto remote = c.acksPath.appending(c.deviceID + QLatin1String(".json"));
    if (!remote) {
        StagingFiles::remove(staging);
        return unexpected(SyncEngineFailure(remote.error()));
    }
    auto uploaded = EngineContext::unlocked(held, [&] {
        auto result = c.transport->upload(staging, *remote, true);
        StagingFiles::remove(staging);
        return result;
    });
    if (!uploaded)
        return unexpected(SyncEngineFailure(uploaded.error()));
    c.lastWrittenAckNames = std::move(acknowledged);
    return true;
}
