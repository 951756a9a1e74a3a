// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Named points inside work that must survive the process being killed at any
// moment (a capture between its files and its store save, for one). With
// PELLORIN_PAUSE_AT set to a point's name, the program prints
// "⏸ paused at <name>" and stops itself there, so that a test can kill it at
// exactly that step and check what the next launch makes of it;
// "<name>#<n>" stops at the n-th time the point is reached (a step repeated
// in batches, stopped midway). Unset, a point costs one comparison and does
// nothing.
namespace PausePoint {

void reach(const char *name);

} // namespace PausePoint
