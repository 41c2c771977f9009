#include "FillColours.h"

#include <algorithm>
#include <cmath>

namespace drawing {

double scaleFraction(const Figure& figure, double value) {
    if (figure.fill == Fill::Bands) {
        const std::size_t bands = figure.levels.size();
        if (bands == 0) return 0.5;
        const auto band = std::upper_bound(figure.levels.begin(), figure.levels.end(), value) - figure.levels.begin();
        return static_cast<double>(band) / static_cast<double>(bands);
    }
    const double low = figure.scaleLow, high = figure.scaleHigh;
    if (figure.logarithmicScale) {
        if (!(value > 0) || !(low > 0) || !(high > low)) return 0.0;
        return std::clamp(std::log(value / low) / std::log(high / low), 0.0, 1.0);
    }
    if (!(high > low)) return 0.5;
    return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

Colour scaleColour(const Figure& figure, double fraction) {
    return figure.scale == Scale::Grey ? greyShade(fraction) : viridis(fraction);
}

Colour fillColour(const Figure& figure, double value) { return scaleColour(figure, scaleFraction(figure, value)); }

}  // namespace drawing
