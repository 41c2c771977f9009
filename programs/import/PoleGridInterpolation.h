#pragma once

#include "MeasuredPoleFigure.h"

#include <vector>

// A measured pole figure on the 5 x 5 degree grid of the pole-figure files. Each node takes the
// value linearly interpolated along the azimuth within the scans that bracket its polar angle,
// then linearly between those two tilts; a node that coincides with a measured position takes
// that value exactly. A scan that covers the whole circle wraps around; nodes outside the
// measured tilts or azimuths are not measured.
namespace import {

struct GridFigure {
    std::vector<double> values;  // 19 x 72, ring by ring (programs::gridIndex); 0 where not measured
    int firstRing = 0;           // the rings measured whole: polar angle 5 * firstRing ...
    int lastRing = -1;           // ... to 5 * lastRing; lastRing < firstRing: none
};

GridFigure onFileGrid(const MeasuredPoleFigure& figure);

// The value of one scan at `azimuth` (degrees), or false when the scan does not reach it.
bool scanValue(const MeasuredScan& scan, double azimuth, double& value);

}  // namespace import
