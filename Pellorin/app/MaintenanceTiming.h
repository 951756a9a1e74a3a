// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

// The delays and the clock of the housekeeping after start-up. Tests shorten
// the delays and move the clock.
struct MaintenanceTiming {
    std::chrono::milliseconds firstPurgeDelay{std::chrono::seconds(60)};
    std::chrono::milliseconds purgeInterval{std::chrono::hours(24)};
    std::chrono::milliseconds repairDelay{std::chrono::seconds(2)};
    std::chrono::seconds stagingAgeLimit{3600};
    int trashAgeDays = 7;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};
