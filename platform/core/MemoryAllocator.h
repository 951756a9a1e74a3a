// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A crawl parses, rewrites and writes pages on a score of threads at once,
// nearly every step of it allocating: the program links an allocator whose
// per-thread caches serve most blocks without a lock (PELLORIN_ALLOCATOR).
//
// tcmalloc, by default. A job that ends (a crawl, a restore, an export, an
// index build) calls FreeMemory::release(), which setUp() points at
// tcmalloc's release of its free pages, and freed pages go back to the
// system at once. What it keeps: free blocks in its central and transfer
// caches, which neither its release nor any setting a running program can
// change hands back (some 20 MB after a crawl of 2,000 pages).
//
// jemalloc hands back nearly all it keeps, but with it linked the web views'
// answers to scripts we run in them stopped coming: not an option.
//
// The C library's allocator (PELLORIN_ALLOCATOR=system, as in sanitised
// builds) gets eight arenas: with fewer, a crawl's threads queue on the
// arenas' locks (with two a sixth of its time), and memory freed in one arena
// is never handed to another, so each arena keeps its own high-water mark.
// Blocks of 128 KiB and more are mapped from the system and handed back when
// freed, so no arena grows to the largest page it ever held; the free space
// left inside the arenas goes back through malloc_trim, FreeMemory's default.
//
// Called once, first thing in main(), before threads start.
namespace MemoryAllocator {
void setUp();

// What the heap holds now, in bytes: what the program has allocated and not
// freed, and what the allocator keeps free for later (whole pages, blocks in
// its shared and threads' caches) and for itself.
struct Figures {
    bool known = false;
    double allocated = 0;
    double pagesFree = 0;        // whole free pages the allocator keeps mapped
    double cachesFree = 0;       // free blocks in its caches, all together
    double threadCachesFree = 0; // of which the threads' own
};
Figures figures();
}
