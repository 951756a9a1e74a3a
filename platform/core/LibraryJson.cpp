// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryJson.h"

#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace LibraryJson {
namespace {

// Turns JSON values into text of one fixed form and reads such text back. encode walks a finished
// QJsonValue through appendValue, while Writer emits the document call by call and keeps in
// m_filled and m_afterKey which punctuation is due; both share the string and line-break helpers.
// A Writer's caller must follow each key with one value and match each begin with its end. Reading
// goes from decode through decodeObject to an ObjectReader, whose getters return a default and
// record the first failure, so a caller can read several fields and check ok() afterwards.
void appendUtf8String(QByteArray &out, QByteArrayView utf8, bool escapeSlashes)
{
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '/':
            out += escapeSlashes ? "\\/" : "/";
            break;
        default:
            if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
}

void appendString(QByteArray &out, QStringView text, bool escapeSlashes)
{
    out += '"';
    // Most texts (addresses, names, dates) are ASCII: written as they are,
    // without a UTF-8 copy of their own.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        for (QChar c : text) {
            const char byte = char(c.unicode());
            // The slash takes the longer way too, because its form depends on escapeSlashes.
            if (byte >= 0x20 && byte != '"' && byte != '\\' && byte != '/')
                out += byte;
            else
                appendUtf8String(out, QByteArrayView(&byte, 1), escapeSlashes);
        }
    } else {
        appendUtf8String(out, text.toUtf8(), escapeSlashes);
    }
    out += '"';
}

void appendNumber(QByteArray &out, const QJsonValue &value)
{
    // Integers are kept as integers (64-bit exact); other numbers in their
    // shortest form that reads back to the same double.
    const QVariant v = value.toVariant();
    // Going through a double would round integers beyond 2^53: 9007199254740993 would come out as
    // 9007199254740992.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        out += QByteArray::number(v.toLongLong());
        return;
    }
    const double d = value.toDouble();
    // JSON has no notation for infinity or NaN, and printing one would make the whole document
    // unreadable.
    if (!std::isfinite(d)) {
        out += "0";
        return;
    }
    // Whole doubles below 2^53 convert to qint64 without loss and are written as plain digits,
    // without the exponent that the 'g' format could choose.
    if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
        out += QByteArray::number(static_cast<qint64>(d));
        return;
    }
    out += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
}

void newline(QByteArray &out, int depth)
{
    out += '\n';
    out.append(qsizetype(depth) * 2, ' ');
}

// Recurses through arrays and objects. `depth` is the level of the line the value starts on:
// entries go one level deeper and the closing bracket returns to it. In {"a": [1]} written from
// depth 0, the 1 is indented by four spaces, its "]" by two and the final "}" by none. A null is
// written here, so it survives in an array, where leaving it out would shift the later elements.
void appendValue(QByteArray &out, const QJsonValue &value, const WriteOptions &options, int depth)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        return;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        return;
    case QJsonValue::Double:
        appendNumber(out, value);
        return;
    case QJsonValue::String:
        appendString(out, value.toString(), options.escapeSlashes);
        return;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const QJsonValue &element : array) {
            if (!first)
                out += ',';
            first = false;
            if (!options.compact)
                newline(out, depth + 1);
            appendValue(out, element, options, depth + 1);
        }
        if (!options.compact)
            newline(out, depth);
        out += ']';
        return;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QStringList keys;
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Filtered before anything is written, so an object holding nothing but nulls becomes
            // {} and no stray comma is left behind.
            if (!it.value().isNull() && !it.value().isUndefined())
                keys.append(it.key());
        }
        if (keys.isEmpty()) {
            out += "{}";
            return;
        }
        // QString's own order compares code units, so "B" comes before "a". Writer's callers must
        // give their keys in this same order for both ways to yield equal bytes.
        std::sort(keys.begin(), keys.end());
        out += '{';
        bool first = true;
        for (const QString &key : std::as_const(keys)) {
            if (!first)
                out += ',';
            first = false;
            if (!options.compact)
                newline(out, depth + 1);
            appendString(out, key, options.escapeSlashes);
            out += options.compact ? ":" : " : ";
            appendValue(out, object.value(key), options, depth + 1);
        }
        if (!options.compact)
            newline(out, depth);
        out += '}';
        return;
    }
    }
}

} // namespace

void appendString(QByteArray &out, const QString &text, WriteOptions options)
{
    appendString(out, text, options.escapeSlashes);
}

Writer::Writer(WriteOptions options, int depth)
    : m_options(options)
    , m_depth(depth)
{
}

// Puts a comma before every entry but the first of the innermost open container, whose flag is the
// last in m_filled. With nothing open, the value is the document itself and needs neither comma
// nor line break.
void Writer::nextEntry()
{
    if (m_filled.isEmpty())
        return;
    if (m_filled.last())
        m_out += ',';
    m_filled.last() = true;
    if (!m_options.compact)
        newline(m_out, m_depth);
}

void Writer::beforeValue()
{
    // key() has already written the separator and the colon, so the value after it must add
    // nothing. The flag is cleared in the same step, so that it covers one value only.
    if (std::exchange(m_afterKey, false))
        return;
    // A value in an array, or the document itself.
    nextEntry();
}

void Writer::beginObject()
{
    // Must run before the new flag is appended: it is the parent's flag that decides on the comma,
    // and the parent that gains an entry.
    beforeValue();
    m_out += '{';
    m_filled.append(false);
    ++m_depth;
}

void Writer::close(char bracket)
{
    // The depth drops first, so the bracket lines up with the line that opened the container. One
    // without entries gets no line break and closes as {} or [], just as appendValue writes it. A
    // container must be open, since takeLast needs a flag to take.
    --m_depth;
    if (m_filled.takeLast() && !m_options.compact)
        newline(m_out, m_depth);
    m_out += bracket;
}

void Writer::endObject()
{
    close('}');
}

void Writer::beginArray()
{
    beforeValue();
    m_out += '[';
    m_filled.append(false);
    ++m_depth;
}

void Writer::endArray()
{
    close(']');
}

void Writer::key(QLatin1StringView name)
{
    nextEntry();
    m_out += '"';
    // The name's bytes are copied as if they were UTF-8, which holds for ASCII alone; a Latin-1
    // "é" would leave an invalid byte. Other names belong in the QString overload.
    appendUtf8String(m_out, QByteArrayView(name.data(), name.size()), m_options.escapeSlashes);
    m_out += m_options.compact ? "\":" : "\" : ";
    m_afterKey = true;
}

void Writer::key(const QString &name)
{
    nextEntry();
    appendString(m_out, name, m_options.escapeSlashes);
    m_out += m_options.compact ? ":" : " : ";
    m_afterKey = true;
}

void Writer::value(const QString &text)
{
    beforeValue();
    appendString(m_out, text, m_options.escapeSlashes);
}

void Writer::value(qint64 number)
{
    beforeValue();
    m_out += QByteArray::number(number);
}

void Writer::value(bool flag)
{
    beforeValue();
    m_out += flag ? "true" : "false";
}

void Writer::value(const QStringList &texts)
{
    // beginArray uses up a pending key, so the texts inside are separated as array entries. An
    // empty list gives [].
    beginArray();
    for (const QString &text : texts)
        value(text);
    endArray();
}

void Writer::value(const QJsonValue &json)
{
    beforeValue();
    // The current depth is handed on, so the lines of a nested value are indented as part of the
    // surrounding document.
    appendValue(m_out, json, m_options, m_depth);
}

void Writer::encoded(const QByteArray &bytes)
{
    beforeValue();
    // Copied as it is: indentation and slash escaping are not adapted to this writer's options.
    m_out += bytes;
}

QByteArray encode(const QJsonValue &value, WriteOptions options)
{
    QByteArray out;
    appendValue(out, value, options, 0);
    return out;
}

Expected<QJsonValue, QString> decode(const QByteArray &data)
{
    // Wrap the document so that scalars at the top level parse too.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson("[" + data + "]", &parseError);
    // The wrapping array must hold exactly one element. Empty input parses as [] and "1,2" as
    // [1,2]; neither is a parse error, so the size check is what refuses them.
    if (parseError.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        // Takes off the added "[" so that the offset counts in the caller's bytes: 5 in the
        // wrapped text is 4 in `data`. It never goes below 0.
        const int offset = std::max(0, parseError.offset - 1);
        return unexpected(QStringLiteral("invalid JSON at offset %1: %2")
                              .arg(offset)
                              .arg(parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                                 : QStringLiteral("not one value")));
    }
    return document.array().at(0);
}

Expected<QJsonObject, QString> decodeObject(const QByteArray &data)
{
    auto value = decode(data);
    if (!value)
        return unexpected(value.error());
    // Valid JSON of another kind, such as a list or null, is an error here too, so a caller that
    // gets a value has an object.
    if (!value->isObject())
        return unexpected(QStringLiteral("expected a JSON object"));
    return value->toObject();
}

QString formatDate(const QDateTime &date)
{
    // Written from the date's parts where the year has four digits: a
    // format string is parsed anew on every call, and records carry dates by
    // the thousand.
    if (date.isValid()) {
        // Converted before the parts are taken, as the zone can change the day: 00:30 at +01:00 on
        // the 16th is written as 23:30 on the 15th.
        const QDateTime utc = date.toUTC();
        const QDate day = utc.date();
        const QTime time = utc.time();
        if (day.year() >= 1 && day.year() <= 9999) {
            char text[24];
            const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", day.year(),
                day.month(), day.day(), time.hour(), time.minute(), time.second());
            return QString::fromLatin1(text, length);
        }
    }
    // Years that do not fit four digits are left to Qt's own formatting.
    QDateTime utc = date.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

namespace {

// The value of `count` ASCII digits at `at`; -1 when any is not a digit.
int digitsAt(const QString &text, qsizetype at, int count)
{
    // Lets parseDate probe fixed positions in a text of any length: one that is too short gives
    // -1, like a wrong character.
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (int n = 0; n < count; ++n) {
        const char16_t c = text.at(at + n).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

bool charAt(const QString &text, qsizetype at, char16_t wanted)
{
    return at < text.size() && text.at(at).unicode() == wanted;
}

} // namespace

// Read by hand rather than by a pattern: every sidecar holds several dates, a
// scan reads them on many threads, and nothing here outlives the program's end.
std::optional<QDateTime> parseDate(const QString &text, DateStyle style)
{
    // yyyy-MM-ddTHH:mm:ss[.f{1,9}](Z|±HH:mm)
    const int year = digitsAt(text, 0, 4);
    // Each part is read only when its separator stands at the fixed position before it; otherwise
    // it becomes -1, and the one check below refuses the text.
    const int month = charAt(text, 4, u'-') ? digitsAt(text, 5, 2) : -1;
    const int dayOfMonth = charAt(text, 7, u'-') ? digitsAt(text, 8, 2) : -1;
    const int hour = charAt(text, 10, u'T') ? digitsAt(text, 11, 2) : -1;
    const int minute = charAt(text, 13, u':') ? digitsAt(text, 14, 2) : -1;
    const int second = charAt(text, 16, u':') ? digitsAt(text, 17, 2) : -1;
    if (year < 0 || month < 0 || dayOfMonth < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // The length of yyyy-MM-ddTHH:mm:ss; the fraction or the zone starts here.
    qsizetype at = 19;
    int milliseconds = 0;
    if (charAt(text, at, u'.')) {
        if (style == DateStyle::WholeSeconds)
            return std::nullopt;
        ++at;
        int digits = 0;
        while (at < text.size() && digitsAt(text, at, 1) >= 0) {
            // Digits after the third are counted but dropped, not rounded: .2509 gives 250.
            if (digits < 3)
                milliseconds = milliseconds * 10 + digitsAt(text, at, 1);
            ++digits;
            ++at;
        }
        if (digits == 0 || digits > 9)
            return std::nullopt;
        // Scales a short fraction up to milliseconds: .5 is read as 5 and grows through 50 to 500.
        for (int n = digits; n < 3; ++n)
            milliseconds *= 10;
    }
    int offsetSeconds = 0;
    if (charAt(text, at, u'Z')) {
        ++at;
    } else if (charAt(text, at, u'+') || charAt(text, at, u'-')) {
        const int hours = digitsAt(text, at + 1, 2);
        const int minutes = charAt(text, at + 3, u':') ? digitsAt(text, at + 4, 2) : -1;
        if (hours < 0 || minutes < 0 || hours > 23 || minutes > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: -05:30 is -(18000 + 1800) = -19800 seconds.
        offsetSeconds = (hours * 3600 + minutes * 60) * (charAt(text, at, u'-') ? -1 : 1);
        // Past the sign, two digits, the colon and two digits.
        at += 6;
    } else {
        return std::nullopt;
    }
    // Anything after the zone, even a space, makes the text invalid.
    if (at != text.size())
        return std::nullopt;
    const QDate day(year, month, dayOfMonth);
    const QTime time(hour, minute, second, milliseconds);
    // The digits were only checked for being digits; here impossible dates and times such as 30
    // February or hour 24 are refused.
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime date(day, time, QTimeZone(offsetSeconds));
    // The instant is kept and the offset is not: 02:43:00+01:00 comes back as 01:43:00 UTC.
    return date.toUTC();
}

ObjectReader::ObjectReader(const QJsonObject &object, QString context)
    : m_object(object)
    , m_context(std::move(context))
{
}

void ObjectReader::fail(const QString &key, const QString &problem)
{
    // Later problems are often consequences of the first, so they do not replace it. Getters rely
    // on this and may call fail again for the same key.
    if (!m_error.isEmpty())
        return;
    // With the context "page" and the key "uuid", the message names "page.uuid".
    const QString where = m_context.isEmpty() ? key : m_context + QLatin1Char('.') + key;
    m_error = QStringLiteral("\"%1\": %2").arg(where, problem);
}

bool ObjectReader::present(const QString &key) const
{
    const QJsonValue v = m_object.value(key);
    // An explicit null counts as absent, in line with the encoder, which leaves null members out
    // of objects.
    return !v.isUndefined() && !v.isNull();
}

QJsonValue ObjectReader::require(const QString &key)
{
    if (!present(key)) {
        // Recorded before the getter looks at the type, so a missing key is reported as missing
        // and not as the wrong type.
        fail(key, QStringLiteral("missing key"));
        return {};
    }
    return m_object.value(key);
}

QString ObjectReader::string(const QString &key)
{
    const QJsonValue v = require(key);
    if (v.isUndefined())
        return {};
    // A wrong type is recorded, yet the call still returns, with an empty string. The result means
    // something only while ok() holds; the other getters work the same way.
    if (!v.isString())
        fail(key, QStringLiteral("expected a string"));
    return v.toString();
}

std::optional<QString> ObjectReader::optionalString(const QString &key)
{
    // Only an absent or null key gives nullopt. A value of the wrong type is still a failure, and
    // the optional then holds the getter's default; the other optional getters follow the same
    // rule.
    return present(key) ? std::optional(string(key)) : std::nullopt;
}

qint64 ObjectReader::integer(const QString &key)
{
    const QJsonValue v = require(key);
    if (v.isUndefined())
        return 0;
    // Integers stored as such are taken straight from the variant, which keeps all 64 bits.
    const QVariant variant = v.toVariant();
    if (variant.typeId() == QMetaType::LongLong || variant.typeId() == QMetaType::Int)
        return variant.toLongLong();
    // A whole number held as a double is accepted, while 1.5 is refused. The bound lies just under
    // 2^63 (about 9.22e18), because casting a larger double to qint64 is undefined.
    if (v.isDouble() && v.toDouble() == std::floor(v.toDouble()) && std::fabs(v.toDouble()) < 9.2e18)
        return static_cast<qint64>(v.toDouble());
    fail(key, QStringLiteral("expected an integer"));
    return 0;
}

std::optional<qint64> ObjectReader::optionalInteger(const QString &key)
{
    return present(key) ? std::optional(integer(key)) : std::nullopt;
}

double ObjectReader::number(const QString &key)
{
    const QJsonValue v = require(key);
    if (v.isUndefined())
        return 0;
    if (!v.isDouble())
        fail(key, QStringLiteral("expected a number"));
    return v.toDouble();
}

bool ObjectReader::boolean(const QString &key)
{
    const QJsonValue v = require(key);
    if (v.isUndefined())
        return false;
    if (!v.isBool())
        fail(key, QStringLiteral("expected true or false"));
    return v.toBool();
}

std::optional<bool> ObjectReader::optionalBoolean(const QString &key)
{
    return present(key) ? std::optional(boolean(key)) : std::nullopt;
}

QDateTime ObjectReader::date(const QString &key, DateStyle style)
{
    const QString text = string(key);
    // Checks the reader as a whole, so after an earlier failure on any key the text is not parsed
    // and an invalid date is returned.
    if (!ok())
        return {};
    const auto parsed = parseDate(text, style);
    if (!parsed) {
        fail(key, QStringLiteral("not a date in the expected form: %1").arg(text));
        return {};
    }
    return *parsed;
}

std::optional<QDateTime> ObjectReader::optionalDate(const QString &key, DateStyle style)
{
    return present(key) ? std::optional(date(key, style)) : std::nullopt;
}

QStringList ObjectReader::stringList(const QString &key)
{
    const QJsonValue v = require(key);
    if (v.isUndefined())
        return {};
    if (!v.isArray()) {
        fail(key, QStringLiteral("expected a list of strings"));
        return {};
    }
    QStringList result;
    for (const QJsonValue &element : v.toArray()) {
        if (!element.isString()) {
            fail(key, QStringLiteral("expected a list of strings"));
            // One element of another type discards the whole list, so a caller never gets part of
            // it.
            return {};
        }
        result.append(element.toString());
    }
    return result;
}

std::optional<QStringList> ObjectReader::optionalStringList(const QString &key)
{
    return present(key) ? std::optional(stringList(key)) : std::nullopt;
}

QJsonObject ObjectReader::object(const QString &key)
{
    const QJsonValue v = require(key);
    if (v.isUndefined())
        return {};
    if (!v.isObject())
        fail(key, QStringLiteral("expected an object"));
    return v.toObject();
}

std::optional<QJsonObject> ObjectReader::optionalObject(const QString &key)
{
    return present(key) ? std::optional(object(key)) : std::nullopt;
}

QJsonArray ObjectReader::array(const QString &key)
{
    const QJsonValue v = require(key);
    if (v.isUndefined())
        return {};
    if (!v.isArray())
        fail(key, QStringLiteral("expected a list"));
    // Only the list itself is checked; the types of its elements are left to the caller.
    return v.toArray();
}

} // namespace LibraryJson
