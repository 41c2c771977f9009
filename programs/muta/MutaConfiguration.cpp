#include "MutaConfiguration.h"

#include "ConfigurationLines.h"
#include "ListInput.h"
#include "ProgramRun.h"

#include <cmath>
#include <sstream>

namespace muta {
namespace {

using programs::formatted;

const char* const kRangeNames[3] = {"sections", "polar angle", "azimuth"};

// Why a range cannot make a grid, or nothing.
std::optional<std::string> rangeProblem(const AngleRange& r, int which) {
    const double upper = which == 1 ? 180.0 : 360.0;
    const std::string name = kRangeNames[which];
    if (!(r.minimum >= 0.0 && r.maximum <= upper && r.minimum <= r.maximum))
        return formatted("the %s range %g to %g must lie within 0 to %g degrees, minimum first", name.c_str(), r.minimum,
                         r.maximum, upper);
    if (!(r.interval >= 0.0 && r.interval <= 90.0))
        return formatted("the %s interval %g must lie within 0 to 90 degrees", name.c_str(), r.interval);
    if (r.interval == 0.0 && r.minimum != r.maximum)
        return formatted("the %s interval is 0 while the range runs from %g to %g: it gives no grid", name.c_str(),
                         r.minimum, r.maximum);
    if (r.interval > 0.0 && (r.maximum - r.minimum) / r.interval + 1.0 > double(kLargestRangeCount))
        return formatted("the %s range %g to %g by %g gives more than %zu values", name.c_str(), r.minimum, r.maximum,
                         r.interval, kLargestRangeCount);
    return std::nullopt;
}

std::optional<std::string> gridProblem(const std::array<AngleRange, 3>& grid) {
    std::size_t points = 1;
    for (int i = 0; i < 3; ++i) {
        if (const std::optional<std::string> problem = rangeProblem(grid[i], i)) return problem;
        points *= grid[i].values().size();
    }
    if (points > kLargestGrid) return formatted("the grid holds %zu points, more than %zu", points, kLargestGrid);
    return std::nullopt;
}

}  // namespace

MutaConfigurationRead readMutaConfiguration(const std::string& text) {
    MutaConfigurationRead result;
    std::istringstream in(text);
    kesa::LineReader lines(in);
    MutaConfiguration c;
    long at = 0;
    const auto values = [&](std::vector<kesa::ListTarget> targets) {
        const kesa::ReadOutcome outcome = kesa::readList(lines, targets);
        if (!outcome) result.error = programs::describeRead(outcome);
        at = outcome.line;
        return static_cast<bool>(outcome);
    };
    const auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(at) + ": " + why;
        return result;
    };
    const auto skipLine = [&](int number) {
        if (lines.next()) return true;
        result.error = "the file ends before line " + std::to_string(number);
        return false;
    };

    if (!skipLine(1)) return result;
    const std::optional<std::string> title = lines.next();
    const std::optional<std::string> dataFile = title ? lines.next() : std::nullopt;
    if (!dataFile) {
        result.error = "the file ends before line 3";
        return result;
    }
    c.title = texture::unquotedLine(*title);
    c.dataFile = texture::unquotedLine(*dataFile);

    int fileCrystal = 0, fileSample = 0;
    if (!values({&fileCrystal, &fileSample, &c.imposedSymmetry})) return result;
    if (c.imposedSymmetry != 1 && c.imposedSymmetry != 2 && c.imposedSymmetry != 12 && c.imposedSymmetry != 3
        && c.imposedSymmetry != 14)
        return fail("the sample symmetry to impose is " + std::to_string(c.imposedSymmetry)
                    + "; it is 1 (none), 2, 12, 3 or 14");
    if (!skipLine(5) || !skipLine(6)) return result;

    int continues = 0;
    if (!values({&continues})) return result;
    if (continues != 0 && continues != 1) return fail("the continuation flag is " + std::to_string(continues) + "; it is 0 or 1");
    c.continues = continues == 1;

    if (!values({&c.rotationAxis, &c.rotationAngle})) return result;
    if (c.rotationAxis < 0 || c.rotationAxis > 2)
        return fail("the rotation code is " + std::to_string(c.rotationAxis) + "; it is 0 (none), 1 (about Z) or 2 (about Y)");
    if (!(std::fabs(c.rotationAngle) <= kLargestRotation))
        return fail(formatted("the rotation angle %g lies outside -360 ... 360 degrees", c.rotationAngle));
    if (c.rotationAxis != 0 && c.rotationAngle != 0.0 && c.imposedSymmetry != 1)
        return fail("a rotation and an imposed sample symmetry are asked for together; MUTA takes one step a run: "
                    "run the rotation first, then impose the symmetry");

    int mode = 0;
    if (!values({&c.convention}) || !values({&c.sectionType}) || !values({&mode})) return result;
    if (c.convention < 1 || c.convention > kConventions)
        return fail("the Euler convention is " + std::to_string(c.convention) + "; it is 1 to 7");
    if (c.sectionType != 1 && c.sectionType != 2)
        return fail("the section type is " + std::to_string(c.sectionType) + "; it is 1 (crystal) or 2 (sample)");
    if (mode != 0 && mode != 1) return fail("the free-grid flag is " + std::to_string(mode) + "; it is 0 or 1");
    c.freeGrid = mode == 1;

    for (AngleRange& r : c.sections)
        if (!values({&r.minimum, &r.maximum, &r.interval})) return result;
    if (const std::optional<std::string> problem = gridProblem(c.sections)) return fail("the graphics grid: " + *problem);
    if (c.freeGrid) {
        for (AngleRange& r : c.free)
            if (!values({&r.minimum, &r.maximum, &r.interval})) return result;
        if (const std::optional<std::string> problem = gridProblem(c.free)) return fail("the free grid: " + *problem);
    }
    result.configuration = std::move(c);
    return result;
}

}  // namespace muta
