/*
 * Tests patternNumber, which writes a value with at least the pattern's digits before the point
 * and exactly its decimals.
 */
#include "kit/PatternNumber.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::kit {
namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(PatternNumber, WritesMandatoryDigitsAndRoundsToTheDecimals) {
    // Rounding is half away from zero (0.125 gives 0.13, -0.125 gives -0.13) and may carry
    // (359.999 gives 360.00); a result rounding to zero drops its sign (-0.004), and a wider value
    // overflows the pattern (1234.5).
    const PatternCase cases[] = {
        {10, "000.00", "010.00"}, {0.5, "00.00", "00.50"},  {1, "00.00", "01.00"},   {5, "000.0", "005.0"},
        {0, "0000", "0000"},      {12, "0000", "0012"},     {0, "0.00", "0.00"},     {-10, "000.00", "-010.00"},
        {-0.004, "0.00", "0.00"}, {359.999, "000.00", "360.00"}, {0.125, "0.00", "0.13"}, {-0.125, "0.00", "-0.13"},
        {1234.5, "00.0", "1234.5"}, {1, "000.0", "001.0"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(patternNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.value << " in " << c.pattern;
}

}  // namespace
}  // namespace quindol::kit
