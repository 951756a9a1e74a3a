// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlEvent.h"

#include <QList>
#include <QString>

#include <optional>

// One node of the review tree: a host, a path segment or a query.
struct CrawlTreeNode {
    // The node's path key: the host key for a root, else the parent's id, "/" and the raw label.
    QString id;
    QString label;
    // The page that ends here; absent for a node that is only a folder.
    std::optional<QString> url;
    // Absent rather than empty, so a leaf shows no disclosure control.
    std::optional<QList<CrawlTreeNode>> children;
    // Every page address at or below the node, its own first.
    QStringList subtreeURLs;
};

// Turns the pages a scan found into a tree of their addresses: one root per
// host (and explicit port), one level per path segment, one for the query.
namespace CrawlTreeBuilder {

QList<CrawlTreeNode> build(const QList<DiscoveredPage> &pages);

} // namespace CrawlTreeBuilder
