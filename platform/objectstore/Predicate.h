// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <type_traits>

struct EntityDescription;
class ModelObject;

// A condition on the objects of one entity, built from typed keys
// (`Item::Key::uuid == uuid`, `Item::Key::tags.contains(tag)`) and combined with
// &&, || and !. It compiles to an SQL expression whose values are all bound
// parameters, and evaluates the same way in memory for unsaved changes.
class Predicate {
public:
    enum class Op {
        all,
        equal,
        notEqual,
        less,
        lessOrEqual,
        greater,
        greaterOrEqual,
        in,
        contains,
        isNull,
        isNotNull,
        relatedTo,
        searchedText,
        lastPathComponent,
        inTextArray,
        conjunction,
        disjunction,
        negation
    };

    Predicate(); // true for every object
    static Predicate compare(Op op, const QString &attribute, const QVariant &value);
    static Predicate in(const QString &attribute, const QVariantList &values);
    // Text attribute: equal to one of the texts of `array`, a JSON array of
    // texts as StoredValue::encodeTextList writes it. Thousands of values made
    // elsewhere (the items a page-text search found) go to SQL as they are,
    // with no value made per text.
    static Predicate inTextArray(const QString &attribute, const QByteArray &array);
    // Text attribute: holds `text` as a substring. Text-list attribute: holds an element equal to `text`.
    static Predicate contains(
        const QString &attribute, const QString &text, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
    // One of the entity's searched attributes (EntityDescription::searchedAttributes)
    // holds `text` ignoring case and composition (SearchFold::contains).
    static Predicate searchedTextContains(const QString &text);
    // Text attribute: a path whose last component (PathText::lastPathComponent) is `name`.
    static Predicate lastPathComponentIs(const QString &attribute, const QString &name);
    static Predicate isNull(const QString &attribute);
    static Predicate isNotNull(const QString &attribute);
    // The to-one `relationship` points at `object` (or at nothing, for a null object).
    static Predicate relatedTo(const QString &relationship, const std::shared_ptr<ModelObject> &object);

    friend Predicate operator&&(const Predicate &a, const Predicate &b);
    friend Predicate operator||(const Predicate &a, const Predicate &b);
    friend Predicate operator!(const Predicate &a);

    bool isAll() const;

    // The SQL condition for `entity`, appending its parameters to `bindings` as
    // stored values. Fails (returns false, with `error`) on a name the entity lacks.
    bool compile(const EntityDescription &entity, QString &sql, QVariantList &bindings, QString &error) const;
    bool evaluate(const ModelObject &object) const;

    struct Node; // defined where predicates are compiled and evaluated

private:
    explicit Predicate(std::shared_ptr<const Node> node)
        : m_node(std::move(node))
    {
    }
    std::shared_ptr<const Node> m_node;
};

struct SortDescriptor {
    QString attribute;
    bool ascending = true;
};

// A typed attribute name for building predicates and sort orders. T is the
// attribute's value type: QString, qint64, bool, double, QDateTime, QByteArray, QStringList.
template <typename T> struct AttributeKey {
    const char *name;

    QString attribute() const { return QString::fromLatin1(name); }
    Predicate operator==(const T &v) const
    {
        return Predicate::compare(Predicate::Op::equal, attribute(), QVariant::fromValue(v));
    }
    Predicate operator!=(const T &v) const
    {
        return Predicate::compare(Predicate::Op::notEqual, attribute(), QVariant::fromValue(v));
    }
    Predicate operator<(const T &v) const
    {
        return Predicate::compare(Predicate::Op::less, attribute(), QVariant::fromValue(v));
    }
    Predicate operator<=(const T &v) const
    {
        return Predicate::compare(Predicate::Op::lessOrEqual, attribute(), QVariant::fromValue(v));
    }
    Predicate operator>(const T &v) const
    {
        return Predicate::compare(Predicate::Op::greater, attribute(), QVariant::fromValue(v));
    }
    Predicate operator>=(const T &v) const
    {
        return Predicate::compare(Predicate::Op::greaterOrEqual, attribute(), QVariant::fromValue(v));
    }
    Predicate in(const QList<T> &values) const
    {
        QVariantList list;
        for (const auto &v : values)
            list.append(QVariant::fromValue(v));
        return Predicate::in(attribute(), list);
    }
    Predicate isNull() const { return Predicate::isNull(attribute()); }
    Predicate isNotNull() const { return Predicate::isNotNull(attribute()); }
    Predicate contains(const QString &text, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const
        requires(std::is_same_v<T, QString> || std::is_same_v<T, QStringList>)
    {
        return Predicate::contains(attribute(), text, sensitivity);
    }
    Predicate lastPathComponentIs(const QString &name) const
        requires(std::is_same_v<T, QString>)
    {
        return Predicate::lastPathComponentIs(attribute(), name);
    }
    SortDescriptor ascending() const { return { attribute(), true }; }
    SortDescriptor descending() const { return { attribute(), false }; }
};

// A typed to-one relationship name: `Snapshot::Key::item == item`.
template <typename Destination> struct RelationshipKey {
    const char *name;
    Predicate operator==(const std::shared_ptr<Destination> &object) const
    {
        return Predicate::relatedTo(QString::fromLatin1(name), object);
    }
};

// Texts compared code point by code point, as SQLite's binary collation
// compares UTF-8 (QString::compare orders by UTF-16 units instead).
int compareCodePoints(QStringView a, QStringView b);
