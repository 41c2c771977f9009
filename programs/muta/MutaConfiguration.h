#pragma once

#include "SectionGrid.h"

#include <array>
#include <optional>
#include <string>

namespace muta {

// "MUTA.CFG" as the MUTA workbench writes it:
//   1  0 200
//   2  the title between double quotes
//   3  the binary ODF the workbench copied to "MUTA.INP"
//   4  crystal and sample symmetry codes of that file (passed over: the ODF holds its own),
//      and the sample symmetry to impose: 1 none, 2 two-fold axis along Z, 12 two-fold axis
//      along X, 3 orthorhombic (222), 14 axial about Z
//   5, 6  lattice and header reals of that file, passed over
//   7  1 when this step continues from the result of the previous one ("MUTA.YSE"), else 0
//   8  the rotation: 0 none, 1 about Z, 2 about Y; its angle in degrees (counter-clockwise)
//   9  the Euler convention of the sections, 1 to 7 (SectionGrid.h)
//  10  the section type: 1 crystal sections, 2 sample sections
//  11  1 when the free grid (lines 15 to 17) is written too, else 0
//  12-14  sections, polar angle, azimuth of "MUTA.XSE": minimum, maximum, interval
//  15-17  the same of the free grid "MUTA.ABC"
struct MutaConfiguration {
    std::string title;
    std::string dataFile;
    int imposedSymmetry = 1;
    bool continues = false;
    int rotationAxis = 0;  // 0 none, 1 Z, 2 Y
    double rotationAngle = 0.0;
    int convention = 3;
    int sectionType = 1;
    bool freeGrid = false;
    std::array<AngleRange, 3> sections;  // section, polar, azimuth
    std::array<AngleRange, 3> free;
};

struct MutaConfigurationRead {
    std::optional<MutaConfiguration> configuration;
    std::string error;  // why it cannot be used, naming the line
};

constexpr double kLargestRotation = 360.0;   // degrees, either sign
constexpr std::size_t kLargestRangeCount = 1441;  // values of one angle: a turn by 0.25 degrees
constexpr std::size_t kLargestGrid = 2000000;      // points of one file

// Reads the file and checks every value it uses: the imposed symmetry among its five codes;
// flags 0 or 1; the rotation 0, 1 or 2 with an angle within -360 ... 360 degrees, and not
// together with an imposed symmetry (one step a run); convention 1 to 7, section type 1 or 2;
// every range within 0 ... 360 degrees (polar 0 ... 180), minimum first, an interval within
// 0 ... 90 that is above 0 unless minimum and maximum agree, at most 1441 values an angle and
// 2 000 000 points a grid.
MutaConfigurationRead readMutaConfiguration(const std::string& text);

}  // namespace muta
