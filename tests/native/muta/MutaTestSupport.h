#pragma once

#include "BinaryOdf.h"
#include "OdfBox.h"
#include "TextureTestSupport.h"

#include <numbers>

// ODFs for MUTA's tests and their values anywhere on the node grid, read through the box's
// table of equivalent nodes rather than through the interpolation MUTA uses.
namespace muta::testing {

inline constexpr double kDegree = std::numbers::pi / 180.0;

inline std::string demoOdfBytes() { return kesa::testing::readFile(QUINDOL_SOURCE_DIR "/data/workdir/DEMO1.YOa"); }
inline texture::BinaryOdf demoOdf() { return *texture::readBinaryOdf(demoOdfBytes()).odf; }

// A smooth ODF of harmonic degree up to `lmax` with the two symmetries, and its exact values.
struct HarmonicOdf {
    nuri::CoefficientSet set;
    int lmax;
    texture::BinaryOdf odf;

    HarmonicOdf(int crystal, int sample, int degree, unsigned seed)
        : set(texture::testing::smoothCoefficients(crystal, sample, degree, seed)), lmax(degree),
          odf(texture::testing::odfOfCoefficients(set, degree)) {}
};

// The values of an ODF at every node of the whole turn, (i1, j, i2) with j 0 to 71.
class TurnValues {
public:
    explicit TurnValues(const texture::BinaryOdf& odf) : odf_(odf), table_(texture::turnToBoxTable(odf.box)) {}
    double operator()(int i1, int j, int i2) const {
        const auto wrap = [](int i) { return ((i % 72) + 72) % 72; };
        return odf_.values[table_[(static_cast<std::size_t>(wrap(i1)) * 72 + wrap(j)) * 72 + wrap(i2)]];
    }

private:
    const texture::BinaryOdf& odf_;
    std::vector<std::size_t> table_;
};

inline double largestValue(const texture::BinaryOdf& odf) {
    double m = 0.0;
    for (double v : odf.values) m = std::max(m, std::fabs(v));
    return m;
}

}  // namespace muta::testing
