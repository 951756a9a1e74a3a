// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// What the on-screen engine must know before it starts.
namespace ItemScheme {

// Registers the pellorin-item scheme (platform/web/ItemURL.h) and gives the
// engine its start-up switches (WebRTC sends no UDP of its own). Both take
// effect only before the engine starts, that is before its first profile:
// WebProfiles calls this before making one, and the program before its
// application object. Later calls do nothing.
void prepareEngine();

} // namespace ItemScheme
