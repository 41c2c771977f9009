#pragma once

#include "ColourScale.h"
#include "Figure.h"

// The colour of a value in a figure's fill: its band between two levels, or its place on the
// continuous scale (by the logarithm where the figure asks; values of 0 and below then take the
// scale's first colour).
namespace drawing {

// The place 0 ... 1 of a value on the figure's scale.
double scaleFraction(const Figure& figure, double value);

Colour fillColour(const Figure& figure, double value);

// The colour of a place on the figure's scale.
Colour scaleColour(const Figure& figure, double fraction);

}  // namespace drawing
