#include "ColourScale.h"

#include <algorithm>

namespace drawing {

Colour viridis(double fraction) {
    // viridis at nine stops, linearly between them
    static constexpr double kStops[9][3] = {{0.267, 0.005, 0.329}, {0.283, 0.141, 0.458}, {0.254, 0.265, 0.530},
                                            {0.207, 0.372, 0.553}, {0.164, 0.471, 0.558}, {0.128, 0.567, 0.551},
                                            {0.135, 0.659, 0.518}, {0.478, 0.821, 0.318}, {0.993, 0.906, 0.144}};
    const double x = std::clamp(fraction, 0.0, 1.0) * 8;
    const int i = std::min(static_cast<int>(x), 7);
    const double t = x - i;
    return {kStops[i][0] + t * (kStops[i + 1][0] - kStops[i][0]), kStops[i][1] + t * (kStops[i + 1][1] - kStops[i][1]),
            kStops[i][2] + t * (kStops[i + 1][2] - kStops[i][2])};
}

Colour greyShade(double fraction) {
    const double grey = 0.96 - 0.78 * std::clamp(fraction, 0.0, 1.0);
    return {grey, grey, grey};
}

Colour seriesColour(int series) {
    static constexpr Colour kColours[] = {{0.0, 0.447, 0.698}, {0.835, 0.369, 0.0}, {0.0, 0.620, 0.451},
                                          {0.800, 0.475, 0.655}, {0.337, 0.706, 0.914}, {0.902, 0.624, 0.0},
                                          {0.0, 0.0, 0.0},       {0.941, 0.894, 0.259}};
    return kColours[static_cast<unsigned>(series) % 8];
}

}  // namespace drawing
