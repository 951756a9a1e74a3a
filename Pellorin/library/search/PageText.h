// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The words of a saved page that a reader sees, read in one pass over its
// UTF-8 bytes, the way the search index, its snippets and a crawl's saved
// pages all take them.
//
// Tags are read as a browser reads them: a quoted attribute value may hold
// ">", and no attribute value is page text. Scripts, styles, templates,
// noscript and frame contents, comments and declarations are dropped; CDATA
// sections are text inside SVG and MathML only. A frame's "srcdoc" is a
// document of its own: its visible text is read in its place, its scripts are
// not. Runs of white space and markup between words become one space, and
// the common character references are decoded.
namespace PageText {

// The visible text as one line of UTF-8; stops once it holds `byteLimit`
// bytes (the step in progress ends, on a whole character).
QByteArray visibleText(QByteArrayView html, qsizetype byteLimit);

// Whether every character reference in `text` (a page's text outside its
// tags) is one visibleText reads as the character the parser reads it as.
bool readsReferencesAsTheParser(QByteArrayView text);

} // namespace PageText
