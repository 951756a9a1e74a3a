// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Item;

// The orders of the item list. The raw value of each is also its title.
enum class ContentSortOption {
    dateNewest,
    dateOldest,
    titleAZ,
    titleZA,
    domainAZ,
    domainZA,
    sizeLargest,
    sizeSmallest,
};

// The fields of an item that the orders compare.
struct ContentSortKeys {
    QDateTime capturedAt;
    QString title;
    QString domain;
    qint64 sizeBytes = 0;

    // Read in the item's store context.
    static ContentSortKeys from(const Item &item);
};

QString rawValue(ContentSortOption option);
// Exactly one of the eight titles; any other text (other case, spaces) gives nothing.
std::optional<ContentSortOption> contentSortOptionFromRawValue(QStringView text);
// Every case, in declaration order.
const QList<ContentSortOption> &allContentSortOptions();

namespace ContentSort {

// True when `a` is shown before `b`. Strict: equal keys are never out of
// order, so a stable sort keeps them in the order they were fetched. Texts
// compare by code point in canonical composed form (case-sensitive, no locale).
bool areInIncreasingOrder(const ContentSortKeys &a, const ContentSortKeys &b, ContentSortOption option);
bool areInIncreasingOrder(const Item &a, const Item &b, ContentSortOption option);

} // namespace ContentSort
