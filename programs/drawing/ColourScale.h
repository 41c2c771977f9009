#pragma once

// Colours of a value's place (0 to 1) along a scale.
namespace drawing {

struct Colour {
    double red = 0.0, green = 0.0, blue = 0.0;
};

// Viridis: dark blue to yellow, perceptually uniform, lightness growing along the scale.
Colour viridis(double fraction);

// Shading in greys from light (0) to dark (1).
Colour greyShade(double fraction);

// Colours for series of points that stay apart for colour-blind eyes (Okabe and Ito).
Colour seriesColour(int series);

}  // namespace drawing
