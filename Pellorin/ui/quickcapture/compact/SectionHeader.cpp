// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/SectionHeader.h"

#include <QLocale>

#include <QPainter>
#include <QStyle>
#include <QPainterPath>

namespace {

// A chevron pointing down, turned by `degrees` about its centre.
void drawChevron(QPainter &painter, const QPointF &centre, double degrees, const QColor &color, bool mirrored)
{
    // Transforms act on the points in reverse order of the calls: the chevron is turned about its
    // own origin, then mirrored, then moved to the centre. save() and restore() keep this from
    // what the caller paints next.
    painter.save();
    painter.translate(centre);
    // Right to left a folded chevron points left, towards where the rows begin.
    if (mirrored)
        painter.scale(-1, 1);
    painter.rotate(degrees);
    QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(QPolygonF({ QPointF(-4, -2), QPointF(0, 2), QPointF(4, -2) }));
    painter.restore();
}

} // namespace

SectionHeader::SectionHeader(const QString &title, int count, bool expanded, QWidget *parent)
    : QAbstractButton(parent)
    , m_title(title)
    , m_count(count)
    , m_expanded(expanded)
{
    // The start and end of the animation get the same angle, so a new header is at rest and
    // chevronRotation(), which reads the end value, is right before the first press.
    setCursor(Qt::PointingHandCursor);
    // paintEvent() draws the title itself and the button's text is never set, so the name must be
    // given here for screen readers.
    setAccessibleName(title);
    const double angle = expanded ? 0.0 : -90.0;
    m_rotation.setStartValue(angle);
    m_rotation.setEndValue(angle);
    m_rotation.setDuration(200);
    m_rotation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_rotation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // A click by mouse or keyboard takes the same way as a call from code. The button is not
    // checkable; m_expanded is the state.
    connect(this, &QAbstractButton::clicked, this, [this] { setExpanded(!m_expanded); });
}

void SectionHeader::setExpanded(bool expanded)
{
    // Setting the present state again neither restarts the turn nor emits the signal, so a
    // listener may write the value back without a loop.
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_rotation.stop();
    // Starting from the angle reached so far keeps a press in mid-turn smooth: stopped at -30 on
    // its way to -90, the animation runs from -30 back to 0.
    m_rotation.setStartValue(m_rotation.currentValue().isValid() ? m_rotation.currentValue() : m_rotation.endValue());
    m_rotation.setEndValue(expanded ? 0.0 : -90.0);
    m_rotation.start();
    // The flag is already set here but the turn has only begun, so listeners read the new
    // isExpanded() at once.
    emit expandedChanged(expanded);
}

QSize SectionHeader::sizeHint() const
{
    // Measured in the same bold font that paintEvent() uses for the title; the 8 extra pixels
    // leave 4 above and 4 below it.
    QFont headline = font();
    headline.setBold(true);
    return { 200, QFontMetrics(headline).height() + 8 };
}

void SectionHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    QFont headline = font();
    headline.setBold(true);
    painter.setFont(headline);
    painter.setPen(palette().color(QPalette::WindowText));
    // Title at the leading edge, count and chevron at the trailing one.
    const Qt::LayoutDirection direction = layoutDirection();
    painter.drawText(rect(), QStyle::visualAlignment(direction, Qt::AlignLeft) | Qt::AlignVCenter, m_title);

    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    painter.setFont(caption);
    painter.setPen(secondary);
    // The 22 pixels cut from the trailing edge belong to the chevron, whose centre lies 8 from
    // that edge. In a width of 200 the count ends at 178, or starts at 22 right to left.
    const QRect countRect = QStyle::visualRect(direction, rect(), rect().adjusted(0, 0, -22, 0));
    painter.drawText(countRect, QStyle::visualAlignment(direction, Qt::AlignRight) | Qt::AlignVCenter,
                     QLocale().toString(m_count));
    // The folded chevron is the open one turned by -90 degrees from "right":
    // it points up, as the open one points down.
    const double turned
        = m_rotation.currentValue().isValid() ? m_rotation.currentValue().toDouble() : m_rotation.endValue().toDouble();
    const double base = m_expanded ? 0.0 : -90.0;
    const double chevronX = direction == Qt::RightToLeft ? 8.0 : width() - 8.0;
    drawChevron(painter, QPointF(chevronX, height() / 2.0), base + turned, secondary, direction == Qt::RightToLeft);
}
