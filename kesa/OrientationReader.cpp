#include "OrientationReader.h"

#include "EulerConversion.h"
#include "FieldFormat.h"

#include <cmath>

namespace kesa {
namespace {

// The values of the current line; every format leaves the ones it does not read at 1.
struct LineValues {
    std::array<double, 3> angles{};
    int phase = 1;
    double weight1 = 1.0;
    double weight2 = 1.0;
    double weight3 = 1.0;
    // columns that are read and not used
    int spareInteger = 0;
    double spareReal = 0.0;
};

std::vector<ListTarget> layout(int format, LineValues& v) {
    double* a = v.angles.data();
    switch (format) {
    case 1: return {&a[0], &a[1], &a[2], &v.weight1};
    case 2:
        return {&v.spareInteger, &v.spareReal, &v.spareReal, &v.phase, &a[0], &a[1], &a[2],
                &v.weight2, &v.spareInteger, &v.weight3, &v.spareInteger};
    case 3: return {&a[0], &a[1], &a[2], &v.spareReal, &v.spareReal, &v.weight3, &v.weight2};
    case 4: return {&a[0], &a[1], &a[2], &v.weight2};
    default: return {&a[0], &a[1], &a[2]};
    }
}

void skipCommentHeader(LineReader& lines) {
    for (const std::string* line = lines.peek(); line && !line->empty() && line->front() == '#'; line = lines.peek())
        lines.next();
}

}  // namespace

bool skipLines(LineReader& lines, int count) {
    for (int i = 0; i < count; ++i)
        if (!lines.next()) return false;
    return true;
}

OrientationReadResult readOrientations(LineReader& lines, const OrientationSelection& s) {
    OrientationReadResult result;
    if (s.fileFormat == 2 && !skipLines(lines, 4)) return result;
    if (s.fileFormat == 3) skipCommentHeader(lines);

    const double pi = std::acos(-1.0);
    const double toRadians = pi / 180.0;
    LineValues v;
    const std::vector<ListTarget> targets = layout(s.fileFormat, v);
    const long stopAt = static_cast<long>(s.numberToUse) + s.numberToSkip;
    while (true) {
        const ReadOutcome outcome = readList(lines, targets);
        if (outcome.status == ReadStatus::EndOfFile) break;
        if (outcome.status == ReadStatus::BadValue) {
            result.failedAngles = v.angles;
            break;
        }
        if (s.fileFormat == 3)
            for (double& angle : v.angles) angle /= pi / 180.0;
        if (s.fileFormat == 2 && v.weight2 != 0.0) v.weight2 = 1.0 / v.weight2;

        ++result.linesRead;
        if (result.linesRead <= s.numberToSkip) continue;
        if (s.fileFormat == 3 && v.angles[0] > 700.0) continue;  // an unindexed point

        const bool selected = v.phase == s.phase && v.weight3 >= s.minimumWeights[2]
                              && v.weight1 >= s.minimumWeights[0] && v.weight2 >= s.minimumWeights[1];
        if (selected) {
            EulerAngles e = toProgramConvention(s.conversionCode, v.angles[0], v.angles[1], v.angles[2]);
            // this layout sets trigonal and hexagonal crystals up turned by 30 degrees about c
            if (s.fileFormat == 2 && (s.crystalSymmetryCode == 9 || s.crystalSymmetryCode == 11)) e.gamma -= 30.0;
            result.orientations.push_back({e.alpha * toRadians, e.beta * toRadians, e.gamma * toRadians, v.weight1});
            result.weightSum += v.weight1;
        }
        if (result.orientations.size() >= s.limit || result.linesRead >= stopAt) break;
    }

    // With no weight to share (nothing selected, or weights summing to 0) nothing is scaled.
    if (result.weightSum != 0.0) {
        const double scale = 1.0 / result.weightSum;
        for (Orientation& o : result.orientations) o.weight *= scale;
    }
    return result;
}

OrientationReadResult readOrientationFile(std::istream& in, const OrientationSelection& selection) {
    LineReader lines(in);
    // a file that ends inside its header holds no orientations
    if (selection.fileFormat != 3 && !skipLines(lines, kStandardHeaderLines)) return {};
    return readOrientations(lines, selection);
}

std::string readErrorLine(std::size_t selected, const std::array<double, 3>& angles) {
    return "     ERROR READING ORIENTATION #" + integerField(static_cast<long long>(selected), 5) + " ==>"
           + fixedField(angles[0], 10, 3) + fixedField(angles[1], 10, 3) + fixedField(angles[2], 10, 3);
}

std::string summaryLine(std::size_t selected, long linesRead) {
    return "     NUMBER SINGLE ORIENTATIONS    :" + integerField(static_cast<long long>(selected), 7) + "  OUT OF"
           + integerField(linesRead, 7);
}

}  // namespace kesa
