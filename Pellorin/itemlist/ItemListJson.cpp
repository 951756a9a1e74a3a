// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListJson.h"

#include <QLocale>
#include <QStringDecoder>

#include <charconv>
#include <cmath>

namespace ItemListJson {
namespace {

// 2001-01-01T00:00:00Z in milliseconds since 1970.
constexpr qint64 referenceMs = 978307200000LL;
// Far beyond any capture date, well inside what a double holds exactly in milliseconds.
constexpr double limitSeconds = 1.0e11;
// Counts containers open at once, so the 33rd nested one is refused. skipValue() calls itself for
// nested values, and this limit also bounds that recursion.
constexpr int maxDepth = 32;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which string() turns into
// a failed escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// For 978307201500 ms since 1970, the reference leaves 1500 ms and the result is 1.5. Moments
// before 2001 come out negative.
double encodeDate(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - referenceMs) / 1000.0;
}

std::optional<QDateTime> decodeDate(double seconds)
{
    // Checked before the conversion, because llround has no defined result for a NaN or a value
    // too large for its type. At the limit, 1.0e11 seconds become 1.0e14 ms, which still leaves
    // ample room to add the reference.
    if (!std::isfinite(seconds) || std::fabs(seconds) > limitSeconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0) + referenceMs, Qt::UTC);
}

// --- Writer ---

void Writer::separate()
{
    // key() has already placed the comma for this member, so its value only clears the mark and
    // leaves the container's flag alone.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // With no container open, the value is the root of the document: there is nothing to separate,
    // and back() needs a non-empty vector.
    if (m_first.empty())
        return;
    // For members a and b, the first key finds the flag true, writes no comma and sets it false;
    // the second finds it false and writes one, giving {"a":1,"b":2}.
    if (!m_first.back())
        m_out += ',';
    m_first.back() = false;
}

void Writer::beginObject()
{
    // Must come before the push: separate() looks at the innermost flag, which here has to be the
    // parent's. After the push it would see the new container's flag and leave out the parent's
    // comma.
    separate();
    m_out += '{';
    m_first.push_back(true);
}

void Writer::endObject()
{
    // Each end call must match an open begin call, as pop_back() on an empty vector is undefined.
    // The parent's flag was already cleared when this object began.
    m_out += '}';
    m_first.pop_back();
}

void Writer::beginArray()
{
    separate();
    m_out += '[';
    m_first.push_back(true);
}

void Writer::endArray()
{
    m_out += ']';
    m_first.pop_back();
}

void Writer::key(QLatin1StringView name)
{
    separate();
    m_out += '"';
    // Copied byte for byte without escaping, so the name must be plain ASCII with no quote,
    // backslash or control character. Names that may hold others go through the QStringView
    // overload.
    m_out += QByteArrayView(name.data(), name.size());
    m_out += "\":";
    // Set only after separate(), which would otherwise take the key itself for a value and skip
    // its comma.
    m_afterKey = true;
}

void Writer::key(QStringView name)
{
    separate();
    quoted(name);
    m_out += ':';
    m_afterKey = true;
}

void Writer::quoted(QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    m_out += '"';
    // Start of the run of bytes not yet copied. Runs are appended whole, and only the bytes that
    // need an escape are handled singly.
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        // Unsigned, because bytes of multi-byte UTF-8 characters would be negative where char is
        // signed and would then fall below 0x20. As it is, they pass through unescaped.
        const auto c = uchar(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        m_out.append(utf8.constData() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        default:
            m_out += "\\u00";
            m_out += hex[c >> 4];
            m_out += hex[c & 0xf];
            break;
        }
    }
    m_out.append(utf8.constData() + plainFrom, utf8.size() - plainFrom);
    m_out += '"';
}

void Writer::string(QStringView text)
{
    separate();
    quoted(text);
}

void Writer::number(double value)
{
    separate();
    // JSON has no notation for infinity or NaN. Null keeps the document well formed, but
    // Reader::number() refuses it when the value is read back.
    if (!std::isfinite(value)) {
        m_out += "null";
        return;
    }
    // to_chars writes the shortest form that reads back as the same double, at most 24 characters,
    // so 32 are enough. It adds no terminator, hence the length taken from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr - buffer);
}

void Writer::integer(qint64 value)
{
    separate();
    m_out += QByteArray::number(value);
}

void Writer::boolean(bool value)
{
    separate();
    m_out += value ? "true" : "false";
}

// --- Reader ---

Reader::Reader(QByteArrayView json)
    : m_json(json)
{
}

void Reader::fail(const QString &problem)
{
    // Only the first problem is kept, since later ones merely follow from it. A non-empty message
    // is also what makes ok() false.
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1 at offset %2").arg(problem).arg(m_pos);
}

void Reader::skipSpace()
{
    while (m_pos < m_json.size() && isSpace(m_json[m_pos]))
        ++m_pos;
}

bool Reader::consume(char c)
{
    skipSpace();
    if (m_pos < m_json.size() && m_json[m_pos] == c) {
        ++m_pos;
        return true;
    }
    return false;
}

Reader::Kind Reader::peek()
{
    // After a fault every kind reads as invalid. The typed readers test peek() first, so this is
    // how they all refuse to go on.
    if (!ok())
        return Kind::invalid;
    // Moves the position to the first byte of the value, and string(), number() and
    // beginContainer() rely on starting there. Otherwise nothing is consumed, so peeking again
    // gives the same answer.
    skipSpace();
    if (m_pos >= m_json.size())
        return Kind::invalid;
    switch (m_json[m_pos]) {
    case '{':
        return Kind::object;
    case '[':
        return Kind::array;
    case '"':
        return Kind::string;
    case 't':
    case 'f':
        return Kind::boolean;
    case 'n':
        return Kind::null;
    default: {
        const char c = m_json[m_pos];
        return c == '-' || (c >= '0' && c <= '9') ? Kind::number : Kind::invalid;
    }
    }
}

bool Reader::beginContainer(Kind kind, const QString &expected)
{
    if (peek() != kind) {
        fail(expected);
        return false;
    }
    if (m_firstInContainer.size() >= maxDepth) {
        fail(QStringLiteral("nested too deeply"));
        return false;
    }
    ++m_pos;
    m_firstInContainer.push_back(true);
    return true;
}

bool Reader::beginObject()
{
    return beginContainer(Kind::object, QStringLiteral("expected an object"));
}

bool Reader::afterElement()
{
    // Before the next member or element: a comma, unless this is the first.
    if (m_firstInContainer.back()) {
        m_firstInContainer.back() = false;
        return true;
    }
    if (!consume(',')) {
        fail(QStringLiteral("expected a comma"));
        return false;
    }
    return true;
}

std::optional<QString> Reader::nextKey()
{
    // Also keeps back() and pop_back() off an empty vector when no container is open; in that case
    // no fault is recorded.
    if (!ok() || m_firstInContainer.empty())
        return std::nullopt;
    // Tested before the comma, so {} and a normal end both close here. In {"a":1,} the comma is
    // consumed first, and string() then fails on the brace.
    if (consume('}')) {
        m_firstInContainer.pop_back();
        return std::nullopt;
    }
    if (!afterElement())
        return std::nullopt;
    std::optional<QString> name = string();
    if (!name)
        return std::nullopt;
    if (!consume(':')) {
        fail(QStringLiteral("expected a colon"));
        return std::nullopt;
    }
    return name;
}

bool Reader::beginArray()
{
    return beginContainer(Kind::array, QStringLiteral("expected a list"));
}

bool Reader::hasNext()
{
    if (!ok() || m_firstInContainer.empty())
        return false;
    // After a trailing comma, as in [1,], this returns true from afterElement(), and the fault
    // appears when the caller reads the element and meets the bracket.
    if (consume(']')) {
        m_firstInContainer.pop_back();
        return false;
    }
    return afterElement();
}

std::optional<QString> Reader::string()
{
    if (peek() != Kind::string) {
        fail(QStringLiteral("expected a text"));
        return std::nullopt;
    }
    // The first pass only finds the closing quote and notes whether any escape occurs; decoding
    // waits until the extent is known.
    const qsizetype start = ++m_pos;
    bool escaped = false;
    while (m_pos < m_json.size()) {
        const auto c = uchar(m_json[m_pos]);
        if (c == '"')
            break;
        if (c < 0x20) {
            fail(QStringLiteral("control character in a text"));
            return std::nullopt;
        }
        if (c == '\\') {
            escaped = true;
            ++m_pos;
        }
        ++m_pos;
    }
    // Uses >= because a backslash as the last byte moves the position one past the end.
    if (m_pos >= m_json.size()) {
        fail(QStringLiteral("unterminated text"));
        return std::nullopt;
    }
    const QByteArrayView raw = m_json.sliced(start, m_pos - start);
    ++m_pos;
    if (!raw.isValidUtf8()) {
        fail(QStringLiteral("invalid UTF-8 in a text"));
        return std::nullopt;
    }
    // Text without escapes, checked as valid above, converts in one step and skips the piecewise
    // decoding.
    if (!escaped)
        return QString::fromUtf8(raw);

    QString text;
    text.reserve(raw.size());
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\')
            continue;
        // Cutting at a backslash cannot split a character, as bytes of multi-byte UTF-8 sequences
        // are all 0x80 or above.
        text += QString::fromUtf8(raw.sliced(plainFrom, i - plainFrom));
        // In range, because the scan above never ends a text between a backslash and the byte
        // after it.
        const char e = raw[i + 1];
        switch (e) {
        case '"':
        case '\\':
        case '/':
            text += QLatin1Char(e);
            break;
        case 'b':
            text += QLatin1Char('\b');
            break;
        case 'f':
            text += QLatin1Char('\f');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'u': {
            int code = 0;
            for (int k = 2; k < 6; ++k) {
                const int digit = i + k < raw.size() ? hexValue(raw[i + k]) : -1;
                if (digit < 0) {
                    fail(QStringLiteral("bad \\u escape"));
                    return std::nullopt;
                }
                code = code * 16 + digit;
            }
            // Surrogates pass as they are, as they pair up (or not) across escapes.
            text += QChar(char16_t(code));
            // Passes the four digits; the shared step below passes the letter. With the backslash
            // at 0, i becomes 4, then 5, and the next plain run starts at 6.
            i += 4;
            break;
        }
        default:
            fail(QStringLiteral("unknown escape"));
            return std::nullopt;
        }
        ++i;
        plainFrom = i + 1;
    }
    text += QString::fromUtf8(raw.sliced(plainFrom));
    return text;
}

std::optional<double> Reader::number()
{
    if (peek() != Kind::number) {
        fail(QStringLiteral("expected a number"));
        return std::nullopt;
    }
    // The JSON grammar first: from_chars alone would take forms JSON refuses.
    const qsizetype start = m_pos;
    // Advances over a run of digits and returns its length, so that zero marks a missing part, as
    // in "-", "1." or "1e".
    auto digits = [&] {
        const qsizetype from = m_pos;
        while (m_pos < m_json.size() && m_json[m_pos] >= '0' && m_json[m_pos] <= '9')
            ++m_pos;
        return m_pos - from;
    };
    if (m_json[m_pos] == '-')
        ++m_pos;
    const qsizetype intStart = m_pos;
    const qsizetype intDigits = digits();
    // A leading zero may only stand alone: 0 and -0.5 pass, 01 does not.
    if (intDigits == 0 || (intDigits > 1 && m_json[intStart] == '0')) {
        fail(QStringLiteral("malformed number"));
        return std::nullopt;
    }
    if (m_pos < m_json.size() && m_json[m_pos] == '.') {
        ++m_pos;
        if (digits() == 0) {
            fail(QStringLiteral("malformed number"));
            return std::nullopt;
        }
    }
    if (m_pos < m_json.size() && (m_json[m_pos] == 'e' || m_json[m_pos] == 'E')) {
        ++m_pos;
        if (m_pos < m_json.size() && (m_json[m_pos] == '+' || m_json[m_pos] == '-'))
            ++m_pos;
        if (digits() == 0) {
            fail(QStringLiteral("malformed number"));
            return std::nullopt;
        }
    }
    double value = 0;
    // Parses exactly the span checked above. A well-formed number can still be too large for a
    // double, such as 1e999, and is then refused.
    const auto result = std::from_chars(m_json.data() + start, m_json.data() + m_pos, value);
    if (result.ec != std::errc() || !std::isfinite(value)) {
        fail(QStringLiteral("number out of range"));
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> Reader::integer()
{
    const std::optional<double> value = number();
    if (!value)
        return std::nullopt;
    // The bound lies just under 2^63, about 9.22e18, so the cast below cannot overflow. 3.0 and
    // 1e3 are accepted, 3.5 is not.
    if (*value != std::floor(*value) || std::fabs(*value) >= 9.2e18) {
        fail(QStringLiteral("expected a whole number"));
        return std::nullopt;
    }
    return qint64(*value);
}

bool Reader::literal(QByteArrayView word)
{
    skipSpace();
    // Compares a prefix only. In "truex" the word is accepted and the x is left for the next
    // comma, bracket or atEnd() check to refuse.
    if (m_json.sliced(m_pos).startsWith(word)) {
        m_pos += word.size();
        return true;
    }
    return false;
}

std::optional<bool> Reader::boolean()
{
    if (peek() == Kind::boolean) {
        if (literal("true"))
            return true;
        if (literal("false"))
            return false;
    }
    fail(QStringLiteral("expected true or false"));
    return std::nullopt;
}

bool Reader::null()
{
    if (peek() == Kind::null && literal("null"))
        return true;
    fail(QStringLiteral("expected null"));
    return false;
}

bool Reader::skipValue()
{
    switch (peek()) {
    case Kind::object:
        if (!beginObject())
            return false;
        // nextKey() gives nothing both at the closing brace and on a fault, so ok() afterwards
        // tells the two apart. The array loop below works the same way.
        while (nextKey()) {
            if (!skipValue())
                return false;
        }
        return ok();
    case Kind::array:
        if (!beginArray())
            return false;
        while (hasNext()) {
            if (!skipValue())
                return false;
        }
        return ok();
    case Kind::string:
        return string().has_value();
    case Kind::number:
        return number().has_value();
    case Kind::boolean:
        return boolean().has_value();
    case Kind::null:
        return null();
    case Kind::invalid:
        break;
    }
    fail(QStringLiteral("expected a value"));
    return false;
}

std::optional<QStringList> Reader::stringList()
{
    if (!beginArray())
        return std::nullopt;
    QStringList list;
    while (hasNext()) {
        std::optional<QString> text = string();
        if (!text)
            return std::nullopt;
        list.append(*text);
    }
    if (!ok())
        return std::nullopt;
    return list;
}

bool Reader::atEnd()
{
    skipSpace();
    if (ok() && m_pos != m_json.size())
        fail(QStringLiteral("text after the document"));
    return ok();
}

// --- JsonFields ---

void JsonFields::text(int field, QString &out)
{
    // On failure the target keeps its old value and stays unmarked, and the reader holds the
    // fault. A repeated key simply overwrites the earlier value.
    if (auto value = m_reader.string()) {
        out = std::move(*value);
        mark(field);
    }
}

void JsonFields::optionalText(std::optional<QString> &out)
{
    // Null has to be consumed as well as recognised, or the next key would start in front of it.
    // No field is marked here, so finish() cannot require such a member.
    if (m_reader.peek() == Reader::Kind::null) {
        m_reader.null();
        out.reset();
        return;
    }
    if (auto value = m_reader.string())
        out = std::move(*value);
}

void JsonFields::texts(int field, QStringList &out)
{
    if (auto value = m_reader.stringList()) {
        out = std::move(*value);
        mark(field);
    }
}

void JsonFields::integer(int field, qint64 &out)
{
    if (auto value = m_reader.integer()) {
        out = *value;
        mark(field);
    }
}

void JsonFields::flag(int field, bool &out)
{
    if (auto value = m_reader.boolean()) {
        out = *value;
        mark(field);
    }
}

void JsonFields::date(int field, QDateTime &out)
{
    const std::optional<double> seconds = m_reader.number();
    if (!seconds)
        return;
    const std::optional<QDateTime> value = decodeDate(*seconds);
    if (!value) {
        // Recorded on the reader, so that the enclosing loops stop as they do for a syntax fault.
        m_reader.fail(m_context + QStringLiteral(": not a date"));
        return;
    }
    out = *value;
    mark(field);
}

bool JsonFields::finish(std::initializer_list<const char *> required)
{
    if (!m_reader.ok())
        return false;
    int field = 0;
    for (const char *name : required) {
        // Bit n stands for the nth name, so field numbers must match this order and stay below 64.
        // With fields 0 and 2 marked, m_seen is 5, and the second of three names is reported
        // missing.
        if (!(m_seen & (quint64(1) << field))) {
            m_reader.fail(QStringLiteral("%1: missing key \"%2\"").arg(m_context, QLatin1StringView(name)));
            return false;
        }
        ++field;
    }
    return true;
}

} // namespace ItemListJson
