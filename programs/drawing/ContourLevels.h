#pragma once

#include "GridField.h"

#include <optional>
#include <string>
#include <vector>

// The contour levels of a set of plots, in multiples of a random distribution.
namespace drawing {

enum class LevelSystem { Logarithmic, Linear };

// Levels strictly between the smallest and the largest value. Logarithmic levels lie a factor
// sqrt 2 apart at 2^(k/2) (0.5, 0.71, 1, 1.41, 2, ...) above the smallest positive value:
// values of 0 and below have no logarithm and are passed over. Linear levels are the whole
// multiples of a round step (1, 2, 2.5 or 5 times a power of ten). With more than `most`
// levels the logarithmic factor doubles (keeping 1) and the linear step grows to the next
// round one.
std::vector<double> automaticLevels(LevelSystem system, const ValueRange& values, int most = 14);

// The levels that lie strictly between the smallest and the largest value (for logarithmic
// levels also above 0), ascending and without repeats.
std::vector<double> levelsWithin(std::vector<double> levels, const ValueRange& values, LevelSystem system);

// A level as the plots and listings write it: 0.50, 1.41, 11.3, 128.
std::string levelText(double level);

// The lists the workbenches fill their level boxes with (hundredths): a configuration holding
// one of them leaves the levels to the program, any other list fixes them.
bool isWorkbenchDefaultList(const std::vector<int>& hundredths);
// The system of such a list; nothing for any other list.
std::optional<LevelSystem> workbenchListSystem(const std::vector<int>& hundredths);

struct LevelChoice {
    std::vector<double> levels;  // the ones to draw, ascending
    std::string description;     // for the listing: where they come from and which they are
};

// The levels of a run: from the values in the configured system, unless the configuration
// fixes them; then those of its levels that the values reach.
LevelChoice chooseLevels(const std::vector<int>& configuredHundredths, LevelSystem system, const ValueRange& values);

}  // namespace drawing
