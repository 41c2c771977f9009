#pragma once

#include "kit/Checks.h"
#include "kit/Module.h"

namespace quindol::kit {

// Save checks that only warn: the harmonic workbenches beep and show the first value out of its
// range in a warning box titled <CODE>RunCFG, and the run goes on with the value as entered
// (ErrorFlag stays clear). Given as the declaration's Save quirk.
std::function<QString(WorkbenchForm&, DatasetRecord&)> warningsOnSave(const QString& code, Checks checks);

}  // namespace quindol::kit
