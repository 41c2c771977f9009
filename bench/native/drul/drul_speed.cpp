// DRUL's speed: 16 ODF sections (text in the block layout) from the file's bytes to the colour
// picture of a 1024 x 768 window, smoothed, logarithmic colours, contours. The error: how far
// the contour lines of a known peak lie from where the peak crosses their levels (degrees).
// Run by hand:
//   build/bench/native/drul/drul_speed
#include "ContourLines.h"
#include "DrulFigure.h"
#include "PageLayout.h"
#include "CairoFiles.h"
#include "PoleFigureFile.h"
#include "PlotSource.h"
#include "ProgramRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr double kWidth = 12.0;  // degrees

// A peak at phi1 = PHI = 45 degrees, growing with the section.
double peak(int section, double phi1, double Phi) {
    const double d2 = (phi1 - 45) * (phi1 - 45) + (Phi - 45) * (Phi - 45);
    return 0.2 + (2.0 + section) * std::exp(-d2 / (2 * kWidth * kWidth));
}

std::string sectionFile() {
    std::vector<programs::PoleFigureBlock> blocks(16);
    for (int s = 0; s < 16; ++s) {
        blocks[s].title = "phi2 = " + std::to_string(5 * s) + "  Benchmark";
        blocks[s].values.resize(programs::kGridRings * programs::kGridAzimuths);
        for (int r = 0; r < programs::kGridRings; ++r)
            for (int a = 0; a < programs::kGridAzimuths; ++a)
                blocks[s].values[programs::gridIndex(r, a)] = static_cast<int>(std::lround(100 * peak(s, 5.0 * a, 5.0 * r)));
    }
    return programs::poleFigureFileText(blocks);
}

}  // namespace

int main() {
    const std::string text = sectionFile();
    drul::DrulConfiguration c;
    c.title = "Benchmark";
    for (int i = 0; i < 16; ++i) c.plots.push_back({"000", true});
    c.smoothing = false;
    double best = 1e9;
    for (int repeat = 0; repeat < 3; ++repeat) {
        const auto start = Clock::now();
        const drawing::PlotSourceRead read = drawing::plotSourceFromBytes(text);
        const drul::DrulFigure figure = drul::drulFigure(c, *read.source);
        const drawing::PageLayout layout = drawing::fittedLayout(figure.figure, drawing::Ink::Colour, 1000 * 0.75, 700 * 0.75);
        cairo_surface_t* image = drawing::renderPageImage(figure.figure, layout, 0, drawing::Ink::Colour, 4.0 / 3);
        cairo_surface_destroy(image);
        best = std::min(best, since(start));
    }
    // contour lines of the last section against the peak's own crossing radius
    const drawing::PlotSourceRead read = drawing::plotSourceFromBytes(text);
    const drawing::GridField& field = read.source->plots[15].field;
    double worst = 0;
    for (double level : {1.0, 4.0, 10.0}) {
        const double radius = kWidth * std::sqrt(2 * std::log((2.0 + 15) / (level - 0.2)));
        for (const drawing::GridLine& line : drawing::contourLines(field, level))
            for (const drawing::GridPoint& p : line)
                worst = std::max(worst, std::fabs(std::hypot(field.columns.at(p.column) - 45, field.rows.at(p.row) - 45) - radius));
    }
    std::printf("16 sections to a 1024 x 768 window: %.3f s (best of 3); contour lines off the peak's crossings by at most "
                "%.2f degrees (grid step 5)\n",
                best, worst);
    return 0;
}
