// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A value that arrives once. Copies share the same slot, so whoever holds a
// copy can resolve it; the first resolution wins and later ones are dropped,
// which keeps "resumed exactly once" true however many paths race to end a
// wait. Waiters resume in the order they started waiting.
template<typename T>
class OneShot
{
    struct State {
        std::optional<T> value;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    OneShot() : m_state(std::make_shared<State>()) {}

    // Copies of one another share one slot.
    bool operator==(const OneShot &other) const { return m_state == other.m_state; }

    bool isResolved() const { return m_state->value.has_value(); }
    bool isAwaited() const { return !m_state->waiters.empty(); }

    // Stores the value and resumes the waiter, if any, on the caller's stack.
    bool resolve(T value)
    {
        if (m_state->value)
            return false;
        m_state->value.emplace(std::move(value));
        const auto waiters = std::exchange(m_state->waiters, {});
        for (auto waiter : waiters)
            waiter.resume();
        return true;
    }

    auto operator co_await() const noexcept
    {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->value.has_value(); }
            void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiters.push_back(handle); }
            T await_resume() { return *state->value; }
        };
        return Awaiter{m_state};
    }

private:
    std::shared_ptr<State> m_state;
};
