// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ContentSortOption.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the sort options of the content list: their stored titles, the order each one gives, and
// how text is compared. sorted() runs a stable sort with ContentSort::areInIncreasingOrder and
// returns the row labels, so an expected order is written as a list of labels. Rows that tie keep
// the order they came in, which the order table relies on.
struct Row {
    const char *label;
    ContentSortKeys keys;
};

// Minutes of one fixed UTC hour, so a larger number is a newer date and the time zone of the
// machine plays no part.
QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 1, 1), QTime(10, minute), QTimeZone::utc());
}

QStringList sorted(QList<Row> rows, ContentSortOption option)
{
    std::stable_sort(rows.begin(), rows.end(), [option](const Row &a, const Row &b) {
        return ContentSort::areInIncreasingOrder(a.keys, b.keys, option);
    });
    QStringList labels;
    for (const Row &row : rows)
        labels.append(QString::fromLatin1(row.label));
    return labels;
}

} // namespace

TEST(ContentSortOption, TitlesAndCases)
{
    const QStringList titles = {
        QStringLiteral("Date (Newest)"), QStringLiteral("Date (Oldest)"), QStringLiteral("Title (A-Z)"),
        QStringLiteral("Title (Z-A)"), QStringLiteral("Domain (A-Z)"), QStringLiteral("Domain (Z-A)"),
        QStringLiteral("Size (Largest)"), QStringLiteral("Size (Smallest)"),
    };
    QStringList raw;
    for (ContentSortOption option : allContentSortOptions()) {
        raw.append(rawValue(option));
        EXPECT_EQ(contentSortOptionFromRawValue(rawValue(option)), option);
    }
    // One comparison fixes the wording of the titles and the order in which allContentSortOptions
    // lists them.
    EXPECT_EQ(raw, titles);
    EXPECT_FALSE(contentSortOptionFromRawValue(QStringLiteral("date (newest)")));
    EXPECT_FALSE(contentSortOptionFromRawValue(QStringLiteral("Date (Newest) ")));
    EXPECT_FALSE(contentSortOptionFromRawValue(QString()));
}

TEST(ContentSortOption, OrderTable)
{
    // Fetch order is the list order; ties must keep it.
    const QList<Row> rows = {
        {"apple", {at(5), QStringLiteral("apple"), QStringLiteral("www.example.org"), 300}},
        {"Zebra", {at(7), QStringLiteral("Zebra"), QStringLiteral("example.org"), 0}},
        {"empty", {at(5), QString(), QStringLiteral("blog.example.org"), 300}},
        {"Apple", {at(1), QStringLiteral("Apple"), QStringLiteral("Example.org"), 0}},
        {"10", {at(9), QStringLiteral("10 things"), QStringLiteral("example.org"), 1LL << 40}},
        {"9", {at(2), QStringLiteral("9 things"), QStringLiteral("b.example"), 12}},
    };
    struct Case {
        ContentSortOption option;
        QStringList expected;
    };
    auto list = [](std::initializer_list<const char *> labels) {
        QStringList out;
        for (const char *l : labels)
            out.append(QString::fromLatin1(l));
        return out;
    };
    // Ties are not reversed with the direction: "apple" and "empty" share minute 5 and size 300
    // and stand in that order in both date and both size rows. In ascending domain order
    // "Example.org" comes first for its capital, then "b.example" before "blog.example.org", since
    // a dot sorts before a letter.
    const Case cases[] = {
        {ContentSortOption::dateNewest, list({"10", "Zebra", "apple", "empty", "9", "Apple"})},
        {ContentSortOption::dateOldest, list({"Apple", "9", "apple", "empty", "Zebra", "10"})},
        // Empty first; digits before upper case before lower case; "10" before "9" (no numeric order).
        {ContentSortOption::titleAZ, list({"empty", "10", "9", "Apple", "Zebra", "apple"})},
        {ContentSortOption::titleZA, list({"apple", "Zebra", "Apple", "9", "10", "empty"})},
        // Domains as stored: a leading "www." label sorts by "www".
        {ContentSortOption::domainAZ, list({"Apple", "9", "empty", "Zebra", "10", "apple"})},
        {ContentSortOption::domainZA, list({"apple", "Zebra", "10", "empty", "9", "Apple"})},
        {ContentSortOption::sizeLargest, list({"10", "apple", "empty", "9", "Zebra", "Apple"})},
        {ContentSortOption::sizeSmallest, list({"Zebra", "Apple", "9", "apple", "empty", "10"})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sorted(rows, c.option), c.expected) << rawValue(c.option).toStdString();
}

TEST(ContentSortOption, TextComparisonIsCanonicalCodePointOrder)
{
    auto before = [](const QString &a, const QString &b) {
        return ContentSort::areInIncreasingOrder({{}, a, {}, 0}, {{}, b, {}, 0}, ContentSortOption::titleAZ);
    };
    const QString composed = QStringLiteral("caf\u00e9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    // The two spellings of é are canonically equivalent, so neither may come first and they count
    // as a tie.
    EXPECT_FALSE(before(composed, decomposed));
    EXPECT_FALSE(before(decomposed, composed));
    // Equivalent titles must also stand alike towards a third one, or the sort would have no
    // consistent order.
    EXPECT_TRUE(before(decomposed, QStringLiteral("cafz")) == before(composed, QStringLiteral("cafz")));
    // U+FF21 (fullwidth A) is below U+1F600 (an emoji outside the basic plane)
    // by code point, though UTF-16 units would order them the other way.
    EXPECT_TRUE(before(QStringLiteral("\uFF21"), QStringLiteral("\U0001F600")));
    // In UTF-16 the emoji starts with the surrogate D83D, which is below FF21, so comparing code
    // units would turn both results round.
    EXPECT_FALSE(before(QStringLiteral("\U0001F600"), QStringLiteral("\uFF21")));
    // Strict on ties in every order.
    const ContentSortKeys same{at(3), QStringLiteral("t"), QStringLiteral("d"), 5};
    // std::stable_sort needs a strict order; a comparison that is true for equal keys breaks its
    // contract.
    for (ContentSortOption option : allContentSortOptions())
        EXPECT_FALSE(ContentSort::areInIncreasingOrder(same, same, option));
}
