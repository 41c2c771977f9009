/*
 * Reads the configuration file line by line in a fixed order, checks and repairs its values, and
 * formats the echo of the run. readConfiguration stops at the first line that fails and then gives
 * only the error. checkParameters replaces unusable symmetry codes, file format, half width,
 * degree and orientation limit, and counts or flags some of those changes. echoLines prints the
 * checked values.
 */
#include "Configuration.h"

#include "EulerConversion.h"
#include "FieldFormat.h"
#include "ListInput.h"
#include "SymmetryGroups.h"

#include <limits>

namespace kesa {
namespace {

constexpr std::size_t kTextWidth = 75;

std::string describe(const ReadOutcome& outcome) {
    if (outcome.status == ReadStatus::EndOfFile)
        return "the file ends at line " + std::to_string(outcome.line) + " where more values are expected";
    return "line " + std::to_string(outcome.line) + ": \"" + visibleText(outcome.token) + "\" is not "
           + (outcome.wantedInteger ? "an integer" : "a number");
}

// Line 12 is optional: its absence (the end of the file, blank lines aside) keeps the default,
// and so does a null value ("," or "/"), which gives no number.
bool optionalLimit(LineReader& lines, Configuration& c, ConfigurationResult& result) {
    long long limit = 0;
    const ReadOutcome outcome = readList(lines, {&limit});
    if (outcome.status == ReadStatus::EndOfFile) return true;
    if (!outcome) {
        result.error = describe(outcome);
        return false;
    }
    // A null value reads without error but assigns nothing, so the optional limit stays unset.
    if (outcome.assigned == 0) return true;
    c.orientationLimit = limit;
    return true;
}

}  // namespace

const char* const kSymmetryCodeMessage = "*** ERROR READING SYMMETRY CODE! DEFAULTS TO 1 ***";
const char* const kOrientationLimitMessage = "*** MAXIMUM ORIENTATIONS BELOW 0! DEFAULTS TO 50000 ***";

ConfigurationResult readConfiguration(std::istream& in) {
    ConfigurationResult result;
    Configuration c;
    LineReader lines(in);

    const auto numbers = [&](const std::vector<ListTarget>& targets) {
        const ReadOutcome outcome = readList(lines, targets);
        if (!outcome) result.error = describe(outcome);
        return static_cast<bool>(outcome);
    };
    const auto text = [&](std::size_t skip, std::string& into) {
        const std::optional<std::string> line = lines.next();
        if (!line) {
            result.error = "the file ends before line " + std::to_string(lines.lineNumber() + 1);
            return false;
        }
        // skip drops leading characters, one for the title. A line no longer than skip gives an
        // empty text, which is then padded to 75 characters.
        into = paddedText(line->size() > skip ? line->substr(skip) : std::string(), kTextWidth);
        return true;
    };

    // The && chain reads in file order and stops at the first failure, whose message is already in
    // result.error. In that case result.configuration is not assigned.
    const bool ok = numbers({&c.spareInteger, &c.spareReal}) && text(1, c.title) && text(0, c.orientationFileName)
                    && numbers({&c.crystalCode, &c.sampleCode})
                    && numbers({&c.lattice[0], &c.lattice[1], &c.lattice[2], &c.lattice[3], &c.lattice[4], &c.lattice[5]})
                    && numbers({&c.eulerConvention}) && numbers({&c.fileFormat})
                    && numbers({&c.numberToUse, &c.numberToSkip, &c.phase})
                    && numbers({&c.minimumWeights[0], &c.minimumWeights[1], &c.minimumWeights[2]})
                    && numbers({&c.halfWidth}) && numbers({&c.lend, &c.inv}) && optionalLimit(lines, c, result);
    if (ok) result.configuration = c;
    return result;
}

RunParameters checkParameters(const Configuration& configuration) {
    RunParameters p;
    p.configuration = configuration;
    Configuration& c = p.configuration;
    // the sample side is checked first, so its message comes first
    for (int* code : {&c.sampleCode, &c.crystalCode}) {
        // Each bad code becomes 1 and is counted, so two bad codes give a count of 2.
        if (rotationGroupCode(*code) == 0) {
            *code = 1;
            ++p.badSymmetryCodes;
        }
    }
    p.sampleGroup = rotationGroupCode(c.sampleCode);
    p.crystalGroup = rotationGroupCode(c.crystalCode);
    p.conversionCode = conversionCode(c.eulerConvention);
    // The format, half width and degree are replaced without any count or flag, unlike the
    // symmetry codes and the limit.
    if (c.fileFormat == 0) c.fileFormat = 5;
    if (c.halfWidth < 0.0 || c.halfWidth > 360.0) c.halfWidth = 0.0;
    if (c.lend > kHighestDegree) c.lend = kHighestDegree;
    if (c.orientationLimit) {
        if (*c.orientationLimit < 0) {
            c.orientationLimit = static_cast<long long>(kDefaultOrientationLimit);
            p.badOrientationLimit = true;
        }
        // A limit of 0 means no limit and becomes the largest size_t. A negative limit is first
        // replaced by the default and flagged. Without a configured limit, p.orientationLimit
        // keeps its initial value.
        p.orientationLimit = *c.orientationLimit == 0 ? std::numeric_limits<std::size_t>::max()
                                                      : static_cast<std::size_t>(*c.orientationLimit);
    }
    return p;
}

std::vector<std::string> echoLines(const RunParameters& p) {
    const Configuration& c = p.configuration;
    const std::string indent(5, ' ');
    // The first six lines appear in every run. The limit line follows only when a limit was read.
    std::vector<std::string> lines = {
        indent + "SAMPLE  SYMMETRY          IGA :" + integerField(c.sampleCode, 5),
        indent + "CRYSTAL SYMMETRY          IGB :" + integerField(c.crystalCode, 5),
        indent + "OD-INVERSION SYMMETRY     INV :" + integerField(c.inv, 5),
        indent + "HALF WIDTH                  B :" + fixedField(c.halfWidth, 9, 3),
        indent + "MAX EXPANSION            LEND :" + integerField(c.lend, 5),
        indent + "MIN. WEIGHT 1,2,3        WMIN :" + fixedField(c.minimumWeights[0], 9, 3)
            + fixedField(c.minimumWeights[1], 9, 3) + fixedField(c.minimumWeights[2], 9, 3),
    };
    // Shown when the configuration sets a limit, so older configurations echo as before.
    if (c.orientationLimit) {
        std::string line = indent + "MAX. ORIENTATIONS         NMAX :";
        if (*c.orientationLimit == 0) {
            line += "  NO LIMIT";
        } else {
            line += ' ';
            line += widenedIntegerField(*c.orientationLimit, 8);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kesa
