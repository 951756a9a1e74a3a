// SPDX-License-Identifier: AGPL-3.0-or-later
// Where a destination list opens, how tall it may grow, and the shape of the
// cover that catches clicks around its field.
#include "Pellorin/ui/destinations/ComboBoxClickAway.h"
#include "Pellorin/ui/destinations/ComboBoxPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(ComboBoxPlacement, OpensUpwardOnlyWhenBelowIsSmallerAndUnderTheFloor)
{
    struct Case {
        int below; // room under the field, after the edge margin
        int above; // room over it, likewise
        int floor;
        bool upward;
        int maxHeight;
    };
    const Case cases[] = {
        {50, 400, ComboBoxPlacement::pickerFloor, true, 280},
        {50, 30, ComboBoxPlacement::pickerFloor, false, 120},
        {120, 400, ComboBoxPlacement::pickerFloor, false, 120},
        {119, 400, ComboBoxPlacement::pickerFloor, true, 280},
        {200, 400, ComboBoxPlacement::pickerFloor, false, 200},
        {60, 70, ComboBoxPlacement::tagFloor, true, 72},
        {100, 300, ComboBoxPlacement::tagFloor, false, 100},
        {-30, -10, ComboBoxPlacement::pickerFloor, true, 120},
    };
    const int fieldHeight = 24;
    for (const Case &c : cases) {
        const QRect field(20, c.above + ComboBoxPlacement::edgeMargin, 300, fieldHeight);
        const int area = field.y() + fieldHeight + c.below + ComboBoxPlacement::edgeMargin;
        const ComboBoxPlacement placement = ComboBoxPlacement::compute(field, area, c.floor);
        EXPECT_EQ(placement.upward, c.upward) << c.below << "/" << c.above;
        EXPECT_EQ(placement.maxHeight, c.maxHeight) << c.below << "/" << c.above;
    }
}

TEST(ComboBoxPlacement, TheListKeepsFourPointsFromItsFieldAndItsWidth)
{
    const QRect field(30, 200, 250, 24);
    const QRect down = ComboBoxPlacement{false, 120}.listRect(field, 90);
    EXPECT_EQ(down, QRect(30, 228, 250, 90));
    const QRect up = ComboBoxPlacement{true, 280}.listRect(field, 90);
    EXPECT_EQ(up, QRect(30, 106, 250, 90));
    EXPECT_EQ(up.y() + up.height(), field.y() - ComboBoxPlacement::gap);
}

TEST(ComboBoxClickAway, TheCoverIsEverythingButTheHole)
{
    using Strips = QList<QRect>;
    const QRect bounds(0, 0, 400, 300);
    struct Case {
        QRect hole;
        Strips strips;
    };
    const Case cases[] = {
        {QRect(50, 100, 200, 30),
         {QRect(0, 0, 400, 100), QRect(0, 130, 400, 170), QRect(0, 100, 50, 30), QRect(250, 100, 150, 30)}},
        // A hole on an edge or corner leaves out the strips it swallows.
        {QRect(0, 0, 100, 20), {QRect(0, 20, 400, 280), QRect(100, 0, 300, 20)}},
        {QRect(300, 280, 100, 20), {QRect(0, 0, 400, 280), QRect(0, 280, 300, 20)}},
        {QRect(0, 0, 400, 300), {}},
    };
    for (const Case &c : cases) {
        const ComboBoxClickAway::HolePunch shape{c.hole};
        EXPECT_EQ(shape.strips(bounds), c.strips);
        const QRegion region = shape.region(bounds);
        EXPECT_FALSE(region.contains(c.hole.center()));
        EXPECT_EQ(region.intersected(c.hole), QRegion());
    }
    // Out in the middle the cover surrounds the hole on every side.
    const QRegion around = ComboBoxClickAway::HolePunch{QRect(50, 100, 200, 30)}.region(bounds);
    for (const QPoint point : {QPoint(49, 110), QPoint(250, 110), QPoint(100, 99), QPoint(100, 130), QPoint(0, 0)})
        EXPECT_TRUE(around.contains(point)) << point.x() << "," << point.y();
}

} // namespace
