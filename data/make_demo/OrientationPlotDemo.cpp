// The demonstration files of the orientation plots (GAMO): DEMO1.CPa, the model texture's
// components as a component file, and cub100.hkl, the {100} poles of a cubic crystal.
#include "OrientationPlotDemo.h"

#include <cstdio>
#include <string>

namespace demo {

namespace {

constexpr int CubicCode = 7;              // crystal symmetry 432 (O)
constexpr int OrthorhombicSampleCode = 3;  // sample symmetry 222

bool writeComponentFile(const TextureModel& model, const std::string& directory) {
    FILE* file = std::fopen((directory + "/DEMO1.CPa").c_str(), "w");
    if (!file) return false;
    std::fprintf(file, "%-75s\n", "Cu sheet, 90% cold rolled (demo) - five texture components");
    std::fprintf(file, "DEMO1.CPa\n");
    std::fprintf(file, "%d %d\n", CubicCode, OrthorhombicSampleCode);
    std::fprintf(file, "1.000 1.000 1.000 90.000 90.000 90.000\n");
    std::fprintf(file, "0 %.1f 0 1\n", model.spreadDegrees());  // Fon, default FWHM, minimum weight, format 1
    std::fprintf(file, "%zu 0\n", model.components().size());
    std::fprintf(file, "B\n");  // Bunge (phi1, PHI, phi2)
    int index = 0;
    for (const Component& c : model.components())
        std::fprintf(file, "  %06.2f  %06.2f  %06.2f %05.2f  0.00  0.00  0.00 %05.1f  0 %04d\n", c.phi1, c.Phi, c.phi2,
                     c.fraction, model.spreadDegrees(), index++);
    return std::fclose(file) == 0;
}

// The lattice with the crystal-symmetry code, then the {100} poles of the upper hemisphere.
bool writeHklFile(const std::string& directory) {
    FILE* file = std::fopen((directory + "/cub100.hkl").c_str(), "w");
    if (!file) return false;
    std::fprintf(file, "1 1 1 90 90 90 %d\n", CubicCode);
    for (const char* pole : {"1 0 0", "-1 0 0", "0 1 0", "0 -1 0", "0 0 1"}) std::fprintf(file, "%s\n", pole);
    return std::fclose(file) == 0;
}

}  // namespace

bool writeOrientationPlotFiles(const TextureModel& model, const std::string& directory) {
    return writeComponentFile(model, directory) && writeHklFile(directory);
}

}  // namespace demo
