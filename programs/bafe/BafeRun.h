#pragma once

#include "OutputDevice.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace bafe {

// One run of BAFE in `workingDirectory`: status 0; "BAFE.CFG" and the plot data "BAFE.INP"
// (pole figures, ODF sections or a binary ODF); the selected plots on the configured device
// ("BAFE.EPS", "BAFE.PS", the window or a printer); the listing "BAFE.LST"; status 1. A failure is written into the listing (and onto
// `console`) and leaves the status at 0. Returns the exit code, 0 on success.
int runBafe(const std::filesystem::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console);

}  // namespace bafe
