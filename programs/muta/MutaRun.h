#pragma once

#include <filesystem>
#include <ostream>

namespace muta {

// One run of MUTA in `directory` (the workbench's WorkDir): status 0; "MUTA.CFG" and the
// binary ODF "MUTA.INP", or the previous step's "MUTA.YSE" when line 7 says this step
// continues from it; one step on the sample (a turn about Z or Y, or an imposed symmetry);
// the binary ODF "MUTA.YSE", its sections on the graphics grid "MUTA.XSE" and, when line 11
// asks for it, on the free grid "MUTA.ABC"; the listing "MUTA.LST"; status 1. Any failure is
// written into the listing (and onto `console`), leaves the status at 0 and leaves none of the
// three results. Returns the exit code, 0 on success.
int runMuta(const std::filesystem::path& directory, std::ostream& console);

}  // namespace muta
