// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StoredValue.h"

#include "Predicate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <optional>

namespace StoredValue {

namespace {

// The compact form this store writes, ["a","b"], read without a JSON parser:
// lists are read for every row of a long fetch. Anything else (escapes,
// spaces, other JSON) is left to the parser.
std::optional<QStringList> plainTextList(const QString &text)
{
    if (text == QLatin1String("[]"))
        return QStringList();
    const qsizetype size = text.size();
    // The shortest list with an element is [""], four characters. Refusing any backslash means
    // that every quote found below is a delimiter and never part of a text.
    if (size < 4 || text[0] != QLatin1Char('[') || text[size - 1] != QLatin1Char(']')
        || text.contains(QLatin1Char('\\')))
        return std::nullopt;
    QStringList list;
    qsizetype pos = 1;
    // For ["a","b"] (size 9), pos 1 opens a text and end is 3, giving "a"; pos 4 is the comma and
    // pos 5 opens "b", which ends at 7; pos 8 is size - 1, so the list is complete. The last
    // character is known to be a bracket, so neither a closing quote nor a comma can be there and
    // text[pos] stays in range.
    for (;;) {
        if (text[pos] != QLatin1Char('"'))
            return std::nullopt;
        const qsizetype end = text.indexOf(QLatin1Char('"'), pos + 1);
        if (end < 0)
            return std::nullopt;
        // The search looks for quotes only, so commas and brackets inside a text are kept: ["a,b"]
        // is one text.
        list.append(text.mid(pos + 1, end - pos - 1));
        pos = end + 1;
        if (pos == size - 1)
            return list;
        if (text[pos] != QLatin1Char(','))
            return std::nullopt;
        ++pos;
    }
}

} // namespace

QByteArray encodeTextList(const QStringList &list)
{
    // Lists are written for every row of a large save; the plain ones, with
    // nothing to escape, are joined directly into the parser's compact form.
    QByteArray json;
    // Sixteen bytes a text is only a first guess at the size; longer texts make the array grow.
    json.reserve(2 + list.size() * 16);
    json += '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &text = list[i];
        for (const QChar c : text) {
            // JSON requires these characters to be escaped. A single one drops what has been
            // joined so far and hands the whole list to Qt. The escapes it writes contain a
            // backslash, which sends the text to the full parser when it is read back.
            if (c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('\\'))
                return QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact);
        }
        if (i)
            json += ',';
        json += '"';
        json += text.toUtf8();
        json += '"';
    }
    json += ']';
    return json;
}

QStringList decodeTextList(const QString &stored)
{
    // A nullopt means "not the plain form", while an empty list is a real answer, so the optional
    // is tested and not the list.
    if (auto plain = plainTextList(stored))
        return *plain;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8(), &error);
    QStringList list;
    // Elements that are not strings are skipped, so ["a",1,"b"] gives "a" and "b". An object or a
    // failed parse is no array and leaves the list empty.
    if (doc.isArray())
        for (const auto &v : doc.array())
            if (v.isString())
                list.append(v.toString());
    return list;
}

QVariant toStored(AttributeType type, const QVariant &value)
{
    // Absence is an invalid QVariant (Qt 6 keeps an empty QString or list non-null).
    if (!value.isValid())
        return {};
    switch (type) {
    case AttributeType::text:
        return value.toString();
    case AttributeType::integer:
        return value.toLongLong();
    case AttributeType::boolean:
        // Stored as a 64-bit integer and not as a bool, because sqlLiteral chooses the literal by
        // the variant's type and knows no bool.
        return qint64(value.toBool() ? 1 : 0);
    case AttributeType::real:
        return value.toDouble();
    case AttributeType::timestamp: {
        const QDateTime date = value.toDateTime();
        // An invalid date has no milliseconds to store, so it becomes NULL.
        return date.isValid() ? QVariant(date.toMSecsSinceEpoch()) : QVariant();
    }
    case AttributeType::bytes:
        return value.toByteArray();
    case AttributeType::textList:
        return QString::fromUtf8(encodeTextList(value.toStringList()));
    }
    return {};
}

QVariant fromStored(const AttributeDescription &attribute, const QVariant &stored)
{
    // NULL stays absent only for an optional attribute; any other gets what emptyValue supplies.
    if (!stored.isValid())
        return attribute.optional ? QVariant() : emptyValue(attribute);
    switch (attribute.type) {
    case AttributeType::text:
        return stored.toString();
    case AttributeType::integer:
        return stored.toLongLong();
    case AttributeType::boolean:
        return stored.toLongLong() != 0;
    case AttributeType::real:
        return stored.toDouble();
    case AttributeType::timestamp:
        // The instant survives the round trip but the original time zone does not: 12:00 at +02:00
        // comes back as 10:00 UTC.
        return QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), Qt::UTC);
    case AttributeType::bytes:
        return stored.toByteArray();
    case AttributeType::textList:
        return decodeTextList(stored.toString());
    }
    return {};
}

// The groups follow SQLite's sort order. Values must already be in stored form: a QDateTime, for
// instance, would land in the last group with the blobs instead of among the numbers.
static int rank(const QVariant &v)
{
    if (!v.isValid())
        return 0;
    switch (v.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
        return 1;
    case QMetaType::QString:
        return 2;
    default:
        return 3;
    }
}

int compare(const QVariant &a, const QVariant &b)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 0:
        return 0;
    case 1:
        // Two integers are compared as integers, because a double cannot tell 9007199254740992
        // from 9007199254740993. Doubles are used only when one side already is one.
        if (a.metaType().id() == QMetaType::Double || b.metaType().id() == QMetaType::Double) {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        } else {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    case 2:
        // Plain QString comparison goes by UTF-16 units and would put U+1F600 (first unit D83D)
        // before U+FF5E; by code point it comes after.
        return compareCodePoints(a.toString(), b.toString());
    default: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        const int c = x.compare(y);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

QString quoted(const QString &identifier)
{
    QString s = identifier;
    // Inner quotes are doubled before the outer ones are added, so a"b becomes "a""b".
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString sqlLiteral(AttributeType type, const QVariant &value)
{
    // Going through toStored makes the literal equal to what a saved row would hold: true becomes
    // 1, a list its JSON text.
    const QVariant stored = toStored(type, value);
    if (!stored.isValid())
        return QStringLiteral("NULL");
    switch (stored.metaType().id()) {
    case QMetaType::LongLong:
        return QString::number(stored.toLongLong());
    case QMetaType::Double:
        // Seventeen significant digits are enough to read the same finite double back.
        return QString::number(stored.toDouble(), 'g', 17);
    case QMetaType::QString: {
        QString s = stored.toString();
        // A doubled quote keeps the text from ending early: it's becomes 'it''s'.
        s.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    default:
        return QStringLiteral("X'") + QString::fromLatin1(stored.toByteArray().toHex()) + QLatin1Char('\'');
    }
}

QString sqlType(AttributeType type)
{
    // The column types must agree with what toStored produces. StoredRow's direct reads depend on
    // it too, since they test for integer or text storage.
    switch (type) {
    case AttributeType::text:
    case AttributeType::textList:
        return QStringLiteral("TEXT");
    case AttributeType::integer:
    case AttributeType::boolean:
    case AttributeType::timestamp:
        return QStringLiteral("INTEGER");
    case AttributeType::real:
        return QStringLiteral("REAL");
    case AttributeType::bytes:
        return QStringLiteral("BLOB");
    }
    return QStringLiteral("BLOB");
}

} // namespace StoredValue
