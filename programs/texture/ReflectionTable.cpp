#include "ReflectionTable.h"

#include "PoleFigureGrid.h"
#include "ProgramRun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace texture {
namespace {

using programs::formatted;
using RunFailure = programs::ProgramFailure;

std::string rowName(std::size_t index) { return "table row " + std::to_string(index + 1); }

std::string memberText(const DirectionRow& row, bool withWeight) {
    std::string text = hklText(row.h, row.k, row.l) + (row.reduced ? " reduced" : " complete");
    if (withWeight) text += formatted(" weight %.3g", row.weight);
    return text;
}

}  // namespace

std::optional<int> wholeNumber(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 1e6 || value != std::round(value)) return std::nullopt;
    return static_cast<int>(value);
}

TableRowsRead readTableRows(kesa::LineReader& lines, int count) {
    TableRowsRead result;
    for (int i = 0; i < count; ++i) {
        double h = 0, k = 0, l = 0, reduced = 0, overlap = 1, weight = 1;
        const kesa::ReadOutcome outcome = kesa::readList(lines, {&h, &k, &l, &reduced, &overlap, &weight});
        if (!outcome) {
            result.error = programs::describeRead(outcome);
            return result;
        }
        // A null value ("," or "/") would leave its default in place unseen: every value must be there.
        if (outcome.assigned < 6) {
            result.error = "line " + std::to_string(outcome.line) + ": a value is missing (an empty field or \"/\")";
            return result;
        }
        DirectionRow row;
        row.weight = weight;
        const std::pair<double, int*> wholes[] = {{h, &row.h}, {k, &row.k}, {l, &row.l}, {reduced, &row.reduced}, {overlap, &row.overlap}};
        const char* names[] = {"H", "K", "L", "Red.", "Ovlp."};
        for (int n = 0; n < 5; ++n) {
            const std::optional<int> whole = wholeNumber(wholes[n].first);
            if (!whole) {
                result.error = "line " + std::to_string(lines.lineNumber()) + ": " + names[n] + " is not a whole number";
                return result;
            }
            *wholes[n].second = *whole;
        }
        result.rows.push_back(row);
    }
    return result;
}

std::vector<double> overlapShares(const std::vector<double>& weights) {
    std::vector<double> shares(weights.size(), weights.size() == 1 ? 1.0 : 0.0);
    if (weights.size() == 1) return shares;
    double largest = 0.0, sum = 0.0;
    for (double w : weights) largest = std::max(largest, std::fabs(w));
    if (largest == 0.0) return shares;
    for (double w : weights) sum += w / largest;
    if (sum == 0.0) return shares;
    for (std::size_t m = 0; m < weights.size(); ++m) shares[m] = weights[m] / largest / sum;
    return shares;
}

std::vector<TableFigure> groupRows(const std::vector<DirectionRow>& rows) {
    std::vector<TableFigure> figures;
    for (std::size_t i = 0; i < rows.size();) {
        const DirectionRow& row = rows[i];
        const std::string where = rowName(i) + " (" + hklText(row.h, row.k, row.l) + ")";
        const std::size_t overlap = static_cast<std::size_t>(std::max(row.overlap, 1));
        if (overlap > rows.size() - i)
            throw RunFailure(where + " overlaps " + std::to_string(overlap) + " rows, but the table ends after "
                             + std::to_string(rows.size() - i));
        TableFigure figure{&row, {}};
        std::vector<double> weights;
        for (std::size_t j = i; j < i + overlap; ++j) {
            const DirectionRow& member = rows[j];
            if (member.h == 0 && member.k == 0 && member.l == 0)
                throw RunFailure(rowName(j) + " has H, K and L all 0, which is no direction");
            if (member.reduced != 0 && member.reduced != 1) throw RunFailure(rowName(j) + ": Red. must be 0 or 1");
            if (overlap > 1 && !(member.weight >= 0.0))
                throw RunFailure(rowName(j) + ": an overlap weight cannot be negative");
            if (!std::isfinite(member.weight)) throw RunFailure(rowName(j) + ": the overlap weight is not a number");
            weights.push_back(member.weight);
            figure.rows.push_back(&member);
        }
        const std::vector<double> shares = overlapShares(weights);
        if (overlap > 1 && std::all_of(shares.begin(), shares.end(), [](double s) { return s == 0.0; }))
            throw RunFailure(where + ": the weights of the overlapping rows add up to 0");
        figures.push_back(std::move(figure));
        i += overlap;
    }
    return figures;
}

std::string hklText(int h, int k, int l) { return formatted("%d %d %d", h, k, l); }

std::string membersText(const TableFigure& figure) {
    std::string members;
    for (const DirectionRow* row : figure.rows)
        members += (members.empty() ? "" : " + ") + memberText(*row, figure.rows.size() > 1);
    return members;
}

double hemisphereMean(const std::vector<double>& values) {
    constexpr double degree = std::numbers::pi / 180.0;
    double sum = 0.0, area = 0.0;
    for (int ring = 0; ring < programs::kGridRings; ++ring) {
        const double low = std::max(0.0, (ring - 0.5) * programs::kGridStep);
        const double high = std::min(90.0, (ring + 0.5) * programs::kGridStep);
        const double band = std::cos(low * degree) - std::cos(high * degree);
        for (int a = 0; a < programs::kGridAzimuths; ++a) {
            sum += band * values[programs::gridIndex(ring, a)];
            area += band;
        }
    }
    return sum / area;
}

std::vector<std::string> figureSummary(std::size_t number, const TableFigure& figure, const std::vector<double>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::vector<std::string> lines = {formatted("%3zu  %-40s  min %8.3f  max %8.3f  hemisphere mean %6.3f m.r.d.", number,
                                                membersText(figure).c_str(), *low, *high, hemisphereMean(values))};
    if (*high > 99.99 || *low < -9.99)
        lines.push_back("     values beyond -9.99 ... 99.99 m.r.d. are written as the nearest of those limits");
    return lines;
}

programs::PoleFigureBlock figureBlock(const TableFigure& figure, const std::vector<double>& values) {
    programs::PoleFigureBlock block;
    block.h = figure.first->h;
    block.k = figure.first->k;
    block.l = figure.first->l;
    block.values.reserve(values.size());
    for (double v : values)
        if (!std::isfinite(v))
            throw RunFailure("the figure of " + hklText(block.h, block.k, block.l)
                             + " has values beyond any number: the coefficients are too large");
    for (double v : values) block.values.push_back(static_cast<int>(std::lround(std::clamp(100.0 * v, -999.0, 9999.0))));
    return block;
}

}  // namespace texture
