// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncClock.h"

#include <QTimeZone>

#include <condition_variable>
#include <mutex>

namespace {

// Supplies the sync code with time and with waits that a stop request can end. The system clock
// reads the wall clock and really blocks in `pause`, while the manual clock keeps an atomic count
// that its own `pause` pushes forward. `now` is built on `nowMillis`, so both kinds give dates in
// the same way.
class SystemSyncClock : public SyncClock {
public:
    quint64 nowMillis() const override
    {
        // Seconds since 1970 as a double, scaled and truncated toward zero.
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        const double seconds = std::chrono::duration<double>(since).count();
        // Zero or a negative value gives 0, since converting a negative double to an unsigned
        // integer is undefined.
        return seconds <= 0 ? 0 : static_cast<quint64>(seconds * 1000.0);
    }

    bool pause(std::chrono::milliseconds duration, std::stop_token stop) override
    {
        // Mutex and condition are local because nobody else notifies them; the wait merely needs a
        // lock to hold.
        std::mutex mutex;
        std::condition_variable_any wakeUp;
        std::unique_lock lock(mutex);
        // The predicate never turns true by itself: only a stop request ends
        // the wait early.
        wakeUp.wait_for(lock, stop, duration, [] { return false; });
        return !stop.stop_requested();
    }
};

} // namespace

QDateTime SyncClock::now() const
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(nowMillis()), QTimeZone::utc());
}

std::shared_ptr<SyncClock> SyncClock::system()
{
    static const auto clock = std::make_shared<SystemSyncClock>();
    return clock;
}

ManualSyncClock::ManualSyncClock(quint64 startMillis)
    : m_millis(startMillis)
{
}

quint64 ManualSyncClock::nowMillis() const
{
    return m_millis.load();
}

bool ManualSyncClock::pause(std::chrono::milliseconds duration, std::stop_token stop)
{
    // A stop requested beforehand leaves the time unmoved; otherwise a pause of 5000 ms turns 1000
    // into 6000.
    if (stop.stop_requested())
        return false;
    advance(duration);
    return !stop.stop_requested();
}

void ManualSyncClock::set(quint64 millis)
{
    m_millis.store(millis);
}

void ManualSyncClock::advance(std::chrono::milliseconds duration)
{
    m_millis.fetch_add(static_cast<quint64>(duration.count()));
}

void ManualSyncClock::stepBack(std::chrono::milliseconds duration)
{
    m_millis.fetch_sub(static_cast<quint64>(duration.count()));
}
