// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/FileStructureError.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/core/Expected.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

class CrawlFolderIndex;
class FileStructureManager;

// Finds item folders by uuid anywhere below Archiv (a peer may have filed an
// item elsewhere than this machine), picks the folder an incoming item must
// occupy, and swaps an incoming folder into place. File work only: any thread
// but the interface thread.
class ItemFolderLocator
{
public:
    ItemFolderLocator(FileStructureManager &layout, CrawlFolderIndex &crawlIndex);

    // Both walks stop below this depth (Archiv is depth 0).
    static constexpr int maxDepth = 9;

    // Never creates anything. With `indexOnly`, a miss in the cache and the
    // one-time tree index is final (no exhaustive search).
    std::optional<QString> findItemFolder(const QString &uuid, const QString &archiv, bool indexOnly);
    // The folder `meta` must occupy; an existing folder elsewhere is moved
    // there (kept where it is when the move fails). The target need not exist.
    // `canonicalArchiv`: Archiv made canonical once for many items (see
    // `SafePath::canonicalRoot`); made here when not given.
    Expected<QString, FileStructureError> targetItemFolder(const ItemMeta &meta, bool indexOnly,
                                                           const std::optional<QString> &canonicalArchiv = std::nullopt);
    // No snapshots listed, or at least one listed file present.
    static bool hasSnapshotFiles(const ItemMeta &meta, const QString &folder);
    // Puts `incoming` in place of `target` whole: moved there in one step when
    // nothing is in the way, else through a staging folder beside it; an
    // existing target is either fully replaced or left untouched.
    static Expected<bool, QString> placeIncomingFolder(const QString &target, const QString &incoming);

    void remember(const QString &uuid, const QString &folder);
    void forget(const QString &uuid);

    static constexpr const char *stagingPrefix = ".sync-incoming-";

private:
    void indexItemFolders(const QString &folder, int depth);
    std::optional<QString> searchItemFolder(const QString &uuid, const QString &folder, int depth);
    // <archiv>/<relative> in its normal form, confined to Archiv.
    std::optional<QString> parentFolder(const QString &archiv, const QString &relative,
                                        const std::optional<QString> &canonicalArchiv) const;

    FileStructureManager &m_layout;
    CrawlFolderIndex &m_crawlIndex;
    QMutex m_lock; // guards m_cache and m_treeIndexed; never held during file work
    QHash<QString, QString> m_cache;
    bool m_treeIndexed = false;
};
