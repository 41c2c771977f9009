#pragma once

#include "Rotation.h"

#include <string>
#include <vector>

namespace demo {

// A model rolling texture of a cubic (fcc) metal: Gaussian components around the ideal
// orientations of copper sheet, on a random background, with orthorhombic sample symmetry.
struct Component {
    std::string name;
    double phi1, Phi, phi2;  // Bunge, degrees
    double fraction;         // volume fraction
};

class TextureModel {
public:
    TextureModel();

    const std::vector<Component>& components() const { return components_; }
    double randomFraction() const { return randomFraction_; }
    double spreadDegrees() const { return spread_ / Degree; }

    // One orientation drawn from the model.
    Mat3 sample(Random& random) const;

    // Pole density of the reflection family {hkl} at the sample direction y, in multiples of a
    // random distribution (m.r.d.).
    double poleDensity(int h, int k, int l, const Vec3& y) const;

    // Orientation density at g, unnormalised texture part (callers normalise on a grid).
    double componentDensity(const Mat3& g) const;

private:
    std::vector<Component> components_;
    std::vector<Mat3> centres_;  // every component with its four sample-symmetric variants
    std::vector<double> centreWeights_;
    double randomFraction_;
    double spread_;          // radians, per axis of the rotation vector
    double sphereKernelNorm_;  // makes the pole kernel average 1 over the sphere
};

}  // namespace demo
