// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>

#include "platform/web/OffscreenPage.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Runs a coroutine to its end in an event loop of its own; empty when it did
// not finish within `timeoutMs`. The loop sleeps until something happens, so
// the browser's replies are read as soon as they arrive. The limit is generous:
// a busy machine running the whole suite can take many seconds to start a browser.
template<typename T>
std::optional<T> awaitTask(QCoro::Task<T> task, int timeoutMs = 60000)
{
    auto result = std::make_shared<std::optional<T>>();
    auto loop = std::make_shared<QEventLoop>();
    [](QCoro::Task<T> task, std::shared_ptr<std::optional<T>> result, std::weak_ptr<QEventLoop> loop) -> QCoro::Task<> {
        result->emplace(co_await task);
        if (auto running = loop.lock())
            running->quit();
    }(std::move(task), result, loop);
    if (!result->has_value()) {
        QTimer::singleShot(timeoutMs, loop.get(), &QEventLoop::quit);
        loop->exec();
    }
    return *result;
}

// Runs a task without a value to its end; false when it did not finish in time.
inline bool awaitDone(QCoro::Task<> task, int timeoutMs)
{
    auto wrapped = [](QCoro::Task<> inner) -> QCoro::Task<bool> {
        co_await inner;
        co_return true;
    }(std::move(task));
    return awaitTask(std::move(wrapped), timeoutMs).value_or(false);
}

// A live page's options, as the capture makes its pages: in the browser with
// the network, running the page's own scripts.
inline OffscreenPage::Options livePage(OffscreenPage::Options options = {})
{
    options.network = true;
    options.pageScripts = true;
    return options;
}

// Starts a shared browser (the sealed one, or the one with the network)
// before a suite's first test, so no single test carries the start-up.
inline void warmUpBrowser(bool network = false)
{
    OffscreenPage page(network ? livePage() : OffscreenPage::Options{});
    awaitTask(page.ready(), 120000);
}
