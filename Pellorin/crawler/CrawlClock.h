// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <memory>

// Time as the crawler's scheduling sees it. The frontier's politeness slots
// and polls go through it so that tests can run them on a clock of their own.
class CrawlClock {
public:
    virtual ~CrawlClock() = default;
    virtual qint64 nowMs() const = 0;
    // Suspends the calling coroutine for `ms` milliseconds.
    virtual QCoro::Task<> sleep(qint64 ms) = 0;

    // A steady clock and real timers on the calling thread's event loop.
    static std::shared_ptr<CrawlClock> system();
};
