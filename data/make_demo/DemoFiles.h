#pragma once

#include "TextureModel.h"

#include <functional>
#include <string>

namespace demo {

// Writes `bytes` as the file `name` in `directory`; false when it cannot be written.
bool save(const std::string& directory, const std::string& name, const std::string& bytes);

// One pole figure of a file on the 5 x 5 degree grid: the title line (the title, " - pole
// figure " and the hkl digits), the info line (its text and the background counts in columns
// 71 to 80), three lines of notes, the crystal line (cubic, orthorhombic sample), the header
// line, then 19 rings of 72 azimuths of value(chi, phi) (radians), rounded and kept in 0..9999.
struct PoleFigureBlock {
    std::string title;
    std::string info;
    int backgroundLow, backgroundHigh;
    std::string notes[3];
    int h, k, l;
};
std::string fiveByFiveBlock(const PoleFigureBlock& block, const std::function<double(double chi, double phi)>& value);

// The sample direction at polar angle chi and azimuth phi (radians).
Vec3 sampleDirection(double chi, double phi);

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

// The files of the pole-figure correction (CorrectionDemoFiles.cpp): DEMO3.XPa, raw counts of
// pole figures 111, 200 and 220 on the 5 x 5 degree grid with their background counts, and
// the curves BACKGD.ZOA (background) and DEFOCUS.ZOA (defocusing) as "alpha factor" lines.
bool writeCorrectionFiles(const TextureModel& model, const std::string& directory);

}  // namespace demo
