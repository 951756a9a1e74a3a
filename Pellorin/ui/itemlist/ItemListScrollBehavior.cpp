// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemListScrollBehavior.h"

// Decides from two snapshots of the list whether it scrolls to the top. The one state kept between
// calls is m_pendingContextScroll, so decide has to see the changes in order.
ItemListScrollBehavior::Fingerprint ItemListScrollBehavior::Fingerprint::of(const Context &context,
                                                                            const ItemListRows &rows)
{
    return {context, rows.size(), rows.isEmpty() ? std::nullopt : std::optional<QString>(rows.first().id())};
}

ItemListScrollBehavior::Scroll ItemListScrollBehavior::decide(const Fingerprint &old, const Fingerprint &now,
                                                              const std::optional<QString> &topRenderedRowID)
{
    if (old.context != now.context || m_pendingContextScroll) {
        if (!topRenderedRowID) {
            // Rows of the new view have not come yet; the scroll is owed until they do.
            m_pendingContextScroll = true;
            return Scroll::none;
        }
        m_pendingContextScroll = false;
        return Scroll::immediate;
    }
    // Growing from 10 to 11 rows with a new first id scrolls smoothly; growth from an empty list,
    // or below the same first row, does not.
    if (old.count > 0 && now.count > old.count && old.topRowID != now.topRowID && topRenderedRowID)
        return Scroll::animated;
    return Scroll::none;
}
