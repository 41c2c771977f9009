/*
 * Formats integers, fixed-point reals, exponent-form coefficients and text into fixed-width
 * columns. Every numeric formatter ends in rightAligned, so a value too long for its field becomes
 * a run of asterisks, and non-finite reals are written as NaN or signed Infinity.
 */
#include "FieldFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kesa {
namespace {

std::string rightAligned(const std::string& text, int width) {
    // An overlong value fills the field with asterisks; for example, 12345 in 4 columns gives
    // "****".
    if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string integerField(long long value, int width) {
    return rightAligned(std::to_string(value), width);
}

std::string widenedIntegerField(long long value, int width) {
    const std::string text = std::to_string(value);
    // The field widens to the digits' length, so this form never produces asterisks.
    return rightAligned(text, std::max(width, static_cast<int>(text.size())));
}

std::string fixedField(double value, int width, int decimals) {
    if (!std::isfinite(value)) return rightAligned(nonFinite(value), width);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // A leading zero before the point is optional; drop it before giving up on the field.
    if (static_cast<int>(text.size()) > width) {
        // For example, 0.5 with 3 decimals in 4 columns: "0.500" needs 5 columns, but ".500" fits.
        if (text.rfind("0.", 0) == 0) text.erase(0, 1);
        else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    }
    return rightAligned(text, width);
}

std::string exponentField(double value) {
    constexpr int kWidth = 16;
    if (!std::isfinite(value)) return rightAligned(nonFinite(value), kWidth);
    if (value == 0.0 || std::fabs(value) < 1e-99) return rightAligned("0.00000000E+00", kWidth);

    // Scientific form with 7 decimals (as "%.7e", without its cost) gives d.ddddddde+xx; the
    // field wants 0.ddddddddE+(xx+1) with the same digits.
    char buffer[32];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 7);
    // Example: 1234.5 gives "1.2345000e+03"; the exponent digits after the sign are 3, plus 1 is
    // 4, so the output is "0.12345000E+04".
    char* e = std::find(buffer, written.ptr, 'e');
    int exponent = 0;
    for (const char* p = e + 2; p < written.ptr; ++p) exponent = 10 * exponent + (*p - '0');
    exponent = (e[1] == '-' ? -exponent : exponent) + 1;

    char text[kWidth + 8];
    char* out = text;
    if (value < 0) *out++ = '-';
    *out++ = '0';
    *out++ = '.';
    *out++ = buffer[0];
    out = std::copy(buffer + 2, e, out);
    const int magnitude = std::abs(exponent);
    // When the magnitude is 100 or more, the "E" is dropped so that the sign and three digits keep
    // the field's width.
    if (magnitude <= 99) *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    if (magnitude > 99) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return rightAligned(std::string(text, out), kWidth);
}

std::string paddedText(const std::string& text, std::size_t width) {
    // The text is cut first, so a longer text never overflows the width.
    std::string result = text.substr(0, width);
    result.resize(width, ' ');
    return result;
}

}  // namespace kesa
