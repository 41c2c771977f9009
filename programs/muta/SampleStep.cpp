#include "SampleStep.h"

#include "OdfQuadrature.h"
#include "ProgramRun.h"
#include "SymmetryOperations.h"
#include "TorusOdf.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace muta {
namespace {

using texture::Bunge;
using texture::Rotation;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
constexpr double kSameRotation = 1e-9;

// A sample operation Rz(turn) Rx(pi)^flip: every operation of the sample groups has this form.
struct SampleTurn {
    double turn = 0.0;  // radians
    bool flip = false;

    Rotation matrix() const {
        return flip ? texture::multiply(texture::aboutZ(turn), texture::aboutX(kPi)) : texture::aboutZ(turn);
    }
    // The Bunge angles of s g: Rx(pi) g = (pi - phi1, pi - PHI, phi2 - pi), then Rz(turn) adds to phi1.
    Bunge onto(const Bunge& g) const {
        const Bunge flipped = flip ? Bunge{kPi - g.phi1, kPi - g.Phi, g.phi2 - kPi} : g;
        return {flipped.phi1 + turn, flipped.Phi, flipped.phi2};
    }
};

std::vector<SampleTurn> imposedGroup(int code) {
    switch (code) {
    case 2: return {{0.0, false}, {kPi, false}};
    case 12: return {{0.0, false}, {0.0, true}};
    case 3: return {{0.0, false}, {kPi, false}, {0.0, true}, {kPi, true}};
    default: return {{0.0, false}};
    }
}

bool sameRotation(const Rotation& a, const Rotation& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(a[i][j] - b[i][j]) > kSameRotation) return false;
    return true;
}

bool among(const Rotation& r, const std::vector<Rotation>& set) {
    for (const Rotation& s : set)
        if (sameRotation(r, s)) return true;
    return false;
}

// The group the rotations generate (all of the sample groups here are finite and small).
std::vector<Rotation> generated(std::vector<Rotation> group) {
    for (std::size_t i = 0; i < group.size(); ++i)
        for (std::size_t j = 0; j <= i; ++j)
            for (const Rotation& product : {texture::multiply(group[i], group[j]), texture::multiply(group[j], group[i])})
                if (!among(product, group)) group.push_back(product);
    return group;
}

// Whether an operation is known to leave the ODF after the step unchanged.
using Invariance = std::function<bool(const Rotation&)>;

Invariance knownInvariance(int sampleCode, const SampleStep& step) {
    const std::vector<Rotation>& old = texture::symmetryOperations(sampleCode);
    switch (step.kind) {
    case StepKind::None: return [old](const Rotation& r) { return among(r, old); };
    case StepKind::TurnAboutZ:
    case StepKind::TurnAboutY: {
        const Rotation turn = step.kind == StepKind::TurnAboutZ ? texture::aboutZ(step.angle * kDegree)
                                                                : texture::aboutY(step.angle * kDegree);
        std::vector<Rotation> turned;
        for (const Rotation& s : old) turned.push_back(texture::multiply(texture::multiply(turn, s), texture::transposed(turn)));
        return [turned](const Rotation& r) { return among(r, turned); };
    }
    case StepKind::Impose: break;
    }
    if (step.imposedCode == 14) {
        // Every turn about Z; and every two-fold axis across Z once the old group holds one,
        // the turns about Z carrying it round.
        bool crossAxis = false;
        for (const Rotation& s : old) crossAxis = crossAxis || s[2][2] < -0.5;
        return [crossAxis](const Rotation& r) { return r[2][2] > 1.0 - kSameRotation || (crossAxis && r[2][2] < -1.0 + kSameRotation); };
    }
    std::vector<Rotation> group;
    for (const SampleTurn& t : imposedGroup(step.imposedCode)) group.push_back(t.matrix());
    // An old operation s keeps the mean over G when it maps G onto itself: f'(s g) = mean
    // f(t s g) = mean f(s t' g) = f'(g).
    std::vector<Rotation> kept = group;
    for (const Rotation& s : old) {
        bool normalises = true;
        for (const Rotation& t : group)
            normalises = normalises && among(texture::multiply(texture::multiply(s, t), texture::transposed(s)), group);
        if (normalises) kept.push_back(s);
    }
    const std::vector<Rotation> invariance = generated(kept);
    return [invariance](const Rotation& r) { return among(r, invariance); };
}

const char* imposedName(int code) {
    switch (code) {
    case 2: return "a two-fold axis along Z";
    case 12: return "a two-fold axis along X";
    case 3: return "orthorhombic symmetry (222)";
    default: return "axial symmetry about Z";
    }
}

}  // namespace

std::string stepDescription(const SampleStep& step) {
    switch (step.kind) {
    case StepKind::None: return "MUTA: no transformation";
    case StepKind::TurnAboutZ: return programs::formatted("MUTA: sample turned by %g degrees about Z", step.angle);
    case StepKind::TurnAboutY: return programs::formatted("MUTA: sample turned by %g degrees about Y", step.angle);
    case StepKind::Impose: break;
    }
    return std::string("MUTA: ") + imposedName(step.imposedCode) + " imposed on the sample";
}

int resultSampleCode(int crystalCode, int sampleCode, const SampleStep& step) {
    const Invariance invariant = knownInvariance(sampleCode, step);
    int best = 1;
    std::size_t bestSize = texture::odfBox(crystalCode, 1)->size();
    for (int code : {3, 4, 2}) {
        bool holds = true;
        for (const Rotation& s : texture::symmetryOperations(code)) holds = holds && invariant(s);
        const std::size_t size = texture::odfBox(crystalCode, code)->size();
        if (holds && size < bestSize) {
            best = code;
            bestSize = size;
        }
    }
    return best;
}

texture::BinaryOdf applyStep(const texture::BinaryOdf& odf, const SampleStep& step) {
    texture::BinaryOdf out = *texture::makeBinaryOdf(odf.crystalCode, resultSampleCode(odf.crystalCode, odf.sampleCode, step));
    out.title = odf.title;
    out.title2 = odf.title2;
    out.lattice = odf.lattice;
    out.spare = odf.spare;
    const texture::TorusOdf torus(odf);
    const double angle = step.angle * kDegree;
    const Rotation backY = texture::aboutY(-angle);
    const std::vector<SampleTurn> group = imposedGroup(step.imposedCode);

    const std::function<double(const Bunge&)> value = [&](const Bunge& g) -> double {
        switch (step.kind) {
        case StepKind::None: return torus.at(g);
        case StepKind::TurnAboutZ: return torus.at(Bunge{g.phi1 - angle, g.Phi, g.phi2});
        case StepKind::TurnAboutY: return torus.at(texture::multiply(backY, texture::fromBunge(g)));
        case StepKind::Impose: break;
        }
        double sum = 0.0;
        if (step.imposedCode == 14) {
            // The mean over a turn about Z: the trapezoid rule on the 72 nodes of phi1, exact
            // for every Fourier term of the node grid.
            for (int k = 0; k < texture::kTurnNodes; ++k)
                sum += torus.at(Bunge{g.phi1 + k * texture::kNodeStep * kDegree, g.Phi, g.phi2});
            return sum / texture::kTurnNodes;
        }
        for (const SampleTurn& s : group) sum += torus.at(s.onto(g));
        return sum / static_cast<double>(group.size());
    };
    const texture::OdfBox& box = out.box;
    for (int i1 = 0; i1 < box.phi1Nodes(); ++i1)
        for (int j = 0; j < box.PhiNodes(); ++j)
            for (int i2 = 0; i2 < box.phi2Nodes(); ++i2)
                out.at(i1, j, i2) = static_cast<float>(value(box.node(i1, j, i2)));
    texture::fillHeaderStatistics(out, texture::boxNodeWeights(box));
    return out;
}

}  // namespace muta
