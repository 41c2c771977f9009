#pragma once

#include <vector>

namespace kesa {

// The "exponential of semicircle" kernel phi(z) = exp(shape (sqrt(1 - z^2) - 1)) on
// -1 <= z <= 1, which spreads a point onto `width` grid points of a grid twice as fine as the
// highest frequency needs. Its Fourier transform falls off so fast that the aliased
// frequencies stay near 10^-(width - 1) of the wanted ones.
class SpreadingKernel {
public:
    explicit SpreadingKernel(int width);

    int width() const { return width_; }

    // The first of the `width` grid points around the position t (in grid steps):
    // j0 = ceil(t - width / 2).
    long firstPoint(double t) const;
    // The kernel at the grid points j0 ... j0 + width - 1 around t, from one polynomial per
    // grid point in the fractional offset of t (exact to about 1e-15; far cheaper than
    // `width` exponentials).
    void values(double t, long j0, double* out) const;
    // phi(z) itself.
    double exact(double z) const;

    // The integral of phi(z) cos(omega z) over -1 <= z <= 1.
    double transform(double omega) const;

private:
    static constexpr int kDegree = 15;
    static constexpr int kMaxWidth = 16;

    int width_;
    double halfWidth_;
    double shape_;
    std::vector<double> nodes_;    // Gauss-Legendre nodes on 0 < z < 1
    std::vector<double> weights_;  // and their weights times phi(node)
    std::vector<double> chebyshev_;  // coefficient k of grid point j at [k * width + j]
};

}  // namespace kesa
