#include "QimbConfiguration.h"

#include "ConfigurationLines.h"
#include "ListInput.h"
#include "ProgramRun.h"

#include <cmath>
#include <sstream>

namespace qimb {

QimbConfigurationRead readQimbConfiguration(const std::string& text) {
    QimbConfigurationRead result;
    std::istringstream in(text);
    kesa::LineReader lines(in);
    const auto fail = [&](long line, const std::string& why) {
        result.error = "line " + std::to_string(line) + ": " + why;
        return result;
    };
    std::optional<std::string> line[3];
    for (int n = 0; n < 3; ++n)
        if (!(line[n] = lines.next())) {
            result.error = "the file ends after line " + std::to_string(n) + "; the mode stands on line 4";
            return result;
        }
    QimbConfiguration c;
    c.title = texture::unquotedLine(*line[1]);
    c.outputFile = texture::unquotedLine(*line[2]);

    kesa::ReadOutcome outcome = kesa::readList(lines, {&c.mode});
    if (!outcome) {
        result.error = programs::describeRead(outcome);
        return result;
    }
    if (c.mode != 1 && c.mode != 2)
        return fail(outcome.line, "the mode is " + std::to_string(c.mode) + "; it is 1 (Euler angles given) or 2 (indices given)");

    if (c.mode == 1) {
        outcome = kesa::readList(lines, {&c.angles.alpha, &c.angles.beta, &c.angles.gamma});
        if (!outcome) {
            result.error = programs::describeRead(outcome);
            return result;
        }
        for (double angle : {c.angles.alpha, c.angles.beta, c.angles.gamma})
            if (!(std::fabs(angle) <= kLargestAngle))
                return fail(outcome.line, programs::formatted("the Euler angle %g lies outside -360 ... 360 degrees", angle));
    } else {
        double v[6];
        outcome = kesa::readList(lines, {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
        if (!outcome) {
            result.error = programs::describeRead(outcome);
            return result;
        }
        for (int i = 0; i < 6; ++i) {
            if (!(std::fabs(v[i]) <= kLargestGivenIndex) || v[i] != std::round(v[i]))
                return fail(outcome.line, programs::formatted("the index %g is no whole number within -%d ... %d", v[i],
                                                              kLargestGivenIndex, kLargestGivenIndex));
            (i < 3 ? c.pair.plane[i] : c.pair.direction[i - 3]) = static_cast<int>(v[i]);
        }
        const Indices& n = c.pair.plane;
        const Indices& d = c.pair.direction;
        if (n == Indices{0, 0, 0}) return fail(outcome.line, "h, k and l are all 0, which is no plane");
        if (d == Indices{0, 0, 0}) return fail(outcome.line, "u, v and w are all 0, which is no direction");
        const long product = long(n[0]) * d[0] + long(n[1]) * d[1] + long(n[2]) * d[2];
        if (product != 0)
            return fail(outcome.line, programs::formatted("(%d %d %d) and [%d %d %d] are not perpendicular: "
                                                          "h u + k v + l w = %ld, not 0; [uvw] must lie in the plane (hkl)",
                                                          n[0], n[1], n[2], d[0], d[1], d[2], product));
    }
    result.configuration = std::move(c);
    return result;
}

}  // namespace qimb
