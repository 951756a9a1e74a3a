// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/html/HtmlError.h"
#include "platform/html/HtmlNode.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

// A parsed HTML document (HTML5 parsing rules, by gumbo) as a mutable tree of
// HtmlNode. Queries go through the root node; the document adds the places a
// page is usually looked at (head, body) and fragment insertion.
class HtmlDocument {
public:
    // Elements nested deeper than this are attached to the ancestor at this
    // depth, as browsers do, so that walking the tree stays within the stack.
    static constexpr int maximumDepth = 512;

    static Expected<HtmlDocument, HtmlError> parse(const QString &html, const QUrl &baseURI = {});
    // The same from text already in UTF-8 (no copy of it is made).
    static Expected<HtmlDocument, HtmlError> parseUtf8(const QByteArray &utf8, const QUrl &baseURI = {});
    // What following a page's links takes, read without building its tree:
    // the href of its first base element that has one, its title as
    // `pageTitle` reads it from the tree (the last non-empty title of the
    // head, else the first non-empty one outside SVG), and the href of every
    // a element that has one, in document order, each value once (at its
    // first place: a page repeats its links).
    struct LinkScan {
        std::optional<QString> baseHref;
        QString title;
        QStringList anchorHrefs;
    };
    static Expected<LinkScan, HtmlError> scanLinksUtf8(const QByteArray &utf8);
    // The same in one pass over the bytes, without the parser; none for a
    // page whose reading needs the parser (scanLinksUtf8 then parses it).
    static std::optional<LinkScan> streamLinksUtf8(const QByteArray &utf8);
    // Nodes of an HTML fragment parsed as the contents of an element named `contextTag`.
    static Expected<std::vector<std::unique_ptr<HtmlNode>>, HtmlError> parseFragment(
        const QString &html, const QString &contextTag = QStringLiteral("body"));

    HtmlDocument(HtmlDocument &&) = default;
    HtmlDocument &operator=(HtmlDocument &&) = default;

    HtmlNode &root() const { return *m_root; }
    const QUrl &baseURI() const { return m_baseURI; }
    HtmlNode *documentElement() const;
    HtmlNode *head() const;
    HtmlNode *body() const;

    QList<HtmlNode *> select(const QString &selector) const { return m_root->select(selector); }
    HtmlNode *selectFirst(const QString &selector) const { return m_root->selectFirst(selector); }

    // Parses `html` in the context of `parent` and puts its nodes in front of
    // the parent's current children.
    static std::optional<HtmlError> prependFragment(HtmlNode &parent, const QString &html);

    QString outerHtml() const { return m_root->outerHtml(); }

private:
    HtmlDocument() = default;
    std::unique_ptr<HtmlNode> m_root;
    QUrl m_baseURI;
};
