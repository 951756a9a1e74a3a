// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/FlowLayout.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>

FlowLayout::Arrangement FlowLayout::arrange(const QList<QSize> &sizes, int maxWidth, int spacing)
{
    Arrangement result;
    int x = 0, y = 0, rowHeight = 0;
    for (const QSize &size : sizes) {
        // x already holds the gap after the previous widget, so a row may end
        // exactly at the width but never pass it; a row's first widget stays.
        if (x > 0 && x + size.width() > maxWidth) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        result.positions.append(QPoint(x, y));
        result.sizes.append(size);
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    result.height = y + rowHeight;
    return result;
}

FlowLayout::FlowLayout(int spacing, QWidget *parent) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::setSpacing(int spacing)
{
    m_spacing = spacing;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

QList<QSize> FlowLayout::idealSizes() const
{
    QList<QSize> sizes;
    // A hidden widget takes no place and no gap.
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            sizes.append(item->sizeHint());
    }
    return sizes;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right();
    return arrange(idealSizes(), inner, m_spacing).height + margins.top() + margins.bottom();
}

QSize FlowLayout::sizeHint() const
{
    // Without an offered width the layout reports the unspecified one; the
    // parent asks heightForWidth once it knows its width.
    const QMargins margins = contentsMargins();
    return QSize(unspecifiedWidth + margins.left() + margins.right(), heightForWidth(unspecifiedWidth + margins.left() + margins.right()));
}

QSize FlowLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    return QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const QList<QSize> sizes = idealSizes();
    const Arrangement placed = arrange(sizes, inner.width(), m_spacing);
    // Qt's own layouts mirror themselves right to left; this one has to, so
    // that rows start at the right edge.
    const Qt::LayoutDirection direction
        = parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
    qsizetype shown = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QRect logical(inner.topLeft() + placed.positions.at(shown), placed.sizes.at(shown));
        item->setGeometry(QStyle::visualRect(direction, inner, logical));
        ++shown;
    }
}
