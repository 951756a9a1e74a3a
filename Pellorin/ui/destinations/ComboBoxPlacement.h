// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where a destination list goes over the form: under its field, or above it
// when the room below is both the smaller and too small for the list's floor.
struct ComboBoxPlacement {
    static constexpr int edgeMargin = 12;
    static constexpr int gap = 4;
    static constexpr int ceiling = 280;
    static constexpr int pickerFloor = 120;
    static constexpr int tagFloor = 72;

    bool upward = false;
    int maxHeight = 0;

    // `field` in the overlay area's coordinates; `areaHeight` that area's height.
    static ComboBoxPlacement compute(const QRect &field, int areaHeight, int floor);
    // The list's rectangle for a list `height` tall, as wide as the field; a
    // list taller than the room overruns the area rather than cover the field.
    QRect listRect(const QRect &field, int height) const;
};
