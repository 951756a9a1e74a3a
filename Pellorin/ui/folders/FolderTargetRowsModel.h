// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/FlatArchivItem.h"

#include <QAbstractListModel>

// The rows of the folder target picker: each folder with its depth, in the
// order shown. Rows are told apart by the folder's path.
class FolderTargetRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { pathRole = Qt::UserRole + 1, depthRole };

    explicit FolderTargetRowsModel(QObject *parent = nullptr);

    void setRows(QList<FlatArchivItem> rows);
    const QList<FlatArchivItem> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<FlatArchivItem> m_rows;
};
