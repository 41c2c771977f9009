#pragma once

#include "ContourDrawing.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace bafe {

// The devices that need the desktop: the window and the printers.
class InteractiveOutput {
public:
    virtual ~InteractiveOutput() = default;
    // Shows the plots until the window is closed; empty, or why they could not be shown.
    virtual std::string show(const PlotJob& job) = 0;
    // Prints them through the platform's printing; empty, or why nothing was printed.
    virtual std::string print(const PlotJob& job) = 0;
};

// One run of BAFE in `workingDirectory`: status 0; "BAFE.CFG" and the plot data "BAFE.INP";
// the selected plots on the configured device ("BAFE.EPS", "BAFE.PS", the window or a
// printer); the listing "BAFE.LST"; status 1. A failure is written into the listing (and onto
// `console`) and leaves the status at 0. Returns the exit code, 0 on success.
int runBafe(const std::filesystem::path& workingDirectory, InteractiveOutput& interactive, std::ostream& console);

}  // namespace bafe
