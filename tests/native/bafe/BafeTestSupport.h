#pragma once

#include "KesaTestSupport.h"

#include <string>
#include <vector>

namespace bafe::testing {

// "BAFE.CFG" as the BAFE workbench writes it; `selection` holds label and flag per plot.
inline std::string configurationText(int device, const std::vector<std::pair<std::string, int>>& selection,
                                     const std::string& options = "0\n2\n0\n0\n0\n1\n0\n0\n",
                                     const std::vector<int>& levels = {50, 71, 100, 141, 200, 283, 400}) {
    std::string text = "0 200\n0\n\"" + std::string("Demo plots") + std::string(65, ' ') + "\"\n/data/DEMO1.XPa\n20 345\n"
                       + std::to_string(device) + "\n1\n" + options + std::to_string(selection.size()) + "\n";
    for (const auto& [label, flag] : selection) text += "'  " + label + "  ' " + std::to_string(flag) + "\n";
    text += std::to_string(levels.size()) + "\n";
    for (int level : levels) text += std::to_string(level) + "\n";
    return text + "100 0\n200\n";
}

inline std::string demoPoleFigures() { return kesa::testing::readFile(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.XPa"); }

}  // namespace bafe::testing
