// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/ItemListRow.h"
#include "Pellorin/itemlist/SidebarFilter.h"
#include "Pellorin/library/model/ContentSortOption.h"

#include <QString>

#include <optional>

// When the item list goes back to its top: on a switch to another view of the
// library (at once, or once rows arrive for it), and smoothly when rows grow
// at the top of the same view. Otherwise the position stays.
class ItemListScrollBehavior
{
public:
    struct Context {
        SidebarFilter filter = SidebarFilter::allItems;
        std::optional<QString> collection;
        std::optional<QString> smartCollectionID;
        std::optional<QString> tag;
        QString search;
        bool searchEntireLibrary = false;
        bool searchFullText = false;
        ContentSortOption sort = ContentSortOption::dateNewest;
        bool groupCrawls = true;
        bool operator==(const Context &) const = default;
    };
    struct Fingerprint {
        Context context;
        qsizetype count = 0;
        std::optional<QString> topRowID;
        bool operator==(const Fingerprint &) const = default;
        static Fingerprint of(const Context &context, const ItemListRows &rows);
    };
    enum class Scroll { none, immediate, animated };

    // What to do on a change of fingerprint; `topRenderedRowID` is the scroll target.
    Scroll decide(const Fingerprint &old, const Fingerprint &now, const std::optional<QString> &topRenderedRowID);
    bool pendingContextScroll() const { return m_pendingContextScroll; }

private:
    bool m_pendingContextScroll = false;
};
