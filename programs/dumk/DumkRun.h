#pragma once

#include <filesystem>
#include <ostream>

namespace dumk {

// One run of DUMK in `directory` (the workbench's WorkDir): status 0; "DUMK.CFG" and the
// standard listing "DUMK.INP"; the binary ODF "DUMK.YOX" whose bytes the listing describes;
// the listing "DUMK.LST"; status 1. Any failure is written into the listing (and onto
// `console`), leaves the status at 0 and leaves no "DUMK.YOX". Returns the exit code, 0 on
// success.
int runDumk(const std::filesystem::path& directory, std::ostream& console);

}  // namespace dumk
