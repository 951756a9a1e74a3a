// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlFrontier.h"

#include "Pellorin/crawler/CrawlURL.h"

#include <QThread>

// Hands pages to worker coroutines in queue order while keeping to the page limit and the delay
// per host. Pages come in through enqueue() or append(), leave through next(), and each one handed
// out must be answered by finishTask(), or workers waiting on an empty queue are not told that the
// work has ended. A limit below 1 counts as 1, a negative delay as none.
CrawlFrontier::CrawlFrontier(
    qint64 maxPages, qint64 politenessDelayMs, std::shared_ptr<CrawlClock> clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : CrawlClock::system())
    , m_maxPages(qMax<qint64>(maxPages, 1))
    , m_politenessDelayMs(qMax<qint64>(politenessDelayMs, 0))
{
}

bool CrawlFrontier::enqueue(const QUrl &url, qint64 depth)
{
    return enqueue(url, depth, crawlURLKey(url));
}

bool CrawlFrontier::enqueue(const QUrl &url, qint64 depth, const QString &key)
{
    if (m_visited.contains(key))
        return false;
    // With a limit of 10 and 4 pages dispatched, 2 × 6 + 8 = 20 pages may wait and the next is
    // refused.
    if (qint64(m_queue.size()) >= 2 * (m_maxPages - m_dispatchedCount) + 8) {
        if (m_refusedCount++ == 0)
            m_firstRefused = url;
        return false;
    }
    m_visited.insert(key);
    m_queue.push_back({ url, depth });
    wakeWorkWaiters();
    return true;
}

bool CrawlFrontier::claimVisited(const QUrl &url)
{
    const QString key = crawlURLKey(url);
    if (m_visited.contains(key))
        return false;
    m_visited.insert(key);
    return true;
}

void CrawlFrontier::append(const QUrl &url, qint64 depth)
{
    m_visited.insert(crawlURLKey(url));
    m_queue.push_back({ url, depth });
    wakeWorkWaiters();
}

QCoro::Task<std::optional<CrawlFrontier::Page>> CrawlFrontier::next()
{
    for (;;) {
        if (m_isCancelled)
            co_return std::nullopt;
        if (m_isPaused) {
            co_await m_pauseWaiters.wait();
            continue;
        }
        if (m_dispatchedCount >= m_maxPages)
            co_return std::nullopt;
        if (m_queue.empty()) {
            if (m_inFlightCount > 0) {
                // A page in flight may still queue links, so an empty queue is not yet the end.
                // Every check runs again after waking, as another worker may have taken the new
                // page.
                co_await m_workWaiters.wait();
                continue;
            }
            co_return std::nullopt;
        }
        Page page = m_queue.front();
        m_queue.pop_front();
        // The page counts against the limit from the moment it is taken, so
        // that workers taking pages during another's politeness wait cannot
        // hand out more than the limit; it counts as in flight too, since it
        // may still queue links.
        ++m_dispatchedCount;
        ++m_inFlightCount;
        const QString host = page.url.host().toLower();
        if (m_politenessDelayMs > 0 && !host.isEmpty()) {
            const qint64 now = m_clock->nowMs();
            // The slot is booked before the wait, so workers on one host line up: with a delay of
            // 1000, three pages taken at 5000 get 5000, 6000 and 7000.
            const qint64 slot = qMax(now, m_earliestRequestByHost.value(host, now));
            m_earliestRequestByHost.insert(host, slot + m_politenessDelayMs);
            if (slot > now)
                co_await m_clock->sleep(slot - now);
            // Cancelled during the wait: the page is not handed out, so both counts are taken back
            // here rather than by finishTask().
            if (m_isCancelled) {
                --m_dispatchedCount;
                m_inFlightCount = qMax<qint64>(m_inFlightCount - 1, 0);
                co_return std::nullopt;
            }
        }
        co_return page;
    }
}

void CrawlFrontier::finishTask()
{
    // Held at zero: at -1, the next page taken would read as none in flight.
    m_inFlightCount = qMax<qint64>(m_inFlightCount - 1, 0);
    if (m_inFlightCount == 0)
        wakeWorkWaiters(); // to end, or to take what the last page queued
}

void CrawlFrontier::wakeWorkWaiters()
{
    if (m_workWaiters.size() > 0)
        m_workWaiters.resumeAll();
}

// True lets the caller go on; false means the call was posted to the frontier's thread and the
// caller must return.
bool CrawlFrontier::onOwnThread(void (CrawlFrontier::*method)())
{
    if (QThread::currentThread() == thread())
        return true;
    QMetaObject::invokeMethod(this, method, Qt::QueuedConnection);
    return false;
}

void CrawlFrontier::pause()
{
    if (!onOwnThread(&CrawlFrontier::pause))
        return;
    m_isPaused = true;
}

void CrawlFrontier::resume()
{
    if (!onOwnThread(&CrawlFrontier::resume))
        return;
    m_isPaused = false;
    resumePauseWaiters();
}

void CrawlFrontier::cancel()
{
    if (!onOwnThread(&CrawlFrontier::cancel))
        return;
    // Set before the waiters wake, so that next() sees it and ends; a worker in its politeness
    // wait checks it afterwards.
    m_isCancelled = true;
    m_queue.clear();
    resumePauseWaiters();
    wakeWorkWaiters();
}

void CrawlFrontier::resumePauseWaiters()
{
    m_pauseWaiters.resumeAll();
}
