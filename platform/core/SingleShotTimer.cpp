// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/SingleShotTimer.h"

#include <QTimer>

namespace {

// Implements the one-shot timer on a QTimer, which needs a running event loop in its thread. start
// drops the earlier callback before connecting the new one, so a restart replaces both callback
// and timeout instead of firing both callbacks.
class EventLoopTimer : public SingleShotTimer
{
public:
    EventLoopTimer() { m_timer.setSingleShot(true); }
    void start(std::chrono::milliseconds timeout, std::function<void()> fire) override
    {
        QObject::disconnect(&m_timer, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
        m_timer.start(timeout);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<SingleShotTimer> SingleShotTimer::make()
{
    return std::make_unique<EventLoopTimer>();
}
