// SPDX-License-Identifier: AGPL-3.0-or-later
// A finished job's release empties the caches registered for it before the
// allocator lets go, and a cache whose owner is gone is left alone; the
// idle threads of a registered pool end with it.
#include "platform/core/FreeMemory.h"

#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

std::vector<int> calls;

void recordRelease()
{
    calls.push_back(0);
}

} // namespace

TEST(FreeMemory, ReleaseEmptiesRegisteredCachesFirstAndNotRemovedOnes)
{
    calls.clear();
    FreeMemory::setReleaser(&recordRelease);
    const int first = FreeMemory::addCacheReleaser([] { calls.push_back(1); });
    const int second = FreeMemory::addCacheReleaser([] { calls.push_back(2); });
    FreeMemory::release();
    EXPECT_EQ(calls, (std::vector<int> { 1, 2, 0 }));

    calls.clear();
    FreeMemory::removeCacheReleaser(first);
    FreeMemory::release();
    EXPECT_EQ(calls, (std::vector<int> { 2, 0 }));

    calls.clear();
    FreeMemory::removeCacheReleaser(second);
    FreeMemory::release();
    EXPECT_EQ(calls, (std::vector<int> { 0 }));
    FreeMemory::setReleaser(nullptr);
}

TEST(FreeMemory, ReleaseEndsTheIdleThreadsOfARegisteredPoolAndLeavesABusyOneWorking)
{
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    const int ticket = FreeMemory::addThreadPool(pool);
    // Pool threads are QThreads the pool deletes once they have ended.
    const auto threadOfATask = [&pool] {
        QPointer<QThread> thread;
        pool.start([&thread] { thread = QThread::currentThread(); });
        // Waiting for the task alone; waitForDone() would end the threads itself.
        while (pool.activeThreadCount() > 0 || !thread)
            QThread::yieldCurrentThread();
        return thread;
    };

    // Idle: its thread ends, and the pool runs later work on a new one.
    QPointer<QThread> idle = threadOfATask();
    ASSERT_TRUE(idle);
    FreeMemory::release();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(threadOfATask());

    // At work: release() does not wait for the task, which ends normally.
    QSemaphore started;
    QSemaphore finish;
    std::atomic<bool> ran { false };
    pool.start([&] {
        started.release();
        finish.acquire();
        ran = true;
    });
    started.acquire();
    FreeMemory::release();
    finish.release();
    pool.waitForDone();
    EXPECT_TRUE(ran);

    FreeMemory::removeCacheReleaser(ticket);
    QPointer<QThread> unregistered = threadOfATask();
    FreeMemory::release();
    EXPECT_TRUE(unregistered);
    pool.waitForDone();
}
