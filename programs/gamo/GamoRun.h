#pragma once

#include "OutputDevice.h"

#include <filesystem>
#include <ostream>

namespace gamo {

// One run of GAMO in `workingDirectory`: status 0; "GAMO.CFG", the orientation file
// "GAMO1.INP" and the hkl file "GAMO2.INP"; the pole figures of the orientations on the
// configured device ("GAMO1.EPS", "GAMO1.PS", the window or a printer); the listing
// "GAMO.LST"; status 1. A failure is written into the listing (and onto `console`) and leaves
// the status at 0. Returns the exit code, 0 on success.
int runGamo(const std::filesystem::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console);

}  // namespace gamo
