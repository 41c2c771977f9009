// MUTA's speed: a turn of the sample about Y and about Z between the nodes, and an imposed
// symmetry, on harmonic ODFs of growing degree and box; the largest error at the nodes against
// the harmonic ODF turned (or averaged) exactly, relative to the ODF's largest value. Run by
// hand:
//   build/bench/native/muta/muta_speed
#include "SampleStep.h"
#include "TextureTestSupport.h"

#include <chrono>
#include <cstdio>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

struct Case {
    int crystal, sample, lmax;
    muta::SampleStep step;
};

}  // namespace

int main() {
    const Case cases[] = {
        {7, 3, 12, {muta::StepKind::TurnAboutY, 30.0}},  {7, 3, 22, {muta::StepKind::TurnAboutY, 30.0}},
        {7, 1, 22, {muta::StepKind::TurnAboutZ, 12.5}},  {7, 1, 22, {muta::StepKind::TurnAboutY, -72.5}},
        {11, 1, 16, {muta::StepKind::TurnAboutY, 45.0}}, {1, 1, 8, {muta::StepKind::TurnAboutY, 30.0}},
        {7, 1, 22, {muta::StepKind::Impose, 0.0, 3}},
    };
    std::printf("%-8s %-6s %5s %-45s %10s %12s\n", "crystal", "sample", "lmax", "step", "time [s]", "rel. error");
    for (const Case& c : cases) {
        const nuri::CoefficientSet set = texture::testing::smoothCoefficients(c.crystal, c.sample, c.lmax, 5);
        const texture::BinaryOdf odf = texture::testing::odfOfCoefficients(set, c.lmax);
        nuri::testing::OdfReference reference(set, c.lmax);
        const auto start = std::chrono::steady_clock::now();
        const texture::BinaryOdf out = muta::applyStep(odf, c.step);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double scale = 0.0, worst = 0.0;
        for (double v : odf.values) scale = std::max(scale, std::fabs(v));
        const texture::Rotation rotationBack = c.step.kind == muta::StepKind::TurnAboutY
                                                   ? texture::aboutY(-c.step.angle * kDegree)
                                                   : texture::aboutZ(-c.step.angle * kDegree);
        for (int i1 = 0; i1 < out.box.phi1Nodes(); i1 += 3)
            for (int j = 0; j < out.box.PhiNodes(); ++j)
                for (int i2 = 0; i2 < out.box.phi2Nodes(); ++i2) {
                    const texture::Rotation g = texture::fromBunge(out.box.node(i1, j, i2));
                    double exact = 0.0;
                    if (c.step.kind == muta::StepKind::Impose) {
                        for (const texture::Rotation& s : texture::symmetryOperations(3)) exact += reference(texture::multiply(s, g));
                        exact /= 4.0;
                    } else {
                        exact = reference(texture::multiply(rotationBack, g));
                    }
                    worst = std::max(worst, std::fabs(out.at(i1, j, i2) - exact));
                }
        std::printf("%-8d %-6d %5d %-45s %10.3f %12.2e\n", c.crystal, c.sample, c.lmax, muta::stepDescription(c.step).c_str(),
                    seconds, worst / scale);
    }
}
