#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

namespace kesa {

struct RunEnvironment {
    std::filesystem::path fixedDirectory;    // holds "KESA.CFG" and "STATUS.TEX"
    std::filesystem::path workingDirectory;  // the orientation and output file names are relative to it
};

// One run of KESA: status 0, banner, configuration, checks and echo, the orientation file,
// the headers of the output files, the pause (a line or the end of `input`), the orientations,
// the coefficients degree by degree with the progress table, the completed files, the closing
// lines and status 1. Returns the exit code: 0 for every orderly end (also the invalid file
// name), 1 after a run-time error report (unreadable configuration, a file that cannot be
// written); the status file then stays 0.
int runKesa(const RunEnvironment& environment, std::istream& input, std::ostream& console);

}  // namespace kesa
