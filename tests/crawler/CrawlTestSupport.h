// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlSession.h"

#include "FixtureServer.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <optional>

namespace CrawlTestSupport {

template <typename T> QCoro::Task<> collect(QCoro::Task<T> task, std::optional<T> *out, bool *done)
{
    out->emplace(co_await std::move(task));
    *done = true;
}

// Runs the event loop until `task` has finished and hands back its value
// (which need not be default-constructible, unlike QCoro::waitFor's).
template <typename T> T await(QCoro::Task<T> &&task)
{
    std::optional<T> result;
    bool done = false;
    auto runner = collect(std::move(task), &result, &done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return std::move(*result);
}

// Session settings that keep time-outs and retries short in tests.
inline CrawlSession::Options fastOptions(qint64 requestTimeoutMs = 400)
{
    CrawlSession::Options options;
    options.userAgent = QStringLiteral("PellorinTest/1.0");
    options.acceptLanguage = QStringLiteral("de");
    options.requestTimeoutMs = requestTimeoutMs;
    options.resourceTimeoutMs = 5000;
    options.retryDelayMs = 50;
    return options;
}

inline FixtureServer::Response response(
    const std::string &body, const std::string &contentType = "text/html; charset=utf-8", int status = 200)
{
    FixtureServer::Response out;
    out.status = status;
    out.body = body;
    out.contentType = contentType;
    return out;
}

} // namespace CrawlTestSupport
