// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"

#include "Tarvane/journal/EpochFile.h"

#include <stop_token>

// Keeps the local state from mixing two incarnations of the journal: adopts
// the epoch of a journal this device joins, creates the first epoch of a new
// empty one, lets a push or pull go on while the epoch file is merely out of
// reach, and resets the local state when the epoch changed or the journal
// stayed erased. While the situation is unclear it ends the push or pull
// with `unavailable` and a message saying what it waits for.
class EpochGuard {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    explicit EpochGuard(EngineContext &context)
        : m_context(context)
    {
    }

    Status checkEpoch(Held &held, std::stop_token stop = {});

    // Takes the epoch and its barrier into the state (saved) and moves the
    // clock up to the barrier.
    Status adoptEpoch(Held &held, const EpochFile &epoch);
    // Back to a fresh state for this device (clock kept), saved; the
    // per-journal bookkeeping is cleared.
    Status resetForNewEpoch(Held &held);
    // No epoch known and no epoch file: wait until the journal has stayed
    // empty for the confirmation interval, then create the first epoch.
    Status establishInitialEpoch(Held &held);
    Status createEpoch(Held &held);

private:
    struct Listings {
        bool read = false;
        bool empty = false;
    };
    Listings listJournal(Held &held);
    Status applyWipeRule(Held &held);
    // A barrier far ahead of this device's clock comes from a broken clock:
    // adopting it would make the pull delete every operation below it.
    std::optional<SyncEngineFailure> refuseFutureBarrier(quint64 barrierMillis) const;

    EngineContext &m_context;
};
