// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/syncbridge/applier/Succession.h"
#include "Tarvane/journal/SyncResults.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

class CrawlFolderIndex;
class FileStructureManager;
class ItemFolderLocator;

// A crawl folder's crawl.json as other devices write it: the same winner on
// every device (later stamp, then the canonical tie-break), and the crawl's
// page folders renamed to the names the winning manifest gives them. File
// work only, off the interface thread.
class CrawlManifestApplier
{
public:
    CrawlManifestApplier(FileStructureManager &layout, ItemFolderLocator &locator, CrawlFolderIndex &index);

    Expected<SyncApplyResult, QString> applyOperation(const QByteArray &metaJSON, const Succession &succession = {});
    // `relativePath` is the crawl folder below Archiv, `bytes` a whole crawl.json.
    Expected<SyncApplyResult, QString> apply(const QString &relativePath, const QString &sessionID,
                                             const QByteArray &bytes, const Succession &succession = {});

    // Renames stay inside the crawl folder and never replace anything.
    void renameCrawlPages(const CrawlManifest::SyncHeader &header, const QString &folder);

private:
    FileStructureManager &m_layout;
    ItemFolderLocator &m_locator;
    CrawlFolderIndex &m_index;
};
