#include "kit/StrictNumber.h"

#include "core/listio/PlainNumber.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace quindol::kit {

std::optional<double> strictNumber(const QString& text) {
    bool ok = false;
    const double value = parseDecimal(text.trimmed().toLatin1(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> strictInteger(const QString& text, QString* error) {
    const std::optional<double> number = strictNumber(text);
    const std::optional<std::int32_t> whole = number ? roundToInt32(*number) : std::nullopt;
    if (!whole && error) *error = number ? u"Overflow"_s : u"Type mismatch"_s;
    return whole;
}

}  // namespace quindol::kit
