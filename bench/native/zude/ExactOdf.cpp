#include "ExactOdf.h"

#include "SymmetryOperations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Orientations are taken this many at a time, so their entries stay in the cache for every
// node and equivalent.
constexpr std::size_t kChunk = 2048;

}  // namespace

ExactOdf::ExactOdf(const std::vector<texture::Rotation>& rotations) : count_(rotations.size()), entries_(9 * count_) {
    for (std::size_t k = 0; k < count_; ++k)
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) entries_[(3 * j + i) * count_ + k] = rotations[k][j][i];
}

std::vector<double> ExactOdf::at(const std::vector<texture::Rotation>& nodes, const texture::GaussKernel& kernel,
                                 int crystalCode, int sampleCode) const {
    const std::vector<texture::Rotation>& sample = texture::symmetryOperations(sampleCode);
    const std::vector<texture::Rotation>& crystal = texture::symmetryOperations(crystalCode);
    // tr(M g) = sum over j, i of M_ij g_ji, for every node and equivalent.
    std::vector<std::array<double, 9>> coefficients;
    for (const texture::Rotation& n : nodes)
        for (const texture::Rotation& s : sample)
            for (const texture::Rotation& c : crystal) {
                const texture::Rotation m = texture::multiply(c, texture::multiply(texture::transposed(n), s));
                std::array<double, 9> a{};
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) a[3 * j + i] = m[i][j];
                coefficients.push_back(a);
            }
    const std::size_t perNode = sample.size() * crystal.size();
    const double half = kernel.argument() / 2.0;  // K = K(0) exp(S (tr - 3) / 2)
    std::vector<double> sums(nodes.size(), 0.0);
    for (std::size_t from = 0; from < count_; from += kChunk) {
        const std::size_t n = std::min(kChunk, count_ - from);
        for (std::size_t e = 0; e < coefficients.size(); ++e) {
            const std::array<double, 9>& a = coefficients[e];
            double sum = 0.0;
            for (std::size_t k = from; k < from + n; ++k) {
                double trace = 0.0;
                for (int q = 0; q < 9; ++q) trace += a[q] * entries_[q * count_ + k];
                sum += std::exp(half * (trace - 3.0));
            }
            sums[e / perNode] += sum;
        }
    }
    std::vector<double> values;
    for (double s : sums) values.push_back(s * kernel.peak() / (static_cast<double>(count_) * perNode));
    return values;
}
