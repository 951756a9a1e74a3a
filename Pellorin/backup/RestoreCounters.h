// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// How many library restores run now, and how many times that number has
// fallen back to 0. Whatever copies the library elsewhere pauses while a
// restore runs and starts over once the generation moved on. Main thread only.
namespace RestoreCounters {

int restoreDepth();
int restoreGeneration();
void raise();
// Never below 0; the generation advances when the depth comes back to 0.
void lower();

// Raises the depth for its lifetime.
class Scope
{
public:
    Scope() { raise(); }
    ~Scope() { lower(); }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

} // namespace RestoreCounters
