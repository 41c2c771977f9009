#pragma once

#include "BafeConfiguration.h"
#include "Figure.h"
#include "PlotSource.h"

#include <string>
#include <vector>

namespace bafe {

struct BafeFigure {
    drawing::Figure figure;
    std::vector<std::string> listing;  // what was drawn, for the listing
};

// The selected plots of the data as the configuration asks: pole figures (and inverse pole
// figures) polar in the projection, sector or cubic triangle chosen; ODF sections polar in the
// sector, or square when the graphical representation asks for the cubic triangle, which means
// nothing for sections. Levels from the values in the configured system unless the
// configuration fixes them; the cutoffs give thick and medium lines (cubic option) or the
// dotted minima (other option). A figure with nothing to draw fails (ProgramFailure).
BafeFigure bafeFigure(const BafeConfiguration& configuration, const drawing::PlotSource& source);

}  // namespace bafe
