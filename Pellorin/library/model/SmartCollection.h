// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/objectstore/ModelObject.h"
#include "platform/objectstore/Predicate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Item;

// The older stored form of a user collection: filter rules and hand-picked
// items. The program reads and changes such rows but never makes new ones.
class SmartCollection : public ModelObject {
public:
    enum Attribute {
        idAttribute,
        nameAttribute,
        parentIdAttribute,
        filterRulesAttribute,
        explicitItemsAttribute,
        iconNameAttribute,
        colorAttribute,
        createdAtAttribute,
        updatedAtAttribute,
    };
    struct Key {
        static constexpr AttributeKey<QString> id { "id" };
        static constexpr AttributeKey<QString> name { "name" };
        static constexpr AttributeKey<QString> parentId { "parentId" };
        static constexpr AttributeKey<QByteArray> filterRules { "filterRules" };
        static constexpr AttributeKey<QStringList> explicitItems { "explicitItems" };
        static constexpr AttributeKey<QString> iconName { "iconName" };
        static constexpr AttributeKey<QString> color { "color" };
        static constexpr AttributeKey<QDateTime> createdAt { "createdAt" };
        static constexpr AttributeKey<QDateTime> updatedAt { "updatedAt" };
    };

    static const EntityDescription &entityDescription();
    // The item belongs to the collection itself: it is hand-picked, or the
    // collection has rules and the item passes all of them. Rules that cannot
    // be read match nothing.
    static bool matches(const Item &item, const SmartCollection &collection);
    // ... or to any collection nested below it in `all`, at any depth. A
    // chain of parents that loops back is followed only once round.
    static bool matchesIncludingChildren(const Item &item, const SmartCollection &collection,
                                         const std::vector<std::shared_ptr<SmartCollection>> &all);


    SmartCollection(); // materialising: no parent, no hand-picked items

    QString id() const { return textValue(idAttribute); }
    void setId(const QString &v) { setValue(idAttribute, v); }
    QString name() const { return textValue(nameAttribute); }
    void setName(const QString &v) { setValue(nameAttribute, v); }
    std::optional<QString> parentId() const { return optionalTextValue(parentIdAttribute); }
    void setParentId(const std::optional<QString> &v) { setOptionalTextValue(parentIdAttribute, v); }
    // The JSON encoding of the rule list, opaque here.
    QByteArray filterRules() const { return bytesValue(filterRulesAttribute); }
    void setFilterRules(const QByteArray &v) { setValue(filterRulesAttribute, v); }
    QStringList explicitItems() const { return textListValue(explicitItemsAttribute); }
    void setExplicitItems(const QStringList &v) { setValue(explicitItemsAttribute, v); }
    QString iconName() const { return textValue(iconNameAttribute); }
    void setIconName(const QString &v) { setValue(iconNameAttribute, v); }
    QString color() const { return textValue(colorAttribute); }
    void setColor(const QString &v) { setValue(colorAttribute, v); }
    QDateTime createdAt() const { return timestampValue(createdAtAttribute); }
    void setCreatedAt(const QDateTime &v) { setValue(createdAtAttribute, v); }
    QDateTime updatedAt() const { return timestampValue(updatedAtAttribute); }
    void setUpdatedAt(const QDateTime &v) { setValue(updatedAtAttribute, v); }
};
