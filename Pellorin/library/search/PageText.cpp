// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/search/PageText.h"

#include <cstring>
#include <optional>
#include <utility>

namespace PageText {

namespace {

// A srcdoc frame inside a srcdoc frame is read, deeper ones are not: each
// level is one more decoded copy of the text it holds.
constexpr int srcdocDepthLimit = 3;

bool isSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether `word` (lower case) is at `at`, letters compared without case.
bool hasWordAt(QByteArrayView bytes, qsizetype at, const char *word)
{
    for (qsizetype i = 0; word[i]; ++i) {
        if (at + i >= bytes.size() || lower(bytes[at + i]) != word[i])
            return false;
    }
    return true;
}

bool hasExactWordAt(QByteArrayView bytes, qsizetype at, const char *word)
{
    const qsizetype length = qsizetype(strlen(word));
    return at + length <= bytes.size() && bytes.sliced(at, length) == QByteArrayView(word, length);
}

template<qsizetype N>
bool nameIs(QByteArrayView name, const char (&literal)[N])
{
    if (name.size() != N - 1)
        return false;
    for (qsizetype i = 0; i < N - 1; ++i) {
        if (lower(name[i]) != literal[i])
            return false;
    }
    return true;
}

bool isNoBreakSpaceAt(QByteArrayView bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]) == 0xC2 && at + 1 < bytes.size()
        && static_cast<unsigned char>(bytes[at + 1]) == 0xA0;
}

struct Entity {
    const char *text;
    const char *replacement;
};
// Matched with letters in any case; "&nbsp;" reads as a space.
constexpr Entity entities[] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", "\u00a0"}, {"&quot;", "\""}, {"&#39;", "'"},
};

// Named references a page's text often holds, beyond the escapes above, as
// UTF-8; matched with their exact names only.
constexpr Entity namedCharacters[] = {
    {"&copy;", "\u00a9"}, {"&reg;", "\u00ae"}, {"&trade;", "\u2122"}, {"&ndash;", "\u2013"},
    {"&mdash;", "\u2014"}, {"&hellip;", "\u2026"}, {"&laquo;", "\u00ab"}, {"&raquo;", "\u00bb"},
    {"&lsquo;", "\u2018"}, {"&rsquo;", "\u2019"}, {"&ldquo;", "\u201c"}, {"&rdquo;", "\u201d"},
    {"&middot;", "\u00b7"}, {"&bull;", "\u2022"}, {"&para;", "\u00b6"}, {"&sect;", "\u00a7"},
    {"&deg;", "\u00b0"}, {"&times;", "\u00d7"}, {"&rarr;", "\u2192"}, {"&larr;", "\u2190"},
    {"&uarr;", "\u2191"}, {"&darr;", "\u2193"},
};

// A numeric reference at `at` ("&#8212;", "&#x2014;") that the parser reads
// as the character it names, without a substitute: with its semicolon, and
// no control, surrogate or number beyond Unicode. Its code and length.
std::optional<std::pair<char32_t, qsizetype>> numericReferenceAt(QByteArrayView bytes, qsizetype at)
{
    if (at + 2 >= bytes.size() || bytes[at] != '&' || bytes[at + 1] != '#')
        return std::nullopt;
    qsizetype i = at + 2;
    const bool hex = bytes[i] == 'x' || bytes[i] == 'X';
    if (hex)
        ++i;
    const qsizetype digits = i;
    while (i < bytes.size() && i - digits <= 8
        && ((bytes[i] >= '0' && bytes[i] <= '9')
            || (hex && ((bytes[i] >= 'a' && bytes[i] <= 'f') || (bytes[i] >= 'A' && bytes[i] <= 'F')))))
        ++i;
    if (i == digits || i - digits > 8 || i >= bytes.size() || bytes[i] != ';')
        return std::nullopt;
    const uint code = bytes.sliced(digits, i - digits).toUInt(nullptr, hex ? 16 : 10);
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f) || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return std::nullopt;
    return std::pair { char32_t(code), i + 1 - at };
}

// A decoded character reference: its UTF-8 and the length it was written in.
struct Reference {
    char bytes[5] = {};
    qsizetype size = 0;
    qsizetype length = 0;

    QByteArrayView text() const { return QByteArrayView(bytes, size); }
    // A space or no-break space written as a reference is one all the same.
    bool isSpace() const { return text() == " " || text() == "\u00a0"; }
};

Reference referenceOf(const char *replacement, qsizetype length)
{
    Reference reference;
    reference.size = qsizetype(strlen(replacement));
    memcpy(reference.bytes, replacement, size_t(reference.size));
    reference.length = length;
    return reference;
}

// The character reference at `at`, or nothing when none of the known ones is
// there (the "&" then stands as written).
std::optional<Reference> referenceAt(QByteArrayView bytes, qsizetype at)
{
    for (const Entity &entity : entities) {
        if (hasWordAt(bytes, at, entity.text))
            return referenceOf(entity.replacement, qsizetype(strlen(entity.text)));
    }
    for (const Entity &entity : namedCharacters) {
        if (hasExactWordAt(bytes, at, entity.text))
            return referenceOf(entity.replacement, qsizetype(strlen(entity.text)));
    }
    const auto numeric = numericReferenceAt(bytes, at);
    if (!numeric)
        return std::nullopt;
    // UTF-8 by hand: the code is a scalar value below 0x110000.
    Reference reference;
    const char32_t code = numeric->first;
    auto *out = reinterpret_cast<unsigned char *>(reference.bytes);
    if (code < 0x80) {
        out[0] = static_cast<unsigned char>(code);
        reference.size = 1;
    } else if (code < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (code >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        reference.size = 2;
    } else if (code < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | (code >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        reference.size = 3;
    } else {
        out[0] = static_cast<unsigned char>(0xF0 | (code >> 18));
        out[1] = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
        out[3] = static_cast<unsigned char>(0x80 | (code & 0x3F));
        reference.size = 4;
    }
    reference.length = numeric->second;
    return reference;
}

// An attribute value with its character references decoded.
QByteArray decodedValue(QByteArrayView value)
{
    QByteArray out;
    out.reserve(value.size());
    qsizetype i = 0;
    while (i < value.size()) {
        const qsizetype amp = value.indexOf('&', i);
        if (amp < 0) {
            out.append(value.sliced(i));
            break;
        }
        out.append(value.sliced(i, amp - i));
        if (const auto reference = referenceAt(value, amp)) {
            out.append(reference->text());
            i = amp + reference->length;
        } else {
            out.append('&');
            i = amp + 1;
        }
    }
    return out;
}

// One start or end tag as the tokenizer reads it.
struct Tag {
    QByteArrayView name;
    qsizetype end = 0; // one past its ">"
    bool complete = false; // false when the input ends inside the tag
    bool selfClosing = false;
    std::optional<QByteArrayView> srcdoc; // the first one, as written
};

// Reads the tag whose name starts at `at`: the name runs to white space, "/"
// or ">", and attributes follow with values bare, in double or in single
// quotes, where only the closing quote ends a quoted one.
Tag readTag(QByteArrayView in, qsizetype at)
{
    const qsizetype n = in.size();
    Tag tag;
    qsizetype i = at;
    while (i < n && !isSpace(in[i]) && in[i] != '/' && in[i] != '>')
        ++i;
    tag.name = in.sliced(at, i - at);
    while (i < n) {
        const char c = in[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (c == '>') {
            tag.end = i + 1;
            tag.complete = true;
            return tag;
        }
        if (c == '/') {
            tag.selfClosing = i + 1 < n && in[i + 1] == '>';
            ++i;
            continue;
        }
        // An attribute name: its first character may be anything that does
        // not end it, "=" included.
        const qsizetype nameStart = i;
        ++i;
        while (i < n && !isSpace(in[i]) && in[i] != '/' && in[i] != '>' && in[i] != '=')
            ++i;
        const QByteArrayView attribute = in.sliced(nameStart, i - nameStart);
        while (i < n && isSpace(in[i]))
            ++i;
        if (i >= n || in[i] != '=')
            continue;
        ++i;
        while (i < n && isSpace(in[i]))
            ++i;
        if (i >= n)
            break;
        qsizetype valueStart = i;
        qsizetype valueEnd = i;
        if (in[i] == '"' || in[i] == '\'') {
            const qsizetype close = in.indexOf(in[i], i + 1);
            if (close < 0)
                break;
            valueStart = i + 1;
            valueEnd = close;
            i = close + 1;
        } else if (in[i] != '>') {
            while (i < n && !isSpace(in[i]) && in[i] != '>')
                ++i;
            valueEnd = i;
        }
        if (!tag.srcdoc && nameIs(attribute, "srcdoc"))
            tag.srcdoc = in.sliced(valueStart, valueEnd - valueStart);
    }
    tag.end = n;
    return tag;
}

// Elements whose content the tokenizer reads as text up to their end tag.
enum class Content { markup, rawHidden, textOnly };

Content contentOf(QByteArrayView name)
{
    // Scripts, styles and what a browser with scripts and frames shows
    // nothing of.
    if (nameIs(name, "script") || nameIs(name, "style") || nameIs(name, "noscript") || nameIs(name, "iframe")
        || nameIs(name, "noembed") || nameIs(name, "noframes") || nameIs(name, "xmp"))
        return Content::rawHidden;
    // Shown as written: markup inside is text, references are decoded.
    if (nameIs(name, "title") || nameIs(name, "textarea"))
        return Content::textOnly;
    return Content::markup;
}

// Where the end tag "</name" closing a raw text element starts, from `from`:
// the name followed by white space, "/" or ">"; -1 when it never comes.
qsizetype findEndTag(QByteArrayView in, qsizetype from, QByteArrayView name)
{
    const qsizetype n = in.size();
    for (qsizetype i = in.indexOf('<', from); i >= 0 && i + 1 < n; i = in.indexOf('<', i + 1)) {
        if (in[i + 1] != '/')
            continue;
        const qsizetype at = i + 2;
        if (at + name.size() > n)
            return -1;
        bool same = true;
        for (qsizetype k = 0; k < name.size() && same; ++k)
            same = lower(in[at + k]) == lower(name[k]);
        if (!same)
            continue;
        const qsizetype after = at + name.size();
        if (after >= n || isSpace(in[after]) || in[after] == '/' || in[after] == '>')
            return i;
    }
    return -1;
}

class Reader
{
public:
    Reader(QByteArray &out, qsizetype byteLimit)
        : m_out(out)
        , m_limit(byteLimit)
    {
    }

    void readDocument(QByteArrayView in, int depth)
    {
        const int hidden = m_hidden;
        const int foreign = m_foreign;
        m_hidden = 0;
        m_foreign = 0;
        read(in, true, depth);
        m_hidden = hidden;
        m_foreign = foreign;
    }

private:
    bool full() const { return m_out.size() >= m_limit; }

    // Markup or white space between two pieces of text: one space, never
    // at the start.
    void gap()
    {
        if (!m_out.isEmpty())
            m_pendingSpace = true;
    }

    void write(QByteArrayView bytes)
    {
        if (m_hidden > 0)
            return;
        if (m_pendingSpace)
            m_out.append(' ');
        m_pendingSpace = false;
        m_out.append(bytes);
    }

    // Copies the run of ordinary text at `i`; returns its end. Cut at the
    // limit on a character's first byte.
    qsizetype copyRun(QByteArrayView in, qsizetype i, bool markup)
    {
        const qsizetype n = in.size();
        qsizetype end = i + 1;
        const qsizetype room = std::max<qsizetype>(1, m_limit - m_out.size() - (m_pendingSpace ? 1 : 0));
        const qsizetype stop = std::min(n, i + room);
        while (end < stop) {
            const char c = in[end];
            if (isSpace(c) || c == '&' || (markup && c == '<') || isNoBreakSpaceAt(in, end))
                break;
            ++end;
        }
        while (end < n && (static_cast<unsigned char>(in[end]) & 0xC0) == 0x80)
            ++end;
        write(in.sliced(i, end - i));
        return end;
    }

    // Reads text and, with `markup`, tags; without it "<" is a character
    // like any other.
    void read(QByteArrayView in, bool markup, int depth)
    {
        const qsizetype n = in.size();
        qsizetype i = 0;
        while (i < n && !full()) {
            const char c = in[i];
            if (isSpace(c)) {
                gap();
                ++i;
            } else if (isNoBreakSpaceAt(in, i)) {
                gap();
                i += 2;
            } else if (c == '&') {
                if (const auto reference = referenceAt(in, i)) {
                    i += reference->length;
                    if (reference->isSpace())
                        gap();
                    else
                        write(reference->text());
                } else {
                    write("&");
                    ++i;
                }
            } else if (c == '<' && markup) {
                i = readMarkup(in, i, depth);
            } else {
                i = copyRun(in, i, markup);
            }
        }
    }

    // Reads what starts with the "<" at `at`; returns where reading goes on.
    qsizetype readMarkup(QByteArrayView in, qsizetype at, int depth)
    {
        const qsizetype n = in.size();
        const qsizetype next = at + 1;
        if (next < n && isAsciiLetter(in[next])) {
            gap();
            return readStartTag(in, readTag(in, next), depth);
        }
        if (next < n && in[next] == '/') {
            if (next + 1 < n && isAsciiLetter(in[next + 1])) {
                gap();
                const Tag tag = readTag(in, next + 1);
                if (nameIs(tag.name, "template"))
                    m_hidden = std::max(0, m_hidden - 1);
                else if (nameIs(tag.name, "svg") || nameIs(tag.name, "math"))
                    m_foreign = std::max(0, m_foreign - 1);
                return tag.end;
            }
            if (next + 1 < n && in[next + 1] == '>')
                return next + 2;
            return bogusComment(in, next + 1);
        }
        if (next < n && in[next] == '!') {
            gap();
            if (hasExactWordAt(in, next, "!--"))
                return comment(in, next + 3);
            if (m_foreign > 0 && hasExactWordAt(in, next, "![CDATA[")) {
                const qsizetype start = next + 8;
                const qsizetype close = in.indexOf("]]>", start);
                const qsizetype end = close < 0 ? n : close;
                read(in.sliced(start, end - start), false, depth);
                gap();
                return close < 0 ? n : close + 3;
            }
            return bogusComment(in, next + 1);
        }
        if (next < n && in[next] == '?') {
            gap();
            return bogusComment(in, next + 1);
        }
        // Not markup: the "<" is text.
        write("<");
        return next;
    }

    qsizetype bogusComment(QByteArrayView in, qsizetype from)
    {
        gap();
        const qsizetype close = in.indexOf('>', from);
        return close < 0 ? in.size() : close + 1;
    }

    // A comment's text starts at `from`; it ends at "-->" or "--!>", at once
    // as "<!-->" or "<!--->", or with the input.
    qsizetype comment(QByteArrayView in, qsizetype from)
    {
        if (hasExactWordAt(in, from, ">"))
            return from + 1;
        if (hasExactWordAt(in, from, "->"))
            return from + 2;
        for (qsizetype i = in.indexOf("--", from); i >= 0; i = in.indexOf("--", i + 1)) {
            if (hasExactWordAt(in, i + 2, ">"))
                return i + 3;
            if (hasExactWordAt(in, i + 2, "!>"))
                return i + 4;
        }
        return in.size();
    }

    qsizetype readStartTag(QByteArrayView in, const Tag &tag, int depth)
    {
        if (!tag.complete)
            return tag.end;
        if (nameIs(tag.name, "template")) {
            ++m_hidden;
            return tag.end;
        }
        if (nameIs(tag.name, "svg") || nameIs(tag.name, "math")) {
            if (!tag.selfClosing)
                ++m_foreign;
            return tag.end;
        }
        const Content content = contentOf(tag.name);
        qsizetype end = tag.end;
        if (content != Content::markup && !(m_foreign > 0 && tag.selfClosing)) {
            const qsizetype close = findEndTag(in, tag.end, tag.name);
            const qsizetype textEnd = close < 0 ? in.size() : close;
            if (content == Content::textOnly)
                read(in.sliced(tag.end, textEnd - tag.end), false, depth);
            gap();
            end = close < 0 ? in.size() : readTag(in, close + 2).end;
        }
        // A frame's own document: read in the frame's place.
        if (tag.srcdoc && nameIs(tag.name, "iframe") && depth < srcdocDepthLimit && m_hidden == 0) {
            readDocument(decodedValue(*tag.srcdoc), depth + 1);
            gap();
        }
        return end;
    }

    QByteArray &m_out;
    const qsizetype m_limit;
    bool m_pendingSpace = false;
    int m_hidden = 0; // inside a template: read, not shown
    int m_foreign = 0; // inside svg or math, where CDATA is text
};

} // namespace

QByteArray visibleText(QByteArrayView html, qsizetype byteLimit)
{
    QByteArray out;
    out.reserve(std::min<qsizetype>(html.size(), 65'536));
    Reader(out, byteLimit).readDocument(html, 0);
    return out;
}

bool readsReferencesAsTheParser(QByteArrayView text)
{
    for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : ' ';
        const bool alphanumeric
            = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9');
        if (!alphanumeric && next != '#')
            continue; // an ampersand on its own, as it reads
        if (next == '#') {
            if (!numericReferenceAt(text, at))
                return false;
            continue;
        }
        bool known = false;
        for (const char *name : { "&amp;", "&lt;", "&gt;", "&quot;", "&nbsp;" })
            known = known || hasExactWordAt(text, at, name);
        for (const Entity &entity : namedCharacters)
            known = known || hasExactWordAt(text, at, entity.text);
        if (!known)
            return false;
    }
    return true;
}

} // namespace PageText
