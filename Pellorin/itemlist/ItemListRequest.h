// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/SidebarFilter.h"
#include "Pellorin/library/model/ContentSortOption.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the item list asks to see: the sidebar scope, the search, the order
// and the crawl grouping. A plain value, copied to the query thread.
struct ItemListRequest {
    QString searchText;
    bool searchEntireLibrary = false; // a search ignores the sidebar scope
    bool searchFullText = false;      // a search also matches page text
    SidebarFilter selectedFilter = SidebarFilter::allItems;
    // An Archiv folder (absolute) or a collection path, as the sidebar gives it.
    std::optional<QString> selectedCollection;
    std::optional<QString> selectedSmartCollectionID;
    std::optional<QString> selectedTag;
    ContentSortOption sortOption = ContentSortOption::dateNewest;
    bool groupCrawls = true;
    // <library>/Archiv; absent while no library is open.
    std::optional<QString> archivRootPath;
    std::optional<QStringList> collectionMemberUUIDs;
    // Set only for a quick first page.
    std::optional<qint64> firstPageLimit;

    bool hasSearch() const { return !searchText.isEmpty(); }
    bool isWholeLibrarySearch() const { return searchEntireLibrary && hasSearch(); }
    // The selection is an Archiv folder / a collection (ItemListSelection::isFolderPath).
    bool selectsFolder() const;
    bool selectsCollection() const;

    // Recent with nothing else narrowing it: capped to the newest rows.
    bool isRecentView() const;
    // A fetch limited in the store still gives the true first rows.
    bool supportsFirstPageFetch() const;
    // A search whose rows the store gives in list order (newest first), so
    // it is read a page at a time: the first page at once, more as the list
    // is scrolled. Other orders need every match to sort.
    bool readsByPage() const;
};
