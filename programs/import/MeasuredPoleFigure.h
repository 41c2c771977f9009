#pragma once

#include <string>
#include <vector>

// A pole figure as a diffractometer measured it: scans at fixed tilt (the polar angle of the
// pole-figure frame, degrees), each along the rotation (the azimuth, degrees) with one value
// per position.
namespace import {

struct MeasuredScan {
    double tilt = 0.0;
    std::vector<double> azimuth;
    std::vector<double> value;
};

struct MeasuredPoleFigure {
    std::string title;
    int h = 0, k = 0, l = 0;
    std::vector<MeasuredScan> scans;
};

}  // namespace import
