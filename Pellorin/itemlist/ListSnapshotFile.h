// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/ItemListRow.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Database/list-snapshots.json: the first rows of the queries the item list
// ran last, so the next launch shows a list before any query has finished.
// {"entries": {cache key: [row, …]}, "order": [cache key, …]} (oldest first),
// compact, dates as seconds since 2001. A cache: losing it loses nothing.
struct ListSnapshotFile {
    QHash<QString, ItemListRows> entries;
    QStringList order;

    QByteArray encode() const;
    // Strict: any fault anywhere refuses the whole file. A crawl group's
    // folder must be the one its relative path gives below `archivRootPath`
    // (the file is outside input like any other).
    static Expected<ListSnapshotFile, QString> decode(const QByteArray &data,
                                                      const std::optional<QString> &archivRootPath);
};
