/*
 * Builds the symmetric functions of one degree for each side and turns raw basis values into
 * function values. prepareDegree fills each side with its basis list and, for groups 43 and 23, a
 * combination matrix. combineSides applies the crystal combinations to the rows and then the
 * sample combinations to the columns. FunctionMatrix::evaluate brings an orientation's angles into
 * range, gets the basis values of the two bases and passes them through combineSides. Its scratch
 * matrices are reused on every call.
 */
#include "FunctionMatrix.h"

#include "AngleRange.h"
#include "InvariantCombinations.h"

namespace kesa {
namespace {

SideFunctions sideFunctions(int l, int group, Side side, const FactorialTables& tables) {
    SideFunctions functions;
    // A side with no functions at l keeps an empty basis. Groups other than 43 and 23 keep their
    // basis entries as the functions, with empty combinations, so combined() is false.
    if (functionCount(group, l) == 0) return functions;
    functions.basis = basisList(group, l);
    if (group == 43) functions.combinations = cubicCoefficients(l, tables);
    else if (group == 23) functions.combinations = tetrahedralCoefficients(l, side, tables);
    return functions;
}

}  // namespace

DegreeFunctions prepareDegree(int l, int crystalGroup, int sampleGroup, const FactorialTables& tables) {
    DegreeFunctions degree;
    degree.l = l;
    degree.crystal = sideFunctions(l, crystalGroup, Side::Crystal, tables);
    degree.sample = sideFunctions(l, sampleGroup, Side::Sample, tables);
    return degree;
}

const Matrix& combineSides(const DegreeFunctions& degree, const Matrix& basisValues, Matrix& crystalCombined,
                           Matrix& result) {
    const SideFunctions& crystal = degree.crystal;
    const SideFunctions& sample = degree.sample;

    // Crystal combinations first: W(r, j) = sum_i a(r, i) V(i, j).
    const Matrix* rows = &basisValues;
    if (crystal.combined()) {
        const Matrix& a = crystal.combinations;
        crystalCombined.resize(a.rows(), basisValues.cols());
        for (int r = 0; r < a.rows(); ++r)
            for (int i = 0; i < a.cols(); ++i) {
                const double coefficient = a(r, i);
                // Zero coefficients are common; the tetrahedral coefficients have entries below
                // 1e-12 set to exactly zero. Skipping them saves the whole inner row.
                if (coefficient == 0.0) continue;
                for (int j = 0; j < basisValues.cols(); ++j) crystalCombined(r, j) += coefficient * basisValues(i, j);
            }
        rows = &crystalCombined;
    }
    // With neither side combined the answer is basisValues itself; with only the crystal side
    // combined it is crystalCombined. Either way `result` is left untouched.
    if (!sample.combined()) return *rows;

    // Then the sample combinations: T(r, s) = sum_j a(s, j) W(r, j).
    const Matrix& b = sample.combinations;
    // One row per crystal function, one column per sample function. For example, 2 crystal rows
    // and b of 4 x 3 give a 2 x 4 result, with b's 3 columns matching the rows' 3 columns.
    result.resize(rows->rows(), b.rows());
    for (int r = 0; r < rows->rows(); ++r)
        for (int s = 0; s < b.rows(); ++s) {
            double sum = 0.0;
            for (int j = 0; j < b.cols(); ++j)
                if (b(s, j) != 0.0) sum += b(s, j) * (*rows)(r, j);
            result(r, s) = sum;
        }
    return result;
}

const Matrix& FunctionMatrix::evaluate(const DegreeFunctions& degree, const Orientation& orientation) {
    const Orientation o = withAnglesInRange(orientation);
    values_.evaluate(degree.l, degree.crystal.basis, degree.sample.basis, o.alpha, o.beta, o.gamma, basisValues_);
    // The returned reference points into this object's scratch (basisValues_, crystalCombined_ or
    // result_), so the next evaluate call overwrites it.
    return combineSides(degree, basisValues_, crystalCombined_, result_);
}

}  // namespace kesa
