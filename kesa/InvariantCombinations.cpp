#include "InvariantCombinations.h"

#include "BasisValues.h"
#include "ReducedRotation.h"
#include "SymmetryGroups.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kesa {
namespace {

Matrix product(const Matrix& a, const Matrix& b, bool transposeA, bool transposeB) {
    const int rows = transposeA ? a.cols() : a.rows();
    const int inner = transposeA ? a.rows() : a.cols();
    const int cols = transposeB ? b.rows() : b.cols();
    Matrix c(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k)
                sum += (transposeA ? a(k, i) : a(i, k)) * (transposeB ? b(j, k) : b(k, j));
            c(i, j) = sum;
        }
    return c;
}

// Rounding noise left in a projector would otherwise act as a pivot in the elimination.
constexpr double kProjectorNoise = 1e-12;
// Far below any genuine pivot, far above what the elimination leaves of entries that
// should vanish.
constexpr double kPivotTolerance = 1e-8;

// Gram-Schmidt in the order of the rows (row i zero above its pivot column), the sign that
// makes each row's pivot entry positive, and the rows in reverse order.
Matrix orthonormalFromEchelon(Matrix v, const std::vector<int>& pivots) {
    const int n = v.rows();
    const int k = v.cols();
    for (int i = 0; i < n; ++i) {
        for (int p = 0; p < i; ++p) {
            double dot = 0.0;
            for (int j = 0; j < k; ++j) dot += v(i, j) * v(p, j);
            for (int j = 0; j < k; ++j) v(i, j) -= dot * v(p, j);
        }
        double norm = 0.0;
        for (int j = 0; j < k; ++j) norm += v(i, j) * v(i, j);
        norm = std::sqrt(norm);
        for (int j = 0; j < k; ++j) v(i, j) /= norm;
        if (v(i, pivots[i]) < 0.0)
            for (int j = 0; j < k; ++j) v(i, j) = -v(i, j);
    }
    Matrix ordered(n, k);
    for (int r = 0; r < n; ++r)
        for (int j = 0; j < k; ++j) ordered(r, j) = v(n - 1 - r, j);
    return ordered;
}

}  // namespace

Matrix orthonormalCombinations(const Matrix& start) {
    // Elimination from the last column down. The pivot row of each column is the one with the
    // largest entry there: pairing neighbouring rows in a fixed order instead cancels so much
    // at high degrees (near l = 44) that the functions of 432 keep their values under the
    // threefold axes only to about 1e-7.
    const int k = start.cols();
    std::vector<std::vector<double>> remaining;
    for (int r = 0; r < start.rows(); ++r) remaining.emplace_back(start.row(r), start.row(r) + k);
    std::vector<std::pair<int, std::vector<double>>> echelon;  // pivot column, row
    for (int column = k - 1; column >= 0 && !remaining.empty(); --column) {
        std::size_t best = 0;
        for (std::size_t r = 1; r < remaining.size(); ++r)
            if (std::fabs(remaining[r][column]) > std::fabs(remaining[best][column])) best = r;
        const double pivot = remaining[best][column];
        if (std::fabs(pivot) < kPivotTolerance) continue;
        std::vector<double> row = remaining[best];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
        for (std::vector<double>& other : remaining) {
            const double factor = other[column] / pivot;
            for (int j = 0; j < k; ++j) other[j] -= factor * row[j];
            other[column] = 0.0;
        }
        echelon.emplace_back(column, std::move(row));
    }
    // Lowest pivot first: row i is then zero above the column of its pivot.
    std::sort(echelon.begin(), echelon.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Matrix rows(static_cast<int>(echelon.size()), k);
    std::vector<int> pivots;
    for (std::size_t i = 0; i < echelon.size(); ++i) {
        pivots.push_back(echelon[i].first);
        for (int j = 0; j < k; ++j) rows(static_cast<int>(i), j) = echelon[i].second[j];
    }
    return orthonormalFromEchelon(std::move(rows), pivots);
}

Matrix cubicCoefficients(int l, const FactorialTables& tables) {
    const int n = functionCount(43, l);
    const int k = l / 4 + 1;
    Matrix d;
    reducedRotationMatrix(l, std::acos(-1.0) / 2.0, tables, d);
    Matrix start(n, k);
    for (int r = 1; r <= n; ++r) {
        const int own = 4 * (k - r);  // index of basis entry K - r + 1
        for (int j = 1; j <= k; ++j) {
            const double delta = (j == k - r + 1) ? 1.0 : 0.0;
            double value;
            if (j == 1) value = (l % 2 == 0) ? 2.0 * (delta + 2.0 * d(0, own)) : 0.0;
            else value = std::sqrt(2.0) * (delta + 4.0 * d(4 * (j - 1), own));
            start(r - 1, j - 1) = value;
        }
    }
    return orthonormalCombinations(start);
}

Matrix tetrahedralCoefficients(int l, Side side, const FactorialTables& tables) {
    const std::vector<BasisEntry> subgroup = basisList(23, l);
    const std::vector<BasisEntry> full = basisList(1, l);
    const int k = static_cast<int>(subgroup.size());
    const double halfPi = std::acos(-1.0) / 2.0;

    // The 222-invariant functions span a space that the threefold rotation C about [111]
    // (Euler angles 0, pi/2, pi/2) maps onto itself. Its matrix there follows from the values
    // at the identity and at C, paired with all 2l + 1 functions of the other side (which are
    // orthonormal at the identity).
    BasisValues values(tables);
    Matrix atIdentity;
    Matrix atRotation;
    Matrix invariance;  // M with: coefficients c give an invariant function when M c = c
    if (side == Side::Crystal) {
        // f(g C) = B f(g) with B = V(C) V(e)^T; the combination c^T f is kept when B^T c = c
        values.evaluate(l, subgroup, full, 0.0, 0.0, 0.0, atIdentity);
        values.evaluate(l, subgroup, full, 0.0, halfPi, halfPi, atRotation);
        invariance = product(atIdentity, atRotation, false, true);
    } else {
        // f(C g) = f(g) B with B = V(e)^T V(C); the combination f c is kept when B c = c
        values.evaluate(l, full, subgroup, 0.0, 0.0, 0.0, atIdentity);
        values.evaluate(l, full, subgroup, 0.0, halfPi, halfPi, atRotation);
        invariance = product(atIdentity, atRotation, true, false);
    }

    // Projector onto the invariant combinations: the mean over the group {1, C, C^2}.
    const Matrix square = product(invariance, invariance, false, false);
    Matrix projector(k, k);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            const double value = ((i == j ? 1.0 : 0.0) + invariance(i, j) + square(i, j)) / 3.0;
            projector(i, j) = std::fabs(value) < kProjectorNoise ? 0.0 : value;
        }

    // The projections of all 222 entries (the projector's columns) span the invariant functions.
    Matrix coefficients = orthonormalCombinations(projector);
    // What the projector's rounding leaves on entries that belong to other functions.
    for (int r = 0; r < coefficients.rows(); ++r)
        for (int j = 0; j < k; ++j)
            if (std::fabs(coefficients(r, j)) < kProjectorNoise) coefficients(r, j) = 0.0;
    return coefficients;
}

}  // namespace kesa
