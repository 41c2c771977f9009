#pragma once

#include <QString>

namespace quindol {

// An unexpected failure inside a shared helper: error box titled with the procedure's name
// showing the description, and ErrorFlag -1.
void reportProcedureError(const QString& procedure, const QString& description);

}  // namespace quindol
