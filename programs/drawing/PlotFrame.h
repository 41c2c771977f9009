#pragma once

#include "AngleWindow.h"
#include "Projection.h"

#include <cairo.h>

#include <memory>
#include <optional>

// Where a plot lies on the page and how its two angles map onto it. Page lengths are in points
// (1/72 inch), y downwards.
namespace drawing {

struct PagePoint {
    double x = 0.0;
    double y = 0.0;
};

struct Box {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool overlaps(const Box& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
};

// The picture a plot makes of its angles.
struct PlotShape {
    bool square = false;  // rows down, columns across; otherwise polar
    // polar: the polar angle from the centre, the azimuth counter-clockwise from the right
    Projection projection = Projection::EqualArea;
    double rim = 90.0;       // polar angle of the rim
    double rotation = 0.0;   // degrees the picture turns counter-clockwise
    AngleWindow window;      // the azimuths (columns) shown, or the cubic triangle
    // square: the rows shown, top to bottom
    double rowFirst = 0.0, rowLast = 90.0;
};

struct Angles {
    double row = 0.0;     // polar angle, PHI
    double column = 0.0;  // azimuth, phi1
};

class PlotFrame {
public:
    virtual ~PlotFrame() = default;
    virtual PagePoint toPage(double row, double column) const = 0;
    // The angles at a page point, nothing outside the part shown.
    virtual std::optional<Angles> fromPage(PagePoint point) const = 0;
    // The border of the part shown as the current path.
    virtual void outlinePath(cairo_t* cr) const = 0;
    // The page box the part shown fills.
    virtual Box box() const = 0;
    // Whether points on either side of a whole turn of the columns are drawn apart (a square
    // plot's left and right edges) rather than at one place (a polar plot's azimuth 0 and 360).
    virtual bool splitsTurn() const = 0;
    // The direction outwards from the picture at a point of its border, for labels there.
    virtual PagePoint outward(double row, double column) const = 0;
};

// Width and height of the part a shape shows at unit scale: the rim's radius for polar plots,
// the height of the rows for square ones (whose width follows the angles, at most 4 heights).
Box unitSize(const PlotShape& shape);

// The frame of a shape, as large as `area` allows and centred in it.
std::unique_ptr<PlotFrame> makeFrame(const PlotShape& shape, const Box& area);

}  // namespace drawing
