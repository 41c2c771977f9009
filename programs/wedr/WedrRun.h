#pragma once

#include <filesystem>
#include <ostream>

namespace wedr {

// One run of WEDR in `directory` (the workbench's WorkDir): status 0; "WEDR.CFG" and the
// pole-figure file "WEDR.INP" (either layout); every figure in the layout line 4 asks for in
// "WEDR.XPC"; the listing "WEDR.LST"; status 1. Any failure is written into the listing (and
// onto `console`), leaves the status at 0 and leaves no "WEDR.XPC". Returns the exit code, 0
// on success.
int runWedr(const std::filesystem::path& directory, std::ostream& console);

}  // namespace wedr
