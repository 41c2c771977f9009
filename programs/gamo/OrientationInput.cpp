#include "OrientationInput.h"

#include "EulerConversion.h"
#include "ListInput.h"
#include "OrientationReader.h"
#include "ProgramRun.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace gamo {
namespace {

using programs::formatted;
using programs::ProgramFailure;

// g = Rz(alpha) Ry(beta) Rz(gamma), KESA's angles in radians.
texture::Rotation fromRoe(double alpha, double beta, double gamma) {
    return texture::multiply(texture::aboutZ(alpha), texture::multiply(texture::aboutY(beta), texture::aboutZ(gamma)));
}

OrientationHeader readHeader(kesa::LineReader& lines) {
    OrientationHeader h;
    const auto line = [&](const char* what) {
        const std::optional<std::string> text = lines.next();
        if (!text) throw ProgramFailure(formatted("the orientation file ends before %s (line %ld)", what, lines.lineNumber() + 1));
        return *text;
    };
    const auto values = [&](std::vector<kesa::ListTarget> targets, const char* what) {
        const kesa::ReadOutcome outcome = kesa::readList(lines, targets);
        if (!outcome) throw ProgramFailure(std::string("the orientation file's ") + what + ": " + programs::describeRead(outcome));
    };
    h.title = programs::trimmed(line("its title"));
    line("its second line");
    values({&h.crystalCode, &h.sampleCode}, "symmetry codes");
    if (h.crystalCode < 1 || h.crystalCode > 11 || h.sampleCode < 1 || h.sampleCode > 11)
        throw ProgramFailure(formatted("the orientation file's symmetry codes %d and %d are not codes of 1 to 11",
                                       h.crystalCode, h.sampleCode));
    values({&h.lattice[0], &h.lattice[1], &h.lattice[2], &h.lattice[3], &h.lattice[4], &h.lattice[5]}, "lattice");
    double fon = 0, fwhm = 0, minimum = 0, type = 0;
    values({&fon, &fwhm, &minimum, &type}, "fourth line");
    if (type < 1 || type > 5 || type != std::round(type))
        throw ProgramFailure(formatted("the orientation file's type %g is not one of 1 to 5", type));
    h.fileType = static_cast<int>(type);
    line("its sixth line");
    h.convention = programs::trimmed(line("its convention word"));
    return h;
}

}  // namespace

OrientationInput readOrientationInput(const std::string& bytes, int eulerConvention, long long skip,
                                      double minimumWeight, std::size_t most) {
    std::istringstream in(bytes);
    kesa::LineReader lines(in);
    OrientationInput input;
    input.header = readHeader(lines);
    kesa::OrientationSelection selection;
    selection.fileFormat = input.header.fileType;
    selection.conversionCode = kesa::conversionCode(eulerConvention);
    selection.numberToUse = std::numeric_limits<long long>::max() / 2;
    selection.numberToSkip = skip;
    selection.minimumWeights = {minimumWeight, -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    selection.crystalSymmetryCode = input.header.crystalCode;
    selection.limit = most;
    kesa::OrientationReader reader(lines, selection);
    std::vector<kesa::Orientation> one;
    while (input.orientations.size() < most) {
        one.clear();
        if (!reader.read(one, 1)) break;
        const kesa::Orientation& o = one.front();
        input.orientations.push_back({fromRoe(o.alpha, o.beta, o.gamma), o.weight, reader.linesRead()});
    }
    input.linesRead = reader.linesRead();
    if (const auto& failed = reader.failedAngles())
        throw ProgramFailure(formatted("the orientation file's data line %lld cannot be read (angles as far as read: %g %g %g)",
                                       reader.linesRead() + 1, (*failed)[0], (*failed)[1], (*failed)[2]));
    return input;
}

}  // namespace gamo
