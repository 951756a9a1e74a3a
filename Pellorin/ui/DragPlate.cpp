// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/DragPlate.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

// Draws in device-independent coordinates, because the ratio is set on the pixmap before the
// painter opens.
QPixmap dragPlate(QSize size, qreal ratio, const QPalette &palette, qreal radius, qreal opacity, const QColor &edge)
{
    QPixmap plate(size * ratio);
    plate.setDevicePixelRatio(ratio);
    plate.fill(Qt::transparent);
    QPainter painter(&plate);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset keeps the one-wide pen inside the picture: a width of 100 puts the
    // outline at 0.5 and 99.5.
    shape.addRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(size) - QSizeF(1, 1)), radius, radius);
    QColor material = palette.color(QPalette::Window);
    material.setAlphaF(opacity);
    painter.fillPath(shape, material);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(shape);
    return plate;
}
