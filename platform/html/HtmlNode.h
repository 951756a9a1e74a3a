// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/html/HtmlError.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class HtmlSelector;

struct HtmlAttribute {
    QString name;
    QString value;
};

// One node of a parsed HTML tree. A single type serves every kind of node so
// the tree stays small and easy to walk; the kind decides which members mean
// something (tag and attributes for elements, data for text, comments and raw
// data). A node owns its children; a parent pointer allows walking upwards.
class HtmlNode {
public:
    enum class Type { document, doctype, element, text, rawData, comment };
    enum class Namespace { html, svg, mathml };

    explicit HtmlNode(Type type);
    static std::unique_ptr<HtmlNode> makeElement(const QString &tagName, Namespace ns = Namespace::html);
    static std::unique_ptr<HtmlNode> makeText(const QString &text);
    // Written out as it is, without escaping (the contents of a style element).
    static std::unique_ptr<HtmlNode> makeRawData(const QString &data);

    HtmlNode(const HtmlNode &) = delete;
    HtmlNode &operator=(const HtmlNode &) = delete;

    // Nodes come from blocks of their own rather than one by one from the
    // allocator (see HtmlNode.cpp).
    static void *operator new(size_t size);
    static void operator delete(void *node) noexcept;

    Type type() const { return m_type; }
    bool isElement() const { return m_type == Type::element; }
    Namespace elementNamespace() const { return m_namespace; }

    // Lower-case for HTML elements; SVG and MathML names keep their case.
    const QString &tagName() const { return m_tagName; }
    void setTagName(const QString &name) { m_tagName = name; }

    // Attribute names are matched without regard to case.
    const QList<HtmlAttribute> &attributes() const { return m_attributes; }
    bool hasAttribute(const QString &name) const;
    std::optional<QString> attribute(const QString &name) const;
    QString attributeValue(const QString &name) const { return attribute(name).value_or(QString()); }
    void setAttribute(const QString &name, const QString &value);
    void removeAttribute(const QString &name);
    void reserveAttributes(qsizetype count) { m_attributes.reserve(count); }
    // An attribute the element does not have yet (the parser gives each name once).
    void appendAttribute(const QString &name, const QString &value) { m_attributes.append({ name, value }); }

    // Text, comment, doctype name or raw data.
    const QString &data() const { return m_data; }
    void setData(const QString &data) { m_data = data; }

    HtmlNode *parent() const { return m_parent; }
    const std::vector<std::unique_ptr<HtmlNode>> &childNodes() const { return m_children; }
    QList<HtmlNode *> children() const; // child elements only
    QList<HtmlNode *> ancestors() const; // parent first; elements only
    int indexInParent() const;

    HtmlNode *appendChild(std::unique_ptr<HtmlNode> child);
    void reserveChildren(size_t count) { m_children.reserve(count); }
    HtmlNode *insertChild(int index, std::unique_ptr<HtmlNode> child);
    // Detaches this node from its parent and hands it to the caller.
    std::unique_ptr<HtmlNode> detach();
    void removeAllChildren();
    // Replaces the contents by one raw data node holding `data`.
    void replaceContentsWithRawData(const QString &data);

    // Descendant elements (not this node) in document order.
    QList<HtmlNode *> select(const HtmlSelector &selector) const;
    // Same, from a selector text; a selector that does not parse matches nothing.
    QList<HtmlNode *> select(const QString &selector) const;
    HtmlNode *selectFirst(const QString &selector) const;
    QList<HtmlNode *> elementsByTagName(const QString &tagName) const;

    // All descendant text, without the contents of scripts and styles, with
    // runs of white space collapsed to one space and trimmed.
    QString text() const;
    // `raw` as text() gives it: runs of white space as one space, none at either end.
    static QString collapsedText(const QString &raw);
    // The raw contents of a script or style element.
    QString rawData() const;

    QString outerHtml() const;
    QString innerHtml() const;

    // Calls `visit` for every descendant element in document order; a false
    // return stops the walk.
    template <typename Visit> bool forEachElement(Visit &&visit) const
    {
        for (const auto &child : m_children) {
            if (child->m_type != Type::element)
                continue;
            if (!visit(child.get()))
                return false;
            if (!child->forEachElement(visit))
                return false;
        }
        return true;
    }

private:
    void collectText(QString &out) const;

    Type m_type;
    Namespace m_namespace = Namespace::html;
    QString m_tagName;
    QString m_data;
    QList<HtmlAttribute> m_attributes;
    HtmlNode *m_parent = nullptr;
    std::vector<std::unique_ptr<HtmlNode>> m_children;
};
