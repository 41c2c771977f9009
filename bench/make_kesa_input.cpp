// Writes a whole KESA run's input for timing: the synthetic rolling texture of the benchmark
// as a standard cpt orientation file "KESA.INP" (Roe/Matthies angles in degrees) in the work
// directory, and "KESA.CFG" in the fixed directory.
//
//   make_kesa_input <work directory> <fixed directory> [orientations=50000] [lend=47]
//                   [crystal code=1] [sample code=1]
#include "SyntheticTexture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_kesa_input <work dir> <fixed dir> [orientations] [lend] [IGB] [IGA]\n");
        return 2;
    }
    const std::filesystem::path work = argv[1], fixed = argv[2];
    const std::size_t count = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 50000;
    const int lend = argc > 4 ? std::atoi(argv[4]) : 47;
    const int crystal = argc > 5 ? std::atoi(argv[5]) : 1;
    const int sample = argc > 6 ? std::atoi(argv[6]) : 1;
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(fixed);

    const double degrees = 180.0 / std::acos(-1.0);
    std::FILE* input = std::fopen((work / "KESA.INP").c_str(), "w");
    if (!input) return 1;
    std::fprintf(input, "Synthetic rolling texture\nindividual orientations, standard cpt format\n");
    std::fprintf(input, "    %d    %d\n   1.000   1.000   1.000  90.000  90.000  90.000\n", crystal, sample);
    std::fprintf(input, "   0.000   5.000   0.000    1\nalpha beta gamma weight\nRoe\n");
    for (const kesa::Orientation& o : kesa::bench::rollingTexture(count))
        std::fprintf(input, "%10.4f %10.4f %10.4f %8.3f\n", o.alpha * degrees, o.beta * degrees, o.gamma * degrees,
                     1.0);
    if (std::fclose(input) != 0) return 1;

    std::FILE* cfg = std::fopen((fixed / "KESA.CFG").c_str(), "w");
    if (!cfg) return 1;
    std::fprintf(cfg, " 0  200\n\"%-75s\"\nKESA.INP\n", "Benchmark run: synthetic rolling texture");
    std::fprintf(cfg, " %d  %d\n 1 1 1 90 90 90\n 1\n 1\n %zu  0  1\n 0  0  0\n 10\n %d  0\n", crystal, sample, count,
                 lend);
    return std::fclose(cfg) == 0 ? 0 : 1;
}
