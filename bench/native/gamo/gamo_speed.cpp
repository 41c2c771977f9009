// GAMO's speed: 100 000 orientations (random, fixed seed) with the reflections {100}, {110}
// and {111} of a cubic crystal, from the orientation file's text to the figure, the
// black-and-white EPS and the colour picture of the window. The error: how far the points of
// the first orientation lie from its poles computed with the classical matrix (degrees).
// Run by hand:
//   build/bench/native/gamo/gamo_speed [orientations]
#include "CairoFiles.h"
#include "GamoFigure.h"
#include "HklFile.h"
#include "OrientationInput.h"
#include "ProgramRun.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDegree = std::numbers::pi / 180;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string orientationFile(long count) {
    std::string text = "Benchmark orientations\nGAMO1.INP\n7 1\n1 1 1 90 90 90\n0 8.0 0 1\n" + std::to_string(count) + " 0\nB\n";
    std::mt19937 random(7);
    std::uniform_real_distribution<double> turn(0, 360), cosine(-1, 1);
    for (long i = 0; i < count; ++i) {
        const double phi1 = i == 0 ? 30 : turn(random), Phi = i == 0 ? 40 : std::acos(cosine(random)) / kDegree,
                     phi2 = i == 0 ? 20 : turn(random);
        text += programs::formatted("  %06.2f  %06.2f  %06.2f 01.00  0.00  0.00  0.00 008.0  0 0000\n", phi1, Phi, phi2);
    }
    return text;
}

// The largest angle between the {100} points of orientation (30, 40, 20) and its crystal axes
// in the sample frame (the rows of the classical matrix).
double firstOrientationError(const drawing::Panel& panel) {
    const double c1 = std::cos(30 * kDegree), s1 = std::sin(30 * kDegree), c = std::cos(40 * kDegree), s = std::sin(40 * kDegree),
                 c2 = std::cos(20 * kDegree), s2 = std::sin(20 * kDegree);
    const std::array<std::array<double, 3>, 3> axes = {{{c1 * c2 - s1 * s2 * c, s1 * c2 + c1 * s2 * c, s2 * s},
                                                        {-c1 * s2 - s1 * c2 * c, -s1 * s2 + c1 * c2 * c, c2 * s},
                                                        {s1 * s, -c1 * s, c}}};
    double worst = 0;
    for (int k = 0; k < 3; ++k) {  // the first orientation's three {100} points come first
        const drawing::Marker& m = panel.markers[k];
        const std::array<double, 3> p = {std::sin(m.row * kDegree) * std::cos(m.column * kDegree),
                                         std::sin(m.row * kDegree) * std::sin(m.column * kDegree), std::cos(m.row * kDegree)};
        double nearest = 180;
        for (const auto& a : axes)
            nearest = std::min(nearest, std::acos(std::min(1.0, std::fabs(p[0] * a[0] + p[1] * a[1] + p[2] * a[2]))) / kDegree);
        worst = std::max(worst, nearest);
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    const std::string text = orientationFile(count);
    gamo::GamoConfiguration c;
    c.title = "Benchmark";
    c.perPlot = count;
    c.eulerConvention = 2;
    auto start = Clock::now();
    const gamo::OrientationInput input = gamo::readOrientationInput(text, 2, 0, 0, static_cast<std::size_t>(count));
    const double read = since(start);
    start = Clock::now();
    const gamo::GamoFigure figure = gamo::gamoFigure(c, input, gamo::readHklFile("1 1 1 90 90 90 7\n1 0 0\n1 1 0\n1 1 1\n"));
    const double points = since(start);
    const std::filesystem::path eps = std::filesystem::temp_directory_path() / "gamo_speed.eps";
    start = Clock::now();
    const std::string problem = drawing::writeEps(eps, figure.figure, "GAMO");
    const double file = since(start);
    start = Clock::now();
    const drawing::PageLayout window = drawing::fittedLayout(figure.figure, drawing::Ink::Colour, 1000 * 0.75, 700 * 0.75);
    cairo_surface_t* image = drawing::renderPageImage(figure.figure, window, 0, drawing::Ink::Colour, 4.0 / 3);
    const double screen = since(start);
    cairo_surface_destroy(image);
    std::printf("orientations %ld, points %zu: read %.2f s, points %.2f s, EPS %.2f s (%.1f MB), window %.2f s; "
                "total %.2f s; first orientation's {100} points off by %.2e degrees%s\n",
                count, figure.figure.panels[0].markers.size(), read, points, file,
                std::filesystem::file_size(eps) / 1e6, screen, read + points + file + screen,
                firstOrientationError(figure.figure.panels[0]), problem.empty() ? "" : (" (" + problem + ")").c_str());
    std::filesystem::remove(eps);
    return 0;
}
