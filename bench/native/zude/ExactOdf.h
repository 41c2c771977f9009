#pragma once

#include "GaussKernel.h"
#include "Rotation.h"

#include <vector>

// The smoothed ODF of orientations by its definition, at a few nodes: every orientation with
// every symmetric equivalent and no tail left out,
//   f(n) = (1 / N |Gs| |Gc|) sum_i sum over s, c of K(angle(n^T s g_i c)),
// with cos(angle) = (tr(M g_i) - 1) / 2, M = c n^T s. The yardstick for ZUDE's sums.
class ExactOdf {
public:
    explicit ExactOdf(const std::vector<texture::Rotation>& rotations);

    std::vector<double> at(const std::vector<texture::Rotation>& nodes, const texture::GaussKernel& kernel,
                           int crystalCode, int sampleCode) const;

private:
    std::size_t count_;
    std::vector<double> entries_;  // the nine entries of each rotation, entry after entry
};
