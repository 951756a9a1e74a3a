// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/LibraryServices.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "searchindex/SearchIndexManager.h"

// Resolves each service to the pointer handed in, or to the process-wide instance when that is
// null. The choice is made anew on each call, so a collection manager or recorder installed later
// is picked up through an empty field.
FileStructureManager &LibraryServices::fileStructure() const
{
    return layout ? *layout : FileStructureManager::shared();
}

CollectionManager &LibraryServices::collectionManager() const
{
    return collections ? *collections : CollectionManager::shared();
}

SyncChangeRecorder &LibraryServices::syncRecorder() const
{
    return recorder ? *recorder : SyncChangeRecorder::shared();
}

Corlith::SearchIndexManager &LibraryServices::searchIndexManager() const
{
    return searchIndex ? *searchIndex : Corlith::SearchIndexManager::shared();
}
