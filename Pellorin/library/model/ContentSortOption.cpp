// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ContentSortOption.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/RawValueEnum.h"
#include "platform/objectstore/Predicate.h"


// Turns each sort order into its title and back, and decides which of two items comes first under
// a chosen order. An Item is first read into ContentSortKeys and the keys are then compared, so
// callers that already hold keys can skip the item. Each descending order is the ascending
// comparison with its operands swapped or its operator reversed, so equal keys stay unordered in
// both directions. A value outside the enum gives a null string here and false in the comparison.
QString rawValue(ContentSortOption option)
{
    switch (option) {
    case ContentSortOption::dateNewest:
        return QStringLiteral("Date (Newest)");
    case ContentSortOption::dateOldest:
        return QStringLiteral("Date (Oldest)");
    case ContentSortOption::titleAZ:
        return QStringLiteral("Title (A-Z)");
    case ContentSortOption::titleZA:
        return QStringLiteral("Title (Z-A)");
    case ContentSortOption::domainAZ:
        return QStringLiteral("Domain (A-Z)");
    case ContentSortOption::domainZA:
        return QStringLiteral("Domain (Z-A)");
    case ContentSortOption::sizeLargest:
        return QStringLiteral("Size (Largest)");
    case ContentSortOption::sizeSmallest:
        return QStringLiteral("Size (Smallest)");
    }
    return {};
}

const QList<ContentSortOption> &allContentSortOptions()
{
    // Built once, on first use. The compiler does not check it against the enum, so a new case has
    // to be added here as well to be offered to contentSortOptionFromRawValue().
    static const QList<ContentSortOption> all{
        ContentSortOption::dateNewest, ContentSortOption::dateOldest,  ContentSortOption::titleAZ,
        ContentSortOption::titleZA,    ContentSortOption::domainAZ,    ContentSortOption::domainZA,
        ContentSortOption::sizeLargest, ContentSortOption::sizeSmallest,
    };
    return all;
}

std::optional<ContentSortOption> contentSortOptionFromRawValue(QStringView text)
{
    return enumFromRawValue(text, allContentSortOptions());
}

namespace ContentSort {
namespace {

// Composed form only when the text could change by it: plain text below the
// first combining mark is already composed, and sorting compares often.
int compareTexts(const QString &a, const QString &b)
{
    // A precomposed "é" (U+00E9) stays below the limit, while "e" followed by U+0301 passes it.
    auto mayDecompose = [](const QString &text) {
        for (QChar c : text) {
            if (c.unicode() >= 0x0300)
                return true;
        }
        return false;
    };
    if (!mayDecompose(a) && !mayDecompose(b))
        return compareCodePoints(a, b);
    // One such text is enough to normalize both: "e" with U+0301 becomes U+00E9 and then equals a
    // precomposed title.
    return compareCodePoints(a.normalized(QString::NormalizationForm_C),
                                        b.normalized(QString::NormalizationForm_C));
}

} // namespace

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
        // Swapped arguments, not a negated result: negation would be true for equal titles and
        // break the strict ordering that std::sort requires.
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

bool areInIncreasingOrder(const Item &a, const Item &b, ContentSortOption option)
{
    // Reads both items on each call; for a long list, taking the keys once per item and using the
    // other overload avoids this.
    return areInIncreasingOrder(ContentSortKeys::from(a), ContentSortKeys::from(b), option);
}

} // namespace ContentSort

ContentSortKeys ContentSortKeys::from(const Item &item)
{
    // Positional: the values must follow the member order of the struct. Title and domain are both
    // strings, so swapping them would still compile.
    return {item.capturedAt(), item.title(), item.domain(), item.sizeBytes()};
}
