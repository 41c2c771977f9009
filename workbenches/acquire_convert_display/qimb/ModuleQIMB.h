#pragma once

#include "acquire_convert_display/qimb/FormQIMB.h"
#include "core/record/DatasetRecord.h"
#include "kit/Workbench.h"

namespace quindol {

// QIMB converts the orientation of a cubic crystal between Roe/Matthies Euler angles and
// (hkl)[uvw], either way, and shows the result on its form. It keeps no settings between
// openings (its CFG is written, never read) and reads the result back from its listing.
const kit::Program& qimbProgram();
DatasetRecord& qimbRecord();
FormQIMB* loadedQimbForm();

void QIMBLoad();
void QIMBUpdate();
void QIMBRun();
void QIMBReadData();

}  // namespace quindol
