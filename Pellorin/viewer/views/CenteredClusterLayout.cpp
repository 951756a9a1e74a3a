// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/CenteredClusterLayout.h"

#include <algorithm>

// Lays out three items by position: index 0 leading, 1 centre, 2 trailing. setGeometry works from
// the trailing edge inwards, because the centre item's place depends on the trailing one and the
// leading item gets the width that remains. The layout owns its items until takeAt hands one over.
CenteredClusterLayout::CenteredClusterLayout(int spacing, QWidget *parent) : QLayout(parent), m_spacing(spacing) {}

CenteredClusterLayout::~CenteredClusterLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting a layout item does
    // not delete the widget it stands for.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void CenteredClusterLayout::setSpacing(int spacing)
{
    m_spacing = spacing;
    invalidate();
}

void CenteredClusterLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *CenteredClusterLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *CenteredClusterLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

QSize CenteredClusterLayout::sizeThatFits(std::optional<int> proposedWidth) const
{
    if (m_items.size() != 3)
        return {0, 0};
    int width = 2 * m_spacing;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        const QSize ideal = item->sizeHint();
        width += ideal.width();
        height = std::max(height, ideal.height());
    }
    const QMargins margins = contentsMargins();
    // A proposed width is returned as it is, even if the children need more. With spacing 8 and
    // children of 100x20, 60x24 and 40x18, no proposal and no margins, the result is 216x24.
    return {proposedWidth.value_or(width + margins.left() + margins.right()), height + margins.top() + margins.bottom()};
}

void CenteredClusterLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (m_items.size() != 3)
        return;
    const QRect bounds = rect.marginsRemoved(contentsMargins());
    const QSize centre = m_items[1]->sizeHint();
    const QSize trailing = m_items[2]->sizeHint();
    const int minX = bounds.x();
    const int maxX = bounds.x() + bounds.width();
    const int midY = bounds.y() + bounds.height() / 2;
    auto place = [midY](QLayoutItem *item, int x, QSize size) {
        item->setGeometry(QRect(x, midY - size.height() / 2, size.width(), size.height()));
    };

    const int x2 = std::max(minX, maxX - trailing.width());
    place(m_items[2], x2, trailing);
    // Integer halves round towards the row's start, as a pixel grid must.
    int x1 = std::min(x2 - m_spacing - centre.width(), minX + (bounds.width() - centre.width()) / 2);
    // With spacing 8, a centre of 100 and a trailing of 50, a 300 wide row gives x2 = 250 and x1 =
    // 100, truly centred. At 180 the trailing gap wins: x2 = 130, x1 = 22. At 150 the minimum is
    // -8, which this raises to 0, so the gap is given up.
    x1 = std::max(x1, minX);
    place(m_items[1], x1, centre);
    const int w0 = std::max(0, x1 - m_spacing - minX);
    // The leading item gets the full row height, while the other two keep their ideal height
    // around the middle.
    m_items[0]->setGeometry(QRect(minX, bounds.y(), w0, bounds.height()));
}
