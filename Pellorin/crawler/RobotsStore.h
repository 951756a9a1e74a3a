// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlWaitList.h"
#include "Pellorin/crawler/RobotsRules.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>

class CrawlSession;

// The robots.txt answers of one crawl run. Each origin's file is read once
// and kept for the run; anything that prevents reading it allows every page.
// Lives on the session's thread; callers are coroutines there.
class RobotsStore {
public:
    // A larger file is read this far (whole lines): its rules beyond are lost,
    // and a server cannot make the crawl hold more.
    static constexpr qint64 maximumFileBytes = 512 * 1024;

    // Whether the page at `url` may be fetched. `url` is the address to be
    // requested; its robots.txt comes from the same scheme, host and port.
    QCoro::Task<bool> isAllowed(const QUrl &url, CrawlSession &session);

    // The rules of the robots.txt at `origin` ("scheme://host[:port]").
    static QCoro::Task<RobotsRules> fetchRules(const QUrl &origin, CrawlSession &session);

    // The cache key of a page address: its lower-case scheme, host and port.
    static QString originKey(const QUrl &url);
    qsizetype cachedCount() const { return m_cache.size(); }

private:
    QHash<QString, RobotsRules> m_cache;
    // Origins whose file is being read: other pages of them wait for it
    // rather than ask again.
    QHash<QString, std::shared_ptr<CrawlWaitList>> m_reading;
};
