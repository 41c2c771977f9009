#include "GamoRun.h"

#include "GamoFigure.h"
#include "ProgramFiles.h"
#include "ProgramRun.h"

namespace gamo {
namespace {

namespace fs = std::filesystem;
using programs::formatted;
using programs::ProgramFailure;

std::string inputBytes(const fs::path& path, const char* what) {
    const programs::InputFile input = programs::readInputFile(path, std::uintmax_t{1} << 30);
    if (!input.bytes) throw ProgramFailure(std::string("cannot read ") + what + " " + path.string() + ": " + input.error);
    return *input.bytes;
}

template <typename Read>
auto readWith(const fs::path& path, const char* what, Read read) {
    const std::string bytes = inputBytes(path, what);
    try {
        return read(bytes);
    } catch (const ProgramFailure& failure) {
        throw ProgramFailure(std::string(what) + " " + path.string() + ", " + failure.what());
    }
}

void runSteps(const fs::path& work, drawing::InteractiveOutput& interactive, const programs::Report& say) {
    say("GAMO - pole figures of single orientations");
    say("");
    drawing::removeEarlierPlots(work, "GAMO1");
    drawing::removeEarlierPlots(work, "GAMO");
    const GamoConfiguration c = readWith(work / "GAMO.CFG", "the configuration file", readGamoConfiguration);
    say("Title       : " + programs::trimmed(c.title));
    say("Files       : " + c.dataFile + " (as GAMO1.INP), " + c.hklFile + " (as GAMO2.INP)");
    say(std::string("Output      : ") + drawing::deviceName(c.device));
    say(formatted("Plots       : %d of %lld orientations each, %lld skipped first, radius %.1f cm, %s", c.plots, c.perPlot,
                  c.skip, c.radius, c.stereographic ? "stereographic" : "equal area"));
    const HklFile hkl = readWith(work / "GAMO2.INP", "the hkl file", readHklFile);
    const std::size_t most = static_cast<std::size_t>(c.plots) * static_cast<std::size_t>(c.perPlot);
    const OrientationInput input = readWith(work / "GAMO1.INP", "the orientation file", [&](const std::string& bytes) {
        return readOrientationInput(bytes, c.eulerConvention, c.skip, c.minimumWeight, most);
    });
    const GamoFigure plots = gamoFigure(c, input, hkl);
    for (const std::string& line : plots.listing) say(line);
    say("");
    drawing::deliver(c.device, plots.figure, work, "GAMO1", "GAMO", interactive, say);
}

}  // namespace

int runGamo(const fs::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console) {
    programs::Listing listing(workingDirectory / "GAMO.LST");
    return programs::runProgram("GAMO", workingDirectory, listing, console,
                                [&](const programs::Report& report) { runSteps(workingDirectory, interactive, report); });
}

}  // namespace gamo
