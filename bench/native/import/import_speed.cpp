// A synthetic ".ang" map of N points (default ten million) is written to a scratch directory,
// imported into an orientation file, and the time, the peak resident memory and the largest
// error of the angles read back against the true ones are printed.
//   import_speed [points] [directory]
#include "ImportRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// The true orientation of point i, radians: spread over the whole space without a generator's state.
void truth(long long i, double& phi1, double& Phi, double& phi2) {
    const double u = std::fmod(i * 0.6180339887498949, 1.0), v = std::fmod(i * 0.7548776662466927, 1.0),
                 w = std::fmod(i * 0.5698402909980532, 1.0);
    phi1 = 2 * kPi * u;
    Phi = std::acos(1 - 2 * v);
    phi2 = 2 * kPi * w;
}

void fixed(std::string& line, double value, int decimals, int width) {
    char buffer[48];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    line.append(static_cast<std::size_t>(std::max<long>(0, width - (end - buffer))), ' ');
    line.append(buffer, end);
}

void writeMap(const std::filesystem::path& path, long long points) {
    std::ofstream out(path, std::ios::binary);
    out << "# TEM_PIXperUM 1.0\n# Phase 1\n# MaterialName Nickel\n# Symmetry 43\n"
           "# LatticeConstants 3.52 3.52 3.52 90 90 90\n# GRID: SqrGrid\n#\n";
    std::string block;
    for (long long i = 0; i < points; ++i) {
        double a, b, c;
        truth(i, a, b, c);
        const bool unindexed = i % 97 == 0;  // some points without a solution
        fixed(block, unindexed ? 4 * kPi : a, 5, 10);
        fixed(block, unindexed ? 4 * kPi : b, 5, 10);
        fixed(block, unindexed ? 4 * kPi : c, 5, 10);
        fixed(block, double(i % 4000) * 0.5, 5, 13);
        fixed(block, double(i / 4000) * 0.5, 5, 13);
        block += " 2500.0 ";
        block += unindexed ? "-1.000  0" : " 0.850  1";
        block += "  0.000 1.20\n";
        if (block.size() > (1 << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const long long points = argc > 1 ? std::atoll(argv[1]) : 10'000'000LL;
    const std::filesystem::path dir = argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "quindol_import_speed";
    std::filesystem::create_directories(dir);
    const std::filesystem::path map = dir / "map.ang", result = dir / "map.cpt";

    auto start = std::chrono::steady_clock::now();
    writeMap(map, points);
    const double writing = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long before = peakKilobytes();

    import::ImportOptions options;
    options.input = map;
    options.output = result;
    options.threshold = 0.1;
    start = std::chrono::steady_clock::now();
    import::runImport(options, [](const std::string&) {});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peak = peakKilobytes();

    // The angles read back against the truth: the largest error, degrees.
    std::ifstream in(result);
    std::string line;
    for (int i = 0; i < 7; ++i) std::getline(in, line);
    double worst = 0.0, a, b, c, weight;
    long long written = 0;
    for (long long i = 0; i < points; ++i) {
        if (i % 97 == 0) continue;
        if (!(in >> a >> b >> c >> weight)) break;
        ++written;
        double t1, t2, t3;
        truth(i, t1, t2, t3);
        worst = std::max({worst, std::fabs(a - t1 * 180 / kPi), std::fabs(b - t2 * 180 / kPi), std::fabs(c - t3 * 180 / kPi)});
    }
    std::printf("points %lld (map %.0f MB, written in %.1f s)\n", points,
                static_cast<double>(std::filesystem::file_size(map)) / 1e6, writing);
    std::printf("import: %.2f s, peak resident memory %.1f MB (%.1f MB before the import)\n", seconds, peak / 1024.0,
                before / 1024.0);
    std::printf("orientations written %lld, largest angle error %.2e degrees (printed precision %.2e)\n", written, worst,
                0.5e-5 * 180 / kPi + 0.5e-5);
    std::filesystem::remove(map);
    std::filesystem::remove(result);
    return 0;
}
