#pragma once

#include "Figure.h"
#include "PageLayout.h"

#include <cairo.h>

// One plot in its cell: the filled levels (colour), the dotted minima (black and white), the
// contour lines with their levels written on them, the markers, the border with its axis
// marks and labels, the title above and the values under it.
namespace drawing {

void drawPanel(cairo_t* cr, const Figure& figure, const Panel& panel, const PanelPlace& place, const Style& style);

}  // namespace drawing
