// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>
#include <limits>
#include <mutex>

// Lets at most one progress report through per 0.1 s, and every idle report,
// so the main thread is not flooded with one report per operation while the
// progress text is always cleared at the end.
class ActivityThrottle {
public:
    explicit ActivityThrottle(std::function<qint64()> nowMillis);

    bool shouldEmit(bool force);

private:
    std::mutex m_lock;
    std::function<qint64()> m_nowMillis;
    qint64 m_lastEmit = std::numeric_limits<qint64>::min() / 2;
    static constexpr qint64 minIntervalMillis = 100;
};
