#include "ContourLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace drawing {
namespace {

std::vector<double> logarithmicLevels(const ValueRange& values, int most) {
    std::vector<double> levels;
    if (!values.anyPositive() || !(values.high > values.lowestPositive)) return levels;
    const int first = static_cast<int>(std::floor(2 * std::log2(values.lowestPositive))) + 1;
    const int last = static_cast<int>(std::ceil(2 * std::log2(values.high))) - 1;
    for (int stride = 1; stride <= 64; stride *= 2) {
        levels.clear();
        for (int k = first; k <= last; ++k)
            if (k % stride == 0) {
                const double level = std::exp2(k / 2.0);
                if (level > values.lowestPositive && level < values.high) levels.push_back(level);
            }
        if (static_cast<int>(levels.size()) <= most) break;
    }
    return levels;
}

double roundStepAbove(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= raw * (1 - 1e-12)) return factor * power;
    return 10 * power;
}

std::vector<double> linearLevels(const ValueRange& values, int most) {
    std::vector<double> levels;
    const double width = values.high - values.low;
    if (!(width > 0) || !std::isfinite(width)) return levels;
    for (double step = roundStepAbove(width / (most + 1)); levels.empty() || static_cast<int>(levels.size()) > most;
         step = roundStepAbove(step * 1.0001)) {
        levels.clear();
        for (double k = std::floor(values.low / step) + 1; k * step < values.high; ++k)
            if (k * step > values.low) levels.push_back(k * step);
        if (levels.empty()) break;
    }
    return levels;
}

const std::vector<std::vector<int>>& workbenchLists() {
    static const std::vector<std::vector<int>> lists = [] {
        std::vector<int> linearFrom0, linearFrom20;
        for (int k = 1; k <= 20; ++k) {
            linearFrom0.push_back(20 * k - 20);
            linearFrom20.push_back(20 * k);
        }
        return std::vector<std::vector<int>>{
            {50, 71, 100, 141, 200, 283, 400, 566, 800, 1131, 1600, 2263, 3200, 4525},
            {50, 70, 100, 140, 200, 282, 400, 565, 800, 1131, 1600, 2263, 3200, 4625, 6400, 12400, 24800},
            linearFrom0, linearFrom20};
    }();
    return lists;
}

std::string joined(const std::vector<double>& levels) {
    std::string text;
    for (double level : levels) {
        text += ' ';
        text += levelText(level);
    }
    return text.empty() ? std::string(" none") : text;
}

}  // namespace

std::vector<double> automaticLevels(LevelSystem system, const ValueRange& values, int most) {
    if (values.empty()) return {};
    return system == LevelSystem::Logarithmic ? logarithmicLevels(values, most) : linearLevels(values, most);
}

std::vector<double> levelsWithin(std::vector<double> levels, const ValueRange& values, LevelSystem system) {
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::erase_if(levels, [&](double level) {
        return !(level > values.low && level < values.high) || (system == LevelSystem::Logarithmic && !(level > 0));
    });
    return levels;
}

std::string levelText(double level) {
    char text[32];
    const double size = std::fabs(level);
    std::snprintf(text, sizeof text, size < 10 ? "%.2f" : size < 100 ? "%.1f" : "%.0f", level);
    return text;
}

bool isWorkbenchDefaultList(const std::vector<int>& hundredths) { return workbenchListSystem(hundredths).has_value(); }

std::optional<LevelSystem> workbenchListSystem(const std::vector<int>& hundredths) {
    const auto& lists = workbenchLists();
    const auto found = std::find(lists.begin(), lists.end(), hundredths);
    if (found == lists.end()) return std::nullopt;
    return found - lists.begin() < 2 ? LevelSystem::Logarithmic : LevelSystem::Linear;
}

LevelChoice chooseLevels(const std::vector<int>& configured, LevelSystem system, const ValueRange& values) {
    const char* name = system == LevelSystem::Logarithmic ? "logarithmic" : "linear";
    LevelChoice choice;
    if (configured.empty() || isWorkbenchDefaultList(configured)) {
        choice.levels = automaticLevels(system, values);
        choice.description = std::string(name) + ", from the values:" + joined(choice.levels);
        return choice;
    }
    std::vector<double> fixed;
    for (int level : configured) fixed.push_back(level / 100.0);
    choice.levels = levelsWithin(fixed, values, system);
    choice.description = "as configured, " + std::to_string(choice.levels.size()) + " of " + std::to_string(configured.size())
                         + " within the values:" + joined(choice.levels);
    return choice;
}

}  // namespace drawing
