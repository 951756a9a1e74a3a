// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A one-shot timer behind an interface: the program's runs on the event loop
// of the thread that starts it; a test's fires when the test moves its clock.
class SingleShotTimer
{
public:
    using Factory = std::function<std::unique_ptr<SingleShotTimer>()>;

    virtual ~SingleShotTimer() = default;
    // Calls `fire` once after `timeout`, unless stopped or started again first.
    virtual void start(std::chrono::milliseconds timeout, std::function<void()> fire) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // A timer on the event loop.
    static std::unique_ptr<SingleShotTimer> make();
};
