// Writes a whole KESA run's input for timing: the synthetic rolling texture of the benchmark
// as the orientation file "KESA.INP" in the work directory (Roe/Matthies angles), and
// "KESA.CFG" in the fixed directory, with no limit on the orientations selected.
//
//   make_kesa_input <work directory> <fixed directory> [orientations=50000] [lend=47]
//                   [crystal code=1] [sample code=1] [format=1]
//
// Format 1 is the standard cpt file (seven header lines, angles in degrees and a weight);
// format 3 the TSL OIM map layout ("#" header lines, angles in radians, two map positions,
// confidence index and image quality).
#include "SyntheticTexture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool writeOrientations(const std::filesystem::path& path, std::size_t count, int crystal, int sample, int format) {
    std::FILE* input = std::fopen(path.c_str(), "w");
    if (!input) return false;
    static char buffer[1 << 20];
    std::setvbuf(input, buffer, _IOFBF, sizeof buffer);
    const double degrees = 180.0 / std::acos(-1.0);
    if (format == 3) {
        std::fprintf(input, "# Synthetic rolling texture\n# TEM_PIXperUM 1.0\n# Phase 1\n# MaterialName Benchmark\n#\n");
    } else {
        std::fprintf(input, "Synthetic rolling texture\nindividual orientations, standard cpt format\n");
        std::fprintf(input, "    %d    %d\n   1.000   1.000   1.000  90.000  90.000  90.000\n", crystal, sample);
        std::fprintf(input, "   0.000   5.000   0.000    1\nalpha beta gamma weight\nRoe\n");
    }
    kesa::bench::RollingTextureSource source(count);
    for (std::size_t i = 0; i < count; ++i) {
        const kesa::Orientation o = source.next();
        if (format == 3)
            std::fprintf(input, "%9.5f %9.5f %9.5f %10.3f %10.3f %6.3f %7.1f\n", o.alpha, o.beta, o.gamma,
                         0.5 * static_cast<double>(i % 2000), 0.5 * static_cast<double>(i / 2000), 0.9, 1500.0);
        else
            std::fprintf(input, "%10.4f %10.4f %10.4f %8.3f\n", o.alpha * degrees, o.beta * degrees, o.gamma * degrees, 1.0);
    }
    return std::fclose(input) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_kesa_input <work dir> <fixed dir> [orientations] [lend] [IGB] [IGA] [format]\n");
        return 2;
    }
    const std::filesystem::path work = argv[1], fixed = argv[2];
    const std::size_t count = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 50000;
    const int lend = argc > 4 ? std::atoi(argv[4]) : 47;
    const int crystal = argc > 5 ? std::atoi(argv[5]) : 1;
    const int sample = argc > 6 ? std::atoi(argv[6]) : 1;
    const int format = argc > 7 ? std::atoi(argv[7]) : 1;
    if (format != 1 && format != 3) {
        std::fprintf(stderr, "make_kesa_input: format 1 or 3\n");
        return 2;
    }
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(fixed);
    if (!writeOrientations(work / "KESA.INP", count, crystal, sample, format)) return 1;

    std::FILE* cfg = std::fopen((fixed / "KESA.CFG").c_str(), "w");
    if (!cfg) return 1;
    std::fprintf(cfg, " 0  200\n\"%-75s\"\nKESA.INP\n", "Benchmark run: synthetic rolling texture");
    std::fprintf(cfg, " %d  %d\n 1 1 1 90 90 90\n 1\n %d\n %zu  0  1\n 0  0  0\n 10\n %d  0\n 0\n", crystal, sample,
                 format, count, lend);
    return std::fclose(cfg) == 0 ? 0 : 1;
}
