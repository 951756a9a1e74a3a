// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/HTMLLinkExtractor.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CrawlSession;

// The images, fonts and stylesheets of one crawl run, each address
// downloaded once and kept in memory for every page that refers to it. A
// stylesheet is read as one: its imports (with or without url(), imports of
// imports) are downloaded as stylesheets, its other url() references (fonts,
// images) as they are, and each is rewritten to its local name beside it, or
// to its full address when it could not be obtained.
// Lives on the session's thread; callers are coroutines there.
class CrawlAssetStore {
public:
    static constexpr qint64 maximumAssetBytes = 50 * 1024 * 1024;
    static constexpr qint64 requestTimeoutMs = 60000;

    explicit CrawlAssetStore(qint64 maxAssetBytes = maximumAssetBytes)
        : m_maxAssetBytes(maxAssetBytes)
    {
    }

    struct StoredAsset {
        QString name;
        QByteArray data;
        QString address; // where it was downloaded from, fully encoded
        bool operator==(const StoredAsset &) const = default;
    };
    struct Result {
        StoredAsset asset;
        // For a stylesheet: every asset its rewritten text refers to, and
        // theirs in turn, each once, in order of first reference. They go
        // into the same assets folder.
        QList<StoredAsset> nested;
    };

    // The stored asset for `url`, or nothing when it could not be obtained. A
    // call for an address another caller is downloading waits for that
    // download and shares its outcome; failures are remembered for the run.
    QCoro::Task<std::optional<Result>> store(
        const QUrl &url, HTMLLinkExtractor::AssetKind kind, CrawlSession &session, const QUrl &referringURL);

    qsizetype cachedCount() const { return m_cache.size(); }

private:
    struct Entry;
    // The entry of `url`, downloaded unless another caller has it. A
    // stylesheet's own reference (`nested`) to a stylesheet still being
    // downloaded gets that entry unfinished instead of waiting for it: two
    // stylesheets importing each other would wait for ever.
    QCoro::Task<std::shared_ptr<Entry>> lookUpOrDownload(
        QUrl url, HTMLLinkExtractor::AssetKind kind, CrawlSession &session, QUrl referringURL, bool nested);
    QCoro::Task<> download(std::shared_ptr<Entry> entry, QUrl url, HTMLLinkExtractor::AssetKind kind,
        CrawlSession &session, QUrl referringURL);

    qint64 m_maxAssetBytes;
    QHash<QString, std::shared_ptr<Entry>> m_cache;
};
