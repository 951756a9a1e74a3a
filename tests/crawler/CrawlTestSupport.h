// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlClock.h"
#include "Pellorin/crawler/CrawlSession.h"

#include "FixtureServer.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <coroutine>
#include <optional>
#include <utility>
#include <vector>

namespace CrawlTestSupport {

// A clock the test moves by hand; sleepers wake in deadline order.
class FakeClock final : public CrawlClock {
public:
    qint64 nowMs() const override { return m_now; }

    QCoro::Task<> sleep(qint64 ms) override { co_await Awaiter { this, m_now + ms }; }

    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        for (;;) {
            auto due = std::min_element(
                m_sleepers.begin(), m_sleepers.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            if (due == m_sleepers.end() || due->first > target)
                break;
            m_now = due->first;
            auto handle = due->second;
            m_sleepers.erase(due);
            handle.resume();
        }
        m_now = target;
    }

    size_t sleeping() const { return m_sleepers.size(); }
    // Whether something sleeps until exactly `ms` from now.
    bool wakesIn(qint64 ms) const
    {
        return std::any_of(m_sleepers.begin(), m_sleepers.end(), [&](const auto &s) { return s.first == m_now + ms; });
    }

private:
    struct Awaiter {
        FakeClock *clock;
        qint64 until;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { clock->m_sleepers.emplace_back(until, h); }
        void await_resume() const noexcept { }
    };
    qint64 m_now = 1000000;
    std::vector<std::pair<qint64, std::coroutine_handle<>>> m_sleepers;
};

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

// Session settings that keep retries short in tests. The silence allowed is
// long by default: on a loaded machine a loopback answer can lag, and a
// time-out a test did not ask for turns into a retry it does not expect.
inline CrawlSession::Options fastOptions(qint64 requestTimeoutMs = 30000)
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
