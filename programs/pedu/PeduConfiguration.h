#pragma once

#include <optional>
#include <string>

namespace pedu {

// "PEDU.CFG" as the PEDU workbench writes it:
//   1  0 200
//   2  the title between double quotes
//   3  DOSA's measured and recalculated pole figures (".XPX"), copied to "PEDU.INP"
//   4  the title of the tag file between double quotes
//   5  the tag file (".XFT"), copied to "PEDU.IN2"
struct PeduConfiguration {
    std::string title;
    std::string dataFile;
    std::string tagTitle;
    std::string tagFile;
};

struct PeduConfigurationRead {
    std::optional<PeduConfiguration> configuration;
    std::string error;  // why it cannot be used
};

PeduConfigurationRead readPeduConfiguration(const std::string& text);

}  // namespace pedu
