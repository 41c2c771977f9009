/*
 * Formats the coefficient-file lines as fixed-width fields joined into strings, so every line has
 * a known width.
 */
#include "CoefficientFile.h"

#include "FieldFormat.h"

namespace kesa {

std::vector<std::string> coefficientHeader(const std::string& title, const std::string& fileName, int firstCode,
                                           int secondCode, const std::array<double, 6>& lattice) {
    std::string latticeLine;
    // Six 10-column fields make a 60-column lattice line.
    for (double value : lattice) latticeLine += fixedField(value, 10, 3);
    return {paddedText(title, 75), paddedText(fileName, 80), integerField(firstCode, 5) + integerField(secondCode, 5),
            latticeLine};
}

std::string indexLine(double halfWidth, double index, int lend) {
    return fixedField(halfWidth, 10, 3) + fixedField(index, 10, 3) + fixedField(1.0, 10, 3) + integerField(lend, 5);
}

std::string coefficientRecord(int l, int first, int second, double value) {
    // Hundreds of thousands of these per run: one string, grown once.
    std::string record;
    record.reserve(kRecordLength);
    // Three 3-column fields and the 16-column value make the 25 characters of kRecordLength, so
    // the reserve is exact.
    record += integerField(l, 3);
    record += integerField(first, 3);
    record += integerField(second, 3);
    record += exponentField(value);
    return record;
}

}  // namespace kesa
