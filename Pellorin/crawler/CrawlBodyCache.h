// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlSession.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>

#include <optional>

// The page responses a crawl's scan fetched, kept for the download of the
// same session so that a page the user keeps is not asked for twice. Only a
// small index stays in memory: the bodies go to one file in the cache folder
// that has no name (it is gone with the cache, or with the process after a
// crash), up to a limit of bytes past which pages are simply fetched again.
// A response is handed out once; any thread may use the cache.
class CrawlBodyCache {
public:
    static constexpr qint64 defaultLimitBytes = 512LL * 1024 * 1024;
    // Bodies under `smallBodyBytes` are gathered up to `gatheredBytes` and
    // written together: a write of its own for each page of a site of small
    // pages costs the scan more than copying them once more. Larger ones
    // are written as they come.
    static constexpr qint64 smallBodyBytes = 32 * 1024;
    static constexpr qint64 gatheredBytes = 256 * 1024;

    // The cache in `folder` (made when missing); the user's cache folder
    // when empty. Without a file there it keeps nothing.
    explicit CrawlBodyCache(QString folder = {}, qint64 limitBytes = defaultLimitBytes);
    ~CrawlBodyCache();
    CrawlBodyCache(const CrawlBodyCache &) = delete;
    CrawlBodyCache &operator=(const CrawlBodyCache &) = delete;

    // Keeps `response` as the answer to `url`, the address that was asked
    // for; false when it is not kept (no room, no file, a write failed).
    bool put(const QUrl &url, const CrawlResponse &response);
    // The response kept for `url`, which leaves the cache; nothing when none
    // was kept or it cannot be read back whole.
    std::optional<CrawlResponse> take(const QUrl &url);

    qsizetype count() const;

private:
    struct Entry {
        qint64 offset = 0;
        qint64 length = 0;
        CrawlResponse head; // everything but the body
    };
    // Writes the gathered bodies to the file; the lock is held.
    void writeGathered();

    mutable QMutex m_mutex;
    int m_file = -1;
    qint64 m_limitBytes;
    qint64 m_end = 0;
    // Bodies not written yet, which lie in the file from m_gatheredAt on.
    QByteArray m_gathered;
    qint64 m_gatheredAt = 0;
    QHash<QString, Entry> m_entries;
};
