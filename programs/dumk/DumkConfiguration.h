#pragma once

#include <optional>
#include <string>

namespace dumk {

// "DUMK.CFG" as the DUMK workbench writes it:
//   1  0 200
//   2  the title between double quotes
//   3  the standard listing the workbench copied to "DUMK.INP"
struct DumkConfiguration {
    std::string title;
    std::string dataFile;
};

struct DumkConfigurationRead {
    std::optional<DumkConfiguration> configuration;
    std::string error;  // why it cannot be used
};

DumkConfigurationRead readDumkConfiguration(const std::string& text);

}  // namespace dumk
