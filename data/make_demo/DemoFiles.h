#pragma once

#include "TextureModel.h"

#include <string>

namespace demo {

// Each writes one demonstration file into `directory`; false when it cannot be written.

// DEMO1.XPa: pole figures 111, 200 and 220 on the 5 x 5 degree grid (19 rings of 72
// azimuths, 100 = 1 m.r.d.).
bool writePoleFigures(const TextureModel& model, const std::string& directory);

// DEMO2.CPa: a standard orientation file (Bunge angles, format 1) of individual orientations.
bool writeOrientations(const TextureModel& model, const std::string& directory);

// DEMO1.YOa: a binary ODF: the 198-byte header, then the ODF in m.r.d. as little-endian
// 32-bit reals on a 5 degree Bunge grid, phi1, PHI and phi2 each 0 to 90 (phi2 fastest).
bool writeBinaryOdf(const TextureModel& model, const std::string& directory);

// The raw measurements of the Acquire workbenches (AcquireDemoFiles.cpp): DEMO5.ABa, an
// alpha-beta scan as "alpha beta intensity" lines, and Defocus.ZOa, a defocusing curve as
// "alpha factor" lines, and DEMO6.FIT, FIT2D intensities as "intensity chi phi theta" lines.
bool writeAcquireFiles(const std::string& directory);

}  // namespace demo
