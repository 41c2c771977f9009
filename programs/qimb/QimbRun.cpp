#include "QimbRun.h"

#include "CubicIndices.h"
#include "OdfBox.h"
#include "ProgramRun.h"
#include "QimbConfiguration.h"

#include <functional>
#include <numbers>

namespace qimb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "QIMB.CFG";
constexpr const char* kListingName = "QIMB.LST";
constexpr int kAnglesResult = 1;
constexpr int kIndicesResult = 2;
constexpr int kCubic = 7, kOrthorhombic = 3;  // the box the angles are also given in
constexpr double kDegree = std::numbers::pi / 180.0;

using programs::formatted;
using programs::trimmed;
using RunFailure = programs::ProgramFailure;

QimbConfiguration loadConfiguration(const fs::path& path) {
    const programs::InputFile file = programs::readInputFile(path, 1u << 20);
    if (!file.bytes) throw RunFailure("cannot read the configuration file: " + file.error);
    const QimbConfigurationRead read = readQimbConfiguration(*file.bytes);
    if (!read.configuration) throw RunFailure("cannot use the configuration file " + path.string() + ": " + read.error);
    return *read.configuration;
}

std::string pairText(const MillerPair& p) {
    return formatted("(%d %d %d)[%d %d %d]", p.plane[0], p.plane[1], p.plane[2], p.direction[0], p.direction[1],
                     p.direction[2]);
}

std::string roeText(const RoeAngles& a) { return formatted("%.2f %.2f %.2f", a.alpha, a.beta, a.gamma); }

std::string bungeText(const texture::Bunge& b) {
    return formatted("%.2f %.2f %.2f", b.phi1 / kDegree, b.Phi / kDegree, b.phi2 / kDegree);
}

// Where an orientation stands among the Bunge angles and in the box of the ODF sections of a
// cubic crystal in an orthorhombic sample.
void sayWhereItStands(const texture::Rotation& g, const std::function<void(const std::string&)>& say) {
    say("Bunge angles phi1, PHI, phi2     : " + bungeText(texture::toBunge(g)));
    say("The same in the box phi1, PHI, phi2 0-90 of a cubic crystal in an orthorhombic sample: "
        + bungeText(texture::reduceIntoBox(g, *texture::odfBox(kCubic, kOrthorhombic))));
}

void runSteps(const fs::path& directory, const programs::Report& report, std::string& text) {
    const auto say = [&](const std::string& line = std::string()) {
        report(line);
        text += line + '\n';
    };
    say("QIMB - a cubic orientation between Euler angles (Roe/Matthies) and Miller indices (hkl)[uvw]");
    const QimbConfiguration c = loadConfiguration(directory / kConfigurationName);
    say("Title: \"" + trimmed(c.title) + "\"");

    if (c.mode == 1) {
        say("Given: Euler angles alpha, beta, gamma = " + formatted("%g %g %g", c.angles.alpha, c.angles.beta, c.angles.gamma)
            + " (Roe/Matthies, degrees); the result's mode and values follow");
        const texture::Rotation g = fromRoe(c.angles);
        const IndexSearch found = smallestIndices(g);
        const MillerPair& p = found.pair;
        say(std::to_string(kIndicesResult));
        say(formatted("%4d%4d%4d%4d%4d%4d", p.plane[0], p.plane[1], p.plane[2], p.direction[0], p.direction[1],
                      p.direction[2]));
        say();
        say("(hkl)[uvw] = " + pairText(p) + ": the plane (hkl) in the sheet, its normal along the sample normal Z;");
        say("             the direction [uvw] along the rolling direction X");
        if (!found.withinTolerance)
            say(formatted("No pair with indices up to %d comes within %g degrees of the given orientation; the nearest is given.",
                          kLargestIndex, kIndexTolerance));
        else
            say(formatted("The smallest indices (up to %d) whose orientation lies within %g degrees of the given one.",
                          kLargestIndex, kIndexTolerance));
        say(formatted("(hkl) lies %.2f degrees from the crystal direction along Z, [uvw] %.2f degrees from the one along X;",
                      found.planeDeviation, found.directionDeviation));
        say(formatted("the orientation of the pair lies %.2f degrees from the given one.", found.misorientation));
        sayWhereItStands(g, say);
    } else {
        say("Given: (hkl)[uvw] = " + pairText(c.pair) + "; the result's mode and values follow");
        const texture::Rotation g = *orientationOf(c.pair);
        const RoeAngles angles = toRoe(g);
        say(std::to_string(kAnglesResult));
        say(roeText(angles));
        say();
        say("Euler angles alpha, beta, gamma = " + roeText(angles) + " (Roe/Matthies, degrees): g = Rz(alpha) Ry(beta) Rz(gamma)");
        say("takes the crystal's (hkl) normal to the sample normal Z and its [uvw] to the rolling direction X.");
        sayWhereItStands(g, say);
    }

    if (!c.outputFile.empty()) {
        std::error_code ignored;
        const fs::path output = directory / c.outputFile;
        if (fs::weakly_canonical(output, ignored) != fs::weakly_canonical(directory / kListingName, ignored)) {
            if (!programs::writeWholeFile(output, text)) throw RunFailure("cannot write the output file " + output.string());
            say();
            say("Written: " + output.string() + "  the lines above");
        }
    }
}

}  // namespace

int runQimb(const fs::path& directory, std::ostream& console) {
    programs::Listing listing(directory / kListingName);
    std::string text;
    return programs::runProgram("QIMB", directory, listing, console,
                                [&](const programs::Report& report) { runSteps(directory, report, text); });
}

}  // namespace qimb
