// KESA speed: the reference path (the defining per-orientation evaluation) against the fast
// path (trigonometric moments by spreading and FFT) on a synthetic rolling texture. Each case
// runs in a child process of its own, so its peak memory is its own.
//
//   kesa_speed [--sizes 5000,50000,500000] [--lend 22,47] [--pairs 1:1,7:1,11:3,7:7]
//              [--reference-up-to N]
//
// Pairs are crystal:sample symmetry codes; B is 10 degrees, INV 0. Cases above
// --reference-up-to orientations time the fast path only.
#include "Coefficients.h"
#include "FourierHarmonicSums.h"
#include "HarmonicSums.h"
#include "MathTables.h"
#include "Smoothing.h"
#include "SymmetryGroups.h"
#include "SyntheticTexture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kesa;
using Clock = std::chrono::steady_clock;

constexpr double kHalfWidth = 10.0;

struct Case {
    std::size_t orientations;
    int lend;
    int crystalCode;
    int sampleCode;
};

// The finished coefficients of every degree (empty where a side has no functions): the OD
// coefficients of the HCC file and the autocorrelation coefficients of the HCU file, and the
// time they took.
struct Run {
    std::vector<Matrix> od;
    std::vector<Matrix> autocorrelation;
    double seconds = 0.0;
};

Run coefficients(HarmonicSums& sums, const Case& c, const FactorialTables& tables, const std::vector<double>& factors) {
    Run run;
    run.od.resize(c.lend + 1);
    run.autocorrelation.resize(c.lend + 1);
    const auto start = Clock::now();
    const int crystal = rotationGroupCode(c.crystalCode);
    const int sample = rotationGroupCode(c.sampleCode);
    for (int l = 1; l <= c.lend; ++l) {
        const DegreeFunctions degree = prepareDegree(l, crystal, sample, tables);
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
        DegreeCoefficients d = finishDegree(l, sums.sum(degree), factors[l], false);
        run.od[l] = std::move(d.od);
        run.autocorrelation[l] = std::move(d.autocorrelation);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

// Largest |fast - reference| over the largest |reference|, over all degrees. Where this stays
// below 1e-10, a printed digit can differ only where the reference value lies within 1e-10
// of the largest coefficient from a rounding boundary.
double relativeDeviation(const std::vector<Matrix>& reference, const std::vector<Matrix>& fast) {
    double deviation = 0.0, largest = 0.0;
    for (std::size_t l = 0; l < reference.size(); ++l) {
        const Matrix& a = reference[l];
        const Matrix& b = fast[l];
        for (int i = 0; i < a.rows(); ++i)
            for (int j = 0; j < a.cols(); ++j) {
                deviation = std::max(deviation, std::fabs(a(i, j) - b(i, j)));
                largest = std::max(largest, std::fabs(a(i, j)));
            }
    }
    return largest > 0.0 ? deviation / largest : deviation;
}

// The process's peak resident memory in MB (VmHWM).
double peakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

std::string runCase(const Case& c, bool withReference) {
    const std::vector<Orientation> orientations = bench::rollingTexture(c.orientations);
    const FactorialTables tables(c.lend);
    std::ostringstream quiet;
    const std::vector<double> factors = smoothingFactors(kHalfWidth, c.lend, quiet);

    FourierHarmonicSums fastSums(orientations, tables, c.lend);
    const Run fast = coefficients(fastSums, c, tables, factors);
    const double peak = peakMemoryMegabytes();

    char text[256];
    if (!withReference) {
        std::snprintf(text, sizeof text, "%8zu %5d %4d:%-3d %10s %9.4f %8s %10s %10s %8.1f", c.orientations,
                      c.lend, c.crystalCode, c.sampleCode, "-", fast.seconds, "-", "-", "-", peak);
        return text;
    }
    ReferenceHarmonicSums referenceSums(orientations, tables);
    const Run reference = coefficients(referenceSums, c, tables, factors);
    std::snprintf(text, sizeof text, "%8zu %5d %4d:%-3d %10.3f %9.4f %8.1f %10.2e %10.2e %8.1f", c.orientations,
                  c.lend, c.crystalCode, c.sampleCode, reference.seconds, fast.seconds,
                  reference.seconds / fast.seconds, relativeDeviation(reference.od, fast.od),
                  relativeDeviation(reference.autocorrelation, fast.autocorrelation), peak);
    return text;
}

// The case in a child process; its line comes back through a pipe.
std::string runIsolated(const Case& c, bool withReference) {
    int channel[2];
    if (pipe(channel) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string line = runCase(c, withReference);
        if (write(channel[1], line.data(), line.size()) < 0) _exit(1);
        _exit(0);
    }
    close(channel[1]);
    std::string line;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) line.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return line.empty() ? "case failed" : line;
}

template <typename T>
std::vector<T> listArgument(const std::string& text, T (*parse)(const std::string&)) {
    std::vector<T> values;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) values.push_back(parse(item));
    return values;
}

std::size_t parseSize(const std::string& s) { return std::stoul(s); }
int parseInt(const std::string& s) { return std::stoi(s); }
std::pair<int, int> parsePair(const std::string& s) {
    const std::size_t colon = s.find(':');
    return {std::stoi(s.substr(0, colon)), std::stoi(s.substr(colon + 1))};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes{5000, 50000, 500000};
    std::vector<int> lends{22, 47};
    std::vector<std::pair<int, int>> pairs{{1, 1}, {7, 1}, {11, 3}, {7, 7}};
    std::size_t referenceLimit = static_cast<std::size_t>(-1);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--sizes") sizes = listArgument(value, parseSize);
        else if (option == "--lend") lends = listArgument(value, parseInt);
        else if (option == "--pairs") pairs = listArgument(value, parsePair);
        else if (option == "--reference-up-to") referenceLimit = parseSize(value);
        else {
            std::cerr << "unknown option " << option << '\n';
            return 2;
        }
    }
    std::printf("KESA coefficients, B = %.0f, synthetic rolling texture; times in seconds, %d threads\n",
                kHalfWidth, FourierHarmonicSums::defaultThreads());
    std::printf("%8s %5s %8s %10s %9s %8s %10s %10s %8s\n", "N", "LEND", "IGB:IGA", "reference", "fast",
                "speed-up", "dev. HCC", "dev. HCU", "peak MB");
    for (int lend : lends)
        for (const auto& [crystal, sample] : pairs)
            for (std::size_t n : sizes) {
                const Case c{n, lend, crystal, sample};
                std::printf("%s\n", runIsolated(c, n <= referenceLimit).c_str());
                std::fflush(stdout);
            }
    return 0;
}
