// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/SingleShotTimer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Timers whose time passes only when the test moves this clock: advance()
// fires each timer that falls due, in the order of their deadlines.
class ManualClock
{
    struct Slot {
        std::optional<std::chrono::milliseconds> deadline;
        std::function<void()> fire;
        std::chrono::milliseconds lastTimeout{0};
    };
    struct State {
        std::chrono::milliseconds now{0};
        std::vector<std::weak_ptr<Slot>> timers;
    };

    class Timer : public SingleShotTimer
    {
    public:
        explicit Timer(std::shared_ptr<State> state) : m_state(std::move(state)), m_slot(std::make_shared<Slot>())
        {
            m_state->timers.push_back(m_slot);
        }
        void start(std::chrono::milliseconds timeout, std::function<void()> fire) override
        {
            m_slot->deadline = m_state->now + timeout;
            m_slot->lastTimeout = timeout;
            m_slot->fire = std::move(fire);
        }
        void stop() override { m_slot->deadline.reset(); }
        bool isActive() const override { return m_slot->deadline.has_value(); }

    private:
        std::shared_ptr<State> m_state;
        std::shared_ptr<Slot> m_slot;
    };

public:
    SingleShotTimer::Factory factory() const
    {
        return [state = m_state] { return std::unique_ptr<SingleShotTimer>(new Timer(state)); };
    }

    void advance(std::chrono::milliseconds by)
    {
        const auto target = m_state->now + by;
        for (;;) {
            std::shared_ptr<Slot> due;
            for (const auto &weak : m_state->timers) {
                const auto slot = weak.lock();
                if (slot && slot->deadline && *slot->deadline <= target && (!due || *slot->deadline < *due->deadline))
                    due = slot;
            }
            if (!due)
                break;
            m_state->now = *due->deadline;
            due->deadline.reset();
            const auto fire = due->fire; // the callback may start this timer again or destroy it
            fire();
        }
        m_state->now = target;
    }

    // The time this clock has reached, from 0.
    std::chrono::milliseconds now() const { return m_state->now; }

    // The timers running now, with the timeout each was last started with.
    std::vector<std::chrono::milliseconds> running() const
    {
        std::vector<std::chrono::milliseconds> timeouts;
        for (const auto &weak : m_state->timers) {
            if (const auto slot = weak.lock(); slot && slot->deadline)
                timeouts.push_back(slot->lastTimeout);
        }
        return timeouts;
    }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
