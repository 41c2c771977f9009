/*
 * Writes the inputs of the pole-figure correction: raw-count pole figures that add a
 * tilt-dependent background to defocused diffracted intensity sampled from the model, and the two
 * tilt curves for those factors. writeCorrectionFiles writes DEMO3.XPa first, then BACKGD.ZOA and
 * DEFOCUS.ZOA, and the && chain stops at the first file that cannot be saved. The counts and the
 * curves call the same defocusFactor and backgroundFactor, so the curves describe exactly the
 * factors applied to the counts.
 */
#include "DemoFiles.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace demo {

namespace {

// Counts at random texture and no tilt; the background at no tilt.
constexpr double kRandomCounts = 800;
constexpr double kBackgroundCounts = 60;

// A Cu 111 reflection in a Schulz goniometer: the defocused beam loses intensity with the
// tilt chi, and more background reaches the counter.
double defocusFactor(double chiDegrees) { return std::exp(-0.55 * std::pow(chiDegrees / 75.0, 4)); }
// Both factors take degrees: defocusFactor is 1 at chi 0 and exp(-0.55), about 0.58, at chi 75;
// backgroundFactor rises as sin squared from 1 at chi 0 to 1.25 at chi 90.
double backgroundFactor(double chiDegrees) { return 1 + 0.25 * std::pow(std::sin(chiDegrees * Degree), 2); }

// Samples the factor at alpha 0 to 90 by 5, giving 19 "alpha factor" lines with four decimals;
// alpha is passed as degrees, matching both factor functions.
bool writeCurve(const std::string& directory, const std::string& name, double (*factor)(double)) {
    std::string bytes;
    char line[32];
    for (int alpha = 0; alpha <= 90; alpha += 5) {
        std::snprintf(line, sizeof line, "%d %.4f\n", alpha, factor(alpha));
        bytes += line;
    }
    return save(directory, name, bytes);
}

bool writeRawPoleFigures(const TextureModel& model, const std::string& directory) {
    struct Reflection {
        int h, k, l;
        double strength;  // relative intensity of the reflection
    };
    const Reflection reflections[] = {{1, 1, 1, 1.0}, {2, 0, 0, 0.47}, {2, 2, 0, 0.26}};
    Random noise(30000);
    std::string bytes;
    for (const Reflection& r : reflections) {
        // The background scales weakly with the reflection's strength: 111 gives 60 * 1.0 = 60,
        // and 200 gives 60 * 0.894 = 53.6, rounded to 54. The high background is written 4 counts
        // lower.
        const int background = int(std::lround(kBackgroundCounts * (0.8 + 0.2 * r.strength)));
        const PoleFigureBlock block{"Cu sheet, 90% cold rolled (demo, raw counts)",
                                    "Raw counts per 5 s, not corrected",
                                    background,
                                    background - 4,
                                    {"Schulz reflection geometry, Cu K-alpha, 5 x 5 degree grid",
                                     "Counts = background + defocused diffracted intensity",
                                     "Made by data/make_demo"},
                                    r.h,
                                    r.k,
                                    r.l};
        bytes += fiveByFiveBlock(block, [&](double chi, double phi) {
            // fiveByFiveBlock passes chi in radians, but the factors expect degrees.
            const double chiDegrees = chi / Degree;
            const double diffracted = kRandomCounts * r.strength * defocusFactor(chiDegrees) *
                                      model.poleDensity(r.h, r.k, r.l, sampleDirection(chi, phi));
            const double counts = background * backgroundFactor(chiDegrees) + diffracted;
            // The noise has a standard deviation of sqrt(counts), as in counting statistics.
            // Negative draws become 0 when fiveByFiveBlock clamps each value to 0..9999.
            return counts + std::sqrt(counts) * noise.gaussian();  // counting statistics
        });
    }
    return save(directory, "DEMO3.XPa", bytes);
}

}  // namespace

bool writeCorrectionFiles(const TextureModel& model, const std::string& directory) {
    return writeRawPoleFigures(model, directory) && writeCurve(directory, "BACKGD.ZOA", backgroundFactor) &&
           writeCurve(directory, "DEFOCUS.ZOA", defocusFactor);
}

}  // namespace demo
