#pragma once

#include "Figure.h"
#include "PlotSource.h"

#include <string>
#include <vector>

// What the plotting programs share between reading their data and drawing it: the plots a
// configuration selects, the shape they are drawn in, and the checks that refuse a figure
// with nothing to show.
namespace drawing {

struct PlotChoice {
    std::string label;  // the configuration's caption of the plot
    bool selected = false;
};

// The selected plots in their order, each labelled by the file, else by the configuration,
// else "plot <i>". A selection beyond the file's plots fails (ProgramFailure).
std::vector<SourcePlot> selectedPlots(const PlotSource& source, const std::vector<PlotChoice>& choices);

// Whether every plot is an ODF section.
bool allSections(const std::vector<SourcePlot>& plots);

// The polar shape of plots: pole figures on the upper hemisphere to 90 degrees; sections with
// their PHI to the rim (beyond 90 degrees the distance grows with the angle itself). The
// window keeps to the azimuths the data hold.
PlotShape polarShape(const SourcePlot& first, Projection projection, const AngleWindow& window);

// The square shape: columns across in the window, rows down over all the rows of the data.
PlotShape squareShape(const SourcePlot& first, const AngleWindow& window);

// The panels of the plots: field, title, border labels and axis names.
std::vector<Panel> panelsOf(const std::vector<SourcePlot>& plots, const PlotShape& shape);

// The values every panel shows together.
ValueRange figureRange(const Figure& figure);

// Refuses a figure with nothing to draw: a plot whose values shown are all equal, or one
// without a level (ProgramFailure, naming the plot or the values).
void requireContours(const Figure& figure);

// A listing line of a panel: its title and the least and largest value it shows, the numbers
// the plot prints under itself.
std::string listingLine(const Figure& figure, const Panel& panel);

// The legend's line on the projection and the orientation of the axes.
std::string shapeNote(const Figure& figure, const std::vector<SourcePlot>& plots);

}  // namespace drawing
