#include "BafeRun.h"

#include "CairoOutputs.h"
#include "ProgramFiles.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace bafe {
namespace {

namespace fs = std::filesystem;

struct RunFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Values>
std::string format(const char* pattern, Values... values) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

BafeConfiguration loadConfiguration(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw RunFailure("cannot open the configuration file " + path.string());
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
    std::ifstream in(dataPath);
    if (!in) throw RunFailure("cannot open the plot data " + dataPath.string());
    programs::PoleFigureRead read = programs::readPoleFigureFile(in);
    if (!read.error.empty()) throw RunFailure("cannot read the plot data " + dataPath.string() + ": " + read.error);
    for (std::size_t i = 0; i < job.options.plots.size(); ++i) {
        const PlotEntry& entry = job.options.plots[i];
        if (!entry.selected) continue;
        if (i >= read.figures.size())
            throw RunFailure(format("plot %zu is selected, but the plot data holds %zu plots", i + 1, read.figures.size()));
        const programs::PoleFigureData& data = read.figures[i];
        const std::string label =
            entry.label.empty() ? format("%d%d%d", std::abs(data.h), std::abs(data.k), std::abs(data.l)) : entry.label;
        job.plots.push_back({data, label});
    }
    return job;
}

const char* deviceName(int device) {
    static const char* const kNames[] = {"HP Laser Jet", "HP Ink Jet", "BW Postscript Printer",
                                         "VGA monitor (for check only)", "BW EPS on File (fn.eps)", "BW PS on File (fn.ps)"};
    return kNames[device];
}

void runSteps(const fs::path& work, InteractiveOutput& interactive, programs::Listing& listing, std::ostream& console) {
    const auto say = [&](const std::string& text = std::string()) {
        listing.line(text);
        console << text << '\n';
    };
    say("BAFE - contour plots of pole figures and OD sections");
    say();
    const PlotJob job = loadJob(work);
    const BafeConfiguration& o = job.options;
    say("Title       : " + o.title);
    say("Data file   : " + o.dataFile + " (as BAFE.INP)");
    say(std::string("Output      : ") + deviceName(o.device));
    say(format("Projection  : %s, radius %.1f cm, %s", o.stereographic ? "stereographic" : "equal area", o.radius,
               o.cubicTriangle ? "cubic standard triangle" : format("%d sector(s) in 360 degrees", o.sectors).c_str()));
    say(format("Levels      : %zu, %s", o.levels.size(), o.linear ? "linear" : "logarithmic"));
    say();
    for (const Plot& plot : job.plots) {
        int low = plot.data.values.front(), high = low;
        for (int v : plot.data.values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        say(format("Plot %-8s  min %8.2f  max %8.2f m.r.d.", plot.label.c_str(), low / 100.0, high / 100.0));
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
    if (!programs::writeStatus(workingDirectory, 0)) {
        const std::string text = "*** BAFE ERROR: cannot write the status file in " + workingDirectory.string();
        listing.line(text);
        console << text << '\n';
        return 1;
    }
    try {
        runSteps(workingDirectory, interactive, listing, console);
    } catch (const std::exception& error) {
        const std::string text = std::string("*** BAFE ERROR: ") + error.what();
        listing.line();
        listing.line(text);
        listing.line("*** Nothing drawn; the run ends with status 0.");
        console << '\n' << text << '\n' << std::flush;
        return 1;
    }
    if (!programs::writeStatus(workingDirectory, 1)) {
        listing.line("*** BAFE ERROR: cannot write the status file in " + workingDirectory.string());
        return 1;
    }
    return 0;
}

}  // namespace bafe
