// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchIndexRebuild.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/Log.h"
#include "searchindex/SearchIndexManager.h"

#include <QSet>

namespace SearchIndexRebuild {

namespace {
// Large enough that the transactions cost little, small enough that one
// failing batch, which is then applied item by item, stays short.
constexpr qsizetype batchSize = 500;
} // namespace

// Works in three steps: fetch the items, index them in batches, then remove index entries whose
// item was not met on the way. Failures are logged rather than returned, so 0 can mean an empty
// store as well as one that could not be read.
qint64 run(const StoreContainerPtr &container, Corlith::SearchIndexManager &searchIndex, FileStructureManager &layout)
{
    if (!container)
        return 0;
    auto context = container->makeContext();
    if (!context) {
        Log::warning(QStringLiteral("rebuildSearchIndex: no store context: ") + context.error().message());
        return 0;
    }
    std::vector<std::shared_ptr<Item>> items;
    bool fetchedAll = false;
    try {
        auto fetched = (*context)->fetch(FetchDescriptor<Item>{});
        fetchedAll = fetched.has_value();
        if (fetched)
            items = std::move(*fetched);
        else
            Log::warning(QStringLiteral("rebuildSearchIndex.fetch: ") + fetched.error().message());
    } catch (const std::exception &failure) {
        Log::warning(QStringLiteral("Exception caught in rebuildSearchIndex.fetch: ") + QString::fromUtf8(failure.what()));
    }

    QSet<QString> inStore;
    QList<SearchIndexSupport::BatchOp> batch;
    // Clearing after applying lets the same list be filled again; otherwise the next flush would
    // repeat the operations.
    const auto flush = [&] {
        SearchIndexSupport::apply(batch, searchIndex);
        batch.clear();
    };
    for (const auto &item : items) {
        // Skipped items do not enter inStore, so the entries the index may still hold for them are
        // removed below.
        if (!item || item->isDeleted() || !item->context())
            continue;
        try {
            // Recorded before the operation is built: if that throws, the item still counts as
            // present and its old index entry stays.
            inStore.insert(item->uuid());
            batch.append(SearchIndexSupport::indexOperation(*item, layout));
        } catch (const std::exception &failure) {
            Log::warning(QStringLiteral("Exception caught in rebuildSearchIndex(): ") + QString::fromUtf8(failure.what()));
        }
        // With 1200 indexable items this flushes at 500 and at 1000; the last 200 go out with the
        // removals in the final flush.
        if (batch.size() >= batchSize)
            flush();
    }
    // Only after a fetch that worked: an unreadable store must not empty the index.
    if (fetchedAll) {
        try {
            for (const QString &uuid : searchIndex.indexedItemIDs()) {
                if (!inStore.contains(uuid))
                    batch.append(SearchIndexSupport::BatchOp::remove(uuid));
            }
        } catch (const std::exception &failure) {
            Log::warning(QStringLiteral("rebuildSearchIndex: cannot list the indexed items: ")
                         + QString::fromUtf8(failure.what()));
        }
    }
    flush();
    // Counts what was fetched, including items that were skipped or failed.
    return qint64(items.size());
}

} // namespace SearchIndexRebuild
