#pragma once

#include "core/listio/PlainNumber.h"
#include "forms/Allowed.h"

#include <QStringView>
#include <optional>

namespace quindol {

// The value a field check compares: the number at the start of the box's text (0 when there
// is none) as a single-precision real.
inline float fieldValue(QStringView text) { return static_cast<float>(leadingNumber(text)); }

// Whether the number at the start of `text` lies in `allowed`. A number beyond a single's
// range never does: no field could hold it.
inline bool fieldAllows(const Allowed& allowed, QStringView text) {
    const std::optional<float> value = toSingle(leadingNumber(text));
    return value && allowed.contains(*value);
}

}  // namespace quindol
