// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionIconTile.h"

#include "Pellorin/app/AppIcons.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// The settings panes name their symbols as the collections do; every one has
// a drawing of the program's own, so no tile depends on the desktop's theme.
QIcon CaptureOptionIconTile::symbolIcon(const QString &symbol)
{
    return AppIcons::symbolIcon(symbol);
}

QPixmap CaptureOptionIconTile::tintedSymbol(const QString &symbol, const QColor &color, int size, qreal ratio)
{
    const QIcon icon = symbolIcon(symbol);
    if (icon.isNull())
        return {};
    // The symbol's own colours are dropped: one colour reads on every tint.
    QPixmap glyph = icon.pixmap(QSize(size, size), ratio);
    QPainter tint(&glyph);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(glyph.rect(), color);
    tint.end();
    return glyph;
}

CaptureOptionIconTile::CaptureOptionIconTile(const QString &icon, const QColor &tint, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_tint(tint)
{
    setFixedSize(28, 28);
}

void CaptureOptionIconTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6.5, 6.5);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_tint.lighter(115));
    gradient.setColorAt(1, m_tint);
    painter.fillPath(shape, gradient);

    const QPixmap glyph = tintedSymbol(m_icon, Qt::white, 16, devicePixelRatioF());
    if (!glyph.isNull())
        painter.drawPixmap(QRect(6, 6, 16, 16), glyph);
    else
        painter.fillRect(QRectF(11, 11, 6, 6), Qt::white);
}
