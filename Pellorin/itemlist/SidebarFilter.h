// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The library filters of the sidebar, in the order the sidebar lists them.
enum class SidebarFilter {
    inbox,
    recent,
    allItems,
    favorites,
    unread,
};

// "inbox", "recent", "allItems", "favorites", "unread": the names that go into
// the item list's cache keys and the persisted sidebar selection.
QString caseName(SidebarFilter filter);
std::optional<SidebarFilter> sidebarFilterFromCaseName(QStringView name);
// The title in the current language ("Inbox", "Recent", "All Items", "Favorites", "Unread").
QString title(SidebarFilter filter);
// Every case, in declaration order.
const QList<SidebarFilter> &allSidebarFilters();

// "Inbox", "Recent", "All Items", "Favorites", "Unread": the English names the
// sidebar's settings store; nothing else decodes.
QString rawValue(SidebarFilter filter);
std::optional<SidebarFilter> sidebarFilterFromRawValue(QStringView raw);
// The symbol the sidebar shows beside the filter ("tray", "clock", "doc.text", "heart", "circle").
QString iconName(SidebarFilter filter);
// The filter the sidebar falls back on: All Items unless it is hidden, then
// the first visible one in declaration order, and All Items when all are hidden.
SidebarFilter fallbackFilter(const QSet<SidebarFilter> &hidden);
