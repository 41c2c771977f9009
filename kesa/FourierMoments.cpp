#include "FourierMoments.h"

#include "AngleRange.h"
#include "CpuClones.h"
#include "SpreadingKernel.h"

#include <fftw3.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace kesa {
namespace {

using Complex = FourierMoments::Complex;

const double kTwoPi = 2.0 * std::acos(-1.0);

double reducedAngle(double x) { return x - kTwoPi * std::floor(x / kTwoPi); }

// The smallest even size of at least `minimum` with no prime factor above 5, so the FFT
// stays fast.
int fftFriendlySize(int minimum) {
    for (int n = minimum + (minimum % 2);; n += 2) {
        int rest = n;
        for (int p : {2, 3, 5})
            while (rest % p == 0) rest /= p;
        if (rest == 1) return n;
    }
}

// FFTW's planner is not thread-safe, and its thread support is set up once per process.
std::mutex& fftwPlannerMutex() {
    static std::mutex mutex;
    return mutex;
}

// Four doubles at once: in the default build a pair of SSE2 operations, in the clone for
// processors with AVX2 and FMA one instruction.
using Four = double __attribute__((vector_size(32)));

// One point's share of one x plane: a W x W patch of rows, each run W cells long; the
// innermost work of the fast path, written in runs of four so that it vectorises.
template <int W>
KESA_CLONED_FOR_AVX2
void addToPlane(double* plane, const std::size_t* rows, double wx, const double* ky, const double* kz) {
    constexpr int kFours = W / 4;
    Four z[kFours];
    std::memcpy(z, kz, sizeof z);
    for (int dy = 0; dy < W; ++dy) {
        const double wxy = wx * ky[dy];
        double* run = plane + rows[dy];
        for (int f = 0; f < kFours; ++f) {
            Four cells;
            std::memcpy(&cells, run + 4 * f, sizeof cells);
            cells += wxy * z[f];
            std::memcpy(run + 4 * f, &cells, sizeof cells);
        }
        for (int dz = 4 * kFours; dz < W; ++dz) run[dz] += wxy * kz[dz];
    }
}

// Where one point falls on the grid along one angle.
struct Footprint {
    double t;  // position in grid steps
    long first;  // first grid point touched (may lie below 0 or reach past n - 1)
};

}  // namespace

// Spreads blocks of points onto the grid; keeps its buffers from block to block, so a stream
// of blocks allocates nothing after the first.
class Spreader {
    static constexpr int kBlock = 16;

public:
    Spreader(int n, const SpreadingKernel& kernel) : n_(n), row_(rowLength(n, kernel.width())), kernel_(kernel) {}

    // Takes the points of `orientations`, weights times 2^-weightExponent, in place of the
    // previous block's.
    void load(const std::vector<Orientation>& orientations, int weightExponent) {
        const int n = n_;
        const double step = kTwoPi / n;
        const std::size_t count = orientations.size();
        unsorted_.resize(count);
        // Points in the order of the block of the grid they start in: consecutive points then
        // write to the same few hundred kilobytes, which stay in the cache.
        const int blocks = (n + kBlock - 1) / kBlock;
        keys_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Orientation o = withAnglesInRange(orientations[i]);
            const double angles[3] = {o.alpha, o.beta, o.gamma};
            int key = 0;
            for (int d = 0; d < 3; ++d) {
                double t = reducedAngle(angles[d]) / step;
                if (t >= n) t -= n;  // a whole turn by rounding
                unsorted_[i].at[d] = {t, kernel_.firstPoint(t)};
                key = key * blocks + wrapped(unsorted_[i].at[d].first) / kBlock;
            }
            unsorted_[i].weight = std::ldexp(o.weight, -weightExponent);
            keys_[i] = key;
        }
        start_.assign(static_cast<std::size_t>(blocks) * blocks * blocks + 1, 0);
        for (int key : keys_) ++start_[key + 1];
        std::partial_sum(start_.begin(), start_.end(), start_.begin());
        points_.resize(count);
        for (std::size_t i = 0; i < count; ++i) points_[start_[keys_[i]]++] = unsorted_[i];
    }

    // Adds the points' contributions to the x planes lo ... hi - 1 of `grid`, then folds each
    // row's overhang past the period back onto its start.
    void spread(double* grid, int lo, int hi) const {
        switch (kernel_.width()) {
        case 10: return spreadWidth<10>(grid, lo, hi);
        case 11: return spreadWidth<11>(grid, lo, hi);
        case 12: return spreadWidth<12>(grid, lo, hi);
        case 13: return spreadWidth<13>(grid, lo, hi);
        case 14: return spreadWidth<14>(grid, lo, hi);
        case 15: return spreadWidth<15>(grid, lo, hi);
        case 16: return spreadWidth<16>(grid, lo, hi);
        default: throw std::invalid_argument("unsupported kernel width");
        }
    }

    // Grid rows run `width` cells past the period, so a point's z run never wraps.
    static int rowLength(int n, int width) { return n + width + width % 2; }

private:
    template <int W>
    void spreadWidth(double* grid, int lo, int hi) const {
        std::array<double, W> kx, ky, kz;
        std::array<int, W> xs;
        std::array<std::size_t, W> rows;
        const std::size_t plane = static_cast<std::size_t>(n_) * row_;
        for (const Point& point : points_) {
            const Footprint& fx = point.at[0];
            bool touches = false;
            for (int dx = 0; dx < W; ++dx) {
                xs[dx] = wrapped(fx.first + dx);
                touches = touches || (xs[dx] >= lo && xs[dx] < hi);
            }
            if (!touches) continue;
            const Footprint& fy = point.at[1];
            const Footprint& fz = point.at[2];
            kernel_.values(fx.t, fx.first, kx.data());
            kernel_.values(fy.t, fy.first, ky.data());
            kernel_.values(fz.t, fz.first, kz.data());
            const std::size_t z0 = static_cast<std::size_t>(wrapped(fz.first));
            for (int dy = 0; dy < W; ++dy) rows[dy] = static_cast<std::size_t>(wrapped(fy.first + dy)) * row_ + z0;
            const double weight = point.weight;
            for (int dx = 0; dx < W; ++dx) {
                if (xs[dx] < lo || xs[dx] >= hi) continue;
                addToPlane<W>(grid + static_cast<std::size_t>(xs[dx]) * plane, rows.data(), weight * kx[dx], ky.data(),
                              kz.data());
            }
        }
        for (int ix = lo; ix < hi; ++ix)
            for (int iy = 0; iy < n_; ++iy) {
                double* row = grid + static_cast<std::size_t>(ix) * plane + static_cast<std::size_t>(iy) * row_;
                for (int dz = 0; dz < W; ++dz) {
                    row[dz] += row[n_ + dz];
                    row[n_ + dz] = 0.0;
                }
            }
    }

    // Grid points touched lie within one period of the grid, so no division is needed.
    int wrapped(long j) const {
        if (j < 0) return static_cast<int>(j + n_);
        if (j >= n_) return static_cast<int>(j - n_);
        return static_cast<int>(j);
    }

    struct Point {
        Footprint at[3];  // along alpha, beta, gamma
        double weight;
    };

    int n_;
    int row_;
    const SpreadingKernel& kernel_;
    std::vector<Point> points_;
    std::vector<Point> unsorted_;
    std::vector<int> keys_;
    std::vector<int> start_;
};

// The spreading grid: tens of megabytes written at random places. Fresh anonymous memory
// comes zeroed, and huge pages spare most of the page faults and TLB misses.
class GridBuffer {
public:
    explicit GridBuffer(std::size_t cells) : bytes_(cells * sizeof(double) + kHugePage) {
        void* mapping = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED) throw std::bad_alloc();
        mapping_ = mapping;
        const auto address = reinterpret_cast<std::uintptr_t>(mapping);
        const std::uintptr_t aligned = (address + kHugePage - 1) / kHugePage * kHugePage;
        data_ = reinterpret_cast<double*>(aligned);
        madvise(data_, cells * sizeof(double), MADV_HUGEPAGE);
    }
    ~GridBuffer() { munmap(mapping_, bytes_); }
    GridBuffer(const GridBuffer&) = delete;
    GridBuffer& operator=(const GridBuffer&) = delete;

    double* data() const { return data_; }

private:
    static constexpr std::size_t kHugePage = 2u << 20;
    std::size_t bytes_;
    void* mapping_ = nullptr;
    double* data_ = nullptr;
};

FourierMoments::FourierMoments(int degree)
    : degree_(degree), data_(static_cast<std::size_t>(2 * degree + 1) * (2 * degree + 1) * (2 * degree + 1)) {}

FourierMoments directMoments(const std::vector<Orientation>& orientations, int degree) {
    FourierMoments moments(degree);
    const int span = 2 * degree + 1;
    std::vector<Complex> ea(span), ek(span), ec(span);
    auto powers = [degree](double angle, std::vector<Complex>& out) {
        for (int j = -degree; j <= degree; ++j) out[j + degree] = std::polar(1.0, j * angle);
    };
    for (const Orientation& given : orientations) {
        const Orientation o = withAnglesInRange(given);
        powers(o.alpha, ea);
        powers(o.beta, ek);
        powers(o.gamma, ec);
        for (int a = -degree; a <= degree; ++a)
            for (int c = -degree; c <= degree; ++c) {
                const Complex f = o.weight * ea[a + degree] * ec[c + degree];
                Complex* line = moments.line(a, c);
                for (int k = 0; k < span; ++k) line[k] += f * ek[k];
            }
    }
    return moments;
}

MomentGrid::MomentGrid(int degree, int kernelWidth, int threads)
    : degree_(degree),
      n_(fftFriendlySize(std::max(2 * (2 * degree + 1), 2 * kernelWidth))),
      row_(Spreader::rowLength(n_, kernelWidth)),
      threads_(std::max(threads, 1)),
      kernel_(kernelWidth) {
    if (kernelWidth < 10 || kernelWidth > 16) throw std::invalid_argument("kernel width outside 10 to 16");
    grid_ = std::make_unique<GridBuffer>(static_cast<std::size_t>(n_) * n_ * row_);
    spreader_ = std::make_unique<Spreader>(n_, kernel_);
}

MomentGrid::~MomentGrid() = default;

void MomentGrid::add(const std::vector<Orientation>& block, int weightExponent) {
    if (block.empty()) return;
    Spreader& spreader = *spreader_;
    spreader.load(block, weightExponent);
    double* grid = grid_->data();
    const int n = n_;
    const int threads = threads_;
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back([&, t] { spreader.spread(grid, n * t / threads, n * (t + 1) / threads); });
    spreader.spread(grid, 0, n / threads);
    for (std::thread& worker : workers) worker.join();
}

void MomentGrid::scaleDown(int exponent) {
    double* grid = grid_->data();
    const std::size_t cells = static_cast<std::size_t>(n_) * n_ * row_;
    for (std::size_t i = 0; i < cells; ++i) grid[i] = std::ldexp(grid[i], -exponent);
}

FourierMoments MomentGrid::moments(double divisor) {
    const int degree = degree_;
    const int n = n_;
    const int row = row_;
    const int half = row / 2;  // complex numbers per row of the transform, in place
    FourierMoments moments(degree);
    fftw_complex* spectrum = reinterpret_cast<fftw_complex*>(grid_->data());
    {
        std::lock_guard<std::mutex> lock(fftwPlannerMutex());
        static const bool threadsReady = fftw_init_threads() != 0;
        if (threadsReady) fftw_plan_with_nthreads(threads_);
        const int size[3] = {n, n, n};
        const int realLayout[3] = {n, n, row};
        const int complexLayout[3] = {n, n, half};
        fftw_plan plan = fftw_plan_many_dft_r2c(3, size, 1, grid_->data(), realLayout, 1, 0, spectrum, complexLayout,
                                                1, 0, FFTW_ESTIMATE);
        fftw_execute(plan);
        fftw_destroy_plan(plan);
    }

    // Each grid sum carries the kernel's transform along every angle; divide it out.
    const double step = kTwoPi / n;
    const double halfWidth = kernel_.width() / 2.0;
    std::vector<double> correction(2 * degree + 1);
    for (int k = -degree; k <= degree; ++k)
        correction[k + degree] = 1.0 / (halfWidth * kernel_.transform(k * step * halfWidth));
    // Grid index of frequency k and of -k.
    std::vector<std::size_t> plus(2 * degree + 1), minus(2 * degree + 1);
    for (int k = -degree; k <= degree; ++k) {
        plus[k + degree] = static_cast<std::size_t>(k >= 0 ? k : k + n);
        minus[k + degree] = static_cast<std::size_t>(k <= 0 ? -k : n - k);
    }
    for (int a = -degree; a <= degree; ++a)
        for (int c = -degree; c <= degree; ++c) {
            Complex* line = moments.line(a, c);
            // The grid is real, so its transform at -frequency is the conjugate; FFTW
            // transforms with exp(-i ...), the moments use exp(+i ...).
            const bool direct = c >= 0;
            const std::size_t ix = direct ? plus[a + degree] : minus[a + degree];
            const std::size_t iz = static_cast<std::size_t>(direct ? c : -c);
            const double scale = correction[a + degree] * correction[c + degree] / divisor;
            for (int k = -degree; k <= degree; ++k) {
                const std::size_t iy = direct ? plus[k + degree] : minus[k + degree];
                const fftw_complex& cell = spectrum[(ix * n + iy) * half + iz];
                const Complex value(cell[0], direct ? -cell[1] : cell[1]);
                line[k + degree] = value * (scale * correction[k + degree]);
            }
        }
    return moments;
}

FourierMoments spreadMoments(const std::vector<Orientation>& orientations, int degree, int kernelWidth,
                             int threads) {
    if (kernelWidth < 10 || kernelWidth > 16) throw std::invalid_argument("kernel width outside 10 to 16");
    if (orientations.empty()) return FourierMoments(degree);
    MomentGrid grid(degree, kernelWidth, threads);
    grid.add(orientations);
    return grid.moments();
}

}  // namespace kesa
