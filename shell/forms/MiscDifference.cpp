/*
 * Returns the second box's leading number minus the first's, a missing box reading as 0; "5" and
 * "12" give "7".
 */
#include "forms/MiscDifference.h"

#include "core/listio/PlainNumber.h"

#include <QLineEdit>

namespace quindol {

QString MiscDifference(const QLineEdit* first, const QLineEdit* second) {
    const double from = first ? leadingNumber(first->text()) : 0.0;
    const double to = second ? leadingNumber(second->text()) : 0.0;
    return plainNumber(to - from);
}

}  // namespace quindol
