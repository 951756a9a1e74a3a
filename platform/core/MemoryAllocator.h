// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A crawl parses, rewrites and writes pages on a score of threads at once,
// nearly every step of it allocating. The program therefore links tcmalloc,
// whose per-thread caches serve most blocks without a lock; against the C
// library's allocator (eight arenas) a crawl spends 10-20% less processor
// time, a crawl of large pages a third less. Its threads' caches are kept
// small here.
//
// What the allocator keeps: tcmalloc holds on to every page freed, in its
// page heap, and up to 8 MB more in its threads' caches; nothing of it goes
// back to the system by itself. A job that ends (a crawl, a restore, an
// export, an index build) calls FreeMemory::release(), which setUp() points
// at tcmalloc's release of its free pages, so the idle program is not left at
// the job's peak.
//
// Without tcmalloc (sanitised builds), the C library's allocator gets eight
// arenas: with fewer, a crawl's threads queue on the arenas' locks (with two
// a sixth of its time), and memory freed in one arena is never handed to
// another, so each arena keeps its own high-water mark. Blocks of 128 KiB
// and more are mapped from the system and handed back when freed, so no
// arena grows to the largest page it ever held; the free space left inside
// the arenas goes back through malloc_trim, FreeMemory's default.
//
// Called once, first thing in main(), before threads start.
namespace MemoryAllocator {
void setUp();

// What the heap holds now, in bytes: what the program has allocated and not
// freed, and what the allocator keeps free for later (in its page heap, in
// its shared and threads' caches). Unknown (false) without tcmalloc.
struct Figures {
    bool known = false;
    double allocated = 0;
    double pageHeapFree = 0;
    double cachesFree = 0;       // all the caches together
    double threadCachesFree = 0; // of which the threads' own
    double transferCachesFree = 0; // and the batches between threads and spans
};
Figures figures();
}
