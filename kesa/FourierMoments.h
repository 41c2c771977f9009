#pragma once

#include "FunctionMatrix.h"
#include "SpreadingKernel.h"

#include <complex>
#include <memory>
#include <vector>

namespace kesa {

// The trigonometric moments of a weighted set of orientations up to a degree L:
//   M(a, k, c) = sum_i w_i exp(i (a alpha_i + k beta_i + c gamma_i)),  |a|, |k|, |c| <= L.
// Every sum over orientations that the symmetric functions need is a combination of them.
class FourierMoments {
public:
    using Complex = std::complex<double>;

    explicit FourierMoments(int degree);

    int degree() const { return degree_; }

    // M(a, k, c) for k = -L ... L, one after the other.
    const Complex* line(int a, int c) const { return data_.data() + offset(a, c); }
    Complex* line(int a, int c) { return data_.data() + offset(a, c); }
    Complex operator()(int a, int k, int c) const { return line(a, c)[k + degree_]; }

private:
    std::size_t offset(int a, int c) const {
        const std::size_t span = 2 * static_cast<std::size_t>(degree_) + 1;
        return ((a + degree_) * span + (c + degree_)) * span;
    }

    int degree_;
    std::vector<Complex> data_;
};

// Term by term: exact, O(N L^3); the yardstick for the spread moments.
FourierMoments directMoments(const std::vector<Orientation>& orientations, int degree);

class GridBuffer;
class Spreader;

// The periodic grid of twice the needed resolution onto which weighted orientations are
// spread, block after block, for the moments up to a degree. Its size depends on the degree
// alone (about 60 MB at degree 47), not on how many orientations it has taken.
class MomentGrid {
public:
    MomentGrid(int degree, int kernelWidth = 13, int threads = 2);
    ~MomentGrid();
    MomentGrid(const MomentGrid&) = delete;
    MomentGrid& operator=(const MomentGrid&) = delete;

    // Spreads each orientation of `block` with its weight times 2^-weightExponent; the
    // threads share the block.
    void add(const std::vector<Orientation>& block, int weightExponent = 0);
    // Multiplies everything spread so far by 2^-exponent.
    void scaleDown(int exponent);
    // The moments of everything spread, divided by `divisor`. The grid is transformed in
    // place, so this is the last call.
    FourierMoments moments(double divisor = 1.0);

private:
    int degree_;
    int n_;
    int row_;
    int threads_;
    SpreadingKernel kernel_;
    std::unique_ptr<GridBuffer> grid_;
    std::unique_ptr<Spreader> spreader_;
};

// Each weight spread onto a periodic grid of twice the needed resolution with a kernel of
// `kernelWidth` points per angle, the grid transformed by FFT, the kernel divided out:
// O(N width^3 + L^3 log L). The error is near 10^-(kernelWidth - 1) of the sum of the
// weights' magnitudes; widths 10 to 16 are supported. `threads` share the spreading and the
// transform.
FourierMoments spreadMoments(const std::vector<Orientation>& orientations, int degree, int kernelWidth = 13,
                             int threads = 2);

}  // namespace kesa
