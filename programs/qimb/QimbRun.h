#pragma once

#include <filesystem>
#include <ostream>

namespace qimb {

// One run of QIMB in `directory` (the workbench's WorkDir): status 0; "QIMB.CFG"; the listing
// "QIMB.LST", whose fourth line holds the mode of the result (1: the Euler angles alpha, beta,
// gamma follow on line 5; 2: h, k, l, u, v, w follow) for the workbench to read back; the same
// text in the output file named on line 3 of the configuration, when that is not the listing;
// status 1. Any failure is written into the listing (and onto `console`) and leaves the status
// at 0. Returns the exit code, 0 on success.
int runQimb(const std::filesystem::path& directory, std::ostream& console);

}  // namespace qimb
