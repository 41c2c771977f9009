#pragma once

#include "OutputDevice.h"

#include <filesystem>
#include <ostream>

namespace drul {

// One run of DRUL in `workingDirectory`: status 0; "DRUL.CFG" and the plot data "DRUL.INP"
// (pole figures, ODF sections or a binary ODF); the colour display of the selected plots in
// the window, which saves them as PNG, PDF or SVG; the listing "DRUL.LST"; status 1. A
// failure is written into the listing (and onto `console`) and leaves the status at 0.
// Returns the exit code, 0 on success.
int runDrul(const std::filesystem::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console);

}  // namespace drul
