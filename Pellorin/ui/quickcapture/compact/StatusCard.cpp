// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/StatusCard.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// Paints a rounded, filled panel behind a single column of widgets, which subclasses fill through
// column(). The static functions make matching pixmaps and labels; they use no state of a card,
// and the labels belong to the parent passed in.
StatusCard::StatusCard(int cornerRadius, int spacing, QWidget *parent)
    : QFrame(parent)
    , m_cornerRadius(cornerRadius)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(spacing);
    m_column->setAlignment(Qt::AlignHCenter);
}

QPixmap StatusCard::tinted(const QIcon &icon, int size, const QColor &color)
{
    QPixmap pixmap = icon.pixmap(size, size);
    QPainter painter(&pixmap);
    // SourceIn keeps the transparency of the icon and replaces its colour, so the fill takes on
    // the icon's shape, soft edges included.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

QLabel *StatusCard::captionLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    QFont caption = label->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    label->setFont(caption);
    QPalette palette = label->palette();
    // The label draws its text in the WindowText role, so the secondary colour is copied into that
    // role for this label alone.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

QLabel *StatusCard::headlineLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter);
    QFont headline = label->font();
    headline.setBold(true);
    label->setFont(headline);
    return label;
}

void StatusCard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset keeps the one-pixel outline inside the widget: at a width of 100 the
    // path runs from 0.5 to 99.5 and the line covers 0 to 100.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_cornerRadius, m_cornerRadius);
    painter.fillPath(shape, palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::Midlight));
    painter.drawPath(shape);
    QFrame::paintEvent(event);
}
