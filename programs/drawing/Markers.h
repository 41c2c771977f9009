#pragma once

#include "Figure.h"

#include <cairo.h>

#include <cstddef>

// The marker kinds of scatter plots, told apart by shape in black and white and also by colour
// in colour: filled circle, open square, filled triangle, open circle, cross, filled square,
// open triangle, plus.
namespace drawing {

constexpr double kMarkerSize = 2.2;  // points across a normal marker
// Beyond this many markers in a plot each is drawn as a fine dot, in black and white all alike,
// so that their density shows.
constexpr std::size_t kMostVectorMarkers = 20000;

void drawMarker(cairo_t* cr, int series, double x, double y, double size, Ink ink);

// The mark of the highlighted point: a ring with a cross, larger than the markers.
void drawHighlight(cairo_t* cr, double x, double y, Ink ink);

}  // namespace drawing
