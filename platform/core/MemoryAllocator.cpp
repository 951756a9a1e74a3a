// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MemoryAllocator.h"

#include "platform/core/FreeMemory.h"

#if defined(PELLORIN_WITH_JEMALLOC)
#include <jemalloc/jemalloc.h>
#elif defined(PELLORIN_WITH_TCMALLOC)
#include <gperftools/malloc_extension_c.h>
#else
#include <malloc.h>
#endif

#include <cstdint>
#include <string>

#if defined(PELLORIN_WITH_JEMALLOC)
// Read by jemalloc before the first allocation, so it has to be data linked
// into the program rather than a call in setUp(). Freed pages go back to the
// system a second after they were last used, by a thread of jemalloc's own,
// so an idle program does not need a job to end to shrink; pages freed lazily
// (MADV_FREE) are not kept, since the system counts them as resident until
// it needs them.
extern "C" {
const char *malloc_conf = "background_thread:true,max_background_threads:1,dirty_decay_ms:1000,muzzy_decay_ms:0,narenas:8";
}
#endif

namespace MemoryAllocator {

#if defined(PELLORIN_WITH_JEMALLOC)
namespace {

template<typename Value>
Value readControl(const char *name)
{
    Value value {};
    size_t size = sizeof value;
    if (mallctl(name, &value, &size, nullptr, 0) != 0)
        return Value {};
    return value;
}

// Hands every arena's free pages back to the system; the calling thread's
// own cache first, so that what it holds is among them.
void purgeAllArenas()
{
    mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
    const std::string purge = "arena." + std::to_string(MALLCTL_ARENAS_ALL) + ".purge";
    mallctl(purge.c_str(), nullptr, nullptr, nullptr, 0);
}

} // namespace
#endif

void setUp()
{
#if defined(PELLORIN_WITH_JEMALLOC)
    FreeMemory::setReleaser(&purgeAllArenas);
#elif defined(PELLORIN_WITH_TCMALLOC)
    // Free pages stay in tcmalloc's page heap until it is asked to let them
    // go: a finished job hands them back here.
    FreeMemory::setReleaser([] { MallocExtension_ReleaseFreeMemory(); });
    // The blocks the threads' caches may hold between them; past it they go
    // back to the shared heap. A quarter of the default: as fast for a crawl
    // of large pages, and its peak some 15 MB lower.
    MallocExtension_SetNumericProperty("tcmalloc.max_total_thread_cache_bytes", 8u * 1024 * 1024);
    // Pages freed go back to the system at once rather than staying in the
    // page heap: a large page crawled (its bytes, then its tree) otherwise
    // leaves the process tens of megabytes above what it holds, at the peak
    // and after it. Small blocks are kept in their caches as before.
    MallocExtension_SetNumericProperty("tcmalloc.aggressive_memory_decommit", 1);
#else
    mallopt(M_ARENA_MAX, 8);
    // Large blocks (a page's text, a parser's blocks) come from the system
    // and go back to it when freed. Left to itself the allocator raises this
    // line to the largest block freed so far, and from then on such blocks
    // are cut from the arenas, whose freed middles the process keeps.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Figures figures()
{
    Figures now;
#if defined(PELLORIN_WITH_JEMALLOC)
    // jemalloc's statistics are a snapshot taken when the epoch advances.
    uint64_t epoch = 1;
    size_t size = sizeof epoch;
    mallctl("epoch", &epoch, &size, &epoch, size);
    const std::string all = "stats.arenas." + std::to_string(MALLCTL_ARENAS_ALL) + '.';
    const double page = double(readControl<size_t>("arenas.page"));
    now.known = true;
    now.allocated = double(readControl<size_t>("stats.allocated"));
    now.pagesFree = page
        * double(readControl<size_t>((all + "pdirty").c_str()) + readControl<size_t>((all + "pmuzzy").c_str()));
    now.threadCachesFree = double(readControl<size_t>((all + "tcache_bytes").c_str()));
    now.cachesFree = now.threadCachesFree;
    now.bookkeeping = double(readControl<size_t>("stats.metadata"));
#elif defined(PELLORIN_WITH_TCMALLOC)
    const auto property = [](const char *name) {
        size_t value = 0;
        MallocExtension_GetNumericProperty(name, &value);
        return double(value);
    };
    now.known = true;
    now.allocated = property("generic.current_allocated_bytes");
    now.pagesFree = property("tcmalloc.pageheap_free_bytes");
    now.threadCachesFree = property("tcmalloc.current_total_thread_cache_bytes");
    now.cachesFree = now.threadCachesFree + property("tcmalloc.central_cache_free_bytes")
        + property("tcmalloc.transfer_cache_free_bytes");
#else
    // The free space inside the arenas, of which malloc_trim has handed the
    // whole pages back though they are still counted here.
    const struct mallinfo2 info = mallinfo2();
    now.known = true;
    now.allocated = double(info.uordblks + info.hblkhd);
    now.pagesFree = double(info.fordblks);
#endif
    return now;
}

} // namespace MemoryAllocator
