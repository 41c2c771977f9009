/*
 * Finishes one degree: it scales the weighted sums, optionally averages each mirrored pair, and
 * forms the autocorrelation H H^T / (2l + 1). Along the way it adds up the squared values that
 * both increments need.
 */
#include "Coefficients.h"

namespace kesa {

DegreeCoefficients finishDegree(int l, Matrix h, double factor, bool inversion) {
    const int crystalCount = h.rows();
    const int sampleCount = h.cols();
    for (int nu = 0; nu < crystalCount; ++nu)
        for (int mu = 0; mu < sampleCount; ++mu) h(nu, mu) *= factor;

    const double width = 2.0 * l + 1.0;
    double s1 = 0.0;
    for (int nu = 0; nu < crystalCount; ++nu)
        for (int mu = 0; mu < sampleCount; ++mu) {
            // The test mu < crystalCount keeps h(mu, nu) inside the rows. Each pair is averaged
            // once, from its upper element, so the lower element already holds the mean when its
            // own square is added.
            if (inversion && nu < mu && mu < crystalCount) {
                const double mean = (h(nu, mu) + h(mu, nu)) / 2.0;
                h(nu, mu) = mean;
                h(mu, nu) = mean;
            }
            s1 += h(nu, mu) * h(nu, mu);
        }

    DegreeCoefficients result;
    result.autocorrelation.resize(crystalCount, crystalCount);
    double s2 = 0.0;
    for (int a = 0; a < crystalCount; ++a)
        for (int b = 0; b < crystalCount; ++b) {
            double sum = 0.0;
            for (int mu = 0; mu < sampleCount; ++mu) sum += h(a, mu) * h(b, mu);
            const double value = sum / width;
            result.autocorrelation(a, b) = value;
            s2 += value * value;
        }
    result.od = std::move(h);
    result.odIncrement = s1 / width;
    result.autoIncrement = s2 / width;
    return result;
}

}  // namespace kesa
