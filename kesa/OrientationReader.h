#pragma once

#include "FunctionMatrix.h"
#include "ListInput.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kesa {

// What selects and converts the orientations of a file.
struct OrientationSelection {
    int fileFormat = 1;       // 1 to 5
    int conversionCode = 1;   // 1, 3, 6, 9 or 14
    int numberToUse = 0;      // NS
    int numberToSkip = 0;     // NSKIP
    int phase = 1;
    std::array<double, 3> minimumWeights{};  // WMIN 1, 2, 3
    int crystalSymmetryCode = 1;             // IGB
    std::size_t limit = 50000;               // the program keeps at most this many
};

struct OrientationReadResult {
    std::vector<Orientation> orientations;  // radians; weights normalised to a sum of 1
    long linesRead = 0;                     // the line counter: lines read without error
    double weightSum = 0.0;                 // sum of weight 1 over the selected lines
    // Set when a line could not be read: the three angles as they stood then.
    std::optional<std::array<double, 3>> failedAngles;
};

// Number of header lines passed over when the file is opened (all formats but 3).
constexpr int kStandardHeaderLines = 7;

// Reads the data lines after the standard header (already passed over by the caller,
// except for format 3): format 2 passes over four more lines, format 3 every leading line
// that starts with "#". Then lines are read, skipped, selected and converted until the end
// of the file, a line that cannot be read, the limit, or NS + NSKIP lines.
OrientationReadResult readOrientations(LineReader& lines, const OrientationSelection& selection);

// The whole file from its first line: the standard header (all formats but 3), then
// readOrientations.
OrientationReadResult readOrientationFile(std::istream& in, const OrientationSelection& selection);

// Passes over `count` lines; false when the input ends first.
bool skipLines(LineReader& lines, int count);

// The console lines of the reader.
std::string readErrorLine(std::size_t selected, const std::array<double, 3>& angles);
std::string summaryLine(std::size_t selected, long linesRead);

}  // namespace kesa
