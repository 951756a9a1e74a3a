// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EpochGuard.h"

#include "StagingFiles.h"

#include "platform/core/Log.h"

#include <QUuid>

namespace {

// Compares the journal's epoch file with the epoch in the saved state and decides whether a push
// or pull may go on. `checkEpoch` is the entry: a downloaded file leads to adoption, a reset or a
// barrier update, an unreachable one to a pass if an epoch is known, and a missing one to the wipe
// rule or to creating the first epoch. Both of these wait for the journal to look empty over a
// whole interval, tracked in the context's in-memory times. A reset ends the call with an error,
// and a following check can adopt the new epoch.
SyncEngineFailure waiting(const QString &reason)
{
    return SyncEngineFailure(TransportError::unavailable(reason));
}

} // namespace

std::optional<SyncEngineFailure> EpochGuard::refuseFutureBarrier(quint64 barrierMillis) const
{
    const quint64 now = m_context.time->nowMillis();
    // The first test also guards the unsigned subtraction: a barrier of 1000 at time 5000 would
    // otherwise wrap round to a huge distance and be refused.
    if (barrierMillis <= now || barrierMillis - now <= hlcFutureToleranceMillis)
        return std::nullopt;
    Log::warning(QStringLiteral("SyncEngine: journal epoch barrier %1 lies more than an hour ahead of this device's "
                                "clock (%2) — not adopted")
                     .arg(barrierMillis)
                     .arg(now));
    return waiting(QStringLiteral("journal epoch barrier lies in the future"));
}

EpochGuard::Status EpochGuard::checkEpoch(Held &held, std::stop_token stop)
{
    EngineContext &c = m_context;
    if (c.epochCheckedAt && c.tuning.epochCheckInterval > EngineContext::secondsBetween(*c.epochCheckedAt, c.now()))
        return true;

    const QString staging = c.stagingPath(StagingFiles::epochDownloadName());
    // A guard object, because the function returns from many places and the file must go on each
    // of them.
    struct RemoveStaging {
        QString path;
        ~RemoveStaging() { StagingFiles::remove(path); }
    } removeStaging { staging };
    auto downloaded
        = EngineContext::unlocked(held, [&] { return c.transport->download(c.epochFilePath, staging, stop); });

    if (downloaded) {
        c.lastDownloadSuccessAt = c.now();
        auto bytes = StagingFiles::read(staging, StagingFiles::recordCap);
        if (!bytes)
            return unexpected(SyncEngineFailure::file(bytes.error()));
        auto epoch = EpochFile::decode(*bytes);
        if (!epoch)
            return unexpected(SyncEngineFailure::file(QStringLiteral("epoch.json: ") + epoch.error()));

        if (!c.state.journalEpochID) {
            // Tested before anything is saved, so a refused barrier leaves the device without an
            // epoch and the next check tries again.
            if (auto refused = refuseFutureBarrier(epoch->barrierMillis))
                return unexpected(*refused);
            if (auto adopted = adoptEpoch(held, *epoch); !adopted)
                return adopted;
        } else if (*c.state.journalEpochID != epoch->epochID) {
            // Even a successful reset ends in an error, since work begun on the old state cannot
            // go on. With no epoch ID left, the next check that downloads the file takes the
            // adoption branch above.
            if (auto reset = resetForNewEpoch(held); !reset)
                return reset;
            return unexpected(SyncEngineFailure(SyncEngineError::journalEpochChanged()));
        } else if (c.state.epochBarrierMillis != epoch->barrierMillis) {
            if (auto refused = refuseFutureBarrier(epoch->barrierMillis))
                return unexpected(*refused);
        }
        c.epochBarrierMillis = epoch->barrierMillis;
        if (c.state.epochBarrierMillis != epoch->barrierMillis) {
            c.state.epochBarrierMillis = epoch->barrierMillis;
            if (auto saved = c.saveState(); !saved)
                return saved;
        }
        c.epochCheckedAt = c.now();
        c.wipeSuspectedAt.reset();
        c.initialEpochEmptySince.reset();
        return true;
    }

    const TransportError &failure = downloaded.error();
    if (failure.kind() == TransportError::Kind::unavailable) {
        // Being out of reach says nothing about the epoch, so a device that has one goes on with
        // its saved barrier. Marking the check as done also delays the next attempt by a full
        // interval.
        if (c.state.journalEpochID) {
            if (c.state.epochBarrierMillis)
                c.epochBarrierMillis = *c.state.epochBarrierMillis;
            c.epochCheckedAt = c.now();
            c.wipeSuspectedAt.reset();
            Log::warning(QStringLiteral("Sync epoch check soft-passed (") + failure.text()
                + QStringLiteral(") — continuing with persisted epoch"));
            return true;
        }
        EngineContext::unlocked(held, [&] { c.transport->prefetch(c.epochFilePath); });
        return unexpected(waiting(failure.text()));
    }
    if (failure.kind() == TransportError::Kind::notFound) {
        if (!c.state.journalEpochID)
            return establishInitialEpoch(held);
        return applyWipeRule(held);
    }
    return unexpected(SyncEngineFailure(failure));
}

EpochGuard::Listings EpochGuard::listJournal(Held &held)
{
    EngineContext &c = m_context;
    auto ops = EngineContext::unlocked(held, [&] { return c.transport->list(c.opsPath); });
    // A failed listing leaves `read` false, so callers can't mistake an unreadable journal for an
    // empty one.
    if (!ops)
        return {};
    auto devices = EngineContext::unlocked(held, [&] { return c.transport->list(c.devicesPath); });
    if (!devices)
        return {};
    // Anything at all counts as content, except this device's own record.
    const QString ownRecord = c.deviceID + QLatin1String(".json");
    bool empty = ops->isEmpty();
    for (const RemoteEntry &entry : std::as_const(*devices)) {
        // This device may have registered itself there, and its own record must not pass for
        // another device's content.
        if (entry.name != ownRecord)
            empty = false;
    }
    return Listings { true, empty };
}

EpochGuard::Status EpochGuard::applyWipeRule(Held &held)
{
    EngineContext &c = m_context;
    const Listings journal = listJournal(held);
    // Any content, or a failed listing, starts the confirmation over, so the interval has to pass
    // without a contrary sighting.
    if (!journal.read || !journal.empty) {
        c.wipeSuspectedAt.reset();
        return unexpected(waiting(QStringLiteral("journal epoch file not readable yet")));
    }
    const QDateTime now = c.now();
    // With an interval of 60 s, a first empty sighting at 0 s is only noted, one at 40 s waits,
    // and one at 60 s or later resets.
    if (c.wipeSuspectedAt
        && EngineContext::secondsBetween(*c.wipeSuspectedAt, now) >= c.tuning.wipeConfirmationInterval) {
        c.wipeSuspectedAt.reset();
        if (auto reset = resetForNewEpoch(held); !reset)
            return reset;
        return unexpected(SyncEngineFailure(SyncEngineError::journalEpochChanged()));
    }
    if (!c.wipeSuspectedAt) {
        c.wipeSuspectedAt = now;
        Log::warning(QStringLiteral("Sync journal looks erased — awaiting confirmation before resetting"));
    }
    return unexpected(waiting(QStringLiteral("journal looks erased — awaiting confirmation")));
}

EpochGuard::Status EpochGuard::establishInitialEpoch(Held &held)
{
    EngineContext &c = m_context;
    const Listings journal = listJournal(held);
    if (!journal.read || !journal.empty) {
        c.initialEpochEmptySince.reset();
        EngineContext::unlocked(held, [&] { c.transport->prefetch(c.epochFilePath); });
        return unexpected(waiting(journal.read ? QStringLiteral("journal exists, epoch file not visible yet")
                                               : QStringLiteral("journal epoch file not readable yet")));
    }
    const QDateTime now = c.now();
    // The first empty sighting starts the wait and later ones keep its time; an interval of zero
    // creates the epoch at once.
    const QDateTime start = c.initialEpochEmptySince.value_or(now);
    c.initialEpochEmptySince = start;
    if (EngineContext::secondsBetween(start, now) < c.tuning.wipeConfirmationInterval)
        return unexpected(waiting(QStringLiteral("journal looks empty — confirming before creating an epoch")));
    c.initialEpochEmptySince.reset();
    return createEpoch(held);
}

EpochGuard::Status EpochGuard::createEpoch(Held &held)
{
    EngineContext &c = m_context;
    EpochFile epoch;
    epoch.version = 1;
    epoch.epochID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    epoch.barrierMillis = 0;
    epoch.createdAt = c.now();
    epoch.createdBy = c.deviceID;
    const QString staging = c.stagingPath(StagingFiles::epochCreateName());
    if (auto written = StagingFiles::write(staging, epoch.encoded()); !written)
        return unexpected(SyncEngineFailure::file(written.error()));
    auto uploaded = EngineContext::unlocked(held, [&] {
        // The `false` forbids overwriting, so of two devices creating an epoch at once one gets a
        // conflict.
        auto result = c.transport->upload(staging, c.epochFilePath, false);
        StagingFiles::remove(staging);
        return result;
    });
    if (!uploaded) {
        // Another device created the first epoch a moment earlier: the next
        // check downloads and adopts that one.
        if (uploaded.error().kind() == TransportError::Kind::conflict)
            return true;
        return unexpected(SyncEngineFailure(uploaded.error()));
    }
    if (auto adopted = adoptEpoch(held, epoch); !adopted)
        return adopted;
    c.epochBarrierMillis = 0;
    c.epochCheckedAt = c.now();
    return true;
}

EpochGuard::Status EpochGuard::adoptEpoch(Held &, const EpochFile &epoch)
{
    EngineContext &c = m_context;
    c.state.journalEpochID = epoch.epochID;
    c.state.epochBarrierMillis = epoch.barrierMillis;
    c.clock.observe(HLC { epoch.barrierMillis, 0, QString() });
    // Copied before the save, or the state file would keep a clock from before the barrier was
    // observed.
    c.state.clock = c.clock.state();
    return c.saveState();
}

EpochGuard::Status EpochGuard::resetForNewEpoch(Held &)
{
    EngineContext &c = m_context;
    Log::warning(QStringLiteral("SyncEngine: journal epoch changed — resetting sync state (was: %1 applied, %2 outbox)")
                     .arg(c.state.appliedOpNames.size())
                     .arg(c.state.outbox.size()));
    // These names are lost with the old outbox, so the files have to go before the state is
    // replaced.
    for (const SyncState::OutboxEntry &entry : std::as_const(c.state.outbox)) {
        if (entry.payloadStagingName)
            StagingFiles::remove(c.stagingPath(*entry.payloadStagingName));
    }
    SyncState fresh(c.deviceID);
    // Carrying the clock over keeps new stamps above those this device has already issued.
    fresh.clock = c.clock.state();
    c.state = std::move(fresh);
    if (auto saved = c.saveState(); !saved)
        return saved;
    c.lastWrittenAckNames.reset();
    c.lastOpsListingNames.clear();
    c.fetchBackoff.clear();
    c.applyDeferrals.clear();
    c.unflushedAppliedOpNames.clear();
    c.epochBarrierMillis = 0;
    c.epochCheckedAt.reset();
    // Lets the next registration write this device's record into the new journal without waiting
    // for the interval.
    c.lastDeviceRegistration.reset();
    return true;
}
