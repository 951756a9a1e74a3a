// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionsCard.h"

#include "CaptureOptionDivider.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// Stacks rows without gaps on a rounded, bordered background. m_rows lists the rows proper and
// also tells addRow() whether a divider is due; attached lines do not count.
CaptureOptionsCard::CaptureOptionsCard(QWidget *parent) : QFrame(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void CaptureOptionsCard::addRow(QWidget *row)
{
    // A hidden row (shown later, or never) must not leave a stray divider.
    if (!m_rows.isEmpty()) {
        auto *divider = new CaptureOptionDivider(this);
        m_layout->addWidget(divider);
        // isHidden() is the row's own state; isVisible() would be false for any row while the card
        // is not yet shown. The filter installed next follows later changes.
        divider->setVisible(!row->isHidden());
        row->installEventFilter(divider);
    }
    m_layout->addWidget(row);
    m_rows.append(row);
}

void CaptureOptionsCard::addAttached(QWidget *line)
{
    m_layout->addWidget(line);
}

void CaptureOptionsCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A one-pixel pen is centred on its path, so half a pixel inwards keeps the border inside the
    // widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(shape, palette().color(QPalette::Base));
    QColor border = palette().color(QPalette::Mid);
    border.setAlphaF(0.5);
    painter.setPen(QPen(border, 1));
    painter.drawPath(shape);
}
