/*
 * Tests the radial distances of the three projections and the frames that makeFrame builds from a
 * PlotShape and a page box. A frame maps angles to a page point with toPage and back with
 * fromPage, which returns nothing for points outside the shape's window. box gives the part of the
 * area the plot takes. Polar plots put azimuth 0 on the right and run counter-clockwise, and
 * square plots give a degree the same length both ways.
 */
#include "PlotFrame.h"
#include "Projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace drawing {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(Projection, DistancesFollowTheirFormulasAndInvert) {
    // equal area: sqrt(2) sin(theta / 2) of the sphere's radius, 1 at the rim of 90 degrees
    EXPECT_NEAR(radialDistance(Projection::EqualArea, 60, 90), std::sin(30 * kDegree) / std::sin(45 * kDegree), 1e-12);
    // Stereographic: tan(60° / 2) ≈ 0.577 of the rim radius.
    EXPECT_NEAR(radialDistance(Projection::Stereographic, 60, 90), std::tan(30 * kDegree), 1e-12);
    // Linear: 60 of a 180-degree rim is exactly a third, so the third argument is the angle drawn
    // at the rim.
    EXPECT_NEAR(radialDistance(Projection::Linear, 60, 180), 1.0 / 3, 1e-12);
    for (Projection p : {Projection::EqualArea, Projection::Stereographic, Projection::Linear}) {
        EXPECT_NEAR(radialDistance(p, 90, 90), 1.0, 1e-12);
        for (double polar : {0.0, 12.5, 45.0, 89.0})
            EXPECT_NEAR(polarAngleAt(p, radialDistance(p, polar, 90), 90), polar, 1e-9);
    }
}

TEST(PlotFrame, PolarPointsReturnToTheirAnglesInsideTheWindow) {
    PlotShape shape;
    const Box area{10, 20, 200, 150};
    // A window that contains a test point must give it back from fromPage, and one that does not
    // must give nothing.
    for (const AngleWindow& window : {AngleWindow{}, AngleWindow{0, 90, false}, AngleWindow{270, 180, false}, triangleWindow()}) {
        shape.window = window;
        const auto frame = makeFrame(shape, area);
        const Box box = frame->box();
        EXPECT_GE(box.x, area.x - 1e-9);
        EXPECT_LE(box.right(), area.right() + 1e-9);
        EXPECT_GE(box.y, area.y - 1e-9);
        EXPECT_LE(box.bottom(), area.bottom() + 1e-9);
        // The azimuths 3, 40, 100 and 300 fall inside some windows and outside others.
        for (double polar : {5.0, 30.0, 44.0})
            for (double azimuth : {3.0, 40.0, 100.0, 300.0}) {
                const std::optional<Angles> back = frame->fromPage(frame->toPage(polar, azimuth));
                EXPECT_EQ(back.has_value(), window.contains(polar, azimuth)) << polar << " " << azimuth;
                if (!back) continue;
                EXPECT_NEAR(back->row, polar, 1e-9);
                EXPECT_NEAR(back->column, azimuth, 1e-9);
            }
    }
}

TEST(PlotFrame, TheRimLiesAtTheRadiusAndAzimuthRunsCounterClockwiseFromTheRight) {
    PlotShape shape;  // whole circle, equal area
    const auto frame = makeFrame(shape, {0, 0, 100, 100});
    // In a 100 x 100 box the centre is at (50, 50) and the rim of 90 degrees lies 50 away from it.
    const PagePoint centre = frame->toPage(0, 0), right = frame->toPage(90, 0), up = frame->toPage(90, 90);
    EXPECT_NEAR(centre.x, 50, 1e-9);
    EXPECT_NEAR(centre.y, 50, 1e-9);
    EXPECT_NEAR(right.x, 100, 1e-9);
    EXPECT_NEAR(up.y, 0, 1e-9);  // page y runs down
    shape.rotation = 30;
    const PagePoint turned = makeFrame(shape, {0, 0, 100, 100})->toPage(90, 0);
    // A rotation of 30 moves azimuth 0 to 30 degrees counter-clockwise; y is flipped before atan2
    // because page y runs down.
    EXPECT_NEAR(std::atan2(50 - turned.y, turned.x - 50) / kDegree, 30, 1e-9);
}

TEST(PlotFrame, SquarePlotsKeepOneDegreeAsLongBothWays) {
    PlotShape shape;
    shape.square = true;
    shape.window = {0, 90, false};
    shape.rowLast = 90;
    EXPECT_NEAR(unitSize(shape).width, 1.0, 1e-12);
    shape.window = {0, 360, false};
    // Across 0 to 360 and down 0 to 90, a plot is four units wide for each unit of height.
    EXPECT_NEAR(unitSize(shape).width, 4.0, 1e-12);
    const auto frame = makeFrame(shape, {0, 0, 400, 200});
    // A 4:1 shape in a 400 x 200 area fills the width, so the box is 400 x 100, centred vertically
    // from y = 50.
    EXPECT_NEAR(frame->box().width, 400, 1e-9);
    EXPECT_NEAR(frame->box().height, 100, 1e-9);
    const PagePoint p = frame->toPage(45, 180);  // PHI down, phi1 across
    EXPECT_NEAR(p.x, 200, 1e-9);
    // At column 180 of 360, x = 200; at row 45 of 90, y is half of the 100-high box below its top
    // at 50, so 100.
    EXPECT_NEAR(p.y, 50 + 50, 1e-9);
    EXPECT_NEAR(frame->fromPage(p)->row, 45, 1e-9);
}

}  // namespace
}  // namespace drawing
