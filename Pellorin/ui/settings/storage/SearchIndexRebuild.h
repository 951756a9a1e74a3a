// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/app/StoreContainer.h"

class FileStructureManager;
namespace Corlith {
class SearchIndexManager;
}

// Indexes every item of the store again, on the calling thread, with a store
// context of its own. Items the index holds but the store no longer does are
// dropped from it, so that they are neither found nor counted. One item that
// cannot be read or indexed does not stop the others. Returns the number of
// items fetched.
namespace SearchIndexRebuild {
qint64 run(const StoreContainerPtr &container, Corlith::SearchIndexManager &searchIndex, FileStructureManager &layout);
}
