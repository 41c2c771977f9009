#include "ContourLines.h"
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drawing {
namespace {

double rowAngle(const GridField& f, const GridPoint& p) { return f.rows.at(p.row); }
double columnAngle(const GridField& f, const GridPoint& p) { return f.columns.at(p.column); }

// A plane field is linear along every edge, so each crossing lies exactly on the level.
TEST(ContourLines, ThePointsOfAPlaneFieldLieOnTheLevel) {
    GridField field;
    field.rows = {0.0, 5.0, 13};
    field.columns = {10.0, 5.0, 17};
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 17; ++c) field.values.push_back(0.3 * field.rows.at(r) - 0.2 * field.columns.at(c) + 7);
    const auto plane = [](double row, double column) { return 0.3 * row - 0.2 * column + 7; };
    for (double level : {-5.0, 0.0, 3.3, 12.0}) {
        const std::vector<GridLine> lines = contourLines(field, level);
        ASSERT_EQ(lines.size(), 1u) << level;  // one straight line from border to border
        EXPECT_GT(lines[0].size(), 3u);
        for (const GridPoint& p : lines[0])
            EXPECT_NEAR(plane(rowAngle(field, p), columnAngle(field, p)), level, 1e-9) << level;
    }
    EXPECT_TRUE(contourLines(field, 100.0).empty());  // beyond every value
}

// The polar angle itself as the field of a pole figure: each level is one closed ring at that
// polar angle, round the whole turn.
TEST(ContourLines, ARadialFieldGivesClosedRingsAtTheLevel) {
    const GridField field = testing::poleFigureField([](double polar, double) { return polar; });
    for (double level : {2.5, 42.5, 87.0}) {
        const std::vector<GridLine> lines = contourLines(field, level);
        ASSERT_EQ(lines.size(), 1u) << level;
        double low = 1e9, high = -1e9;
        for (const GridPoint& p : lines[0]) {
            EXPECT_NEAR(rowAngle(field, p), level, 1e-9);
            low = std::min(low, columnAngle(field, p));
            high = std::max(high, columnAngle(field, p));
        }
        EXPECT_LE(low, 0.0 + 1e-9);
        EXPECT_GE(high, 355.0 - 1e-9);
        // closed: it ends where it began, a turn later at most
        const GridPoint& first = lines[0].front();
        const GridPoint& last = lines[0].back();
        EXPECT_NEAR(std::remainder(columnAngle(field, first) - columnAngle(field, last), 360.0), 0.0, 1e-9);
    }
}

// A peak: the level's line lies where the field crosses the level, to within a grid step.
TEST(ContourLines, APeakIsRingedWhereTheFieldCrossesTheLevel) {
    const double width = 12.0;  // degrees
    const auto peak = [width](double polar, double azimuth) {
        const double x = polar * std::cos(azimuth * std::acos(-1.0) / 180) - 45, y = polar * std::sin(azimuth * std::acos(-1.0) / 180);
        return 4.0 * std::exp(-(x * x + y * y) / (2 * width * width));
    };
    const GridField field = testing::poleFigureField(peak);
    for (double level : {0.5, 1.0, 2.0, 3.0}) {
        const std::vector<GridLine> lines = contourLines(field, level);
        ASSERT_EQ(lines.size(), 1u) << level;
        const double radius = width * std::sqrt(2 * std::log(4.0 / level));  // where the peak falls to the level
        for (const GridPoint& p : lines[0]) {
            const double polar = rowAngle(field, p), azimuth = columnAngle(field, p) * std::acos(-1.0) / 180;
            const double distance = std::hypot(polar * std::cos(azimuth) - 45, polar * std::sin(azimuth));
            EXPECT_NEAR(distance, radius, 5.0) << level;
        }
    }
}

// A saddle: the cell's four crossings pair up around the corners on the side of its mean.
TEST(ContourLines, ASaddleCellPairsItsCrossingsByTheMean) {
    GridField field;
    field.rows = {0.0, 1.0, 2};
    field.columns = {0.0, 1.0, 2};
    field.values = {1.0, 0.0, 0.0, 1.2};  // (0,0) and (1,1) high, mean 0.55
    const std::vector<GridLine> above = contourLines(field, 0.5);
    ASSERT_EQ(above.size(), 2u);
    // mean above the level: the high corners are joined, so each line cuts off a low corner
    for (const GridLine& line : above) {
        ASSERT_EQ(line.size(), 2u);
        const double r = (line[0].row + line[1].row) / 2, c = (line[0].column + line[1].column) / 2;
        EXPECT_TRUE((r < 0.5 && c > 0.5) || (r > 0.5 && c < 0.5)) << r << " " << c;
    }
}

}  // namespace
}  // namespace drawing
