// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlSerializer.h"

#include "platform/html/HtmlNode.h"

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
    if (!element || !element->isElement() || element->elementNamespace() != HtmlNode::Namespace::html)
        return false;
    static const QStringList tags = { u"style"_qs, u"script"_qs, u"xmp"_qs, u"iframe"_qs, u"noembed"_qs, u"noframes"_qs,
        u"plaintext"_qs, u"noscript"_qs };
    return tags.contains(element->tagName());
}

// Text escapes "<" and ">"; an attribute value escapes the double quote.
// Runs that need nothing go into `out` whole.
void appendEscaped(QString &out, QStringView text, bool attribute)
{
    const char16_t *data = reinterpret_cast<const char16_t *>(text.data());
    const qsizetype size = text.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < size; ++i) {
        QStringView replacement;
        switch (data[i]) {
        case u'&':
            replacement = u"&amp;";
            break;
        case 0xA0:
            replacement = u"&nbsp;";
            break;
        case u'"':
            if (attribute)
                replacement = u"&quot;";
            break;
        case u'<':
            if (!attribute)
                replacement = u"&lt;";
            break;
        case u'>':
            if (!attribute)
                replacement = u"&gt;";
            break;
        default:
            break;
        }
        if (replacement.isEmpty())
            continue;
        out.append(text.sliced(run, i - run));
        out.append(replacement);
        run = i + 1;
    }
    out.append(text.sliced(run));
}

QString escape(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    appendEscaped(out, text, attribute);
    return out;
}

struct SpanRequest {
    const QString &tag;
    const QString &attribute;
    QList<HtmlSerializer::ValueSpan> &spans;
};

void write(const HtmlNode &node, QString &out, SpanRequest *request);

void writeChildren(const HtmlNode &node, QString &out, SpanRequest *request)
{
    for (const auto &child : node.childNodes())
        write(*child, out, request);
}

void write(const HtmlNode &node, QString &out, SpanRequest *request)
{
    switch (node.type()) {
    case HtmlNode::Type::document:
        writeChildren(node, out, request);
        return;
    case HtmlNode::Type::doctype:
        out += u"<!DOCTYPE ";
        out += node.data();
        out += u'>';
        return;
    case HtmlNode::Type::comment:
        out += u"<!--";
        out += node.data();
        out += u"-->";
        return;
    case HtmlNode::Type::rawData:
        out += node.data();
        return;
    case HtmlNode::Type::text:
        if (hasRawText(node.parent()))
            out += node.data();
        else
            appendEscaped(out, node.data(), false);
        return;
    case HtmlNode::Type::element:
        break;
    }
    out += u'<';
    out += node.tagName();
    bool noted = request == nullptr || node.tagName().compare(request->tag, Qt::CaseInsensitive) != 0;
    for (const HtmlAttribute &attr : node.attributes()) {
        out += u' ';
        out += attr.name;
        out += u"=\"";
        const qsizetype start = out.size();
        appendEscaped(out, attr.value, true);
        if (!noted && attr.name == request->attribute) {
            request->spans.append({ start, out.size() - start });
            noted = true;
        }
        out += u'"';
    }
    out += u'>';
    const bool html = node.elementNamespace() == HtmlNode::Namespace::html;
    if (html && isVoidElement(node.tagName()))
        return;
    // The parser drops one line feed right after these start tags, so a
    // leading one in the text must be doubled to survive a round trip.
    if (html && (node.tagName() == u"pre" || node.tagName() == u"textarea" || node.tagName() == u"listing")) {
        const auto &kids = node.childNodes();
        if (!kids.empty() && kids.front()->type() == HtmlNode::Type::text && kids.front()->data().startsWith(u'\n'))
            out += u'\n';
    }
    writeChildren(node, out, request);
    out += u"</";
    out += node.tagName();
    out += u'>';
}

} // namespace

namespace HtmlSerializer {

QString serialize(const HtmlNode &node)
{
    QString out;
    write(node, out, nullptr);
    return out;
}

QString serialize(const HtmlNode &node, const QString &tag, const QString &attribute, QList<ValueSpan> &spans)
{
    QString out;
    SpanRequest request { tag, attribute, spans };
    write(node, out, &request);
    return out;
}

QString serializeChildren(const HtmlNode &node)
{
    QString out;
    writeChildren(node, out, nullptr);
    return out;
}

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

QString escapeText(const QString &text)
{
    return escape(text, false);
}

QString escapeAttribute(const QString &value)
{
    return escape(value, true);
}

} // namespace HtmlSerializer
