#include "core/listio/PlainNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quindol {

namespace {

template <class Real>
QString plain(Real value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == 0) return QStringLiteral("0");  // also -0
    // Fixed notation without a precision gives the shortest digits that read back exactly.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

template <class Int>
std::optional<Int> roundTo(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // default mode: halves to even
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// For a number too large or too small for a double: true when it is too large. Counts where
// its first significant digit stands relative to the decimal point, plus the exponent.
bool overflows(const QByteArray& number) {
    const qsizetype e = number.indexOf('e');
    const QByteArray mantissa = e < 0 ? number : number.left(e);
    long long scale = e < 0 ? 0 : std::clamp(number.mid(e + 1).toLongLong(), -100000LL, 100000LL);
    const qsizetype point = mantissa.indexOf('.') < 0 ? mantissa.size() : mantissa.indexOf('.');
    qsizetype firstNonZero = -1;
    for (qsizetype i = 0; i < mantissa.size(); ++i)
        if (mantissa[i] >= '1' && mantissa[i] <= '9') {
            firstNonZero = i;
            break;
        }
    if (firstNonZero < 0) return false;
    scale += firstNonZero < point ? point - firstNonZero : point - firstNonZero + 1;
    return scale > 0;
}

}  // namespace

double parseDecimal(const QByteArray& number, bool* ok) {
    double value = 0;
    const auto result = std::from_chars(number.constData(), number.constData() + number.size(), value);
    const bool whole = result.ptr == number.constData() + number.size();
    if (ok) *ok = whole && result.ec != std::errc::invalid_argument;
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = number.startsWith('-');
        if (overflows(number))
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0;
    }
    return value;
}

QString plainNumber(float value) { return plain(value); }
QString plainNumber(double value) { return plain(value); }

double leadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    QByteArray number;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-')) number += '-';
        ++i;
    }
    bool digits = false;
    while (i < n && isDigit(text[i])) number += char(text[i++].unicode()), digits = true;
    if (i < n && text[i] == QLatin1Char('.')) {
        number += '.';
        ++i;
        while (i < n && isDigit(text[i])) number += char(text[i++].unicode()), digits = true;
    }
    if (!digits) return 0;
    // An exponent counts only when digits follow it ("12E" is 12).
    if (i + 1 < n && QStringLiteral("EeDd").contains(text[i])) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')) exponent += char(text[j++].unicode());
        const qsizetype firstDigit = j;
        while (j < n && isDigit(text[j])) exponent += char(text[j++].unicode());
        if (j > firstDigit) number += exponent;
    }
    return parseDecimal(number, nullptr);
}

std::optional<float> toSingle(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

std::optional<std::int16_t> roundToInt16(double value) { return roundTo<std::int16_t>(value); }
std::optional<std::int32_t> roundToInt32(double value) { return roundTo<std::int32_t>(value); }

}  // namespace quindol
