// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The page that shows an item's Markdown text: the renderer script from the
// application's resources turns the text into HTML in the page itself. The
// text is the saved page's and the renderer passes raw HTML through, so the
// page allows only its own scripts (by a nonce made per page) and local
// files, and loads nothing from the network.
namespace MarkdownReaderPage {

// `nonce` empty: a fresh random one.
QString build(const QString &title, const QString &markdown, const QString &nonce = {});

// The Content-Security-Policy the page carries for `nonce`.
QString contentSecurityPolicy(const QString &nonce);

// The text as it is put between <script> tags: a JSON string literal that no
// "</" inside it can end early.
QString scriptStringLiteral(const QString &text);

QString escapeHTMLText(const QString &text);

} // namespace MarkdownReaderPage
