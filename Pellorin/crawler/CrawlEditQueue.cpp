// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlEditQueue.h"

#include <QMetaObject>

CrawlEditQueue &CrawlEditQueue::shared()
{
    static CrawlEditQueue queue;
    return queue;
}

QCoro::Task<CrawlEditQueue::Result> CrawlEditQueue::run(QString crawlKey, Job job)
{
    co_await Turn{this, crawlKey};
    QCoro::Task<Result> running = job();
    Result result = co_await std::move(running);
    release(crawlKey);
    co_return result;
}

bool CrawlEditQueue::Turn::await_ready()
{
    if (queue->m_busy.contains(key))
        return false;
    queue->m_busy.insert(key);
    return true;
}

void CrawlEditQueue::Turn::await_suspend(std::coroutine_handle<> waiting)
{
    queue->m_waiting[key].push_back(waiting);
}

void CrawlEditQueue::release(const QString &crawlKey)
{
    auto found = m_waiting.find(crawlKey);
    if (found == m_waiting.end() || found->empty()) {
        m_waiting.remove(crawlKey);
        m_busy.remove(crawlKey);
        return;
    }
    // The crawl stays taken: it passes to the next edit, which starts on the
    // next turn of the event loop rather than inside the end of this one.
    const std::coroutine_handle<> next = found->front();
    found->pop_front();
    QMetaObject::invokeMethod(this, [next] { next.resume(); }, Qt::QueuedConnection);
}
