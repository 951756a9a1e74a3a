// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RestoreCounters.h"

namespace {
// Nested restores share one depth, so two raises and two lowers advance the generation once, at
// the second lower.
int depth = 0;
int generation = 0;
} // namespace

int RestoreCounters::restoreDepth()
{
    return depth;
}

int RestoreCounters::restoreGeneration()
{
    return generation;
}

void RestoreCounters::raise()
{
    ++depth;
}

void RestoreCounters::lower()
{
    if (depth == 0)
        return;
    if (--depth == 0)
        ++generation;
}
