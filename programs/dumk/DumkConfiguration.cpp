#include "DumkConfiguration.h"

#include "ConfigurationLines.h"
#include "ListInput.h"

#include <sstream>

namespace dumk {

DumkConfigurationRead readDumkConfiguration(const std::string& text) {
    DumkConfigurationRead result;
    std::istringstream in(text);
    kesa::LineReader lines(in);
    std::optional<std::string> line[3];
    for (int n = 0; n < 3; ++n) {
        line[n] = lines.next();
        if (!line[n]) {
            result.error = "the file ends after line " + std::to_string(n) + "; the data file stands on line 3";
            return result;
        }
    }
    result.configuration = DumkConfiguration{texture::unquotedLine(*line[1]), texture::unquotedLine(*line[2])};
    return result;
}

}  // namespace dumk
