// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/IndexWorkQueue.h"

#include <QHash>

namespace IndexWorkQueue {

// Turns the queue of index work gathered during applying into one batch of index operations.
// Entries are made by Work::index and Work::remove, compact reduces them to the last one per uuid,
// and batch maps each survivor to a removal, a full index with page text, or a metadata update.
// The content-changed set travels beside the entries because the surviving entry may not carry
// that flag itself.
Work Work::index(Corlith::IndexEntry entry, QString itemFolder, bool contentChanged)
{
    Work work;
    work.kind = Kind::index;
    work.entry = std::move(entry);
    work.itemFolder = std::move(itemFolder);
    work.contentChanged = contentChanged;
    return work;
}

Work Work::remove(QString uuid)
{
    Work work;
    work.kind = Kind::remove;
    work.removedUuid = std::move(uuid);
    return work;
}

Compacted compact(const QList<Work> &queue)
{
    Compacted result;
    QHash<QString, qsizetype> last;
    // Gathers last positions and content flags before anything is kept. For A with content, B,
    // then A with metadata only, last holds A=2 and B=1 and the set holds A; the second pass then
    // yields B, A.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const Work &work = queue.at(i);
        last.insert(work.uuid(), i);
        if (work.kind == Work::Kind::remove)
            result.contentChanged.remove(work.uuid());
        else if (work.contentChanged)
            result.contentChanged.insert(work.uuid());
    }
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (last.value(queue.at(i).uuid()) == i)
            result.work.append(queue.at(i));
    }
    return result;
}

QString bodyText(const QString &itemFolder)
{
    // Pages are stored compressed; reading the file as text would index the
    // loader that unpacks them instead of the page.
    const QString text = SearchIndexSupport::plainText(SearchIndexSupport::readIndexableText(itemFolder));
    return SearchIndexSupport::truncatedToCharacters(text, maxBodyCharacters);
}

QList<SearchIndexSupport::BatchOp> batch(const Compacted &compacted)
{
    using SearchIndexSupport::BatchOp;
    QList<BatchOp> operations;
    operations.reserve(compacted.work.size());
    for (const Work &work : compacted.work) {
        if (work.kind == Work::Kind::remove) {
            operations.append(BatchOp::remove(work.removedUuid));
        } else if (compacted.contentChanged.contains(work.uuid())) {
            operations.append(BatchOp::index(work.entry, Corlith::SearchContent{bodyText(work.itemFolder), std::nullopt}));
        } else {
            // The folder is captured by value because the callback may run after this loop, when
            // the entry it came from could be gone.
            operations.append(BatchOp::metadata(work.entry, [folder = work.itemFolder] {
                return Corlith::SearchContent{bodyText(folder), std::nullopt};
            }));
        }
    }
    return operations;
}

} // namespace IndexWorkQueue
