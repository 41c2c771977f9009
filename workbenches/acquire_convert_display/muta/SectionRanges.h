#pragma once

#include <array>
#include <optional>

namespace quindol {

// The default ranges of MUTA's ASCII sections, derived from the crystal symmetry, the sample
// symmetry imposed, the Euler convention and the section type by small symmetry tables.
//
// The nine values in box order: sections (minimum, maximum, interval), polar angle (minimum,
// maximum, interval), azimuth (minimum, maximum, interval), in degrees.
using SectionRanges = std::array<float, 9>;

struct SectionChoice {
    int eulerConvention;  // 1 to 7: position in the Euler list (variant 0) + 1
    int sectionType;      // 1 crystal sections, 2 sample sections
    int crystal;          // crystal symmetry code 1 to 11
    int sample;           // sample symmetry code imposed; the tables cover 1 to 11
};

// Empty when a code lies outside the tables (the sample codes 12 and 14 among them).
std::optional<SectionRanges> deriveSectionRanges(const SectionChoice& choice);

}  // namespace quindol
