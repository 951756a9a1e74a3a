// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <QCoro/QCoroTask>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace MirrorThreads {

inline bool onMainThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The way one maintainer's worker reaches the main thread, where the
// library's store, its collection tree and its folder layout live. The
// maintainer closes it as it ends, on the main thread: a call that has not
// started by then never starts, and a worker waiting for one stops waiting
// with `Closed` thrown, which ends its task. The maintainer can then join
// its worker without serving it from a nested event loop.
class MainGate : public std::enable_shared_from_this<MainGate>
{
public:
    struct Closed {};

    static std::shared_ptr<MainGate> make() { return std::shared_ptr<MainGate>(new MainGate); }

    // Main thread.
    void close()
    {
        std::lock_guard<std::mutex> locked(m_lock);
        m_closed = true;
        m_changed.notify_all();
    }

    // Runs `fn` on the main thread and waits for what it gives; on the main
    // thread itself, runs it at once.
    template <typename Fn> auto call(Fn fn)
    {
        using Result = std::invoke_result_t<Fn>;
        if (onMainThread())
            return fn();
        using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        auto slot = std::make_shared<Slot<Value>>();
        // `fn` lives on this thread's stack: once it has started, it is
        // waited for even when the gate closes meanwhile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self = shared_from_this(), slot, &fn] {
                if (!self->start(*slot))
                    return;
                if constexpr (std::is_void_v<Result>) {
                    fn();
                    self->settle(slot->value, std::monostate());
                } else {
                    self->settle(slot->value, fn());
                }
            },
            Qt::QueuedConnection);
        if constexpr (std::is_void_v<Result>)
            waitFor(*slot);
        else
            return std::move(*waitFor(*slot));
    }

    // Starts `call` on the main thread and waits for what its task gives; on
    // the main thread itself, waits for it there. The task keeps `call`
    // with what it captured until it ends, also when the gate was closed
    // meanwhile.
    template <typename Result> Result await(std::function<QCoro::Task<Result>()> call)
    {
        if (onMainThread()) {
            std::optional<Result> result;
            QCoro::waitFor([&]() -> QCoro::Task<> { result.emplace(co_await call()); }());
            return std::move(*result);
        }
        struct Run {
            std::function<QCoro::Task<Result>()> call;
        };
        auto run = std::make_shared<Run>(Run{std::move(call)});
        auto slot = std::make_shared<Slot<Result>>();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self = shared_from_this(), run, slot] {
                if (!self->start(*slot, false))
                    return;
                QCoro::connect(run->call(), QCoreApplication::instance(),
                               [self, run, slot](Result result) { self->settle(slot->value, std::move(result)); });
            },
            Qt::QueuedConnection);
        return std::move(*waitFor(*slot));
    }

private:
    MainGate() = default;

    template <typename Value> struct Slot {
        // Started and to be waited for, also once the gate closes.
        bool holding = false;
        std::optional<Value> value;
    };

    // Whether a call may start; one that `holds` is waited for once started.
    template <typename Value> bool start(Slot<Value> &slot, bool holds = true)
    {
        std::lock_guard<std::mutex> locked(m_lock);
        if (m_closed)
            return false;
        slot.holding = holds;
        return true;
    }

    template <typename Value> void settle(std::optional<Value> &slot, Value value)
    {
        std::lock_guard<std::mutex> locked(m_lock);
        slot.emplace(std::move(value));
        m_changed.notify_all();
    }

    template <typename Value> std::optional<Value> &waitFor(Slot<Value> &slot)
    {
        std::unique_lock<std::mutex> locked(m_lock);
        m_changed.wait(locked, [&] { return slot.value.has_value() || (m_closed && !slot.holding); });
        if (!slot.value.has_value())
            throw Closed();
        return slot.value;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_closed = false;
};

} // namespace MirrorThreads
