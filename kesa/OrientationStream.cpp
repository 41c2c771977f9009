#include "OrientationStream.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

namespace kesa {
namespace {

// The moments of weights of any finite size, normalised to a sum of 1 at the end. The weights
// are spread as multiples of 2^exponent, the exponent following the largest weight seen;
// when a larger one comes, what was spread is scaled down to match. So neither the weights
// nor their sum over- or underflow, and the usual case (weights near 1) scales nothing.
class NormalisedMomentSum {
public:
    NormalisedMomentSum(int degree, int threads) : grid_(degree, 13, threads) {}

    void add(const std::vector<Orientation>& block) {
        double largest = 0.0;
        for (const Orientation& o : block) largest = std::max(largest, std::fabs(o.weight));
        if (largest > 0.0) {
            const int exponent = std::ilogb(largest);
            if (!exponent_) {
                exponent_ = exponent;
            } else if (exponent > *exponent_) {
                grid_.scaleDown(exponent - *exponent_);
                sum_ = std::ldexp(sum_, *exponent_ - exponent);
                exponent_ = exponent;
            }
        }
        const int exponent = exponent_.value_or(0);
        double blockSum = 0.0;  // summed per block, which keeps the rounding of long sums small
        for (const Orientation& o : block) blockSum += std::ldexp(o.weight, -exponent);
        sum_ += blockSum;
        grid_.add(block, exponent);
    }

    // With weights that sum to 0 nothing is scaled, as for orientations kept in memory: the
    // weights spread as multiples of 2^exponent go back to their own size.
    FourierMoments finish() { return grid_.moments(sum_ == 0.0 ? std::ldexp(1.0, -exponent_.value_or(0)) : sum_); }

private:
    MomentGrid grid_;
    std::optional<int> exponent_;
    double sum_ = 0.0;
};

}  // namespace

StreamedOrientations streamOrientations(LineReader& lines, const OrientationSelection& selection, int lend,
                                        std::size_t fewest, int threads) {
    StreamedOrientations result;
    OrientationReader reader(lines, selection);
    std::vector<Orientation> current;
    const std::size_t block = std::max(kStreamBlock, fewest);
    reader.read(current, block);
    const auto counts = [&] {
        result.selected = reader.selected();
        result.linesRead = reader.linesRead();
        result.failedAngles = reader.failedAngles();
    };
    if (reader.finished() && current.size() < fewest) {
        normaliseWeights(current);
        result.orientations = std::move(current);
        counts();
        return result;
    }

    NormalisedMomentSum sum(std::max(lend, 0), threads);
    std::vector<Orientation> next;
    while (!current.empty()) {
        // The block just read is spread while the next one is read.
        std::future<void> spreading = std::async(std::launch::async, [&] { sum.add(current); });
        next.clear();
        if (!reader.finished()) reader.read(next, block);
        spreading.get();
        std::swap(current, next);
    }
    result.moments = sum.finish();
    counts();
    return result;
}

}  // namespace kesa
