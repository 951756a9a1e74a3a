// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "TestHelpers.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Runs a coroutine to its end while spinning the event loop; empty when it did
// not finish within `timeoutMs`.
template<typename T>
std::optional<T> awaitTask(QCoro::Task<T> task, int timeoutMs = 20000)
{
    auto result = std::make_shared<std::optional<T>>();
    [](QCoro::Task<T> task, std::shared_ptr<std::optional<T>> result) -> QCoro::Task<> {
        result->emplace(co_await task);
    }(std::move(task), result);
    waitUntil([&] { return result->has_value(); }, timeoutMs);
    return *result;
}
