#include "SubeRun.h"

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "SubeFigure.h"

namespace sube {
namespace {

namespace fs = std::filesystem;
using programs::ProgramFailure;

SubeConfiguration loadConfiguration(const fs::path& path) {
    const programs::InputFile input = programs::readInputFile(path, 1 << 20);
    if (!input.bytes) throw ProgramFailure("cannot read the configuration file " + path.string() + ": " + input.error);
    try {
        return readSubeConfiguration(*input.bytes);
    } catch (const ProgramFailure& failure) {
        throw ProgramFailure("the configuration file " + path.string() + ", " + failure.what());
    }
}

void runSteps(const fs::path& work, drawing::InteractiveOutput& interactive, const programs::Report& say) {
    say("SUBE - rectangular contour plots of ODF sections and pole figures");
    say("");
    drawing::removeEarlierPlots(work, "SUBE");
    const SubeConfiguration c = loadConfiguration(work / "SUBE.CFG");
    say("Title       : " + programs::trimmed(c.title));
    say("Data file   : SUBE.INP");
    say(std::string("Output      : ") + drawing::deviceName(c.device));
    const drawing::PlotSourceRead data = drawing::readPlotSource(work / "SUBE.INP");
    if (!data.source) throw ProgramFailure("cannot read the plot data " + (work / "SUBE.INP").string() + ": " + data.error);
    const SubeFigure plots = subeFigure(c, *data.source);
    for (const std::string& line : plots.listing) say(line);
    say("");
    drawing::deliver(c.device, plots.figure, work, "SUBE", "SUBE", interactive, say);
}

}  // namespace

int runSube(const fs::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console) {
    programs::Listing listing(workingDirectory / "SUBE.LST");
    return programs::runProgram("SUBE", workingDirectory, listing, console,
                                [&](const programs::Report& report) { runSteps(workingDirectory, interactive, report); });
}

}  // namespace sube
