// Fixed-width fields of the console and the coefficient files.
#include "FieldFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kesa {
namespace {

TEST(KesaFieldFormat, CoefficientValues) {
    const std::pair<double, const char*> cases[] = {
        {0.12345678, "  0.12345678E+00"},
        {-0.12345678, " -0.12345678E+00"},
        {2.2981321, "  0.22981321E+01"},
        {0.0, "  0.00000000E+00"},
        {-0.0, "  0.00000000E+00"},
        {1.0, "  0.10000000E+01"},
        {0.999999999, "  0.10000000E+01"},  // rounding carries into the exponent
        {-3.5e-17, " -0.35000000E-16"},
        {123456.0, "  0.12345600E+06"},
        {1.5e-99, "  0.15000000E-98"},
        {9.9e-100, "  0.00000000E+00"},  // the exponent would need three digits
        {-4e-120, "  0.00000000E+00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(exponentField(value), text) << value;
}

TEST(KesaFieldFormat, FixedFieldsAndTheirOverflow) {
    EXPECT_EQ(fixedField(10.0, 9, 3), "   10.000");
    EXPECT_EQ(fixedField(-0.0004, 9, 3), "   -0.000");
    EXPECT_EQ(fixedField(0.99450, 15, 5), "        0.99450");
    EXPECT_EQ(fixedField(147440.0, 10, 3), "147440.000");
    EXPECT_EQ(fixedField(1474400.0, 10, 3), "**********");
    EXPECT_EQ(fixedField(0.5, 4, 3), ".500");  // the optional leading zero goes first
    EXPECT_EQ(fixedField(std::numeric_limits<double>::quiet_NaN(), 9, 3), "      NaN");
    EXPECT_EQ(integerField(7, 5), "    7");
    EXPECT_EQ(integerField(-12345, 5), "*****");
    EXPECT_EQ(integerField(123, 3), "123");
    EXPECT_EQ(paddedText("abc", 5), "abc  ");
    EXPECT_EQ(paddedText("abcdef", 5), "abcde");
}

}  // namespace
}  // namespace kesa
