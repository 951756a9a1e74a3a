// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <optional>

namespace CrawlTestSupport {

template<typename T>
QCoro::Task<> collect(QCoro::Task<T> task, std::optional<T> *out, bool *done)
{
    out->emplace(co_await std::move(task));
    *done = true;
}

// Runs the event loop until `task` has finished and hands back its value
// (which need not be default-constructible, unlike QCoro::waitFor's).
template<typename T>
T await(QCoro::Task<T> &&task)
{
    std::optional<T> result;
    bool done = false;
    auto runner = collect(std::move(task), &result, &done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return std::move(*result);
}

} // namespace CrawlTestSupport
