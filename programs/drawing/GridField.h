#pragma once

#include <cstddef>
#include <limits>
#include <vector>

// The values a plot shows: a field on a grid of two angles, the rows (the polar angle of a
// pole figure, PHI of an ODF section) and the columns (the azimuth, phi1). Angles in degrees,
// values in multiples of a random distribution.
namespace drawing {

// The nodes of one angle: first, first + step, ..., first + (count - 1) step.
struct AngleNodes {
    double first = 0.0;
    double step = 5.0;
    int count = 19;

    double at(double index) const { return first + step * index; }
    double last() const { return at(count - 1); }
};

struct GridField {
    AngleNodes rows;
    AngleNodes columns;
    bool wraps = false;          // the columns cover a whole turn: the last is followed by the first
    std::vector<double> values;  // rows.count x columns.count, row by row

    double at(int row, int column) const { return values[index(row, column)]; }
    double& at(int row, int column) { return values[index(row, column)]; }
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns.count) + static_cast<std::size_t>(column);
    }
    // Grid cells along the columns: one more than the gaps when the columns wrap.
    int cellColumns() const { return wraps ? columns.count : columns.count - 1; }

    // Bilinear between the four nodes around the angles; rows beyond the grid take its first or
    // last row, columns wrap round a whole turn or take the first or last column.
    double valueAt(double rowAngle, double columnAngle) const;
    // The fractional node indices of a pair of angles (the columns reduced into the grid's turn).
    double rowIndex(double rowAngle) const;
    double columnIndex(double columnAngle) const;
};

// Whether columns from `first` by `step` with `count` nodes close a whole turn, so that one more
// step reaches the first node again (0 to 355 by 5).
bool closesTurn(const AngleNodes& columns);

// The smallest and largest of a set of values.
struct ValueRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    double lowestPositive = std::numeric_limits<double>::infinity();  // for logarithmic scales

    void add(double value);
    void add(const ValueRange& other);
    bool empty() const { return !(low <= high); }
    bool constant() const { return low == high; }
    bool anyPositive() const { return lowestPositive < std::numeric_limits<double>::infinity(); }
};

// The field on a grid `factor` times finer, its values the bilinear interpolation of the
// nodes (contour lines of the finer grid follow the interpolation that the colours show).
GridField refined(const GridField& field, int factor);

// The field smoothed once by the weights 1/4, 1/2, 1/4 along the rows and along the columns
// (wrapping with the columns). A first row at polar angle 0 is one point, the pole: it becomes
// the mean of its smoothed values.
GridField smoothed(const GridField& field);

}  // namespace drawing
