#pragma once

#include "Figure.h"

#include <cairo.h>

// The legend under the plots: the figure's notes, then the key of its levels (line kinds in
// black and white, a colour bar in colour), of the dotted minima and of the marker kinds.
namespace drawing {

// The height the legend takes at a given width.
double legendHeight(const Figure& figure, Ink ink, double width);

void drawLegend(cairo_t* cr, const Figure& figure, const Style& style, const Box& box);

}  // namespace drawing
