#include "DemoFiles.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace demo {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// Defocusing of a reflection goniometer: the intensity falls off with the tilt alpha.
double defocusing(double alpha) { return 1 - 0.35 * std::pow(std::sin(alpha * kDegree), 4); }

bool writeScan(const std::string& directory) {
    FILE* file = std::fopen((directory + "/DEMO5.ABa").c_str(), "w");
    if (!file) return false;
    // A four-fold epitaxial peak at alpha 55, beta 45 + n 90, over a weak random background.
    for (int alpha = 0; alpha <= 80; alpha += 5)
        for (int beta = 0; beta < 360; beta += 15) {
            double peak = 0;
            for (int n = 0; n < 4; ++n) {
                const double da = alpha - 55.0, db = std::remainder(beta - 45.0 - 90.0 * n, 360.0);
                peak += 2000 * std::exp(-(da * da + db * db) / 50);
            }
            std::fprintf(file, "%d %d %.1f\n", alpha, beta, (40 + peak) * defocusing(alpha));
        }
    return std::fclose(file) == 0;
}

bool writeDefocusCurve(const std::string& directory) {
    FILE* file = std::fopen((directory + "/Defocus.ZOa").c_str(), "w");
    if (!file) return false;
    for (int alpha = 0; alpha <= 90; alpha += 5) std::fprintf(file, "%d %.4f\n", alpha, defocusing(alpha));
    return std::fclose(file) == 0;
}

// FIT2D intensities in the string format: "intensity chi phi theta" for the rings of one
// reflection (2 theta 21.65 degrees), chi around the ring, phi the sample rotation.
bool writeFit2dData(const std::string& directory) {
    FILE* file = std::fopen((directory + "/DEMO6.FIT").c_str(), "w");
    if (!file) return false;
    for (int phi = 0; phi < 180; phi += 30)
        for (int chi = 0; chi < 360; chi += 10) {
            const double intensity = 100 + 60 * std::cos(2 * chi * kDegree) * std::cos(phi * kDegree);
            std::fprintf(file, "%.2f %d %d %.2f\n", intensity, chi, phi, 10.825);
        }
    return std::fclose(file) == 0;
}

}  // namespace

bool writeAcquireFiles(const std::string& directory) {
    return writeScan(directory) && writeDefocusCurve(directory) && writeFit2dData(directory);
}

}  // namespace demo
