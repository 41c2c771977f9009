#pragma once

#include "Figure.h"

#include <cairo.h>

#include <cstddef>

// How each contour level's line looks. In black and white the levels must be told apart by
// the line alone: levels below 1 m.r.d. (less than random) are dashed, the others solid and
// the heavier the higher (or thick and medium from the figure's cutoffs on). In colour the
// same kinds, lighter, dark over the bands.
namespace drawing {

struct LineLook {
    double width = 0.5;
    bool dashed = false;
};

LineLook lineLook(const Figure& figure, std::size_t levelIndex, Ink ink);

// Sets the line's width, dash and colour on the context.
void applyLineLook(cairo_t* cr, const LineLook& look, Ink ink);

}  // namespace drawing
