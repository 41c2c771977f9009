#pragma once

#include "SelectedPlots.h"

#include <string>
#include <vector>

namespace sube {

// "SUBE.CFG" as the SUBE workbench writes it.
struct SubeConfiguration {
    std::string title;
    std::string dataFile;
    int dataMinimum = 0, dataMaximum = 0;  // hundredths of m.r.d. (shown on the form)
    int device = 3;
    int port = 0;
    std::vector<drawing::PlotChoice> plots;
    std::vector<int> levels;               // hundredths of m.r.d.
    int cutoff1 = 0, cutoff2 = 0, cutoff3 = 0;
};

constexpr int kMostPlots = 15;

// Reads and checks the file's text: a device of the list, 1 to 15 plots selected, 0 to 20
// levels (ProgramFailure naming the line otherwise).
SubeConfiguration readSubeConfiguration(const std::string& text);

}  // namespace sube
