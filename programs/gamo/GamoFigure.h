#pragma once

#include "Figure.h"
#include "GamoConfiguration.h"
#include "HklFile.h"
#include "OrientationInput.h"

#include <string>
#include <vector>

namespace gamo {

struct GamoFigure {
    drawing::Figure figure;
    std::vector<std::string> listing;
};

// Pole figures of single orientations: every orientation drawn as a point at each pole of each
// reflection (all its symmetric equivalents), one marker kind a family of reflections; with
// the sample symmetry imposed, its images too; in the reduced sector only those that fall in
// it. For the cubic inverse pole figure (sample symmetry 5) the hkl lines are sample
// directions, drawn in the crystal frame with every crystal-symmetric equivalent. One plot, or
// a series: the orientations in groups of the number in one plot, at most the configured
// number of plots. Fails (ProgramFailure) when no orientation is left to draw.
GamoFigure gamoFigure(const GamoConfiguration& configuration, const OrientationInput& input, const HklFile& hkl);

}  // namespace gamo
