// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/SidebarFilter.h"

#include <QCoreApplication>

// Turns the five sidebar filters into strings and back, and picks the filter to use when others
// are hidden. Each filter has a case name, a fixed English raw value, a translated title and an
// icon name. The two reverse lookups have no table of their own: they walk allSidebarFilters() and
// compare against the matching forward function. A new filter therefore needs a branch in each
// switch and an entry in that list, or it cannot be parsed back.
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

// The comparison is exact and case-sensitive: "inbox" is found, while "Inbox" matches no case name
// and gives none.
std::optional<SidebarFilter> sidebarFilterFromCaseName(QStringView name)
{
    for (SidebarFilter filter : allSidebarFilters()) {
        if (caseName(filter) == name)
            return filter;
    }
    return std::nullopt;
}

// Looked up on each call, so the text depends on the translators installed at that moment and is
// unfit as a stored key; rawValue serves for that.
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
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<SidebarFilter> all{SidebarFilter::inbox, SidebarFilter::recent, SidebarFilter::allItems,
                                          SidebarFilter::favorites, SidebarFilter::unread};
    return all;
}

// Selections and filter lists are stored with these strings, so changing one makes settings
// already written with it undecodable.
QString rawValue(SidebarFilter filter)
{
    switch (filter) {
    case SidebarFilter::inbox:
        return QStringLiteral("Inbox");
    case SidebarFilter::recent:
        return QStringLiteral("Recent");
    case SidebarFilter::allItems:
        return QStringLiteral("All Items");
    case SidebarFilter::favorites:
        return QStringLiteral("Favorites");
    case SidebarFilter::unread:
        return QStringLiteral("Unread");
    }
    return {};
}

std::optional<SidebarFilter> sidebarFilterFromRawValue(QStringView raw)
{
    for (SidebarFilter filter : allSidebarFilters()) {
        if (rawValue(filter) == raw)
            return filter;
    }
    return std::nullopt;
}

QString iconName(SidebarFilter filter)
{
    switch (filter) {
    case SidebarFilter::inbox:
        return QStringLiteral("tray");
    case SidebarFilter::recent:
        return QStringLiteral("clock");
    case SidebarFilter::allItems:
        return QStringLiteral("doc.text");
    case SidebarFilter::favorites:
        return QStringLiteral("heart");
    case SidebarFilter::unread:
        return QStringLiteral("circle");
    }
    return {};
}

SidebarFilter fallbackFilter(const QSet<SidebarFilter> &hidden)
{
    if (!hidden.contains(SidebarFilter::allItems))
        return SidebarFilter::allItems;
    // With allItems and inbox hidden, the walk skips inbox and returns recent.
    for (SidebarFilter filter : allSidebarFilters()) {
        if (!hidden.contains(filter))
            return filter;
    }
    return SidebarFilter::allItems;
}
