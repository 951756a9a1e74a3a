// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/SmartCollectionFilterRule.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/model/RawValueEnum.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>

#include <limits>

using FilterType = SmartCollectionFilterRule::FilterType;

// Turns filter rules into JSON and back, and tests an item against a single rule. A rule carries
// its operand as text, which is parsed anew at each evaluation, so an unreadable size or date does
// not stop a rule from being decoded but makes it fail for each item. Decoding checks the id and
// the kind, and a list is read rule by rule through the same path. The texts returned here are the
// stored form of the kinds: changing one makes rules already stored under it unreadable.
QString rawValue(FilterType type)
{
    switch (type) {
    case FilterType::isFavorite:
        return QStringLiteral("is_favorite");
    case FilterType::isUnread:
        return QStringLiteral("is_unread");
    case FilterType::hasArticleFormat:
        return QStringLiteral("has_article_format");
    case FilterType::sizeGreaterThan:
        return QStringLiteral("size_greater_than");
    case FilterType::capturedAfter:
        return QStringLiteral("captured_after");
    case FilterType::capturedBefore:
        return QStringLiteral("captured_before");
    case FilterType::domainContains:
        return QStringLiteral("domain_contains");
    case FilterType::titleContains:
        return QStringLiteral("title_contains");
    case FilterType::hasTag:
        return QStringLiteral("has_tag");
    }
    // Reached only by a value outside the enumeration, as each case above returns.
    return {};
}

const QList<FilterType> &SmartCollectionFilterRule::allFilterTypes()
{
    // Lookup by text goes through this list, so a kind left out of it could be written but not
    // read back.
    static const QList<FilterType> all{
        FilterType::isFavorite,    FilterType::isUnread,       FilterType::hasArticleFormat,
        FilterType::sizeGreaterThan, FilterType::capturedAfter, FilterType::capturedBefore,
        FilterType::domainContains, FilterType::titleContains,  FilterType::hasTag,
    };
    return all;
}

std::optional<FilterType> SmartCollectionFilterRule::filterType(QStringView rawValue)
{
    // The comparison is exact: "Has_Tag" gives no kind.
    return enumFromRawValue(rawValue, allFilterTypes());
}

std::optional<qint64> SmartCollectionFilterRule::sizeOperand() const
{
    if (!value)
        return std::nullopt;
    QStringView digits(*value);
    bool negative = false;
    // One sign at most is taken off; in "+-5" the second one fails the digit test below.
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.mid(1);
    }
    // Catches a lone sign as well as an empty text.
    if (digits.isEmpty())
        return std::nullopt;
    // Accumulated as a negative number so that the smallest 64-bit value fits.
    qint64 result = 0;
    for (QChar c : digits) {
        // Compared with the ASCII digits directly, so digits of other scripts are refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // "42" runs through 0, -4 and -42. Both steps are checked, since either the multiplication
        // or the subtraction can leave the 64-bit range.
        if (__builtin_mul_overflow(result, 10, &result) || __builtin_sub_overflow(result, digit, &result))
            return std::nullopt;
    }
    if (!negative) {
        // The smallest value has no positive counterpart: "9223372036854775808" ends here and
        // gives nothing, while the same digits after a minus sign are accepted.
        if (result == std::numeric_limits<qint64>::min())
            return std::nullopt;
        result = -result;
    }
    return result;
}

std::optional<QDateTime> SmartCollectionFilterRule::dateOperand() const
{
    if (!value)
        return std::nullopt;
    return LibraryJson::parseDate(*value);
}

QJsonObject SmartCollectionFilterRule::toJson() const
{
    QJsonObject object{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("type"), ::rawValue(type)},
    };
    // Only a missing operand is left out; one that holds an empty text is still written.
    if (value)
        object.insert(QStringLiteral("value"), *value);
    return object;
}

Expected<SmartCollectionFilterRule, QString> SmartCollectionFilterRule::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object);
    const QString idText = reader.string(QStringLiteral("id"));
    const QString typeText = reader.string(QStringLiteral("type"));
    const auto value = reader.optionalString(QStringLiteral("value"));
    // One check after the three reads covers them all; none of the values may be used before it.
    if (!reader.ok())
        return unexpected(reader.error());
    // `QUuid::fromString` also takes a uuid in braces and answers bad text with a null id, so the
    // strict form is checked first. Lower-case digits pass, and `toJson` writes them back in upper
    // case.
    if (!ItemUuid::isCanonical(idText))
        return unexpected(QStringLiteral("\"id\": not a UUID: %1").arg(idText));
    const auto kind = filterType(typeText);
    if (!kind)
        return unexpected(QStringLiteral("\"type\": unknown rule kind: %1").arg(typeText));
    SmartCollectionFilterRule rule;
    rule.id = QUuid::fromString(idText);
    rule.type = *kind;
    rule.value = value;
    return rule;
}

QByteArray SmartCollectionFilterRule::encodeList(const QList<SmartCollectionFilterRule> &rules)
{
    QJsonArray array;
    for (const SmartCollectionFilterRule &rule : rules)
        array.append(rule.toJson());
    return LibraryJson::encode(QJsonValue(array), {.compact = true});
}

Expected<QList<SmartCollectionFilterRule>, QString> SmartCollectionFilterRule::decodeList(const QByteArray &data)
{
    auto document = LibraryJson::decode(data);
    if (!document)
        return unexpected(document.error());
    if (!document->isArray())
        return unexpected(QStringLiteral("filter rules: expected a list"));
    QList<SmartCollectionFilterRule> rules;
    // The first bad element ends the reading. Skipping it instead would drop a condition and let
    // more items into a collection that requires all its rules to pass.
    for (const QJsonValue &element : document->toArray()) {
        if (!element.isObject())
            return unexpected(QStringLiteral("filter rules: expected a list of objects"));
        auto rule = fromJson(element.toObject());
        if (!rule)
            return unexpected(rule.error());
        rules.append(std::move(rule.value()));
    }
    return rules;
}

namespace {

// Canonically equivalent spellings (composed or not) count as the same text.
bool containsIgnoringCase(const QString &field, const QString &value)
{
    // `QString::contains` finds an empty text in every string, so without this line a rule with an
    // empty operand would pass everything.
    if (value.isEmpty())
        return false;
    return field.normalized(QString::NormalizationForm_C)
        .contains(value.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive);
}

} // namespace

bool SmartCollectionFilterRule::evaluate(const Item &item) const
{
    switch (type) {
    case FilterType::isFavorite:
        return item.isFavorite();
    case FilterType::isUnread:
        return !item.isRead();
    case FilterType::hasArticleFormat:
        return item.hasArticleFormat();
    case FilterType::sizeGreaterThan: {
        const auto bytes = sizeOperand();
        // The operand is tested before it is read, so a missing or unreadable one fails the rule.
        // The bound itself is excluded: with "1000" an item of 1000 bytes fails and one of 1001
        // passes.
        return bytes && item.sizeBytes() > *bytes;
    }
    case FilterType::capturedAfter: {
        const auto date = dateOperand();
        return date && item.capturedAt() > *date;
    }
    case FilterType::capturedBefore: {
        const auto date = dateOperand();
        // Strict like the comparison for `capturedAfter`, so an item captured at exactly the given
        // moment passes neither kind.
        return date && item.capturedAt() < *date;
    }
    case FilterType::domainContains:
        // Any part of the domain will do: "example.org" is found in "news.example.org".
        return value && containsIgnoringCase(item.domain(), *value);
    case FilterType::titleContains:
        return value && containsIgnoringCase(item.title(), *value);
    case FilterType::hasTag:
        if (!value)
            return false;
        // One matching tag is enough, and part of a tag counts: "art" passes an item tagged
        // "Party". An item without tags fails.
        for (const QString &tag : item.tags()) {
            if (containsIgnoringCase(tag, *value))
                return true;
        }
        return false;
    }
    return false;
}
