// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AllocatorArenas.h"

#include <malloc.h>

namespace AllocatorArenas {

void limit()
{
    mallopt(M_ARENA_MAX, 2);
}

} // namespace AllocatorArenas
