// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The C library's allocator gives each thread that meets contention an
// arena of its own, up to eight per core, and memory freed in one arena is
// never handed to another. A crawl parses and rewrites pages on a score of
// threads at once. Too few arenas and those threads queue on the arenas'
// locks for every block (with two, a crawl spent a sixth of its time
// there); too many and each arena keeps its own high-water mark. Eight keep
// the crawl's threads mostly apart at a few megabytes more. Blocks of
// 128 KiB and more (page texts, the parser's larger blocks) are mapped from
// the system and handed back when freed, so no arena grows to the largest
// page it ever held. Called once, early, before threads start.
namespace AllocatorArenas {
void limit();
}
