// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The offer of the whole library to a new peer runs on a thread of its own
// and must be recorded even while the applier has suppressed recording; that
// thread carries this mark for the length of the walk, and nothing else does.
bool isOnSeedWalkThread();

// Marks the constructing thread as the seed walk's until destroyed. Create and
// destroy it on the same thread.
class SeedWalkThreadMark
{
public:
    SeedWalkThreadMark();
    ~SeedWalkThreadMark();
    SeedWalkThreadMark(const SeedWalkThreadMark &) = delete;
    SeedWalkThreadMark &operator=(const SeedWalkThreadMark &) = delete;

private:
    bool m_previous;
};
