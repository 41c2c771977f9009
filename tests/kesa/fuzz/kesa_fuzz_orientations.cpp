// Fuzzes the orientation reader in every layout and conversion, and the function sums of
// what it reads by both paths, which must agree whatever the angles and weights.
#include "FourierHarmonicSums.h"
#include "HarmonicSums.h"
#include "OrientationReader.h"
#include "SymmetryGroups.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// The first four bytes choose the file format (1 to 5), one of five conversion codes, 0 to 3 lines
// to skip and 0 to 63 to use. The same bytes also give the crystal symmetry code (1 to 11) and the
// phase (1 or 2). The rest of the input is the file text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    static const int kConversions[] = {1, 3, 6, 9, 14};
    kesa::OrientationSelection s;
    s.fileFormat = data[0] % 5 + 1;
    s.conversionCode = kConversions[data[1] % 5];
    s.numberToSkip = data[2] % 4;
    s.numberToUse = data[3] % 64;
    s.crystalSymmetryCode = data[2] / 4 % 11 + 1;
    s.phase = data[3] / 64 % 2 + 1;
    s.limit = 200;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 4, size - 4));
    const kesa::OrientationReadResult r = kesa::readOrientationFile(in, s);
    // The reader must never return more orientations than the limit of 200.
    if (r.orientations.size() > s.limit) __builtin_trap();

    // Being static, the tables up to degree 4 are built once and serve every input.
    static const kesa::FactorialTables tables(4);
    kesa::ReferenceHarmonicSums sums(r.orientations, tables);
    kesa::FourierHarmonicSums fast(r.orientations, tables, 4, 1);
    double weights = 0.0;
    for (const kesa::Orientation& o : r.orientations) weights += std::fabs(o.weight);
    const int group = kesa::rotationGroupCode(s.crystalSymmetryCode);
    for (int l = 1; l <= 4; ++l) {
        const kesa::DegreeFunctions degree = kesa::prepareDegree(l, group, kesa::rotationGroupCode(data[0] / 5 % 11 + 1), tables);
        // Degrees where either group has no functions have nothing to compare.
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
        const kesa::Matrix reference = sums.sum(degree);
        const kesa::Matrix moments = fast.sum(degree);
        // The tolerance grows with the sum of absolute weights. The negated comparison also traps
        // when either sum is NaN.
        for (int i = 0; i < reference.rows(); ++i)
            for (int j = 0; j < reference.cols(); ++j)
                if (!(std::fabs(reference(i, j) - moments(i, j)) <= 1e-9 * weights + 1e-300)) __builtin_trap();
    }
    return 0;
}
