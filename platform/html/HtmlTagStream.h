// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/html/HtmlDocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// The tags of a page as one pass over its bytes reads them, for readers that
// work on the bytes rather than on a tree (HtmlDocument::streamLinksUtf8 is
// one). The pass gives up, as that one does, wherever the tree builder could
// move, drop or decode anything differently.
namespace HtmlTagStream {

// Offsets into the page's bytes.
struct Attribute {
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype valueStart = 0; // the value as written, without its quotes
    qsizetype valueEnd = 0;
    qsizetype end = 0; // past the value and its closing quote

    // Whether the name is `lowerName`, case aside.
    bool is(const char *data, QByteArrayView lowerName) const;
};

struct Tag {
    QByteArray name; // lower case
    bool isEnd = false;
    bool selfClosing = false;
    bool inSvg = false; // within an svg element (the svg element itself is not)
    qsizetype start = 0; // at its "<"
    qsizetype attributesEnd = 0; // past its name and its last attribute
    qsizetype end = 0; // past its ">"
    // Raw text elements only: where their text lies and where their end tag ends.
    qsizetype textStart = -1;
    qsizetype textEnd = -1;
    qsizetype elementEnd = -1;
    const std::vector<Attribute> *attributes = nullptr;

    // The first attribute of that name, as the tree keeps it.
    const Attribute *attribute(const char *data, QByteArrayView lowerName) const;
};

class Visitor {
public:
    virtual ~Visitor() = default;
    // Every tag in order; false gives up on the page.
    virtual bool tag(const Tag &tag) = 0;
    // Every run of text between tags, in order (a "<" that opens no tag and
    // SVG's character data are text too); false gives up on the page.
    virtual bool text(qsizetype start, qsizetype end) = 0;
};

// The page read with `visitor` (may be null) seeing every tag; none when
// the pass gave up or the visitor did.
std::optional<HtmlDocument::LinkScan> read(const QByteArray &utf8, Visitor *visitor);

// An attribute value (inAttribute) or raw title text with its character
// references decoded as the parser would; none for a reference the pass
// does not decode as the parser would.
std::optional<QString> decoded(QByteArrayView raw, bool inAttribute);

} // namespace HtmlTagStream
