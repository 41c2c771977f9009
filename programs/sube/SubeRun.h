#pragma once

#include "OutputDevice.h"

#include <filesystem>
#include <ostream>

namespace sube {

// One run of SUBE in `workingDirectory`: status 0; "SUBE.CFG" and the plot data "SUBE.INP"
// (ODF sections, pole figures or a binary ODF); the rectangular plots on the configured
// device ("SUBE.EPS", "SUBE.PS", the window or a printer); the listing "SUBE.LST"; status 1.
// A failure is written into the listing (and onto `console`) and leaves the status at 0.
// Returns the exit code, 0 on success.
int runSube(const std::filesystem::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console);

}  // namespace sube
