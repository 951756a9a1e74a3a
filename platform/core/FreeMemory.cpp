// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/FreeMemory.h"

#include <QThreadPool>

#include <atomic>
#include <map>
#include <mutex>

#include <malloc.h>

namespace FreeMemory {

namespace {

void trimCLibraryHeap()
{
    malloc_trim(0);
}

std::atomic<void (*)()> installed = &trimCLibraryHeap;

struct CacheReleasers {
    std::mutex mutex;
    std::map<int, std::function<void()>> releasers;
    int nextTicket = 1;
};

CacheReleasers &cacheReleasers()
{
    static CacheReleasers *all = new CacheReleasers; // outlives every static owner of a cache
    return *all;
}

} // namespace

void release()
{
    {
        // Held while the caches are emptied: a releaser removed meanwhile
        // waits, so none runs on an owner already gone.
        CacheReleasers &caches = cacheReleasers();
        std::lock_guard lock(caches.mutex);
        for (const auto &[ticket, releaser] : caches.releasers)
            releaser();
    }
    installed.load()();
}

int addCacheReleaser(std::function<void()> releaser)
{
    CacheReleasers &caches = cacheReleasers();
    std::lock_guard lock(caches.mutex);
    const int ticket = caches.nextTicket++;
    caches.releasers.emplace(ticket, std::move(releaser));
    return ticket;
}

void removeCacheReleaser(int ticket)
{
    CacheReleasers &caches = cacheReleasers();
    std::lock_guard lock(caches.mutex);
    caches.releasers.erase(ticket);
}

int addThreadPool(QThreadPool &pool)
{
    // Waiting no time: an idle pool ends its threads now, a busy one is
    // not waited for.
    return addCacheReleaser([&pool] { pool.waitForDone(0); });
}

void releaseInBackground()
{
    QThreadPool::globalInstance()->start([] { release(); });
}

void setReleaser(void (*releaser)())
{
    installed.store(releaser ? releaser : &trimCLibraryHeap);
}

} // namespace FreeMemory
