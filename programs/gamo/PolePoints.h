#pragma once

#include "AngleWindow.h"
#include "HklFile.h"
#include "Rotation.h"

#include <array>
#include <string>
#include <vector>

// The poles of single orientations on the upper hemisphere.
namespace gamo {

// Reflections that are symmetric equivalents of each other, drawn with one marker kind.
struct Family {
    std::string name;                          // "{100}" (pole figures), "[100]" (inverse pole figures)
    std::vector<texture::Vector3> directions;  // unit vectors, one of each opposite pair
};

// The directions of a unit vector under the operations of a symmetry code, one of each
// opposite pair (a pole and its opposite meet on the upper hemisphere).
std::vector<texture::Vector3> equivalentDirections(const texture::Vector3& direction, int crystalCode);

// Pole figures: the plane normals of the reflections in the crystal frame of the lattice,
// with every equivalent under the crystal symmetry, reflections that are equivalents of an
// earlier one joined to its family.
std::vector<Family> reflectionFamilies(const HklFile& file, int crystalCode);

// Inverse pole figures: each line of the file a sample direction (its three numbers as the
// components along the sample axes).
std::vector<Family> sampleDirections(const HklFile& file);

struct PolarAngles {
    double polar = 0.0;    // degrees, 0 to 90
    double azimuth = 0.0;  // degrees, 0 to 360, counter-clockwise from the first axis
};

// A direction's place on the upper hemisphere (its opposite's when it points down).
PolarAngles upperAngles(const texture::Vector3& direction);

// The images of a point of the upper hemisphere under the sample symmetry imposed: 1 none,
// 2 the two-fold axis on Z, 3 the mirror that swaps east and west (x to -x), 4 the mirrors
// normal to X, Y and Z. The point itself comes first; returns how many (1, 2 or 4).
int sampleImages(const PolarAngles& point, int sampleSymmetry, std::array<PolarAngles, 4>& images);

// The part of the pole figure the sample symmetry leaves unique, or the whole circle; the
// cubic standard triangle for the inverse pole figure (code 5) of a cubic crystal.
drawing::AngleWindow reducedWindow(int sampleSymmetry, bool reduced, int crystalCode);

}  // namespace gamo
