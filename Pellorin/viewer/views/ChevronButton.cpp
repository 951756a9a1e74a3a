// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ChevronButton.h"

#include <QPainter>
#include <QPainterPath>

// Draws its chevron as a stroked path, so no font glyph is involved. The frame decides where the
// chevron sits and, with the trailing padding added by sizeHint, the button's fixed size.
// Direction and colour do not affect that size, so their setters only ask for a repaint.
ChevronButton::ChevronButton(Direction direction, int glyphPixelSize, int penWeight, QSize frame, int trailingPadding,
                             QWidget *parent)
    : QAbstractButton(parent), m_direction(direction), m_glyphPixelSize(glyphPixelSize), m_penWeight(penWeight),
      m_frame(frame), m_trailingPadding(trailingPadding)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

void ChevronButton::setDirection(Direction direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    update();
}

void ChevronButton::setColor(std::optional<QColor> color)
{
    m_color = color;
    update();
}

QColor ChevronButton::effectiveColor() const
{
    // A colour that was set is used unchanged, so such a button looks the same when disabled; only
    // the palette colour fades.
    if (m_color)
        return *m_color;
    QColor secondary = palette().color(QPalette::WindowText);
    secondary.setAlphaF(isEnabled() ? 0.55 : 0.25);
    return secondary;
}

QSize ChevronButton::sizeHint() const
{
    return {m_frame.width() + m_trailingPadding, m_frame.height()};
}

void ChevronButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A chevron as tall as the font's cap height, its stroke as heavy as the weight.
    const qreal height = m_glyphPixelSize * 0.75;
    const qreal width = height * 0.5;
    // Centred in the frame and not in the widget, so trailing padding does not shift the chevron.
    const QPointF centre(m_frame.width() / 2.0, m_frame.height() / 2.0);
    const qreal pointing = m_direction == Direction::left ? -1.0 : 1.0;
    QPainterPath path;
    // For 12 pixels in a 22x20 frame, height is 9 and width 4.5 around (11, 10). Pointing left,
    // the path runs from (13.25, 5.5) to the tip (8.75, 10) and back to (13.25, 14.5).
    path.moveTo(centre.x() - pointing * width / 2, centre.y() - height / 2);
    path.lineTo(centre.x() + pointing * width / 2, centre.y());
    path.lineTo(centre.x() - pointing * width / 2, centre.y() + height / 2);
    QColor colour = effectiveColor();
    // Scales the alpha already chosen, so 0.55 becomes 0.33 while pressed.
    if (isDown())
        colour.setAlphaF(colour.alphaF() * 0.6);
    QPen pen(colour, m_glyphPixelSize * (m_penWeight >= QFont::DemiBold ? 0.16 : 0.12));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(path);
}
