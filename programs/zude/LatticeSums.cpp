#include "LatticeSums.h"

#include "CpuClones.h"
#include "RoeAngles.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <future>
#include <memory>
#include <numbers>

namespace zude {
namespace {

using texture::Bunge;

constexpr double kPi = std::numbers::pi;
constexpr double kStep = 2.0 * kPi / kTurn;  // 5 degrees
constexpr int kCells = kTurn * kTurn;        // nodes of one row of PHI
constexpr int kHalf = kTurn / 2 + 1;         // the transforms of real grids keep phi2 frequencies 0 ... 36
constexpr int kSpectrum = kTurn * kHalf;
// Below this exponent the kernel is 0 to double precision (and the vector exponential keeps
// to its fast road).
constexpr double kLeastExponent = -700.0;

// Arrays as FFTW aligns them, so that every plan fits every array.
struct FftwFree {
    void operator()(void* p) const { fftw_free(p); }
};
using RealArray = std::unique_ptr<double[], FftwFree>;
using ComplexArray = std::unique_ptr<fftw_complex[], FftwFree>;
RealArray realArray(std::size_t n) { return RealArray(fftw_alloc_real(n)); }
ComplexArray complexArray(std::size_t n) { return ComplexArray(fftw_alloc_complex(n)); }

// The forward and backward transforms of a 72 x 72 grid, planned once: FFTW's planner is not
// thread-safe, its plans are.
struct Transforms {
    fftw_plan forward, backward;
    Transforms() {
        RealArray grid = realArray(kCells);
        ComplexArray spectrum = complexArray(kSpectrum);
        forward = fftw_plan_dft_r2c_2d(kTurn, kTurn, grid.get(), spectrum.get(), FFTW_ESTIMATE);
        backward = fftw_plan_dft_c2r_2d(kTurn, kTurn, spectrum.get(), grid.get(), FFTW_ESTIMATE);
    }
};
const Transforms& transforms() {
    static const Transforms plans;
    return plans;
}

// The Lagrange weights of points 0 ... p - 1 at t.
void lagrangeWeights(double t, const std::vector<double>& denominators, double* weights) {
    const int p = static_cast<int>(denominators.size());
    for (int k = 0; k < p; ++k) {
        double product = 1.0;
        for (int l = 0; l < p; ++l)
            if (l != k) product *= t - l;
        weights[k] = product / denominators[k];
    }
}

std::vector<double> lagrangeDenominators(int p) {
    std::vector<double> denominators(p, 1.0);
    for (int k = 0; k < p; ++k)
        for (int l = 0; l < p; ++l)
            if (l != k) denominators[k] *= k - l;
    return denominators;
}

// The first of the p lattice points around t (in steps): t lies between the middle two.
int firstPoint(double t, int p) { return static_cast<int>(std::floor(t)) - (p / 2 - 1); }

// The angle between the z axes of a node at PHI and a lattice row at PHI_r (which may lie a
// little below 0 or beyond 180 degrees): no rotation between them is smaller.
double axisAngle(double Phi, double PhiRow) {
    const double folded = PhiRow < 0.0 ? -PhiRow : (PhiRow > kPi ? 2.0 * kPi - PhiRow : PhiRow);
    return std::fabs(Phi - folded);
}

// The largest error of p-point interpolation with spacing h (radians) of the kernel's profile
// along any one angle, exp(S (cos t - 1)), relative to its peak: its profile along a line of
// one angle is exp(S R^2 (cos(t - t0) - 1)) times a constant, R <= 1, at most this wide.
double interpolationError(double argument, double h, int p) {
    const std::vector<double> denominators = lagrangeDenominators(p);
    std::vector<double> weights(p);
    double worst = 0.0;
    const double span = std::min(kPi, 8.0 / std::sqrt(argument));
    for (int offset = 0; offset < 16; ++offset) {
        const double t = (p / 2 - 1) + offset / 16.0;
        lagrangeWeights(t, denominators, weights.data());
        for (double centre = -span; centre <= span; centre += h / 16.0) {
            double sum = 0.0;
            for (int k = 0; k < p; ++k) sum += weights[k] * std::exp(argument * (std::cos(k * h - centre) - 1.0));
            worst = std::max(worst, std::fabs(sum - std::exp(argument * (std::cos(t * h - centre) - 1.0))));
        }
    }
    return worst;
}

}  // namespace

std::optional<Lattice> LatticeSums::latticeFor(const texture::GaussKernel& kernel, double relativeError) {
    // The three angles' errors add, each through the interpolation of the others (the sums
    // come out within twice this estimate). Of the lattices that keep the error, the one of
    // fewest points spread per orientation, then of fewest points.
    std::optional<Lattice> best;
    for (int order : {4, 6, 8})
        for (int steps = 1; steps <= 4 && !best; ++steps)
            if (4.0 * interpolationError(kernel.argument(), kStep / steps, order) <= relativeError) best = Lattice{steps, order};
    return best;
}

LatticeSums::LatticeSums(const texture::OdfBox& box, const texture::GaussKernel& kernel, double tolerance,
                         Lattice lattice, int threads)
    : box_(box),
      kernel_(kernel),
      reach_(kernel.reach(tolerance)),
      lattice_(lattice),
      threads_(std::max(threads, 1)),
      symmetry_(box),
      perTurn_(kTurn * lattice.steps),
      rowLength_(perTurn_ + lattice.order),
      firstRow_(-lattice.order / 2),
      lastRow_((kTurnRows - 1) * lattice.steps + lattice.order / 2),
      denominators_(lagrangeDenominators(lattice.order)),
      weights_(static_cast<std::size_t>(lastRow_ - firstRow_ + 1) * perTurn_ * rowLength_, 0.0) {
    transforms();
}

void LatticeSums::add(const std::vector<kesa::Orientation>& block) {
    // The representatives are spread in the order of their place on the lattice, so that one
    // after the other they meet the same weights in the cache.
    const double h = kStep / lattice_.steps;
    std::vector<Image> images;
    images.reserve(block.size() * symmetry_.representativeCount());
    for (const kesa::Orientation& o : block) {
        if (o.weight == 0.0) continue;
        for (const Bunge& x : symmetry_.representatives(texture::rotationOfRoe(o.alpha, o.beta, o.gamma))) {
            const auto point = [&](double angle) { return static_cast<std::uint32_t>(angle / h); };
            images.push_back({(point(x.Phi) * 512 + point(x.phi1)) * 512 + point(x.phi2), x, o.weight});
        }
    }
    std::sort(images.begin(), images.end(), [](const Image& a, const Image& b) { return a.place < b.place; });
    for (const Image& image : images) spread(image.angles, image.weight);
}

// The weights of a row of phi2 run on past the turn by `order` points, so that every
// representative meets `order` weights in a row; they are folded back at the end.
KESA_CLONED_FOR_AVX2 void LatticeSums::spread(const Bunge& x, double weight) {
    const int p = lattice_.order;
    const double h = kStep / lattice_.steps;
    double w1[8], wRow[8], w2[8];
    const int first1 = firstPoint(x.phi1 / h, p), firstRow = firstPoint(x.Phi / h, p), first2 = firstPoint(x.phi2 / h, p);
    lagrangeWeights(x.phi1 / h - first1, denominators_, w1);
    lagrangeWeights(x.Phi / h - firstRow, denominators_, wRow);
    lagrangeWeights(x.phi2 / h - first2, denominators_, w2);
    const auto wrapped = [&](int i) { return ((i % perTurn_) + perTurn_) % perTurn_; };
    const int start2 = wrapped(first2);
    for (int kr = 0; kr < p; ++kr)
        for (int k1 = 0; k1 < p; ++k1) {
            double* row = weights_.data() + (static_cast<std::size_t>(firstRow + kr - firstRow_) * perTurn_ + wrapped(first1 + k1)) *
                                                rowLength_ + start2;
            const double scale = weight * wRow[kr] * w1[k1];
            for (int k2 = 0; k2 < p; ++k2) row[k2] += scale * w2[k2];
        }
}

// The sums exp(2 S ((q_n . q_c)^2 - 1)) over the lattice weights at every node of the turn.
std::vector<double> LatticeSums::turnSums() const {
    const int m = lattice_.steps;
    const double h = kStep / m;
    const double twoS = 2.0 * kernel_.argument();
    // cos of half the node differences less the offsets, by the sum and the difference of the
    // node numbers: (d1 + d2) / 2 = (5 (a + b) - (u1 + u2) h) / 2, (d1 - d2) / 2 likewise.
    const int spans = 2 * kTurn - 1;
    std::vector<double> cosSum(static_cast<std::size_t>(2 * m - 1) * spans), cosDifference(cosSum.size());
    for (int u = 0; u < 2 * m - 1; ++u)
        for (int s = 0; s < spans; ++s) {
            cosSum[u * spans + s] = std::cos((s * kStep - u * h) / 2.0);
            // by b - a + 71 and u1 - u2 + m - 1 (the cosine is even)
            cosDifference[u * spans + s] = std::cos(((s - (kTurn - 1)) * kStep + (u - (m - 1)) * h) / 2.0);
        }
    const Transforms& plans = transforms();
    const int rows = lastRow_ - firstRow_ + 1;

    // Each thread takes a share of the lattice rows into spectra of its own.
    const auto convolve = [&](int rowFrom, int rowTo) {
        std::vector<std::complex<double>> spectra(static_cast<std::size_t>(kTurnRows) * kSpectrum, 0.0);
        RealArray grid = realArray(kCells), stencil = realArray(kCells);
        ComplexArray gridSpectrum = complexArray(kSpectrum), stencilSpectrum = complexArray(kSpectrum);
        for (int r = rowFrom; r < rowTo; ++r) {
            const double PhiRow = (r + firstRow_) * h;
            const double* weights = weights_.data() + static_cast<std::size_t>(r) * perTurn_ * rowLength_;
            for (int u1 = 0; u1 < m; ++u1)
                for (int u2 = 0; u2 < m; ++u2) {
                    bool empty = true;
                    for (int a = 0; a < kTurn; ++a)
                        for (int b = 0; b < kTurn; ++b) {
                            const double* row = weights + static_cast<std::size_t>(a * m + u1) * rowLength_;
                            const int column = b * m + u2;
                            const double w = row[column] + (column < lattice_.order ? row[column + perTurn_] : 0.0);
                            grid[a * kTurn + b] = w;
                            empty = empty && w == 0.0;
                        }
                    if (empty) continue;
                    fftw_execute_dft_r2c(plans.forward, grid.get(), gridSpectrum.get());
                    const double* cs = cosSum.data() + (u1 + u2) * spans;
                    const double* cd = cosDifference.data() + (u1 - u2 + m - 1) * spans + (kTurn - 1);
                    for (int j = 0; j < kTurnRows; ++j) {
                        if (axisAngle(j * kStep, PhiRow) > reach_) continue;
                        const double cc = std::cos(j * kStep / 2.0) * std::cos(PhiRow / 2.0);
                        const double ss = std::sin(j * kStep / 2.0) * std::sin(PhiRow / 2.0);
                        for (int a = 0; a < kTurn; ++a) {
                            double* out = stencil.get() + a * kTurn;
                            const double* sumRow = cs + a;
                            const double* differenceRow = cd - a;
                            for (int b = 0; b < kTurn; ++b) {
                                const double d = cc * sumRow[b] + ss * differenceRow[b];
                                out[b] = std::exp(std::max(twoS * (d * d - 1.0), kLeastExponent));
                            }
                        }
                        fftw_execute_dft_r2c(plans.forward, stencil.get(), stencilSpectrum.get());
                        std::complex<double>* target = spectra.data() + static_cast<std::size_t>(j) * kSpectrum;
                        const auto* g = reinterpret_cast<const std::complex<double>*>(gridSpectrum.get());
                        const auto* s = reinterpret_cast<const std::complex<double>*>(stencilSpectrum.get());
                        for (int k = 0; k < kSpectrum; ++k) target[k] += g[k] * s[k];
                    }
                }
        }
        return spectra;
    };
    std::vector<std::future<std::vector<std::complex<double>>>> running;
    for (int part = 1; part < threads_; ++part)
        running.push_back(std::async(std::launch::async, convolve, rows * part / threads_, rows * (part + 1) / threads_));
    std::vector<std::complex<double>> spectra = convolve(0, rows / threads_);
    for (auto& r : running) {
        const std::vector<std::complex<double>> more = r.get();
        for (std::size_t k = 0; k < spectra.size(); ++k) spectra[k] += more[k];
    }

    std::vector<double> turn(kTurnSize);
    ComplexArray spectrum = complexArray(kSpectrum);
    RealArray grid = realArray(kCells);
    for (int j = 0; j < kTurnRows; ++j) {
        std::copy_n(reinterpret_cast<const double*>(spectra.data() + static_cast<std::size_t>(j) * kSpectrum), 2 * kSpectrum,
                    reinterpret_cast<double*>(spectrum.get()));
        fftw_execute_dft_c2r(plans.backward, spectrum.get(), grid.get());
        for (int k = 0; k < kCells; ++k) turn[static_cast<std::size_t>(j) * kCells + k] = grid[k] / kCells;
    }
    return turn;
}

std::vector<double> LatticeSums::boxValues(double weightSum) const {
    const std::vector<double> turn = turnSums();
    return symmetry_.boxValues({&turn}, kernel_.peak() / (symmetry_.groupOrder() * weightSum));
}

}  // namespace zude
