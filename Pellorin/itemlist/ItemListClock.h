// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

// Time as the item-list cache sees it: a continuous clock and delayed actions
// on the main thread. Tests hand the cache a clock they move themselves.
class ItemListClock
{
public:
    // Stops a delayed action that has not run yet; harmless afterwards.
    using Cancel = std::function<void()>;

    virtual ~ItemListClock() = default;

    // Milliseconds on a clock that never goes back (not the wall clock).
    virtual qint64 nowMs() const = 0;
    // Runs `action` on `context`'s thread after `delayMs`, unless cancelled
    // first or `context` is gone by then.
    virtual Cancel schedule(qint64 delayMs, QObject *context, std::function<void()> action) = 0;

    // The steady clock and real timers.
    static std::shared_ptr<ItemListClock> system();
};
