// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <deque>
#include <functional>

// Edits of a finished crawl (a page added, a page captured again) each read
// crawl.json, capture, and write crawl.json back; two of them on one crawl at
// once would each write the manifest they read, and the later write would
// drop the other's record. Edits of one crawl therefore wait for each other
// here; edits of different crawls run side by side. Main thread only.
class CrawlEditQueue : public QObject
{
    Q_OBJECT
public:
    using Result = Expected<bool, QString>;
    using Job = std::function<QCoro::Task<Result>()>;

    static CrawlEditQueue &shared();

    // Starts `job` once no other edit of the crawl `crawlKey` runs, and ends
    // with its result.
    QCoro::Task<Result> run(QString crawlKey, Job job);
    bool isBusy(const QString &crawlKey) const { return m_busy.contains(crawlKey); }

private:
    // Takes the crawl, or queues the caller until the edit before it ends.
    struct Turn {
        CrawlEditQueue *queue;
        QString key;
        bool await_ready();
        void await_suspend(std::coroutine_handle<> waiting);
        void await_resume() const noexcept {}
    };
    // Hands the crawl to the next waiter, in the order they came, or frees it.
    void release(const QString &crawlKey);

    QSet<QString> m_busy;
    QHash<QString, std::deque<std::coroutine_handle<>>> m_waiting;
};
