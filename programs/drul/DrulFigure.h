#pragma once

#include "DrulConfiguration.h"
#include "Figure.h"
#include "PlotSource.h"

#include <string>
#include <vector>

namespace drul {

struct DrulFigure {
    drawing::Figure figure;
    std::vector<std::string> listing;
};

// The colour display of the selected plots: smoothed once when asked, negative values set to
// zero or kept, polar (turned by the rotation) or square, in the sector or the cubic triangle.
// The colours run continuously over the plot minimum to maximum of the configuration (the
// values' own range when those give none; symmetric about 0 for "linear and symmetric"), by
// the logarithm when asked, in greys for misorientation data. Contours: the configured number
// of levels between the least value shown and the maximum, or as many as the values ask.
DrulFigure drulFigure(const DrulConfiguration& configuration, const drawing::PlotSource& source);

}  // namespace drul
