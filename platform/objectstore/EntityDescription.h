// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class ModelObject;

// How a stored property lives in a row. Values travel as QVariant:
// text QString, integer qint64, boolean bool, real double, timestamp QDateTime
// (UTC, millisecond precision), bytes QByteArray, textList QStringList (stored
// whole as a JSON array of texts).
enum class AttributeType { text, integer, boolean, real, timestamp, bytes, textList };

struct AttributeDescription {
    QString name;
    AttributeType type = AttributeType::text;
    bool optional = false; // may be absent (a null value), which differs from an empty text
    // The declared default: what a new object starts with, and what rows stored
    // before the property existed take when the store is opened. Invalid = none.
    QVariant defaultValue = {};
    bool indexed = false; // keep an index for fetches and sorts on this column
};

enum class DeleteRule { nullify, cascade };

// A to-one relationship stored on this entity as the row id of the destination,
// together with its to-many inverse on the destination (computed, not stored).
struct RelationshipDescription {
    QString name; // the to-one property, e.g. Snapshot.item
    QString destination; // the destination entity, e.g. Item
    QString inverseName; // the to-many property on the destination, e.g. Item.snapshots
    // When an object of this entity is deleted: what happens to its destination.
    DeleteRule deleteRule = DeleteRule::nullify;
    // When the destination is deleted: what happens to the objects pointing at it.
    DeleteRule inverseDeleteRule = DeleteRule::nullify;
};

// One stored entity: its table, its columns and the factory that materialises
// a row (the factory's object starts with the declared defaults).
struct EntityDescription {
    QString name; // also the table name
    QList<AttributeDescription> attributes;
    QList<RelationshipDescription> relationships;
    QString
        uniqueAttribute; // a text attribute unique in the store; saving a new row with a taken value updates that row
    std::function<std::shared_ptr<ModelObject>()> materialize;
    // Indexes over several columns, each named by its attributes in order: a
    // list filtered on one column and sorted by another reads both from one index.
    QList<QStringList> compoundIndexes = {};
    // Text and text-list attributes a case-blind search looks in
    // (Predicate::searchedTextContains). The store keeps them folded in a
    // table of their own, "<name>_search", in step with every write.
    QStringList searchedAttributes = {};

    int attributeIndex(QStringView attribute) const;
    int relationshipIndex(QStringView relationship) const;
    int uniqueAttributeIndex() const { return uniqueAttribute.isEmpty() ? -1 : attributeIndex(uniqueAttribute); }
};

// The value of an attribute of this type when a row holds none and the
// attribute declares no default.
QVariant emptyValue(const AttributeDescription &attribute);
