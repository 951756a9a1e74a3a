// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionRow.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/ui/quickcapture/compact/StatusCard.h"
#include "Pellorin/ui/sidebar/HexColor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Draws a selectable row for a collection: a selection mark, a colour mark, and the name above a
// count. The base class does the measuring, the click handling and the common painting, and its
// paintEvent calls drawColorMark and countLine, which the two derived rows supply. One of them
// draws a filled dot and the other a tinted gear. Sizes used in sizeHint and paintEvent have to
// agree, or the text no longer fits the row.
constexpr int markSize = 18;
constexpr int colorSize = 12;

// Scales the base font to 85 percent, so 10 points become 8.5. Both sizeHint and paintEvent use
// it, which keeps the measured and the painted count line equal.
QFont captionFont(const QFont &base)
{
    QFont caption = base;
    caption.setPointSizeF(base.pointSizeF() * 0.85);
    return caption;
}

} // namespace

CollectionSelectionRow::CollectionSelectionRow(const QString &name, int itemCount, bool isSelected,
    const std::optional<QString> &color, std::function<void()> onToggle, QWidget *parent)
    : QAbstractButton(parent)
    , m_name(name)
    , m_itemCount(itemCount)
    , m_selected(isSelected)
    , m_color(color)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click only runs the callback; m_selected is not changed here.
    connect(this, &QAbstractButton::clicked, this, [onToggle = std::move(onToggle)] {
        if (onToggle)
            onToggle();
    });
}

QColor CollectionSelectionRow::rowColor() const
{
    // The default stands in only when no colour is given; a string that is present goes to
    // colorFromHex as it is, even if empty.
    return colorFromHex(m_color.value_or(QString::fromLatin1(defaultColor)));
}

QSize CollectionSelectionRow::sizeHint() const
{
    // The 2 is the gap between the lines and the 16 below is the padding of 8 above and below,
    // both repeated in paintEvent.
    const int lines = fontMetrics().height() + 2 + QFontMetrics(captionFont(font())).height();
    return { 240, lines + 16 };
}

void CollectionSelectionRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    // The half-pixel inset centres the 1-pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 8, 8);
    if (m_selected) {
        QColor fill = accent;
        fill.setAlphaF(0.1);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(accent, 1));
        painter.drawPath(shape);
    }

    // 8 above and below, 12 at the sides.
    const QRectF content = QRectF(rect()).adjusted(12, 8, -12, -8);
    // x moves right past each mark. In a row 240 wide it starts at 12, is 38 after the selection
    // mark and 58 after the colour mark, which leaves 170 for the text.
    qreal x = content.left();
    const qreal middle = content.center().y();

    const QRectF mark(x, middle - markSize / 2.0, markSize, markSize);
    if (m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(mark);
        painter.setPen(
            QPen(palette().color(QPalette::HighlightedText), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        const QPointF c = mark.center();
        painter.drawPolyline(QPolygonF({ c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -3) }));
    } else {
        painter.setPen(QPen(secondary, 1.4));
        painter.setBrush(Qt::NoBrush);
        // The inset of 1 leaves room for the 1.4-wide pen, which reaches 0.7 beyond the ellipse.
        painter.drawEllipse(mark.adjusted(1, 1, -1, -1));
    }
    x += markSize + 8;

    drawColorMark(painter, QRectF(x, middle - colorSize / 2.0, colorSize, colorSize));
    x += colorSize + 8;

    const QRectF text(x, content.top(), content.right() - x, content.height());
    // The pen is set again because drawColorMark may have switched it off, as CollectionRow does.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int nameHeight = fontMetrics().height();
    // One line: a long name is cut.
    painter.drawText(QRectF(text.left(), text.top(), text.width(), nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(m_name, Qt::ElideRight, int(text.width())));
    const QFont caption = captionFont(font());
    painter.setFont(caption);
    painter.setPen(secondary);
    painter.drawText(QRectF(text.left(), text.top() + nameHeight + 2, text.width(), QFontMetrics(caption).height()),
        Qt::AlignLeft | Qt::AlignVCenter, countLine());
}

CollectionRow::CollectionRow(const QString &name, int itemCount, bool isSelected, const std::optional<QString> &color,
    std::function<void()> onToggle, QWidget *parent)
    : CollectionSelectionRow(name, itemCount, isSelected, color, std::move(onToggle), parent)
{
}

QString CollectionRow::countLine() const
{
    // Qt puts the count in place of %n and uses it to choose the plural form when a translation is
    // loaded.
    return tr("%n items", nullptr, int(itemCount()));
}

void CollectionRow::drawColorMark(QPainter &painter, const QRectF &box) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(rowColor());
    painter.drawEllipse(box);
}

SmartCollectionRow::SmartCollectionRow(const QString &name, int itemCount, bool isSelected,
    const std::optional<QString> &color, std::function<void()> onToggle, QWidget *parent)
    : CollectionSelectionRow(name, itemCount, isSelected, color, std::move(onToggle), parent)
{
}

QString SmartCollectionRow::countLine() const
{
    return tr("%n explicit items", nullptr, int(itemCount()));
}

void SmartCollectionRow::drawColorMark(QPainter &painter, const QRectF &box) const
{
    // The gear is tinted at the width of the box, 12 as called from paintEvent, so it fills the
    // same space as the dot of a CollectionRow.
    const QPixmap gear = StatusCard::tinted(AppIcons::icon(QStringLiteral("settings")), int(box.width()), rowColor());
    painter.drawPixmap(box.topLeft(), gear);
}
