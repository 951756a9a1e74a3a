// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

// Time as the crawler's scheduling sees it. The frontier's politeness slots
// and polls go through it so that tests can run them on a clock of their own.
class CrawlClock {
public:
    virtual ~CrawlClock() = default;
    virtual qint64 nowMs() const = 0;
    // Suspends the calling coroutine for `ms` milliseconds.
    virtual QCoro::Task<> sleep(qint64 ms) = 0;
    // Calls `fire` on the calling thread after `ms` milliseconds unless the
    // returned handle has gone first. Unlike a sleep it can be called off,
    // so a request that ends in time leaves no timer behind. By default a
    // sleep that ignores its end once the handle has gone.
    virtual std::shared_ptr<void> callAfter(qint64 ms, std::function<void()> fire);

    // A steady clock and real timers on the calling thread's event loop.
    static std::shared_ptr<CrawlClock> system();
};
