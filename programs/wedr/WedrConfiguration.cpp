#include "WedrConfiguration.h"

#include "ConfigurationLines.h"
#include "ListInput.h"
#include "ProgramRun.h"

#include <sstream>

namespace wedr {

WedrConfigurationRead readWedrConfiguration(const std::string& text) {
    WedrConfigurationRead result;
    std::istringstream in(text);
    kesa::LineReader lines(in);
    std::optional<std::string> line[3];
    for (int n = 0; n < 3; ++n)
        if (!(line[n] = lines.next())) {
            result.error = "the file ends after line " + std::to_string(n) + "; the layout asked for stands on line 4";
            return result;
        }
    int layout = -1;
    const kesa::ReadOutcome outcome = kesa::readList(lines, {&layout});
    if (!outcome) {
        result.error = programs::describeRead(outcome);
        return result;
    }
    if (layout != 0 && layout != 1) {
        result.error = "line " + std::to_string(outcome.line) + ": the layout asked for is " + std::to_string(layout)
                       + "; it is 0 (new) or 1 (old)";
        return result;
    }
    result.configuration = WedrConfiguration{texture::unquotedLine(*line[1]), texture::unquotedLine(*line[2]), layout == 1};
    return result;
}

}  // namespace wedr
