// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QFuture>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

template<typename T>
class QPromise;

// One worker thread that runs queued steps one after another, in the order
// they were queued, so engine calls never wait on the caller's thread and
// never overtake each other. Steps still queued when the chain is destroyed
// are run first: each is a local change that would otherwise be lost.
class RecordChain
{
public:
    RecordChain();
    ~RecordChain();
    RecordChain(const RecordChain &) = delete;
    RecordChain &operator=(const RecordChain &) = delete;

    // Queues `step`; answers its place in the chain.
    quint64 enqueue(std::function<void()> step);
    // The place of the step queued last (0 before any).
    quint64 tail() const;
    // Finishes once the step at `place` and all before it have run.
    QFuture<void> whenDone(quint64 place);
    // Called on the worker around a backlog (steps queued faster than they
    // run): `begin` before the first of its steps, `end` once none is left.
    // Set before the first step is queued.
    void setBacklogHooks(std::function<void()> begin, std::function<void()> end);

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_steps;
    quint64 m_queued = 0;
    quint64 m_done = 0;
    std::multimap<quint64, std::shared_ptr<QPromise<void>>> m_waiters;
    bool m_stopping = false;
    std::function<void()> m_backlogBegins;
    std::function<void()> m_backlogEnds;
    std::thread m_thread;
};
