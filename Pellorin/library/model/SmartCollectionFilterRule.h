// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

class Item;

// One rule of a smart collection's filter list. The list is stored in the
// collection's `filterRules` as the UTF-8 bytes of one JSON array of these
// objects.
struct SmartCollectionFilterRule {
    enum class FilterType {
        isFavorite,
        isUnread,
        hasArticleFormat,
        sizeGreaterThan,
        capturedAfter,
        capturedBefore,
        domainContains,
        titleContains,
        hasTag,
    };

    QUuid id;
    FilterType type = FilterType::isFavorite;
    std::optional<QString> value;

    bool operator==(const SmartCollectionFilterRule &) const = default;

    // A raw value other than the nine gives no kind.
    static std::optional<FilterType> filterType(QStringView rawValue);
    static const QList<FilterType> &allFilterTypes(); // in declaration order

    // The operand of the size kind: an optional sign, then decimal digits only,
    // within 64 bits. Nothing for any other text ("1048576 B", "1e6", "").
    std::optional<qint64> sizeOperand() const;
    // The operand of the two date kinds: an ISO-8601 internet date-time.
    std::optional<QDateTime> dateOperand() const;

    // Whether the item passes this one rule. A rule that needs a value fails
    // without one, or with one it cannot read; text rules look for the value
    // case-insensitively (accents count) and an empty value is found nowhere.
    bool evaluate(const Item &item) const;

    // {"id": upper-case hyphenated UUID, "type": raw value, "value": text};
    // "value" is left out when empty.
    QJsonObject toJson() const;
    static Expected<SmartCollectionFilterRule, QString> fromJson(const QJsonObject &object);

    // A whole list: one bad element makes the whole list unreadable.
    static QByteArray encodeList(const QList<SmartCollectionFilterRule> &rules);
    static Expected<QList<SmartCollectionFilterRule>, QString> decodeList(const QByteArray &data);
};

// The stored text of a rule kind ("is_favorite", ...).
QString rawValue(SmartCollectionFilterRule::FilterType type);
