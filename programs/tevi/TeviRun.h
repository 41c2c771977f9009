#pragma once

#include <filesystem>
#include <ostream>

namespace tevi {

// One run of TEVI in `directory` (the workbench's WorkDir): status 0; "TEVI.CFG" and the
// pole-figure file "TEVI.INP"; the same lines with DOS line ends in "TEVI.XMU"; the listing
// "TEVI.LST"; status 1. Any failure is written into the listing (and onto `console`), leaves
// the status at 0 and leaves no "TEVI.XMU". Returns the exit code, 0 on success.
int runTevi(const std::filesystem::path& directory, std::ostream& console);

}  // namespace tevi
