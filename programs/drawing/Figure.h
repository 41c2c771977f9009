#pragma once

#include "GridField.h"
#include "PlotFrame.h"

#include <optional>
#include <string>
#include <vector>

// What a program asks to be drawn: one or more plots of one kind with a title and a legend.
// Every device draws the same figure; only the ink differs (colour on the screen and in the
// files saved from it, black and white on printers and in PostScript).
namespace drawing {

// A label beside a plot's border at a pair of angles: a sample axis ("RD", "TD"), a corner of
// the standard triangle ("[111]").
struct BorderLabel {
    double row = 0.0;
    double column = 0.0;
    std::string text;
};

// A point of a scatter plot: the pole of one orientation.
struct Marker {
    double row = 0.0;      // polar angle, degrees
    double column = 0.0;   // azimuth, degrees
    int series = 0;        // which marker kind (seriesNames)
    double size = 1.0;     // relative to the normal size
    bool highlighted = false;
};

struct Panel {
    std::string title;                  // above the plot: "{111}", "φ2 = 45°"
    std::optional<GridField> field;     // values to contour and fill
    std::vector<Marker> markers;
    std::vector<BorderLabel> borderLabels;
    std::string columnName, rowName;    // square plots: the names of the axes
    std::string caption;                // below the plot; empty: the least and largest value shown
};

enum class Fill {
    Bands,       // one colour between each two levels
    Continuous,  // the colour follows the value (scaleLow ... scaleHigh)
    None,
};

enum class Scale { Viridis, Grey };

struct Figure {
    std::string title;
    PlotShape shape;
    std::vector<Panel> panels;
    std::vector<double> levels;            // contour levels, ascending
    bool lines = true;                     // draw contour lines at the levels
    Fill fill = Fill::Bands;               // in colour
    Scale scale = Scale::Viridis;
    bool logarithmicScale = false;         // continuous fill: colours by the logarithm
    double scaleLow = 0.0, scaleHigh = 1.0;
    double minimaBelow = 0.0;              // > 0: a screen of dots over the parts below (black and white)
    double thickFrom = 0.0, mediumFrom = 0.0;  // > 0: thick and medium lines from these levels on
    std::vector<std::string> notes;        // lines of the legend under the plots
    std::vector<std::string> seriesNames;  // scatter plots: what each marker kind stands for
    std::string highlightName;             // scatter plots: what the highlighted marker is
    double unit = 2.0 * 72.0 / 2.54;       // on file devices: half the longer side of a plot (a circle's radius), points
};

enum class Ink { Monochrome, Colour };

// How a device draws: its ink and the resolution of the colour raster in pixels a point.
struct Style {
    Ink ink = Ink::Colour;
    double pixelsPerPoint = 2.0;
};

// The least and the largest value a panel shows (its field's nodes inside the window): the
// numbers under the plot, and the ones a listing should print.
ValueRange panelRange(const Figure& figure, const Panel& panel);

}  // namespace drawing
