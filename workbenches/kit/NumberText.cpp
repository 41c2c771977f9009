/*
 * Turns numbers into the text that workbench boxes and messages show, and reads box text back as
 * single-precision or 16-bit values through the plain-number helpers.
 */
#include "kit/NumberText.h"

#include "core/listio/PlainNumber.h"

#include <QLineEdit>

namespace quindol::kit {

QString boxText(float value) { return plainNumber(value); }
QString boxText(int value) { return QString::number(value); }

QString shownNumber(double value) {
    // Seven significant digits, as a single-precision value is shown, then the plain form.
    return plainNumber(QString::number(value, 'g', 7).toDouble());
}

QString messageNumber(double value) {
    const QString text = shownNumber(value);
    // Only a non-negative value gets the leading blank: 0.5 gives " 0.5", while -5 stays "-5".
    return text.startsWith(u'-') ? text : u' ' + text;
}

std::optional<float> singleNumber(QStringView text) { return toSingle(leadingNumber(text)); }

// A missing box reads as 0, not as empty; boxInteger below treats a missing box the same way.
std::optional<float> boxNumber(const QLineEdit* box) { return box ? singleNumber(box->text()) : 0.0f; }

std::optional<std::int16_t> boxInteger(const QLineEdit* box) {
    return roundToInt16(box ? leadingNumber(box->text()) : 0.0);
}

}  // namespace quindol::kit
