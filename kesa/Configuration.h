#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace kesa {

constexpr int kHighestDegree = 47;
// The most orientations a run selects unless its configuration says otherwise.
constexpr std::size_t kDefaultOrientationLimit = 50000;

// The eleven lines of the configuration file and its optional twelfth, as read.
struct Configuration {
    int spareInteger = 0;
    double spareReal = 0.0;
    std::string title;                // exactly 75 characters
    std::string orientationFileName;  // exactly 75 characters, trailing blanks included
    int crystalCode = 1;              // IGB
    int sampleCode = 1;               // IGA
    std::array<double, 6> lattice{};  // a, b, c, alpha, beta, gamma
    int eulerConvention = 1;
    int fileFormat = 1;
    long long numberToUse = 0;
    long long numberToSkip = 0;
    int phase = 1;
    std::array<double, 3> minimumWeights{};  // WMIN
    double halfWidth = 0.0;                  // B
    int lend = 0;                            // LEND
    int inv = 0;                             // INV
    // Line 12, when the file has it: the most orientations to select, 0 for no limit.
    std::optional<long long> orientationLimit;
};

struct ConfigurationResult {
    std::optional<Configuration> configuration;
    std::string error;  // why the file could not be read, naming the line
};

// Reads the configuration line by line: free-form lines are one read each (values beyond
// those wanted are ignored, too few continue on the next line); line 2 is the title after
// its opening quote, line 3 the orientation-file name, both cut or padded to 75 characters.
// A file that ends after line 11 (blank lines aside) has no limit line.
ConfigurationResult readConfiguration(std::istream& in);

// The run parameters after the checks: symmetry codes outside 1 to 11 become 1, the Euler
// convention becomes a conversion code, format 0 becomes 5, B outside 0 ... 360 becomes 0
// and LEND above 47 becomes 47; the limit of selected orientations is 50000 without a
// limit line, none for 0, and 50000 with a message for a negative one.
struct RunParameters {
    Configuration configuration;  // IGA, IGB, file format, B and LEND as corrected
    int crystalGroup = 1;         // rotation-group codes
    int sampleGroup = 1;
    int conversionCode = 1;
    int badSymmetryCodes = 0;     // how many codes fell back to 1 (each is reported)
    std::size_t orientationLimit = kDefaultOrientationLimit;  // in force: the largest std::size_t for no limit
    bool badOrientationLimit = false;      // a negative limit fell back to 50000 (reported)
};


RunParameters checkParameters(const Configuration& configuration);

// The console lines of the checks and of the echo.
extern const char* const kSymmetryCodeMessage;
extern const char* const kOrientationLimitMessage;
std::vector<std::string> echoLines(const RunParameters& parameters);

}  // namespace kesa
