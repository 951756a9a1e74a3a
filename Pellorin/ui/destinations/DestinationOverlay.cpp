// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DestinationOverlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

// Floats a list over its host, below an anchor widget, and leaves the contents to subclasses.
// showBelow runs fill, then place, then shows the result; a click or activation passes the item to
// choose and hides the list. The filters installed here hide it on Escape in the list or a mouse
// press on the host, and place it again when the host is resized. The host must not be null.
DestinationOverlay::DestinationOverlay(QWidget *host) : QFrame(host)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        choose(item);
        hide();
    });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        choose(item);
        hide();
    });
    m_list->installEventFilter(this);
    host->installEventFilter(this);
    hide();
}

void DestinationOverlay::toggleBelow(QWidget *anchor)
{
    // Only the anchor already in use closes the list; another one moves it there.
    if (isVisible() && anchor == m_anchor) {
        hide();
        return;
    }
    showBelow(anchor);
}

void DestinationOverlay::showBelow(QWidget *anchor)
{
    m_anchor = anchor;
    // Nothing here clears the list, so fill has to remove the old items itself.
    fill();
    if (m_list->count() == 0) {
        hide();
        return;
    }
    place();
    show();
    raise();
}

void DestinationOverlay::place()
{
    if (!m_anchor || !parentWidget())
        return;
    const QPoint below = m_anchor->mapTo(parentWidget(), QPoint(0, m_anchor->height() + 2));
    const int rowHeight = qMax(m_list->sizeHintForRow(0), 18);
    // At most eight rows show and the rest scroll: 20 items of 24 each, without a frame, give 8 *
    // 24 + 10 = 202.
    const int rows = qMin(m_list->count(), 8);
    const int height = rows * rowHeight + 2 * m_list->frameWidth() + 10;
    setGeometry(below.x(), below.y(), qMax(m_anchor->width(), 220), height);
}

bool DestinationOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize && isVisible())
            place();
        if (event->type() == QEvent::MouseButtonPress && isVisible())
            hide();
    }
    return QFrame::eventFilter(watched, event);
}
