// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Runs one asynchronous step of a benchmark to its end in an event loop of
// its own; a step that never ends stops the benchmark rather than hanging it.

#include <QEventLoop>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

template<typename T>
T benchWait(QCoro::Task<T> task, int timeoutMs = 300000)
{
    auto result = std::make_shared<std::optional<T>>();
    QEventLoop loop;
    [](QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out, QEventLoop *loop) -> QCoro::Task<> {
        out->emplace(co_await task);
        loop->quit();
    }(std::move(task), result, &loop);
    if (!result->has_value()) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!result->has_value())
        qFatal("benchmark step did not finish");
    return std::move(**result);
}
