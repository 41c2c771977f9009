#pragma once

#include "BinaryOdf.h"
#include "SectionGrid.h"

#include <array>
#include <string>

// The ODF after MUTA's step as sections on a grid of section, polar and azimuth angles.
namespace muta {

struct SectionLayout {
    int convention = 3;
    int sectionType = 1;
    std::array<AngleRange, 3> ranges;  // section, polar, azimuth
};

// "MUTA.XSE": the pole-figure block layout, one block per section angle, its rings the polar
// angles and its azimuths the azimuth angles of the grid, values in hundredths of m.r.d.
//   1     "<section angle name> = <angle>" and the title (79 columns and a blank)
//   2     what the block holds: the section and the polar and azimuth ranges
//   3..5  where it comes from, the ODF's second title, the meaning of rings and azimuths
//   6     two blanks, a, b, c, alpha, beta, gamma, crystal and sample symmetry codes
//   7     H, K, L (0 0 0), polar minimum, maximum and interval, azimuth minimum, maximum and
//         interval, the section angle (5 columns each from column 11)
//   8..   one ring per polar angle: 18 values of 4 columns a line after one blank
//   last  an empty line
std::string sectionFileText(const texture::BinaryOdf& odf, const SectionLayout& grid, const std::string& source);

// "MUTA.ABC": the free grid as plain text, one point a line.
//   1  "MUTA free-grid sections: " and the title in double quotes
//   2  the ODF's second title
//   3  the convention and section type, and the three ranges
//   4  the numbers of section, polar and azimuth angles and of points
//   5  the names of the four columns
//   6.. section angle, polar angle, azimuth (degrees, 9 columns, 3 decimals) and f (m.r.d.,
//      12 columns, 5 decimals), the section angle outermost and the azimuth innermost
std::string freeGridText(const texture::BinaryOdf& odf, const SectionLayout& grid);

}  // namespace muta
