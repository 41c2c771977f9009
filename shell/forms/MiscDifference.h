#pragma once

#include <QString>

class QLineEdit;

namespace quindol {

// The number in `second` minus the number in `first`, as text without surrounding blanks
// (how many orientations a range skips).
QString MiscDifference(const QLineEdit* first, const QLineEdit* second);

}  // namespace quindol
