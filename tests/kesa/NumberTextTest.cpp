// The quick number conversions of the coefficient records and the free-form reader against
// the C library's, on values of every magnitude: same digits, same values.
#include "FieldFormat.h"
#include "ListInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace kesa {
namespace {

// The field as "%.7e" lays it out, shifted to the 0.dddddddd form.
std::string printfExponentField(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7e", std::fabs(value));
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1) + 1;
    char tail[16];
    if (std::abs(exponent) <= 99) std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    else std::snprintf(tail, sizeof tail, "%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string field = std::string(value < 0 ? "-" : "") + "0." + text.substr(0, 1) + text.substr(2, e - 2) + tail;
    return std::string(16 - field.size(), ' ') + field;
}

TEST(KesaNumberText, ExponentFieldHasPrintfDigits) {
    std::mt19937_64 engine(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-99, 300);
    // Ties and carries of the eighth digit, and values that round up to the next power of ten.
    for (double value : {0.5, 1.0, 9.99999995, 9.999999949, 1.23456785e-3, -2.2015238, 99999999.5, 1e-99, 1e300})
        EXPECT_EQ(exponentField(value), printfExponentField(value)) << value;
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(engine) * std::pow(10.0, exponent(engine));
        if (std::fabs(value) < 1e-99) continue;
        ASSERT_EQ(exponentField(value), printfExponentField(value)) << value;
    }
}

TEST(KesaNumberText, ParseRealGivesStrtodValues) {
    std::mt19937_64 engine(12);
    std::uniform_real_distribution<double> mantissa(-1000.0, 1000.0);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 20000; ++i) {
        char token[64];
        const double value = mantissa(engine);
        if (i % 3 == 0) std::snprintf(token, sizeof token, "%.17g", value);
        else if (i % 3 == 1) std::snprintf(token, sizeof token, "%.6f", value);
        else std::snprintf(token, sizeof token, "%.9fE%+d", value, exponent(engine));
        const std::optional<double> parsed = parseReal(token);
        const double expected = std::strtod(token, nullptr);
        if (!std::isfinite(expected)) {
            EXPECT_FALSE(parsed) << token;
            continue;
        }
        ASSERT_TRUE(parsed) << token;
        ASSERT_EQ(*parsed, expected) << token;
    }
    EXPECT_EQ(parseReal("+1.5D2"), 150.0);
    EXPECT_EQ(parseReal("-2.5d-1"), -0.25);
    EXPECT_EQ(parseReal("1."), 1.0);
    EXPECT_EQ(parseReal("1e-400"), 0.0);
    EXPECT_FALSE(parseReal("1e400"));
    EXPECT_FALSE(parseReal("+-1"));
}

}  // namespace
}  // namespace kesa
