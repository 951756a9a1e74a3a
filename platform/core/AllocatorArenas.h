// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The C library's allocator gives each thread that meets contention an
// arena of its own, up to eight per core, and memory freed in one arena is
// never handed to another. A crawl parses and rewrites pages of megabytes on
// every pool thread at once, so each arena grows to the largest pages it
// ever held and the process keeps the sum. Two arenas keep that to a little
// more than the pages in hand. Blocks of 128 KiB and more (page texts, the
// parser's larger blocks) are mapped from the system and handed back when
// freed, so they leave no holes in the arenas. Called once, early, before
// threads start.
namespace AllocatorArenas {
void limit();
}
