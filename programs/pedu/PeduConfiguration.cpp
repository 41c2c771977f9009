#include "PeduConfiguration.h"

#include "ConfigurationLines.h"
#include "ListInput.h"

#include <sstream>

namespace pedu {

PeduConfigurationRead readPeduConfiguration(const std::string& text) {
    PeduConfigurationRead result;
    std::istringstream in(text);
    kesa::LineReader lines(in);
    std::optional<std::string> line[5];
    for (int n = 0; n < 5; ++n)
        if (!(line[n] = lines.next())) {
            result.error = "the file ends after line " + std::to_string(n) + "; the tag file stands on line 5";
            return result;
        }
    result.configuration = PeduConfiguration{texture::unquotedLine(*line[1]), texture::unquotedLine(*line[2]),
                                             texture::unquotedLine(*line[3]), texture::unquotedLine(*line[4])};
    return result;
}

}  // namespace pedu
