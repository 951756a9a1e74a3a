// SPDX-License-Identifier: AGPL-3.0-or-later
// A finished job's release empties the caches registered for it before the
// allocator lets go, and a cache whose owner is gone is left alone.
#include "platform/core/FreeMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> calls;

void recordRelease()
{
    calls.push_back(0);
}

} // namespace

TEST(FreeMemory, ReleaseEmptiesRegisteredCachesFirstAndNotRemovedOnes)
{
    calls.clear();
    FreeMemory::setReleaser(&recordRelease);
    const int first = FreeMemory::addCacheReleaser([] { calls.push_back(1); });
    const int second = FreeMemory::addCacheReleaser([] { calls.push_back(2); });
    FreeMemory::release();
    EXPECT_EQ(calls, (std::vector<int> { 1, 2, 0 }));

    calls.clear();
    FreeMemory::removeCacheReleaser(first);
    FreeMemory::release();
    EXPECT_EQ(calls, (std::vector<int> { 2, 0 }));

    calls.clear();
    FreeMemory::removeCacheReleaser(second);
    FreeMemory::release();
    EXPECT_EQ(calls, (std::vector<int> { 0 }));
    FreeMemory::setReleaser(nullptr);
}
