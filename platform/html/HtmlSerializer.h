// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class HtmlNode;

// Writes a tree back as HTML text by the HTML serialisation rules: void
// elements without end tags, the contents of script and style-like elements
// unescaped, text and attribute values escaped.
namespace HtmlSerializer {

QString serialize(const HtmlNode &node); // the node itself (outer HTML)
QString serializeChildren(const HtmlNode &node); // its contents (inner HTML)

// Where an attribute's value lies in serialized text: its escaped form,
// between the quotes.
struct ValueSpan {
    qsizetype offset = 0;
    qsizetype length = 0;
};
// The node itself as UTF-8, noting in order where the value of `attribute`
// of each element named `tag` lies (counted in bytes), so it can be replaced
// later without a parse. Written as it is made: what a file gets, without a
// whole text in UTF-16 on the way.
// `expectedBytes` is room taken at the start (the size of the text parsed).
QByteArray serializeUtf8(const HtmlNode &node, const QString &tag, const QString &attribute, QList<ValueSpan> &spans,
    qsizetype expectedBytes = 0);
// The same for each element `noted` picks.
using ElementFilter = std::function<bool(const HtmlNode &)>;
QByteArray serializeUtf8(const HtmlNode &node, const ElementFilter &noted, const QString &attribute,
    QList<ValueSpan> &spans, qsizetype expectedBytes = 0);
// The reverse of escapeAttribute; nothing for text it cannot have written.
std::optional<QString> unescapeAttribute(QStringView escaped);

QString escapeText(const QString &text);
QString escapeAttribute(const QString &value);

} // namespace HtmlSerializer
