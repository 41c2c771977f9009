#pragma once

#include "Rotation.h"

#include <array>
#include <string>
#include <vector>

namespace gamo {

// The header of an orientation file: title, symmetry codes, lattice and the layout of its
// data lines (file type 1 to 5, read by KESA's reader).
struct OrientationHeader {
    std::string title;
    int crystalCode = 1;
    int sampleCode = 1;
    std::array<double, 6> lattice{1, 1, 1, 90, 90, 90};
    int fileType = 1;
    std::string convention;  // the convention word of line 7
};

struct Orientation {
    texture::Rotation g;  // crystal directions into the sample frame
    double weight = 1.0;  // weight 1 as read
    long long line = 0;   // its number among the file's data lines, from 1
};

struct OrientationInput {
    OrientationHeader header;
    std::vector<Orientation> orientations;
    long long linesRead = 0;  // data lines read, the skipped ones included
};

// Reads the header, then the data lines with KESA's reader: the first `skip` lines passed
// over, the angles converted from `eulerConvention` (1 to 5), lines whose weight is below
// `minimumWeight` left out, at most `most` orientations. A header that ends early or holds
// values out of range, or a data line that is not a line of numbers, fails (ProgramFailure).
OrientationInput readOrientationInput(const std::string& bytes, int eulerConvention, long long skip,
                                      double minimumWeight, std::size_t most);

}  // namespace gamo
