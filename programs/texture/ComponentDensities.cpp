#include "ComponentDensities.h"

#include "Quaternion.h"
#include "StandardFunction.h"
#include "SymmetryOperations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace texture {
namespace {

// The bell of one width with the tables its users need, built once per width.
struct Bell {
    StandardFunction function;
    HalfAngleTable evenPart;
    HalfAngleTable fibreMean;
};

class Bells {
public:
    const Bell& of(double halfWidth, bool evenPart, bool fibreMean) {
        std::unique_ptr<Bell>& bell = bells_[halfWidth];
        if (!bell) bell = std::make_unique<Bell>(Bell{StandardFunction(halfWidth), {}, {}});
        if (evenPart && bell->evenPart.steps() == 0) bell->evenPart = bell->function.evenPartTable();
        if (fibreMean && bell->fibreMean.steps() == 0) bell->fibreMean = bell->function.fibreMeanTable();
        return *bell;
    }

private:
    std::map<double, std::unique_ptr<Bell>> bells_;
};

// Things met several times among the symmetric equivalents, each once with its count.
template <typename T>
struct Counted {
    T item;
    int count;
};

bool sameQuaternion(const Quaternion& a, const Quaternion& b) { return std::fabs(std::fabs(dot(a, b)) - 1.0) < 1e-12; }

bool sameVector(const Vector3& a, const Vector3& b) {
    return std::fabs(a[0] - b[0]) < 1e-12 && std::fabs(a[1] - b[1]) < 1e-12 && std::fabs(a[2] - b[2]) < 1e-12;
}

template <typename T, typename Same>
void addCounted(std::vector<Counted<T>>& list, const T& item, int count, Same same) {
    for (Counted<T>& c : list)
        if (same(c.item, item)) {
            c.count += count;
            return;
        }
    list.push_back({item, count});
}

// The orientations s g c of the two groups' operations.
std::vector<Counted<Quaternion>> equivalentOrientations(const ComponentModel& model, const Rotation& g) {
    std::vector<Counted<Quaternion>> list;
    for (const Rotation& s : symmetryOperations(model.sampleCode))
        for (const Rotation& c : symmetryOperations(model.crystalCode))
            addCounted(list, quaternionOf(multiply(s, multiply(g, c))), 1, sameQuaternion);
    return list;
}

// The directions m v of one group's operations.
std::vector<Counted<Vector3>> equivalentDirections(int code, const Vector3& v) {
    std::vector<Counted<Vector3>> list;
    for (const Rotation& m : symmetryOperations(code)) addCounted(list, texture::apply(m, v), 1, sameVector);
    return list;
}

double groupOrder(const ComponentModel& model) {
    return static_cast<double>(symmetryOperations(model.sampleCode).size() * symmetryOperations(model.crystalCode).size());
}

// The rotations in the layouts the loops read: quaternion parts and matrix entries apart.
struct RotationColumns {
    explicit RotationColumns(const std::vector<Rotation>& rotations) {
        const std::size_t n = rotations.size();
        for (auto& part : q) part.resize(n);
        for (auto& entry : m) entry.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Quaternion p = quaternionOf(rotations[i]);
            q[0][i] = p.w, q[1][i] = p.x, q[2][i] = p.y, q[3][i] = p.z;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) m[3 * a + b][i] = rotations[i][a][b];
        }
    }
    std::size_t size() const { return q[0].size(); }
    std::array<std::vector<double>, 4> q;
    std::array<std::vector<double>, 9> m;
};

// Adds one spherical component: share / |G| times the bell (complete) and its even part.
void addSphere(const SphericalComponent& sphere, const ComponentModel& model, const Bell& bell,
               const RotationColumns& at, ModelOdfValues& out) {
    const double N = bell.function.normalisation(), twoS = 2.0 * bell.function.argument();
    for (const Counted<Quaternion>& e : equivalentOrientations(model, sphere.orientation)) {
        const double share = sphere.share * e.count / groupOrder(model);
        const Quaternion p = e.item;
        const double* qw = at.q[0].data();
        const double* qx = at.q[1].data();
        const double* qy = at.q[2].data();
        const double* qz = at.q[3].data();
        double* complete = out.complete.data();
        double* even = out.even.data();
        const double peak = share * N;
        for (std::size_t n = 0; n < at.size(); ++n) {
            const double c = std::min(std::fabs(p.w * qw[n] + p.x * qx[n] + p.y * qy[n] + p.z * qz[n]), 1.0);
            const double sinSquared = (1.0 - c) * (1.0 + c);
            // Beyond e^-40 of its peak the bell adds nothing a binary ODF holds.
            if (twoS * sinSquared < 40.0) complete[n] += peak * std::exp(-twoS * sinSquared);
            even[n] += share * bell.evenPart(std::sqrt(sinSquared), c);
        }
    }
}

// Adds one fibre component: share / |G| times P(Theta) and the mean of P(Theta), P(pi - Theta).
void addFibre(const FibreComponent& fibre, const ComponentModel& model, const Bell& bell, const RotationColumns& at,
              ModelOdfValues& out) {
    // y^T g h over the pairs of equivalents s^-1 y (sample operations) and c h (crystal), as
    // the nine entries of the outer product y h^T.
    using Outer = std::array<double, 9>;
    const auto same = [](const Outer& u, const Outer& v) {
        for (int i = 0; i < 9; ++i)
            if (std::fabs(u[i] - v[i]) > 1e-12) return false;
        return true;
    };
    std::vector<Counted<Outer>> pairs;
    for (const Rotation& s : symmetryOperations(model.sampleCode)) {
        const Vector3 y = texture::apply(transposed(s), fibre.sampleDirection);
        for (const Counted<Vector3>& h : equivalentDirections(model.crystalCode, fibre.crystalDirection)) {
            Outer outer{};
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) outer[3 * a + b] = y[a] * h.item[b];
            addCounted(pairs, outer, h.count, same);
        }
    }
    for (const Counted<Outer>& pair : pairs) {
        const double share = fibre.share * pair.count / groupOrder(model);
        const Outer& w = pair.item;
        for (std::size_t n = 0; n < at.size(); ++n) {
            double x = 0.0;
            for (int i = 0; i < 9; ++i) x += w[i] * at.m[i][n];
            x = std::clamp(x, -1.0, 1.0);
            const double s = std::sqrt((1.0 - x) / 2.0), c = std::sqrt((1.0 + x) / 2.0);
            const double forward = bell.fibreMean(s, c), backward = bell.fibreMean(c, s);
            out.complete[n] += share * forward;
            out.even[n] += share * (forward + backward) / 2.0;
        }
    }
}

}  // namespace

ModelOdfValues componentOdf(const ComponentModel& model, const std::vector<Rotation>& rotations) {
    ModelOdfValues out{std::vector<double>(rotations.size(), model.fon), std::vector<double>(rotations.size(), model.fon)};
    const RotationColumns at(rotations);
    Bells bells;
    for (const SphericalComponent& sphere : model.spheres)
        addSphere(sphere, model, bells.of(sphere.halfWidth, true, false), at, out);
    for (const FibreComponent& fibre : model.fibres) addFibre(fibre, model, bells.of(fibre.halfWidth, false, true), at, out);
    return out;
}

ModelOdfValues componentOdfAtNodes(const ComponentModel& model, const OdfBox& box) {
    std::vector<Rotation> nodes(box.size());
    for (int i1 = 0; i1 < box.phi1Nodes(); ++i1)
        for (int j = 0; j < box.PhiNodes(); ++j)
            for (int i2 = 0; i2 < box.phi2Nodes(); ++i2) nodes[box.index(i1, j, i2)] = fromBunge(box.node(i1, j, i2));
    return componentOdf(model, nodes);
}

std::vector<std::vector<double>> componentPoleFigures(const ComponentModel& model,
                                                      const std::vector<FibreFigure>& figures,
                                                      const programs::SphereGrid& grid) {
    if (!model.fibres.empty()) throw std::invalid_argument("pole figures are computed for spherical components only");
    std::vector<Vector3> points;
    for (double theta : grid.polar)
        for (double phi : grid.azimuth) points.push_back(programs::unitVector(theta, phi));
    Bells bells;
    std::vector<std::vector<double>> result;
    for (const FibreFigure& figure : figures) {
        std::vector<double> values(points.size(), model.fon);
        const std::vector<double> shares = memberShares(figure);
        for (std::size_t k = 0; k < figure.size(); ++k) {
            const FibreMember& member = figure[k];
            const double memberShare = shares[k];
            if (memberShare == 0.0) continue;
            const Vector3 h = normalised(member.direction);
            for (const SphericalComponent& sphere : model.spheres) {
                const Bell& bell = bells.of(sphere.halfWidth, false, true);
                // The sample directions s g c h of the equivalents.
                std::vector<Counted<Vector3>> poles;
                for (const Rotation& s : symmetryOperations(model.sampleCode))
                    for (const Counted<Vector3>& ch : equivalentDirections(model.crystalCode, h))
                        addCounted(poles, texture::apply(s, texture::apply(sphere.orientation, ch.item)), ch.count, sameVector);
                for (const Counted<Vector3>& pole : poles) {
                    const double share = memberShare * sphere.share * pole.count / groupOrder(model);
                    for (std::size_t n = 0; n < points.size(); ++n) {
                        const double x = std::clamp(dot(points[n], pole.item), -1.0, 1.0);
                        const double s = std::sqrt((1.0 - x) / 2.0), c = std::sqrt((1.0 + x) / 2.0);
                        values[n] += share * (member.reduced ? (bell.fibreMean(s, c) + bell.fibreMean(c, s)) / 2.0
                                                             : bell.fibreMean(s, c));
                    }
                }
            }
        }
        result.push_back(std::move(values));
    }
    return result;
}

}  // namespace texture
