#include "FieldFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kesa {
namespace {

std::string rightAligned(const std::string& text, int width) {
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

std::string fixedField(double value, int width, int decimals) {
    if (!std::isfinite(value)) return rightAligned(nonFinite(value), width);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // A leading zero before the point is optional; drop it before giving up on the field.
    if (static_cast<int>(text.size()) > width) {
        if (text.rfind("0.", 0) == 0) text.erase(0, 1);
        else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    }
    return rightAligned(text, width);
}

std::string exponentField(double value) {
    constexpr int kWidth = 16;
    if (!std::isfinite(value)) return rightAligned(nonFinite(value), kWidth);
    if (value == 0.0 || std::fabs(value) < 1e-99) return rightAligned("0.00000000E+00", kWidth);

    // "%.7e" gives d.dddddddE+xx; the field wants 0.ddddddddE+(xx+1) with the same digits.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7e", std::fabs(value));
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1) + 1;

    char tail[16];
    const int magnitude = std::abs(exponent);
    if (magnitude <= 99) std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    else std::snprintf(tail, sizeof tail, "%c%03d", exponent < 0 ? '-' : '+', magnitude);
    return rightAligned(std::string(value < 0 ? "-" : "") + "0." + digits + tail, kWidth);
}

std::string paddedText(const std::string& text, std::size_t width) {
    std::string result = text.substr(0, width);
    result.resize(width, ' ');
    return result;
}

}  // namespace kesa
