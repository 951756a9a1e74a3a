// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Memory a job freed, handed back to the system once the job is over.
//
// An allocator keeps freed memory for the next allocation rather than return
// it: tcmalloc keeps every freed page in its page heap (and up to a few MB in
// its threads' caches) until asked to let go, the C library keeps the freed
// tops and middles of its arenas. After a crawl, a restore, an export or an
// index build the program sits idle holding that job's peak, so each of them
// calls release() when it ends; the allocator layer (MemoryAllocator)
// installs its allocator's own way of letting go.
#include <functional>

class QThreadPool;

namespace FreeMemory {

// Hands what the allocator keeps free back to the system now; takes as long
// as the allocator needs (milliseconds to walk a large heap), so call it
// where a job ends, not in a loop.
void release();
// The same on a pooled thread, for callers on the main thread.
void releaseInBackground();

// The allocator's way of letting go; by default the C library's
// malloc_trim(0).
void setReleaser(void (*releaser)());

// A cache that outlives the job that filled it (a database connection's page
// cache holds what a crawl wrote until the connection closes), emptied by
// release() before the allocator lets go. Returns a ticket for
// removeCacheReleaser; a releaser may run on any thread, and runs no more
// once removed.
int addCacheReleaser(std::function<void()> releaser);
void removeCacheReleaser(int ticket);

// A thread pool whose idle threads end when release() runs rather than at
// the pool's expiry: each keeps the stack and the allocator's cache its
// work left. A pool at work then is left as it is; its next work starts
// threads anew. Removed, as a cache releaser, with removeCacheReleaser
// before the pool goes.
int addThreadPool(QThreadPool &pool);

} // namespace FreeMemory
