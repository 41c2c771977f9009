// QIMB's speed: the smallest indices of orientations near a known pair (its angles rounded to
// two decimals, as the listing writes them) and of random orientations, with indices up to
// 10, 20 and 30. The error is the largest misorientation between the given orientation and the
// pair found (for the near ones also whether the known pair came back). Run by hand:
//   build/bench/native/qimb/qimb_speed
#include "CubicIndices.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

int main() {
    std::printf("%-28s %8s %8s %12s %12s\n", "case", "largest", "count", "time [ms]", "error [deg]");
    for (int largest : {10, 20, 30}) {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> angle(0.0, 360.0), polar(0.0, 180.0);
        const int count = 50;
        double worst = 0.0;
        int misses = 0;
        auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < count; ++n) {
            const qimb::MillerPair known{{1, 2, 3}, {6, 3, -4}};
            qimb::RoeAngles a = qimb::toRoe(*qimb::orientationOf(known));
            a.alpha = std::round(a.alpha * 100.0) / 100.0 + 0.01 * (n % 3);
            const qimb::IndexSearch found = qimb::smallestIndices(qimb::fromRoe(a), qimb::kIndexTolerance, largest);
            worst = std::max(worst, found.misorientation);
            misses += found.pair.plane != known.plane || found.pair.direction != known.direction;
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
        std::printf("%-28s %8d %8d %12.3f %12.2e  (%d not the known pair)\n", "near (123)[63-4]", largest, count, ms,
                    worst, misses);
        worst = 0.0;
        start = std::chrono::steady_clock::now();
        for (int n = 0; n < count; ++n) {
            const qimb::IndexSearch found =
                qimb::smallestIndices(qimb::fromRoe({angle(random), polar(random), angle(random)}), qimb::kIndexTolerance, largest);
            worst = std::max(worst, found.misorientation);
        }
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
        std::printf("%-28s %8d %8d %12.3f %12.2e\n", "random orientations", largest, count, ms, worst);
    }
}
