// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/recorder/SeedWalkThreadMark.h"

namespace {
thread_local bool onSeedWalk = false;
}

bool isOnSeedWalkThread()
{
    return onSeedWalk;
}

SeedWalkThreadMark::SeedWalkThreadMark() : m_previous(onSeedWalk)
{
    onSeedWalk = true;
}

SeedWalkThreadMark::~SeedWalkThreadMark()
{
    // The saved value is put back rather than false, so an inner mark ending leaves an outer one
    // standing.
    onSeedWalk = m_previous;
}
