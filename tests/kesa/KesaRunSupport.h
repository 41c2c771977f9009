/*
 * Sets up a temporary run layout for KESA tests. It has a fixed directory that holds the
 * configuration KESA.CFG and the status file STATUS.TEX, and a work directory that holds the
 * orientation and result files. RunSetup carries the settings, configurationText writes them out
 * as configuration text, and RunDirectory::configure saves that text. RunDirectory::run then calls
 * runKesa in the same process with both directories and a scripted answer to the pause. Tests read
 * the results back through workFile and status.
 */
#pragma once

#include "KesaRun.h"
#include "KesaTestSupport.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace kesa::testing {

// The settings of one run, written as the workbench writes the configuration file.
struct RunSetup {
    std::string title = "Test run";
    std::string orientationFile = "GOLD1.CPa";
    int crystalCode = 7;
    int sampleCode = 3;
    std::array<double, 6> lattice{3.615, 3.615, 3.615, 90, 90, 90};
    int eulerConvention = 2;
    int fileFormat = 1;
    int numberToUse = 1000;
    int numberToSkip = 0;
    int phase = 1;
    std::array<double, 3> minimumWeights{0, 0, 0};
    double halfWidth = 10;
    int lend = 12;
    int inv = 0;
};

// The title is padded with spaces, or cut, to exactly 75 characters inside quotes. The numbers use
// the default stream precision of six significant digits, so a half width of 10 is written as "
// 10".
inline std::string configurationText(const RunSetup& s) {
    std::ostringstream out;
    std::string title = s.title;
    title.resize(75, ' ');
    out << " 0  200\n\"" << title << "\"\n" << s.orientationFile << "\n";
    out << " " << s.crystalCode << "  " << s.sampleCode << "\n";
    for (double v : s.lattice) out << " " << v;
    out << "\n " << s.eulerConvention << "\n " << s.fileFormat << "\n";
    out << " " << s.numberToUse << "  " << s.numberToSkip << "  " << s.phase << "\n";
    out << " " << s.minimumWeights[0] << "  " << s.minimumWeights[1] << "  " << s.minimumWeights[2] << "\n";
    out << " " << s.halfWidth << "\n " << s.lend << "  " << s.inv << "\n";
    return out.str();
}

inline std::filesystem::path testData(const std::string& name) { return std::filesystem::path(KESA_TEST_DATA_DIR) / name; }

// A work directory with its fixed directory, in which runs take place.
class RunDirectory {
public:
    // Only the fixed directory is created here. The work directory appears when run or copyData
    // first creates it, so hasWorkFile is false until then.
    RunDirectory() { std::filesystem::create_directories(fixed()); }

    std::filesystem::path work() const { return dir_.path() / "work"; }
    std::filesystem::path fixed() const { return dir_.path() / "fixed"; }

    void configure(const RunSetup& setup) const { writeFile(fixed() / "KESA.CFG", configurationText(setup)); }
    // Copies a test data file into the work directory, optionally under a new name, and replaces
    // any file already there.
    void copyData(const std::string& name, const std::string& as = {}) const {
        const std::filesystem::path target = work() / (as.empty() ? name : as);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(testData(name), target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::string status() const { return readFile(fixed() / "STATUS.TEX"); }
    std::string workFile(const std::string& name) const { return readFile(work() / name); }
    bool hasWorkFile(const std::string& name) const { return std::filesystem::exists(work() / name); }

    struct Outcome {
        int exitCode;
        std::string console;
    };
    // A run of the library's driver; `input` answers the pause.
    Outcome run(const std::string& input = "\n") const {
        std::filesystem::create_directories(work());
        std::istringstream in(input);
        std::ostringstream console;
        const int code = runKesa({fixed(), work()}, in, console);
        return {code, console.str()};
    }

private:
    TempDir dir_;
};

}  // namespace kesa::testing
