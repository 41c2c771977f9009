#pragma once

#include "FunctionMatrix.h"
#include "GaussKernel.h"
#include "OdfBox.h"
#include "OrientationTestSupport.h"
#include "RoeAngles.h"
#include "SymmetryOperations.h"

#include <random>
#include <vector>

// The smoothed ODF by its definition, for the tests of ZUDE's sums, and orientations where sums
// are easily wrong.
namespace orientation::testing {

using texture::multiply;
using texture::transposed;

// KESA's angles of a rotation (alpha = phi1 - 90, beta = PHI, gamma = phi2 + 90 degrees).
inline kesa::Orientation roeOf(const Rotation& g, double weight) {
    const texture::Bunge b = texture::toBunge(g);
    return {b.phi1 - kPi / 2, b.Phi, b.phi2 + kPi / 2, weight};
}

// Orientations where the sums are easily wrong: near both poles, on a node, on the box's
// faces, and a few anywhere.
inline std::vector<kesa::Orientation> awkwardOrientations(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<kesa::Orientation> set;
    const auto bunge = [](double p1, double P, double p2) {
        return texture::fromBunge({toRadians(p1), toRadians(P), toRadians(p2)});
    };
    set.push_back(roeOf(bunge(17, 3, 41), 1.0));
    set.push_back(roeOf(bunge(200, 177.5, 10), 0.5));
    set.push_back(roeOf(bunge(45, 0, 0), 1.5));
    set.push_back(roeOf(bunge(35, 45, 90), 2.0));
    set.push_back(roeOf(bunge(90, 90, 12.3), 1.0));
    for (int i = 0; i < 3; ++i) set.push_back(roeOf(uniformRotation(random), 1.0 + i));
    return set;
}

// f at every node by the definition: the mean over all symmetric equivalents of K of the angle.
inline std::vector<double> bruteForce(const texture::OdfBox& box, const texture::GaussKernel& kernel,
                               const std::vector<kesa::Orientation>& set) {
    const std::vector<Rotation>& sample = texture::symmetryOperations(box.sampleCode);
    const std::vector<Rotation>& crystal = texture::symmetryOperations(box.crystalCode);
    std::vector<Rotation> equivalents;
    double weights = 0.0;
    std::vector<double> weightOf;
    for (const kesa::Orientation& o : set) {
        const Rotation g = texture::rotationOfRoe(o.alpha, o.beta, o.gamma);
        for (const Rotation& s : sample)
            for (const Rotation& c : crystal) {
                equivalents.push_back(multiply(s, multiply(g, c)));
                weightOf.push_back(o.weight);
            }
        weights += o.weight;
    }
    std::vector<double> values(box.size());
    for (int i1 = 0; i1 < box.phi1Nodes(); ++i1)
        for (int j = 0; j < box.PhiNodes(); ++j)
            for (int i2 = 0; i2 < box.phi2Nodes(); ++i2) {
                const Rotation back = transposed(texture::fromBunge(box.node(i1, j, i2)));
                double sum = 0.0;
                for (std::size_t e = 0; e < equivalents.size(); ++e)
                    sum += weightOf[e] * kernel(texture::rotationAngle(multiply(back, equivalents[e])));
                values[box.index(i1, j, i2)] = sum / (weights * sample.size() * crystal.size());
            }
    return values;
}

}  // namespace orientation::testing
