#include "BafeRun.h"

#include "BafeFigure.h"
#include "ProgramRun.h"

#include <sstream>

namespace bafe {
namespace {

namespace fs = std::filesystem;

using programs::formatted;
using RunFailure = programs::ProgramFailure;

BafeConfiguration loadConfiguration(const fs::path& path) {
    std::istringstream in(programs::inputText(path, "the configuration file"));
    BafeConfigurationRead read = readBafeConfiguration(in);
    if (!read.configuration) throw RunFailure("cannot read the configuration file " + path.string() + ": " + read.error);
    if (const std::string problem = configurationProblem(*read.configuration); !problem.empty())
        throw RunFailure("the configuration file " + path.string() + ": " + problem);
    return *read.configuration;
}

void runSteps(const fs::path& work, drawing::InteractiveOutput& interactive, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("BAFE - contour plots of pole figures and OD sections");
    say();
    drawing::removeEarlierPlots(work, "BAFE");
    const BafeConfiguration o = loadConfiguration(work / "BAFE.CFG");
    say("Title       : " + programs::trimmed(o.title));
    say("Data file   : " + o.dataFile + " (as BAFE.INP)");
    say(std::string("Output      : ") + drawing::deviceName(o.device));
    say(formatted("Projection  : %s, radius %.1f cm, %s", o.stereographic ? "stereographic" : "equal area", o.radius,
               o.cubicTriangle ? "cubic standard triangle" : formatted("%d sector(s) in 360 degrees", o.sectors).c_str()));
    const drawing::PlotSourceRead data = drawing::readPlotSource(work / "BAFE.INP");
    if (!data.source) throw RunFailure("cannot read the plot data " + (work / "BAFE.INP").string() + ": " + data.error);
    const BafeFigure plots = bafeFigure(o, *data.source);
    for (const std::string& line : plots.listing) say(line);
    say();
    drawing::deliver(o.device, plots.figure, work, "BAFE", "BAFE", interactive, report);
}

}  // namespace

int runBafe(const fs::path& workingDirectory, drawing::InteractiveOutput& interactive, std::ostream& console) {
    programs::Listing listing(workingDirectory / "BAFE.LST");
    return programs::runProgram("BAFE", workingDirectory, listing, console,
                                [&](const programs::Report& report) { runSteps(workingDirectory, interactive, report); });
}

}  // namespace bafe
