#pragma once

#include "core/listio/PlainNumber.h"

#include <QStringView>

namespace quindol {

// The value a field check compares: the number at the start of the box's text (0 when there
// is none) as a single-precision real.
inline float fieldValue(QStringView text) { return static_cast<float>(leadingNumber(text)); }

}  // namespace quindol
