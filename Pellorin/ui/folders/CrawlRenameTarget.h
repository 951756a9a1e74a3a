// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The crawl whose folder is being given a new name, as the item list's crawl
// row knows it: the folder's absolute path (which tells targets apart) and
// the name shown when the sheet opens (the crawl's title, which may differ
// from the folder's name on disk).
struct CrawlRenameTarget {
    QString folderPath;
    QString currentName;

    bool operator==(const CrawlRenameTarget &) const = default;
};
