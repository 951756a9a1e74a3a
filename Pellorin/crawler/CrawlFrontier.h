// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlClock.h"
#include "Pellorin/crawler/CrawlWaitList.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <deque>
#include <memory>
#include <optional>

// The single source of work for the crawl workers of one phase: a first-in,
// first-out queue of pages, the set of every address ever queued, the page
// limit, the per-host politeness delay, pause and cancel.
//
// Addresses are remembered by their normal form (crawlURLKey), so an address
// and its http, upper-case-host, default-port and fragment variants are one
// page; the queue hands out the address as it was given, which is the one to
// request.
//
// All operations run on the thread the frontier lives on; the workers are
// coroutines there. pause(), resume() and cancel() may be called from any
// thread and take effect on the frontier's own.
class CrawlFrontier : public QObject {
    Q_OBJECT
public:
    struct Page {
        QUrl url;
        qint64 depth = 0;
    };

    CrawlFrontier(qint64 maxPages, qint64 politenessDelayMs, std::shared_ptr<CrawlClock> clock = CrawlClock::system(),
        QObject *parent = nullptr);

    // False when the address was queued before, or the queue is full
    // (2 × remaining pages + 8); a full queue does not mark it visited.
    bool enqueue(const QUrl &url, qint64 depth);
    // The same for a caller that has the address's normal form at hand.
    bool enqueue(const QUrl &url, qint64 depth, const QString &key);
    // False when the address is already known; otherwise remembers it.
    bool claimVisited(const QUrl &url);
    // Queues a page whatever the visited set and the queue bound say, and
    // remembers it: a retry must reach every failed page it keeps.
    void append(const QUrl &url, qint64 depth);
    // The next page, or nothing when the worker should stop (cancelled, page
    // limit reached, or no work left and none in flight).
    QCoro::Task<std::optional<Page>> next();
    // A worker is done with a page it took from next(), whatever the outcome.
    void finishTask();

    void pause();
    void resume();
    void cancel();

    qint64 maxPages() const { return m_maxPages; }
    qint64 politenessDelayMs() const { return m_politenessDelayMs; }
    qint64 dispatchedCount() const { return m_dispatchedCount; }
    qint64 inFlightCount() const { return m_inFlightCount; }
    qsizetype queuedCount() const { return qsizetype(m_queue.size()); }
    // Addresses new to the frontier that a full queue turned away.
    qint64 refusedCount() const { return m_refusedCount; }
    // The first address left out by the page limit: the queue's head, else
    // the first one turned away; empty when none was.
    QUrl firstLeftOut() const { return m_queue.empty() ? m_firstRefused : m_queue.front().url; }
    qsizetype hostSlotCount() const { return m_earliestRequestByHost.size(); }
    size_t pauseWaiterCount() const { return m_pauseWaiters.size(); }
    bool isPaused() const { return m_isPaused; }
    bool isCancelled() const { return m_isCancelled; }

private:
    bool onOwnThread(void (CrawlFrontier::*method)());
    void resumePauseWaiters();
    void wakeWorkWaiters();

    std::shared_ptr<CrawlClock> m_clock;
    std::deque<Page> m_queue;
    QSet<QString> m_visited;
    QHash<QString, qint64> m_earliestRequestByHost;
    CrawlWaitList m_pauseWaiters;
    // Workers that found the queue empty while pages were in flight: woken
    // by the next page queued or the last page finished, not by a poll.
    CrawlWaitList m_workWaiters;
    bool m_isPaused = false;
    bool m_isCancelled = false;
    qint64 m_dispatchedCount = 0;
    qint64 m_inFlightCount = 0;
    qint64 m_refusedCount = 0;
    QUrl m_firstRefused;
    qint64 m_maxPages;
    qint64 m_politenessDelayMs;
};
