#pragma once

#include "CubicIndices.h"

#include <optional>
#include <string>

namespace qimb {

// "QIMB.CFG" as the QIMB workbench writes it:
//   1  0 200
//   2  the title between double quotes
//   3  the output file: "QIMB.LST" (the listing itself), or a file the user named
//   4  the mode: 1 the Euler angles are given, 2 the indices are
//   5  mode 1: alpha, beta, gamma (Roe/Matthies, degrees); mode 2: h, k, l, u, v, w
struct QimbConfiguration {
    std::string title;
    std::string outputFile;
    int mode = 1;
    RoeAngles angles;  // mode 1
    MillerPair pair;   // mode 2
};

struct QimbConfigurationRead {
    std::optional<QimbConfiguration> configuration;
    std::string error;  // why it cannot be used, naming the line
};

constexpr double kLargestAngle = 360.0;    // degrees, either sign
constexpr int kLargestGivenIndex = 999;

// Reads the file and checks every value: mode 1 or 2; angles within -360 ... 360; whole
// indices within -999 ... 999, neither (hkl) nor [uvw] all 0, and the two perpendicular.
QimbConfigurationRead readQimbConfiguration(const std::string& text);

}  // namespace qimb
