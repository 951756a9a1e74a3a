// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlClock.h"

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace {

class SystemClock final : public CrawlClock {
public:
    qint64 nowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    QCoro::Task<> sleep(qint64 ms) override
    {
        co_await QCoro::sleepFor(std::chrono::milliseconds(qMax<qint64>(ms, 0)));
    }
};

} // namespace

std::shared_ptr<CrawlClock> CrawlClock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}
