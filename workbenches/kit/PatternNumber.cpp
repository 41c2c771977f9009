/*
 * Formats a number to a digit pattern by counting the pattern's digits before and after its point,
 * rounding the magnitude to that many decimals, padding the integer part with zeros and restoring
 * the sign.
 */
#include "kit/PatternNumber.h"

#include <cmath>

namespace quindol::kit {

QString patternNumber(double value, const QString& pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    const int integerDigits = static_cast<int>(point < 0 ? pattern.size() : point);
    const int decimals = static_cast<int>(point < 0 ? 0 : pattern.size() - point - 1);

    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale) / scale;  // halves away from zero
    QString digits = QString::number(rounded, 'f', decimals);
    const qsizetype integerPart = decimals > 0 ? digits.indexOf(u'.') : digits.size();
    if (integerPart < integerDigits) digits.prepend(QString(integerDigits - integerPart, u'0'));
    // -0.004 with "0.00" rounds to 0, so "0.00" is written with no minus sign.
    return value < 0 && rounded > 0 ? u'-' + digits : digits;
}

}  // namespace quindol::kit
