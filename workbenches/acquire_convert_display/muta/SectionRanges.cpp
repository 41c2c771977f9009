#include "acquire_convert_display/muta/SectionRanges.h"

#include <cmath>
#include <numeric>

namespace quindol {

namespace {

constexpr int kCodes = 11;

// Step counts (a step is 5 degrees, plus one for both ends) per symmetry code 1 to 11: row 0
// over the polar angle, row 1 about Z.
constexpr int SectionStepTable[2][kCodes] = {
    {37, 37, 19, 37, 19, 19, 19, 37, 19, 37, 19},
    {73, 37, 37, 19, 19, 37, 19, 25, 25, 13, 13},
};
// The order of the symmetry's axis along Z.
constexpr int AxisOrderTable[kCodes] = {1, 2, 2, 4, 4, 2, 4, 3, 3, 6, 6};
// Whether the symmetry has a two-fold axis perpendicular to Z.
constexpr bool TwoFoldTable[kCodes] = {false, false, true, false, true, true, true, false, true, false, true};

// The order common to the Z axes of a crystal and a sample symmetry.
int CommonOrderTable(int crystal, int sample) {
    return std::gcd(AxisOrderTable[crystal - 1], AxisOrderTable[sample - 1]);
}

// How the sections are laid out; each Euler convention offers two section types.
enum class Layout { CrystalSections, SampleSections, AxisAngle, Oblique };
constexpr Layout kLayouts[7][2] = {
    {Layout::CrystalSections, Layout::SampleSections},  // Roe/Matthies
    {Layout::Oblique, Layout::Oblique},                  // Matthies oblique
    {Layout::CrystalSections, Layout::SampleSections},  // Bunge
    {Layout::CrystalSections, Layout::SampleSections},  // Kocks
    {Layout::Oblique, Layout::Oblique},                  // Kocks oblique
    {Layout::CrystalSections, Layout::SampleSections},  // Canova
    {Layout::AxisAngle, Layout::AxisAngle},              // axis/angle
};

// Step counts of the three rows: the sections and polar rows start at their first step, the
// azimuth row at `azimuthFirst`; the azimuth interval is given, the others are 5 degrees.
struct Steps {
    int sections;
    int polar;
    int azimuthFirst;
    int azimuth;
    float azimuthInterval;
};

// Whole step counts, halves to the even neighbour.
int wholeSteps(double count) { return int(std::nearbyint(count)); }

Steps stepsOf(Layout layout, int c, int s) {
    // Steps about Z of the sample side, halved by a two-fold axis perpendicular to Z.
    int sampleZ = SectionStepTable[1][s - 1];
    if (TwoFoldTable[s - 1]) sampleZ = wholeSteps(sampleZ / 2.0 + 1);
    const int crystalPolar = SectionStepTable[0][c - 1];
    const int crystalZ = SectionStepTable[1][c - 1];
    switch (layout) {
    case Layout::CrystalSections: return {crystalZ, crystalPolar, 1, sampleZ, 5};
    case Layout::SampleSections: return {sampleZ, crystalPolar, 1, crystalZ, 5};
    case Layout::AxisAngle: return {73, 19, 2, 27, 2.5f};
    case Layout::Oblique: break;
    }
    const int common = CommonOrderTable(c, s);
    int azimuth = wholeSteps(72.0 * common / (AxisOrderTable[s - 1] * AxisOrderTable[c - 1])) + 1;
    if (!TwoFoldTable[s - 1] && TwoFoldTable[c - 1]) azimuth = wholeSteps((azimuth - 1) / 2.0 + 1);
    const int polar = TwoFoldTable[s - 1] || TwoFoldTable[c - 1] ? 19 : 37;
    return {wholeSteps(72.0 / common + 1), polar, 1, azimuth, 2.5f};
}

bool inTables(int code) { return code >= 1 && code <= kCodes; }

}  // namespace

std::optional<SectionRanges> deriveSectionRanges(const SectionChoice& choice) {
    if (!inTables(choice.crystal) || !inTables(choice.sample)) return std::nullopt;
    if (choice.eulerConvention < 1 || choice.eulerConvention > 7) return std::nullopt;
    if (choice.sectionType < 1 || choice.sectionType > 2) return std::nullopt;
    const Steps steps =
        stepsOf(kLayouts[choice.eulerConvention - 1][choice.sectionType - 1], choice.crystal, choice.sample);
    const auto last = [](int count) { return 5.0f * float(count - 1); };
    return SectionRanges{0, last(steps.sections), 5,
                         0, last(steps.polar),    5,
                         last(steps.azimuthFirst), last(steps.azimuth), steps.azimuthInterval};
}

}  // namespace quindol
