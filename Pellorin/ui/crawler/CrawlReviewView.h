// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlTreeBuilder.h"

#include <QHash>
#include <QWidget>

class CrawlSessionController;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class StartAddressRow;
class QToolButton;
class QTreeView;

// The pages a scan found, as a tree of their addresses or, while a filter is
// typed, as a flat list; the user ticks what to download. The selection lives
// in the controller, so the tree and the list share it.
class CrawlReviewView : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlReviewView(CrawlSessionController &controller, QWidget *parent = nullptr);

    const QList<CrawlTreeNode> &tree() const { return m_tree; }
    QList<DiscoveredPage> filteredPages() const;
    void setSearchText(const QString &text);
    void selectAll();
    void deselectAll();
    // Builds the tree from the pages found; the review shows it from then on.
    void rebuildTree();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void refreshChecks();
    void refreshFiltered();
    void addNodes(QStandardItem *parent, const QList<CrawlTreeNode> &nodes);
    void onTreeItemChanged(QStandardItem *item);
    void onPageItemChanged(QListWidgetItem *item);

    CrawlSessionController &m_controller;
    QList<CrawlTreeNode> m_tree;
    QHash<QString, QString> m_titles; // address → the title the scan read
    QString m_searchText;
    bool m_filling = false;
    QLabel *m_count;
    StartAddressRow *m_startURL;
    QPushButton *m_download;
    QLineEdit *m_filter;
    QToolButton *m_clearFilter;
    QLabel *m_matches;
    QLabel *m_selected;
    QStackedWidget *m_pages;
    QTreeView *m_treeView;
    QStandardItemModel *m_treeModel;
    QListWidget *m_list;
    QLabel *m_noMatch;
    QLabel *m_failedNote;
};
