/*
 * Shows a critical message titled with the procedure's name, then sets the shared ErrorFlag to -1
 * for the caller to check.
 */
#include "forms/ProcedureError.h"

#include "core/ShellState.h"
#include "core/UiServices.h"

namespace quindol {

void reportProcedureError(const QString& procedure, const QString& description) {
    ui().message(procedure, description, MsgIcon::Critical);
    shell().ErrorFlag = -1;
}

}  // namespace quindol
