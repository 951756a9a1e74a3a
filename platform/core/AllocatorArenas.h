// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A crawl parses, rewrites and writes pages on a score of threads at once,
// nearly every step of it allocating. The program therefore links tcmalloc,
// whose per-thread caches serve most blocks without a lock; against the C
// library's allocator (eight arenas) a crawl spends 10-20% less processor
// time, a crawl of large pages a third less. Its threads' caches are kept
// small here.
//
// Without tcmalloc (sanitised builds), the C library's allocator gets eight
// arenas: with fewer, a crawl's threads queue on the arenas' locks (with two
// a sixth of its time), and memory freed in one arena is never handed to
// another, so each arena keeps its own high-water mark. Blocks of 128 KiB
// and more are mapped from the system and handed back when freed, so no
// arena grows to the largest page it ever held.
//
// Called once, first thing in main(), before threads start.
namespace AllocatorArenas {
void limit();
}
