// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ItemMenuModel.h"

#include "Pellorin/library/folders/ArchivFolderError.h"

#include <QList>
#include <QString>

#include <optional>

// The disk side of a crawl row's actions. A crawl folder's path comes from
// stored rows, which sidecars and sync peers feed, so every action first
// confines it strictly inside <library>/Archiv.
namespace CrawlFolderActions {

// The folder, cleaned, when it is a real folder strictly below <root>/Archiv
// reached without links; none otherwise.
std::optional<QString> confinedCrawlFolder(const std::optional<QString> &libraryRoot, const QString &folder);

// The user folders under Archiv a crawl can go to, five levels deep, each
// level in case-insensitive name order; never the crawl itself, its current
// parent, item folders, other crawls, "Collections", or anything below those.
QList<CrawlMoveTarget> crawlMoveTargets(const std::optional<QString> &libraryRoot, const CrawlGroupInfo &group);

// Why moving `source` into `destination` is refused, checked in order:
// an Inbox crawl, a move into itself, the same parent, a name taken there.
std::optional<ArchivFolderError> crawlMoveRefusal(const QString &source, const QString &destination);

// After a crawl's pages were deleted: when nothing but crawl.json and hidden
// files remain, the folder goes to the library trash (an undone deletion
// still finds its crawl.json there). Returns whether it went.
bool removeEmptyCrawlFolder(const std::optional<QString> &libraryRoot, const std::optional<QString> &folder);

} // namespace CrawlFolderActions
