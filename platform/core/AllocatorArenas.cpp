// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AllocatorArenas.h"

#include <malloc.h>

namespace AllocatorArenas {

void limit()
{
    mallopt(M_ARENA_MAX, 8);
    // Large blocks (a page's text, a parser's blocks) come from the system
    // and go back to it when freed. Left to itself the allocator raises this
    // line to the largest block freed so far, and from then on such blocks
    // are cut from the arenas, whose freed middles the process keeps.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

} // namespace AllocatorArenas
