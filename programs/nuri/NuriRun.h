#pragma once

#include <filesystem>
#include <ostream>

namespace nuri {

struct RunEnvironment {
    std::filesystem::path fixedDirectory;    // holds "VESK.CFG" and "STATUS.TEX"
    std::filesystem::path workingDirectory;  // holds "NURI.INP", "NURI.LST" and the results
};

// One run of NURI: status 0; the configuration and the coefficient file; the pole figures
// ("NURI.XHP") or inverse pole figures ("NURI.XHI") of the table's directions on the 5 x 5
// degree grid; the listing "NURI.LST"; status 1. Any failure is written into the listing
// (and onto `console`) and leaves the status at 0. Returns the exit code, 0 on success.
int runNuri(const RunEnvironment& environment, std::ostream& console);

}  // namespace nuri
