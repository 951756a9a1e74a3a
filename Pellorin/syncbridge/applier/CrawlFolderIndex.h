// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/disk/ItemMeta.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

// What the crawl.json of each crawl folder says about its pages, kept while
// the file keeps its size and modification time, so that placing the pages of
// a large crawl does not decode the manifest once per page. Any thread.
class CrawlFolderIndex
{
public:
    struct FileStamp {
        qint64 size = 0;
        qint64 modifiedNs = 0; // nanoseconds: a rewrite within the same second must still show
        bool operator==(const FileStamp &) const = default;
    };
    struct Entry {
        FileStamp stamp;
        QString sessionID;
        QHash<QString, QString> namesByUUID;
    };

    static std::optional<FileStamp> fileStamp(const QString &file);

    // The index of <folder>/crawl.json, rebuilt when the file changed; nothing
    // (and no cached entry) when it is missing or does not decode.
    std::optional<Entry> index(const QString &folder);
    // Notes a manifest just written, without reading it back.
    void store(const CrawlManifest::SyncHeader &header, const QString &manifestFile, const QString &folder);
    // The folder name the crawl at `folder` gives the item, when the item
    // belongs to that crawl and its manifest lists it.
    std::optional<QString> pageName(const ItemMeta &meta, const QString &folder);

private:
    QMutex m_lock; // held for single reads and writes of m_entries, never during file work
    QHash<QString, Entry> m_entries;
};
