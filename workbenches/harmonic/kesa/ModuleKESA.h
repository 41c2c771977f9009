#pragma once

#include "core/record/DatasetRecord.h"
#include "kit/Module.h"

namespace quindol {

class FormKESA;

// The KESA workbench: harmonic coefficients from individual orientations, computed by the
// console program KESA. The program's configuration goes to the fixed directory shared with
// the harmonic programs ("KESA.CFG"); the workbench keeps its own settings in WorkDir
// ("KESA2.CFG"). Each opening starts from the demonstration file DEMO2.CPa.

kit::Module& kesaModule();
DatasetRecord& kesaRecord();
// The form when it is loaded, else nullptr.
FormKESA* kesaFormIfLoaded();

void KESALoad();
void KESAReadCFG();
void KESADefault();
void KESASave();

}  // namespace quindol
