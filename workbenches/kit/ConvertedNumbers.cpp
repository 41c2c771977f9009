/*
 * Checks the named boxes strictly and stops at the first that is missing, is not wholly a finite
 * number, or is too large for a float.
 */
#include "kit/ConvertedNumbers.h"

#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace quindol::kit {

QString conversionError(const QWidget* form, const QStringList& boxes) {
    for (const QString& name : boxes) {
        const QLineEdit* box = form->findChild<QLineEdit*>(name);
        if (!box) return u"Control not found: "_s + name;
        bool ok = false;
        const double value = box->text().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) return u"Type mismatch"_s;  // "inf", "nan" are no numbers here
        // For example, "1e39" parses as a double but exceeds the float maximum, giving "Overflow",
        // while "12abc" gives "Type mismatch".
        if (std::abs(value) > std::numeric_limits<float>::max()) return u"Overflow"_s;
    }
    return {};
}

}  // namespace quindol::kit
