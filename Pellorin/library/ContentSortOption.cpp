// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ContentSortOption.h"

#include "Pellorin/library/Item.h"
#include "platform/objectstore/Predicate.h"

#include <array>
#include <utility>

namespace ContentSort {
namespace {

// The one table behind rawValue(), fromRawValue() and allCases(). Its row order is the order
// allCases() returns, and changing a title changes which stored texts still map back to an option.
// A new option needs a row here as well as a case in areInIncreasingOrder().
constexpr std::array<std::pair<ContentSortOption, const char *>, 8> titles = {{
    {ContentSortOption::dateNewest, "Date (Newest)"},
    {ContentSortOption::dateOldest, "Date (Oldest)"},
    {ContentSortOption::titleAZ, "Title (A-Z)"},
    {ContentSortOption::titleZA, "Title (Z-A)"},
    {ContentSortOption::domainAZ, "Domain (A-Z)"},
    {ContentSortOption::domainZA, "Domain (Z-A)"},
    {ContentSortOption::sizeLargest, "Size (Largest)"},
    {ContentSortOption::sizeSmallest, "Size (Smallest)"},
}};

// Composed form only when the text could change by it: plain text below the
// first combining mark is already composed, and sorting compares often.
int compareTexts(const QString &a, const QString &b)
{
    auto mayDecompose = [](const QString &text) {
        for (QChar c : text) {
            // A cheap test that may answer yes too often: Cyrillic text also lies above 0x0300 and
            // only costs a needless normalization. An accented e stored as U+00E9 takes the quick
            // path, while e followed by U+0301 is composed to U+00E9 first, so both spellings sort
            // alike.
            if (c.unicode() >= 0x0300)
                return true;
        }
        return false;
    };
    if (!mayDecompose(a) && !mayDecompose(b))
        return compareCodePoints(a, b);
    return compareCodePoints(a.normalized(QString::NormalizationForm_C),
                                        b.normalized(QString::NormalizationForm_C));
}

} // namespace

QString rawValue(ContentSortOption option)
{
    for (const auto &[value, title] : titles) {
        if (value == option)
            return QString::fromLatin1(title);
    }
    // Reached only by a value that has no row in the table.
    return {};
}

// The match is exact, including case and spaces: "Title (A-Z)" gives titleAZ, "title (a-z)" gives
// nullopt.
std::optional<ContentSortOption> fromRawValue(const QString &text)
{
    for (const auto &[value, title] : titles) {
        if (text == QLatin1String(title))
            return value;
    }
    return std::nullopt;
}

QList<ContentSortOption> allCases()
{
    QList<ContentSortOption> all;
    for (const auto &entry : titles)
        all.append(entry.first);
    return all;
}

// A strict order, as standard sorting requires: items with equal keys yield false both ways round.
// There is no second key, so the order of ties is up to the sort that calls this.
bool areInIncreasingOrder(const ContentSortKeys &a, const ContentSortKeys &b, ContentSortOption option)
{
    switch (option) {
    case ContentSortOption::dateNewest:
        return a.capturedAt > b.capturedAt;
    case ContentSortOption::dateOldest:
        return a.capturedAt < b.capturedAt;
    case ContentSortOption::titleAZ:
        return compareTexts(a.title, b.title) < 0;
    case ContentSortOption::titleZA:
        // Descending order swaps the arguments instead of negating the result, since a negation
        // would be true for equal titles. With a "A" and b "B" this compares "B" to "A", which is
        // not below 0, so A does not come first.
        return compareTexts(b.title, a.title) < 0;
    case ContentSortOption::domainAZ:
        return compareTexts(a.domain, b.domain) < 0;
    case ContentSortOption::domainZA:
        return compareTexts(b.domain, a.domain) < 0;
    case ContentSortOption::sizeLargest:
        return a.sizeBytes > b.sizeBytes;
    case ContentSortOption::sizeSmallest:
        return a.sizeBytes < b.sizeBytes;
    }
    return false;
}

// Builds both key sets anew for each comparison; when sorting many items, keys made once can go to
// the overload above.
bool areInIncreasingOrder(const Item &a, const Item &b, ContentSortOption option)
{
    return areInIncreasingOrder(ContentSortKeys::from(a), ContentSortKeys::from(b), option);
}

} // namespace ContentSort

ContentSortKeys ContentSortKeys::from(const Item &item)
{
    // Filled by position, so the order must follow the members of ContentSortKeys. Title and
    // domain are both texts, and swapping them would still compile.
    return {item.capturedAt(), item.title(), item.domain(), item.sizeBytes()};
}
