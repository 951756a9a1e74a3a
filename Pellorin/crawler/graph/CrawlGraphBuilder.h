// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlPageRecord.h"
#include "Pellorin/crawler/graph/CrawlGraphModel.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>

// Derives the link graph of a crawl folder from its crawl.json, its pages'
// snapshot.html and their meta.json. Scanning every page's HTML is the costly
// part, so each page's outgoing links are kept in a per-session cache file and
// reused while the page file's size and modification time stay the same.
namespace CrawlGraphBuilder {

// The link cache file, "<Database>/graph-cache/<sessionID>.json".
struct LinkCache {
    struct PageEntry {
        qint64 fileSize = 0;
        double mtime = 0; // seconds since 1970, with fractions
        QStringList outgoing; // folder names, sorted, never the page itself
        bool operator==(const PageEntry &) const = default;
    };
    static constexpr int currentVersion = 2;
    QHash<QString, PageEntry> pages; // by folder name

    // Nothing for a file of another version, one that lacks a key or one
    // that does not decode: such a cache counts as empty.
    static std::optional<LinkCache> decode(const QByteArray &data);
    QByteArray encode() const; // compact
    bool operator==(const LinkCache &) const = default;
};

// What the builder reads of a page's meta.json; a present key of the wrong
// type makes the whole sidecar unreadable.
struct MinimalMeta {
    std::optional<QString> title;
    std::optional<bool> isCrawlLandingPage;
    static std::optional<MinimalMeta> decode(const QByteArray &data);
};

using Progress = std::function<void(int done, int total)>;

// What one build did with the link cache.
struct BuildReport {
    int scannedPages = 0; // pages whose HTML was read, not taken from the cache
    bool cacheWritten = false;
};

// The graph of `crawlFolder`, or nothing when crawl.json cannot be read, no
// page folder exists or `stop` was requested. `cacheDirectory` holds the link
// cache; without it nothing is cached. `progress` is called on the caller's
// thread after each page of the link analysis.
std::optional<CrawlGraphModel> build(const QString &crawlFolder, const std::optional<QString> &cacheDirectory,
                                     const Progress &progress = {}, std::stop_token stop = {},
                                     BuildReport *report = nullptr);

// The folder names of other current pages that `html` links to, sorted.
QStringList outgoingLinks(const QString &html, const CrawlPageRecord &record, const QSet<QString> &currentDirNames,
                          const QHash<QString, QString> &urlIndex);

// Percent escapes decoded as UTF-8; nothing for a broken escape or bytes that
// are no UTF-8.
std::optional<QString> strictPercentDecoded(const QString &text);

} // namespace CrawlGraphBuilder
