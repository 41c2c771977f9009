#pragma once

// The Euler convention of an orientation file, shown for information only (ZUDE, SAVU):
//   <frame> "Euler Convention (Information only)": ComboEuler, a disabled drop-down list of the
//   five conventions (MiscLoadEulerOptions, variant 1), at position EulerConvention - 1.

#include "core/record/DatasetRecord.h"
#include "kit/Params.h"

#include <QString>

class QGroupBox;
class QWidget;

namespace quindol::kit {

QGroupBox* eulerConventionFrame(QWidget* parent, const QString& frameName);

// The list cleared and filled again, as each Load does.
void fillEulerConventions(QWidget* form);

// ComboEuler <-> EulerConvention: shown only (showParams), or read back too where a workbench
// saves it.
Param eulerConventionParam();

}  // namespace quindol::kit
