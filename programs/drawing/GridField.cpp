#include "GridField.h"

#include <algorithm>
#include <cmath>

namespace drawing {

bool closesTurn(const AngleNodes& columns) { return std::fabs(columns.step * columns.count - 360.0) < 1e-6; }

double GridField::rowIndex(double rowAngle) const {
    return std::clamp((rowAngle - rows.first) / rows.step, 0.0, rows.count - 1.0);
}

double GridField::columnIndex(double columnAngle) const {
    double index = (columnAngle - columns.first) / columns.step;
    if (wraps) {
        index = std::fmod(index, static_cast<double>(columns.count));
        if (index < 0) index += columns.count;
        return index;
    }
    // a turn before or after the grid may still reach it (a plot turned by its rotation)
    const double turn = 360.0 / columns.step;
    if (index < 0 && index + turn <= columns.count - 1.0) index += turn;
    if (index > columns.count - 1.0 && index - turn >= 0.0) index -= turn;
    return std::clamp(index, 0.0, columns.count - 1.0);
}

double GridField::valueAt(double rowAngle, double columnAngle) const {
    const double r = rowIndex(rowAngle), c = columnIndex(columnAngle);
    const int r0 = std::min(static_cast<int>(r), std::max(rows.count - 2, 0));
    const int c0 = std::min(static_cast<int>(c), std::max(cellColumns() - 1, 0));
    const int r1 = std::min(r0 + 1, rows.count - 1);
    const int c1 = wraps ? (c0 + 1) % columns.count : std::min(c0 + 1, columns.count - 1);
    const double u = r - r0, v = c - c0;
    return (1 - u) * ((1 - v) * at(r0, c0) + v * at(r0, c1)) + u * ((1 - v) * at(r1, c0) + v * at(r1, c1));
}

void ValueRange::add(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
    if (value > 0) lowestPositive = std::min(lowestPositive, value);
}

void ValueRange::add(const ValueRange& other) {
    low = std::min(low, other.low);
    high = std::max(high, other.high);
    lowestPositive = std::min(lowestPositive, other.lowestPositive);
}

GridField refined(const GridField& field, int factor) {
    if (factor <= 1) return field;
    GridField fine;
    fine.wraps = field.wraps;
    fine.rows = {field.rows.first, field.rows.step / factor, (field.rows.count - 1) * factor + 1};
    fine.columns = {field.columns.first, field.columns.step / factor,
                    field.wraps ? field.columns.count * factor : (field.columns.count - 1) * factor + 1};
    fine.values.reserve(static_cast<std::size_t>(fine.rows.count) * fine.columns.count);
    for (int r = 0; r < fine.rows.count; ++r)
        for (int c = 0; c < fine.columns.count; ++c) fine.values.push_back(field.valueAt(fine.rows.at(r), fine.columns.at(c)));
    return fine;
}

GridField smoothed(const GridField& field) {
    const int rows = field.rows.count, columns = field.columns.count;
    const auto neighbour = [&](int column, int offset) {
        const int c = column + offset;
        if (field.wraps) return (c + columns) % columns;
        return std::clamp(c, 0, columns - 1);
    };
    GridField alongColumns = field;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            alongColumns.at(r, c) =
                0.25 * field.at(r, neighbour(c, -1)) + 0.5 * field.at(r, c) + 0.25 * field.at(r, neighbour(c, 1));
    GridField result = alongColumns;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            result.at(r, c) = 0.25 * alongColumns.at(std::max(r - 1, 0), c) + 0.5 * alongColumns.at(r, c)
                              + 0.25 * alongColumns.at(std::min(r + 1, rows - 1), c);
    if (field.rows.first == 0.0 && field.wraps) {
        double sum = 0;
        for (int c = 0; c < columns; ++c) sum += result.at(0, c);
        for (int c = 0; c < columns; ++c) result.at(0, c) = sum / columns;
    }
    return result;
}

}  // namespace drawing
