// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Predicate.h"

#include "EntityDescription.h"
#include "ModelObject.h"
#include "PathText.h"
#include "SchemaSetup.h"
#include "SearchFold.h"
#include "StoredValue.h"

#include <QSet>

#include <mutex>
#include <vector>

// Builds conditions on model objects as trees of shared immutable nodes and answers them in two
// ways: compiled into an SQL expression with bound values, or evaluated directly against an object
// in memory. The factories make leaf nodes and the operators join existing trees under a new node
// without copying them. compile() and evaluate() each walk the tree recursively, and both turn
// attribute values into their stored form before comparing. The two walks are meant to agree,
// above all on nulls, so a change to one op usually has to be made in both.
struct Predicate::Node {
    Op op = Op::all;
    QString name; // attribute or relationship
    QVariant value;
    QVariantList values;
    // inTextArray: the texts as SQL gets them, and as a set once an object in
    // memory asks (decoded once, whichever thread asks first).
    QByteArray array;
    // A once_flag can be neither copied nor moved, so a node stays where make_shared put it. Both
    // members are mutable because evaluation reaches the node through a const reference and still
    // has to fill the set.
    mutable std::once_flag decodeOnce;
    mutable QSet<QString> decoded;
    // Read by the contains op alone; the other ops ignore it.
    Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
    // Weak, so that holding a predicate does not keep the object alive. The row id beside it still
    // identifies the destination once the object is gone.
    std::weak_ptr<ModelObject> object;
    qint64 objectRowId = 0;
    // Tells a predicate asking for "no destination" from one whose object has since expired, as
    // the weak pointer locks to null in both cases.
    bool nullObject = false;
    // Two entries for a conjunction or disjunction, one for a negation, none for a leaf.
    std::vector<std::shared_ptr<const Node>> children;
};

// A fresh node has op all, so a default predicate matches every object. It still gets a node,
// because isAll(), compile() and evaluate() use m_node without a null check.
Predicate::Predicate()
    : m_node(std::make_shared<Node>())
{
}

// The value is kept as given; its conversion to the stored form waits until compile or evaluate
// knows the attribute's type. The name is likewise checked only there.
Predicate Predicate::compare(Op op, const QString &attribute, const QVariant &value)
{
    auto node = std::make_shared<Node>();
    node->op = op;
    node->name = attribute;
    node->value = value;
    return Predicate(node);
}

Predicate Predicate::in(const QString &attribute, const QVariantList &values)
{
    auto node = std::make_shared<Node>();
    node->op = Op::in;
    node->name = attribute;
    node->values = values;
    return Predicate(node);
}

Predicate Predicate::inTextArray(const QString &attribute, const QByteArray &array)
{
    auto node = std::make_shared<Node>();
    node->op = Op::inTextArray;
    node->name = attribute;
    node->array = array;
    return Predicate(node);
}

Predicate Predicate::contains(const QString &attribute, const QString &text, Qt::CaseSensitivity sensitivity)
{
    auto node = std::make_shared<Node>();
    node->op = Op::contains;
    node->name = attribute;
    node->value = text;
    node->sensitivity = sensitivity;
    return Predicate(node);
}

Predicate Predicate::searchedTextContains(const QString &text)
{
    auto node = std::make_shared<Node>();
    node->op = Op::searchedText;
    node->value = text;
    return Predicate(node);
}

Predicate Predicate::lastPathComponentIs(const QString &attribute, const QString &name)
{
    auto node = std::make_shared<Node>();
    node->op = Op::lastPathComponent;
    node->name = attribute;
    node->value = name;
    return Predicate(node);
}

Predicate Predicate::isNull(const QString &attribute)
{
    auto node = std::make_shared<Node>();
    node->op = Op::isNull;
    node->name = attribute;
    return Predicate(node);
}

Predicate Predicate::isNotNull(const QString &attribute)
{
    auto node = std::make_shared<Node>();
    node->op = Op::isNotNull;
    node->name = attribute;
    return Predicate(node);
}

// The row id is read once, here, and is the only thing compile() uses to find the destination. It
// is 0 for a null object, which nullObject sets apart from an object without a row.
Predicate Predicate::relatedTo(const QString &relationship, const std::shared_ptr<ModelObject> &object)
{
    auto node = std::make_shared<Node>();
    node->op = Op::relatedTo;
    node->name = relationship;
    node->object = object;
    node->nullObject = !object;
    node->objectRowId = object ? object->persistentModelID().rowId : 0;
    return Predicate(node);
}

static Predicate::Op combinedOp(bool conjunction)
{
    return conjunction ? Predicate::Op::conjunction : Predicate::Op::disjunction;
}

// A predicate that matches everything is neutral in a conjunction, so the other side is returned
// as it is. Starting from Predicate() and adding conditions in a loop thus leaves no needless "1
// AND" in the SQL.
Predicate operator&&(const Predicate &a, const Predicate &b)
{
    if (a.isAll())
        return b;
    if (b.isAll())
        return a;
    auto node = std::make_shared<Predicate::Node>();
    node->op = combinedOp(true);
    node->children = { a.m_node, b.m_node };
    return Predicate(node);
}

// A side that matches everything decides the disjunction, so the result is a plain match-all and
// the other side is dropped, names and all: an unknown attribute in it is no longer reported.
Predicate operator||(const Predicate &a, const Predicate &b)
{
    if (a.isAll() || b.isAll())
        return Predicate();
    auto node = std::make_shared<Predicate::Node>();
    node->op = combinedOp(false);
    node->children = { a.m_node, b.m_node };
    return Predicate(node);
}

// Negating a match-all is not simplified: it compiles to NOT coalesce((1), 0), which is 0 and
// matches nothing, just as evaluation returns false.
Predicate operator!(const Predicate &a)
{
    auto node = std::make_shared<Predicate::Node>();
    node->op = Predicate::Op::negation;
    node->children = { a.m_node };
    return Predicate(node);
}

bool Predicate::isAll() const
{
    return m_node->op == Op::all;
}

namespace {

// Case folding that SQL and memory share: the connection registers this as
// the SQL function pellorin_fold.
QString folded(const QString &text)
{
    return text.toCaseFolded();
}

} // namespace

static bool compileInto(const std::shared_ptr<const Predicate::Node> &node, const EntityDescription &entity,
    QString &sql, QVariantList &bindings, QString &error);

// Appends to sql and bindings rather than replacing them. When it returns false, error says why,
// and both may already hold a part of the expression, so the caller has to discard them.
bool Predicate::compile(const EntityDescription &entity, QString &sql, QVariantList &bindings, QString &error) const
{
    return compileInto(m_node, entity, sql, bindings, error);
}

// Above this many values an in-set goes to SQL as one bound array.
constexpr qsizetype manyValues = 100;

// Gives the operator text for the six value comparisons, and null for other ops, which
// compileInto() has answered before it asks.
static const char *comparison(Predicate::Op op)
{
    switch (op) {
    case Predicate::Op::equal:
        return " = ";
    case Predicate::Op::notEqual:
        // IS NOT rather than <>, since NULL <> 5 is NULL and would drop the row, while NULL IS NOT
        // 5 is true. That is how evaluateNode() treats a null attribute as well.
        return " IS NOT ";
    case Predicate::Op::less:
        return " < ";
    case Predicate::Op::lessOrEqual:
        return " <= ";
    case Predicate::Op::greater:
        return " > ";
    case Predicate::Op::greaterOrEqual:
        return " >= ";
    default:
        return nullptr;
    }
}

// Writes one node and, through recursion, its children. Placeholders are positional, so each "?"
// must be written in the same order as its value is appended to bindings; a branch that swaps the
// two shifts the values of the conditions after it.
static bool compileInto(const std::shared_ptr<const Predicate::Node> &node, const EntityDescription &entity,
    QString &sql, QVariantList &bindings, QString &error)
{
    using Op = Predicate::Op;
    switch (node->op) {
    case Op::all:
        sql += QLatin1String("1");
        return true;
    case Op::conjunction:
    case Op::disjunction: {
        // The parentheses keep the tree's grouping: an OR under an AND comes out as (a AND (b OR
        // c)), where AND would otherwise bind tighter.
        sql += QLatin1Char('(');
        for (size_t i = 0; i < node->children.size(); ++i) {
            if (i)
                sql += node->op == Op::conjunction ? QLatin1String(" AND ") : QLatin1String(" OR ");
            if (!compileInto(node->children[i], entity, sql, bindings, error))
                return false;
        }
        sql += QLatin1Char(')');
        return true;
    }
    case Op::negation:
        // A comparison with NULL is NULL, and NOT NULL is NULL again: coalescing
        // keeps the negation two-valued, as the in-memory evaluation is.
        sql += QLatin1String("NOT coalesce((");
        if (!compileInto(node->children.front(), entity, sql, bindings, error))
            return false;
        sql += QLatin1String("), 0)");
        return true;
    case Op::relatedTo: {
        const int r = entity.relationshipIndex(node->name);
        if (r < 0) {
            error = QStringLiteral("%1 has no relationship %2").arg(entity.name, node->name);
            return false;
        }
        const QString column = StoredValue::quoted(node->name);
        if (node->nullObject) {
            // A comparison by "=" with NULL is never true, so a missing destination has a form of
            // its own and binds nothing.
            sql += column + QLatin1String(" IS NULL");
        } else if (node->objectRowId <= 0) {
            sql += QLatin1String("0"); // no saved row points at an unsaved object
        } else {
            sql += column + QLatin1String(" = ?");
            bindings.append(node->objectRowId);
        }
        return true;
    }
    case Op::searchedText: {
        if (entity.searchedAttributes.isEmpty()) {
            error = QStringLiteral("%1 has no searched attributes").arg(entity.name);
            return false;
        }
        const QString needle = SearchFold::needle(node->value.toString());
        if (!needle.contains(SearchFold::separator)) {
            // The search table answers with one instr() per row of folded texts.
            sql += StoredValue::quoted(entity.name) + QLatin1Char('.')
                + StoredValue::quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)) + QLatin1String(" IN (SELECT ")
                + StoredValue::quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)) + QLatin1String(" FROM ")
                + StoredValue::quoted(SchemaSetup::searchTableName(entity))
                + QLatin1String(" WHERE instr(\"text\", ?) > 0)");
            bindings.append(needle);
            return true;
        }
        // A searched text holding the table's separator is matched text by text.
        QString kinds;
        QString columns;
        for (const QString &name : entity.searchedAttributes) {
            const int index = entity.attributeIndex(name);
            if (index < 0) {
                error = QStringLiteral("%1 has no attribute %2").arg(entity.name, name);
                return false;
            }
            // One letter per searched column, in the column order, tells the SQL function how to
            // read each argument. A text followed by a list gives pellorin_search_contains('tl',
            // ?, "a", "b").
            kinds += entity.attributes[index].type == AttributeType::textList ? QLatin1Char('l') : QLatin1Char('t');
            columns += QLatin1String(", ") + StoredValue::quoted(name);
        }
        sql += QLatin1String("pellorin_search_contains('") + kinds + QLatin1String("', ?") + columns
            + QLatin1Char(')');
        // This form binds the text as the caller gave it, while the search table form above binds
        // the prepared needle.
        bindings.append(node->value.toString());
        return true;
    }
    default:
        break;
    }

    // The ops left at this point all name an attribute, so they share one lookup. An unknown name
    // fails the compile here, before it can reach the SQL.
    const int index = entity.attributeIndex(node->name);
    if (index < 0) {
        error = QStringLiteral("%1 has no attribute %2").arg(entity.name, node->name);
        return false;
    }
    const AttributeDescription &attribute = entity.attributes[index];
    const QString column = StoredValue::quoted(attribute.name);

    switch (node->op) {
    case Op::isNull:
        sql += column + QLatin1String(" IS NULL");
        return true;
    case Op::isNotNull:
        sql += column + QLatin1String(" IS NOT NULL");
        return true;
    case Op::lastPathComponent: {
        if (attribute.type != AttributeType::text) {
            error = QStringLiteral("%1.%2 is not a text").arg(entity.name, attribute.name);
            return false;
        }
        // The path holds its last component: instr() passes over most rows
        // before the function is called.
        sql += QLatin1String("(instr(") + column + QLatin1String(", ?) > 0 AND pellorin_last_path_component(")
            + column + QLatin1String(") = ?)");
        // Bound twice because the expression has two placeholders: one for instr(), one for the
        // exact comparison. For "a.pdf", the path "/x/a.pdf.bak" passes the first and is turned
        // down by the second.
        bindings.append(node->value.toString());
        bindings.append(node->value.toString());
        return true;
    }
    case Op::in: {
        // An empty set matches nothing, as the empty loop in evaluateNode() does.
        if (node->values.isEmpty()) {
            sql += QLatin1String("0");
            return true;
        }
        // Exactly 100 texts still get a placeholder each; 101 go as one array. Attributes of other
        // types use placeholders at any size, since their values need toStored() and not a list of
        // texts.
        if (node->values.size() > manyValues && attribute.type == AttributeType::text) {
            // Thousands of values (the items a page-text search found) would
            // pass SQLite's limit of bound parameters, and each length would
            // be a statement of its own: they go as one bound JSON array.
            QStringList texts;
            texts.reserve(node->values.size());
            for (const QVariant &value : node->values)
                texts.append(value.toString());
            sql += column + QLatin1String(" IN (SELECT value FROM json_each(?))");
            bindings.append(QString::fromUtf8(StoredValue::encodeTextList(texts)));
            return true;
        }
        sql += column + QLatin1String(" IN (");
        for (int i = 0; i < node->values.size(); ++i) {
            sql += i ? QLatin1String(", ?") : QLatin1String("?");
            bindings.append(StoredValue::toStored(attribute.type, node->values[i]));
        }
        sql += QLatin1Char(')');
        return true;
    }
    case Op::inTextArray:
        if (attribute.type != AttributeType::text) {
            error = QStringLiteral("%1.%2 is not a text").arg(entity.name, attribute.name);
            return false;
        }
        // Bound as the bytes it is, read as the text it holds.
        sql += column + QLatin1String(" IN (SELECT value FROM json_each(CAST(? AS TEXT)))");
        bindings.append(node->array);
        return true;
    // On a list this asks for a whole element, on a text for a substring: "art" is found in the
    // text "party" but not in the list ["party"]. Both forms hold one placeholder, so the single
    // binding after them serves either.
    case Op::contains: {
        const bool fold = node->sensitivity == Qt::CaseInsensitive;
        if (attribute.type == AttributeType::textList) {
            // CASE evaluates lazily: a malformed list is no match rather than a failed fetch.
            sql += QLatin1String("(CASE WHEN json_valid(") + column
                + QLatin1String(") THEN EXISTS (SELECT 1 FROM json_each(") + column + QLatin1String(") WHERE ")
                + (fold ? QLatin1String("pellorin_fold(value) = pellorin_fold(?)") : QLatin1String("value = ?"))
                + QLatin1String(") ELSE 0 END)");
        } else if (attribute.type == AttributeType::text) {
            sql += fold ? QLatin1String("instr(pellorin_fold(") + column + QLatin1String("), pellorin_fold(?)) > 0")
                        : QLatin1String("instr(") + column + QLatin1String(", ?) > 0");
        } else {
            error = QStringLiteral("%1.%2 is neither a text nor a list of texts").arg(entity.name, attribute.name);
            return false;
        }
        bindings.append(node->value.toString());
        return true;
    }
    default:
        break;
    }

    const char *op = comparison(node->op);
    const QVariant stored = StoredValue::toStored(attribute.type, node->value);
    // A null operand cannot be bound to "=" or an ordering with a useful result. Equality turns
    // into IS NULL, inequality into IS NOT NULL, and an ordering against null matches nothing.
    if (!stored.isValid()) {
        if (node->op == Op::equal || node->op == Op::notEqual) {
            sql += column + (node->op == Op::equal ? QLatin1String(" IS NULL") : QLatin1String(" IS NOT NULL"));
        } else {
            sql += QLatin1String("0");
        }
        return true;
    }
    sql += column + QLatin1String(op) + QLatin1Char('?');
    bindings.append(stored);
    return true;
}

// The in-memory counterpart of compileInto(). It has no way to report an error, so an unknown
// attribute or relationship simply does not match, where compiling would fail with a message.
static bool evaluateNode(const Predicate::Node &node, const ModelObject &object)
{
    using Op = Predicate::Op;
    switch (node.op) {
    case Op::all:
        return true;
    case Op::conjunction:
        for (const auto &c : node.children)
            if (!evaluateNode(*c, object))
                return false;
        return true;
    case Op::disjunction:
        for (const auto &c : node.children)
            if (evaluateNode(*c, object))
                return true;
        return false;
    case Op::negation:
        return !evaluateNode(*node.children.front(), object);
    case Op::relatedTo: {
        const int r = object.entity().relationshipIndex(node.name);
        if (r < 0)
            return false;
        const auto current = object.relatedObject(r);
        if (node.nullObject)
            return !current;
        if (!current)
            return false;
        // While the destination is alive, the objects themselves are compared, so one that has no
        // row yet can match here, although SQL has no row id to look for.
        if (auto target = node.object.lock())
            return *current == *target;
        // With the object gone, only the row id taken at construction is left. The check for a
        // positive id keeps an unsaved destination, whose id is 0 too, from counting as a match.
        return node.objectRowId > 0 && current->persistentModelID().rowId == node.objectRowId;
    }
    case Op::searchedText: {
        const QString searched = node.value.toString();
        for (const QString &name : object.entity().searchedAttributes) {
            const int index = object.entity().attributeIndex(name);
            if (index < 0)
                continue;
            const QVariant value = object.value(index);
            // A plain text is wrapped as a list of one, so both kinds go through the same loop.
            // The validity check in it keeps a null attribute from being searched as an empty
            // text.
            const QStringList texts = object.entity().attributes[index].type == AttributeType::textList
                ? value.toStringList()
                : QStringList { value.toString() };
            for (const QString &text : texts)
                if (value.isValid() && SearchFold::contains(text, searched))
                    return true;
        }
        return false;
    }
    default:
        break;
    }
    const int index = object.entity().attributeIndex(node.name);
    if (index < 0)
        return false;
    const AttributeDescription &attribute = object.entity().attributes[index];
    // The value is brought to its stored form first, so comparisons see what SQL would see, and an
    // invalid result stands for NULL in the checks below.
    const QVariant stored = StoredValue::toStored(attribute.type, object.value(index));
    switch (node.op) {
    case Op::isNull:
        return !stored.isValid();
    case Op::isNotNull:
        return stored.isValid();
    case Op::lastPathComponent:
        return stored.isValid() && PathText::lastPathComponent(stored.toString()) == node.value.toString();
    case Op::in:
        for (const auto &v : node.values)
            if (stored.isValid() && StoredValue::compare(stored, StoredValue::toStored(attribute.type, v)) == 0)
                return true;
        return false;
    case Op::inTextArray:
        // Later evaluations of the same node, or of predicates sharing it, reuse the set, so
        // testing many objects costs one decode and then a hash lookup each.
        std::call_once(node.decodeOnce, [&node] {
            const QStringList texts = StoredValue::decodeTextList(QString::fromUtf8(node.array));
            node.decoded = QSet<QString>(texts.begin(), texts.end());
        });
        return stored.isValid() && node.decoded.contains(stored.toString());
    case Op::contains: {
        const QString needle = node.value.toString();
        const bool fold = node.sensitivity == Qt::CaseInsensitive;
        // Lists are read from the object's own value, not from the stored form, because the
        // elements are compared one by one.
        if (attribute.type == AttributeType::textList) {
            for (const auto &element : object.value(index).toStringList())
                if (fold ? folded(element) == folded(needle) : element == needle)
                    return true;
            return false;
        }
        // Without this check a null would turn into an empty string, which contains an empty
        // needle, whereas instr() on NULL gives NULL and no match.
        if (!stored.isValid())
            return false;
        return fold ? folded(stored.toString()).contains(folded(needle)) : stored.toString().contains(needle);
    }
    default:
        break;
    }
    const QVariant wanted = StoredValue::toStored(attribute.type, node.value);
    // Mirrors the null operand rules of compileInto(): equal means null, not equal means not null,
    // and an ordering is false.
    if (!wanted.isValid()) {
        if (node.op == Op::equal)
            return !stored.isValid();
        if (node.op == Op::notEqual)
            return stored.isValid();
        return false;
    }
    // Has to come before the null check below: a null attribute differs from any non-null value
    // and so matches here, while it fails the other comparisons.
    if (node.op == Op::notEqual)
        return !stored.isValid() || StoredValue::compare(stored, wanted) != 0;
    if (!stored.isValid())
        return false;
    const int c = StoredValue::compare(stored, wanted);
    switch (node.op) {
    case Op::equal:
        return c == 0;
    case Op::less:
        return c < 0;
    case Op::lessOrEqual:
        return c <= 0;
    case Op::greater:
        return c > 0;
    case Op::greaterOrEqual:
        return c >= 0;
    default:
        return false;
    }
}

bool Predicate::evaluate(const ModelObject &object) const
{
    return evaluateNode(*m_node, object);
}

// Orders two texts by Unicode code point, returning -1, 0 or 1. Comparing UTF-16 units directly
// would go wrong beyond U+FFFF: U+1F600 starts with the unit D83D and would sort before U+FF5E,
// though its code point is greater. Code point order is also the byte order of UTF-8.
int compareCodePoints(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = a[i].unicode(), y = b[j].unicode();
        // A complete pair is joined into one code point, and the extra step here passes its first
        // half, with the common step below passing the second. An unpaired surrogate is compared
        // by its own unit value.
        if (QChar::isHighSurrogate(x) && i + 1 < a.size() && a[i + 1].isLowSurrogate()) {
            x = QChar::surrogateToUcs4(a[i].unicode(), a[i + 1].unicode());
            ++i;
        }
        if (QChar::isHighSurrogate(y) && j + 1 < b.size() && b[j + 1].isLowSurrogate()) {
            y = QChar::surrogateToUcs4(b[j].unicode(), b[j + 1].unicode());
            ++j;
        }
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is a prefix of the other, and the longer one sorts later: "ab" against "abc" leaves
    // i at the end and j at 2, giving -1.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}
