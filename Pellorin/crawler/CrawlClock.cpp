// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlClock.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <limits>

namespace {

// Gives the crawler its time and its delayed calls on Qt's event loop. SystemClock reads a steady
// clock, sleeps through QCoro and makes callAfter() a real timer that goes with its handle. A
// clock that overrides only nowMs() and sleep() gets the base callAfter(), which sleeps and then
// checks whether the handle still exists. system() shares one SystemClock among its callers.
class SystemClock final : public CrawlClock {
public:
    // Counts from an arbitrary start, so only differences between two readings mean anything.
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
        struct Call {
            QTimer *timer = new QTimer();
            bool firing = false;
            bool released = false;
        };
        auto *call = new Call();
        call->timer->setSingleShot(true);
        call->timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(call->timer, &QTimer::timeout, call->timer, [call, fire = std::move(fire)] {
            call->firing = true;
            fire();
            call->firing = false;
            if (call->released) {
                call->timer->deleteLater(); // it is still emitting
                delete call;
            }
        });
        // QTimer takes an int, so longer waits are cut to its maximum, and -5 becomes 0.
        call->timer->start(int(qBound(qint64(0), ms, qint64(std::numeric_limits<int>::max()))));
        // A call ended from within its own firing goes once that is over;
        // any other at once, without an event to the loop for it.
        return std::shared_ptr<void>(call, [](void *object) {
            auto *gone = static_cast<Call *>(object);
            if (gone->firing) {
                gone->released = true;
                return;
            }
            delete gone->timer;
            delete gone;
        });
    }
};

// Holds the handle weakly, or the call would keep itself alive and could not be called off.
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
    // A QCoro task starts at once and runs on when its returned object is dropped.
    fireAfterSleep(this, ms, handle, std::move(fire));
    return handle;
}

std::shared_ptr<CrawlClock> CrawlClock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}
