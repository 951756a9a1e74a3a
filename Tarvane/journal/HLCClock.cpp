// SPDX-License-Identifier: AGPL-3.0-or-later
#include "HLCClock.h"

#include "JournalJson.h"

namespace {
constexpr quint32 maxCounter = std::numeric_limits<quint32>::max();
constexpr quint64 maxMillis = std::numeric_limits<quint64>::max();
} // namespace

QJsonObject HLCClockState::toJson() const
{
    return QJsonObject { { QStringLiteral("lastMillis"), JournalJson::unsignedValue(lastMillis) },
        { QStringLiteral("lastCounter"), static_cast<qint64>(lastCounter) } };
}

Expected<HLCClockState, QString> HLCClockState::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("clock"));
    HLCClockState state;
    state.lastMillis = JournalJson::readUnsigned(reader, QStringLiteral("lastMillis"));
    state.lastCounter
        = static_cast<quint32>(JournalJson::readUnsigned(reader, QStringLiteral("lastCounter"), maxCounter));
    if (!reader.ok())
        return unexpected(reader.error());
    return state;
}

HLCClock::HLCClock(QString deviceID, State start, WallClock wallClock)
    : m_deviceID(std::move(deviceID))
    , m_state(start)
    , m_wallClock(std::move(wallClock))
{
}

HLCClock::HLCClock(QString deviceID, State start, std::shared_ptr<SyncClock> clock)
    : HLCClock(std::move(deviceID), start, [clock] { return clock->nowMillis(); })
{
}

HLC HLCClock::now()
{
    std::lock_guard guard(m_lock);
    const quint64 wall = m_wallClock();
    if (m_state.lastMillis < wall) {
        m_state = { wall, 0 };
    } else if (m_state.lastCounter == maxCounter) {
        // The counter is spent for this millisecond: move on to the next one
        // even though the wall clock is behind (it stays put at the very end
        // of the range, which no real clock reaches).
        if (m_state.lastMillis < maxMillis)
            m_state = { m_state.lastMillis + 1, 0 };
    } else {
        ++m_state.lastCounter;
    }
    return HLC { m_state.lastMillis, m_state.lastCounter, m_deviceID };
}

void HLCClock::observe(const HLC &remote, std::optional<quint64> driftBoundMillis)
{
    std::lock_guard guard(m_lock);
    const quint64 wall = m_wallClock();
    quint64 remoteMillis = remote.millis;
    quint32 remoteCounter = remote.counter;
    if (driftBoundMillis && wall <= maxMillis - *driftBoundMillis && remoteMillis > wall + *driftBoundMillis) {
        remoteMillis = wall + *driftBoundMillis;
        remoteCounter = 0;
    }
    const quint64 merged = std::max({ m_state.lastMillis, remoteMillis, wall });
    // The counter that must be exceeded at `merged`, if any.
    std::optional<quint32> floor;
    if (merged == m_state.lastMillis)
        floor = remoteMillis == m_state.lastMillis ? std::max(m_state.lastCounter, remoteCounter) : m_state.lastCounter;
    else if (merged == remoteMillis)
        floor = remoteCounter;

    if (!floor) {
        m_state = { merged, 0 };
    } else if (*floor < maxCounter) {
        m_state = { merged, *floor + 1 };
    } else if (merged < maxMillis) {
        // A counter past its range would wrap below the stamp just seen;
        // the next millisecond is still strictly above it.
        m_state = { merged + 1, 0 };
    } else {
        m_state = { merged, maxCounter };
    }
}

HLCClock::State HLCClock::state() const
{
    std::lock_guard guard(m_lock);
    return m_state;
}
