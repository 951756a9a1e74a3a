// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "HLC.h"
#include "SyncClock.h"

#include <functional>
#include <memory>
#include <mutex>

// The clock's position: the last stamp it issued or merged.
struct HLCClockState {
    quint64 lastMillis = 0;
    quint32 lastCounter = 0;

    QJsonObject toJson() const;
    static Expected<HLCClockState, QString> fromJson(const QJsonObject &object);
    friend bool operator==(const HLCClockState &, const HLCClockState &) = default;
};

// The per-engine clock: issues this device's stamps and merges the stamps it
// meets, so that every stamp it issues later sorts after all it has seen.
class HLCClock {
public:
    using State = HLCClockState;

    // Milliseconds since 1970; must not call back into the clock.
    using WallClock = std::function<quint64()>;

    HLCClock(QString deviceID, State start, WallClock wallClock);
    HLCClock(QString deviceID, State start = {}, std::shared_ptr<SyncClock> clock = SyncClock::system());

    HLC now();
    // Merges a stamp met elsewhere; its device ID is not used. With a drift
    // bound, a stamp further than that ahead of the wall clock is pulled back.
    void observe(const HLC &remote, std::optional<quint64> driftBoundMillis = std::nullopt);
    State state() const;

    const QString &deviceID() const { return m_deviceID; }

private:
    const QString m_deviceID;
    mutable std::mutex m_lock;
    State m_state;
    const WallClock m_wallClock;
};
