#pragma once

#include <optional>
#include <string>

namespace wedr {

// "WEDR.CFG" as the WEDR workbench writes it:
//   1  0 200
//   2  the title between double quotes
//   3  the pole-figure file the workbench copied to "WEDR.INP"
//   4  the layout asked for: 0 the new one, 1 the old one
struct WedrConfiguration {
    std::string title;
    std::string dataFile;
    bool oldLayout = false;
};

struct WedrConfigurationRead {
    std::optional<WedrConfiguration> configuration;
    std::string error;  // why it cannot be used, naming the line
};

WedrConfigurationRead readWedrConfiguration(const std::string& text);

}  // namespace wedr
