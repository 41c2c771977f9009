#pragma once

#include "ListInput.h"
#include "PoleFigureFile.h"

#include <optional>
#include <string>
#include <vector>

// The reflection table of the programs that compute figures from an ODF or its coefficients,
// as their workbenches write it: one row each of H, K, L, "Red.", "Ovlp." and the weight
// ("Wgt%" as a fraction, 0.5 for 50 %). H, K, L are a crystal direction (pole figures) or a
// sample direction (inverse pole figures). "Red." 1 asks for the reduced figure, the mean of
// the direction's and its opposite's (even degrees only, what diffraction measures), 0 for
// the complete one. "Ovlp." n > 1 makes the row and the n - 1 rows after it one figure,
// their figures summed with their weights; a row alone (n of 1 or less) ignores its weight.
namespace texture {

constexpr int kMaxTableRows = 42;

struct DirectionRow {
    int h = 0, k = 0, l = 0;
    int reduced = 0;
    int overlap = 1;
    double weight = 1.0;
};

// A value that stands for a whole number (the workbenches write them as reals or integers):
// nothing when it is not whole or beyond a million.
std::optional<int> wholeNumber(double value);

struct TableRowsRead {
    std::vector<DirectionRow> rows;
    std::string error;  // why the rows cannot be used, naming the line; empty when read
};

// Reads `count` rows, each one free-form read of six values.
TableRowsRead readTableRows(kesa::LineReader& lines, int count);

// One figure of the table: its first row and its members.
struct TableFigure {
    const DirectionRow* first = nullptr;
    std::vector<const DirectionRow*> rows;
};

// The figures of the rows, which must outlive them. Throws programs::ProgramFailure, naming
// the row, for a direction of H, K and L all 0, a "Red." other than 0 or 1, an overlap that
// runs past the table's end, a negative weight or weights of overlapping rows that add up to 0.
// Each member's share of its figure: its weight over the sum of the weights, taken on the
// weights divided by the largest, so that weights near the ends of the number range neither
// overflow nor underflow the sum. A single member has the whole figure; weights that add up
// to 0 give no shares.
std::vector<double> overlapShares(const std::vector<double>& weights);

std::vector<TableFigure> groupRows(const std::vector<DirectionRow>& rows);

std::string hklText(int h, int k, int l);

// The members of a figure in words: "1 1 1 reduced", or for overlapping rows
// "2 0 0 reduced weight 0.5 + 2 2 0 reduced weight 0.5".
std::string membersText(const TableFigure& figure);

// The mean of a figure over the upper hemisphere from its values on the 5 x 5 degree grid:
// each ring stands for the band of polar angles within 2.5 degrees of it, each azimuth for 5
// degrees of it. 1 for reduced figures and for complete ones whose halves weigh the same.
double hemisphereMean(const std::vector<double>& values);

// The listing line of a figure (its number from 1, members, minimum, maximum and hemisphere
// mean in m.r.d.), and a second line when some values lie beyond what the file can hold.
std::vector<std::string> figureSummary(std::size_t number, const TableFigure& figure, const std::vector<double>& values);

// The block of a figure in a pole-figure file, with its first row's H, K and L and its values
// in hundredths of m.r.d., those beyond the four columns' -9.99 ... 99.99 m.r.d. written as
// the nearer limit. Titles, notes, lattice and codes are the caller's.
programs::PoleFigureBlock figureBlock(const TableFigure& figure, const std::vector<double>& values);

}  // namespace texture
