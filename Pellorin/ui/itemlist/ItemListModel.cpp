// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemListModel.h"

#include "Pellorin/library/operations/LibraryDragPayload.h"

#include <QMimeData>

// Turns the list's rows into the flat slots a Qt view reads: a slot has a kind and an index into
// m_displayed, negative for the start page and the text rows. setRows either appends below the
// shown slots or resets the model, and rebuildSlots lays out the window of m_renderLimit rows.
// fetchMore widens that window while read rows are left and then emits storeRowsWanted; the answer
// comes back through setRows, which clears m_storeRowsAsked. Slots change between the matching
// begin and end calls, or attached views would keep wrong row numbers.
ItemListModel::ItemListModel(QObject *parent) : QAbstractListModel(parent) {}

// Takes the append path only for an answer to storeRowsWanted whose leading ids equal the rows
// already shown. Anything else resets the model, after which the view's selection has to be
// applied again.
void ItemListModel::setRows(ItemListRows rows, std::optional<ItemRowModel> startPage)
{
    if (startPage) {
        const QString uuid = startPage->uuid;
        rows.removeIf([&uuid](const ItemListRow &row) { return row.id() == uuid; });
    }
    // The next page of a search: the rows shown stay (and so do the current
    // row and the scroll position); the new ones are added below them.
    if (m_storeRowsAsked && !startPage && !m_startPage && rows.size() > m_displayed.size()
        && m_renderLimit >= m_displayed.size()) {
        bool samePrefix = true;
        for (qsizetype i = 0; i < m_displayed.size() && samePrefix; ++i)
            samePrefix = rows.at(i).id() == m_displayed.at(i).id();
        if (samePrefix) {
            appendRows(std::move(rows));
            return;
        }
    }
    beginResetModel();
    m_startPage = std::move(startPage);
    // The start page is also kept wrapped as an ItemListRow, so that listRow can hand out a
    // pointer to it as it does for the rows of m_displayed.
    m_startPageRow.reset();
    if (m_startPage)
        m_startPageRow.emplace(*m_startPage);
    m_displayed = std::move(rows);
    // Requested rows that could not be appended still widen the window by one page, so they do not
    // stay hidden behind "Show More".
    if (m_storeRowsAsked && m_displayed.size() > m_renderLimit)
        m_renderLimit += pageSize;
    m_storeRowsAsked = false;
    rebuildSlots();
    endResetModel();
}

void ItemListModel::appendRows(ItemListRows rows)
{
    m_storeRowsAsked = false;
    const int kept = int(m_displayed.size());
    // The rows already shown may have changed (a crawl's row counts pages read since).
    m_displayed = std::move(rows);
    if (!m_slots.empty() && m_slots.back().kind == RowKind::showMore) {
        const int last = int(m_slots.size()) - 1;
        beginRemoveRows({}, last, last);
        m_slots.pop_back();
        endRemoveRows();
    }
    if (!m_slots.empty())
        emit dataChanged(index(0), index(int(m_slots.size()) - 1));
    // With 250 rows shown, a limit of 250 and 400 rows now read, the limit becomes 500, shown is
    // 400 and 150 rows are added, plus one slot if the store has still more.
    m_renderLimit = std::max<int>(m_renderLimit, kept) + pageSize;
    const int shown = int(std::min<qsizetype>(m_displayed.size(), m_renderLimit));
    const bool more = remainingCount() > 0 || m_unread > 0;
    const int first = int(m_slots.size());
    const int added = shown - kept + (more ? 1 : 0);
    if (added > 0) {
        beginInsertRows({}, first, first + added - 1);
        for (int i = kept; i < shown; ++i)
            m_slots.push_back({m_displayed[i].isItem() ? RowKind::item : RowKind::crawlGroup, i});
        if (more)
            m_slots.push_back({RowKind::showMore, -1});
        endInsertRows();
    }
    emit renderLimitChanged(m_renderLimit);
}

void ItemListModel::resetRenderLimit()
{
    if (m_renderLimit == pageSize)
        return;
    beginResetModel();
    m_renderLimit = pageSize;
    rebuildSlots();
    endResetModel();
    emit renderLimitChanged(m_renderLimit);
}

int ItemListModel::remainingCount() const
{
    return std::max<qsizetype>(0, m_displayed.size() - m_renderLimit);
}

void ItemListModel::rebuildSlots()
{
    m_slots.clear();
    if (m_startPage) {
        // Text slots are told apart by index: -1 is the start page's header and -2 the header of
        // the other pages. The start page itself is an item slot with index -1.
        m_slots.push_back({RowKind::header, -1});
        m_slots.push_back({RowKind::item, -1});
        if (m_displayed.isEmpty())
            return;
        m_slots.push_back({RowKind::header, -2});
    }
    const int shown = int(std::min<qsizetype>(m_displayed.size(), m_renderLimit));
    m_slots.reserve(m_slots.size() + shown + 1);
    for (int i = 0; i < shown; ++i)
        m_slots.push_back({m_displayed[i].isItem() ? RowKind::item : RowKind::crawlGroup, i});
    if (remainingCount() > 0 || m_unread > 0)
        m_slots.push_back({RowKind::showMore, -1});
}

ItemListModel::RowKind ItemListModel::kind(int row) const
{
    return m_slots.at(row).kind;
}

// The pointer leads into m_displayed or m_startPageRow, so it must not be kept across a call of
// setRows.
const ItemListRow *ItemListModel::listRow(int row) const
{
    if (row < 0 || row >= int(m_slots.size()))
        return nullptr;
    const Slot &slot = m_slots[row];
    if (slot.kind != RowKind::item && slot.kind != RowKind::crawlGroup)
        return nullptr;
    if (slot.index < 0)
        return m_startPageRow ? &*m_startPageRow : nullptr;
    return &m_displayed[slot.index];
}

QString ItemListModel::headerText(int row) const
{
    const Slot &slot = m_slots.at(row);
    // The page count covers the whole list, not just the window, and leaves out the start page,
    // which setRows took from the rows.
    if (slot.kind == RowKind::header)
        return slot.index == -1 ? tr("Start Page") : tr("%n Pages", nullptr, int(m_displayed.size()));
    if (slot.kind == RowKind::showMore)
        return tr("Show More (%n remaining)", nullptr, int(remainingCount() + m_unread));
    return {};
}

static QString selectionValueOf(const ItemListRow &row)
{
    return row.isItem() ? row.item().uuid : row.crawlGroup().landingModel.uuid;
}

int ItemListModel::rowOfSelectionValue(const QString &value) const
{
    for (int i = 0; i < int(m_slots.size()); ++i) {
        if (const ItemListRow *row = listRow(i); row && selectionValueOf(*row) == value)
            return i;
    }
    return -1;
}

int ItemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_slots.size());
}

QVariant ItemListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_slots.size()))
        return {};
    const int row = index.row();
    const ItemListRow *listed = listRow(row);
    switch (role) {
    case KindRole:
        return int(kind(row));
    case IdentityRole:
        return listed ? QVariant(listed->id()) : QVariant();
    case SelectionValueRole:
        return listed ? QVariant(selectionValueOf(*listed)) : QVariant();
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (!listed)
            return headerText(row);
        return listed->isItem() ? listed->item().title : listed->crawlGroup().title;
    case Qt::ToolTipRole:
        return listed && listed->isItem() ? QVariant(listed->item().title) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags ItemListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (kind(index.row())) {
    case RowKind::item:
    case RowKind::crawlGroup:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    case RowKind::showMore:
        return Qt::ItemIsEnabled;
    case RowKind::header:
        break;
    }
    return Qt::NoItemFlags;
}

bool ItemListModel::canFetchMore(const QModelIndex &parent) const
{
    // While an answer from the store is awaited, unread rows alone do not count, so scrolling at
    // the end does not ask twice.
    return !parent.isValid() && (remainingCount() > 0 || (m_unread > 0 && !m_storeRowsAsked));
}

void ItemListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    if (remainingCount() == 0) {
        // Set before the signal, because a receiver may call setRows directly from it, and setRows
        // must find the flag to append and then clear it.
        m_storeRowsAsked = true;
        emit storeRowsWanted();
        return;
    }
    // Rows are appended in place of the "Show More" row, so the rows above keep their selection.
    const int first = int(m_slots.size()) - 1;
    const int added = std::min(pageSize, remainingCount());
    // With 600 rows and a limit of 250, 350 remain: 250 rows and a new "Show More" go in at 250 to
    // 500. The next call adds the last 100 at 500 to 599, without that row if nothing is unread.
    const bool moreAfter = remainingCount() > pageSize || m_unread > 0;
    beginRemoveRows({}, first, first);
    m_slots.pop_back();
    endRemoveRows();
    m_renderLimit += pageSize;
    const int firstIndex = m_renderLimit - pageSize;
    beginInsertRows({}, first, first + added - (moreAfter ? 0 : 1));
    for (int i = 0; i < added; ++i) {
        const int at = firstIndex + i;
        m_slots.push_back({m_displayed[at].isItem() ? RowKind::item : RowKind::crawlGroup, at});
    }
    if (moreAfter)
        m_slots.push_back({RowKind::showMore, -1});
    endInsertRows();
    emit renderLimitChanged(m_renderLimit);
}

QStringList ItemListModel::mimeTypes() const
{
    return {LibraryDragPayload::contentType()};
}

QMimeData *ItemListModel::mimeData(const QModelIndexList &indexes) const
{
    return mimeDataProvider ? mimeDataProvider(indexes) : nullptr;
}
