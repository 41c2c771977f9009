#include "DrulRun.h"

#include "DrulFigure.h"
#include "ProgramFiles.h"
#include "ProgramRun.h"

namespace drul {
namespace {

namespace fs = std::filesystem;
using programs::formatted;
using programs::ProgramFailure;

DrulConfiguration loadConfiguration(const fs::path& path) {
    const programs::InputFile input = programs::readInputFile(path, 1 << 20);
    if (!input.bytes) throw ProgramFailure("cannot read the configuration file " + path.string() + ": " + input.error);
    try {
        return readDrulConfiguration(*input.bytes);
    } catch (const ProgramFailure& failure) {
        throw ProgramFailure("the configuration file " + path.string() + ", " + failure.what());
    }
}

void runSteps(const fs::path& work, drawing::InteractiveOutput& interactive, const programs::Report& say) {
    say("DRUL - colour display of pole figures and ODF sections");
    say("");
    const DrulConfiguration c = loadConfiguration(work / "DRUL.CFG");
    say("Title       : " + programs::trimmed(c.title));
    say("Data file   : DRUL.INP");
    static const char* const kSectors[] = {"360", "180", "120", "90", "60", "cubic sector"};
    say(formatted("Display     : %s, %s, sector %s, rotation %g degrees", c.square ? "square" : "polar",
                  c.stereographic ? "stereographic" : "equal area", kSectors[c.sector], c.rotation));
    const drawing::PlotSourceRead data = drawing::readPlotSource(work / "DRUL.INP");
    if (!data.source) throw ProgramFailure("cannot read the plot data " + (work / "DRUL.INP").string() + ": " + data.error);
    const DrulFigure plots = drulFigure(c, *data.source);
    for (const std::string& line : plots.listing) say(line);
    say("");
    if (const std::string problem = interactive.show(plots.figure, "DRUL"); !problem.empty()) throw ProgramFailure(problem);
    say("Shown on the screen.");
}

}  // namespace

int runDrul(const fs::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console) {
    programs::Listing listing(workingDirectory / "DRUL.LST");
    return programs::runProgram("DRUL", workingDirectory, listing, console,
                                [&](const programs::Report& report) { runSteps(workingDirectory, interactive, report); });
}

}  // namespace drul
