#pragma once

#include "Figure.h"

#include <vector>

// Where the title, the plots and the legend go on the pages of a figure.
namespace drawing {

struct PanelPlace {
    int page = 0;
    Box cell;  // the plot with its title, labels and caption
    Box area;  // the part the frame fills
};

struct PageLayout {
    double width = 0.0, height = 0.0;  // of each page
    int pages = 1;
    double margin = 0.0;
    std::vector<PanelPlace> places;    // one per panel
    Box legend;                        // on every page, under the plots
};

// Plots at the figure's own size (figure.unit a unit) for files and printers, in as many
// columns as `pageWidth` holds. A `pageHeight` of 0 puts every plot on one page as tall as they
// need and as wide as the columns; otherwise pages of that size, plots too large for them
// drawn as large as they allow.
PageLayout fixedLayout(const Figure& figure, Ink ink, double pageWidth, double pageHeight);

// Plots as large as a page of `width` x `height` allows (a window): the columns that give the
// largest plots.
PageLayout fittedLayout(const Figure& figure, Ink ink, double width, double height);

// The A4 page in points.
constexpr double kA4Width = 595.276, kA4Height = 841.890;

}  // namespace drawing
