#pragma once

#include <filesystem>
#include <ostream>

namespace pedu {

// One run of PEDU in `directory` (the workbench's WorkDir): status 0; "PEDU.CFG", DOSA's
// measured and recalculated pole figures "PEDU.INP" and the tag figures "PEDU.IN2"; the
// completed pole figures, one for each tag figure, in "PEDU.XPT"; the listing "PEDU.LST";
// status 1. Any failure is written into the listing (and onto `console`), leaves the status at
// 0 and leaves no "PEDU.XPT". Returns the exit code, 0 on success.
int runPedu(const std::filesystem::path& directory, std::ostream& console);

}  // namespace pedu
