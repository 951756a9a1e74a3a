// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ActivityThrottle.h"

#include <limits>

// Decides under one lock whether a report may go out; a forced one also restarts the 100 ms wait
// for unforced ones.
ActivityThrottle::ActivityThrottle(std::function<qint64()> nowMillis)
    : m_nowMillis(std::move(nowMillis))
{
}

bool ActivityThrottle::shouldEmit(bool force)
{
    std::lock_guard held(m_lock);
    const qint64 now = m_nowMillis();
    if (!force && now - m_lastEmit < minIntervalMillis)
        return false;
    m_lastEmit = now;
    return true;
}
