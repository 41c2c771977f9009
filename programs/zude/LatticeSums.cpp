#include "LatticeSums.h"

#include "CpuClones.h"
#include "RoeAngles.h"
#include "SymmetryOperations.h"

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
// Times on one core, to choose between lattices: the spreading of a representative onto one
// row of p lattice points, which grows with the lattice's size as it outgrows the caches, and
// the stencil, transforms and product of one lattice row and offset for one row of nodes.
constexpr double kSecondsPerRow = 4e-9;
constexpr double kSecondsPerRowAndByte = 8e-9 / 48e6;
constexpr double kSecondsPerTransform = 28e-6;
// Sums within this share of the largest one are rounding of the transforms.
constexpr double kRounding = 1e-11;
// The representatives are spread in tiles of this many lattice steps a side.
constexpr int kTile = 8;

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

// The Lagrange weights of points 0 ... p - 1 at t: the products of (t - l) over l below and
// above k, over those of (k - l).
void lagrangeWeights(double t, const std::vector<double>& denominators, double* weights) {
    const int p = static_cast<int>(denominators.size());
    double below = 1.0;
    for (int k = 0; k < p; ++k) {
        weights[k] = below / denominators[k];
        below *= t - k;
    }
    double above = 1.0;
    for (int k = p - 1; k >= 0; --k) {
        weights[k] *= above;
        above *= t - k;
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

bool hasTwofoldAboutX(int code) {
    const texture::Rotation twofold = texture::aboutX(kPi);
    for (const texture::Rotation& e : texture::symmetryOperations(code)) {
        bool same = true;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) same = same && std::fabs(e[i][j] - twofold[i][j]) < 1e-9;
        if (same) return true;
    }
    return false;
}

// exp(2 S (d^2 - 1)) at the node differences (a, b), d = cc cos(half sum) + ss cos(half difference),
// the cosines from rows indexed by a + b and by b - a.
KESA_CLONED_FOR_AVX2 void fillStencil(double* stencil, double cc, double ss, const double* cosSum, const double* cosDifference,
                                      double twoS) {
    for (int a = 0; a < kTurn; ++a) {
        double* out = stencil + a * kTurn;
        const double* sumRow = cosSum + a;
        const double* differenceRow = cosDifference - a;
        for (int b = 0; b < kTurn; ++b) {
            const double d = cc * sumRow[b] + ss * differenceRow[b];
            out[b] = std::exp(std::max(twoS * (d * d - 1.0), kLeastExponent));
        }
    }
}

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

// The region of the lattice and its size.
struct LatticeSums::Shape {
    bool foldPhi;
    double region1, region2;
    int rows, columns1, columns2;
    Shape(const texture::OdfBox& box, Lattice lattice) {
        const double h = kStep / lattice.steps;
        foldPhi = hasTwofoldAboutX(box.sampleCode) || hasTwofoldAboutX(box.crystalCode);
        region1 = 2.0 * kPi / texture::mainAxisOrder(box.sampleCode);
        region2 = 2.0 * kPi / texture::mainAxisOrder(box.crystalCode);
        // A point at t steps meets points floor(t) - p / 2 + 1 ... floor(t) + p / 2.
        const auto points = [&](double range) { return static_cast<int>(std::lround(range / h)) + lattice.order + 1; };
        rows = points(foldPhi ? kPi / 2.0 : kPi);
        columns1 = points(region1);
        columns2 = points(region2);
    }
    std::size_t size() const { return static_cast<std::size_t>(rows) * columns1 * columns2; }
};

std::optional<Lattice> LatticeSums::latticeFor(const texture::OdfBox& box, const texture::GaussKernel& kernel,
                                               double tolerance, double relativeError) {
    // The three angles' errors add, each through the interpolation of the others (the sums
    // come out within twice this estimate). Of the lattices that keep the error, the one of
    // least time for a million orientations: p^2 rows of lattice points for each
    // representative, and the transforms of each lattice row and offset for each row of nodes
    // within reach.
    const double representatives = 1e6 * TurnSymmetry(box).representativeCount();
    const double nodeRows = 2.0 * kernel.reach(tolerance) / kStep + 1.0;
    std::optional<Lattice> best;
    double least = 0.0;
    for (int steps = 1; steps <= 8; ++steps)
        for (int order : {4, 6, 8}) {
            const Shape shape(box, Lattice{steps, order});
            const double bytes = static_cast<double>(shape.size() * sizeof(double));
            if (bytes > kLargestLattice) continue;
            if (4.0 * interpolationError(kernel.argument(), kStep / steps, order) > relativeError) continue;
            const double perRow = kSecondsPerRow + kSecondsPerRowAndByte * bytes;
            const double seconds = representatives * order * order * perRow +
                                   kSecondsPerTransform * shape.rows * nodeRows * steps * steps;
            if (!best || seconds < least) {
                best = Lattice{steps, order};
                least = seconds;
            }
        }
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
      denominators_(lagrangeDenominators(lattice.order)) {
    const Shape shape(box, lattice);
    foldPhi_ = shape.foldPhi;
    region1_ = shape.region1;
    region2_ = shape.region2;
    rows_ = shape.rows;
    columns1_ = shape.columns1;
    columns2_ = shape.columns2;
    foldOnCrystalSide_ = hasTwofoldAboutX(box.crystalCode);
    weights_.assign(shape.size(), 0.0);
    transforms();
}

void LatticeSums::add(const std::vector<kesa::Orientation>& block) {
    // The representatives are spread tile by tile of the lattice, so that one after the other
    // they meet the same weights in the cache.
    const double h = kStep / lattice_.steps;
    std::vector<Image> images;
    images.reserve(block.size() * symmetry_.representativeCount());
    for (const kesa::Orientation& o : block) {
        if (o.weight == 0.0) continue;
        for (Bunge x : symmetry_.representatives(texture::rotationOfRoe(o.alpha, o.beta, o.gamma))) {
            x = folded(x);
            const auto tile = [&](double angle) { return static_cast<std::uint32_t>(angle / (kTile * h)); };
            images.push_back({(tile(x.Phi) * 256 + tile(x.phi1)) * 256 + tile(x.phi2), x, o.weight});
        }
    }
    std::sort(images.begin(), images.end(), [](const Image& a, const Image& b) { return a.place < b.place; });
    for (const Image& image : images) spread(image.angles, image.weight);
}

// x moved into the region by H: a two-fold axis along x takes PHI to 180 - PHI
//   crystal side: g Rx(180) = (phi1 + 180, 180 - PHI, 180 - phi2),
//   sample side:  Rx(180) g = (180 - phi1, 180 - PHI, phi2 + 180),
// and the axes along z shift phi1 by 360 / ns and phi2 by 360 / nc.
Bunge LatticeSums::folded(Bunge x) const {
    if (foldPhi_ && x.Phi > kPi / 2.0) {
        if (foldOnCrystalSide_) x = {x.phi1 + kPi, kPi - x.Phi, kPi - x.phi2};
        else x = {kPi - x.phi1, kPi - x.Phi, x.phi2 + kPi};
    }
    const auto into = [](double angle, double range) {
        const double a = std::fmod(angle, range);
        return a < 0.0 ? a + range : a;
    };
    return {into(x.phi1, region1_), x.Phi, into(x.phi2, region2_)};
}

// The p^3 lattice points around x, from the first ones' (the arrays' index 0 stands for the
// point p / 2 - 1 steps below 0).
KESA_CLONED_FOR_AVX2 void LatticeSums::spread(const Bunge& x, double weight) {
    const int p = lattice_.order;
    const double h = kStep / lattice_.steps;
    double w1[8], wRow[8], w2[8];  // order <= 8
    const int first1 = firstPoint(x.phi1 / h, p), firstRow = firstPoint(x.Phi / h, p), first2 = firstPoint(x.phi2 / h, p);
    lagrangeWeights(x.phi1 / h - first1, denominators_, w1);
    lagrangeWeights(x.Phi / h - firstRow, denominators_, wRow);
    lagrangeWeights(x.phi2 / h - first2, denominators_, w2);
    const int below = p / 2 - 1;
    for (int kr = 0; kr < p; ++kr)
        for (int k1 = 0; k1 < p; ++k1) {
            double* row = weights_.data() +
                          (static_cast<std::size_t>(firstRow + below + kr) * columns1_ + first1 + below + k1) * columns2_ +
                          first2 + below;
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
    // The lattice columns of each offset u: their places in the arrays and the node cells k
    // they fall in (a point L steps from 0 lies at 5 k + u h, L = m k + u, k taken over the turn).
    const int below = lattice_.order / 2 - 1;
    struct Column {
        int place, cell;
    };
    const auto columnsOf = [&](int count) {
        std::vector<std::vector<Column>> byOffset(m);
        for (int place = 0; place < count; ++place) {
            const int L = place - below;
            const int u = ((L % m) + m) % m;
            byOffset[u].push_back({place, (((L - u) / m) % kTurn + kTurn) % kTurn});
        }
        return byOffset;
    };
    const std::vector<std::vector<Column>> columns1 = columnsOf(columns1_), columns2 = columnsOf(columns2_);

    // Each thread takes a share of the lattice rows into spectra of its own.
    const auto convolve = [&](int rowFrom, int rowTo) {
        std::vector<std::complex<double>> spectra(static_cast<std::size_t>(kTurnRows) * kSpectrum, 0.0);
        RealArray grid = realArray(kCells), stencil = realArray(kCells);
        ComplexArray gridSpectrum = complexArray(kSpectrum), stencilSpectrum = complexArray(kSpectrum);
        for (int r = rowFrom; r < rowTo; ++r) {
            const double PhiRow = (r - below) * h;
            const double* weights = weights_.data() + static_cast<std::size_t>(r) * columns1_ * columns2_;
            for (int u1 = 0; u1 < m; ++u1)
                for (int u2 = 0; u2 < m; ++u2) {
                    std::fill_n(grid.get(), kCells, 0.0);
                    bool empty = true;
                    for (const Column& c1 : columns1[u1]) {
                        const double* row = weights + static_cast<std::size_t>(c1.place) * columns2_;
                        double* cells = grid.get() + c1.cell * kTurn;
                        for (const Column& c2 : columns2[u2]) {
                            cells[c2.cell] += row[c2.place];
                            empty = empty && row[c2.place] == 0.0;
                        }
                    }
                    if (empty) continue;
                    fftw_execute_dft_r2c(plans.forward, grid.get(), gridSpectrum.get());
                    const double* cs = cosSum.data() + (u1 + u2) * spans;
                    const double* cd = cosDifference.data() + (u1 - u2 + m - 1) * spans + (kTurn - 1);
                    for (int j = 0; j < kTurnRows; ++j) {
                        if (axisAngle(j * kStep, PhiRow) > reach_) continue;
                        const double cc = std::cos(j * kStep / 2.0) * std::cos(PhiRow / 2.0);
                        const double ss = std::sin(j * kStep / 2.0) * std::sin(PhiRow / 2.0);
                        fillStencil(stencil.get(), cc, ss, cs, cd, twoS);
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
        running.push_back(std::async(std::launch::async, convolve, rows_ * part / threads_, rows_ * (part + 1) / threads_));
    std::vector<std::complex<double>> spectra = convolve(0, rows_ / threads_);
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
    std::vector<double> turn = turnSums();
    // Far from every orientation the transforms leave rounding of either sign, some 1e-16 of
    // the largest sum per operation: it is cleared, so that only the interpolation can show.
    double largest = 0.0;
    for (double v : turn) largest = std::max(largest, std::fabs(v));
    for (double& v : turn)
        if (std::fabs(v) <= kRounding * largest) v = 0.0;
    return symmetry_.boxValues({&turn}, kernel_.peak() / (symmetry_.groupOrder() * weightSum));
}

}  // namespace zude
