#pragma once

#include "OutputDevice.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace bafe {

// Output devices: printers 0 to 2, the screen 3, black-and-white EPS 4 and PostScript 5.
using enum drawing::Device;

struct PlotEntry {
    std::string label;  // between the apostrophes, blanks removed
    bool selected = false;
};

// "BAFE.CFG" as the BAFE workbench writes it.
struct BafeConfiguration {
    std::string title;
    std::string dataFile;
    int dataMinimum = 0, dataMaximum = 0;
    int device = Screen;
    int port = 0;
    bool singlePlot = false;       // PlotOptionB
    double radius = 2.0;           // cm
    bool misorientation = false;   // PlotOptionA
    bool cubicTriangle = false;    // PlotOptionC
    bool stereographic = false;    // EqualAreaFlag 1
    int sectors = 1;               // sectors in 360 degrees: 1, 2, 3, 4 or 6
    int reserved = 0;              // PlotOptionD
    bool linear = false;           // LogScaleFlag 1
    std::vector<PlotEntry> plots;
    std::vector<int> levels;       // hundredths of m.r.d.
    int cutoff1 = 0, cutoff2 = 0;
};

struct BafeConfigurationRead {
    std::optional<BafeConfiguration> configuration;
    std::string error;  // why it cannot be used, naming the line
};

BafeConfigurationRead readBafeConfiguration(std::istream& in);

// What the run cannot draw: no selected plot, more than 15, several for a single plot, a
// radius outside 1 to 15 cm, a device or sector count outside the lists. Empty when fine.
std::string configurationProblem(const BafeConfiguration& configuration);

}  // namespace bafe
