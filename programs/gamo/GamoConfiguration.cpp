#include "GamoConfiguration.h"

#include "ConfigurationReader.h"

namespace gamo {

GamoConfiguration readGamoConfiguration(const std::string& text) {
    drawing::ConfigurationReader in(text);
    GamoConfiguration c;
    in.textLine("the first line");
    c.title = in.textLine("the title");
    c.dataFile = in.textLine("the orientation file");
    c.hklFile = in.textLine("the hkl file");
    c.device = in.whole("the output device", 0, 5);
    c.port = in.whole("the output port", 0, 4);
    c.plots = std::max(1, in.whole("the number of plots", 0, kMostPlots));
    const std::vector<double> settings = in.reals(3, "the three plot settings");
    for (int i = 0; i < 3; ++i) c.settings[i] = in.wholeNumber(settings[i], "a plot setting", -32768, 32767);
    c.sampleSymmetry = in.whole("the sample symmetry", 1, 5);
    c.reducedSector = in.whole("the sector flag", 0, 1) == 1;
    c.radius = in.real("the plot radius", 1.0, 15.0);
    c.stereographic = in.whole("the projection flag", 0, 1) == 1;
    c.eulerConvention = in.whole("the Euler convention", 1, 5);
    c.skip = in.whole("the number to skip", 0, static_cast<int>(kMostOrientations));
    c.perPlot = in.whole("the number in one plot", 1, static_cast<int>(kMostOrientations));
    c.minimumWeight = in.real("the minimum weight", 0.0, 1000.0);
    c.singleGrain = in.whole("the single orientation", 0, static_cast<int>(kMostOrientations));
    c.weightCode = in.whole("the weight code", 0, 5);
    return c;
}

}  // namespace gamo
