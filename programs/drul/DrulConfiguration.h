#pragma once

#include "SelectedPlots.h"

#include <string>
#include <vector>

namespace drul {

// "DRUL.CFG" as the DRUL workbench writes it.
struct DrulConfiguration {
    std::string title;
    std::string dataFile;
    int plotMinimum = 0, plotMaximum = 0;  // hundredths of m.r.d.
    std::vector<drawing::PlotChoice> plots;
    bool stereographic = false;   // EqualAreaFlag 2 (1: equal area)
    bool logScale = true;
    bool smoothing = true;
    int negativeCode = 0;         // 0 set to zero, 1 set to linear, 2 linear and symmetric
    double rotation = 0.0;        // degrees, -360 to 360
    bool square = false;
    bool contours = true;
    int contourCount = 0;         // 0 to 14; 0 leaves the number to the program
    int sector = 0;               // 0 to 4: 360, 180, 120, 90, 60 degrees; 5: the cubic triangle
    bool misorientation = false;  // shading in greys
};

constexpr int kMostPlots = 16;

// Reads and checks the file's text: every value in its range, 1 to 16 plots selected
// (ProgramFailure naming the line otherwise).
DrulConfiguration readDrulConfiguration(const std::string& text);

}  // namespace drul
