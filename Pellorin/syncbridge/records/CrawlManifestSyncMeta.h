// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlManifest.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>

// A crawl folder's crawl.json, carried whole as text so that every device
// holds the very same file.
struct CrawlManifestSyncMeta {
    QString sessionID;
    QString relativePath; // the crawl folder, relative to Archiv
    QString manifestJSON;

    bool operator==(const CrawlManifestSyncMeta &) const = default;

    // The largest crawl.json read, the same bound the crawler reads with.
    static constexpr qint64 maxManifestBytes = 256LL * 1024 * 1024;

    // The record of the crawl folder `folder` (at `relativePath` in Archiv),
    // from `bytes` or else from its crawl.json, with the decoded header. None
    // when the file cannot be read, its header does not decode, it is not
    // UTF-8, or none of its page folders exists in the folder: a manifest of
    // pages this device does not hold is not offered. Page folder names come
    // from the header's filtered map and are never followed through a link.
    static std::optional<std::pair<CrawlManifestSyncMeta, CrawlManifest::SyncHeader>> read(
        const QString &folder, const QString &relativePath, const std::optional<QByteArray> &bytes = std::nullopt);

    // The date that orders versions of one crawl's manifest: updatedAt, else
    // finishedAt, else createdAt.
    static QDateTime stamp(const CrawlManifest::SyncHeader &header);

    QJsonObject toJson() const;
    QByteArray encode() const;
    static Expected<CrawlManifestSyncMeta, QString> fromJson(const QJsonObject &object);
    static Expected<CrawlManifestSyncMeta, QString> decode(const QByteArray &data);
};
