#pragma once

#include "PlotFrame.h"

#include <cairo.h>

#include <string>

// Text on the plots: one sans-serif face, placed by its box so that every device puts it at
// the same place.
namespace drawing {

// The font for the next texts, with metrics that do not depend on the device's hinting.
void setFont(cairo_t* cr, double size, bool bold = false);

// Width and height of a text in the current font.
Box textSize(cairo_t* cr, const std::string& text);

// Draws a text with its ink box aligned to `anchor`: alignX 0 puts its left edge there, 0.5
// its middle, 1 its right edge; alignY the same from top to bottom. Returns the box it took.
Box showText(cairo_t* cr, const std::string& text, PagePoint anchor, double alignX, double alignY);

// As showText, turned a quarter counter-clockwise (reading upwards) about the anchor.
void showUpwardText(cairo_t* cr, const std::string& text, PagePoint anchor);

// A context for measuring text while laying a page out (one per thread, never drawn on).
cairo_t* measuringContext();

}  // namespace drawing
