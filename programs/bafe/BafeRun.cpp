#include "BafeRun.h"

#include "CairoOutputs.h"
#include "ProgramRun.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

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

PlotJob loadJob(const fs::path& work) {
    PlotJob job;
    job.options = loadConfiguration(work / "BAFE.CFG");
    const fs::path dataPath = work / "BAFE.INP";
    std::istringstream in(programs::inputText(dataPath, "the plot data"));
    programs::PoleFigureRead read = programs::readPoleFigureFile(in);
    if (!read.error.empty()) throw RunFailure("cannot read the plot data " + dataPath.string() + ": " + read.error);
    for (std::size_t i = 0; i < job.options.plots.size(); ++i) {
        const PlotEntry& entry = job.options.plots[i];
        if (!entry.selected) continue;
        if (i >= read.figures.size())
            throw RunFailure(formatted("plot %zu is selected, but the plot data holds %zu plots", i + 1, read.figures.size()));
        const programs::PoleFigureData& data = read.figures[i];
        const std::string label =
            entry.label.empty() ? formatted("%d%d%d", std::abs(data.h), std::abs(data.k), std::abs(data.l)) : entry.label;
        job.plots.push_back({data, label});
    }
    return job;
}

const char* deviceName(int device) {
    static const char* const kNames[] = {"HP Laser Jet", "HP Ink Jet", "BW Postscript Printer",
                                         "VGA monitor (for check only)", "BW EPS on File (fn.eps)", "BW PS on File (fn.ps)"};
    return kNames[device];
}

void runSteps(const fs::path& work, InteractiveOutput& interactive, const programs::Report& report) {
    const auto say = [&](const std::string& text = std::string()) { report(text); };
    say("BAFE - contour plots of pole figures and OD sections");
    say();
    const PlotJob job = loadJob(work);
    const BafeConfiguration& o = job.options;
    say("Title       : " + o.title);
    say("Data file   : " + o.dataFile + " (as BAFE.INP)");
    say(std::string("Output      : ") + deviceName(o.device));
    say(formatted("Projection  : %s, radius %.1f cm, %s", o.stereographic ? "stereographic" : "equal area", o.radius,
               o.cubicTriangle ? "cubic standard triangle" : formatted("%d sector(s) in 360 degrees", o.sectors).c_str()));
    say(formatted("Levels      : %zu, %s", o.levels.size(), o.linear ? "linear" : "logarithmic"));
    say();
    for (const Plot& plot : job.plots) {
        int low = plot.data.values.front(), high = low;
        for (int v : plot.data.values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        say(formatted("Plot %-8s  min %8.2f  max %8.2f m.r.d.", plot.label.c_str(), low / 100.0, high / 100.0));
    }
    say();

    std::string problem;
    switch (o.device) {
    case EpsFile:
        problem = writeEps(work / "BAFE.EPS", job);
        if (problem.empty()) say("Written: BAFE.EPS");
        break;
    case PsFile:
        problem = writePs(work / "BAFE.PS", job);
        if (problem.empty()) say("Written: BAFE.PS");
        break;
    case Screen:
        problem = interactive.show(job);
        if (problem.empty()) say("Shown on the screen.");
        break;
    default:
        problem = interactive.print(job);
        if (problem.empty()) say("Sent to the printer.");
        break;
    }
    if (!problem.empty()) throw RunFailure(problem);
}

}  // namespace

int runBafe(const fs::path& workingDirectory, InteractiveOutput& interactive, std::ostream& console) {
    programs::Listing listing(workingDirectory / "BAFE.LST");
    return programs::runProgram("BAFE", workingDirectory, listing, console,
                                [&](const programs::Report& report) { runSteps(workingDirectory, interactive, report); });
}

}  // namespace bafe
