// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListRequest.h"

#include "Pellorin/itemlist/ItemListSelection.h"

// Answers questions about a list request from its own fields alone; the collection and first-page
// tests build on the folder test, which ItemListSelection decides from the selected path.
bool ItemListRequest::selectsFolder() const
{
    return selectedCollection
        && ItemListSelection::isFolderPath(*selectedCollection, ItemListSelection::libraryRootOf(archivRootPath));
}

bool ItemListRequest::selectsCollection() const
{
    return selectedCollection && !selectsFolder();
}

bool ItemListRequest::isRecentView() const
{
    return selectedFilter == SidebarFilter::recent && !isWholeLibrarySearch() && !selectedTag && !selectedCollection
        && !selectedSmartCollectionID;
}

bool ItemListRequest::supportsFirstPageFetch() const
{
    if (hasSearch() || selectedTag || selectedSmartCollectionID)
        return false;
    // A collection qualifies only once its member uuids are set; an empty list counts as set,
    // since just the presence is tested.
    return !selectedCollection || selectsFolder() || collectionMemberUUIDs.has_value();
}

bool ItemListRequest::readsByPage() const
{
    return hasSearch() && !selectedSmartCollectionID && sortOption == ContentSortOption::dateNewest;
}
