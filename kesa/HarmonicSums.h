#pragma once

#include "FunctionMatrix.h"
#include "MathTables.h"
#include "Matrix.h"

#include <vector>

namespace kesa {

// The weighted sums H(nu, mu) = sum_i w_i T_i(nu, mu) of one degree over a set of
// orientations: the costly part of a run. The driver asks for one degree at a time, in
// increasing order, and only for degrees at which both sides have functions; an
// implementation may work out all degrees on the first call.
class HarmonicSums {
public:
    virtual ~HarmonicSums() = default;
    virtual Matrix sum(const DegreeFunctions& degree) = 0;
};

// The defining evaluation: the function matrix of every orientation, one at a time.
class ReferenceHarmonicSums final : public HarmonicSums {
public:
    ReferenceHarmonicSums(const std::vector<Orientation>& orientations, const FactorialTables& tables)
        : orientations_(orientations), functions_(tables) {}

    Matrix sum(const DegreeFunctions& degree) override;

private:
    const std::vector<Orientation>& orientations_;
    FunctionMatrix functions_;
};

}  // namespace kesa
