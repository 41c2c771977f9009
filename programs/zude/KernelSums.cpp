#include "KernelSums.h"

#include "CpuClones.h"
#include "RoeAngles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
#include <cmath>
#include <numbers>

namespace zude {
namespace {

using texture::Bunge;

constexpr double kPi = std::numbers::pi;
constexpr int kRows = kTurnRows;             // PHI 0, 5, ..., 180
constexpr double kStep = 2.0 * kPi / kTurn;  // 5 degrees

int wrap(int i) { return ((i % kTurn) + kTurn) % kTurn; }

// cos and sin of half the node angles m * 5 degrees for m = -kTurn ... 2 kTurn - 1, the
// unwrapped node numbers of any window around an angle of the turn.
struct HalfAngles {
    std::array<double, 3 * kTurn> cosine{}, sine{};
    HalfAngles() {
        for (int m = -kTurn; m < 2 * kTurn; ++m) {
            cosine[m + kTurn] = std::cos(m * kStep / 2.0);
            sine[m + kTurn] = std::sin(m * kStep / 2.0);
        }
    }
    // cos and sin of (m * step - angle) / 2 from those of angle / 2.
    double cosOf(int m, double c, double s) const { return cosine[m + kTurn] * c + sine[m + kTurn] * s; }
    double sinOf(int m, double c, double s) const { return sine[m + kTurn] * c - cosine[m + kTurn] * s; }
};
const HalfAngles& halfAngles() {
    static const HalfAngles table;
    return table;
}

// The window of node numbers (unwrapped) whose angles lie within [from, to].
struct Window {
    int first, last;
    int count() const { return last - first + 1; }
};
Window nodesWithin(double from, double to) {
    return {static_cast<int>(std::ceil(from / kStep - 1e-12)), static_cast<int>(std::floor(to / kStep + 1e-12))};
}

// cos and sin of the PHI of each row and of its half.
struct RowAngles {
    std::array<double, kRows> cosine{}, sine{}, cosHalf{}, sinHalf{};
    RowAngles() {
        for (int j = 0; j < kRows; ++j) {
            cosine[j] = std::cos(j * kStep);
            sine[j] = std::sin(j * kStep);
            cosHalf[j] = std::cos(j * kStep / 2.0);
            sinHalf[j] = std::sin(j * kStep / 2.0);
        }
    }
};
const RowAngles& rowAngles() {
    static const RowAngles table;
    return table;
}

// The representative's angles with the cos and sin of their halves.
struct Centre {
    Bunge angles;
    double cosPhi, sinPhi, cosHalfPhi, sinHalfPhi;
    double c1, s1, c2, s2;  // of phi1 / 2 and phi2 / 2
    explicit Centre(const Bunge& x)
        : angles(x),
          cosPhi(std::cos(x.Phi)), sinPhi(std::sin(x.Phi)),
          cosHalfPhi(std::cos(x.Phi / 2)), sinHalfPhi(std::sin(x.Phi / 2)),
          c1(std::cos(x.phi1 / 2)), s1(std::sin(x.phi1 / 2)),
          c2(std::cos(x.phi2 / 2)), s2(std::sin(x.phi2 / 2)) {}
};

// The half width of the azimuth window of row j: two rotations within r have poles (and
// sample axes in the crystal) within r, so
//   cos PHI cos PHI_x + sin PHI sin PHI_x cos(dphi) >= cos r;
// pi when every azimuth passes, below 0 when none does.
double azimuthHalfWidth(int j, const Centre& x, double cosReach) {
    const RowAngles& rows = rowAngles();
    const double across = rows.sine[j] * x.sinPhi;
    const double needed = cosReach - rows.cosine[j] * x.cosPhi;
    if (across < 1e-12) return needed <= 0.0 ? kPi : -1.0;
    const double c = needed / across;
    if (c <= -1.0) return kPi;
    if (c > 1.0) return -1.0;
    return std::acos(c);
}

// The largest |d| for which c1 cos(d / 2) + c2 >= least can hold (c1 > 0): 2 pi when any d does,
// below 0 when none does.
double sumBound(double c1, double c2, double least) {
    const double c = (least - c2) / c1;
    if (c <= -1.0) return 2.0 * kPi;
    if (c > 1.0) return -1.0;
    return 2.0 * std::acos(c);
}

// Adds weight exp(2S (d^2 - 1)), d = a cos(dphi2 / 2) - b sin(dphi2 / 2), at the nodes
// m2 = first ... last of a row (at most a turn) where d^2 >= least, cB and sB holding cos and
// sin of dphi2 / 2 from node `base` on. The nodes may run over the turn's end once.
inline void addAlongRow(double* row, int first, int last, double a, double b, const double* cB, const double* sB,
                        int base, double twoS, double least, double weight) {
    for (int m2 = first; m2 <= last;) {
        const int start = wrap(m2);
        const int count = std::min(last - m2 + 1, kTurn - start);
        const double* cb = cB + (m2 - base);
        const double* sb = sB + (m2 - base);
        double* out = row + start;
        for (int t = 0; t < count; ++t) {
            // The exponent is kept from below the reach's, where the vector exponential would
            // take its slow road for underflow; those nodes add nothing.
            const double d2 = (a * cb[t] - b * sb[t]) * (a * cb[t] - b * sb[t]);
            const double e = std::exp(twoS * (std::max(d2, least) - 1.0));
            out[t] += d2 >= least ? weight * e : 0.0;
        }
        m2 += count;
    }
}

double* rowOf(std::vector<double>& turn, int j, int i1) {
    return turn.data() + (static_cast<std::size_t>(j) * kTurn + i1) * kTurn;
}

int firstRowOf(double Phi, double reach) {
    return std::max(0, static_cast<int>(std::ceil((Phi - reach) / kStep - 1e-12)));
}
int lastRowOf(double Phi, double reach) {
    return std::min(kRows - 1, static_cast<int>(std::floor((Phi + reach) / kStep + 1e-12)));
}

}  // namespace

KernelSums::KernelSums(const texture::OdfBox& box, const texture::GaussKernel& kernel, double tolerance, int threads)
    : box_(box),
      kernel_(kernel),
      reach_(kernel.reach(tolerance)),
      cosReach_(std::cos(reach_)),
      leastCosineHalf_(std::cos(reach_ / 2.0)),
      symmetry_(box),
      turns_(std::max(threads, 1), std::vector<double>(kTurnSize, 0.0)) {}

void KernelSums::add(const std::vector<kesa::Orientation>& block) {
    // The representatives of the block are spread in the order of their place in Euler space,
    // so that one after the other they meet the same nodes in the cache.
    std::vector<Image> images;
    images.reserve(block.size() * symmetry_.representativeCount());
    for (const kesa::Orientation& o : block) {
        if (o.weight == 0.0) continue;
        for (const Bunge& x : symmetry_.representatives(texture::rotationOfRoe(o.alpha, o.beta, o.gamma))) {
            const auto cell = [](double angle) { return static_cast<std::uint32_t>(angle / kStep); };
            images.push_back({(cell(x.Phi) * 80 + cell(x.phi1)) * 80 + cell(x.phi2), x, o.weight});
        }
    }
    std::sort(images.begin(), images.end(), [](const Image& a, const Image& b) { return a.place < b.place; });
    // Each thread takes one stretch of Euler space into its own sums.
    const std::size_t parts = turns_.size();
    std::vector<std::future<void>> running;
    for (std::size_t part = 1; part < parts; ++part)
        running.push_back(std::async(std::launch::async, [&, part] {
            spread(images, images.size() * part / parts, images.size() * (part + 1) / parts, turns_[part]);
        }));
    spread(images, 0, images.size() / parts, turns_[0]);
    for (std::future<void>& r : running) r.get();
}

void KernelSums::spread(const std::vector<Image>& images, std::size_t from, std::size_t to, std::vector<double>& turn) const {
    for (std::size_t i = from; i < to; ++i) {
        const Image& image = images[i];
        if (image.angles.Phi <= reach_ || image.angles.Phi >= kPi - reach_) addNearPole(image.angles, image.weight, turn);
        else addRepresentative(image.angles, image.weight, turn);
    }
}

// Away from the poles every node within r has |dphi1|, |dphi2| below pi and q_n . q_x >= cos(r / 2)
// (the ball is one piece of Euler space around x, on which the product cannot change sign).
KESA_CLONED_FOR_AVX2 void KernelSums::addRepresentative(const Bunge& angles, double weight, std::vector<double>& turn) const {
    const HalfAngles& half = halfAngles();
    const RowAngles& rows = rowAngles();
    const Centre x(angles);
    const double twoS = 2.0 * kernel_.argument();
    const double least = leastCosineHalf_ * leastCosineHalf_;
    // cos and sin of dphi2 / 2 at the nodes of the widest phi2 window.
    const Window phi2Range = nodesWithin(angles.phi2 - kPi, angles.phi2 + kPi);
    std::array<double, kTurn + 2> cB{}, sB{};
    for (int m = phi2Range.first; m <= phi2Range.last; ++m) {
        cB[m - phi2Range.first] = half.cosOf(m, x.c2, x.s2);
        sB[m - phi2Range.first] = half.sinOf(m, x.c2, x.s2);
    }
    for (int j = firstRowOf(angles.Phi, reach_); j <= lastRowOf(angles.Phi, reach_); ++j) {
        const double width = azimuthHalfWidth(j, x, cosReach_);
        if (width < 0.0) continue;
        const double cc = rows.cosHalf[j] * x.cosHalfPhi, ss = rows.sinHalf[j] * x.sinHalfPhi;
        const double sumWidth = sumBound(cc, ss, leastCosineHalf_);         // |dphi1 + dphi2|
        const double differenceWidth = sumBound(ss, cc, leastCosineHalf_);  // |dphi1 - dphi2|
        if (sumWidth < 0.0 || differenceWidth < 0.0) continue;
        const double p = cc + ss, q = cc - ss;  // cos((PHI - PHI_x) / 2), cos((PHI + PHI_x) / 2)
        const Window phi1Window = nodesWithin(angles.phi1 - width, angles.phi1 + width);
        for (int m1 = phi1Window.first; m1 <= phi1Window.last; ++m1) {
            const double d1 = m1 * kStep - angles.phi1;
            const double from = std::max({-width, -sumWidth - d1, d1 - differenceWidth});
            const double to = std::min({width, sumWidth - d1, d1 + differenceWidth});
            if (from > to) continue;
            const Window w = nodesWithin(angles.phi2 + from, angles.phi2 + to);
            addAlongRow(rowOf(turn, j, wrap(m1)), w.first, w.last, p * half.cosOf(m1, x.c1, x.s1),
                        q * half.sinOf(m1, x.c1, x.s1), cB.data(), sB.data(), phi2Range.first, twoS, least, weight);
        }
    }
}

// Near a pole the Euler angles crowd: a window may span the whole turn of phi1, and the
// quaternion product may take either sign. Either sign keeps dphi1 + dphi2 within the sum bound
// of the row modulo a turn (a turn adds pi to the half angles, which only changes the sign),
// one arc of phi2 for each phi1; its nodes are tested, and the pole rows hold phi2 = 0 only.
// Node numbers may move by whole turns for the same reason.
KESA_CLONED_FOR_AVX2 void KernelSums::addNearPole(const Bunge& angles, double weight, std::vector<double>& turn) const {
    const HalfAngles& half = halfAngles();
    const RowAngles& rows = rowAngles();
    const Centre x(angles);
    const double twoS = 2.0 * kernel_.argument();
    const double least = leastCosineHalf_ * leastCosineHalf_;
    std::array<double, 2 * kTurn> cB{}, sB{};
    for (int m = 0; m < 2 * kTurn; ++m) {
        cB[m] = half.cosOf(m, x.c2, x.s2);
        sB[m] = half.sinOf(m, x.c2, x.s2);
    }
    for (int j = firstRowOf(angles.Phi, reach_); j <= lastRowOf(angles.Phi, reach_); ++j) {
        const double width = azimuthHalfWidth(j, x, cosReach_);
        if (width < 0.0) continue;
        const double cc = rows.cosHalf[j] * x.cosHalfPhi, ss = rows.sinHalf[j] * x.sinHalfPhi;
        const double sumWidth = sumBound(cc, ss, leastCosineHalf_);  // |dphi1 + dphi2| modulo a turn
        if (sumWidth < 0.0) continue;
        const double p = cc + ss, q = cc - ss;
        Window phi1Window = nodesWithin(angles.phi1 - width, angles.phi1 + width);
        if (phi1Window.count() >= kTurn) phi1Window = {0, kTurn - 1};
        const bool pole = j == 0 || j == kRows - 1;
        for (int m1 = phi1Window.first; m1 <= phi1Window.last; ++m1) {
            const double a = p * half.cosOf(m1, x.c1, x.s1), b = q * half.sinOf(m1, x.c1, x.s1);
            double* row = rowOf(turn, j, wrap(m1));
            if (pole) {
                const double d = a * cB[0] - b * sB[0];
                if (d * d >= least) row[0] += weight * std::exp(twoS * (d * d - 1.0));
                continue;
            }
            const double d1 = m1 * kStep - angles.phi1;
            Window w = nodesWithin(angles.phi2 - d1 - sumWidth, angles.phi2 - d1 + sumWidth);
            if (w.count() >= kTurn) w = {0, kTurn - 1};
            const int turns = static_cast<int>(std::floor(static_cast<double>(w.first) / kTurn));
            addAlongRow(row, w.first - turns * kTurn, w.last - turns * kTurn, a, b, cB.data(), sB.data(), 0, twoS, least,
                        weight);
        }
    }
}

std::vector<double> KernelSums::boxValues(double weightSum) const {
    std::vector<const std::vector<double>*> turns;
    for (const std::vector<double>& turn : turns_) turns.push_back(&turn);
    return symmetry_.boxValues(turns, kernel_.peak() / (symmetry_.groupOrder() * weightSum));  // K = exp(...) K(0)
}

}  // namespace zude
