// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListQueryCore.h"

#include "Pellorin/itemlist/ItemListSelection.h"
#include "Pellorin/library/model/ContentSortOption.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/search/SearchIndexStatus.h"

#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/Predicate.h"
#include "platform/objectstore/SearchFold.h"
#include "platform/objectstore/StoredRow.h"
#include "searchindex/SearchIndexManager.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>

namespace ItemListQueryCore {
namespace {

constexpr qint64 recentFetchLimit = 100;
constexpr qint64 recentRowLimit = 100;
constexpr qint64 recentWidenedLimit = 1000;

// The search's own case-blind, composition-blind match: the same one the
// store's searched-text condition makes.
using SearchFold::composed;

ListedItem listed(const std::shared_ptr<Item> &item)
{
    return ListedItem{std::make_shared<const ItemRowModel>(*item), item->physicalFolderPath(), item->collections(),
                      item};
}

ListedItems fetchObjects(ModelContext &context, const FetchDescriptor<Item> &descriptor)
{
    auto fetched = context.fetch(descriptor);
    if (!fetched)
        return {};
    ListedItems items;
    items.reserve(fetched->size());
    for (const auto &item : *fetched)
        items.push_back(listed(item));
    return items;
}

// The attributes a row and the filters read, in the order fetchColumns reads them.
const QStringList &listedAttributes()
{
    static const QStringList attributes{
        QStringLiteral("uuid"),          QStringLiteral("url"),
        QStringLiteral("title"),         QStringLiteral("domain"),
        QStringLiteral("capturedAt"),    QStringLiteral("tags"),
        QStringLiteral("sizeBytes"),     QStringLiteral("physicalFolderPath"),
        QStringLiteral("collections"),   QStringLiteral("isFavorite"),
        QStringLiteral("isRead"),        QStringLiteral("isPinned"),
        QStringLiteral("contentPending"), QStringLiteral("hasHtmlFormat"),
        QStringLiteral("hasMarkdownFormat"), QStringLiteral("crawlSessionID"),
        QStringLiteral("isCrawlLandingPage"),
    };
    return attributes;
}

// One shared copy per distinct stored text.
class TextPool
{
public:
    QString text(const StoredRow &row, int index)
    {
        const std::optional<QByteArrayView> bytes = row.textBytes(index);
        if (!bytes)
            return row.text(index);
        const QByteArray key = QByteArray::fromRawData(bytes->data(), bytes->size());
        if (const auto it = m_texts.constFind(key); it != m_texts.constEnd())
            return *it;
        const QString text = row.text(index);
        m_texts.insert(QByteArray(bytes->data(), bytes->size()), text);
        return text;
    }

    QStringList textList(const StoredRow &row, int index)
    {
        const std::optional<QByteArrayView> bytes = row.textBytes(index);
        if (!bytes || *bytes == QByteArrayView("[]"))
            return row.textList(index);
        const QByteArray key = QByteArray::fromRawData(bytes->data(), bytes->size());
        if (const auto it = m_lists.constFind(key); it != m_lists.constEnd())
            return *it;
        const QStringList list = row.textList(index);
        m_lists.insert(QByteArray(bytes->data(), bytes->size()), list);
        return list;
    }

private:
    QHash<QByteArray, QString> m_texts;
    QHash<QByteArray, QStringList> m_lists;
};

// Row models made many at a time: a whole list is one allocation per block
// instead of one per row. A block lives while any row of it is held.
class RowModelBlocks
{
public:
    std::shared_ptr<ItemRowModel> next()
    {
        if (!m_block || m_used == blockSize) {
            m_block = std::make_shared_for_overwrite<std::array<ItemRowModel, blockSize>>();
            m_used = 0;
        }
        return std::shared_ptr<ItemRowModel>(m_block, &(*m_block)[m_used++]);
    }

private:
    static constexpr size_t blockSize = 128;
    std::shared_ptr<std::array<ItemRowModel, blockSize>> m_block;
    size_t m_used = 0;
};

// The items in the order they came.
ItemRefs inFetchOrder(const ListedItems &items)
{
    ItemRefs refs;
    refs.reserve(items.size());
    for (const ListedItem &item : items)
        refs.push_back(&item);
    return refs;
}

// Newest first, then uuid by code point: the order the store sorts in. The
// items stay where they were read; only pointers to them are ordered.
ItemRefs newestFirst(const ListedItems &items)
{
    std::vector<qint64> times(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const QDateTime &date = items[i].row->capturedAt;
        times[i] = date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    }
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (times[a] != times[b])
            return times[a] > times[b];
        return compareCodePoints(items[a].row->uuid, items[b].row->uuid) < 0;
    });
    ItemRefs sorted;
    sorted.reserve(items.size());
    for (size_t index : order)
        sorted.push_back(&items[index]);
    return sorted;
}

// Read with the store's columns; `sortedHere` tells whether the caller orders them.
// With `matched`, a limited read also counts all matches in the same statement.
ListedItems fetchColumns(ModelContext &context, FetchDescriptor<Item> descriptor, bool &sortedHere,
                         std::optional<qint64> *matched = nullptr)
{
    // A whole list is read in table order and sorted here: the store would
    // sort every column it reads, this sorts pointers' worth.
    const bool sortHere = !descriptor.limit;
    sortedHere = sortHere;
    if (sortHere)
        descriptor.sortBy.clear();
    ListedItems items;
    if (descriptor.limit)
        items.reserve(size_t(std::max<qint64>(0, *descriptor.limit)));
    // Folders, domains, sessions and tag lists repeat from item to item: one
    // copy of each serves them all (and is one allocation, not thousands).
    TextPool folders, domains, sessions, lists;
    RowModelBlocks models;
    const auto visit = [&](const StoredRow &v) {
        ListedItem &item = items.emplace_back();
        auto model = models.next();
        ItemRowModel &row = *model;
        row.uuid = v.text(0);
        const QString url = v.text(1);
        row.title = v.text(2);
        row.domain = domains.text(v, 3);
        row.capturedAt = v.timestamp(4);
        row.tags = lists.textList(v, 5);
        row.sizeBytes = v.integer(6);
        item.physicalFolderPath = folders.text(v, 7);
        item.collections = lists.textList(v, 8);
        row.isFavorite = v.boolean(9);
        row.isRead = v.boolean(10);
        row.isPinned = v.boolean(11);
        row.contentPending = v.boolean(12);
        row.hasHtmlFormat = v.boolean(13);
        row.hasMarkdownFormat = v.boolean(14);
        if (v.textBytes(15))
            row.crawlSessionID = sessions.text(v, 15);
        else
            row.crawlSessionID = v.optionalText(15);
        row.isCrawlLandingPage = v.boolean(16);
        row.transfer = ItemTransferData{row.uuid, row.title, url, row.domain};
        item.row = std::move(model);
    };
    if (matched && descriptor.limit) {
        const auto read = context.readValuesCounting(descriptor.request(), listedAttributes(), visit);
        if (!read)
            return {};
        *matched = read->matched;
        return items;
    }
    if (!context.readValues(descriptor.request(), listedAttributes(), visit))
        return {};
    return items;
}

std::optional<FullTextMatches> fullTextMatches(const ItemListRequest &request, Corlith::SearchIndexManager &index)
{
    if (!request.searchFullText || !request.hasSearch())
        return std::nullopt;
    try {
        return index.searchIDs(request.searchText);
    } catch (...) {
        // A closed index or a failed statement: the page text simply finds nothing.
        return FullTextMatches();
    }
}

// The items whose page text a search found, as a JSON array of their
// identifiers for the store's condition; none when the page text is not searched.
std::optional<QByteArray> fullTextArray(const ItemListRequest &request, Corlith::SearchIndexManager &index)
{
    if (!request.searchFullText || !request.hasSearch())
        return std::nullopt;
    try {
        return index.searchIDsArray(request.searchText);
    } catch (...) {
        // A closed index or a failed statement: the page text simply finds nothing.
        return QByteArrayLiteral("[]");
    }
}

// The page-text matches among the first `snippetRowLimit` rows carry their
// snippet; the shared row models stay as fetched. Without `matches` every
// item row there is asked for: the index answers only for those it finds.
void addSnippets(ItemListRows &rows, const ItemListRequest &request, const FullTextMatches *matches,
                 Corlith::SearchIndexManager &index)
{
    const qsizetype shown = std::min<qsizetype>(rows.size(), snippetRowLimit);
    QStringList wanted;
    for (qsizetype i = 0; i < shown; ++i) {
        if (rows.at(i).isItem() && (!matches || matches->contains(rows.at(i).item().uuid)))
            wanted.append(rows.at(i).item().uuid);
    }
    if (wanted.isEmpty())
        return;
    const QHash<QString, QString> snippets = pageSnippets(request.searchText, wanted, index);
    for (qsizetype i = 0; i < shown; ++i) {
        ItemListRow &row = rows[i];
        if (!row.isItem())
            continue;
        const QString snippet = snippets.value(row.item().uuid);
        if (snippet.isEmpty())
            continue;
        ItemRowModel model = row.item();
        model.searchSnippet = snippet;
        row = ItemListRow(std::move(model));
    }
}

bool matchesSearch(const ListedItem &item, const QString &searched, const std::optional<FullTextMatches> &fullText)
{
    const ItemRowModel &row = *item.row;
    if (containsIgnoringCase(row.title, searched) || containsIgnoringCase(row.domain, searched))
        return true;
    for (const QString &tag : row.tags) {
        if (containsIgnoringCase(tag, searched))
            return true;
    }
    return fullText && fullText->contains(row.uuid);
}

std::vector<std::shared_ptr<SmartCollection>> allSmartCollections(ModelContext &context)
{
    auto fetched = context.fetch(FetchDescriptor<SmartCollection>{});
    return fetched ? std::move(*fetched) : std::vector<std::shared_ptr<SmartCollection>>();
}

// An item row, or nothing while a crawl of grouped pages is still folding.
bool isGrouped(const ListedItem &item, const std::optional<QString> &openedFolder)
{
    if (!item.row->crawlSessionID)
        return false;
    return !openedFolder || ItemListSelection::lastPathComponent(item.physicalFolderPath) != *openedFolder;
}

bool isTextOrder(ContentSortOption option)
{
    switch (option) {
    case ContentSortOption::titleAZ:
    case ContentSortOption::titleZA:
    case ContentSortOption::domainAZ:
    case ContentSortOption::domainZA:
        return true;
    default:
        return false;
    }
}

int compareBytes(const QByteArray &a, const QByteArray &b)
{
    const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

QByteArray textSortKey(const QString &text)
{
    return composed(text).toUtf8();
}

void sortItems(ItemRefs &items, ContentSortOption option)
{
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    if (isTextOrder(option)) {
        // UTF-8 bytes of the composed form order as the texts' code points do,
        // so each comparison is a memcmp and each text is composed once.
        const bool byTitle = option == ContentSortOption::titleAZ || option == ContentSortOption::titleZA;
        const bool ascending = option == ContentSortOption::titleAZ || option == ContentSortOption::domainAZ;
        std::vector<QByteArray> keys;
        keys.reserve(items.size());
        for (const ListedItem *item : items)
            keys.push_back(textSortKey(byTitle ? item->row->title : item->row->domain));
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int c = compareBytes(keys[a], keys[b]);
            return ascending ? c < 0 : c > 0;
        });
    } else {
        std::vector<ContentSortKeys> keys;
        keys.reserve(items.size());
        for (const ListedItem *item : items)
            keys.push_back({item->row->capturedAt, item->row->title, item->row->domain, item->row->sizeBytes});
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return ContentSort::areInIncreasingOrder(keys[a], keys[b], option);
        });
    }
    ItemRefs sorted;
    sorted.reserve(items.size());
    for (size_t index : order)
        sorted.push_back(items[index]);
    items = std::move(sorted);
}

bool containsIgnoringCase(const QString &text, const QString &searched)
{
    return SearchFold::contains(text, searched);
}

std::optional<QString> openedFolderName(const ItemListRequest &request)
{
    if (!request.selectsFolder())
        return std::nullopt;
    return ItemListSelection::lastPathComponent(*request.selectedCollection);
}

namespace {

// The sidebar scope of a list, as one rule: the condition the store applies
// and the test an item read in memory passes say the same thing, so a list
// read by either way holds the same items. A search of the whole library
// has no scope; a smart collection's rules (asked when none of these is
// selected) only objects answer, so they are not a rule of this kind.
struct ScopeRule {
    std::optional<Predicate> condition;              // none: every item
    std::function<bool(const ListedItem &)> keeps;   // none: every item
};

ScopeRule scopeRule(const ItemListRequest &request)
{
    if (request.isWholeLibrarySearch())
        return {};
    if (request.selectedTag) {
        const QString tag = *request.selectedTag;
        return {Item::Key::tags.contains(tag), [tag](const ListedItem &item) { return item.row->tags.contains(tag); }};
    }
    if (request.selectsFolder()) {
        const QString name = ItemListSelection::lastPathComponent(*request.selectedCollection);
        return {Item::Key::physicalFolderPath.lastPathComponentIs(name), [name](const ListedItem &item) {
                    return ItemListSelection::lastPathComponent(item.physicalFolderPath) == name;
                }};
    }
    if (request.selectsCollection()) {
        const QString path = *request.selectedCollection;
        return {Item::Key::collections.contains(path),
                [path](const ListedItem &item) { return item.collections.contains(path); }};
    }
    if (request.selectedSmartCollectionID)
        return {};
    switch (request.selectedFilter) {
    case SidebarFilter::inbox:
        return {Item::Key::physicalFolderPath.contains(QStringLiteral("Inbox")),
                [](const ListedItem &item) { return item.physicalFolderPath.contains(QLatin1String("Inbox")); }};
    case SidebarFilter::favorites:
        return {Item::Key::isFavorite == true, [](const ListedItem &item) { return item.row->isFavorite; }};
    case SidebarFilter::unread:
        // A row without the flag is unread, as the item reads it.
        return {!(Item::Key::isRead == true), [](const ListedItem &item) { return !item.row->isRead; }};
    case SidebarFilter::recent:
    case SidebarFilter::allItems:
        break;
    }
    return {};
}

} // namespace

FetchDescriptor<Item> makeFetchDescriptor(const ItemListRequest &request)
{
    FetchDescriptor<Item> descriptor;
    descriptor.sortBy = {Item::Key::capturedAt.descending(), Item::Key::uuid.ascending()};

    if (request.selectsFolder() && !request.selectedTag && !request.isWholeLibrarySearch()) {
        // Wider than the folder's own items: the crawls kept in folders
        // inside it get a row of their own too (buildRows); the scope's test
        // then keeps the folder's own items.
        descriptor.predicate
            = Item::Key::physicalFolderPath.contains(ItemListSelection::lastPathComponent(*request.selectedCollection));
        return descriptor;
    }
    if (std::optional<Predicate> condition = scopeRule(request).condition)
        descriptor.predicate = std::move(*condition);
    if (request.selectedFilter == SidebarFilter::recent && request.isRecentView() && !request.hasSearch())
        descriptor.limit = recentFetchLimit;
    return descriptor;
}

ItemRefs filterItems(ModelContext &context, const ItemRefs &fetched, const ItemListRequest &request,
                     const std::optional<FullTextMatches> &fullText)
{
    ItemRefs passed;
    passed.reserve(fetched.size());
    const QString searched = composed(request.searchText);
    if (!request.hasSearch()) {
        passed = fetched;
    } else {
        for (const ListedItem *item : fetched) {
            if (matchesSearch(*item, searched, fullText))
                passed.push_back(item);
        }
    }
    if (request.isWholeLibrarySearch())
        return passed;

    auto keep = [&](auto &&predicate) {
        passed.erase(std::remove_if(passed.begin(), passed.end(), [&](const ListedItem *item) { return !predicate(*item); }),
                     passed.end());
    };
    if (const ScopeRule rule = scopeRule(request); rule.keeps) {
        keep(rule.keeps);
    } else if (request.selectedSmartCollectionID) {
        const auto all = allSmartCollections(context);
        const auto selected = std::find_if(all.begin(), all.end(), [&](const auto &collection) {
            return collection->id() == *request.selectedSmartCollectionID;
        });
        if (selected == all.end())
            return {};
        keep([&](const ListedItem &item) {
            return item.object && SmartCollection::matchesIncludingChildren(*item.object, **selected, all);
        });
    }
    return passed;
}

std::optional<QString> crawlFolderPath(const std::optional<QString> &archivRootPath, const QString &relativePath)
{
    if (!archivRootPath)
        return std::nullopt;
    QString relative = relativePath;
    while (relative.endsWith(QLatin1Char('/')))
        relative.chop(1);
    if (!SafePath::confine(*archivRootPath, relative))
        return std::nullopt;
    QString root = *archivRootPath;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root.endsWith(QLatin1Char('/')) ? root + relative : root + QLatin1Char('/') + relative;
}

CrawlGroupInfo makeCrawlGroup(const QString &sessionID, const ItemRefs &items,
                              const std::optional<QString> &archivRootPath)
{
    CrawlGroupInfo group;
    group.sessionID = sessionID;
    if (items.empty())
        return group;
    const ListedItem &first = *items.front();
    group.folderRelativePath = first.physicalFolderPath;
    group.domain = first.row->domain;
    group.pageCount = qint64(items.size());
    group.title = ItemListSelection::lastPathComponent(group.folderRelativePath);

    const ListedItem *landing = nullptr;
    const ListedItem *earliest = nullptr;
    // Any capture date is later than this, as the distant past is.
    QDateTime latest = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, Qt::UTC);
    qint64 total = 0;
    group.items.reserve(qsizetype(items.size()));
    for (const ListedItem *item : items) {
        if (!landing && item->row->isCrawlLandingPage)
            landing = item;
        if (!earliest || item->row->capturedAt < earliest->row->capturedAt)
            earliest = item;
        if (item->row->capturedAt > latest)
            latest = item->row->capturedAt;
        total += item->row->sizeBytes;
        group.items.append(*item->row);
    }
    group.latestDate = latest;
    group.totalSizeBytes = total;
    group.landingModel = *(landing ? landing : earliest)->row;
    group.folderAbsolutePath = crawlFolderPath(archivRootPath, group.folderRelativePath);
    return group;
}

QList<CrawlGroupInfo> makeCrawlGroups(const QStringList &sessionOrder, const QHash<QString, ItemRefs> &sessions,
                                      const std::optional<QString> &archivRootPath)
{
    QList<CrawlGroupInfo> groups;
    groups.reserve(sessionOrder.size());
    for (const QString &session : sessionOrder)
        groups.append(makeCrawlGroup(session, sessions.value(session), archivRootPath));
    return groups;
}

ItemListRows buildRows(const ItemRefs &sorted, const ItemRefs &fetched, const ItemListRequest &request)
{
    ItemListRows rows;
    rows.reserve(qsizetype(sorted.size()));
    if (!request.groupCrawls) {
        for (const ListedItem *item : sorted)
            rows.append(ItemListRow(item->row));
        return rows;
    }

    // One pass: a crawl's row takes the place of its first page, and is made
    // once all its pages are known.
    const std::optional<QString> opened = openedFolderName(request);
    struct Crawl {
        qsizetype row;
        ItemRefs pages;
    };
    QHash<QString, qsizetype> crawlOf;
    std::vector<Crawl> crawls;
    for (const ListedItem *item : sorted) {
        if (!isGrouped(*item, opened)) {
            rows.append(ItemListRow(item->row));
            continue;
        }
        const QString &session = *item->row->crawlSessionID;
        auto found = crawlOf.constFind(session);
        if (found == crawlOf.cend()) {
            found = crawlOf.insert(session, qsizetype(crawls.size()));
            crawls.push_back({rows.size(), {}});
            rows.append(ItemListRow(item->row));
        }
        crawls[size_t(found.value())].pages.push_back(item);
    }
    QSet<QString> emitted;
    for (auto it = crawlOf.cbegin(); it != crawlOf.cend(); ++it) {
        const Crawl &crawl = crawls[size_t(it.value())];
        rows[crawl.row] = ItemListRow(makeCrawlGroup(it.key(), crawl.pages, request.archivRootPath));
        emitted.insert(it.key());
    }

    if (!opened || request.hasSearch())
        return rows;
    // Crawls kept in folders inside the opened folder: each one row, ahead of the folder's own items.
    QStringList order;
    QHash<QString, ItemRefs> nested;
    for (const ListedItem *item : fetched) {
        if (!item->row->crawlSessionID || emitted.contains(*item->row->crawlSessionID))
            continue;
        const QString parent = ItemListSelection::parentPath(item->physicalFolderPath);
        if (parent.isEmpty() || ItemListSelection::lastPathComponent(parent) != *opened)
            continue;
        const QString &session = *item->row->crawlSessionID;
        auto &pages = nested[session];
        if (pages.empty())
            order.append(session);
        pages.push_back(item);
    }
    if (order.isEmpty())
        return rows;
    QList<CrawlGroupInfo> groups = makeCrawlGroups(order, nested, request.archivRootPath);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const CrawlGroupInfo &a, const CrawlGroupInfo &b) { return a.latestDate > b.latestDate; });
    ItemListRows combined;
    combined.reserve(groups.size() + rows.size());
    for (CrawlGroupInfo &group : groups)
        combined.append(ItemListRow(std::move(group)));
    combined.append(rows);
    return combined;
}

QHash<QString, QString> pageSnippets(const QString &searchText, const QStringList &itemUuids,
                                     Corlith::SearchIndexManager &index)
{
    try {
        return index.searchPageSnippets(searchText, itemUuids);
    } catch (...) {
        // A closed index or a failed statement: no snippets, the rows stay as they are.
        return {};
    }
}

namespace {

// The search's text in a title, domain or tag, or `pageText`, within the scope.
std::optional<Predicate> searchCondition(const ItemListRequest &request, const std::optional<Predicate> &pageText)
{
    Predicate found = Predicate::searchedTextContains(request.searchText);
    if (pageText)
        found = found || *pageText;
    if (const ScopeRule rule = scopeRule(request); rule.condition)
        return found && *rule.condition;
    if (request.selectedSmartCollectionID && !request.isWholeLibrarySearch())
        return std::nullopt;
    return found;
}

} // namespace

std::optional<Predicate> searchPredicate(const ItemListRequest &request,
                                         const std::optional<FullTextMatches> &fullTextMatches)
{
    std::optional<Predicate> pageText;
    if (fullTextMatches && !fullTextMatches->isEmpty())
        pageText = Item::Key::uuid.in(QList<QString>(fullTextMatches->cbegin(), fullTextMatches->cend()));
    return searchCondition(request, pageText);
}

namespace {

// A search answered by the store: only the items that match are read (only
// the first page of them, newest first, when the request asks for one page),
// and the count comes from the same condition.
Result searchRows(ModelContext &context, const ItemListRequest &request, const Predicate &found, bool pageTextFound,
                  bool objects, Corlith::SearchIndexManager &searchIndex)
{
    FetchDescriptor<Item> descriptor;
    descriptor.predicate = found;
    descriptor.sortBy = {Item::Key::capturedAt.descending(), Item::Key::uuid.ascending()};
    const bool byDate = request.sortOption == ContentSortOption::dateNewest;
    if (byDate)
        descriptor.limit = request.firstPageLimit;

    bool sortedHere = false;
    // A page read by columns counts all matches as it reads (the search runs
    // once); objects are counted apart, with the unsaved changes they see.
    std::optional<qint64> counted;
    ListedItems read = objects ? fetchObjects(context, descriptor)
                               : fetchColumns(context, descriptor, sortedHere, &counted);
    ItemRefs passed = sortedHere ? newestFirst(read) : inFetchOrder(read);
    qint64 matched = qint64(passed.size());
    ListedItems crawlPages;
    if (descriptor.limit) {
        FetchDescriptor<Item> all = descriptor;
        all.limit.reset();
        if (counted) {
            matched = *counted;
        } else if (qint64(passed.size()) >= *descriptor.limit) {
            if (const auto total = context.fetchCount(all))
                matched = *total;
        }
        // A crawl's row on the page counts and sizes all its matching pages,
        // also those further down the list.
        const std::optional<QString> opened = openedFolderName(request);
        QStringList sessions;
        QSet<QString> onPage;
        for (const ListedItem *item : passed) {
            onPage.insert(item->row->uuid);
            if (request.groupCrawls && isGrouped(*item, opened) && !sessions.contains(*item->row->crawlSessionID))
                sessions.append(*item->row->crawlSessionID);
        }
        if (!sessions.isEmpty() && matched > qint64(passed.size())) {
            all.predicate = found && Item::Key::crawlSessionID.in(sessions);
            bool pagesSortedHere = false;
            crawlPages = objects ? fetchObjects(context, all) : fetchColumns(context, all, pagesSortedHere);
            const ItemRefs pages = pagesSortedHere ? newestFirst(crawlPages) : inFetchOrder(crawlPages);
            // Older than every item on the page: they follow it, in their order.
            for (const ListedItem *page : pages) {
                if (!onPage.contains(page->row->uuid) && isGrouped(*page, opened))
                    passed.push_back(page);
            }
        }
    }
    if (!byDate)
        sortItems(passed, request.sortOption);

    Result result;
    result.rows = buildRows(passed, passed, request);
    if (request.firstPageLimit && result.rows.size() > *request.firstPageLimit)
        result.rows.remove(*request.firstPageLimit, result.rows.size() - *request.firstPageLimit);
    if (pageTextFound)
        addSnippets(result.rows, request, nullptr, searchIndex);
    result.fetchedCount = qint64(read.size() + crawlPages.size());
    result.matchedCount = matched;
    result.hasMore = descriptor.limit && matched > qint64(passed.size());
    return result;
}

} // namespace

Result computeRows(ModelContext &context, const ItemListRequest &request, std::optional<qint64> extraLimit,
                   Corlith::SearchIndexManager &searchIndex, ReadMode mode)
{
    if (request.hasSearch() && !request.selectedSmartCollectionID) {
        const bool objects = mode == ReadMode::objects || (mode == ReadMode::automatic && context.hasChanges());
        // The status read on both sides of the index's answer: a rebuild that
        // ran at any moment between them may have left the answer short.
        const SearchIndexStatus::Progress before = SearchIndexStatus::shared().progress();
        const std::optional<QByteArray> fullText = fullTextArray(request, searchIndex);
        const SearchIndexStatus::Progress after = SearchIndexStatus::shared().progress();
        // The page-text matches go to the store as the index gave them.
        const bool pageTextFound = fullText && *fullText != QByteArrayView("[]");
        std::optional<Predicate> pageText;
        if (pageTextFound)
            pageText = Predicate::inTextArray(QString::fromLatin1(Item::Key::uuid.name), *fullText);
        Result result = searchRows(context, request, *searchCondition(request, pageText), pageTextFound, objects,
                                   searchIndex);
        result.partial = fullText && (before.rebuilding || after.rebuilding || before.generation != after.generation);
        if (request.isRecentView() && result.rows.size() >= recentRowLimit) {
            result.rows.remove(recentRowLimit, result.rows.size() - recentRowLimit);
            result.hasMore = false;
        }
        return result;
    }

    FetchDescriptor<Item> descriptor = makeFetchDescriptor(request);
    if (extraLimit)
        descriptor.limit = extraLimit;
    if (request.firstPageLimit)
        descriptor.limit = descriptor.limit ? std::min(*descriptor.limit, *request.firstPageLimit)
                                            : *request.firstPageLimit;

    const bool objects = mode == ReadMode::objects || request.selectedSmartCollectionID
        || (mode == ReadMode::automatic && context.hasChanges());
    bool sortedHere = false;
    const ListedItems read = objects ? fetchObjects(context, descriptor) : fetchColumns(context, descriptor, sortedHere);
    const ItemRefs fetched = sortedHere ? newestFirst(read) : inFetchOrder(read);
    // The status read on both sides of the index's answer: a rebuild that
    // ran at any moment between them may have left the answer short.
    const SearchIndexStatus::Progress before = SearchIndexStatus::shared().progress();
    const std::optional<FullTextMatches> fullText = fullTextMatches(request, searchIndex);
    const SearchIndexStatus::Progress after = SearchIndexStatus::shared().progress();
    ItemRefs passed = filterItems(context, fetched, request, fullText);

    if (request.sortOption != ContentSortOption::dateNewest)
        sortItems(passed, request.sortOption);

    Result result;
    result.rows = buildRows(passed, fetched, request);
    if (fullText)
        addSnippets(result.rows, request, &*fullText, searchIndex);
    result.fetchedCount = qint64(fetched.size());
    result.matchedCount = qint64(passed.size());
    result.partial = fullText && (before.rebuilding || after.rebuilding || before.generation != after.generation);
    if (request.isRecentView() && result.rows.size() > recentRowLimit)
        result.rows.remove(recentRowLimit, result.rows.size() - recentRowLimit);
    return result;
}

Result computeRows(ModelContext &context, const ItemListRequest &request, std::optional<qint64> extraLimit)
{
    return computeRows(context, request, extraLimit, Corlith::SearchIndexManager::shared());
}

Result run(ModelContext &context, const ItemListRequest &request, Corlith::SearchIndexManager &searchIndex,
           ReadMode mode)
{
    Result first = computeRows(context, request, std::nullopt, searchIndex, mode);
    const bool widen = request.isRecentView() && !request.firstPageLimit && !request.hasSearch()
        && request.sortOption == ContentSortOption::dateNewest && first.rows.size() < recentRowLimit
        && first.fetchedCount >= recentFetchLimit;
    if (!widen)
        return first;
    return computeRows(context, request, recentWidenedLimit, searchIndex, mode);
}

Result run(ModelContext &context, const ItemListRequest &request)
{
    return run(context, request, Corlith::SearchIndexManager::shared());
}

} // namespace ItemListQueryCore
