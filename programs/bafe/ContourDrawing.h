#pragma once

#include "BafeConfiguration.h"
#include "PoleFigureFile.h"

#include <cairo.h>

#include <string>
#include <vector>

// The one drawing routine of every output: contour plots of pole figures (or ODF sections
// in the same layout) in equal-area or stereographic projection, each labelled with its
// reflection and its minimum and maximum. Lengths are in points (1/72 inch).
namespace bafe {

struct Plot {
    programs::PoleFigureData data;
    std::string label;
};

struct PlotJob {
    BafeConfiguration options;
    std::vector<Plot> plots;  // the selected ones, at most 15
};

enum class Style {
    Monochrome,  // black contour lines on white: printers, EPS and PostScript
    Colour,      // filled bands in a perceptually uniform scale under the lines: the screen
};

// Where the plots go: `columns` x rows of cells, `perPage` cells a page.
struct Layout {
    double width = 0, height = 0;  // of one page
    double cellWidth = 0, cellHeight = 0, radius = 0, top = 0, margin = 0;
    int columns = 1, rowsPerPage = 1, pages = 1;
};

// `pageLimit` > 0 bounds a page's height (A4 for PostScript and printers), and a plot larger than
// the A4 page shrinks to fit it; 0 puts every plot on one page at its own size.
Layout layoutPlots(const PlotJob& job, double pageLimit);

// Draws page `page` of the layout into `cr`, whose user space is in points.
void drawPage(cairo_t* cr, const PlotJob& job, const Layout& layout, int page, Style style);

// The colour of a fraction 0 ... 1 of the perceptually uniform scale (viridis).
void scaleColour(double fraction, double& red, double& green, double& blue);

}  // namespace bafe
