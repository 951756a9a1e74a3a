// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MemoryAllocator.h"

#include "platform/core/FreeMemory.h"

#if defined(PELLORIN_WITH_TCMALLOC)
#include <gperftools/malloc_extension_c.h>
#else
#include <malloc.h>
#endif

namespace MemoryAllocator {

void setUp()
{
#if defined(PELLORIN_WITH_TCMALLOC)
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
#if defined(PELLORIN_WITH_TCMALLOC)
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
