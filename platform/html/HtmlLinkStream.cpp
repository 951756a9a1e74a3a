// SPDX-License-Identifier: AGPL-3.0-or-later
// A page read for its base, title and anchors in one pass over its bytes,
// without the parser: a scan over a large site spends most of its time
// parsing otherwise. Whatever the tree builder could move, drop or decode
// differently (MathML, SVG that HTML breaks out of, select, framesets,
// named character references, NULs, nested script escapes) makes it give
// up, and the page goes to the parser.
#include "platform/html/HtmlTagStream.h"

#include <QSet>

#include <cctype>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Elements whose start tags keep the tree builder in the head.
bool belongsInHead(const QByteArray &tag)
{
    static constexpr QByteArrayView names[] = { "html", "head", "base", "basefont", "bgsound", "link", "meta", "title",
        "noscript", "noframes", "style", "script", "template" };
    for (const QByteArrayView name : names) {
        if (tag == name)
            return true;
    }
    return false;
}

// Text of raw-text and escapable raw-text elements ends only at their own end tag.
bool isRawText(const QByteArray &tag)
{
    return tag == "script"_ba || tag == "style"_ba || tag == "xmp"_ba || tag == "iframe"_ba || tag == "noembed"_ba
        || tag == "noframes"_ba || tag == "textarea"_ba || tag == "title"_ba;
}

// Pages the stream cannot read as the tree builder would.
bool needsTheParser(const QByteArray &tag)
{
    return tag == "math"_ba || tag == "select"_ba || tag == "frameset"_ba || tag == "plaintext"_ba || tag == "template"_ba
        || tag == "image"_ba || tag == "isindex"_ba;
}

// Start tags that end SVG content in the tree builder, and the elements in
// SVG whose content is HTML again.
bool leavesSvg(const QByteArray &tag)
{
    static constexpr QByteArrayView names[] = { "b", "big", "blockquote", "body", "br", "center", "code", "dd", "div", "dl",
        "dt", "em", "embed", "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "i", "img", "li", "listing", "menu",
        "meta", "nobr", "ol", "p", "pre", "ruby", "s", "small", "span", "strong", "strike", "sub", "sup", "table",
        "tt", "u", "ul", "var", "font", "foreignobject", "desc" };
    for (const QByteArrayView name : names) {
        if (tag == name)
            return true;
    }
    return false;
}

class Stream {
public:
    Stream(const QByteArray &utf8, HtmlTagStream::Visitor *visitor)
        : m_data(utf8.constData())
        , m_size(utf8.size())
        , m_visitor(visitor)
    {
    }

    std::optional<HtmlDocument::LinkScan> read()
    {
        if (std::memchr(m_data, '\0', size_t(m_size)))
            return std::nullopt;
        std::optional<QString> firstTitle;
        bool inHead = true;
        while (m_at < m_size) {
            const char *lt = static_cast<const char *>(std::memchr(m_data + m_at, '<', size_t(m_size - m_at)));
            const qsizetype next = lt ? lt - m_data : m_size;
            if (inHead) {
                for (qsizetype i = m_at; i < next; ++i) {
                    if (!isSpace(m_data[i])) {
                        inHead = false;
                        break;
                    }
                }
            }
            if (m_visitor && next > m_at && !m_visitor->text(m_at, next))
                return std::nullopt;
            if (!lt)
                break;
            m_at = next;
            if (startsWith("<!--")) {
                if (!skipComment())
                    return std::nullopt;
                continue;
            }
            if (m_svgDepth > 0 && startsWith("<![cdata[")) {
                const qsizetype close = QByteArray::fromRawData(m_data, m_size).indexOf("]]>", m_at + 9);
                const qsizetype after = close < 0 ? m_size : close + 3;
                if (m_visitor && !m_visitor->text(m_at, after))
                    return std::nullopt;
                m_at = after;
                continue;
            }
            if (startsWith("<!") || startsWith("<?")) {
                skipPast('>');
                continue;
            }
            const bool end = startsWith("</");
            const qsizetype nameAt = m_at + (end ? 2 : 1);
            if (nameAt >= m_size || !isAlpha(m_data[nameAt])) {
                if (end && nameAt < m_size && m_data[nameAt] == '>')
                    m_at = nameAt + 1;
                else if (end)
                    skipPast('>'); // a bogus comment
                else {
                    // A "<" that opens no tag is text, which ends the head as any text does.
                    inHead = false;
                    if (m_visitor && !m_visitor->text(m_at, m_at + 1))
                        return std::nullopt;
                    ++m_at; // text
                }
                continue;
            }
            const qsizetype tagStart = m_at;
            m_at = nameAt;
            const QByteArray tag = tagName();
            if (!readAttributes())
                return std::nullopt;
            HtmlTagStream::Tag seen;
            seen.attributes = &m_attributes;
            if (m_visitor) {
                seen.name = tag;
                seen.isEnd = end;
                seen.selfClosing = m_selfClosing;
                seen.inSvg = m_svgDepth > 0;
                seen.start = tagStart;
                seen.attributesEnd = m_attributesEnd;
                seen.end = m_at;
            }
            if (end) {
                if (m_visitor && !m_visitor->tag(seen))
                    return std::nullopt;
                // After "</head>" a title still goes into the head.
                if (tag == "body"_ba || tag == "html"_ba || tag == "br"_ba)
                    inHead = false;
                if (m_svgDepth > 0) {
                    // An end tag of no element opened in the SVG may close it.
                    if (!m_svgTags.contains(tag))
                        return std::nullopt;
                    if (tag == "svg"_ba)
                        --m_svgDepth;
                }
                continue;
            }
            if (needsTheParser(tag))
                return std::nullopt;
            if (m_svgDepth > 0) {
                if (leavesSvg(tag))
                    return std::nullopt;
                m_svgTags.insert(tag);
                if (tag == "svg"_ba && !m_selfClosing)
                    ++m_svgDepth;
            } else if (tag == "svg"_ba) {
                inHead = false;
                if (!m_selfClosing) {
                    m_svgDepth = 1;
                    m_svgTags = { "svg" };
                }
                if (m_visitor && !m_visitor->tag(seen))
                    return std::nullopt;
                continue;
            }
            if (!belongsInHead(tag))
                inHead = false;
            if (tag == "a"_ba || (tag == "base"_ba && !m_scan.baseHref)) {
                if (const HtmlTagStream::Attribute *href = seen.attribute(m_data, "href")) {
                    auto value = HtmlTagStream::decoded(
                        QByteArrayView(m_data + href->valueStart, href->valueEnd - href->valueStart), true);
                    if (!value)
                        return std::nullopt;
                    if (tag == "a"_ba) {
                        // Each href once, at its first place, as the tree's reading gives them.
                        if (!m_seenHrefs.contains(*value)) {
                            m_seenHrefs.insert(*value);
                            m_scan.anchorHrefs.append(*value);
                        }
                    }
                    else
                        m_scan.baseHref = *value;
                }
            }
            // In SVG no element holds raw text, and titles are no page's.
            if (m_svgDepth == 0 && isRawText(tag)) {
                const qsizetype textStart = m_at;
                if (!skipRawText(tag))
                    return std::nullopt;
                seen.textStart = textStart;
                seen.textEnd = m_textEnd;
                seen.elementEnd = m_at;
                if (tag == "title"_ba) {
                    auto text
                        = HtmlTagStream::decoded(QByteArrayView(m_data + textStart, m_textEnd - textStart), false);
                    if (!text)
                        return std::nullopt;
                    const QString title = HtmlNode::collapsedText(*text);
                    if (!title.isEmpty()) {
                        if (inHead)
                            m_scan.title = title;
                        if (!firstTitle)
                            firstTitle = title;
                    }
                }
            }
            if (m_visitor && !m_visitor->tag(seen))
                return std::nullopt;
        }
        if (m_scan.title.isEmpty() && firstTitle)
            m_scan.title = *firstTitle;
        return std::move(m_scan);
    }

private:
    bool startsWith(const char *text) const
    {
        const qsizetype length = qsizetype(std::strlen(text));
        if (m_at + length > m_size)
            return false;
        for (qsizetype i = 0; i < length; ++i) {
            if (lower(m_data[m_at + i]) != text[i])
                return false;
        }
        return true;
    }

    void skipPast(char c)
    {
        const char *found = static_cast<const char *>(std::memchr(m_data + m_at, c, size_t(m_size - m_at)));
        m_at = found ? found - m_data + 1 : m_size;
    }

    // From "<!--": "<!-->" and "<!--->" end at once, else at the first
    // "-->" or "--!>"; an unended comment runs to the end.
    bool skipComment()
    {
        m_at += 4;
        if (startsWith(">")) {
            m_at += 1;
            return true;
        }
        if (startsWith("->")) {
            m_at += 2;
            return true;
        }
        for (qsizetype i = m_at; i + 1 < m_size; ++i) {
            if (m_data[i] != '-' || m_data[i + 1] != '-')
                continue;
            if (i + 2 < m_size && m_data[i + 2] == '>') {
                m_at = i + 3;
                return true;
            }
            if (i + 3 < m_size && m_data[i + 2] == '!' && m_data[i + 3] == '>') {
                m_at = i + 4;
                return true;
            }
        }
        m_at = m_size;
        return true;
    }

    QByteArray tagName()
    {
        const qsizetype start = m_at;
        while (m_at < m_size && !isSpace(m_data[m_at]) && m_data[m_at] != '/' && m_data[m_at] != '>')
            ++m_at;
        QByteArray name(m_data + start, m_at - start);
        for (char &c : name)
            c = lower(c);
        return name;
    }

    // Past the attributes of a tag and its ">", each noted in m_attributes
    // unless `note` is false (an end tag of raw text, whose start tag's are
    // still wanted).
    bool readAttributes(bool note = true)
    {
        m_selfClosing = false;
        if (note) {
            m_attributes.clear();
            m_attributesEnd = m_at;
        }
        for (;;) {
            bool slash = false;
            while (m_at < m_size && (isSpace(m_data[m_at]) || m_data[m_at] == '/')) {
                slash = m_data[m_at] == '/';
                ++m_at;
            }
            if (m_at >= m_size)
                return true; // an unended tag at the end is dropped
            if (m_data[m_at] == '>') {
                m_selfClosing = slash;
                ++m_at;
                return true;
            }
            HtmlTagStream::Attribute attribute;
            attribute.nameStart = m_at;
            ++m_at; // a first "=" belongs to the name
            while (m_at < m_size && !isSpace(m_data[m_at]) && m_data[m_at] != '/' && m_data[m_at] != '>'
                && m_data[m_at] != '=')
                ++m_at;
            attribute.nameEnd = m_at;
            attribute.valueStart = attribute.valueEnd = attribute.end = m_at;
            while (m_at < m_size && isSpace(m_data[m_at]))
                ++m_at;
            if (m_at < m_size && m_data[m_at] == '=') {
                ++m_at;
                while (m_at < m_size && isSpace(m_data[m_at]))
                    ++m_at;
                if (m_at < m_size && (m_data[m_at] == '"' || m_data[m_at] == '\'')) {
                    const char quote = m_data[m_at++];
                    const char *close
                        = static_cast<const char *>(std::memchr(m_data + m_at, quote, size_t(m_size - m_at)));
                    if (!close)
                        return false;
                    attribute.valueStart = m_at;
                    attribute.valueEnd = close - m_data;
                    m_at = attribute.valueEnd + 1;
                } else {
                    attribute.valueStart = m_at;
                    while (m_at < m_size && !isSpace(m_data[m_at]) && m_data[m_at] != '>')
                        ++m_at;
                    attribute.valueEnd = m_at;
                }
                attribute.end = m_at;
            }
            if (note) {
                m_attributesEnd = attribute.end;
                m_attributes.push_back(attribute);
            }
        }
    }

    // Past the element's end tag; m_textEnd is where its text ends. A
    // script holding "<!--" and a script start tag is left to the parser.
    bool skipRawText(const QByteArray &tag)
    {
        const qsizetype textStart = m_at;
        for (;;) {
            const char *lt = static_cast<const char *>(std::memchr(m_data + m_at, '<', size_t(m_size - m_at)));
            if (!lt) {
                m_textEnd = m_at = m_size;
                break;
            }
            m_at = lt - m_data;
            const qsizetype after = m_at + 2 + tag.size();
            if (m_data[m_at + 1 < m_size ? m_at + 1 : m_at] == '/' && after <= m_size) {
                bool same = true;
                for (qsizetype i = 0; i < tag.size() && same; ++i)
                    same = lower(m_data[m_at + 2 + i]) == tag[i];
                if (same && (after == m_size || isSpace(m_data[after]) || m_data[after] == '/' || m_data[after] == '>')) {
                    m_textEnd = m_at;
                    m_at = after;
                    if (!readAttributes(false))
                        return false;
                    break;
                }
            }
            ++m_at;
        }
        if (tag == "script"_ba) {
            const QByteArray text = QByteArray::fromRawData(m_data + textStart, m_textEnd - textStart);
            if (text.contains("<!--") && text.toLower().contains("<script"))
                return false;
        }
        return true;
    }

    const char *m_data;
    qsizetype m_size;
    HtmlTagStream::Visitor *m_visitor;
    std::vector<HtmlTagStream::Attribute> m_attributes; // of the last tag read
    qsizetype m_attributesEnd = 0; // past its name and last attribute
    qsizetype m_at = 0;
    qsizetype m_textEnd = 0;
    bool m_selfClosing = false; // the last tag read ended in "/>"
    int m_svgDepth = 0; // svg elements open around the place read
    QSet<QByteArray> m_svgTags; // names of the elements opened in them
    HtmlDocument::LinkScan m_scan;
    QSet<QString> m_seenHrefs; // the hrefs m_scan has
};

} // namespace

namespace HtmlTagStream {

bool Attribute::is(const char *data, QByteArrayView lowerName) const
{
    if (nameEnd - nameStart != lowerName.size())
        return false;
    for (qsizetype i = 0; i < lowerName.size(); ++i) {
        if (lower(data[nameStart + i]) != lowerName[i])
            return false;
    }
    return true;
}

const Attribute *Tag::attribute(const char *data, QByteArrayView lowerName) const
{
    for (const Attribute &attribute : *attributes) {
        if (attribute.is(data, lowerName))
            return &attribute;
    }
    return nullptr;
}

std::optional<HtmlDocument::LinkScan> read(const QByteArray &utf8, Visitor *visitor)
{
    return Stream(utf8, visitor).read();
}

// Character references of a value or of title text; none: one the
// stream does not decode as the parser would (a named reference
// beyond the few below, or one without its semicolon).
std::optional<QString> decoded(QByteArrayView raw, bool inAttribute)
{
    if (!raw.contains('&'))
        return QString::fromUtf8(raw);
    QByteArray out;
    out.reserve(raw.size());
    const auto isAlnum = [](char c) { return isAlpha(c) || (c >= '0' && c <= '9'); };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const char next = i + 1 < raw.size() ? raw[i + 1] : ' ';
        if (next == '#') {
            qsizetype end = i + 2;
            const bool hex = end < raw.size() && (raw[end] == 'x' || raw[end] == 'X');
            if (hex)
                ++end;
            const qsizetype digits = end;
            while (end < raw.size() && (hex ? isxdigit(uchar(raw[end])) : (raw[end] >= '0' && raw[end] <= '9')))
                ++end;
            if (end == digits || end >= raw.size() || raw[end] != ';' || end - digits > 8)
                return std::nullopt;
            const uint code = raw.sliced(digits, end - digits).toUInt(nullptr, hex ? 16 : 10);
            // Controls and the C1 range map to other characters in the parser.
            if (code < 0x20 || (code >= 0x7f && code <= 0x9f) || (code >= 0xd800 && code <= 0xdfff)
                || code > 0x10ffff)
                return std::nullopt;
            const char32_t character = char32_t(code);
            out += QString::fromUcs4(&character, 1).toUtf8();
            i = end;
            continue;
        }
        if (!isAlpha(next)) {
            out += '&'; // a bare ampersand stays as it is
            continue;
        }
        qsizetype end = i + 1;
        while (end < raw.size() && isAlnum(raw[end]))
            ++end;
        const char after = end < raw.size() ? raw[end] : '\0';
        if (after == '=' && inAttribute) {
            // "&name=" in a value is never a reference: an address's query.
            out += raw.sliced(i, end - i);
            i = end - 1;
            continue;
        }
        if (after != ';')
            return std::nullopt;
        const QByteArrayView name = raw.sliced(i + 1, end - i - 1);
        if (name == "amp"_ba)
            out += '&';
        else if (name == "lt"_ba)
            out += '<';
        else if (name == "gt"_ba)
            out += '>';
        else if (name == "quot"_ba)
            out += '"';
        else if (name == "apos"_ba)
            out += '\'';
        else if (name == "nbsp"_ba)
            out += "\xc2\xa0";
        else
            return std::nullopt;
        i = end;
    }
    return QString::fromUtf8(out);
}


} // namespace HtmlTagStream

std::optional<HtmlDocument::LinkScan> HtmlDocument::streamLinksUtf8(const QByteArray &utf8)
{
    return HtmlTagStream::read(utf8, nullptr);
}
