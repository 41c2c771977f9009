#pragma once

// How a polar plot places the polar angle: distances from the centre as a fraction of the
// radius of the rim, which lies at the polar angle `rim` (90 degrees for pole figures).
namespace drawing {

enum class Projection {
    EqualArea,      // Lambert: areas of the sphere keep their proportions
    Stereographic,  // angles keep their size
    Linear,         // the distance grows with the angle itself (sections of Euler angles to 180)
};

// Distance from the centre of the polar angle `polar` (degrees), 1 at `rim`.
double radialDistance(Projection projection, double polar, double rim);

// The polar angle (degrees) at a distance from the centre; the inverse of radialDistance.
double polarAngleAt(Projection projection, double distance, double rim);

}  // namespace drawing
