// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class CollectionManager;
class FileStructureManager;
class SyncChangeRecorder;
namespace Corlith {
class SearchIndexManager;
}

// The services an item operation works through. Each left empty means the
// process-wide one; tests hand in their own.
struct LibraryServices {
    FileStructureManager *layout = nullptr;
    CollectionManager *collections = nullptr;
    SyncChangeRecorder *recorder = nullptr;
    Corlith::SearchIndexManager *searchIndex = nullptr;

    FileStructureManager &fileStructure() const;
    CollectionManager &collectionManager() const;
    SyncChangeRecorder &syncRecorder() const;
    Corlith::SearchIndexManager &searchIndexManager() const;
};
