#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace kesa {

// Reads a whole input file, or throws std::runtime_error saying why it cannot.
using WholeFileReader = std::function<std::string(const std::filesystem::path&)>;

struct RunEnvironment {
    std::filesystem::path fixedDirectory;    // holds "KESA.CFG" and "STATUS.TEX"
    std::filesystem::path workingDirectory;  // the orientation and output file names are relative to it
    // How the configuration file is read. The program passes the suite's reader of input
    // files, which refuses a FIFO or any other file that is not a regular one instead of
    // waiting on it; without one the file is opened as it stands.
    WholeFileReader readConfigurationFile = {};
};

// One run of KESA: status 0, banner, configuration, checks and echo, the orientation file,
// the headers of the output files, the pause (a line or the end of `input`), the orientations,
// the coefficients degree by degree with the progress table, the completed files, the closing
// lines and status 1. Returns the exit code: 0 for every orderly end (also the invalid file
// name), 1 after a run-time error report (unreadable configuration, a file that cannot be
// written); the status file then stays 0.
int runKesa(const RunEnvironment& environment, std::istream& input, std::ostream& console);

}  // namespace kesa
