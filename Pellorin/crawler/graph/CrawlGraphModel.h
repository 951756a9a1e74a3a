// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One saved page of a crawl as a dot of the link graph.
struct CrawlGraphNode {
    qint64 id = 0; // position in the model's node list; edges and layout buffers use it
    QString uuid;
    QString dirName;
    QString title;
    QString urlString;
    qint64 depth = 0;
    bool isLandingPage = false;
    qint64 degree = 0; // distinct pages linked with, in either direction

    bool operator==(const CrawlGraphNode &) const = default;
};

// An unordered pair of pages of which at least one links to the other; `a` is
// the page whose link was found first, so direction flags stay stable.
struct CrawlGraphEdge {
    qint32 a = 0;
    qint32 b = 0;
    bool aToB = false;
    bool bToA = false;

    bool operator==(const CrawlGraphEdge &) const = default;
};

// The link graph of one crawl folder.
struct CrawlGraphModel {
    QString sessionID;
    QString title;
    QList<CrawlGraphNode> nodes;
    QList<CrawlGraphEdge> edges;

    // Without the links into pages that a large share of the crawl links to
    // (menus, headers, footers), which otherwise pull every page into one knot.
    // The model itself, unchanged, when nothing is dropped.
    CrawlGraphModel withoutNavigationLinks() const;
    // In-links a page needs to count as a navigation page among `nodeCount` pages.
    static qint64 navigationThreshold(qint64 nodeCount);

    bool operator==(const CrawlGraphModel &) const = default;
};
