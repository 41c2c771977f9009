#include "DrulConfiguration.h"

#include "ConfigurationReader.h"
#include "ProgramRun.h"

#include <algorithm>

namespace drul {

DrulConfiguration readDrulConfiguration(const std::string& text) {
    drawing::ConfigurationReader in(text);
    DrulConfiguration c;
    in.textLine("the first line");
    c.title = in.textLine("the title");
    c.dataFile = in.textLine("the data file");
    const std::vector<double> range = in.reals(2, "the plot minimum and maximum");
    c.plotMinimum = in.wholeNumber(range[0], "the plot minimum", -32768, 32767);
    c.plotMaximum = in.wholeNumber(range[1], "the plot maximum", -32768, 32767);
    const int count = in.whole("the number of plots", 0, 42);
    c.plots = in.plotChoices(count);
    c.stereographic = in.whole("the projection flag", 1, 2) == 2;
    c.logScale = in.whole("the log scale flag", 0, 1) == 1;
    c.smoothing = in.whole("the smoothing flag", 0, 1) == 1;
    c.negativeCode = in.whole("the negative code", 0, 2);
    c.rotation = in.real("the azimuthal rotation", -360.0, 360.0);
    c.square = in.whole("the square plot flag", 0, 1) == 1;
    c.contours = in.whole("the contours flag", 0, 1) == 1;
    c.contourCount = in.whole("the number of contours", 0, 14);
    c.sector = in.whole("the special sector", 0, 5);
    c.misorientation = in.whole("the data type flag", 0, 1) == 1;
    const auto selected = std::count_if(c.plots.begin(), c.plots.end(), [](const drawing::PlotChoice& p) { return p.selected; });
    if (selected == 0) throw programs::ProgramFailure("no plot is selected");
    if (selected > kMostPlots)
        throw programs::ProgramFailure(programs::formatted("%td plots are selected; at most %d fit the display", selected, kMostPlots));
    return c;
}

}  // namespace drul
