#pragma once

#include "PoleFigureGrid.h"

#include <array>
#include <istream>
#include <string>
#include <vector>

// Pole-figure files in the 5 x 5 degree layout, one block per figure:
//   1     title (columns 1 to 79; column 80 is not "$")
//   2     information (columns 1 to 70)
//   3..5  free text
//   6     two blanks, a, b, c, alpha, beta, gamma, crystal and sample symmetry codes
//   7     H, K, L (columns 2-4, 5-7, 8-10), polar minimum, maximum and step, azimuth minimum,
//         maximum and step (5 columns each from column 11)
//   8..   the rings of values in hundredths of m.r.d., 18 values of 4 columns a line after
//         one blank: 19 rings (polar angle 0 to 90 by 5), or more for blocks of ODF sections
//         whose polar maximum on line 7 goes beyond 90 (PHI to 180: 37 rings)
//   last  an empty line
namespace programs {

struct PoleFigureBlock {
    std::string title;                 // cut to 79 characters
    std::string info;                  // cut to 70 characters
    std::array<std::string, 3> notes;  // lines 3 to 5
    std::array<double, 6> lattice{1, 1, 1, 90, 90, 90};
    int crystalCode = 1;
    int sampleCode = 1;
    int h = 0, k = 0, l = 0;
    std::vector<int> values;  // 19 x 72 on the 5 x 5 grid, ring by ring (gridIndex)
};

// The text of a file holding `blocks`. Values outside -999 ... 9999 are cut to that range,
// the widest that four columns hold.
std::string poleFigureFileText(const std::vector<PoleFigureBlock>& blocks);

// One figure as a plotter reads it back.
struct PoleFigureData {
    std::string title;
    std::string info;       // line 2, cut to 70 characters
    int h = 0, k = 0, l = 0;
    int crystalCode = 0;    // the codes of line 6; 0 when the line does not give them
    int sampleCode = 0;
    int rings = kGridRings; // polar angle 0, 5, ... (rings - 1) * 5 degrees
    double phiMax = 355.0;  // largest azimuth (360 is read as 355)
    double phiStep = 5.0;
    int azimuths = 72;      // values per ring: phiMax / phiStep + 1
    std::vector<int> values;  // rings x azimuths, ring by ring

    int value(int ring, int azimuth) const { return values[static_cast<std::size_t>(ring) * azimuths + azimuth]; }
};

struct PoleFigureRead {
    std::vector<PoleFigureData> figures;
    std::string error;  // empty when the whole file was read
};

// Reads every block of the 5 x 5 layout up to the end of the file or an empty title line.
// The rings run from polar angle 0 by 5 degrees to 90, or to the polar maximum of line 7 when
// that lies beyond 90 (up to 180; measured figures give their measured range there, which
// is at most 90, and still hold all 19 rings). A file in the hexagonal layout, a block that
// ends early, a ring with too few values or a field that is not a number gives the error,
// naming the block and the line.
PoleFigureRead readPoleFigureFile(std::istream& in, std::size_t maxFigures = 42);

}  // namespace programs
