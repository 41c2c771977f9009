#pragma once

#include <array>
#include <string>
#include <vector>

// The lines of the coefficient files (HCC: OD coefficients, HCU: autocorrelation
// coefficients), which the harmonic workbenches read back.
namespace kesa {

// Lines 1 to 4: the 75-character title, the file's own name padded to 80 characters, the two
// symmetry codes (5 columns each) and the six lattice values (10 columns, 3 decimals each).
std::vector<std::string> coefficientHeader(const std::string& title, const std::string& fileName, int firstCode,
                                           int secondCode, const std::array<double, 6>& lattice);

// Line 5, written after the last degree: B, the index, 1.0 (10 columns, 3 decimals each)
// and LEND (5 columns).
std::string indexLine(double halfWidth, double index, int lend);

// One coefficient: degree and two indices (3 columns each) and the value (16 columns).
std::string coefficientRecord(int l, int first, int second, double value);

// Length of a coefficient record.
constexpr std::size_t kRecordLength = 25;

}  // namespace kesa
