// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <memory>
#include <stop_token>

// The one time source of the sync module: the clock stamps and the transports'
// download waits read it, so that a test can step hours and days at once.
class SyncClock {
public:
    virtual ~SyncClock() = default;

    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual quint64 nowMillis() const = 0;
    QDateTime now() const;

    // Waits for `duration` on the calling thread; false when `stop` was
    // requested before the time was up.
    virtual bool pause(std::chrono::milliseconds duration, std::stop_token stop = {}) = 0;

    // The system's wall clock.
    static std::shared_ptr<SyncClock> system();
};

// A clock that moves only when told to; a pause moves it by the paused time
// and returns at once. Safe to read from any thread.
class ManualSyncClock : public SyncClock {
public:
    explicit ManualSyncClock(quint64 startMillis = 1'800'000'000'000ULL);

    quint64 nowMillis() const override;
    bool pause(std::chrono::milliseconds duration, std::stop_token stop = {}) override;

    void set(quint64 millis);
    void advance(std::chrono::milliseconds duration);
    void stepBack(std::chrono::milliseconds duration);

private:
    std::atomic<quint64> m_millis;
};
