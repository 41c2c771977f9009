#pragma once

#include <array>
#include <string>

namespace gamo {

// "GAMO.CFG" as the GAMO workbench writes it.
struct GamoConfiguration {
    std::string title;
    std::string dataFile;       // the orientation file (as GAMO1.INP)
    std::string hklFile;        // the hkl file (as GAMO2.INP)
    int device = 3;
    int port = 0;
    int plots = 1;              // 1, or a series of up to 16 (0 reads as 1)
    std::array<int, 3> settings{};  // passed on by the workbench, not used
    int sampleSymmetry = 1;     // 1 none, 2 two-fold on Z, 3 Y-mirror (EW), 4 X, Y and Z mirrors, 5 cubic inverse pole figure
    bool reducedSector = false; // the part the sample symmetry leaves unique
    double radius = 8.0;        // cm
    bool stereographic = false;
    int eulerConvention = 1;    // 1 Roe/Matthies, 2 Bunge, 3 Canova, 4 Kocks, 5 axis and angle (spherical)
    long long skip = 0;         // orientations passed over at the start
    long long perPlot = 1;      // orientations in each plot
    double minimumWeight = 0.0;
    long long singleGrain = 0;  // the orientation (data line) to mark; 0 none
    int weightCode = 0;         // 0 all markers alike; 1 to 5 the weight sets their size
};

constexpr int kMostPlots = 16;
constexpr long long kMostOrientations = 500000;

// Reads and checks the file's text (ProgramFailure naming the line otherwise).
GamoConfiguration readGamoConfiguration(const std::string& text);

}  // namespace gamo
