#include "forms/NumberText.h"

#include <cfenv>
#include <cmath>

namespace quindol {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype skipDigits(QStringView text, qsizetype i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

}  // namespace

double leadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    // The number text starts at the sign, so the sign is kept in the value.
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;

    const qsizetype intStart = i;
    i = skipDigits(text, i);
    // Digits before and after the point are counted together: "-.5" has one digit, while "-", "."
    // or "abc" have none and read as 0.
    qsizetype digits = i - intStart;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fracStart = ++i;
        i = skipDigits(text, i);
        digits += i - fracStart;
    }
    if (digits == 0) return 0.0;

    QString number = text.mid(start, i - start).toString();
    // An exponent counts only when at least one digit follows it ("1e" reads as 1).
    if (i < text.size() && QStringView(u"eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
        const qsizetype expEnd = skipDigits(text, j);
        if (expEnd > j) number += u'e' + text.mid(i + 1, expEnd - i - 1).toString();
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok) return value;
    // Out of the range of a double: keep the sign, let the range checks reject it.
    return number.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

float fieldValue(QStringView text) { return static_cast<float>(leadingNumber(text)); }

// nearbyint follows the current rounding mode, so round-to-nearest (ties to even) is set for the
// call and the caller's mode restored: 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

QString numberText(double value) {
    // Negative zero compares equal to 0.0 and also gives "0".
    if (value == 0.0) return QStringLiteral("0");
    // Whole values under 1e15 are printed through qint64, so -3.0 gives "-3"; larger whole values,
    // fractions and non-finite values use 15 significant digits.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'G', 15);
}

}  // namespace quindol
