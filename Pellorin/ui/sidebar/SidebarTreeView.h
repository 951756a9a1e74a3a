// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTreeView>

class QVariantAnimation;

#include <functional>

class QMimeData;
class SidebarDelegate;

// The sidebar's one list. It leaves drawing to the delegate and decisions
// to the sidebar: which drags a row or header takes, what a drop does, what
// a row offers when dragged, and what a click on a chevron or on a header's
// add button means.
class SidebarTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit SidebarTreeView(QWidget *parent = nullptr);

    void setSidebarDelegate(SidebarDelegate *delegate);

    // `fromThisProcess`: the drag started in this program (only then are
    // folder and collection payloads taken).
    std::function<bool(const QMimeData &, const QModelIndex &, bool fromThisProcess)> canDrop;
    std::function<bool(const QMimeData &, const QModelIndex &, bool fromThisProcess, bool lowerHalf)> drop;
    std::function<QMimeData *(const QModelIndex &)> dragData;
    // A press on a folder's chevron or on a header's add button; true when taken.
    std::function<bool(const QModelIndex &, const QPoint &)> pressAt;
    std::function<void(const QModelIndex &, const QPoint &globalPos)> contextMenuAt;

    // How far a row's drop highlight has faded in (0 to 1).
    qreal targetStrength(const QModelIndex &index) const;
    // The picture a drag of the row carries.
    QPixmap dragImage(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setHovered(const QModelIndex &index);
    void setTargeted(const QModelIndex &index);
    void fadeAddButton(int section, qreal to);
    bool acceptsDrag(QDropEvent *event);

    SidebarDelegate *m_delegate = nullptr;
    // The add buttons fade in and out over 0.2 s as the pointer comes and goes.
    QHash<int, qreal> m_addOpacity;
    QHash<int, QVariantAnimation *> m_addFades;
    // Drop highlights fade in and out over 0.2 s as a drag moves from row to row.
    QHash<QPersistentModelIndex, qreal> m_targetStrength;
    QHash<QPersistentModelIndex, QVariantAnimation *> m_targetFades;
    void fadeTarget(const QModelIndex &index, qreal to);
    // A 0.2 s ease-in-out animation that hands each value to `apply` and redraws.
    QVariantAnimation *makeFade(std::function<void(qreal)> apply);
    static void runFade(QVariantAnimation *fade, qreal from, qreal to);
};
