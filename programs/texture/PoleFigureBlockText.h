#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// Blocks of the pole-figure layout kept line by line: what the converters read and pass on
// unchanged, and what the writers of ODF sections fill in.
//   1     the title line (columns 1 to 79; "$" in column 80 marks the hexagonal layout)
//   2..6  the information line, three notes and the crystal line, kept as they stand
//   7     the range line: H, K, L in columns 2-4, 5-7, 8-10; polar minimum, maximum and step,
//         azimuth minimum, maximum and step in 5 columns each from column 11
//   8..   the rings, each starting on a new line: values of 4 columns after one blank, in
//         hundredths of m.r.d.; 18 a line in the files of today, 19 (a quadrant of azimuths)
//         in the older files
//   last  an empty line
namespace texture {

constexpr int kPoleFigureRings = 19;        // polar angle 0 to 90 by 5 degrees
constexpr int kValuesPerLine = 18;          // the layout the plotters read
constexpr int kQuadrantValuesPerLine = 19;  // the older layout: a quadrant of azimuths a line

struct RangeFields {
    int h = 0, k = 0, l = 0;
    double polarMin = 0.0, polarMax = 0.0, polarStep = 0.0;
    double azimuthMin = 0.0, azimuthMax = 0.0, azimuthStep = 0.0;
};

struct PoleFigureTextBlock {
    std::string titleLine;
    std::array<std::string, 5> headLines;  // lines 2 to 6
    std::string rangeLine;                 // line 7
    int azimuths = 72;                     // values a ring
    std::vector<int> values;               // ring by ring, azimuth fastest

    int rings() const { return azimuths > 0 ? static_cast<int>(values.size()) / azimuths : 0; }
    int value(int ring, int azimuth) const { return values[static_cast<std::size_t>(ring) * azimuths + azimuth]; }
};

// The fields of a range line, each the leading number of its columns (0 where there is none).
RangeFields rangeFields(const std::string& rangeLine);

// The values a ring holds by the range line, as the plotters count them: azimuth maximum
// (360 taken as 355) over the step, plus one; nothing when the fields give no usable count.
std::optional<int> azimuthCount(const RangeFields& fields);

// A value of f (m.r.d.) in hundredths, cut to what four columns hold (-999 ... 9999).
int hundredthsOfMrd(double f);

// A range-line field of 5 columns: the first of one, two or three decimals that holds the
// value exactly, else one decimal.
std::string rangeFieldText(double value);

// The text of blocks: the kept lines as they stand, then the rings `valuesPerLine` values a
// line (each value cut to -999 ... 9999), then the empty line.
std::string poleFigureBlocksText(const std::vector<PoleFigureTextBlock>& blocks, int valuesPerLine = kValuesPerLine);

struct PoleFigureTextRead {
    std::vector<PoleFigureTextBlock> blocks;
    std::string error;  // empty when the whole text was read
};

// Reads every block of 19 rings in the 5 x 5 layout up to the end of the text or an empty
// title line. A ring's values may stand up to 19 a line, so both layouts are read; a ring
// takes lines until it holds the values its range line gives. Carriage returns at line ends
// are dropped. A block in the hexagonal layout, a block that ends early, a ring with too few or
// too many values or a field that is not a number gives the error, naming the block and line.
PoleFigureTextRead readPoleFigureBlocks(const std::string& text);

}  // namespace texture
