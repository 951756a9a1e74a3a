// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

// A crawl folder's claim by the one who writes into it: the session that
// crawls into it, or the start-up (or the Finish of the crawler window)
// that finishes a crawl cut short. Held as a lock on a file beside
// crawl.json (".crawl-lock"), so a second program on the same library sees
// it too, and the system lets it go when the holder ends, killed or not:
// a lock that is free means nobody is writing the crawl.
class CrawlFolderLock {
public:
    static constexpr const char *fileName = ".crawl-lock";

    CrawlFolderLock() = default;
    CrawlFolderLock(CrawlFolderLock &&other) noexcept;
    CrawlFolderLock &operator=(CrawlFolderLock &&other) noexcept;
    CrawlFolderLock(const CrawlFolderLock &) = delete;
    CrawlFolderLock &operator=(const CrawlFolderLock &) = delete;
    ~CrawlFolderLock();

    // The claim, when nobody holds it; it never waits. `held` is true when
    // another holder has it (and the error text says so), false when the
    // lock file could not be made at all.
    struct Refusal {
        bool held = false;
        QString message;
    };
    static Expected<CrawlFolderLock, Refusal> tryTake(const QString &crawlFolder);

    bool isHeld() const { return m_fd >= 0; }
    void release();

private:
    explicit CrawlFolderLock(int fd)
        : m_fd(fd)
    {
    }
    int m_fd = -1;
};
