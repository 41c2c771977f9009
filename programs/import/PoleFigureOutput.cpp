/*
 * Turns each measured figure into one block of a pole-figure file. onFileGrid puts the figure on
 * the grid, and a figure without a whole ring is refused. Values are scaled to fit four columns
 * and rounded, poleFigureFileText formats the block, and withPolarRange writes the measured polar
 * range into its header. Blocks are joined in figure order with one report line each, and a
 * failure on any figure throws before anything is returned.
 */
#include "PoleFigureOutput.h"

#include "ImportFailure.h"
#include "PoleFigureFile.h"
#include "PoleGridInterpolation.h"
#include "ProgramRun.h"

#include <algorithm>
#include <cmath>

namespace import {

namespace {

constexpr double kLargestValue = 9999.0;  // four columns
constexpr int kHeaderLine = 7;            // of a block: H, K, L and the grid's ranges

// The header line's polar minimum and maximum (columns 11 to 20) set to the measured range.
std::string withPolarRange(const std::string& block, double minimum, double maximum) {
    std::size_t start = 0;
    // Skips six line ends to reach the block's seventh line; the replaced text starts at offset 10
    // and is 10 long, two %5.1f fields, so 5 and 70 give "  5.0 70.0".
    for (int line = 1; line < kHeaderLine; ++line) start = block.find('\n', start) + 1;
    std::string text = block;
    text.replace(start + 10, 10, programs::formatted("%5.1f%5.1f", minimum, maximum));
    return text;
}

}  // namespace

PoleFigureOutput poleFigureOutput(const std::vector<MeasuredPoleFigure>& figures, const std::string& source) {
    PoleFigureOutput out;
    for (const MeasuredPoleFigure& figure : figures) {
        const GridFigure grid = onFileGrid(figure);
        const std::string name = programs::formatted("(%d %d %d) \"%s\"", figure.h, figure.k, figure.l, figure.title.c_str());
        if (grid.lastRing < grid.firstRing)
            throw ImportFailure(source + ": pole figure " + name + " covers no whole ring of the 5 x 5 degree grid");
        double largest = 0.0;
        for (double v : grid.values) largest = std::max(largest, std::fabs(v));
        // The smallest whole divisor that brings the largest magnitude to 9999 or less: a largest
        // value of 25000 gives ceil(2.5003) = 3, so at most 8333. Negative values count by their
        // size.
        const double divisor = largest > kLargestValue ? std::ceil(largest / kLargestValue) : 1.0;
        programs::PoleFigureBlock block;
        block.title = figure.title;
        block.info = programs::formatted("imported from %s", source.c_str());
        if (divisor > 1.0) block.info = programs::formatted("values divided by %.0f; ", divisor) + block.info;
        block.h = figure.h, block.k = figure.k, block.l = figure.l;
        block.values.reserve(grid.values.size());
        for (double v : grid.values) block.values.push_back(static_cast<int>(std::lround(v / divisor)));
        // Rings are 5 degrees apart, so rings 1 to 14 give 5 to 70 degrees.
        const double minimum = 5.0 * grid.firstRing, maximum = 5.0 * grid.lastRing;
        out.text += withPolarRange(programs::poleFigureFileText({block}), minimum, maximum);
        out.report.push_back(programs::formatted("  %s: %zu scans, polar angle %.0f to %.0f degrees on the grid%s", name.c_str(),
                                                 figure.scans.size(), minimum, maximum,
                                                 divisor > 1.0 ? programs::formatted(", values divided by %.0f", divisor).c_str() : ""));
    }
    return out;
}

}  // namespace import
