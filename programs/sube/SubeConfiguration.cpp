#include "SubeConfiguration.h"

#include "ConfigurationReader.h"
#include "ProgramRun.h"

#include <algorithm>

namespace sube {

SubeConfiguration readSubeConfiguration(const std::string& text) {
    drawing::ConfigurationReader in(text);
    SubeConfiguration c;
    in.textLine("the first line");
    c.title = in.textLine("the title");
    c.dataFile = in.textLine("the data file");
    const std::vector<double> range = in.reals(2, "the data minimum and maximum");
    c.dataMinimum = in.wholeNumber(range[0], "the data minimum", -32768, 32767);
    c.dataMaximum = in.wholeNumber(range[1], "the data maximum", -32768, 32767);
    c.device = in.whole("the output device", 0, 5);
    c.port = in.whole("the output port", 0, 4);
    c.plots = in.plotChoices(in.whole("the number of plots", 0, 42));
    const int levels = in.whole("the number of contour levels", 0, 20);
    for (int i = 1; i <= levels; ++i) c.levels.push_back(in.whole("contour level " + std::to_string(i), -32768, 32767));
    const std::vector<double> cutoffs = in.reals(3, "the three cutoffs");
    c.cutoff1 = in.wholeNumber(cutoffs[0], "cutoff 1", -32768, 32767);
    c.cutoff2 = in.wholeNumber(cutoffs[1], "cutoff 2", -32768, 32767);
    c.cutoff3 = in.wholeNumber(cutoffs[2], "cutoff 3", -32768, 32767);
    const auto selected = std::count_if(c.plots.begin(), c.plots.end(), [](const drawing::PlotChoice& p) { return p.selected; });
    if (selected == 0) throw programs::ProgramFailure("no plot is selected");
    if (selected > kMostPlots)
        throw programs::ProgramFailure(programs::formatted("%td plots are selected; at most %d fit the page", selected, kMostPlots));
    return c;
}

}  // namespace sube
