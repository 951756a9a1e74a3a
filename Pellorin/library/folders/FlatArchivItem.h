// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"

// One row of a flattened folder tree: the folder and its depth (0 at the top).
struct FlatArchivItem {
    ArchivFolder folder;
    int level = 0;
};
