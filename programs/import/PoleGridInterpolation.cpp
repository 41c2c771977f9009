/*
 * Puts measured scans onto the pole-figure grid. sorted() reduces each scan's azimuths to 0 up to
 * 360, orders them with their values, drops repeated positions and decides whether the scan closes
 * the circle. sortedValue then reads a scan at any azimuth: exactly, by interpolating between
 * neighbours, or across 360 when the scan wraps. onFileGrid orders the scans by tilt and, ring by
 * ring, reads the scan at or just above the ring's polar angle and, unless that scan lies on the
 * ring, the one below, then interpolates between their tilts. scanValue sorts its scan again on
 * each call.
 */
#include "PoleGridInterpolation.h"

#include "PoleFigureGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace import {

namespace {

constexpr double kSame = 1e-6;  // degrees: positions closer than this are one position

// std::fmod keeps the sign of its argument, hence the correction: -10 gives 350, 370 gives 10, and
// 360 gives 0.
double circle(double angle) {
    const double reduced = std::fmod(angle, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

double between(double a, double b, double t) { return a + (b - a) * t; }

// The scan's positions on the circle in increasing order, with their values.
struct SortedScan {
    std::vector<double> azimuth;
    std::vector<double> value;
    bool wraps = false;  // the gap over 360 is no wider than the scan's widest step
};

SortedScan sorted(const MeasuredScan& scan) {
    SortedScan s;
    std::vector<std::size_t> order(scan.azimuth.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting indices rather than values keeps each azimuth paired with its value; of positions
    // within kSame of each other, the first after sorting is kept.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return circle(scan.azimuth[a]) < circle(scan.azimuth[b]); });
    for (std::size_t i : order) {
        const double a = circle(scan.azimuth[i]);
        if (!s.azimuth.empty() && a - s.azimuth.back() < kSame) continue;  // 0 and 360 measured twice
        s.azimuth.push_back(a);
        s.value.push_back(scan.value[i]);
    }
    if (s.azimuth.size() >= 2) {
        double widest = 0.0;
        for (std::size_t i = 1; i < s.azimuth.size(); ++i) widest = std::max(widest, s.azimuth[i] - s.azimuth[i - 1]);
        const double gap = s.azimuth.front() + 360.0 - s.azimuth.back();
        // a full turn measured twice at its start (0 and 360 dropped above) has gap == step
        s.wraps = gap <= widest + kSame || (scan.azimuth.size() > s.azimuth.size() && gap <= 2 * widest);
    }
    return s;
}

bool sortedValue(const SortedScan& s, double azimuth, double& value) {
    if (s.azimuth.empty()) return false;
    const double a = circle(azimuth);
    // lower_bound at a - kSame finds the first position not more than kSame below a, so a position
    // just under a still counts as a hit.
    const auto upper = std::lower_bound(s.azimuth.begin(), s.azimuth.end(), a - kSame);
    const std::size_t j = static_cast<std::size_t>(upper - s.azimuth.begin());
    if (j < s.azimuth.size() && std::fabs(s.azimuth[j] - a) < kSame) {
        value = s.value[j];
        return true;
    }
    if (j > 0 && j < s.azimuth.size()) {
        value = between(s.value[j - 1], s.value[j], (a - s.azimuth[j - 1]) / (s.azimuth[j] - s.azimuth[j - 1]));
        return true;
    }
    // Outside the first and last positions only a wrapping scan has a value; a scan with one
    // position never wraps and answers only at that position.
    if (!s.wraps) return false;
    // across 360: from the last position to the first one turn later
    const double last = s.azimuth.back();
    const double first = s.azimuth.front() + 360.0;
    // Before the first position the azimuth moves on by a turn: positions 2, 7, ..., 357 read at 0
    // use at = 360 between 357 and 362, so t = 3 / 5 = 0.6.
    const double at = j == 0 ? a + 360.0 : a;
    value = between(s.value.back(), s.value.front(), (at - last) / (first - last));
    return true;
}

}  // namespace

bool scanValue(const MeasuredScan& scan, double azimuth, double& value) { return sortedValue(sorted(scan), azimuth, value); }

GridFigure onFileGrid(const MeasuredPoleFigure& figure) {
    using programs::kGridAzimuths;
    using programs::kGridRings;
    using programs::kGridStep;
    GridFigure grid;
    // Nodes that stay unmeasured keep this 0.
    grid.values.assign(static_cast<std::size_t>(kGridRings) * kGridAzimuths, 0.0);
    // the scans by tilt
    std::vector<std::pair<double, SortedScan>> scans;
    for (const MeasuredScan& scan : figure.scans) scans.emplace_back(scan.tilt, sorted(scan));
    std::sort(scans.begin(), scans.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (scans.empty()) return grid;

    // Starts past every ring so that the first whole ring sets it through std::min.
    grid.firstRing = kGridRings;
    for (int ring = 0; ring < kGridRings; ++ring) {
        const double polar = ring * kGridStep;
        // the two scans around this polar angle, or the one at it
        std::size_t upper = 0;
        while (upper < scans.size() && scans[upper].first < polar - kSame) ++upper;
        // A ring above the highest tilt, or below the lowest tilt with no scan at it, is left
        // unmeasured.
        if (upper == scans.size()) continue;
        const bool onScan = std::fabs(scans[upper].first - polar) < kSame;
        if (!onScan && upper == 0) continue;
        bool whole = true;
        for (int a = 0; a < kGridAzimuths; ++a) {
            const double azimuth = a * kGridStep;
            double value = 0.0, below = 0.0;
            bool measured = sortedValue(scans[upper].second, azimuth, value);
            if (measured && !onScan) {
                const auto& low = scans[upper - 1];
                measured = sortedValue(low.second, azimuth, below);
                // The lower scan is read only when the upper one reached this azimuth. Between
                // tilts 2.5 and 7.5, the ring at 5 degrees takes t = 0.5, the mean of the two
                // scans.
                value = between(below, value, (polar - low.first) / (scans[upper].first - low.first));
            }
            whole = whole && measured;
            if (measured) grid.values[programs::gridIndex(ring, a)] = value;
        }
        // Partial rings keep their measured nodes but do not widen the range; the range runs from
        // the lowest to the highest whole ring, so partial rings between them fall inside it.
        if (whole) {
            grid.firstRing = std::min(grid.firstRing, ring);
            grid.lastRing = std::max(grid.lastRing, ring);
        }
    }
    // With no whole ring, firstRing goes back from kGridRings to 0, giving the 0 and -1 pair that
    // means none.
    if (grid.lastRing < grid.firstRing) grid.firstRing = 0;
    return grid;
}

}  // namespace import
