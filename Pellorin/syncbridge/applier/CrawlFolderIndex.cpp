// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/CrawlFolderIndex.h"

#include "platform/core/AtomicFile.h"

#include <QFile>

#include <sys/stat.h>

// Maps item uuids to page names for a crawl folder by decoding its manifest, and keeps the result
// until the manifest's size or modification time changes. Lookups go through index(), which checks
// the stamp on every call; store() fills the same map from a header the caller already has. The
// lock guards the map only and is not held while files are read.
std::optional<CrawlFolderIndex::FileStamp> CrawlFolderIndex::fileStamp(const QString &file)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Nanoseconds in one number: 5 s and 7 ns become 5000000007, so rewrites within one second can
    // still differ.
    return FileStamp{static_cast<qint64>(info.st_size),
                     static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

std::optional<CrawlFolderIndex::Entry> CrawlFolderIndex::index(const QString &folder)
{
    const QString manifest = folder + QLatin1Char('/') + QLatin1String(CrawlManifest::fileName);
    // Taken before the read: if the manifest is replaced in between, the entry carries the old
    // stamp and the next call reads again.
    const auto stamp = fileStamp(manifest);
    if (!stamp) {
        QMutexLocker locker(&m_lock);
        m_entries.remove(folder);
        return std::nullopt;
    }
    {
        QMutexLocker locker(&m_lock);
        const auto cached = m_entries.constFind(folder);
        if (cached != m_entries.cend() && cached->stamp == *stamp)
            return *cached;
    }
    auto bytes = readWholeFile(manifest);
    auto header = bytes ? CrawlManifest::SyncHeader::decode(*bytes)
                        : Expected<CrawlManifest::SyncHeader, QString>(unexpected(bytes.error()));
    QMutexLocker locker(&m_lock);
    if (!header) {
        // An unreadable manifest must not leave an earlier entry behind.
        m_entries.remove(folder);
        return std::nullopt;
    }
    Entry entry{*stamp, header->sessionID, header->itemDirNamesByUUID()};
    m_entries.insert(folder, entry);
    return entry;
}

void CrawlFolderIndex::store(const CrawlManifest::SyncHeader &header, const QString &manifestFile,
                             const QString &folder)
{
    const auto stamp = fileStamp(manifestFile);
    if (!stamp)
        return;
    Entry entry{*stamp, header.sessionID, header.itemDirNamesByUUID()};
    QMutexLocker locker(&m_lock);
    m_entries.insert(folder, std::move(entry));
}

std::optional<QString> CrawlFolderIndex::pageName(const ItemMeta &meta, const QString &folder)
{
    if (!meta.crawlSessionID)
        return std::nullopt;
    const auto entry = index(folder);
    // The folder may hold another session's manifest, whose names do not apply to this item.
    if (!entry || entry->sessionID != *meta.crawlSessionID)
        return std::nullopt;
    const auto name = entry->namesByUUID.constFind(meta.uuid);
    if (name == entry->namesByUUID.cend())
        return std::nullopt;
    return *name;
}
