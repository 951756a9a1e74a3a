// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

FocusRing::FocusRing(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::watch(QWidget *widget, bool on)
{
    // The widget and each of its parents: a splitter's drag moves a column's
    // parent, not the focused list inside it.
    for (QWidget *w = widget; w && w != parentWidget(); w = w->parentWidget()) {
        if (on)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

void FocusRing::follow(QWidget *now)
{
    // A popup menu or a dropped-down list leaves the ring where it was.
    if (now && (now->windowFlags() & Qt::Popup) == Qt::Popup)
        return;
    QWidget *target = now && now->window() == parentWidget() && now != this ? now : nullptr;
    // A widget behind a focus proxy (the page's render widget) is ringed as the view the user sees.
    while (target && target->parentWidget() && target->parentWidget()->focusProxy() == target)
        target = target->parentWidget();
    if (target == m_target)
        return;
    if (m_target) {
        watch(m_target, false);
        // A view that draws itself (the page's) may not repaint what the
        // ring covered by itself: it is asked to.
        m_target->update();
    }
    m_target = target;
    if (m_target)
        watch(m_target, true);
    place();
}

void FocusRing::place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    const QRect around(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    // Just outside the widget where there is room, so nothing of it is covered.
    setGeometry(around.adjusted(-width, -width, width, width).intersected(parentWidget()->rect()));
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0), 3, 3);
}
