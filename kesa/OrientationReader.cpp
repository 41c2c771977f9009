/*
 * Turns the data lines of an orientation file into selected orientations. The constructor binds a
 * list of read targets to the fields of one line according to the file format and passes over the
 * format's extra header lines. read then calls readList once per line, converts and filters the
 * values, and appends each kept orientation in radians. readOrientations calls read until it
 * appends nothing, then normalises the weights.
 */
#include "OrientationReader.h"

#include "EulerConversion.h"
#include "FieldFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kesa {
namespace {

void skipCommentHeader(LineReader& lines) {
    // Peeks so that the first data line is not consumed; an empty line also ends the skip.
    for (const std::string* line = lines.peek(); line && !line->empty() && line->front() == '#'; line = lines.peek())
        lines.next();
}

}  // namespace

bool skipLines(LineReader& lines, int count) {
    for (int i = 0; i < count; ++i)
        if (!lines.next()) return false;
    return true;
}

OrientationReader::OrientationReader(LineReader& lines, const OrientationSelection& selection)
    : lines_(lines), selection_(selection) {
    // The targets point into values_, so each readList writes straight into the fields tested
    // below; unused columns land in the spare fields, which are simply overwritten.
    double* a = values_.angles.data();
    LineValues& v = values_;
    switch (selection.fileFormat) {
    case 1: targets_ = {&a[0], &a[1], &a[2], &v.weight1}; break;
    case 2:
        targets_ = {&v.spareInteger, &v.spareReal, &v.spareReal, &v.phase, &a[0], &a[1], &a[2],
                    &v.weight2, &v.spareInteger, &v.weight3, &v.spareInteger};
        break;
    case 3: targets_ = {&a[0], &a[1], &a[2], &v.spareReal, &v.spareReal, &v.weight3, &v.weight2}; break;
    case 4: targets_ = {&a[0], &a[1], &a[2], &v.weight2}; break;
    default: targets_ = {&a[0], &a[1], &a[2]}; break;
    }
    // If the input ends within these four lines, the reader is finished at once and read appends
    // nothing.
    if (selection.fileFormat == 2 && !skipLines(lines, 4)) finished_ = true;
    if (selection.fileFormat == 3) skipCommentHeader(lines);
}

bool OrientationReader::read(std::vector<Orientation>& block, std::size_t count) {
    const OrientationSelection& s = selection_;
    LineValues& v = values_;
    const double pi = std::acos(-1.0);
    const double toRadians = pi / 180.0;
    // NS + NSKIP, clamped to LLONG_MAX when the sum would overflow; NS 10 and NSKIP 5 stop after
    // 15 lines.
    const long long stopAt = s.numberToSkip > 0 && s.numberToUse > LLONG_MAX - s.numberToSkip
                                 ? LLONG_MAX
                                 : s.numberToUse + s.numberToSkip;
    std::size_t appended = 0;
    while (!finished_ && appended < count) {
        const ReadOutcome outcome = readList(lines_, targets_);
        if (outcome.status == ReadStatus::EndOfFile) {
            finished_ = true;
            break;
        }
        if (outcome.status == ReadStatus::BadValue) {
            // Because readList stores values as it goes, these can mix the failing line's leading
            // angles with the previous line's values.
            failedAngles_ = v.angles;
            finished_ = true;
            break;
        }
        // Format 3 angles pass through degreesFromRadians before the convention conversion.
        if (s.fileFormat == 3)
            for (double& angle : v.angles) angle = degreesFromRadians(angle);
        // Format 2 keeps the reciprocal of weight 2, leaving a zero as read.
        if (s.fileFormat == 2 && v.weight2 != 0.0) v.weight2 = 1.0 / v.weight2;

        ++linesRead_;
        // Skipped lines are still counted and converted, but never selected.
        if (linesRead_ <= s.numberToSkip) continue;
        if (s.fileFormat == 3 && v.angles[0] > 700.0) continue;  // an unindexed point

        // Values that a format does not read keep their initial 1 across lines, so only the
        // columns actually read can fail this test.
        const bool selected = v.phase == s.phase && v.weight3 >= s.minimumWeights[2]
                              && v.weight1 >= s.minimumWeights[0] && v.weight2 >= s.minimumWeights[1];
        if (selected) {
            EulerAngles e = toProgramConvention(s.conversionCode, v.angles[0], v.angles[1], v.angles[2]);
            // this layout sets trigonal and hexagonal crystals up turned by 30 degrees about c
            if (s.fileFormat == 2 && (s.crystalSymmetryCode == 9 || s.crystalSymmetryCode == 11)) e.gamma -= 30.0;
            // The converted angles come back in degrees and are stored in radians; weight 1 is
            // kept as read.
            block.push_back({e.alpha * toRadians, e.beta * toRadians, e.gamma * toRadians, v.weight1});
            ++appended;
            ++selected_;
            weightSum_ += v.weight1;
        }
        // The limit counts selected orientations across all blocks; skipped and unindexed lines
        // leave the loop iteration above and reach this test only with a later line.
        if (selected_ >= s.limit || linesRead_ >= stopAt) finished_ = true;
    }
    // False when nothing was appended, which readOrientations takes as the end; a block filled to
    // exactly count returns true, and the next call finds the end.
    return appended > 0;
}

void normaliseWeights(std::vector<Orientation>& orientations) {
    double largest = 0.0;
    for (const Orientation& o : orientations) largest = std::max(largest, std::fabs(o.weight));
    if (largest == 0.0) return;
    // ilogb gives the binary exponent of the largest weight, 3 for 12.5, so every scaled weight is
    // below 2 in size and their sum stays finite.
    const int exponent = std::ilogb(largest);
    double sum = 0.0;
    for (const Orientation& o : orientations) sum += std::ldexp(o.weight, -exponent);
    if (sum == 0.0) return;  // no weight to share
    const double scale = 1.0 / sum;
    for (Orientation& o : orientations) o.weight = std::ldexp(o.weight, -exponent) * scale;
}

OrientationReadResult readOrientations(LineReader& lines, const OrientationSelection& selection) {
    OrientationReadResult result;
    OrientationReader reader(lines, selection);
    // Each call appends up to limit more; the loop stops at the first call that appends none.
    while (reader.read(result.orientations, selection.limit)) {
    }
    normaliseWeights(result.orientations);
    result.linesRead = reader.linesRead();
    result.weightSum = reader.weightSum();
    result.failedAngles = reader.failedAngles();
    return result;
}

OrientationReadResult readOrientationFile(std::istream& in, const OrientationSelection& selection) {
    LineReader lines(in);
    // a file that ends inside its header holds no orientations
    if (selection.fileFormat != 3 && !skipLines(lines, kStandardHeaderLines)) return {};
    return readOrientations(lines, selection);
}

std::string readErrorLine(unsigned long long selected, const std::array<double, 3>& angles) {
    return "     ERROR READING ORIENTATION #" + widenedIntegerField(static_cast<long long>(selected), 5) + " ==>"
           + fixedField(angles[0], 10, 3) + fixedField(angles[1], 10, 3) + fixedField(angles[2], 10, 3);
}

std::string summaryLine(unsigned long long selected, long long linesRead) {
    return "     NUMBER SINGLE ORIENTATIONS    :" + widenedIntegerField(static_cast<long long>(selected), 7)
           + "  OUT OF" + widenedIntegerField(linesRead, 7);
}

}  // namespace kesa
