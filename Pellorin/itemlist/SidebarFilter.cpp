// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/SidebarFilter.h"

#include <QCoreApplication>

QString caseName(SidebarFilter filter)
{
    switch (filter) {
    case SidebarFilter::inbox:
        return QStringLiteral("inbox");
    case SidebarFilter::recent:
        return QStringLiteral("recent");
    case SidebarFilter::allItems:
        return QStringLiteral("allItems");
    case SidebarFilter::favorites:
        return QStringLiteral("favorites");
    case SidebarFilter::unread:
        return QStringLiteral("unread");
    }
    return {};
}

std::optional<SidebarFilter> sidebarFilterFromCaseName(QStringView name)
{
    for (SidebarFilter filter : allSidebarFilters()) {
        if (caseName(filter) == name)
            return filter;
    }
    return std::nullopt;
}

QString title(SidebarFilter filter)
{
    switch (filter) {
    case SidebarFilter::inbox:
        return QCoreApplication::translate("SidebarFilter", "Inbox");
    case SidebarFilter::recent:
        return QCoreApplication::translate("SidebarFilter", "Recent");
    case SidebarFilter::allItems:
        return QCoreApplication::translate("SidebarFilter", "All Items");
    case SidebarFilter::favorites:
        return QCoreApplication::translate("SidebarFilter", "Favorites");
    case SidebarFilter::unread:
        return QCoreApplication::translate("SidebarFilter", "Unread");
    }
    return {};
}

const QList<SidebarFilter> &allSidebarFilters()
{
    static const QList<SidebarFilter> all{SidebarFilter::inbox, SidebarFilter::recent, SidebarFilter::allItems,
                                          SidebarFilter::favorites, SidebarFilter::unread};
    return all;
}
