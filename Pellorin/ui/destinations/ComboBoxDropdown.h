// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class ComboBoxModel;
class QLabel;
class QListView;
class QModelIndex;
class ComboBoxRowModel;

// One row of a destination list as it is drawn.
struct ComboBoxRow {
    QString key;
    QString name;
    int level = 0;
    QString symbol; // symbol name of the row's icon
    bool operator==(const ComboBoxRow &) const = default;
};

// A destination list: the rows (or a caption when none match) in a rounded,
// shadowed frame that grows with its rows up to `maxHeight`. The highlight
// follows the pointer and the keyboard; a click on a row chooses it.
class ComboBoxDropdown : public QFrame
{
    Q_OBJECT
public:
    static constexpr int indentPerLevel = 14;

    ComboBoxDropdown(ComboBoxModel &model, QWidget *area);

    void setRows(const QList<ComboBoxRow> &rows, const QString &noMatchCaption);
    const QList<ComboBoxRow> &rows() const;
    void setMaxHeight(int maxHeight) { m_maxHeight = maxHeight; }
    // As tall as the rows (or the caption), at most `maxHeight`.
    int preferredHeight() const;
    void setOnChoose(std::function<void(int row)> choose) { m_choose = std::move(choose); }
    // Brings the row with `key` to the middle of the list; an unknown key scrolls nothing.
    void scrollToKey(const QString &key);
    // Whether showing the list scrolls to the model's scroll target.
    void setScrollsWhenShown(bool scrolls) { m_scrollsWhenShown = scrolls; }

    QListView *listView() const { return m_list; }
    QLabel *caption() const { return m_caption; }
    // The row's rectangle in the list view's viewport, for pointing at it.
    QRect rowRect(int row) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ComboBoxModel &m_model;
    ComboBoxRowModel *m_rowModel;
    QListView *m_list;
    QLabel *m_caption;
    int m_maxHeight = 280;
    bool m_scrollsWhenShown = true;
    std::function<void(int)> m_choose;
    QPointF m_lastPointer{-1e9, -1e9};
};
