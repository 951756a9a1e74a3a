// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/search/SearchIndexSupport.h"
#include "searchindex/IndexEntry.h"

#include <QList>
#include <QSet>
#include <QString>

// Search-index work collected while operations are applied, handed to the
// index once per flush with at most one entry per item.
namespace IndexWorkQueue {

struct Work {
    enum class Kind { index, remove };

    static Work index(Corlith::IndexEntry entry, QString itemFolder, bool contentChanged);
    static Work remove(QString uuid);
    QString uuid() const { return kind == Kind::index ? entry.uuid : removedUuid; }

    Kind kind = Kind::index;
    Corlith::IndexEntry entry;
    QString itemFolder;
    bool contentChanged = false;
    QString removedUuid;
};

struct Compacted {
    QList<Work> work;             // the last entry of each item, in queueing order
    QSet<QString> contentChanged; // items whose page text must be read again
};

// An item updated with new content and then with metadata only still has
// its page read; a removal in between forgets the earlier content change.
Compacted compact(const QList<Work> &queue);

// Body text of an item folder as the index keeps it: the page's words,
// capped at `maxBodyCharacters`. Reads files: not on the interface thread.
QString bodyText(const QString &itemFolder);
constexpr qsizetype maxBodyCharacters = 500000;

// The batch for the index; page text of content-changed items is read now,
// that of the others only when the index does not hold them yet.
QList<SearchIndexSupport::BatchOp> batch(const Compacted &compacted);

} // namespace IndexWorkQueue
