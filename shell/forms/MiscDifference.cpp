#include "forms/MiscDifference.h"

#include "forms/NumberText.h"

#include <QLineEdit>

namespace quindol {

QString MiscDifference(const QLineEdit* first, const QLineEdit* second) {
    const double from = first ? leadingNumber(first->text()) : 0.0;
    const double to = second ? leadingNumber(second->text()) : 0.0;
    return numberText(to - from);
}

}  // namespace quindol
