// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlClock.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <limits>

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

    std::shared_ptr<void> callAfter(qint64 ms, std::function<void()> fire) override
    {
        auto *timer = new QTimer();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, std::move(fire));
        timer->start(int(qBound(qint64(0), ms, qint64(std::numeric_limits<int>::max()))));
        // Deleted later: the handle may go from within the timer's own call.
        return std::shared_ptr<void>(timer, [](void *object) {
            auto *gone = static_cast<QTimer *>(object);
            gone->stop();
            gone->deleteLater();
        });
    }
};

QCoro::Task<> fireAfterSleep(CrawlClock *clock, qint64 ms, std::weak_ptr<void> handle, std::function<void()> fire)
{
    co_await clock->sleep(ms);
    if (handle.lock())
        fire();
}

} // namespace

std::shared_ptr<void> CrawlClock::callAfter(qint64 ms, std::function<void()> fire)
{
    auto handle = std::make_shared<int>(0);
    fireAfterSleep(this, ms, handle, std::move(fire));
    return handle;
}

std::shared_ptr<CrawlClock> CrawlClock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}
