#pragma once

#include "Figure.h"
#include "PlotSource.h"
#include "SubeConfiguration.h"

#include <string>
#include <vector>

namespace sube {

struct SubeFigure {
    drawing::Figure figure;
    std::vector<std::string> listing;
};

// Rectangular contour plots of the selected ODF sections or pole figures: the data's two
// angles across and down, one degree as long both ways. Levels from the values in the system
// of the workbench's list unless the configuration fixes them; cutoff 1 dots the parts below
// it, lines from cutoff 2 on are thick and from cutoff 3 on medium (each when above 0).
SubeFigure subeFigure(const SubeConfiguration& configuration, const drawing::PlotSource& source);

}  // namespace sube
