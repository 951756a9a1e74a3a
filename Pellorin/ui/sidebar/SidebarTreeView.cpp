// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarTreeView.h"

#include "Pellorin/ui/sidebar/SidebarDelegate.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

// Turns pointer and drag events over the tree into hover, drop-target and drag states. Each event
// finds its row with indexAt, then asks one of the hooks the owner sets (pressAt, contextMenuAt,
// dragData, canDrop, drop) what to do; an unset hook is skipped. The hovered and targeted rows are
// kept in the delegate, while the fade values live in hashes here and reach the delegate through
// callbacks. setSidebarDelegate therefore has to run before highlights work: until then setHovered
// and setTargeted return at once.
SidebarTreeView::SidebarTreeView(QWidget *parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    // Stops the user from expanding rows through the view's own mouse and key handling; expand()
    // and collapse() still work from code.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(false);
    // Without tracking, move events would arrive only while a button is held, and the hover state
    // would not follow the pointer.
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    viewport()->setAutoFillBackground(false);
}

void SidebarTreeView::setSidebarDelegate(SidebarDelegate *delegate)
{
    m_delegate = delegate;
    // The delegate must not be null. Both callbacks capture this view, so the delegate may call
    // them only while the view lives. A section that was never hovered has no entry and reads as
    // 0.
    delegate->setAddButtonOpacity([this](int section) { return m_addOpacity.value(section, 0.0); });
    delegate->setTargetStrength([this](const QModelIndex &index) { return targetStrength(index); });
    setItemDelegate(delegate);
}

void SidebarTreeView::setHovered(const QModelIndex &index)
{
    if (!m_delegate || m_delegate->hovered() == index)
        return;
    // Gives the section number for a header row and -1 for other rows or no row. Moving from the
    // header of section 2 to a plain row gives before = 2 and after = -1, so only the fade-out of
    // section 2 starts.
    const auto headerSection = [](const QModelIndex &row) {
        return row.isValid() && row.data(SidebarModel::rowKindRole).toInt() == int(SidebarModel::RowKind::section)
                   ? row.data(SidebarModel::sectionRole).toInt()
                   : -1;
    };
    // Read before setHovered overwrites the delegate's old row.
    const int before = headerSection(m_delegate->hovered());
    const int after = headerSection(index);
    m_delegate->setHovered(index);
    if (before != after) {
        if (before >= 0)
            fadeAddButton(before, 0.0);
        if (after >= 0)
            fadeAddButton(after, 1.0);
    }
    viewport()->update();
}

QVariantAnimation *SidebarTreeView::makeFade(std::function<void(qreal)> apply)
{
    // The view owns the animation, and each step repaints the viewport because the delegate reads
    // the new value only while painting.
    auto *fade = new QVariantAnimation(this);
    fade->setDuration(200);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade, &QVariantAnimation::valueChanged, this, [this, apply = std::move(apply)](const QVariant &value) {
        apply(value.toReal());
        viewport()->update();
    });
    return fade;
}

void SidebarTreeView::runFade(QVariantAnimation *fade, qreal from, qreal to)
{
    // start() does nothing on a running animation, so it is stopped first. Callers pass the
    // current value as `from`: a fade-in reversed at 0.4 runs from 0.4 to 0 without a jump, still
    // over the full duration.
    fade->stop();
    fade->setStartValue(from);
    fade->setEndValue(to);
    fade->start();
}

void SidebarTreeView::fadeAddButton(int section, qreal to)
{
    // A reference into the hash: the first use of a section inserts a null pointer, which is then
    // filled in place. The animation is kept and reused for that section.
    QVariantAnimation *&fade = m_addFades[section];
    if (!fade)
        fade = makeFade([this, section](qreal value) { m_addOpacity[section] = value; });
    runFade(fade, m_addOpacity.value(section, 0.0), to);
}

void SidebarTreeView::setTargeted(const QModelIndex &index)
{
    if (!m_delegate || m_delegate->targeted() == index)
        return;
    // Copied before the change, so the old row can fade out while the new one fades in. An invalid
    // index only clears the target.
    const QModelIndex before = m_delegate->targeted();
    m_delegate->setTargeted(index);
    if (before.isValid())
        fadeTarget(before, 0.0);
    if (index.isValid())
        fadeTarget(index, 1.0);
    viewport()->update();
}

qreal SidebarTreeView::targetStrength(const QModelIndex &index) const
{
    return m_targetStrength.value(QPersistentModelIndex(index), 0.0);
}

void SidebarTreeView::fadeTarget(const QModelIndex &index, qreal to)
{
    // A persistent index keeps naming the same row when rows are inserted or moved during a fade,
    // so it can serve as hash key and in the lambdas.
    const QPersistentModelIndex row(index);
    QVariantAnimation *&fade = m_targetFades[row];
    if (!fade) {
        fade = makeFade([this, row](qreal value) { m_targetStrength[row] = value; });
        // A faded-out row forgets its animation, so a long drag keeps none.
        connect(fade, &QVariantAnimation::finished, this, [this, row] {
            // A finished fade-in keeps its entry and animation for the later fade-out.
            if (m_targetStrength.value(row, 0.0) > 0)
                return;
            m_targetStrength.remove(row);
            // This runs inside the animation's own finished signal, so it is deleted later, not on
            // the spot.
            if (QVariantAnimation *done = m_targetFades.take(row))
                done->deleteLater();
        });
    }
    runFade(fade, m_targetStrength.value(row, 0.0), to);
}

QPixmap SidebarTreeView::dragImage(const QModelIndex &index)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.widget = this;
    return m_delegate ? m_delegate->dragImage(option, index) : QPixmap();
}

void SidebarTreeView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press taken by the hook never reaches the base class, so it neither changes the selection
    // nor begins a drag.
    if (event->button() == Qt::LeftButton && pressAt && index.isValid() && pressAt(index, event->position().toPoint())) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void SidebarTreeView::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(indexAt(event->position().toPoint()));
    QTreeView::mouseMoveEvent(event);
}

void SidebarTreeView::leaveEvent(QEvent *event)
{
    // No move event follows once the pointer is outside, so the hover is cleared here.
    setHovered({});
    QTreeView::leaveEvent(event);
}

void SidebarTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (contextMenuAt && index.isValid())
        contextMenuAt(index, event->globalPos());
}

void SidebarTreeView::startDrag(Qt::DropActions)
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !dragData)
        return;
    QMimeData *mime = dragData(index);
    // A null result means that the row offers nothing to drag.
    if (!mime)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPixmap image = dragImage(index);
    if (!image.isNull()) {
        drag->setPixmap(image);
        // The hot spot is in device-independent pixels: a 400 by 48 image at ratio 2 gives (200,
        // 24) / 2 = (100, 12), its centre on screen.
        drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2) / image.devicePixelRatio());
    }
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

bool SidebarTreeView::acceptsDrag(QDropEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool fromThisProcess = event->source() != nullptr;
    // The order matters: canDrop is called only once the row, the data and the hook itself are
    // known to exist.
    const bool accepted = index.isValid() && event->mimeData() && canDrop
                          && canDrop(*event->mimeData(), index, fromThisProcess);
    setTargeted(accepted ? index : QModelIndex());
    if (accepted)
        event->acceptProposedAction();
    else
        event->ignore();
    return accepted;
}

void SidebarTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // The pointer may enter over a row that refuses and move on to one that takes it.
    if (event->mimeData() && canDrop)
        event->acceptProposedAction();
    acceptsDrag(event);
    // Qt sends move events only to a widget that accepted the enter, so this overrides a refusal
    // by the first row. dragMoveEvent then decides row by row.
    if (!event->isAccepted())
        event->accept();
}

void SidebarTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    acceptsDrag(event);
}

void SidebarTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setTargeted({});
    event->accept();
}

void SidebarTreeView::dropEvent(QDropEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // Cleared before the checks, so the highlight fades on refused drops too.
    setTargeted({});
    const bool fromThisProcess = event->source() != nullptr;
    if (!index.isValid() || !event->mimeData() || !drop || !canDrop
        || !canDrop(*event->mimeData(), index, fromThisProcess)) {
        event->ignore();
        return;
    }
    const QRect rect = visualRect(index);
    // For a row at y 40 with height 24 the centre is 51: a drop at 51 counts as the upper half, at
    // 52 as the lower.
    const bool lowerHalf = pos.y() > rect.center().y();
    if (drop(*event->mimeData(), index, fromThisProcess, lowerHalf))
        event->acceptProposedAction();
    else
        event->ignore();
}
