#include "SpreadingKernel.h"
#include "CpuClones.h"

#include <cmath>
#include <stdexcept>

namespace kesa {
namespace {

// Shape per unit of width for an oversampling factor of 2.
constexpr double kShapePerWidth = 2.30;
constexpr int kQuadratureNodes = 80;

// Gauss-Legendre nodes and weights on -1 < x < 1 by Newton's method on P_n.
void gaussLegendre(int n, std::vector<double>& nodes, std::vector<double>& weights) {
    const double pi = std::acos(-1.0);
    nodes.resize(n);
    weights.resize(n);
    for (int i = 0; i < n; ++i) {
        double x = std::cos(pi * (i + 0.75) / (n + 0.5));
        double derivative = 0.0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1.0, p1 = x;
            for (int k = 2; k <= n; ++k) {
                const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = n * (x * p1 - p0) / (x * x - 1.0);
            const double step = p1 / derivative;
            x -= step;
            if (std::fabs(step) < 1e-16) break;
        }
        nodes[i] = x;
        weights[i] = 2.0 / ((1.0 - x * x) * derivative * derivative);
    }
}

}  // namespace

SpreadingKernel::SpreadingKernel(int width)
    : width_(width), halfWidth_(width / 2.0), shape_(kShapePerWidth * width) {
    std::vector<double> x, w;
    gaussLegendre(2 * kQuadratureNodes, x, w);
    // The integrand is even: keep the positive half and double it.
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] <= 0.0) continue;
        nodes_.push_back(x[i]);
        weights_.push_back(2.0 * w[i] * exact(x[i]));
    }
    // Chebyshev interpolation of each grid point's kernel value in its fractional offset.
    if (width > kMaxWidth) throw std::invalid_argument("kernel too wide");
    const double pi = std::acos(-1.0);
    const int nodes = kDegree + 1;
    chebyshev_.assign(static_cast<std::size_t>(nodes) * width, 0.0);
    for (int m = 0; m < nodes; ++m) {
        const double angle = pi * (m + 0.5) / nodes;
        const double f = (std::cos(angle) + 1.0) / 2.0;
        for (int j = 0; j < width; ++j) {
            const double value = exact((j + f - halfWidth_) / halfWidth_);
            for (int k = 0; k < nodes; ++k)
                chebyshev_[static_cast<std::size_t>(k) * width + j] += (k == 0 ? 1.0 : 2.0) / nodes * value * std::cos(k * angle);
        }
    }
}

double SpreadingKernel::exact(double z) const {
    const double inside = 1.0 - z * z;
    return inside > 0.0 ? std::exp(shape_ * (std::sqrt(inside) - 1.0)) : 0.0;
}

long SpreadingKernel::firstPoint(double t) const { return static_cast<long>(std::ceil(t - halfWidth_)); }

// Cloned for processors with AVX2 and FMA, where the recurrence runs four points at a time.
KESA_CLONED_FOR_AVX2
void SpreadingKernel::values(double t, long j0, double* out) const {
    // Grid point j0 + j sits at z = (j + f - width / 2) / (width / 2), f = j0 - t + width / 2
    // in [0, 1]; Clenshaw's recurrence in x = 2 f - 1 for all points at once.
    const double x = 2.0 * (static_cast<double>(j0) - t + halfWidth_) - 1.0;
    double b1[kMaxWidth] = {}, b2[kMaxWidth] = {};
    for (int k = kDegree; k >= 1; --k) {
        const double* c = chebyshev_.data() + static_cast<std::size_t>(k) * width_;
        for (int j = 0; j < width_; ++j) {
            const double b0 = c[j] + 2.0 * x * b1[j] - b2[j];
            b2[j] = b1[j];
            b1[j] = b0;
        }
    }
    for (int j = 0; j < width_; ++j) out[j] = chebyshev_[j] + x * b1[j] - b2[j];
}

double SpreadingKernel::transform(double omega) const {
    double sum = 0.0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) sum += weights_[i] * std::cos(omega * nodes_[i]);
    return sum;
}

}  // namespace kesa
