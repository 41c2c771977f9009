#pragma once

#include "Figure.h"

// The sizes around the plots, shared by the layout and the painters (points).
namespace drawing::decoration {

constexpr double kTitleFont = 11.0;        // the figure's title
constexpr double kPanelTitleFont = 9.5;    // a plot's title
constexpr double kCaptionFont = 7.5;       // the values under a plot
constexpr double kBorderFont = 8.0;        // sample axes, triangle corners
constexpr double kTickFont = 6.5;          // numbers along the axes of square plots
constexpr double kContourLabelFont = 6.0;  // levels written on their lines
constexpr double kLegendFont = 7.5;

constexpr double kPageMargin = 20.0;
constexpr double kTitleBand = 22.0;    // the figure's title above the plots
constexpr double kPanelTitleBand = 15.0;
constexpr double kCaptionBand = 12.0;
constexpr double kGap = 8.0;           // between plots, and above the legend

struct Margins {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// Room around a frame inside its cell for what is drawn beside it: border labels of polar
// plots, numbered axes and their names for square ones.
Margins frameMargins(const Figure& figure);

}  // namespace drawing::decoration
