// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/CrawlGroupInfo.h"
#include "Pellorin/itemlist/ItemListRequest.h"
#include "Pellorin/itemlist/ItemListRow.h"
#include "Pellorin/itemlist/ItemRowModel.h"
#include "Pellorin/library/model/ContentSortOption.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/Predicate.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class ModelContext;

namespace Corlith {
class SearchIndexManager;
}

// The item list's query: which items are fetched, which pass the search and
// the sidebar scope, in what order, and how the pages of a crawl fold into one
// row. Stateless; runs on the thread of the context it is given (the pipeline
// actor's, or the main context for a quick first page). Nothing here throws or
// reports: a failed fetch is no items, a failed full-text query no matches.
namespace ItemListQueryCore {

struct Result {
    ItemListRows rows;
    qint64 fetchedCount = 0; // items the store returned, before filtering
    // Items that pass the search and the scope: all of them, also when only
    // the first page of rows was read (a search with `firstPageLimit`).
    qint64 matchedCount = 0;
    // The page text was searched while the index lacked items (or while it
    // was being checked or rebuilt): the rows may be fewer than they will be.
    bool partial = false;
    // Only the first `firstPageLimit` items were read and more items match:
    // a larger limit reads on (the rows read so far stay the first rows).
    bool hasMore = false;
};

// How fetched items are read. `columns` reads only what the rows and filters
// use, straight from the store; `objects` materialises whole items. Both give
// the same rows; a smart collection's rules need objects and always get them,
// and so do contexts holding unsaved changes, which only objects see.
enum class ReadMode { automatic, objects, columns };

// One fetched item as the query needs it.
struct ListedItem {
    std::shared_ptr<const ItemRowModel> row; // shared with the item's row

    QString physicalFolderPath;
    QStringList collections;
    std::shared_ptr<Item> object; // only when read as objects
};
using ListedItems = std::vector<ListedItem>;
using ItemRefs = std::vector<const ListedItem *>;

// The selected Archiv folder's name when a folder is selected.
std::optional<QString> openedFolderName(const ItemListRequest &request);

// Newest first, then uuid; the predicate and limit of the first rule that applies.
FetchDescriptor<Item> makeFetchDescriptor(const ItemListRequest &request);

// A search's condition in the store: its text in a title, domain or tag (or
// the page text's `fullTextMatches`), within the sidebar scope. None for a
// smart collection, whose rules only objects can answer.
std::optional<Predicate> searchPredicate(const ItemListRequest &request,
                                         const std::optional<QSet<QString>> &fullTextMatches);

// One pass. `extraLimit` replaces the descriptor's limit; `firstPageLimit` caps it.
Result computeRows(ModelContext &context, const ItemListRequest &request, std::optional<qint64> extraLimit,
                   Corlith::SearchIndexManager &searchIndex, ReadMode mode = ReadMode::automatic);
Result computeRows(ModelContext &context, const ItemListRequest &request, std::optional<qint64> extraLimit = {});

// The full query: one pass, widened to the 1000 newest items when the Recent
// view's crawl grouping left fewer than 100 rows of 100 fetched items.
Result run(ModelContext &context, const ItemListRequest &request, Corlith::SearchIndexManager &searchIndex,
           ReadMode mode = ReadMode::automatic);
Result run(ModelContext &context, const ItemListRequest &request);

// The uuids whose indexed text matched a search of the page text.
using FullTextMatches = QSet<QString>;

// How many rows from the top of a searched list get their page-text snippet
// with the rows: more than the tallest window shows at once, so the first
// screen comes whole while the search's first page is not held back by
// snippets nobody sees yet. The rows past them ask for theirs through
// pageSnippets as soon as the list shows its window.
inline constexpr qsizetype snippetRowLimit = 50;

// The page-text snippets of those of `itemUuids` a search of the page text
// finds (empty when the words were found elsewhere); none when the index fails.
QHash<QString, QString> pageSnippets(const QString &searchText, const QStringList &itemUuids,
                                     Corlith::SearchIndexManager &index);

// The search and the one selection filter that applies, in the order of
// `fetched` (the items as fetched, newest first). `fullTextMatches` holds the
// page-text matches, when asked.
ItemRefs filterItems(ModelContext &context, const ItemRefs &fetched, const ItemListRequest &request,
                     const std::optional<FullTextMatches> &fullTextMatches);
// Rows from the sorted, filtered items and all fetched items (for the crawl
// folders that lie inside an opened folder).
ItemListRows buildRows(const ItemRefs &sorted, const ItemRefs &fetched, const ItemListRequest &request);
// One group per session, in the order the sessions first appear.
QList<CrawlGroupInfo> makeCrawlGroups(const QStringList &sessionOrder, const QHash<QString, ItemRefs> &sessions,
                                      const std::optional<QString> &archivRootPath);
// One crawl from its pages in list order (never empty).
CrawlGroupInfo makeCrawlGroup(const QString &sessionID, const ItemRefs &items,
                              const std::optional<QString> &archivRootPath);

// The crawl folder on disk, or nothing when the stored path would leave Archiv.
std::optional<QString> crawlFolderPath(const std::optional<QString> &archivRootPath, const QString &relativePath);

// A stable sort by one of the orders, as ContentSort orders items (texts by
// the code points of their composed form); dateNewest needs none, the fetch gives it.
void sortItems(ItemRefs &items, ContentSortOption option);
// What the text orders compare: the composed text's UTF-8 bytes.
QByteArray textSortKey(const QString &text);

// Case-insensitive substring match that treats canonically equivalent texts alike.
bool containsIgnoringCase(const QString &text, const QString &searched);

} // namespace ItemListQueryCore
