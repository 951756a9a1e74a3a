// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlTreeBuilder.h"

#include <QCollator>
#include <QHash>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace CrawlTreeBuilder {
namespace {

// Groups discovered addresses into a mutable tree, then freezes it into the sorted nodes the
// caller gets. build walks each page from its host's root down through its path segments and
// query, adding nodes as needed, so the order of the pages doesn't matter except where two end at
// one node. makeNode then copies the tree recursively, with ordered sorting siblings at each
// level, and gathers addresses from the leaves upwards. The mutable nodes live only as long as one
// build call.
struct MutableNode {
    QString label;
    std::optional<QString> url;
    // Every address that ended here. "/docs" and "/docs/" share a node; the
    // node shows the later one, but unticking it must drop both.
    QStringList endingURLs;
    QHash<QString, std::shared_ptr<MutableNode>> children;
};

// QHash keeps no order, so siblings are sorted by label here before they are frozen.
QList<std::shared_ptr<MutableNode>> ordered(const QHash<QString, std::shared_ptr<MutableNode>> &nodes,
                                            const QCollator &collator)
{
    QList<std::shared_ptr<MutableNode>> list = nodes.values();
    std::stable_sort(list.begin(), list.end(), [&](const auto &a, const auto &b) {
        return collator.compare(a->label, b->label) < 0;
    });
    return list;
}

CrawlTreeNode makeNode(const MutableNode &node, const QString &id, bool isRoot, const QCollator &collator)
{
    CrawlTreeNode frozen;
    frozen.id = id;
    frozen.label = isRoot || node.label.startsWith(u'?') ? node.label : QStringLiteral("/") + node.label;
    frozen.url = node.url;
    // The shown address goes in first, and the check below keeps it from appearing twice: "/docs"
    // then "/docs/" gives "/docs/", "/docs".
    if (node.url)
        frozen.subtreeURLs.append(*node.url);
    for (const QString &url : node.endingURLs) {
        if (!frozen.subtreeURLs.contains(url))
            frozen.subtreeURLs.append(url);
    }
    if (!node.children.isEmpty()) {
        QList<CrawlTreeNode> children;
        for (const auto &child : ordered(node.children, collator)) {
            children.append(makeNode(*child, id + u'/' + child->label, false, collator));
            frozen.subtreeURLs.append(children.last().subtreeURLs);
        }
        frozen.children = std::move(children);
    }
    return frozen;
}

} // namespace

QList<CrawlTreeNode> build(const QList<DiscoveredPage> &pages)
{
    QHash<QString, std::shared_ptr<MutableNode>> roots;
    for (const DiscoveredPage &page : pages) {
        const QUrl url(page.url, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            continue;
        // The scheme is left out, so http and https pages of a host share one root.
        const QString hostKey = url.port() >= 0 ? url.host() + u':' + QString::number(url.port()) : url.host();
        std::shared_ptr<MutableNode> &root = roots[hostKey];
        if (!root) {
            root = std::make_shared<MutableNode>();
            root->label = hostKey;
        }
        // Empty parts are skipped, so "/docs/" gives just "docs" and "/" gives nothing, which puts
        // the page on the root itself.
        QStringList components = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
        const QString query = url.query(QUrl::FullyEncoded);
        if (url.hasQuery() && !query.isEmpty())
            components.append(QStringLiteral("?") + query);
        MutableNode *node = root.get();
        for (const QString &component : components) {
            // A reference into the hash, so the new node is stored at once.
            std::shared_ptr<MutableNode> &child = node->children[component];
            if (!child) {
                child = std::make_shared<MutableNode>();
                child->label = component;
            }
            node = child.get();
        }
        node->url = page.url;
        node->endingURLs.append(page.url);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<CrawlTreeNode> tree;
    for (const auto &root : ordered(roots, collator))
        tree.append(makeNode(*root, root->label, true, collator));
    return tree;
}

} // namespace CrawlTreeBuilder
