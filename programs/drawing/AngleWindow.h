#pragma once

#include "GridField.h"

// The part of a field a plot shows: a range of azimuths (column angles), or the standard
// triangle of the cubic crystals, 001-101-111 (azimuth 0 to 45 degrees, polar angle up to the
// edge 101-111).
namespace drawing {

struct AngleWindow {
    double start = 0.0;          // degrees
    double span = 360.0;
    bool cubicTriangle = false;

    bool wholeTurn() const { return !cubicTriangle && span >= 360.0 - 1e-9; }
    double end() const { return start + span; }
    bool contains(double rowAngle, double columnAngle) const;
};

// The window of one sector of `sectors` in a turn, starting at azimuth 0.
AngleWindow sectorWindow(int sectors);
AngleWindow triangleWindow();

// The polar angle (degrees) of the triangle's edge 101-111 at an azimuth of 0 to 45 degrees.
double triangleEdge(double azimuth);

// The values at the nodes the window shows.
ValueRange rangeShown(const GridField& field, const AngleWindow& window);

// The window narrowed to the azimuths the field holds (a quadrant of data shows a quadrant,
// whatever the sector asked).
AngleWindow clippedToField(const AngleWindow& window, const GridField& field);

}  // namespace drawing
