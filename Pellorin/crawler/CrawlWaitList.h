// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <coroutine>
#include <cstddef>
#include <vector>

// Coroutines suspended until someone wakes them all, in the order in which
// they began to wait. Single-threaded: waiting and waking happen on the
// owner's thread.
class CrawlWaitList {
public:
    struct Awaiter {
        CrawlWaitList *list;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { list->m_waiting.push_back(handle); }
        void await_resume() const noexcept { }
    };

    Awaiter wait() { return Awaiter { this }; }

    void resumeAll()
    {
        // Woken coroutines may start waiting again; they join the next round.
        std::vector<std::coroutine_handle<>> waking;
        waking.swap(m_waiting);
        for (auto handle : waking)
            handle.resume();
    }

    size_t size() const { return m_waiting.size(); }

private:
    std::vector<std::coroutine_handle<>> m_waiting;
};
