/*
 * Tests placeLabels, which puts each label on the first free side of its point, trying above,
 * below, right and left in that order. When every side is covered, the label goes on the least
 * covered side. Labels already placed count as obstacles for later ones, so labels of coinciding
 * points spread out. labelAbove gives the usual place, with the gap between the point and the
 * label's near edge.
 */
#include "LabelPlacement.h"

#include <gtest/gtest.h>

namespace plots
{
namespace
{

// Worked case for kLabel: the label above has x = 100 - 20 / 2 = 90 and y = 100 - 10 - 10 = 80.
constexpr double kGap = 10;
// A 20 by 10 label for the point at (100, 100).
const LabelToPlace kLabel{{100, 100}, {20, 10}};

// The label's rectangle on each side of its point at the gap.
const QRectF kAbove(90, 80, 20, 10);
const QRectF kBelow(90, 110, 20, 10);
const QRectF kRight(110, 95, 20, 10);
// The label on the left has x = 100 - 10 - 20 = 70 and y = 100 - 10 / 2 = 95.
const QRectF kLeft(70, 95, 20, 10);

TEST(LabelPlacementTest, TheUsualPlaceIsCentredAboveThePoint)
{
    EXPECT_EQ(labelAbove(kLabel, kGap), kAbove);
}

TEST(LabelPlacementTest, ALabelTakesTheFirstFreeSide)
{
    const struct {
        const char *what;
        std::vector<QRectF> obstacles;
        QRectF expected;
    } cases[] = {
        {"nothing in the way", {}, kAbove},
        {"something far away", {QRectF(300, 300, 50, 50)}, kAbove},
        {"above partly taken", {QRectF(95, 85, 15, 5)}, kBelow},
        {"above and below taken", {QRectF(90, 75, 20, 15), QRectF(90, 105, 20, 15)}, kRight},
        {"all but the left taken", {QRectF(90, 60, 60, 60)}, kLeft},
        // Every side covered; the side covered least wins: the right, half covered.
        {"every side taken",
         {QRectF(40, 60, 70, 80), QRectF(110, 60, 50, 40), QRectF(110, 105, 50, 40)},
         kRight},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // With a single label, the only obstacles are those the case gives.
        const std::vector<QRectF> placed = placeLabels({kLabel}, c.obstacles, kGap);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0], c.expected);
    }
}

TEST(LabelPlacementTest, LabelsOfCoincidingPointsGoToDifferentSides)
{
    // Four labels at one point take the four sides in turn, each avoiding those placed before it.
    const std::vector<LabelToPlace> labels(4, kLabel);
    const std::vector<QRectF> placed = placeLabels(labels, {}, kGap);
    ASSERT_EQ(placed.size(), labels.size());
    EXPECT_EQ(placed[0], kAbove);
    EXPECT_EQ(placed[1], kBelow);
    EXPECT_EQ(placed[2], kRight);
    EXPECT_EQ(placed[3], kLeft);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " and " << j;
}

// Labels of points far out of sight, as after zooming in, are placed like any others.
TEST(LabelPlacementTest, LabelsFarOutOfSightArePlacedWithoutHarm)
{
    // Coordinates as large as 1e300 must not break the overlap tests, and the first label still
    // takes its usual place.
    const std::vector<LabelToPlace> labels = {
        {{5e6, -3e6}, {20, 10}}, {{5e6, -3e6}, {20, 10}}, {{-1e300, 1e300}, {20, 10}}};
    const std::vector<QRectF> placed = placeLabels(labels, {QRectF(0, 0, 10, 10)}, kGap);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], labelAbove(labels[0], kGap));
    EXPECT_FALSE(placed[1].intersects(placed[0]));
}

TEST(LabelPlacementTest, NoLabelsPlaceNothing)
{
    // Empty input gives empty output even when there are obstacles.
    EXPECT_TRUE(placeLabels({}, {QRectF(0, 0, 10, 10)}, kGap).empty());
}

} // namespace
} // namespace plots
