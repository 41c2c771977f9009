#include "DrulFigure.h"

#include "ContourLevels.h"
#include "ProgramRun.h"
#include "SelectedPlots.h"

#include <algorithm>
#include <cmath>

namespace drul {
namespace {

using drawing::ValueRange;
using programs::formatted;

drawing::AngleWindow sectorWindow(int sector) {
    static constexpr int kSectors[] = {1, 2, 3, 4, 6};
    return sector == 5 ? drawing::triangleWindow() : drawing::sectorWindow(kSectors[sector]);
}

// `count` levels between low and high (apart by equal steps, or equal factors on a
// logarithmic scale), neither end among them.
std::vector<double> spacedLevels(int count, double low, double high, bool logarithmic) {
    std::vector<double> levels;
    for (int k = 1; k <= count; ++k) {
        const double t = double(k) / (count + 1);
        levels.push_back(logarithmic ? low * std::pow(high / low, t) : low + t * (high - low));
    }
    return levels;
}

}  // namespace

DrulFigure drulFigure(const DrulConfiguration& c, const drawing::PlotSource& source) {
    std::vector<drawing::SourcePlot> plots = drawing::selectedPlots(source, c.plots);
    for (drawing::SourcePlot& plot : plots) {
        if (c.smoothing) plot.field = drawing::smoothed(plot.field);
        if (c.negativeCode == 0)
            for (double& v : plot.field.values) v = std::max(v, 0.0);
    }
    DrulFigure result;
    drawing::Figure& f = result.figure;
    f.title = programs::trimmed(c.title);
    const drawing::AngleWindow window = sectorWindow(c.sector);
    if (c.square) {
        f.shape = drawing::squareShape(plots.front(), window);
    } else {
        f.shape = drawing::polarShape(plots.front(),
                                      c.stereographic ? drawing::Projection::Stereographic : drawing::Projection::EqualArea,
                                      window);
        f.shape.rotation = c.rotation;
    }
    f.panels = drawing::panelsOf(plots, f.shape);
    const ValueRange values = drawing::figureRange(f);
    for (const drawing::Panel& panel : f.panels) {
        const ValueRange range = drawing::panelRange(f, panel);
        if (range.empty() || range.constant())
            throw programs::ProgramFailure("plot " + panel.title + ": every value shown is "
                                           + drawing::levelText(range.low) + " m.r.d., there is nothing to display");
    }

    // the colour scale
    double low = c.plotMinimum / 100.0, high = c.plotMaximum / 100.0;
    std::string scaleFrom = "the configured minimum and maximum";
    if (c.contourCount > 0) {
        low = values.low;  // contours leave the minimum to the program
        scaleFrom = "the least value shown and the configured maximum";
    }
    if (!(high > low)) {
        low = values.low, high = values.high;
        scaleFrom = "the values shown";
    }
    if (c.negativeCode == 2) {
        const double reach = std::max(std::fabs(low), std::fabs(high));
        low = -reach, high = reach;
        scaleFrom += ", symmetric about 0";
    }
    if (c.logScale && !(low > 0)) low = values.anyPositive() ? values.lowestPositive : 0;
    if (c.logScale && !(high > low && low > 0))
        throw programs::ProgramFailure("no value lies above 0, and a logarithmic scale needs some");
    f.fill = drawing::Fill::Continuous;
    f.scaleLow = low;
    f.scaleHigh = high;
    f.logarithmicScale = c.logScale;
    f.scale = c.misorientation ? drawing::Scale::Grey : drawing::Scale::Viridis;

    const drawing::LevelSystem system = c.logScale ? drawing::LevelSystem::Logarithmic : drawing::LevelSystem::Linear;
    if (c.contours) {
        ValueRange reach;
        reach.add(std::max(low, values.low));
        reach.add(std::min(high, values.high));
        f.levels = c.contourCount > 0 ? spacedLevels(c.contourCount, reach.low, reach.high, c.logScale)
                                      : drawing::automaticLevels(system, reach);
    }
    f.lines = c.contours && !f.levels.empty();

    f.notes.push_back(drawing::shapeNote(f, plots) + (c.misorientation ? " Misorientation data, shaded in greys." : ""));
    f.notes.push_back(formatted("Colours %s from %s to %s m.r.d.%s%s", c.logScale ? "logarithmic" : "linear",
                                drawing::levelText(low).c_str(), drawing::levelText(high).c_str(),
                                c.smoothing ? ", smoothed once" : "",
                                c.negativeCode == 0 ? ", negative values set to 0." : "."));
    result.listing.push_back("Data        : " + source.description);
    result.listing.push_back(formatted("Colour scale: %s to %s m.r.d. (%s), %s", drawing::levelText(low).c_str(),
                                       drawing::levelText(high).c_str(), scaleFrom.c_str(),
                                       c.logScale ? "logarithmic" : "linear"));
    std::string levels = "Contours    :";
    for (double level : f.levels) {
        levels += ' ';
        levels += drawing::levelText(level);
    }
    result.listing.push_back(f.lines ? levels : std::string("Contours    : none"));
    for (const drawing::Panel& panel : f.panels) result.listing.push_back(drawing::listingLine(f, panel));
    return result;
}

}  // namespace drul
