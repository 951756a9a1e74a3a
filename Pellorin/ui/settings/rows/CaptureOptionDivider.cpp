// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionDivider.h"

#include <QEvent>
#include <QPainter>

// Draws a one-pixel line from the inset to the right edge and, as an event filter on another
// widget, copies that widget's visibility.
CaptureOptionDivider::CaptureOptionDivider(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CaptureOptionDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor line = palette().color(QPalette::Mid);
    line.setAlphaF(0.6);
    painter.fillRect(QRect(inset, 0, width() - inset, 1), line);
}

bool CaptureOptionDivider::eventFilter(QObject *watched, QEvent *event)
{
    // These events report the row's own show or hide, even while the card around it is not on
    // screen.
    if (event->type() == QEvent::ShowToParent)
        setVisible(true);
    else if (event->type() == QEvent::HideToParent)
        setVisible(false);
    return QWidget::eventFilter(watched, event);
}
