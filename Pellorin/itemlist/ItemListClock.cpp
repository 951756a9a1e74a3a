// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListClock.h"

#include <QPointer>
#include <QTimer>

#include <chrono>

namespace {

// Gives the steady clock's time and runs delayed actions on single-shot QTimers, behind one
// instance shared by the whole process. Each timer is a child of the caller's context and deletes
// itself after firing.
class SystemClock : public ItemListClock
{
public:
    qint64 nowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    Cancel schedule(qint64 delayMs, QObject *context, std::function<void()> action) override
    {
        auto *timer = new QTimer(context);
        timer->setSingleShot(true);
        // The timer dies with its context, and the connection with the timer, so the action cannot
        // run after either is gone.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
            timer->deleteLater();
            action();
        });
        timer->start(int(std::max<qint64>(0, delayMs)));
        // Becomes null once the timer is deleted, which makes a late cancel do nothing.
        QPointer<QTimer> guard(timer);
        return [guard] {
            // Not deleted at once: the cancel may come from inside the timer's own action.
            if (guard) {
                guard->stop();
                guard->deleteLater();
            }
        };
    }
};

} // namespace

std::shared_ptr<ItemListClock> ItemListClock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}
