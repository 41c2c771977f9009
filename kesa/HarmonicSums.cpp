/*
 * Sums each orientation's weighted function matrix into H for one degree. One FunctionMatrix is
 * reused, so the cost is orientations times one evaluation.
 */
#include "HarmonicSums.h"

namespace kesa {

Matrix ReferenceHarmonicSums::sum(const DegreeFunctions& degree) {
    Matrix h(degree.crystal.count(), degree.sample.count());
    for (const Orientation& o : orientations_) {
        const Matrix& t = functions_.evaluate(degree, o);
        for (int nu = 0; nu < h.rows(); ++nu) {
            double* out = h.row(nu);
            const double* in = t.row(nu);
            for (int mu = 0; mu < h.cols(); ++mu) out[mu] += o.weight * in[mu];
        }
    }
    return h;
}

}  // namespace kesa
