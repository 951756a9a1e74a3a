// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/SmartCollectionFilterRule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using Rule = SmartCollectionFilterRule;
using FilterType = Rule::FilterType;

// Checks smart collection rules: the stored names of their kinds, their JSON list form, and how
// operands are read from text. A rule keeps its value as optional text, and sizeOperand or
// dateOperand turns it into a number or date when asked, with no result if the text does not fit.
// Lists are decoded as a whole, so one unreadable rule yields an error instead of a shorter list.
TEST(SmartCollectionFilterRule, KindsAndRawValues)
{
    const QStringList expected = {
        QStringLiteral("is_favorite"),    QStringLiteral("is_unread"),      QStringLiteral("has_article_format"),
        QStringLiteral("size_greater_than"), QStringLiteral("captured_after"), QStringLiteral("captured_before"),
        QStringLiteral("domain_contains"), QStringLiteral("title_contains"), QStringLiteral("has_tag"),
    };
    QStringList raw;
    // Walking the kinds in their listed order fixes both that order and the stored names, and each
    // name must lead back to its kind.
    for (FilterType type : Rule::allFilterTypes()) {
        raw.append(rawValue(type));
        EXPECT_EQ(Rule::filterType(rawValue(type)), type);
    }
    EXPECT_EQ(raw, expected);
    // Names match exactly; another case or spelling is not a kind.
    EXPECT_FALSE(Rule::filterType(QStringLiteral("IS_FAVORITE")));
    EXPECT_FALSE(Rule::filterType(QStringLiteral("is_favourite")));
}

TEST(SmartCollectionFilterRule, ListRoundTripAndForm)
{
    // Given in lower case, so the upper-case id expected further down shows that encoding changes
    // the case.
    const QUuid id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    const QList<Rule> rules = {
        Rule{id, FilterType::isFavorite, std::nullopt},
        Rule{QUuid::createUuid(), FilterType::sizeGreaterThan, QStringLiteral("1048576")},
        Rule{QUuid::createUuid(), FilterType::domainContains, QStringLiteral("example.org/path")},
        Rule{QUuid::createUuid(), FilterType::hasTag, QStringLiteral("")},
    };
    const QByteArray bytes = Rule::encodeList(rules);
    // A rule without a value has only "id" and "type"; the id is upper case.
    const QJsonObject first = QJsonDocument::fromJson(bytes).array().at(0).toObject();
    // The "value" key is absent, not null, when a rule has no value.
    EXPECT_EQ(first.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("type")}));
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));

    const auto decoded = Rule::decodeList(bytes);
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(*decoded, rules);

    const auto empty = Rule::decodeList("[]");
    // An empty list is a valid result and differs from a failed decode.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
}

TEST(SmartCollectionFilterRule, OneBadRuleMakesTheWholeListUnreadable)
{
    const char *good = R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","type":"is_unread"})";
    // The first three lists start with a rule that decodes on its own, as the last check shows, so
    // the second rule is the cause of the refusal.
    const QList<QByteArray> bad = {
        // misspelled kind
        QByteArray("[") + good + R"(,{"id":"1F8FAD5B-D9CB-469F-A165-70867728950E","type":"is_unred"}])",
        // no id, no type
        QByteArray("[") + good + R"(,{"type":"is_unread"}])",
        QByteArray("[") + good + R"(,{"id":"1F8FAD5B-D9CB-469F-A165-70867728950E"}])",
        // id that is not a UUID, or one in braces
        R"([{"id":"not-a-uuid","type":"is_unread"}])",
        R"([{"id":"{0F8FAD5B-D9CB-469F-A165-70867728950E}","type":"is_unread"}])",
        // value of the wrong type
        R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","type":"has_tag","value":3}])",
        // not a list of objects
        R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","type":"is_unread"})",
        R"(["is_unread"])",
        "",
    };
    for (const QByteArray &bytes : bad)
        EXPECT_FALSE(Rule::decodeList(bytes)) << bytes.constData();
    EXPECT_TRUE(Rule::decodeList(QByteArray("[") + good + "]"));
}

TEST(SmartCollectionFilterRule, OperandsParseStrictly)
{
    struct SizeCase {
        std::optional<QString> value;
        std::optional<qint64> expected;
    };
    // The number must fill the whole text and fit qint64. A sign is accepted, but a space, a unit
    // or an exponent is not. 9223372036854775807 is the largest value; one more gives nothing and
    // does not wrap or stop at the limit.
    const SizeCase sizes[] = {
        {QStringLiteral("1048576"), 1048576},
        {QStringLiteral("+12"), 12},
        {QStringLiteral("-12"), -12},
        {QStringLiteral("9223372036854775807"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("-9223372036854775808"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("9223372036854775808"), std::nullopt},
        {QStringLiteral("1048576 B"), std::nullopt},
        {QStringLiteral(" 12"), std::nullopt},
        {QStringLiteral("1e6"), std::nullopt},
        {QStringLiteral("+"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("١٢"), std::nullopt}, // digits of another script are not decimal digits here
        {std::nullopt, std::nullopt},
    };
    for (const SizeCase &c : sizes) {
        const Rule rule{QUuid::createUuid(), FilterType::sizeGreaterThan, c.value};
        EXPECT_EQ(rule.sizeOperand(), c.expected) << c.value.value_or(QStringLiteral("<none>")).toStdString();
    }

    Rule after{QUuid::createUuid(), FilterType::capturedAfter, QStringLiteral("2026-03-05T14:07:09Z")};
    EXPECT_EQ(after.dateOperand(), QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), QTimeZone::utc()));
    // A date with no time and zone is not taken as midnight; it gives no operand.
    after.value = QStringLiteral("2026-03-05");
    EXPECT_FALSE(after.dateOperand());
}
