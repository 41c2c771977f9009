#pragma once

#include "BasisValues.h"
#include "MathTables.h"
#include "Matrix.h"
#include "SymmetryGroups.h"

#include <vector>

namespace kesa {

// An orientation in the program's convention (radians) with its weight.
struct Orientation {
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    double weight = 0.0;
};

// The symmetric functions of one side at one degree: the basis entries and, for the cubic
// groups, the combinations of them (N x K); without combinations every entry is a function.
struct SideFunctions {
    std::vector<BasisEntry> basis;
    Matrix combinations;

    bool combined() const { return !combinations.empty(); }
    int count() const { return combined() ? combinations.rows() : static_cast<int>(basis.size()); }
};

// Everything a degree needs before its orientations are summed.
struct DegreeFunctions {
    int l = 0;
    SideFunctions crystal;
    SideFunctions sample;
};

// The basis lists, counts and (cubic groups) combinations of degree l for the two
// rotation groups. A side with no functions at l has an empty basis.
DegreeFunctions prepareDegree(int l, int crystalGroup, int sampleGroup, const FactorialTables& tables);

// The function values from the values (or sums) of the basis entries: each side's
// combinations applied, the crystal side's first. `crystalCombined` and `result` are scratch
// space; the answer is `basisValues` itself when neither side is combined.
const Matrix& combineSides(const DegreeFunctions& degree, const Matrix& basisValues, Matrix& crystalCombined,
                           Matrix& result);

// T(nu, mu) for one orientation: the crystal functions nu (rows) against the sample
// functions mu (columns). Scratch space is kept between calls.
class FunctionMatrix {
public:
    explicit FunctionMatrix(const FactorialTables& tables) : values_(tables) {}

    const Matrix& evaluate(const DegreeFunctions& degree, const Orientation& orientation);

private:
    BasisValues values_;
    Matrix basisValues_;
    Matrix crystalCombined_;
    Matrix result_;
};

}  // namespace kesa
