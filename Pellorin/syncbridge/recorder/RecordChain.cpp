// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/recorder/RecordChain.h"

#include <QPromise>

// Runs queued steps one at a time, in order, on a thread of its own. enqueue() numbers steps from
// 1, run() counts finished ones in m_done, and whenDone() compares a place with that count or
// leaves a promise for run() to finish. m_mutex guards this state but is free while steps and
// hooks run, so they may enqueue more.
RecordChain::RecordChain() : m_thread([this] { run(); }) {}

// Blocks until the steps still queued have run: stopping only ends the wait for new ones.
RecordChain::~RecordChain()
{
    {
        std::lock_guard guard(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

quint64 RecordChain::enqueue(std::function<void()> step)
{
    quint64 place = 0;
    {
        std::lock_guard guard(m_mutex);
        m_steps.push_back(std::move(step));
        place = ++m_queued;
    }
    m_wake.notify_all();
    return place;
}

quint64 RecordChain::tail() const
{
    std::lock_guard guard(m_mutex);
    return m_queued;
}

QFuture<void> RecordChain::whenDone(quint64 place)
{
    std::lock_guard guard(m_mutex);
    // Place 0, the tail of an unused chain, is done from the start.
    if (place <= m_done)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    m_waiters.emplace(place, std::move(promise));
    return future;
}

void RecordChain::setBacklogHooks(std::function<void()> begin, std::function<void()> end)
{
    std::lock_guard guard(m_mutex);
    m_backlogBegins = std::move(begin);
    m_backlogEnds = std::move(end);
}

void RecordChain::run()
{
    bool inBacklog = false;
    for (;;) {
        std::function<void()> step;
        std::function<void()> hook;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_steps.empty(); });
            if (m_steps.empty())
                return;
            step = std::move(m_steps.front());
            m_steps.pop_front();
            // With three steps waiting, the begin hook runs before the first and the end hook
            // after the third; a lone step runs neither.
            if (!inBacklog && !m_steps.empty()) {
                inBacklog = true;
                hook = m_backlogBegins;
            }
        }
        if (hook)
            hook();
        step();
        // A backlog ends before its last step counts as done, so that a
        // waiter on it finds everything the end does.
        hook = nullptr;
        {
            std::lock_guard guard(m_mutex);
            if (inBacklog && m_steps.empty()) {
                inBacklog = false;
                hook = m_backlogEnds;
            }
        }
        if (hook)
            hook();
        std::vector<std::shared_ptr<QPromise<void>>> finished;
        {
            std::lock_guard guard(m_mutex);
            ++m_done;
            // Takes the waiters whose place is at most m_done.
            auto end = m_waiters.upper_bound(m_done);
            for (auto it = m_waiters.begin(); it != end; ++it)
                finished.push_back(std::move(it->second));
            m_waiters.erase(m_waiters.begin(), end);
        }
        for (const auto &promise : finished)
            promise->finish();
    }
}
