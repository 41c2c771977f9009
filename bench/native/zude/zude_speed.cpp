// ZUDE's speed on a large map, one processor: a synthetic rolling texture of Gauss components
// (half width 12 degrees around the copper, brass, S, Goss and cube orientations, 70 %) and
// uniform orientations (30 %), cubic crystal and triclinic sample unless other codes are
// given, written as a standard orientation file; then whole runs at several Gauss half
// widths. Next to each time:
// - the error of the method: ZUDE against the smoothed ODF of the same orientations by its
//   definition (every orientation, every symmetric equivalent, no tail left out) at 24 nodes,
//   the 12 highest of the model and 12 spread over the box, with the largest value there;
// - the error against the model smoothed by ZUDE's kernel (KESA's series of the components
//   with the product of the two kernels' factors), largest and root mean square over all
//   nodes: the sampling noise of the map plus the method's error.
// Run by hand:
//   build/bench/native/zude/zude_speed [orientations=1000000] [widths=5,7.5,10,15,20,30] [threads=1]
//                                      [crystal code=7] [sample code=1]
#include "BinaryOdf.h"
#include "CoefficientSet.h"
#include "ExactOdf.h"
#include "Coefficients.h"
#include "HarmonicSums.h"
#include "OdfSynthesis.h"
#include "OrientationTestSupport.h"
#include "Smoothing.h"
#include "SymmetryGroups.h"
#include "ZudeRun.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>

namespace {

using namespace orientation::testing;

struct Component {
    double phi1, Phi, phi2, share;
};
const Component kComponents[] = {{90, 35, 45, 0.16}, {35, 45, 0, 0.14}, {59, 37, 63, 0.2}, {0, 45, 0, 0.1}, {0, 0, 0, 0.1}};
constexpr double kSpread = 12.0;  // the components' half width
constexpr double kUniform = 0.3;

Rotation bunge(const Component& c) { return texture::fromBunge({toRadians(c.phi1), toRadians(c.Phi), toRadians(c.phi2)}); }

// E f = 1 + sum over components of share * sum_l F_spread(l) F_b(l) / (2l + 1) sum T(g_c) T(g).
std::vector<double> truth(const texture::OdfBox& box, double b) {
    const int lmax = 47;
    const kesa::FactorialTables tables(lmax);
    std::vector<kesa::Orientation> centres;
    for (const Component& c : kComponents) {
        const texture::Bunge a = texture::toBunge(bunge(c));
        centres.push_back({a.phi1 - kPi / 2, a.Phi, a.phi2 + kPi / 2, c.share});
    }
    kesa::ReferenceHarmonicSums sums(centres, tables);
    std::ostringstream quiet;
    const std::vector<double> f0 = kesa::smoothingFactors(kSpread, lmax, quiet);
    const std::vector<double> f = kesa::smoothingFactors(b, lmax, quiet);
    texture::CoefficientSet set;
    set.crystalCode = box.crystalCode;
    set.sampleCode = box.sampleCode;
    set.lend = lmax;
    set.degrees.resize(lmax + 1);
    for (int l = 1; l <= lmax; ++l) {
        const kesa::DegreeFunctions degree = kesa::prepareDegree(l, kesa::rotationGroupCode(box.crystalCode),
                                                                 kesa::rotationGroupCode(box.sampleCode), tables);
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
        set.degrees[l] = kesa::finishDegree(l, sums.sum(degree), f0[l] * f[l] / (2.0 * l + 1.0), false).od;
    }
    return texture::OdfSynthesis(set, lmax).boxValues(box);
}

std::vector<double> numbers(const char* text) {
    std::vector<double> list;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) list.push_back(std::stod(item));
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::stol(argv[1]) : 1000000;
    const std::vector<double> widths = numbers(argc > 2 ? argv[2] : "5,7.5,10,15,20,30");
    const int threads = argc > 3 ? std::stoi(argv[3]) : 1;
    const int crystalCode = argc > 4 ? std::stoi(argv[4]) : 7;
    const int sampleCode = argc > 5 ? std::stoi(argv[5]) : 1;

    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double argument = kesa::smoothingArgument(kSpread);
    std::string lines;
    lines.reserve(static_cast<std::size_t>(count) * 36);
    std::vector<Rotation> asRead;  // the rotations of the angles written, to 0.01 degrees
    asRead.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        double u = unit(random);
        Rotation g = uniformRotation(random);
        if (u >= kUniform)
            for (const Component& c : kComponents) {
                u -= kUniform;
                if (u < c.share) {
                    g = texture::multiply(bunge(c), gaussDeviation(random, argument));
                    break;
                }
                u += kUniform - c.share;
            }
        std::array<double, 3> angles = bungeDegrees(g);
        for (double& a : angles) a = std::round(a * 100.0) / 100.0;
        lines += componentLine(angles, 1.0, static_cast<int>(i % 10000));
        asRead.push_back(texture::fromBunge({toRadians(angles[0]), toRadians(angles[1]), toRadians(angles[2])}));
    }
    TempDir dir;
    char configuration[400];
    std::snprintf(configuration, sizeof configuration,
                  "0 200\n\"%-75s\"\n/data/ROLLED.CPT\n%d %d\n1 1 1 90 90 90\n2\n1\n%ld 0 1\n0 0 0\n", "Rolled map", crystalCode,
                  sampleCode, count);
    writeFile(dir.file("ZUDE.CFG"), configuration);
    const texture::OdfBox box = *texture::odfBox(crystalCode, sampleCode);

    // The nodes of the exact sums: the model's 12 highest (at half width 10) and 12 spread.
    std::vector<std::size_t> chosen;
    {
        const std::vector<double> model = truth(box, 10.0);
        std::vector<std::size_t> order(model.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::partial_sort(order.begin(), order.begin() + 12, order.end(),
                          [&](std::size_t a, std::size_t b) { return model[a] > model[b]; });
        chosen.assign(order.begin(), order.begin() + 12);
        for (int k = 0; k < 12; ++k) chosen.push_back((2 * k + 1) * model.size() / 24);
    }
    std::vector<Rotation> chosenNodes;
    for (std::size_t index : chosen) {
        const int i2 = static_cast<int>(index % box.phi2Nodes());
        const int j = static_cast<int>(index / box.phi2Nodes() % box.PhiNodes());
        const int i1 = static_cast<int>(index / (box.phi2Nodes() * box.PhiNodes()));
        chosenNodes.push_back(texture::fromBunge(box.node(i1, j, i2)));
    }
    const ExactOdf exact(asRead);

    std::printf("%ld orientations, symmetry codes %d (crystal) and %d, %d thread(s)\n", count, crystalCode, sampleCode, threads);
    std::printf("%8s %-16s %8s %8s | %-24s | %-24s\n", "", "", "", "", "   exact sums, 24 nodes", "  model, all nodes");
    std::printf("%8s %-16s %8s %8s | %11s %12s | %11s %12s\n", "width", "method", "wall s", "CPU s", "max error",
                "largest f", "max error", "rms error");
    for (double b : widths) {
        writeFile(dir.file("ZUDE.INP"), componentHeader(crystalCode, sampleCode, b, static_cast<int>(count)) + lines);
        std::ostringstream console;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        const int exit = zude::runZude(dir.path(), console, threads);
        const double cpuSeconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const texture::BinaryOdfRead odf = texture::readBinaryOdfFile(dir.file("ZUDE.YCP"));
        if (exit != 0 || !odf.odf) {
            std::printf("%8g run failed:\n%s\n", b, console.str().c_str());
            return 1;
        }
        const std::vector<double> expected = truth(box, b);
        double largest = 0.0, squares = 0.0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const double d = odf.odf->values[i] - expected[i];
            largest = std::max(largest, std::fabs(d));
            squares += d * d;
        }
        const std::vector<double> reference = exact.at(chosenNodes, texture::GaussKernel(b), crystalCode, sampleCode);
        double methodError = 0.0, largestReference = 0.0;
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            methodError = std::max(methodError, std::fabs(odf.odf->values[chosen[k]] - reference[k]));
            largestReference = std::max(largestReference, reference[k]);
        }
        const std::string& listing = console.str();
        const char* method = listing.find("harmonic series") != std::string::npos ? "harmonic series"
                             : listing.find("from a lattice") != std::string::npos ? "lattice"
                                                                                    : "kernel sums";
        std::printf("%8g %-16s %8.2f %8.2f | %11.2e %12.3f | %11.4f %12.4f\n", b, method, wallSeconds, cpuSeconds,
                    methodError, largestReference, largest, std::sqrt(squares / expected.size()));
    }
    return 0;
}
