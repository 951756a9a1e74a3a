// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/ItemListRow.h"

#include <QAbstractListModel>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

class QMimeData;

// The rows the item list shows: item and crawl rows of the render window,
// the two section headers of an open crawl folder and the "Show More" row.
// A view asks for the next rows through canFetchMore/fetchMore when the end
// of the window comes into view, so no more than the window is ever laid out.
// A search read a page at a time has items the store has not given yet: once
// the window holds every row read, the next rows are asked of the store
// (storeRowsWanted) and join the window when they come.
class ItemListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum class RowKind { item, crawlGroup, header, showMore };
    enum Role {
        KindRole = Qt::UserRole + 1,
        IdentityRole,       // the row's ItemListRow id
        SelectionValueRole, // an item's uuid; a crawl row's landing uuid
    };
    static constexpr int pageSize = 250;

    explicit ItemListModel(QObject *parent = nullptr);

    // All current rows; with a start page, it leads its own section and leaves the rest.
    // The render limit stays; a new list (another key) calls resetRenderLimit first.
    void setRows(ItemListRows rows, std::optional<ItemRowModel> startPage);
    void resetRenderLimit();
    // Matching items the rows do not hold yet (set before setRows).
    void setUnreadCount(qint64 count) { m_unread = std::max<qint64>(0, count); }
    qint64 unreadCount() const { return m_unread; }
    int renderLimit() const { return m_renderLimit; }

    const ItemListRows &displayedRows() const { return m_displayed; }
    const std::optional<ItemRowModel> &startPage() const { return m_startPage; }
    int remainingCount() const;

    RowKind kind(int row) const;
    // For item and crawl rows (the start page included); null for the others.
    const ItemListRow *listRow(int row) const;
    QString headerText(int row) const;
    // The model row of a selection value or identity, or -1.
    int rowOfSelectionValue(const QString &value) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    QStringList mimeTypes() const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    // Filled by the view, which knows the selection.
    std::function<QMimeData *(const QModelIndexList &)> mimeDataProvider;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

signals:
    void renderLimitChanged(int limit);
    // The window holds all rows read and the store has more.
    void storeRowsWanted();

private:
    struct Slot {
        RowKind kind;
        int index; // into m_displayed; -1 for the start page and the text rows
    };
    void rebuildSlots();
    void appendRows(ItemListRows rows);

    ItemListRows m_displayed;
    std::optional<ItemRowModel> m_startPage;
    std::optional<ItemListRow> m_startPageRow;
    int m_renderLimit = pageSize;
    qint64 m_unread = 0;
    // More rows were asked of the store: when they come, the window grows by them.
    bool m_storeRowsAsked = false;
    std::vector<Slot> m_slots;
};
