// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace Corlith {

// Both bounds inclusive.
struct DateRange {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
};

// Byte counts; both bounds inclusive.
struct SizeRange {
    std::optional<qint64> min;
    std::optional<qint64> max;
};

enum class SortOption { relevance, date, title, domain, size };

struct SearchQuery {
    QString searchText;        // empty: no full-text condition
    QStringList domains;       // exact matches; empty: any domain
    std::optional<DateRange> dateRange;
    std::optional<SizeRange> sizeRange;
    bool favoritesOnly = false;
    bool unreadOnly = false;
    SortOption sortBy = SortOption::relevance;
    qint64 limit = 0;          // 0 or less: no limit
};

} // namespace Corlith
