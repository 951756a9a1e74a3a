// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphModel.h"

#include <algorithm>
#include <vector>

// Thins a crawl's link graph by dropping edges that merely lead into heavily linked pages.
// In-links are counted per page, then compared with half the other pages, at least 6: 10 pages
// give 12 / 2 = 6, 101 give 50. All nodes survive, and their degrees are recounted from the edges
// kept.
qint64 CrawlGraphModel::navigationThreshold(qint64 nodeCount)
{
    // Small crawls get a floor: among a dozen pages, a few shared links say little.
    return std::max<qint64>(nodeCount - 1, 12) / 2;
}

CrawlGraphModel CrawlGraphModel::withoutNavigationLinks() const
{
    const qint64 n = nodes.size();
    if (n < 3)
        return *this;
    std::vector<qint64> inLinks(size_t(n), 0);
    for (const CrawlGraphEdge &edge : edges) {
        if (edge.aToB && edge.b >= 0 && edge.b < n)
            ++inLinks[size_t(edge.b)];
        if (edge.bToA && edge.a >= 0 && edge.a < n)
            ++inLinks[size_t(edge.a)];
    }
    const qint64 threshold = navigationThreshold(n);
    const auto isNavigation = [&](qint32 node) { return node >= 0 && node < n && inLinks[size_t(node)] >= threshold; };

    QList<CrawlGraphEdge> kept;
    kept.reserve(edges.size());
    for (const CrawlGraphEdge &edge : edges) {
        // One direction into an ordinary page is enough to keep the edge, with both flags
        // unchanged, so a menu page stays tied to pages it links to itself.
        if ((edge.aToB && !isNavigation(edge.b)) || (edge.bToA && !isNavigation(edge.a)))
            kept.append(edge);
    }
    if (kept.size() == edges.size())
        return *this;

    CrawlGraphModel result{sessionID, title, nodes, kept};
    for (CrawlGraphNode &node : result.nodes)
        node.degree = 0;
    for (const CrawlGraphEdge &edge : kept) {
        if (edge.a >= 0 && edge.a < n)
            ++result.nodes[edge.a].degree;
        if (edge.b >= 0 && edge.b < n)
            ++result.nodes[edge.b].degree;
    }
    return result;
}
