// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

class HtmlNode;

// Writes a tree back as HTML text by the HTML serialisation rules: void
// elements without end tags, the contents of script and style-like elements
// unescaped, text and attribute values escaped.
namespace HtmlSerializer {

QString serialize(const HtmlNode &node); // the node itself (outer HTML)
QString serializeChildren(const HtmlNode &node); // its contents (inner HTML)

QString escapeText(const QString &text);
QString escapeAttribute(const QString &value);

} // namespace HtmlSerializer
