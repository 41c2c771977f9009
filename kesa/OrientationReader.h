#pragma once

#include "Configuration.h"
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
    long long numberToUse = 0;   // NS
    long long numberToSkip = 0;  // NSKIP
    int phase = 1;
    std::array<double, 3> minimumWeights{};  // WMIN 1, 2, 3
    int crystalSymmetryCode = 1;             // IGB
    std::size_t limit = kDefaultOrientationLimit;  // the program selects at most this many
};

struct OrientationReadResult {
    std::vector<Orientation> orientations;  // radians; weights normalised to a sum of 1
    long long linesRead = 0;                // the line counter: lines read without error
    double weightSum = 0.0;                 // sum of weight 1 over the selected lines
    // Set when a line could not be read: the three angles as they stood then.
    std::optional<std::array<double, 3>> failedAngles;
};

// Number of header lines passed over when the file is opened (all formats but 3).
constexpr int kStandardHeaderLines = 7;

// Reads the data lines after the standard header (already passed over by the caller,
// except for format 3) a block at a time: format 2 passes over four more lines, format 3
// every leading line that starts with "#". Then lines are read, skipped, selected and
// converted until the end of the file, a line that cannot be read, the limit, or NS + NSKIP
// lines. The orientations come with weight 1 as read; nothing is kept between blocks.
class OrientationReader {
public:
    OrientationReader(LineReader& lines, const OrientationSelection& selection);

    // Appends selected orientations to `block` until it has `count` more or reading ends;
    // false when it appended none.
    bool read(std::vector<Orientation>& block, std::size_t count);

    bool finished() const { return finished_; }
    unsigned long long selected() const { return selected_; }
    long long linesRead() const { return linesRead_; }
    double weightSum() const { return weightSum_; }
    const std::optional<std::array<double, 3>>& failedAngles() const { return failedAngles_; }

private:
    struct LineValues {  // every format leaves the values it does not read at 1
        std::array<double, 3> angles{};
        int phase = 1;
        double weight1 = 1.0;
        double weight2 = 1.0;
        double weight3 = 1.0;
        int spareInteger = 0;  // columns that are read and not used
        double spareReal = 0.0;
    };

    LineReader& lines_;
    OrientationSelection selection_;
    LineValues values_;
    std::vector<ListTarget> targets_;
    bool finished_ = false;
    unsigned long long selected_ = 0;
    long long linesRead_ = 0;
    double weightSum_ = 0.0;
    std::optional<std::array<double, 3>> failedAngles_;
};

// Divides every weight by the sum of the weights, for any finite weights: they are first
// brought near 1 by a power of two, so neither they nor their sum over- or underflow. When
// the weights sum to 0 (or there are none) nothing is scaled.
void normaliseWeights(std::vector<Orientation>& orientations);

// All the orientations of the data lines, weights normalised.
OrientationReadResult readOrientations(LineReader& lines, const OrientationSelection& selection);

// The whole file from its first line: the standard header (all formats but 3), then
// readOrientations.
OrientationReadResult readOrientationFile(std::istream& in, const OrientationSelection& selection);

// Passes over `count` lines; false when the input ends first.
bool skipLines(LineReader& lines, int count);

// The console lines of the reader; counts too long for their columns widen them.
std::string readErrorLine(unsigned long long selected, const std::array<double, 3>& angles);
std::string summaryLine(unsigned long long selected, long long linesRead);

}  // namespace kesa
