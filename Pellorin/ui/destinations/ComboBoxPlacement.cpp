// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ComboBoxPlacement.h"

#include <algorithm>

// Picks the side and height limit of a list: in an area 400 high, a field at y 300 and 24 tall
// leaves 64 below and 288 above, so with a floor of 120 the list opens upward, capped at 280.
ComboBoxPlacement ComboBoxPlacement::compute(const QRect &field, int areaHeight, int floor)
{
    const int below = areaHeight - (field.y() + field.height()) - edgeMargin;
    const int above = field.y() - edgeMargin;
    ComboBoxPlacement placement;
    placement.upward = below < above && below < floor;
    placement.maxHeight = std::max(std::min(placement.upward ? above : below, ceiling), floor);
    return placement;
}

QRect ComboBoxPlacement::listRect(const QRect &field, int height) const
{
    if (!upward)
        return {field.x(), field.y() + field.height() + gap, field.width(), height};
    // The bottom edge stays put above the field, so a list taller than boxHeight gets a negative
    // y.
    const int boxHeight = std::max(field.y() - gap, 0);
    return {field.x(), boxHeight - height, field.width(), height};
}
