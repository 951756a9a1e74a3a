// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

// Draws the sidebar's rows: section headers with their add button while the
// pointer is over them, filter rows with their symbol, and folder rows
// and collection rows indented 10 px per level (4 px further out at the top
// level) behind a 12 px disclosure chevron, which stays blank but keeps its
// width on a row without children, so that siblings line up. A row or header under an acceptable drag is
// highlighted in the accent colour.
class SidebarDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SidebarDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Whether a folder or collection row shows its children (the sidebar's expanded sets).
    void setExpansionTest(std::function<bool(const QModelIndex &)> test) { m_isExpanded = std::move(test); }
    void setHovered(const QModelIndex &index) { m_hovered = index; }
    void setTargeted(const QModelIndex &index) { m_targeted = index; }
    QModelIndex hovered() const { return m_hovered; }
    // How far a header's add button has faded in (0 to 1), by section.
    void setAddButtonOpacity(std::function<qreal(int section)> opacity) { m_addOpacity = std::move(opacity); }
    QModelIndex targeted() const { return m_targeted; }
    // How strongly a row shows the drop highlight (0 to 1) while it fades in
    // or out; without it, only the targeted row shows it, fully.
    void setTargetStrength(std::function<qreal(const QModelIndex &)> strength) { m_targetStrength = std::move(strength); }

    // What a dragged folder or collection row shows under the pointer: its
    // symbol and name on a rounded translucent plate.
    QPixmap dragImage(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Where a folder row's content starts: 10 px per level, 4 px further out at level 0.
    static int folderIndent(int level);
    // Mirrored within the row right to left, as the row is painted.
    static QRect chevronRect(const QRect &row, int level, Qt::LayoutDirection direction = Qt::LeftToRight);
    // The add button of a header, right after its title.
    static QRect addButtonRect(const QStyleOptionViewItem &option, const QModelIndex &index);

    static constexpr int leadingMargin = 8;
    static constexpr int chevronWidth = 12;

private:
    std::function<bool(const QModelIndex &)> m_isExpanded;
    std::function<qreal(int section)> m_addOpacity;
    std::function<qreal(const QModelIndex &)> m_targetStrength;
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_targeted;
};
