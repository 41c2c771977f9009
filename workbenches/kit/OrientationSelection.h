#pragma once

// Which orientations of a file a workbench on individual orientations uses (KESA, ZUDE): the
// number to skip and to use, the phase and three minimum weights, in boxes named after the
// workbench ("KESA": TextKESAnskip, TextKESAns, TextKESAnphase, TextKESAwmin1 .. TextKESAwmin3).
// The rows go into the workbench's options frame (kit::ParamFrame) with its own parameters.

#include "kit/Params.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace quindol::kit {

struct OrientationSelection {
    QString code;          // "KESA"
    QStringList captions;  // skip, use, phase, weight 1, weight 2, weight 3
    KeyFilter phaseFilter = KeyFilter::Integer;
};

// The six rows: skip (default 0), use, phase (default 1) and the weights (default 0).
Params orientationSelectionParams(const OrientationSelection& selection);

// Skip and use add up to the orientations on the file (TextSTNumber): leaving either box by the
// user's own move sets the other. When the count says "more than ..." they add up to as many
// as a 32-bit count holds, so that a program reading the file takes all it finds.
void linkSkipAndUse(QWidget* form, const QString& code);

}  // namespace quindol::kit
