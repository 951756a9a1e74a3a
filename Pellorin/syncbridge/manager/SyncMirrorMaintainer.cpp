// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncMirrorMaintainer.h"

#include <atomic>

// Copies of the returned pause share one pair of atomic counters; each call to local() starts a
// new pair.
MirrorPause MirrorPause::local()
{
    struct Counters {
        std::atomic<int> depth{ 0 };
        std::atomic<int> releases{ 0 };
    };
    auto counters = std::make_shared<Counters>();
    return MirrorPause{
        [counters] { return counters->depth.load(); },
        [counters] { ++counters->depth; },
        [counters] {
            int depth = counters->depth.load();
            while (depth > 0 && !counters->depth.compare_exchange_weak(depth, depth - 1)) { }
            // depth now holds the value before lowering: 1 means the last hold ended, 0 that
            // nothing was lowered.
            if (depth == 1)
                ++counters->releases;
        },
    };
}
