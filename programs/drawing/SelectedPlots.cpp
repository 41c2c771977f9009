#include "SelectedPlots.h"

#include "ContourLevels.h"
#include "ProgramRun.h"

#include <algorithm>

namespace drawing {

using programs::formatted;
using programs::ProgramFailure;

std::vector<SourcePlot> selectedPlots(const PlotSource& source, const std::vector<PlotChoice>& choices) {
    std::vector<SourcePlot> plots;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].selected) continue;
        if (i >= source.plots.size())
            throw ProgramFailure(formatted("plot %zu is selected, but the plot data holds %zu plots", i + 1, source.plots.size()));
        SourcePlot plot = source.plots[i];
        if (plot.label.empty()) plot.label = choices[i].label.empty() ? formatted("plot %zu", i + 1) : choices[i].label;
        plots.push_back(std::move(plot));
    }
    return plots;
}

bool allSections(const std::vector<SourcePlot>& plots) {
    return !plots.empty()
           && std::all_of(plots.begin(), plots.end(), [](const SourcePlot& p) { return p.kind == PlotKind::Section; });
}

PlotShape polarShape(const SourcePlot& first, Projection projection, const AngleWindow& window) {
    PlotShape shape;
    shape.rim = first.kind == PlotKind::Section ? first.field.rows.last() : 90.0;
    shape.projection = shape.rim > 90.0 ? Projection::Linear : projection;
    shape.window = clippedToField(window, first.field);
    return shape;
}

PlotShape squareShape(const SourcePlot& first, const AngleWindow& window) {
    PlotShape shape;
    shape.square = true;
    shape.window = clippedToField(window, first.field);
    shape.rowFirst = first.field.rows.first;
    shape.rowLast = first.field.rows.last();
    return shape;
}

std::vector<Panel> panelsOf(const std::vector<SourcePlot>& plots, const PlotShape& shape) {
    std::vector<Panel> panels;
    for (const SourcePlot& plot : plots) {
        Panel panel;
        panel.title = plot.label;
        panel.field = plot.field;
        if (shape.square) {
            panel.columnName = plot.columnName;
            panel.rowName = plot.rowName;
        } else {
            panel.borderLabels = borderLabels(plot, shape.window);
        }
        panels.push_back(std::move(panel));
    }
    return panels;
}

ValueRange figureRange(const Figure& figure) {
    ValueRange all;
    for (const Panel& panel : figure.panels) all.add(panelRange(figure, panel));
    return all;
}

void requireContours(const Figure& figure) {
    for (const Panel& panel : figure.panels) {
        const ValueRange range = panelRange(figure, panel);
        if (range.empty()) throw ProgramFailure("plot " + panel.title + ": the part shown holds no values");
        if (range.constant())
            throw ProgramFailure("plot " + panel.title + ": every value shown is " + levelText(range.low)
                                 + " m.r.d., there is nothing to contour");
    }
    if (figure.levels.empty()) {
        const ValueRange all = figureRange(figure);
        throw ProgramFailure("no contour level lies within the values " + levelText(all.low) + " ... " + levelText(all.high)
                             + " m.r.d. (logarithmic levels need values above 0)");
    }
}

std::string listingLine(const Figure& figure, const Panel& panel) {
    // the title padded to 12 characters (not bytes: "φ2 = 45°" is 8 characters)
    std::string title = panel.title;
    const auto characters = std::count_if(title.begin(), title.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (characters < 12) title.append(static_cast<std::size_t>(12 - characters), ' ');
    const ValueRange range = panelRange(figure, panel);
    if (range.empty()) return "Plot " + title + "  no values shown";
    return formatted("Plot %s  min %8s  max %8s m.r.d.", title.c_str(), levelText(range.low).c_str(), levelText(range.high).c_str());
}

std::string shapeNote(const Figure& figure, const std::vector<SourcePlot>& plots) {
    const PlotShape& s = figure.shape;
    const bool sections = allSections(plots);
    const std::string across = plots.empty() ? "azimuth" : plots.front().columnName;
    const std::string down = plots.empty() ? "polar angle" : plots.front().rowName;
    if (s.square) return sections ? "ODF sections: " + across + " across, " + down + " down (degrees)."
                                  : "Square plots: " + across + " across, " + down + " down (degrees).";
    const std::string projection = s.projection == Projection::EqualArea       ? "equal-area"
                                   : s.projection == Projection::Stereographic ? "stereographic"
                                                                               : "linear";
    if (sections)
        return "ODF sections, " + projection + " polar: " + across + " counter-clockwise from the right, " + down
               + " outwards from the centre.";
    if (s.window.cubicTriangle) return "Cubic standard triangle, " + projection + " projection.";
    return "Upper hemisphere, " + projection + " projection; first sample axis to the right, second up.";
}

}  // namespace drawing
