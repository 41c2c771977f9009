// NURI's speed: 42 pole figures (and 42 inverse pole figures) on the 5 x 5 degree grid from
// coefficients of degree 47, for a few symmetry pairs. Run by hand:
//   build/bench/native/nuri_speed [lmax]
#include "HarmonicFigures.h"
#include "SymmetryGroups.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

nuri::CoefficientSet coefficients(int crystalCode, int sampleCode, int lmax) {
    nuri::CoefficientSet set;
    set.crystalCode = crystalCode;
    set.sampleCode = sampleCode;
    set.lend = lmax;
    set.degrees.resize(lmax + 1);
    std::mt19937 random(1);
    std::normal_distribution<double> normal;
    for (int l = 1; l <= lmax; ++l) {
        const int rows = kesa::functionCount(kesa::rotationGroupCode(crystalCode), l);
        const int cols = kesa::functionCount(kesa::rotationGroupCode(sampleCode), l);
        if (rows == 0 || cols == 0) continue;
        set.degrees[l].resize(rows, cols);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) set.degrees[l](i, j) = normal(random) / (1 + l);
    }
    return set;
}

}  // namespace

int main(int argc, char** argv) {
    const int lmax = argc > 1 ? std::atoi(argv[1]) : 47;
    std::vector<nuri::FigureRequest> figures;
    for (int i = 0; i < 42; ++i) figures.push_back({{{1.0 + i % 3, 1.0 * (i % 5), 1.0 + i % 7}, i % 2 == 0, 1.0}});
    std::printf("%-10s %-10s %12s %12s\n", "crystal", "sample", "poles [s]", "inverse [s]");
    for (auto [crystal, sample] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{7, 3}, std::pair{11, 3}}) {
        const nuri::CoefficientSet set = coefficients(crystal, sample, lmax);
        double seconds[2];
        int n = 0;
        for (nuri::Task task : {nuri::Task::PoleFigures, nuri::Task::InversePoleFigures}) {
            const auto start = std::chrono::steady_clock::now();
            const auto values = nuri::harmonicFigures(set, lmax, task, figures, programs::fileGrid());
            seconds[n++] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (values.size() != figures.size()) return 1;
        }
        std::printf("%-10d %-10d %12.3f %12.3f\n", crystal, sample, seconds[0], seconds[1]);
    }
    return 0;
}
