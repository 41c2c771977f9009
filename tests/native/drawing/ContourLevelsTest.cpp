/*
 * Tests how contour levels are chosen. automaticLevels spaces them by powers of the square root of
 * two (logarithmic) or by multiples of a round step (linear), keeping only levels inside a
 * ValueRange. chooseLevels either keeps a typed list or replaces a workbench default list with the
 * automatic levels. workbenchListSystem recognises those default lists, and levelText formats a
 * level to three significant figures.
 */
#include "ContourLevels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drawing {
namespace {

// Builds the range by calling add once per value, so the tests rely only on what add records from
// the values given.
ValueRange rangeOf(std::initializer_list<double> values) {
    ValueRange range;
    for (double v : values) range.add(v);
    return range;
}

TEST(ContourLevels, LogarithmicLevelsArePowersOfTheSquareRootOfTwoInsideTheValues) {
    // With the values running from 0.2 to 3.98, the powers kept run from 2^-2 = 0.25 to 2^1.5 =
    // 2.83. The power below, 2^-2.5 = 0.177, lies under 0.2, and the power above, 2^2 = 4, lies
    // over 3.98.
    const std::vector<double> levels = automaticLevels(LevelSystem::Logarithmic, rangeOf({0.2, 1.3, 3.98}));
    ASSERT_EQ(levels.size(), 8u);  // 0.25 ... 2.83: 2^(k/2) for k = -4 ... 3
    // Level i is expected at 2^((i - 4) / 2): i = 0 gives 0.25, i = 4 gives 1 and i = 7 gives
    // 2.83.
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], std::exp2((int(i) - 4) / 2.0), 1e-12);
    // many decades: the factor doubles, 1 stays among the levels, at most 14
    const std::vector<double> wide = automaticLevels(LevelSystem::Logarithmic, rangeOf({0.001, 5000.0}));
    // Over nearly seven decades the test asks only for a bounded count, for 1 among the levels and
    // for the same ratio between every pair of neighbours.
    EXPECT_LE(wide.size(), 14u);
    EXPECT_NE(std::find(wide.begin(), wide.end(), 1.0), wide.end());
    for (std::size_t i = 1; i < wide.size(); ++i) EXPECT_NEAR(wide[i] / wide[i - 1], wide[1] / wide[0], 1e-9);
}

TEST(ContourLevels, LogarithmicLevelsPassOverValuesOfZeroAndBelow) {
    struct Case {
        std::initializer_list<double> values;
        std::size_t count;
        double first;
    };
    // For the first case, the levels run from 2^-1.5 = 0.3536 (the first power above 0.3) up to
    // 2^1.5 = 2.83. That gives seven levels, because 2^2 = 4 equals the top value and is not
    // strictly inside.
    for (const Case& c : {Case{{-3.0, 0.0, 0.3, 4.0}, 7, 0.3535533905932738},  // from the least positive value up
                          Case{{-3.0, 0.0}, 0, 0.0},                          // no positive value: no level, no failure
                          Case{{0.0, 0.0, 2.0}, 0, 0.0}}) {                   // 2 is the only positive value
        const std::vector<double> levels = automaticLevels(LevelSystem::Logarithmic, rangeOf(c.values));
        ASSERT_EQ(levels.size(), c.count);
        // Zero and negative values must leave no infinite or non-positive level behind.
        for (double level : levels) EXPECT_TRUE(level > 0 && std::isfinite(level));
        if (c.count > 0) EXPECT_NEAR(levels.front(), c.first, 1e-12);
    }
}

TEST(ContourLevels, LinearLevelsAreMultiplesOfARoundStep) {
    struct Case {
        double low, high;
        double step;
    };
    // The expected counts are 7 levels from 0.5 to 3.5, 9 from -0.8 to 0.8, 11 from 10 to 110, and
    // 9 from 100.1 to 100.9.
    for (const Case& c : {Case{0.2, 3.98, 0.5}, Case{-1.0, 1.0, 0.2}, Case{0.0, 120.0, 10.0}, Case{100.0, 101.0, 0.1}}) {
        const std::vector<double> levels = automaticLevels(LevelSystem::Linear, rangeOf({c.low, c.high}));
        ASSERT_FALSE(levels.empty());
        EXPECT_LE(levels.size(), 14u);
        for (double level : levels) {
            EXPECT_GT(level, c.low);
            EXPECT_LT(level, c.high);
            // std::remainder measures the distance to the nearest multiple of the step, so a level
            // just below a multiple still gives a value near zero.
            EXPECT_NEAR(std::remainder(level, c.step), 0.0, 1e-9) << level;
        }
        EXPECT_NEAR(levels[1] - levels[0], c.step, 1e-9);
    }
    // A range of zero width has no level strictly inside it.
    EXPECT_TRUE(automaticLevels(LevelSystem::Linear, rangeOf({2.0, 2.0})).empty());  // all values equal
}

// The workbench writes its default list whatever the data: the levels then come from the
// values; a list the user typed is kept, less the levels the values never reach.
TEST(ContourLevels, DefaultListsLeaveTheLevelsToTheValues) {
    // Each entry is about sqrt(2) times the one before; read as hundredths, the last one would be
    // the level 45.25.
    const std::vector<int> logDefault = {50, 71, 100, 141, 200, 283, 400, 566, 800, 1131, 1600, 2263, 3200, 4525};
    const ValueRange values = rangeOf({0.2, 3.98});
    // Given the default list, the choice is exactly the automatic levels for the values, not the
    // list divided by a hundred.
    const LevelChoice automatic = chooseLevels(logDefault, LevelSystem::Logarithmic, values);
    EXPECT_EQ(automatic.levels, automaticLevels(LevelSystem::Logarithmic, values));
    EXPECT_LT(automatic.levels.back(), 3.98);  // not 45.25
    EXPECT_NE(automatic.description.find("from the values"), std::string::npos);

    // Read as hundredths, the list becomes 3, 1, 1.5, 50 and 0.1. Only 1, 1.5 and 3 lie inside 0.2
    // to 3.98, and they come back sorted; the description reports this as 3 of 5.
    const LevelChoice fixed = chooseLevels({300, 100, 150, 5000, 10}, LevelSystem::Linear, values);
    EXPECT_EQ(fixed.levels, (std::vector<double>{1.0, 1.5, 3.0}));
    EXPECT_NE(fixed.description.find("3 of 5"), std::string::npos);

    EXPECT_EQ(workbenchListSystem(logDefault), LevelSystem::Logarithmic);
    std::vector<int> linear;
    // The linear default list is 0, 20, ..., 380, twenty entries in steps of 20.
    for (int k = 1; k <= 20; ++k) linear.push_back(20 * k - 20);
    EXPECT_EQ(workbenchListSystem(linear), LevelSystem::Linear);
    // Two entries match neither default list, so no system is returned.
    EXPECT_FALSE(workbenchListSystem({50, 100}).has_value());
}

TEST(ContourLevels, LevelTexts) {
    // Three significant figures: 0.5 keeps a trailing zero, 45.2548 rounds to one decimal, and 128
    // needs none.
    EXPECT_EQ(levelText(0.5), "0.50");
    EXPECT_EQ(levelText(1.41421356), "1.41");
    EXPECT_EQ(levelText(45.2548), "45.3");
    EXPECT_EQ(levelText(128.0), "128");
}

}  // namespace
}  // namespace drawing
