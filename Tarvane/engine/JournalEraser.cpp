// SPDX-License-Identifier: AGPL-3.0-or-later
#include "JournalEraser.h"

#include "StagingFiles.h"

#include "Tarvane/journal/EpochFile.h"
#include "Tarvane/journal/HLC.h"

#include <QUuid>

#include <algorithm>

// Empties the four journal folders, replaces the epoch file and only then swaps this device's
// local state for a fresh one. Operation names are gathered while their files go, because the new
// barrier is computed from them. Until the new epoch file is uploaded, a failure returns with the
// local state and outbox as they were.
JournalEraser::Status JournalEraser::eraseJournal(Held &held)
{
    EngineContext &c = m_context;
    QStringList opNames;
    for (const RemotePath &folder : {c.opsPath, c.payloadsPath, c.acksPath, c.devicesPath}) {
        auto listing = EngineContext::unlocked(held, [&] { return c.transport->list(folder); });
        if (!listing)
            continue; // its files stay; the new epoch makes them foreign all the same
        for (const RemoteEntry &entry : std::as_const(*listing)) {
            if (entry.isFolder)
                continue;
            if (folder == c.opsPath)
                opNames.append(entry.name);
            auto remote = folder.appending(entry.name);
            if (!remote)
                return unexpected(SyncEngineFailure(remote.error()));
            auto removed = EngineContext::unlocked(held, [&] { return c.transport->remove(*remote); });
            if (!removed)
                return unexpected(SyncEngineFailure(removed.error()));
        }
    }
    if (auto removed = EngineContext::unlocked(held, [&] { return c.transport->remove(c.epochFilePath); }); !removed)
        return unexpected(SyncEngineFailure(removed.error()));

    // Above every operation that was there, but not above a wild stamp far
    // ahead of the clock: that would carry every later clock with it.
    const quint64 clockMillis = c.clock.now().millis;
    const quint64 newest = newestOpMillis(opNames, clockMillis);
    // The 1 puts the barrier strictly above the newest operation: clock 4000 and newest 5000 give
    // 5001, while newest 3000 leaves it at 4000.
    const quint64 barrier = std::max(clockMillis, newest + 1);

    EpochFile epoch;
    epoch.version = 1;
    epoch.epochID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    epoch.barrierMillis = barrier;
    epoch.createdAt = c.now();
    epoch.createdBy = c.deviceID;
    const QString staging = c.stagingPath(StagingFiles::epochEraseName());
    if (auto written = StagingFiles::write(staging, epoch.encoded()); !written)
        return unexpected(SyncEngineFailure::file(written.error()));
    // Its destructor removes the staged epoch file on each return from here on, after a failed
    // upload as well.
    struct StagingGone {
        QString path;
        ~StagingGone() { StagingFiles::remove(path); }
    } stagingGone{staging};

    auto uploaded = EngineContext::unlocked(held, [&] { return c.transport->upload(staging, c.epochFilePath, true); });
    if (!uploaded)
        return unexpected(SyncEngineFailure(uploaded.error()));

    // The fresh state drops the outbox, the only place these archives are named, so they go while
    // the names are still at hand.
    for (const SyncState::OutboxEntry &entry : std::as_const(c.state.outbox)) {
        if (entry.payloadStagingName)
            StagingFiles::remove(c.stagingPath(*entry.payloadStagingName));
    }
    SyncState fresh(c.deviceID);
    // The clock must observe the barrier before its state is copied, or the saved clock could
    // still lie below it.
    c.clock.observe(HLC{barrier, 0, QString()});
    fresh.clock = c.clock.state();
    fresh.journalEpochID = epoch.epochID;
    fresh.epochBarrierMillis = barrier;
    c.state = std::move(fresh);
    if (auto saved = c.saveState(); !saved)
        return saved;

    // What is held in memory about the old journal goes only once the fresh state is saved.
    // Clearing the last registration makes this device due again, as its record was in a wiped
    // folder.
    c.lastWrittenAckNames.reset();
    c.lastOpsListingNames.clear();
    c.fetchBackoff.clear();
    c.applyDeferrals.clear();
    c.unflushedAppliedOpNames.clear();
    c.epochBarrierMillis = barrier;
    c.epochCheckedAt = c.now();
    c.lastDeviceRegistration.reset();
    return m_devices.registerDeviceIfDue(held);
}
