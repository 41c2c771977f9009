/*
 * Converts texts to numbers strictly, the whole text or nothing. strictNumber trims the text,
 * drops one leading "+" and accepts it only when parseDecimal reads a finite value; the other
 * functions build on it, strictBoxNumber throwing for a trapped Save, strictInteger rounding into
 * 32 bits and conversionError returning the text of the first failing box.
 */
#include "kit/StrictNumber.h"

#include "core/listio/PlainNumber.h"

#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol::kit {

std::optional<double> strictNumber(const QString& text) {
    QByteArray number = text.trimmed().toLatin1();
    // The "+" goes only when something follows that is not "-": "+" alone and "+-5" keep it and
    // then fail to parse.
    if (number.startsWith('+') && number.size() > 1 && number[1] != '-') number.remove(0, 1);
    bool ok = false;
    const double value = parseDecimal(number, &ok);
    // Infinite and NaN results are refused even when parseDecimal accepts the text.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

double strictBoxNumber(const QWidget& form, const QString& name) {
    const QLineEdit* box = form.findChild<QLineEdit*>(name);
    // A missing box gives "Type mismatch", the same as unreadable text.
    const std::optional<double> value = box ? strictNumber(box->text()) : std::nullopt;
    if (!value) throw std::runtime_error("Type mismatch");
    if (!toSingle(*value)) throw std::runtime_error("Overflow");
    return *value;
}

std::optional<std::int32_t> strictInteger(const QString& text, QString* error) {
    const std::optional<double> number = strictNumber(text);
    const std::optional<std::int32_t> whole = number ? roundToInt32(*number) : std::nullopt;
    // "Overflow" means a number that does not fit 32 bits; no number at all gives "Type mismatch".
    if (!whole && error) *error = number ? u"Overflow"_s : u"Type mismatch"_s;
    return whole;
}

QString conversionError(const QWidget* form, const QStringList& boxes) {
    for (const QString& name : boxes) {
        const QLineEdit* box = form->findChild<QLineEdit*>(name);
        if (!box) return u"Control not found: "_s + name;
        const std::optional<double> value = strictNumber(box->text());
        if (!value) return u"Type mismatch"_s;
        if (!toSingle(*value)) return u"Overflow"_s;
    }
    return {};
}

}  // namespace quindol::kit
