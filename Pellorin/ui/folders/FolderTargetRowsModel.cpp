// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/FolderTargetRowsModel.h"

#include "Pellorin/ui/folders/FolderSheetIcons.h"

// Holds the picker's already flattened rows and serves them to the list view. setRows swaps in a
// complete new list, and data then answers the name, path, depth and symbol for a row, so the tree
// exists only as a depth number that the delegate turns into indentation.
FolderTargetRowsModel::FolderTargetRowsModel(QObject *parent) : QAbstractListModel(parent) {}

void FolderTargetRowsModel::setRows(QList<FlatArchivItem> rows)
{
    // The swap must lie between the two reset calls, so that views discard indexes into the old
    // rows.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int FolderTargetRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat model has no children below a row, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FolderTargetRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const FlatArchivItem &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the name because the delegate may cut it short.
    case Qt::ToolTipRole:
        return row.folder.name;
    case Qt::DecorationRole:
        return FolderSheetIcons::icon(QStringLiteral("folder"));
    case pathRole:
        return row.folder.path;
    case depthRole:
        return row.level;
    default:
        return {};
    }
}

QHash<int, QByteArray> FolderTargetRowsModel::roleNames() const
{
    return {{Qt::DisplayRole, "name"}, {pathRole, "path"}, {depthRole, "depth"}};
}
