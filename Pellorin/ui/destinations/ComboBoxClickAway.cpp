// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ComboBoxClickAway.h"

#include <QMouseEvent>

#include <algorithm>

// Cuts a rectangular hole out of a widget's mask, so that mouse events there reach what lies
// below. strips() computes the shape, region() joins it, and applyMask() sets it again when the
// hole or the widget's size changes. A press on the rest is accepted and runs the dismiss
// callback, if one is set; releases and double clicks are accepted too, so they do not go on to
// the parent.
QList<QRect> ComboBoxClickAway::HolePunch::strips(const QRect &bounds) const
{
    // Edges as positions, not QRect's inclusive right()/bottom().
    const int minX = bounds.x(), minY = bounds.y();
    const int maxX = minX + bounds.width(), maxY = minY + bounds.height();
    const int holeMinX = hole.x(), holeMinY = hole.y();
    const int holeMaxX = holeMinX + hole.width(), holeMaxY = holeMinY + hole.height();
    // For bounds of 100 by 80 at the origin and a hole of 30 by 20 at (10, 20), the strips are 100
    // by 20, 100 by 40, 10 by 20 and 60 by 20.
    const QList<QRect> candidates = {
        {minX, minY, bounds.width(), std::max(holeMinY - minY, 0)},
        {minX, holeMaxY, bounds.width(), std::max(maxY - holeMaxY, 0)},
        {minX, holeMinY, std::max(holeMinX - minX, 0), hole.height()},
        {holeMaxX, holeMinY, std::max(maxX - holeMaxX, 0), hole.height()},
    };
    QList<QRect> out;
    for (const QRect &strip : candidates)
        if (!strip.isEmpty())
            out.append(strip);
    return out;
}

QRegion ComboBoxClickAway::HolePunch::region(const QRect &bounds) const
{
    QRegion region;
    for (const QRect &strip : strips(bounds))
        region += strip;
    return region;
}

ComboBoxClickAway::ComboBoxClickAway(QWidget *area) : QWidget(area)
{
    setObjectName(QStringLiteral("comboBoxClickAway"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ComboBoxClickAway::setHole(const QRect &hole)
{
    if (hole == m_hole)
        return;
    m_hole = hole;
    applyMask();
}

void ComboBoxClickAway::applyMask()
{
    // The hole is in the area's coordinates, as is this cover's geometry.
    const QRect local = m_hole.translated(-pos());
    setMask(HolePunch{local}.region(rect()));
}

void ComboBoxClickAway::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyMask();
}

void ComboBoxClickAway::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (m_onDismiss)
        m_onDismiss();
}

void ComboBoxClickAway::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void ComboBoxClickAway::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
