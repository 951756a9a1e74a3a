// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlSerializer.h"

#include "platform/html/HtmlNode.h"

#include <algorithm>
#include <cstring>

namespace {

bool isVoidElement(const QString &tag)
{
    static const QStringList tags = { u"area"_qs, u"base"_qs, u"basefont"_qs, u"bgsound"_qs, u"br"_qs, u"col"_qs,
        u"embed"_qs, u"frame"_qs, u"hr"_qs, u"img"_qs, u"input"_qs, u"keygen"_qs, u"link"_qs, u"meta"_qs, u"param"_qs,
        u"source"_qs, u"track"_qs, u"wbr"_qs };
    return tags.contains(tag);
}

// Elements whose text children are written as they are.
bool hasRawText(const HtmlNode *element)
{
    // A text node without a parent is written escaped, and so is text in an SVG style element,
    // since the raw rule covers the HTML namespace alone.
    if (!element || !element->isElement() || element->elementNamespace() != HtmlNode::Namespace::html)
        return false;
    static const QStringList tags = { u"style"_qs, u"script"_qs, u"xmp"_qs, u"iframe"_qs, u"noembed"_qs, u"noframes"_qs,
        u"plaintext"_qs, u"noscript"_qs };
    return tags.contains(element->tagName());
}

// Where serialized text goes: a QString as it is, or UTF-8 bytes written as
// they are made, so that a page meant for a file is never held as UTF-16 and
// converted afterwards.
struct Utf16Sink {
    QString &out;
    qsizetype size() const { return out.size(); }
    void append(QStringView text) { out.append(text); }
    void append(QChar c) { out.append(c); }
    // Text without the characters `escaped` picks out, each one's
    // replacement (ASCII) written instead. Runs that need nothing go whole.
    template <typename Escape> void appendEscaped(QStringView text, Escape escaped)
    {
        const char16_t *data = reinterpret_cast<const char16_t *>(text.data());
        const qsizetype size = text.size();
        qsizetype run = 0;
        for (qsizetype i = 0; i < size; ++i) {
            // Other characters skip the call, so an escape function can replace ASCII and U+00A0
            // and nothing else; Utf8Sink applies the same limit.
            const char *replacement = data[i] < 0x80 || data[i] == 0xA0 ? escaped(data[i]) : nullptr;
            if (!replacement)
                continue;
            out.append(text.sliced(run, i - run));
            out.append(QLatin1StringView(replacement));
            run = i + 1;
        }
        out.append(text.sliced(run));
    }
};

// Bytes are written past the array's size into room made ahead, in steps
// that double, and the array is cut to what was written at the end: sizing
// the array for every piece costs more than writing most pieces.
class Utf8Sink {
public:
    // Writing goes on after what the array already holds. Until the sink is destroyed the array
    // may be longer than its real contents, so it must not be read before then.
    explicit Utf8Sink(QByteArray &out)
        : m_out(out)
        , m_used(out.size())
    {
    }
    Utf8Sink(const Utf8Sink &) = delete;
    Utf8Sink &operator=(const Utf8Sink &) = delete;
    ~Utf8Sink() { m_out.truncate(m_used); }

    qsizetype size() const { return m_used; }
    void append(QStringView text)
    {
        appendEscaped(text, [](char16_t) -> const char * { return nullptr; });
    }
    void append(QChar c) { append(QStringView(&c, 1)); }
    template <typename Escape> void appendEscaped(QStringView text, Escape escaped)
    {
        const char16_t *data = reinterpret_cast<const char16_t *>(text.data());
        const qsizetype size = text.size();
        // At most three bytes per unit (a pair of surrogates takes four for
        // two); a replacement makes room of its own.
        char *to = room(3 * size);
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t u = data[i];
            if (u < 0x80 || u == 0xA0) {
                if (const char *replacement = escaped(u)) {
                    const qsizetype length = qsizetype(std::strlen(replacement));
                    // room() counts from m_used and may move the buffer, so the position is saved
                    // first and the pointer fetched anew. For the text a<b at i = 1, m_used
                    // becomes 1 and room is made for 4 + 3 * 1 = 7 bytes: the replacement and the
                    // b.
                    m_used = to - m_out.data();
                    to = room(length + 3 * (size - i - 1));
                    std::memcpy(to, replacement, size_t(length));
                    to += length;
                    continue;
                }
            }
            if (u < 0x80) {
                *to++ = char(u);
            } else if (u < 0x800) {
                *to++ = char(0xC0 | (u >> 6));
                *to++ = char(0x80 | (u & 0x3F));
            } else if (QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
                // The increment takes in the low half as well. U+1F600, stored as D83D DE00, comes
                // out as F0 9F 98 80.
                const char32_t code = QChar::surrogateToUcs4(u, data[++i]);
                *to++ = char(0xF0 | (code >> 18));
                *to++ = char(0x80 | ((code >> 12) & 0x3F));
                *to++ = char(0x80 | ((code >> 6) & 0x3F));
                *to++ = char(0x80 | (code & 0x3F));
            } else if (QChar::isSurrogate(u)) {
                // As QString::toUtf8 writes a surrogate without its pair.
                *to++ = '?';
            } else {
                *to++ = char(0xE0 | (u >> 12));
                *to++ = char(0x80 | ((u >> 6) & 0x3F));
                *to++ = char(0x80 | (u & 0x3F));
            }
        }
        m_used = to - m_out.data();
    }

private:
    // Where the next `bytes` bytes go.
    char *room(qsizetype bytes)
    {
        // At least doubling keeps the total copying proportional to the final length. Counting the
        // capacity uses up a block reserved beforehand, as serializeUtf8 does with expectedBytes,
        // before a new one is needed.
        if (m_out.size() - m_used < bytes)
            m_out.resize(std::max({ m_used + bytes, 2 * m_out.size(), m_out.capacity() }));
        return m_out.data() + m_used;
    }

    QByteArray &m_out;
    qsizetype m_used;
};

// Text escapes "<" and ">"; an attribute value escapes the double quote.
template <bool attribute> const char *escapeOf(char16_t u)
{
    // The setting is a template argument so that each variant is a one-argument function, as the
    // sinks' Escape parameter requires.
    switch (u) {
    case u'&':
        return "&amp;";
    case 0xA0:
        return "&nbsp;";
    case u'"':
        return attribute ? "&quot;" : nullptr;
    case u'<':
        return attribute ? nullptr : "&lt;";
    case u'>':
        return attribute ? nullptr : "&gt;";
    default:
        return nullptr;
    }
}

constexpr auto textEscape = escapeOf<false>;
constexpr auto attributeEscape = escapeOf<true>;

QString escape(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    Utf16Sink sink { out };
    if (attribute)
        sink.appendEscaped(text, attributeEscape);
    else
        sink.appendEscaped(text, textEscape);
    return out;
}

// References to the caller's data, valid for one serializeUtf8 call. A null pointer to this in
// write means that no spans are wanted.
struct SpanRequest {
    const HtmlSerializer::ElementFilter &noted;
    const QString &attribute;
    QList<HtmlSerializer::ValueSpan> &spans;
};

template <typename Sink> void write(const HtmlNode &node, Sink &out, SpanRequest *request);

template <typename Sink> void writeChildren(const HtmlNode &node, Sink &out, SpanRequest *request)
{
    for (const auto &child : node.childNodes())
        write(*child, out, request);
}

template <typename Sink> void write(const HtmlNode &node, Sink &out, SpanRequest *request)
{
    switch (node.type()) {
    case HtmlNode::Type::document:
        writeChildren(node, out, request);
        return;
    case HtmlNode::Type::doctype:
        out.append(u"<!DOCTYPE ");
        out.append(node.data());
        out.append(u'>');
        return;
    case HtmlNode::Type::comment:
        out.append(u"<!--");
        out.append(node.data());
        out.append(u"-->");
        return;
    case HtmlNode::Type::rawData:
        out.append(node.data());
        return;
    case HtmlNode::Type::text:
        // The parent decides, not the text node: the same node is written raw inside a script and
        // escaped inside a p.
        if (hasRawText(node.parent()))
            out.append(node.data());
        else
            out.appendEscaped(node.data(), textEscape);
        return;
    case HtmlNode::Type::element:
        break;
    }
    out.append(u'<');
    out.append(node.tagName());
    // True when nothing is left to record. The null test comes first, so the filter runs once per
    // element and just when spans are wanted.
    bool noted = request == nullptr || !request->noted(node);
    for (const HtmlAttribute &attr : node.attributes()) {
        out.append(u' ');
        out.append(attr.name);
        out.append(u"=\"");
        // Measured after the opening quote and in the sink's own units. For an a element written
        // first with href x&y, start is 9 and the escaped value x&amp;y has length 7.
        const qsizetype start = out.size();
        out.appendEscaped(attr.value, attributeEscape);
        if (!noted && attr.name == request->attribute) {
            request->spans.append({ start, out.size() - start });
            noted = true;
        }
        out.append(u'"');
    }
    out.append(u'>');
    const bool html = node.elementNamespace() == HtmlNode::Namespace::html;
    // Children of a void element, should the tree hold some, are not written. An SVG or MathML
    // element gets its end tag even when empty.
    if (html && isVoidElement(node.tagName()))
        return;
    // The parser drops one line feed right after these start tags, so a
    // leading one in the text must be doubled to survive a round trip.
    if (html && (node.tagName() == u"pre" || node.tagName() == u"textarea" || node.tagName() == u"listing")) {
        // A pre whose text is a line feed and x is written with two line feeds before the x. Text
        // behind another child does not touch the start tag and needs no doubling.
        const auto &kids = node.childNodes();
        if (!kids.empty() && kids.front()->type() == HtmlNode::Type::text && kids.front()->data().startsWith(u'\n'))
            out.append(u'\n');
    }
    writeChildren(node, out, request);
    out.append(u"</");
    out.append(node.tagName());
    out.append(u'>');
}

} // namespace

namespace HtmlSerializer {

QString serialize(const HtmlNode &node)
{
    QString out;
    Utf16Sink sink { out };
    write(node, sink, nullptr);
    return out;
}

QByteArray serializeUtf8(
    const HtmlNode &node, const QString &tag, const QString &attribute, QList<ValueSpan> &spans, qsizetype expectedBytes)
{
    const ElementFilter named = [&tag](const HtmlNode &element) {
        return element.tagName().compare(tag, Qt::CaseInsensitive) == 0;
    };
    return serializeUtf8(node, named, attribute, spans, expectedBytes);
}

QByteArray serializeUtf8(const HtmlNode &node, const ElementFilter &noted, const QString &attribute,
    QList<ValueSpan> &spans, qsizetype expectedBytes)
{
    QByteArray out;
    if (expectedBytes > 0)
        out.reserve(expectedBytes);
    {
        // The inner block ends the sink's life before out is returned; its destructor cuts off the
        // spare bytes, which would otherwise be part of the result.
        Utf8Sink sink(out);
        // New entries go after those spans already holds, and their offsets count from the start
        // of this result.
        SpanRequest request { noted, attribute, spans };
        write(node, sink, &request);
    }
    return out;
}

QString serializeChildren(const HtmlNode &node)
{
    QString out;
    Utf16Sink sink { out };
    // Starts below the node, so its own tags are left out, yet its text children still see it as
    // their parent and stay raw in a script.
    writeChildren(node, sink, nullptr);
    return out;
}

// One pass from left to right, so decoded text is not decoded again: &amp;quot; gives &quot;. A
// bare double quote gives no value, and neither does a reference other than the three that
// attributeEscape writes, even &lt;.
std::optional<QString> unescapeAttribute(QStringView escaped)
{
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c == u'"')
            return std::nullopt;
        if (c != u'&') {
            out += c;
            continue;
        }
        const QStringView rest = escaped.mid(i);
        if (rest.startsWith(u"&amp;")) {
            out += u'&';
            // One less than the reference's length, as the loop's increment adds the last step: 4
            // + 1 for &amp;, 5 + 1 for the other two.
            i += 4;
        } else if (rest.startsWith(u"&quot;")) {
            out += u'"';
            i += 5;
        } else if (rest.startsWith(u"&nbsp;")) {
            out += QChar(0xA0);
            i += 5;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Double quotes stay as they are, so the result suits element content but not a quoted attribute
// value.
QString escapeText(const QString &text)
{
    return escape(text, false);
}

// Single quotes and angle brackets stay as they are, so the result belongs between double quotes.
QString escapeAttribute(const QString &value)
{
    return escape(value, true);
}

} // namespace HtmlSerializer
