#pragma once

#include <QString>

namespace quindol {

// The title of the plain boxes that are not titled by a procedure (field checks, editor boxes).
inline QString applicationTitle() { return QStringLiteral("QUINDOL"); }

}  // namespace quindol
