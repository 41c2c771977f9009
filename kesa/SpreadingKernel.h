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

    // The kernel at the `width` grid points j0, j0 + 1, ... around the position t (in grid
    // steps), with j0 = ceil(t - width / 2); returns j0.
    long firstPoint(double t) const;
    void values(double t, long j0, double* out) const;

    // The integral of phi(z) cos(omega z) over -1 <= z <= 1.
    double transform(double omega) const;

private:
    int width_;
    double halfWidth_;
    double shape_;
    std::vector<double> nodes_;    // Gauss-Legendre nodes on 0 < z < 1
    std::vector<double> weights_;  // and their weights times phi(node)
};

}  // namespace kesa
