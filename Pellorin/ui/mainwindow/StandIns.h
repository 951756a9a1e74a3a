// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Small stand-ins for the columns and sheets that neighbouring windows
// provide. Each offers what the main window calls, so the real view takes
// its place with a one-line change.

#include <QDialog>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

class Item;
class ItemViewerPane;
class QLabel;

// The detail column's view of one item: for now its viewers, with the
// switcher between them.
class ItemDetailViewStandIn : public QWidget
{
    Q_OBJECT
public:
    explicit ItemDetailViewStandIn(QWidget *parent = nullptr);
    void setItem(const std::shared_ptr<Item> &item);
    std::shared_ptr<Item> item() const { return m_item; }
    ItemViewerPane *viewers() const { return m_viewers; }

private:
    std::shared_ptr<Item> m_item;
    ItemViewerPane *m_viewers;
};

// The tag editor sheet for one stored item.
class TagEditorViewStandIn : public QDialog
{
    Q_OBJECT
public:
    TagEditorViewStandIn(std::shared_ptr<Item> item, QWidget *parent = nullptr);
    std::shared_ptr<Item> item() const { return m_item; }

private:
    std::shared_ptr<Item> m_item;
};
