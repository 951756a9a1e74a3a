// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A crawl parses, rewrites and writes pages on a score of threads at once,
// nearly every step of it allocating: the program links an allocator whose
// per-thread caches serve most blocks without a lock (PELLORIN_ALLOCATOR).
//
// jemalloc, by default: it can hand back everything it keeps free. A job
// that ends (a crawl, a restore, an export, an index build) calls
// FreeMemory::release(), which setUp() points at a purge of every arena;
// between jobs a thread of jemalloc's own returns pages a second after they
// were freed. What it keeps: the blocks in the threads' caches (some hundred
// KB in all once a job's threads have ended) and its own records, which grow
// with the most the heap ever held (about 3 MB more after a crawl of 2,000
// pages) and are never given back. Eight arenas, as for the C library below.
//
// tcmalloc (PELLORIN_ALLOCATOR=tcmalloc) spent some 10% less processor time
// on that crawl, but keeps 20 MB and more of free blocks in its central and
// transfer caches that neither its release nor any setting a running program
// can change hands back: the idle program after a crawl held half as much
// again as before it (jemalloc: a fifth, with the finished session let go).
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
    double bookkeeping = 0;      // the allocator's own records (jemalloc only)
};
Figures figures();
}
